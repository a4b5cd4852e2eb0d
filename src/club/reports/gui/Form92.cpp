/*
 * Builds and runs the recap-sheet dialog: a grid of NbAnnees read-only birth years with a tick box
 * each, a season combo, print-option boxes and a blank-row count field. The Tous, Aucun and
 * Inverse buttons only change the ticks; nothing is read back from the controls until
 * Imprimer_Click. The blank-row count goes through one private check on three paths: each user
 * edit, the field losing focus to another control, and the Imprimer button, which prints only when
 * that check accepts. options() then copies every control into an OptionsRecap, which goes with
 * the services, club and database opener to Imprime_Recap.
 */
#include "club/reports/gui/Form92.h"

#include "club/reports/AnneesRecap.h"
#include "club/reports/ImprimeRecap.h"
#include "common/EngineErrors.h"
#include "platform/dialogs/Services.h"
#include "platform/gui/ControlesNommes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

const QString Form92::Caption = QStringLiteral("Feuilles récapitulatives");

namespace {

// Makes a check box owned by parent, so Qt deletes it with the dialog; the Latin-1 name becomes
// its object name.
QCheckBox* coche(QWidget* parent, const char* nom, const QString& texte, bool cochee)
{
    auto* c = new QCheckBox(texte, parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setChecked(cochee);
    return c;
}

QGroupBox* cadre(QWidget* parent, const char* nom, const QString& titre)
{
    auto* g = new QGroupBox(titre, parent);
    g->setObjectName(QString::fromLatin1(nom));
    return g;
}

// Checks the blank-row box when it loses the focus to another control of
// the window (not while a message box is up).
class SortieDuChamp : public QObject {
public:
    // Owned by its parent, so the filter lives as long as the dialog that holds the filtered
    // field.
    SortieDuChamp(QObject* parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}

    bool eventFilter(QObject* o, QEvent* e) override
    {
        // m_enCours stops a second run while the action is still going, since the action may move
        // the focus or open a message box and so raise another FocusOut.
        if (e->type() == QEvent::FocusOut && !m_enCours) {
            const Qt::FocusReason raison = static_cast<QFocusEvent*>(e)->reason();
            // Focus lost because the whole window was deactivated or a popup opened is not leaving
            // the field, so the action is skipped then.
            if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason) {
                m_enCours = true;
                m_action();
                m_enCours = false;
            }
        }
        // The event is never consumed: the line edit still gets its own FocusOut.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_action;
    bool m_enCours = false;
};

} // namespace

Form92::Form92(Services& services, OuvreBaseClub ouvre, const ClubIdentity& club, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
    , m_ouvre(std::move(ouvre))
    , m_club(club)
{
    setObjectName(QStringLiteral("Form92"));
    setWindowTitle(Caption);

    // The seventeen years, from the categories file (none when it cannot
    // be read).
    fraCategories = cadre(this, "fraCategories", QStringLiteral("Catégories disponibles"));
    auto* grille = new QGridLayout;
    // Row i pairs label i of CategoriesAge::boites() with text i of annees; both must hold at
    // least NbAnnees entries.
    const auto annees = anneesRecap();
    for (int i = 0; i < NbAnnees; ++i) {
        lblAnnee[i] = new QLabel(CategoriesAge::boites()[i].etiquette, fraCategories);
        lblAnnee[i]->setObjectName(QStringLiteral("lblAnnee%1").arg(i));
        txtAnnee[i] = new QLineEdit(annees[i], fraCategories);
        txtAnnee[i]->setObjectName(QStringLiteral("txtAnnee%1").arg(i));
        // The years come only from annees: the user ticks them but never edits them.
        txtAnnee[i]->setReadOnly(true);
        txtAnnee[i]->setMaximumWidth(70);
        chkAnnee[i] = coche(fraCategories, "", QString(), false);
        chkAnnee[i]->setObjectName(QStringLiteral("chkAnnee%1").arg(i));
        // Column 0 holds the label, 1 the year, 2 the tick box, one row per year.
        grille->addWidget(lblAnnee[i], i, 0);
        grille->addWidget(txtAnnee[i], i, 1);
        grille->addWidget(chkAnnee[i], i, 2);
    }
    cmdTous = bouton(QStringLiteral("Tous"), QStringLiteral("cmdTous"), fraCategories);
    cmdAucun = bouton(QStringLiteral("Aucun"), QStringLiteral("cmdAucun"), fraCategories);
    cmdInverse = bouton(QStringLiteral("Inverse"), QStringLiteral("cmdInverse"), fraCategories);
    auto* choix = new QHBoxLayout;
    choix->addWidget(cmdTous);
    choix->addWidget(cmdAucun);
    choix->addWidget(cmdInverse);
    auto* gauche = new QVBoxLayout(fraCategories);
    gauche->addLayout(grille);
    gauche->addLayout(choix);

    fraParametres = cadre(this, "fraParametres", QStringLiteral("Paramètres"));
    cboSaison = new QComboBox(fraParametres);
    cboSaison->setObjectName(QStringLiteral("cboSaison"));
    cboSaison->setEditable(true);
    cboSaison->addItems(saisonsProposees());
    // The combo is editable, so setCurrentText shows the season of today's date even when
    // saisonsProposees does not list it, and another season can be typed.
    cboSaison->setCurrentText(saisonDe(services.clock.today()));
    auto* saison = new QHBoxLayout;
    saison->addWidget(new QLabel(QStringLiteral("Saison sportive"), fraParametres));
    saison->addWidget(cboSaison);

    fraImprimer = cadre(fraParametres, "fraImprimer", QStringLiteral("Imprimer les ..."));
    chkParents = coche(fraImprimer, "chkParents", QStringLiteral("Lignes \"parents\""), true);
    fraTarifs = cadre(fraImprimer, "fraTarifs", QStringLiteral("Tarifs"));
    chkAdhesions = coche(fraTarifs, "chkAdhesions", QStringLiteral("Adhésions"), true);
    chkLicence = coche(fraTarifs, "chkLicence", QStringLiteral("Licence"), true);
    chkEnveloppes = coche(fraTarifs, "chkEnveloppes", QStringLiteral("Enveloppes"), true);
    chkReductions = coche(fraTarifs, "chkReductions", QStringLiteral("Réductions"), true);
    auto* tarifs = new QVBoxLayout(fraTarifs);
    for (QCheckBox* c : {chkAdhesions, chkLicence, chkEnveloppes, chkReductions})
        tarifs->addWidget(c);
    chkCertificats = coche(fraImprimer, "chkCertificats", QStringLiteral("Certificats médicaux"), true);
    chkSexe = coche(fraImprimer, "chkSexe", QStringLiteral("Sexe du judoka"), true);
    // Blank cells are the only print option left unticked at start.
    chkCasesVides = coche(fraImprimer, "chkCasesVides", QStringLiteral("Cases vides (CM, Tarif, ...)"), false);
    auto* imprimer = new QVBoxLayout(fraImprimer);
    imprimer->addWidget(chkParents);
    imprimer->addWidget(fraTarifs);
    imprimer->addWidget(chkCertificats);
    imprimer->addWidget(chkSexe);
    imprimer->addWidget(chkCasesVides);

    fraLignesVierges = cadre(fraParametres, "fraLignesVierges", QStringLiteral("Nombre de lignes vierges"));
    txtLignesVierges = new QLineEdit(QStringLiteral("0"), fraLignesVierges);
    txtLignesVierges->setObjectName(QStringLiteral("txtLignesVierges"));
    auto* vierges = new QVBoxLayout(fraLignesVierges);
    vierges->addWidget(txtLignesVierges);

    auto* parametres = new QVBoxLayout(fraParametres);
    parametres->addLayout(saison);
    parametres->addWidget(fraImprimer);
    parametres->addWidget(fraLignesVierges);
    parametres->addStretch();

    cmdImprimer = bouton(QStringLiteral("Imprimer"), QStringLiteral("cmdImprimer"), this);
    // A click on "Imprimer" leaves the focus where it is: the count typed
    // is checked once, by the button.
    cmdImprimer->setFocusPolicy(Qt::TabFocus);
    cmdApercu = bouton(QStringLiteral("Aperçu"), QStringLiteral("cmdApercu"), this);
    // Aperçu is disabled and no slot is connected to it below, so it does nothing.
    cmdApercu->setEnabled(false);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(cmdImprimer);
    boutons->addWidget(cmdApercu);

    auto* cadres = new QHBoxLayout;
    cadres->addWidget(fraCategories);
    cadres->addWidget(fraParametres);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(cadres);
    tout->addLayout(boutons);

    connect(cmdTous, &QPushButton::clicked, this, &Form92::Tous_Click);
    connect(cmdAucun, &QPushButton::clicked, this, &Form92::Aucun_Click);
    connect(cmdInverse, &QPushButton::clicked, this, &Form92::Inverse_Click);
    connect(cmdImprimer, &QPushButton::clicked, this, &Form92::Imprimer_Click);
    // textEdited is emitted only for typing, not for setText, so the rewrite done inside
    // verifieLignesVierges does not start another check.
    connect(txtLignesVierges, &QLineEdit::textEdited, this, [this] { verifieLignesVierges(); });
    // The filter is owned by the dialog and deleted with it; with the connection above, the count
    // is checked on each keystroke and again when the field is left.
    txtLignesVierges->installEventFilter(new SortieDuChamp(this, [this] { verifieLignesVierges(); }));
}

Form92::~Form92() = default;

void Form92::Tous_Click()
{
    for (QCheckBox* c : chkAnnee)
        c->setChecked(true);
}

void Form92::Aucun_Click()
{
    for (QCheckBox* c : chkAnnee)
        c->setChecked(false);
}

void Form92::Inverse_Click()
{
    // Each box is flipped on its own, so ticked years become unticked and the rest ticked.
    for (QCheckBox* c : chkAnnee)
        c->setChecked(!c->isChecked());
}

bool Form92::verifieLignesVierges()
{
    // Passed as a modifiable copy; the comparison below detects whether the check rewrote the
    // text.
    QString texte = txtLignesVierges->text();
    // Accepted means the check returned a value; the value itself is not kept, options() reads the
    // text again.
    const bool accepte = vako::verifieLignesVierges(m_services.dialogs, texte).has_value();
    // Writing back only on change leaves the cursor and text alone when nothing was rewritten.
    if (texte != txtLignesVierges->text())
        txtLignesVierges->setText(texte);
    if (!accepte)
        txtLignesVierges->setFocus(Qt::OtherFocusReason);
    return accepte;
}

// Reads each control as it is now; nothing is cached, so the result always matches the screen.
OptionsRecap Form92::options() const
{
    OptionsRecap o;
    for (int i = 0; i < NbAnnees; ++i) {
        o.annees[i] = txtAnnee[i]->text();
        o.cochees[i] = chkAnnee[i]->isChecked();
    }
    o.saison = cboSaison->currentText();
    o.parents = chkParents->isChecked();
    o.adhesions = chkAdhesions->isChecked();
    o.licence = chkLicence->isChecked();
    o.enveloppes = chkEnveloppes->isChecked();
    o.reductions = chkReductions->isChecked();
    o.certificats = chkCertificats->isChecked();
    o.sexe = chkSexe->isChecked();
    o.casesVides = chkCasesVides->isChecked();
    // toInt gives 0 for a text that is not a number; Imprimer_Click checks the text first.
    o.lignesVierges = txtLignesVierges->text().toInt();
    return o;
}

void Form92::Imprimer_Click()
{
    // A refused count stops the print before any option is read.
    if (!verifieLignesVierges())
        return;
    // options() is called inside the lambda, so it reads the controls only after the count is
    // accepted; Imprime_Recap runs through sansErreurMoteur with the dialogs service.
    sansErreurMoteur(m_services.dialogs, [this] { Imprime_Recap(m_services, m_club, m_ouvre, options()); });
}

} // namespace vako::gui
