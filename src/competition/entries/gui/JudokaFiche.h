#pragma once
// JudokaFiche: the frames of a judoka shared by the windows "Nouveau judoka",
// "Modifier judoka" and "Supprimer judoka" (names, licence, sex, age and
// weight categories, club, belt, presence), with their field rules and the
// Enter key moving from field to field.

#include "competition/db/TextRows.h"
#include "competition/entries/JudokaEntryRules.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vako {
class CompetitionEntries;
class Dialogs;
}

namespace vako::gui {

class JudokaFiche : public QWidget {
    Q_OBJECT
public:
    JudokaFiche(CompetitionEntries& c6, QWidget* parent = nullptr);

    // "Judoka"
    QLineEdit* txtNom = nullptr;
    QLineEdit* txtPrenom = nullptr;
    QLineEdit* txtLicence = nullptr;
    // "Sexe"
    QRadioButton* optMasculin = nullptr;
    QRadioButton* optFeminin = nullptr;
    // "Catégorie d'âge"
    QComboBox* cboCata = nullptr;
    QPushButton* cmdAnnee = nullptr;   // "?"
    // "Catégorie de poids"
    QLineEdit* txtPoids = nullptr;
    QListWidget* lstCatp = nullptr;
    QLabel* lblCatp = nullptr;         // the chosen line, large and bold
    // "Club"
    QComboBox* cboClub = nullptr;
    QLineEdit* txtDistrict = nullptr;
    QLineEdit* txtDepartement = nullptr;
    QLineEdit* txtRegion = nullptr;
    QPushButton* cmdMajClubs = nullptr; // "Mettre à jour"
    // "Ceinture"
    QComboBox* cboCeinture = nullptr;
    // "Présence"
    QCheckBox* chkPresent = nullptr;

    // Fills the lists (age categories of the sex, present clubs, belts).
    void chargeListes();
    void chargeClubs();
    // Empties every field, sex back to "Masculin", lists reloaded; the
    // chosen club stays when `garderClub`.
    void vide(bool garderClub);
    // Shows a judoka row of Cherche_Judoka.
    void remplit(const TextRow& judoka);

    // Current values.
    SaisieJudoka saisie() const;
    bool sexe() const;              // true for "Féminin"
    float poids() const;            // 0 when empty
    int cataChoisie() const;
    int catpChoisie() const;
    int clubChoisi() const;
    int ceintureChoisie() const;

    // Read-only frames (deletion window).
    void setLectureSeule(bool lectureSeule);
    // The text shown for a weight holding another character.
    void setMessagePoidsInvalide(const QString& texte) { m_poidsInvalide = texte; }
    // The widget that Enter in "Présent" leads to (the save button).
    void setSuivantPresent(QWidget* w) { m_apresPresent = w; }

    // Field rules, run by the focus and key events (public for the windows).
    void quitteLicence();
    void entrePoids();
    void quittePoids();
    // Finds the weight category of the typed weight and chooses it; false
    // (with "Aucun poids ne correspond") when there is none.
    bool chercheCatp();
    void choisitCataDeLAnnee();  // button "?"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sexeChange();
    void cataChange();
    void clubChange();
    void catpChange();
    void presentClique(bool coche);
    void poidsSaisi(const QString& texte);
    void suivant(QWidget* from);
    void choisitCata(int cata);
    Dialogs& ui() const;

    CompetitionEntries& m_c6;
    QString m_poidsInvalide = QStringLiteral("Le poids n'est pas valide.");
    QWidget* m_apresPresent = nullptr;
    bool m_lectureSeule = false;
    int m_clubDuJudoka = -1;   // club of the judoka shown, offered even when absent
};

} // namespace vako::gui
