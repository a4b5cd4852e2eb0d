#pragma once
// Form87 ("Liste des Familles"): looks up, creates, modifies and deletes the
// families of the club and lists their members. The work is done by
// FichesFamilles; the window shows and collects.

#include "club/members/FichesFamilles.h"
#include "club/members/OuvreBaseClub.h"

#include <QMainWindow>
#include <optional>

class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace vako {
class ClubIdentity;
struct Services;
}

namespace vako::gui {

class Form87 : public QMainWindow {
    Q_OBJECT
public:
    static const QString Caption;   // "Liste des Familles"

    Form87(Services& services, OuvreBaseClub ouvre, ClubIdentity& club, QWidget* parent = nullptr);
    ~Form87() override;

    QAction* mnuVoirFiche = nullptr;   // "Voir fiche"
    QAction* mnuNouvelle = nullptr;    // "Nouvelle"
    QAction* mnuSupprimer = nullptr;   // "Supprimer"

    QGroupBox* fraRecherche = nullptr; // "Rechercher une famille"
    QComboBox* cboRecherche = nullptr; // item data: Nfami
    QTabWidget* SSTab1 = nullptr;      // "Coordonnées" / "Liste des licenciés"
    QLineEdit* txtNom = nullptr;
    QLineEdit* txtPrenom = nullptr;
    QLineEdit* txtAdresse = nullptr;
    QLineEdit* txtAdresseSuite = nullptr;
    QLineEdit* txtCodePostal = nullptr;
    QLineEdit* txtVille = nullptr;
    QLineEdit* txtTel = nullptr;
    QLineEdit* txtTelPortable = nullptr;
    QLineEdit* txtTelBureau = nullptr;
    QPushButton* cmdEnregistrer = nullptr;
    QPushButton* cmdEffacer = nullptr;
    QListWidget* lstMembres = nullptr; // item data: Number

    int mode() const { return m_mode; }
    int numeroFamille() const { return m_famille ? m_famille->Nfami : -1; }

    void VoirFiche_Click();
    void Nouvelle_Click();
    void Supprimer_Click();
    // The family of search entry `index`.
    void choisit(int index);
    void Enregistrer_Click();
    void Effacer_Click();
    // Opens the member record on the member of line `row`.
    void ouvreMembre(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* construitCoordonnees();
    void montreRecherche(bool ongletsActifs);
    void limiteNom();
    void videChamps();
    void remplit(const Famille& f);
    Famille saisie() const;

    Services& m_services;
    OuvreBaseClub m_ouvre;
    ClubIdentity& m_club;
    FichesFamilles m_familles;
    int m_mode = 1;
    bool m_tailleNomLue = false;
    // The family as loaded, to make sure it is unchanged when saved.
    std::optional<Famille> m_famille;
};

} // namespace vako::gui
