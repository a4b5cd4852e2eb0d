#pragma once
// VakoApplication: the Qt application of the program, with a last guard
// that turns an error escaping from a window's action into a logged
// message through the dialogs seam instead of ending the program with the
// user's work in the air. Window actions have their own guard
// (sansErreurMoteur); this one only catches what slipped past.

#include <QApplication>

namespace vako {
class Dialogs;
}

namespace vako::gui {

class VakoApplication : public QApplication {
public:
    VakoApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
    // The dialogs that show what the guard caught; none: logged only.
    void setDialogs(Dialogs* dialogs) { m_dialogs = dialogs; }
    // Events being handled at this moment, nested ones included: more than
    // one while an action runs a dialog or lets events through (a progress
    // window), so that work arriving from outside can wait for its end.
    int evenementsEnCours() const { return m_enCours; }

private:
    Dialogs* m_dialogs = nullptr;
    int m_enCours = 0;
};

} // namespace vako::gui
