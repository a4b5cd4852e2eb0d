#pragma once
// Form105: confirmation window of an automatic pool creation, where the pool
// size and the pools per table can be changed while a simulation shows the
// tables, pools and fights they would give.

#include <QDialog>

class QLineEdit;
class QListWidget;
class QTableWidget;

namespace vako {
class Dialogs;
}

namespace vako::gui {

class Form105 : public QDialog {
    Q_OBJECT
public:
    // `nbJudokas`: the judokas to place.
    Form105(const QString& caption, int nbJudokas, QWidget* parent = nullptr);

    // The program dialog: runs the window modally.
    static void run(Dialogs& ui, QWidget* parent, const QString& caption, int nbJudokas);

    // Recomputes the simulation with the numbers shown.
    void simuler();
    // "Fermer": saves both numbers and closes when both lists have a selection.
    void fermer();

private:
    int m_nbJudokas;
    QLineEdit* m_judokas;
    QListWidget* m_parPoule;
    QListWidget* m_parTableau;
    QLineEdit* m_nbTableaux;
    QLineEdit* m_nbPoules;
    QLineEdit* m_nbCombats;
    QLineEdit* m_tests;
    QTableWidget* m_grille;
};

} // namespace vako::gui
