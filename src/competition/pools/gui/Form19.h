#pragma once
// Form19: window "Nouvelle poule", where tables and pools are built by hand
// judoka by judoka from the candidates of a weight category, or in one step
// by "Création Auto.". The rules live in ConstructionManuelle.

#include "competition/pools/ManualBuild.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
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

class Form19 : public QWidget {
    Q_OBJECT
public:
    Form19(CompetitionPools& c6, Class8& poules, Class9* vue, QWidget* parent = nullptr);

    ConstructionManuelle& construction() { return m_construction; }

    QRadioButton* optMasculin = nullptr;
    QRadioButton* optFeminin = nullptr;
    BoiteCategoriesAge* cboCata = nullptr;
    QListWidget* lstCatp = nullptr;
    QCheckBox* chkDejaPlaces = nullptr;     // "Afficher les judokas déjà dans un tableau"
    QGroupBox* fraJudokas = nullptr;        // "Judokas Trouvés : n"
    QListWidget* lstJudokas = nullptr;
    QPushButton* cmdNouveauTableau = nullptr;
    QPushButton* cmdNouvellePoule = nullptr;
    QPushButton* Command1 = nullptr;        // "Création Auto."
    QLabel* lblTableau = nullptr;
    QLabel* lblPoule = nullptr;
    QLabel* lblJudoka = nullptr;
    QListWidget* lstPoules = nullptr;

    // The actions of the controls.
    void Catp_Choisie(QListWidgetItem* item);
    void Judoka_DoubleClick(QListWidgetItem* item);
    void Nouveau_Tableau_Click();
    void Nouvelle_Poule_Click();
    void Creation_Auto_Click();
    void Poule_Click(QListWidgetItem* item);

private:
    void sexeChange();
    void cataChoisie();
    // The candidates and pools are gone with the criteria they were loaded with.
    void videListes();
    void montreEtat();
    void rechargePoules();
    // After an automatic creation: the pools of one judoka and those where
    // clubs meet, shown and, on request, printed.
    void montreRapport(const QList<qint16>& tableaux);
    Dialogs& ui();

    CompetitionPools& m_c6;
    ConstructionManuelle m_construction;
};

} // namespace vako::gui
