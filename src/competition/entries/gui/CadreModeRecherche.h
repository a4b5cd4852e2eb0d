#pragma once
// CadreModeRecherche: the frame "Mode de Recherche" of the judoka picker
// and of the list by club — search by club, département or region, or all
// judokas, then "OK" loads Charge_Judokas_liste. The boxes are filled on
// creation (present clubs, départements, regions, each item carrying its
// number); filling them triggers nothing.

#include "competition/db/TextRows.h"

#include <QGroupBox>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace vako {
class CompetitionEntries;
}

namespace vako::gui {

class CadreModeRecherche : public QGroupBox {
    Q_OBJECT
public:
    explicit CadreModeRecherche(CompetitionEntries& c6, QWidget* parent = nullptr);

    QRadioButton* optClub = nullptr;
    QRadioButton* optDepartement = nullptr;
    QRadioButton* optRegion = nullptr;
    QRadioButton* optTous = nullptr;   // "Afficher tous les judokas"
    QComboBox* cboClub = nullptr;
    QComboBox* cboDepartement = nullptr;
    QComboBox* cboRegion = nullptr;
    QPushButton* cmdOK = nullptr;

    // "OK": the judokas of the box of the chosen option (-1 for the others
    // and for a box without a choice).
    void OK_Click();

signals:
    void vide();                        // an option was chosen: the list is emptied
    void charge(const TextRows& rows);  // rows of Charge_Judokas_liste

private:
    void optionChoisie();
    static int choix(const QComboBox* box, bool actif);

    CompetitionEntries& m_c6;
};

} // namespace vako::gui
