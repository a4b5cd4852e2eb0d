#pragma once
// Form24: window "Modification des tableaux", where the tables of an age
// category are browsed, printed, viewed, corrected, ranked and deleted. The
// rules live in GestionTableaux.

#include "competition/pools/TableManagement.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace vako {
class Class8;
class Class9;
class CompetitionPools;
class Dialogs;
}

namespace vako::gui {

class BoiteCategoriesAge;

class Form24 : public QWidget {
    Q_OBJECT
public:
    Form24(CompetitionPools& c6, Class8& poules, Class9* vue, QWidget* parent = nullptr);

    GestionTableaux& gestion() { return m_gestion; }

    // How "Ajouter Judoka" picks the judoka: the window "Ajouter à partir
    // de ..." unless replaced.
    std::function<int()> choixJudoka;

    QGroupBox* fraRecherche = nullptr;
    QRadioButton* optMasculin = nullptr;
    QRadioButton* optFeminin = nullptr;
    BoiteCategoriesAge* cboCata = nullptr;
    QListWidget* lstTableaux = nullptr;
    QListWidget* lstPoules = nullptr;
    QListWidget* lstMembres = nullptr;
    QCheckBox* chkVisuAuto = nullptr;      // "Visualisation automatique des poules"
    QPushButton* cmdImprimer = nullptr;
    QPushButton* cmdPurger = nullptr;
    QPushButton* cmdAjouter = nullptr;
    QPushButton* cmdSupprimerJudoka = nullptr;
    QPushButton* cmdSupprimerPoule = nullptr;
    QPushButton* cmdSupprimerTableau = nullptr;
    QPushButton* cmdPoints = nullptr;

    // Reduced to one table (from the judoka's tables): the search frame
    // disabled, the table as the only table, its pools listed, the pool and
    // the judoka chosen.
    void Restreint(int table, int pool, int judoka);
    bool estRestreint() const;
    // Back to every table: the search frame enabled, the lists empty.
    void Libere();

    int tableauChoisi() const;
    int pouleChoisie() const;
    int membreChoisi() const;

    // The actions of the controls.
    void Cata_Choisie();
    void Tableau_Choisi();
    void Poule_Choisie();
    void Poule_DoubleClick();
    void Imprimer_Click();
    void Purger_Click();
    void Ajouter_Click();
    void Supprimer_Judoka_Click();
    void Supprimer_Poule_Click();
    void Supprimer_Tableau_Click();
    void Points_Click();

private:
    void sexeChange();
    void videListes();
    void recharge(GestionTableaux::Recharge quoi);
    void rechargePoules(int garder);
    // Lists the tables again, keeping the table and pool chosen.
    void rechargeTableaux(int table, int pool);
    Dialogs& ui();

    CompetitionPools& m_c6;
    GestionTableaux m_gestion;
};

} // namespace vako::gui
