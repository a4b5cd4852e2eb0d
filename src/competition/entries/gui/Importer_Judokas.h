#pragma once
// Importer_Judokas ("Importer liste judokas"): imports a judoka list that a
// club prepared in a spreadsheet, for the club chosen in the window.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace vako {
class CompetitionEntries;
}

namespace vako::gui {

class Importer_Judokas : public QWidget {
    Q_OBJECT
public:
    explicit Importer_Judokas(CompetitionEntries& c6, QWidget* parent = nullptr);

    QComboBox* cboClub = nullptr;          // "Fichier pour le club :"
    QLabel* lblModele = nullptr;
    QPushButton* cmdModele = nullptr;      // "Télécharger le fichier modèle"
    QCheckBox* chkPresents = nullptr;      // "Marquer les judokas de la liste comme présents"
    QPushButton* cmdImporter = nullptr;    // "Importer un fichier"

    void Importer_Click();
    void Modele_Click();

private:
    CompetitionEntries& m_c6;
};

} // namespace vako::gui
