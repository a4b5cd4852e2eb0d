#pragma once
// Form92 ("Feuilles récapitulatives"): the seventeen years of birth of the
// age groups to tick, the options of the sheets and the blank-row count;
// "Imprimer" hands them to Imprime_Recap.

#include "app/ClubIdentity.h"
#include "club/members/OuvreBaseClub.h"
#include "club/reports/OptionsRecap.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vako {
struct Services;
}

namespace vako::gui {

class Form92 : public QDialog {
    Q_OBJECT
public:
    static const QString Caption;   // "Feuilles récapitulatives"
    static constexpr int NbAnnees = OptionsRecap::NbAnnees;

    Form92(Services& services, OuvreBaseClub ouvre, const ClubIdentity& club, QWidget* parent = nullptr);
    ~Form92() override;

    QGroupBox* fraCategories = nullptr;            // "Catégories disponibles"
    std::array<QLabel*, NbAnnees> lblAnnee{};
    std::array<QLineEdit*, NbAnnees> txtAnnee{};   // read-only
    std::array<QCheckBox*, NbAnnees> chkAnnee{};
    QPushButton* cmdTous = nullptr;
    QPushButton* cmdAucun = nullptr;
    QPushButton* cmdInverse = nullptr;

    QGroupBox* fraParametres = nullptr;            // "Paramètres"
    QComboBox* cboSaison = nullptr;                // "Saison sportive"
    QGroupBox* fraImprimer = nullptr;              // "Imprimer les ..."
    QCheckBox* chkParents = nullptr;               // Lignes "parents"
    QGroupBox* fraTarifs = nullptr;                // "Tarifs"
    QCheckBox* chkAdhesions = nullptr;
    QCheckBox* chkLicence = nullptr;
    QCheckBox* chkEnveloppes = nullptr;
    QCheckBox* chkReductions = nullptr;
    QCheckBox* chkCertificats = nullptr;
    QCheckBox* chkSexe = nullptr;
    QCheckBox* chkCasesVides = nullptr;
    QGroupBox* fraLignesVierges = nullptr;         // "Nombre de lignes vierges"
    QLineEdit* txtLignesVierges = nullptr;

    QPushButton* cmdImprimer = nullptr;
    QPushButton* cmdApercu = nullptr;              // always disabled

    void Tous_Click();
    void Aucun_Click();
    void Inverse_Click();
    void Imprimer_Click();

    // The options as the controls show them (the blank-row count as typed,
    // when valid).
    OptionsRecap options() const;

private:
    // Checks the blank-row count; refused, the box gets the focus back.
    bool verifieLignesVierges();

    Services& m_services;
    OuvreBaseClub m_ouvre;
    ClubIdentity m_club;
};

} // namespace vako::gui
