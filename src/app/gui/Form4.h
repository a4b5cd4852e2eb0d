#pragma once
// Form4: the club main window. Its menus and the hot-spots of its picture
// open the club windows and the competition window; its status bar is the
// program's status line. Closing it ends the program.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;

namespace vako {
struct Services;
}

namespace vako::gui {

class ClickableLabel;
class MDIForm1;

class Form4 : public QMainWindow {
    Q_OBJECT
public:
    static const QString Caption;           // "VAKO.EXE"
    static constexpr int FondLargeur = 6615; // background width, twips
    static constexpr int FondHauteur = 3855; // background height, twips
    static constexpr int TwipsParPixel = 15;
    static constexpr int MargeBas = 500;     // twips left free under the background

    explicit Form4(Services& services, QWidget* parent = nullptr);
    ~Form4() override;

    // The program's status line.
    void status(const QString& text);

    // The competition window, created on first use and kept for the run.
    MDIForm1* competitionWindow();
    MDIForm1* competitionWindowIfCreated() const { return m_competition.get(); }

    // Opens the club database (and the categories file) before a club
    // window; on failure shows "Erreur lors de l'ouverture des bases de
    // données" and answers false. The opening is Ouvre_BDD unless
    // setClubDatabaseOpener replaced it.
    bool Ouvre_Bases_Club(bool avecCategories);
    void setClubDatabaseOpener(std::function<bool(bool avecCategories)> opener);

    // Places the background and the hot-spots for the current size.
    void Form_Resize();

    // ---- Controls ---------------------------------------------------------
    QLabel* Image1 = nullptr;   // background
    ClickableLabel* Image2 = nullptr;  // "Compétition"
    ClickableLabel* Image3 = nullptr;  // "Fiches individuelles"
    ClickableLabel* Image4 = nullptr;  // "Compétition"
    ClickableLabel* Image5 = nullptr;  // "Feuille d'engagement"
    ClickableLabel* Image6 = nullptr;  // "Cours"
    ClickableLabel* Image7 = nullptr;  // "Liste de judokas pour compétition"
    ClickableLabel* Image8 = nullptr;  // "Liste des clubs"
    QStatusBar* StatusBar1 = nullptr;

    // ---- Menus ------------------------------------------------------------
    QMenu* mnuFichier = nullptr;
    QAction* mnuFichierOuvrir = nullptr;      // "Ouvrir", always disabled
    QAction* mnuImprimante = nullptr;
    QAction* mnuChangerMotDePasse = nullptr;  // "Changer le mot de passe" of the club database
    QAction* mnuQuitter = nullptr;

    QMenu* mnuClub = nullptr;
    QAction* mnuFichesIndividuelles = nullptr;
    QAction* mnuImprimerLesFiches = nullptr;
    QAction* mnuTableauGeneral = nullptr;
    QAction* mnuCopier = nullptr;
    QAction* mnuTableauRecapitulatif = nullptr;
    QAction* mnuFeuilleInvitation = nullptr;
    QAction* mnuListeEngagement = nullptr;
    QAction* mnuClubs = nullptr;
    QAction* mnuCours = nullptr;
    QAction* mnuPresences = nullptr;
    QAction* mnuCategoriesAge = nullptr;
    QAction* mnuTarifs = nullptr;
    QAction* mnuFamilles = nullptr;
    QMenu* mnuSauvegarde = nullptr;
    QAction* mnuSauvegardeCreer = nullptr;
    QAction* mnuSauvegardeRecuperer = nullptr;
    QMenu* mnuSauvegardePerso = nullptr;
    QAction* mnuSauvegardePersoCreer = nullptr;
    QAction* mnuSauvegardePersoLire = nullptr;
    QAction* mnuSauvegardePersoParametrer = nullptr;
    QMenu* mnuDisquetteVako = nullptr;        // "Disquette VAKO.EXE", always disabled
    QAction* mnuLireDisquette = nullptr;

    QMenu* mnuExtention = nullptr;            // older multi-club extension

    QMenu* mnuCompetitionFichiers = nullptr;  // "&Compétition", older flat-file competition
    QAction* mnuCompetitionFichiersOuvrir = nullptr;
    QAction* mnuCompetitionFichiersNouvelle = nullptr;
    QAction* mnuCompetitionFichiersSauvCreer = nullptr;
    QAction* mnuCompetitionFichiersSauvRecuperer = nullptr;

    QMenu* mnuCompetitionOfficielle = nullptr;
    QAction* mnuCompetitionOfficielleOuvrir = nullptr;
    QAction* mnuCompetitionOfficielleNouvelle = nullptr;

    QAction* mnuCompetition = nullptr;        // "Compétition": the competition window

    QMenu* mnuAide = nullptr;                 // "?"
    QAction* mnuAPropos = nullptr;

public slots:
    // One slot per menu item; the hot-spots call the same slots.
    void mnuImprimante_Click();
    void mnuChangerMotDePasse_Click();        // the club database's password
    void mnuQuitter_Click();

    void mnuFichesIndividuelles_Click();      // Form29
    void mnuImprimerLesFiches_Click();        // Form35, modal
    void mnuTableauGeneral_Click();           // Form90
    void mnuCopier_Click();                   // Form91, modal
    void mnuTableauRecapitulatif_Click();     // Form92
    void mnuFeuilleInvitation_Click();        // Form41
    void mnuListeEngagement_Click();          // Form43
    void mnuClubs_Click();                    // Form28
    void mnuCours_Click();                    // Form26
    void mnuPresences_Click();                // Form106
    void mnuCategoriesAge_Click();            // Form46
    void mnuTarifs_Click();                   // Form88
    void mnuFamilles_Click();                 // Form87
    void mnuSauvegardeCreer_Click();          // Form25
    void mnuSauvegardeRecuperer_Click();      // Form30
    void mnuSauvegardePersoCreer_Click();     // personalised backup
    void mnuSauvegardePersoParametrer_Click(); // personalised backup settings

    void mnuCompetitionFichiersOuvrir_Click();
    void mnuCompetition_Click();              // MDIForm1
    void mnuAPropos_Click();                  // frmAbout

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildExtentionMenu();
    void buildPicture();
    // Ends the program: the open competition is closed without a question.
    void endProgram();

    Services& m_services;
    std::unique_ptr<MDIForm1> m_competition;
    std::function<bool(bool)> m_clubOpener;
    QSize m_backgroundSize;
    bool m_ending = false;
};

} // namespace vako::gui
