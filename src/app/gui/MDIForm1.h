#pragma once
// MDIForm1: the competition window. Hosts the competition screens as child
// windows, owns the shared competition working classes and dispatches its
// menus to them.

#include "competition/db/CompetitionWindow.h"
#include "competition/session/CompetitionSession.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QAction;
class QDialog;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace vako {
struct Services;
}

namespace vako::gui {

class EcransPoules;
class tstimpr;

class MDIForm1 : public QMainWindow, public CompetitionWindow {
    Q_OBJECT
public:
    static const QString Caption;  // "Compétition"

    explicit MDIForm1(Services& services, QWidget* parent = nullptr);
    ~MDIForm1() override;

    Services& services() const { return m_services; }

    // ---- Shared working classes, living as long as the window -----------
    CompetitionSession Session;
    Class6& Classe6;            // competition database (the session's)
    bool Valider_Presence = false; // the judoka window runs in presence mode

    // The pool view on screen (the session's Poules_Form) and its window
    // "Visualisation Tableaux", reused for every pool shown.
    Class9& Poules_Form() { return *m_poulesForm; }
    tstimpr* vuePoules() const { return m_vuePoules; }

    // The judoka entry window (Form15) while it is open.
    QPointer<QWidget> Form15Window;

    // ---- CompetitionWindow ------------------------------------------------
    void setCaption(const QString& caption) override;
    QString caption() const override;
    void Active_menus(bool enabled) override;
    void Ferme_pages() override;
    bool Quitte_Saisies() override;

    // ---- Child windows --------------------------------------------------------
    // Shows `window` as a child window of the competition window (deleted
    // when closed; its frame closes with it).
    QMdiSubWindow* showChild(QWidget* window);
    // Runs `dialog` modally over the competition window.
    int runModal(QDialog& dialog);
    // Opens the child window W once: when one is open it is brought
    // forward, else a new one (built on Classe6) is shown. Returns it.
    template <class W>
    W* showChildOnce()
    {
        if (auto* open = static_cast<W*>(bringChildForward(W::staticMetaObject)))
            return open;
        auto* w = new W(Classe6);
        showChild(w);
        return w;
    }
    // Brings forward the open child window of class `type` (or derived) and
    // returns it; nullptr when there is none.
    QWidget* bringChildForward(const QMetaObject& type);

    // Opens the competition file `chemin` chosen outside the file dialog (the
    // command line, a file handed over by a later start), as "&Ouvrir/Créer"
    // does once its file is chosen. The file already open is only kept;
    // while another one is open the menu's refusal is shown.
    void Ouvrir_Fichier(const QString& chemin);

    // End of the program: the competition is closed without a question and
    // the window hidden.
    void Fermer_Fin_Programme();

    QMdiArea* mdiArea = nullptr;

    // ---- Menus -----------------------------------------------------------------
    QMenu* mnuFichier = nullptr;
    QAction* mnuOuvrirCreer = nullptr;
    QAction* mnuFermer = nullptr;
    QAction* mnuChangerMotDePasse = nullptr;
    QAction* mnuQuitter = nullptr;

    QMenu* mnuJudokas = nullptr;
    QAction* mnuJudokasNouveau = nullptr;
    QAction* mnuJudokasImporter = nullptr;
    QAction* mnuJudokasModifier = nullptr;
    QAction* mnuJudokasSupprimer = nullptr;
    QAction* mnuValiderPresence = nullptr;
    QMenu* mnuListe = nullptr;
    QAction* mnuListeCataParClubs = nullptr;
    QAction* mnuListeCataParPoids = nullptr;
    QAction* mnuListeParClub = nullptr;
    QAction* mnuResultats = nullptr;          // always disabled

    QMenu* mnuTableaux = nullptr;
    QAction* mnuTableauxNouveau = nullptr;
    QAction* mnuTableauxGestion = nullptr;
    QAction* mnuTableauxImprimerTout = nullptr;
    QAction* mnuTableauxParametres = nullptr;

    QMenu* mnuClubs = nullptr;
    QAction* mnuClubsGestion = nullptr;
    QAction* mnuClubsScores = nullptr;

    QMenu* mnuCategories = nullptr;
    QAction* mnuCategoriesAnnees = nullptr;
    QAction* mnuCategoriesAge = nullptr;
    QAction* mnuCategoriesPoids = nullptr;

    QMenu* mnuOutils = nullptr;
    QAction* mnuRazBaseRegistres = nullptr;
    QAction* mnuSupprimerTousLesSportifs = nullptr;
    QAction* mnuSupprimerToutesLesPoules = nullptr;

public slots:
    // One slot per menu item.
    void mnuOuvrirCreer_Click();
    void mnuFermer_Click();
    void mnuChangerMotDePasse_Click();        // competition password
    void mnuQuitter_Click();

    void mnuJudokasNouveau_Click();           // Form15
    void mnuJudokasImporter_Click();          // Importer_Judokas
    void mnuJudokasModifier_Click();          // Form17
    void mnuJudokasSupprimer_Click();         // Form16
    void mnuValiderPresence_Click();          // Form65
    void mnuListeCataParClubs_Click();        // Form27
    void mnuListeCataParPoids_Click();        // Form34
    void mnuListeParClub_Click();             // Form39

    void mnuTableauxNouveau_Click();          // Form19
    void mnuTableauxGestion_Click();          // Form24
    void mnuTableauxImprimerTout_Click();     // every pool sheet in one document
    void mnuTableauxParametres_Click();       // pool-creation parameters

    void mnuClubsGestion_Click();             // Form2
    void mnuClubsScores_Click();              // Form23

    void mnuCategoriesAnnees_Click();         // Form98, modal
    void mnuCategoriesAge_Click();            // Form99, modal
    void mnuCategoriesPoids_Click();          // Form101, modal

    void mnuRazBaseRegistres_Click();         // ResetRegistreCompetition
    void mnuSupprimerTousLesSportifs_Click();
    void mnuSupprimerToutesLesPoules_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();

    Services& m_services;
    std::unique_ptr<Class9> m_poulesForm;
    tstimpr* m_vuePoules = nullptr;
    std::unique_ptr<EcransPoules> m_ecransPoules;   // what the judoka windows open of the pool screens
    bool m_ending = false;
};

} // namespace vako::gui
