#pragma once
// Form102: entry of new weight categories (-64, +36) for one sex of the age
// category chosen in Form101; it stays open for the next one.

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vako {
class CompetitionFile;
}

namespace vako::gui {

class Form102 : public QDialog {
    Q_OBJECT
public:
    // `recharge` reloads the lists of the calling window after each save.
    Form102(CompetitionFile& c6, bool sexe, int cata, std::function<void()> recharge, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;          // "Masculins" / "Féminines"
    QLineEdit* Text1 = nullptr;        // "Poids"
    QPushButton* Command1 = nullptr;   // "OK"

private slots:
    void Command1_Click();

private:
    CompetitionFile& m_c6;
    bool m_sexe;
    int m_cata;
    std::function<void()> m_recharge;
};

} // namespace vako::gui
