#pragma once
// Form88 ("Descriptif tarifs"): creates, modifies and deletes the tariffs of
// the club, with their live total and reductions. The amounts and their
// checks are SaisieTarif's, the storage FichesTarifs'; the window shows and
// collects.

#include "club/members/FichesTarifs.h"
#include "club/members/OuvreBaseClub.h"
#include "club/members/SaisieTarif.h"

#include <QMainWindow>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vako {
struct Services;
}

namespace vako::gui {

class Form88 : public QMainWindow {
    Q_OBJECT
public:
    static const QString Caption;   // "Descriptif tarifs"

    Form88(Services& services, OuvreBaseClub ouvre, QWidget* parent = nullptr);
    ~Form88() override;

    QAction* mnuQuitter = nullptr;
    QAction* mnuNouveau = nullptr;
    QAction* mnuModifier = nullptr;
    QAction* mnuSupprimer = nullptr;
    QAction* mnuImprimer = nullptr;     // "&Imprimer", disabled

    QGroupBox* fraTarifs = nullptr;     // "Tarifs"
    QLineEdit* txtDesignation = nullptr;
    QComboBox* cboDesignation = nullptr;
    QLineEdit* txtLicence = nullptr;
    QLineEdit* txtUnTri = nullptr;
    QLineEdit* txtDeuxTri = nullptr;
    QLineEdit* txtTroisTri = nullptr;
    QLineEdit* txtDivers = nullptr;
    QLineEdit* txtTotal = nullptr;
    QCheckBox* chkCoupSport = nullptr;
    QLineEdit* txtPCoupSport = nullptr;
    QCheckBox* chkPassSport = nullptr;
    QLineEdit* txtPPassSport = nullptr;
    QCheckBox* chkTarifAmen = nullptr;
    QLineEdit* txtPTarifAmen = nullptr;
    QLineEdit* txtEnveloppes = nullptr;
    QPushButton* cmdEnregistrer = nullptr;
    QGroupBox* fraSupprimer = nullptr;  // "Supprimer un cours"
    QListWidget* lstSupprimer = nullptr;
    QPushButton* cmdSupprimer = nullptr;
    QPushButton* cmdFin = nullptr;

    int mode() const { return m_mode; }

    void Nouveau_Click();
    void Modifier_Click();
    void Supprimer_Click();
    // The tariff of entry `index` of the designation list.
    void choisit(int index);
    void Enregistrer_Click();
    void SupprimerTarif_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void construitTarifs();
    void construitSuppression();
    void reinitialise();
    // The boxes from m_saisie, and which of them the reductions lock.
    void affiche();
    void lit();
    void reduction(Reduction r, bool cochee);
    void quitteDesignation();
    bool quittePrix(QLineEdit* e);

    Services& m_services;
    FichesTarifs m_tarifs;
    SaisieTarif m_saisie;
    int m_mode = -1;
    QString m_ancienne;   // the designation of the tariff being modified
    bool m_affichage = false;
};

} // namespace vako::gui
