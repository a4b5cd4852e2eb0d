#pragma once
// Form103: window "Paramètres de création des Poules", where the user sets
// the competition type, the pool size, the pools per table, the dealing
// order, the confirmation before an automatic creation and the printing
// options of pool sheets.

#include <QDialog>

class QCheckBox;
class QListWidget;
class QRadioButton;

namespace vako {
class Dialogs;
}

namespace vako::gui {

class Form103 : public QDialog {
    Q_OBJECT
public:
    explicit Form103(QWidget* parent = nullptr);

    // The program dialog: runs the window modally.
    static void run(Dialogs& ui, QWidget* parent);

    // "OK": saves what the window shows and closes it.
    void ok();

private:
    QListWidget* m_parPoule;
    QListWidget* m_parTableau;
    QCheckBox* m_confirmer;
    QCheckBox* m_ajuste;
    QCheckBox* m_repeche;
    QCheckBox* m_aleatoire;
    QRadioButton* m_amicale;
    QRadioButton* m_officielle;
    QRadioButton* m_grandPrix;
};

} // namespace vako::gui
