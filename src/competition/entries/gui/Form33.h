#pragma once
// Form33 ("Liste des judokas"): the judoka picker of the judoka windows,
// shown modally. A double click on a judoka puts his number in the
// database class's ID_Judoka and closes; closing otherwise leaves -1.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vako {
class CompetitionEntries;
}

namespace vako::gui {

class CadreModeRecherche;
class ListeJudokas;

class Form33 : public QDialog {
    Q_OBJECT
public:
    explicit Form33(CompetitionEntries& c6, QWidget* parent = nullptr);

    CadreModeRecherche* cadre = nullptr;
    // "Recherche par Nom"
    QLineEdit* txtNom = nullptr;
    QLineEdit* txtPrenom = nullptr;
    QPushButton* cmdChercher = nullptr;
    QCheckBox* chkAuto = nullptr;      // "Recherche Auto"
    ListeJudokas* lstJudokas = nullptr;

    void Chercher_Click();
    // Double click on line `row`.
    void choisit(int row);

private:
    CompetitionEntries& m_c6;
};

} // namespace vako::gui
