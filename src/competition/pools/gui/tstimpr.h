#pragma once
// tstimpr: window "Visualisation Tableaux", where one pool is shown on
// screen as on its sheet and, in rank entry mode, each judoka's rank is
// typed over the "Class" cell of his line. The same window is reused for
// every pool shown; closing it only hides it.

#include "competition/pools/PoolViewWindow.h"

#include <QList>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace vako {
class Class9;
class Dialogs;
}

namespace vako::gui {

class tstimpr : public QWidget, public PoolViewWindow {
    Q_OBJECT
public:
    static const QString Caption;   // "Visualisation Tableaux"

    // Becomes the window of `poulesForm` for as long as it lives.
    tstimpr(Class9& poulesForm, Dialogs& ui, QWidget* parent = nullptr);
    ~tstimpr() override;

    // Rank entry mode, shown with the rank boxes.
    bool Enregistre_Class = false;
    // The window stays open when it loses the focus.
    bool Ne_Pas_Fermer = false;
    // Member lines whose rank boxes are saved.
    int NB_Lign = 0;

    QWidget* zone = nullptr;                 // the drawing area: the pool block
    QPushButton* fermer = nullptr;
    QPushButton* enregistrerClassement = nullptr;
    QList<QLineEdit*> Text1;                 // rank boxes, top to bottom

    // ---- PoolViewWindow --------------------------------------------------------
    QSizeF zoneTwips() const override;
    void montrePoule() override;
    void fermeVue() override;
    std::optional<QStringList> textesClassement() const override;

    // "Enregistrer Classement": the ranks typed are saved; the window closes
    // once every line is saved and stays, with the texts typed, otherwise.
    void Enregistrer_Classement_Click();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Places the window near the bottom right corner of its screen.
    void place();
    void retireCasesClassement();
    // Closes in view mode, when the window or "fermer" loses the focus.
    void fermeSiVisualisation();

    Class9& m_poulesForm;
    Dialogs& m_ui;
};

} // namespace vako::gui
