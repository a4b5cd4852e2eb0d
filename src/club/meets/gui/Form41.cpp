/*
 * Window for entering, finding, saving and deleting invited meets, and for starting their prints.
 * The name box drives it: its list is reloaded before it opens and when it loses focus, and each
 * text change asks Invitations for a stored meet of that name, whose values then fill the other
 * boxes. saisie() reads the boxes back into a Rencontre, which feeds saving, both prints and the
 * batch dialog Form42. m_remplissage is raised while the window writes its own fields, so those
 * writes are not taken for typing. Database actions run inside sansErreurMoteur with the dialog
 * service.
 */
#include "club/meets/gui/Form41.h"

#include "app/ClubIdentity.h"
#include "club/meets/gui/Form42.h"
#include "club/members/gui/ChampDate.h"
#include "club/members/gui/ListeDeroulante.h"
#include "common/EngineErrors.h"
#include "platform/dialogs/Services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vako::gui {

const QString Form41::Caption = QStringLiteral("Fiche d'inscription à une rencontre");

namespace {

// The date typed as dd/mm/yyyy (or picked), shown in words once accepted.
ChampDate* selecteurDate(Services& services, QWidget* parent)
{
    auto* d = new ChampDate(services, parent);
    d->setDisplayFormat(QStringLiteral("dddd dd MMMM yyyy"));
    return d;
}

} // namespace

Form41::Form41(Services& services, OuvreBaseClub ouvre, const ClubIdentity& club, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_ouvre(ouvre), m_invitations(services, ouvre),
      m_impression(services, club)
{
    setWindowTitle(Caption);

    mnuInvitation = menuBar()->addMenu(QStringLiteral("Invitation"));
    mnuNouvelle = mnuInvitation->addAction(QStringLiteral("Nouvelle"), this, [this] { nouvelle(); });
    mnuModifier = mnuInvitation->addAction(QStringLiteral("Modifier"), this, [this] { nouvelle(); });
    mnuSupprimer = mnuInvitation->addAction(QStringLiteral("Supprimer"), this,
                                            [this] { sansErreurMoteur(m_services.dialogs, [this] { supprimer(); }); });
    mnuImprimer = menuBar()->addMenu(QStringLiteral("Imprimer"));
    mnuImprimerInvitation = mnuImprimer->addAction(QStringLiteral("L'invitation"), this, [this] { imprimerInvitation(); });
    mnuAffiche = mnuImprimer->addAction(QStringLiteral("L'affiche"), this, [this] { imprimerAffiche(); });
    // The batch dialog is modal and lives on the stack, holding this window by reference; it reads
    // the meet through saisie() while it is open.
    mnuListeInvitations = mnuImprimer->addAction(QStringLiteral("liste d'invitations"), this, [this] {
        Form42 liste(m_services, m_ouvre, *this, this);
        liste.exec();
    });
    // Opening the Imprimer menu rebuilds the dates in words, so they match the pickers at print
    // time.
    connect(mnuImprimer, &QMenu::aboutToShow, this, [this] { dates(); });

    auto* centre = new QWidget(this);
    auto* vbox = new QVBoxLayout(centre);

    fraCompetition = new QGroupBox(QStringLiteral("Compétition"), centre);
    auto* gc = new QGridLayout(fraCompetition);
    auto* liste = new ListeDeroulante(fraCompetition);
    // The drop-down rereads the stored names just before it opens, so it shows the latest saved or
    // deleted meets.
    liste->avantOuverture = [this] { sansErreurMoteur(m_services.dialogs, [this] { listeNoms(); }); };
    cboNom = liste;
    cboNom->setEditable(true);
    // NoInsert: pressing Enter never adds the typed name to the list; names come only from
    // listeNoms().
    cboNom->setInsertPolicy(QComboBox::NoInsert);
    txtAdresse = new QLineEdit(fraCompetition);
    txtAdresse->setMaxLength(40);
    dtpDate = selecteurDate(m_services, fraCompetition);
    dtpReponse = selecteurDate(m_services, fraCompetition);
    chkPasseport = new QCheckBox(QStringLiteral("Passeport Obligatoire"), fraCompetition);
    gc->addWidget(new QLabel(QStringLiteral("Compétition (lieu + année)"), fraCompetition), 0, 0);
    gc->addWidget(cboNom, 0, 1);
    gc->addWidget(new QLabel(QStringLiteral("Adresse"), fraCompetition), 1, 0);
    gc->addWidget(txtAdresse, 1, 1);
    gc->addWidget(new QLabel(QStringLiteral("Date"), fraCompetition), 2, 0);
    gc->addWidget(dtpDate, 2, 1);
    gc->addWidget(new QLabel(QStringLiteral("Date de réponse"), fraCompetition), 3, 0);
    gc->addWidget(dtpReponse, 3, 1);
    gc->addWidget(chkPasseport, 4, 1);
    vbox->addWidget(fraCompetition);

    fraHoraires = new QGroupBox(QStringLiteral("Horaires"), centre);
    auto* gh = new QGridLayout(fraHoraires);
    for (int c = 0; c < NbCategoriesRencontre; ++c) {
        txtHoraires[c] = new QLineEdit(fraHoraires);
        txtHoraires[c]->setMaxLength(255);
        // Two categories per row, boy then girl: category c goes to row c/2, with its label in
        // column 0 or 2 and its box in the next column. For example, c = 5 (Benjamine) lands in
        // row 2, columns 2 and 3.
        const int ligne = c / 2, colonne = (c % 2) * 2;
        gh->addWidget(new QLabel(categoriesRencontre()[c].ecran, fraHoraires), ligne, colonne);
        gh->addWidget(txtHoraires[c], ligne, colonne + 1);
        txtHoraires[c]->installEventFilter(this);
    }
    vbox->addWidget(fraHoraires);

    fraType = new QGroupBox(QStringLiteral("Type de compétition"), centre);
    auto* ht = new QHBoxLayout(fraType);
    optAmicale = new QRadioButton(QStringLiteral("Amicale"), fraType);
    optOfficielle = new QRadioButton(QStringLiteral("Officielle"), fraType);
    optAutre = new QRadioButton(QStringLiteral("Autre : Précisez"), fraType);
    txtAutre = new QLineEdit(fraType);
    txtAutre->setMaxLength(20);
    for (QWidget* w : {static_cast<QWidget*>(optAmicale), static_cast<QWidget*>(optOfficielle),
                       static_cast<QWidget*>(optAutre), static_cast<QWidget*>(txtAutre)})
        ht->addWidget(w);
    vbox->addWidget(fraType);

    cmdEnregistrer = new QPushButton(QStringLiteral("Enregistrer"), centre);
    vbox->addWidget(cmdEnregistrer);
    setCentralWidget(centre);

    cboNom->installEventFilter(this);
    // Both the combo and its line edit are watched: key presses may reach either, and the line
    // edit's focus loss rereads the names.
    cboNom->lineEdit()->installEventFilter(this);
    txtAdresse->installEventFilter(this);
    connect(cboNom, &QComboBox::editTextChanged, this, [this](const QString& t) {
        // Text changes made by the window itself (clear, addItems, setEditText) are ignored;
        // otherwise refilling the list would load a meet over the fields.
        if (!m_remplissage)
            sansErreurMoteur(m_services.dialogs, [&] { nomSaisi(t); });
    });
    connect(dtpDate, &ChampDate::dateChanged, this, [this] { dates(); });
    connect(dtpReponse, &ChampDate::dateChanged, this, [this] { dates(); });
    connect(cmdEnregistrer, &QPushButton::clicked, this,
            [this] { sansErreurMoteur(m_services.dialogs, [this] { enregistrer(); }); });

    m_remplissage = true;
    videChamps();
    m_remplissage = false;
    // The entry frames stay hidden until Nouvelle or Modifier. Printing and deleting stay off
    // until a meet is loaded or saved.
    cadres(false);
    mnuSupprimer->setEnabled(false);
    imprimable(false);
    m_services.dialogs.status(QStringLiteral("Feuille d'invitation à une compétition"));
}

Form41::~Form41()
{
    // The boxes outlive the members their signals reach (a widget's children
    // go after its members): a text change while they are destroyed must no
    // longer look a meet up in the list already gone.
    for (QObject* enfant : findChildren<QObject*>())
        enfant->disconnect(this);
}

void Form41::cadres(bool visibles)
{
    fraCompetition->setVisible(visibles);
    fraHoraires->setVisible(visibles);
    fraType->setVisible(visibles);
    cmdEnregistrer->setVisible(visibles);
}

// The print items go with a loaded or saved meet.
void Form41::imprimable(bool oui)
{
    mnuImprimerInvitation->setEnabled(oui);
    mnuAffiche->setEnabled(oui);
    mnuListeInvitations->setEnabled(oui);
}

void Form41::listeNoms()
{
    // If the names cannot be read, the list keeps its old content.
    if (!m_invitations.Liste_Invitations())
        return;
    m_remplissage = true;
    // The typed text is kept and put back, because clear() also empties the edit text.
    // setCurrentIndex(-1) stops the first name from being selected, and the whole refill runs
    // under m_remplissage so that it does not reach nomSaisi.
    const QString texte = cboNom->currentText();
    cboNom->clear();
    cboNom->addItems(m_invitations.noms());
    cboNom->setCurrentIndex(-1);
    cboNom->setEditText(texte);
    m_remplissage = false;
}

void Form41::videChamps()
{
    txtAdresse->clear();
    optAmicale->setChecked(true);
    txtAutre->clear();
    chkPasseport->setChecked(false);
    // Both dates go back to the day given by the clock service.
    const QDate aujourdhui = m_services.clock.today();
    dtpDate->setDate(aujourdhui);
    dtpReponse->setDate(aujourdhui);
    for (QLineEdit* t : txtHoraires)
        t->clear();
    dates();
}

void Form41::nouvelle()
{
    imprimable(false);
    mnuSupprimer->setEnabled(false);
    m_remplissage = true;
    videChamps();
    // The name is blanked after videChamps and still under m_remplissage, so the empty text is not
    // sent to nomSaisi.
    cboNom->setEditText(QString());
    m_remplissage = false;
    cadres(true);
    cboNom->setFocus();
    m_invitations.nouvelle();
}

// A name of a stored meet shows that meet; any other name (one being typed,
// or shortened after a refusal) leaves the other boxes as they are.
void Form41::nomSaisi(const QString& texte)
{
    // The boxes are cleared before affiche, so values left from the meet shown before are not
    // kept. For example, affiche writes txtAutre only for an Autre type, and clearing stops an
    // earlier Autre text from remaining.
    if (auto r = m_invitations.Charge_Invitation(texte)) {
        m_remplissage = true;
        videChamps();
        m_remplissage = false;
        affiche(*r);
        mnuSupprimer->setEnabled(true);
        imprimable(true);
    } else {
        // On a miss only Supprimer is turned off; the print items keep their state.
        mnuSupprimer->setEnabled(false);
    }
}

void Form41::affiche(const Rencontre& r)
{
    m_remplissage = true;
    txtAdresse->setText(r.lieu);
    // Any type other than the two fixed words is shown as Autre with its text, and an empty type
    // also lands there with an empty box.
    if (r.type == QLatin1String("Amicale")) {
        optAmicale->setChecked(true);
    } else if (r.type == QLatin1String("Officielle")) {
        optOfficielle->setChecked(true);
    } else {
        optAutre->setChecked(true);
        txtAutre->setText(r.type);
    }
    // An invalid stored date leaves that picker on today's date, as set by videChamps in nomSaisi.
    if (r.dateComp.isValid())
        dtpDate->setDate(r.dateComp);
    if (r.dateRep.isValid())
        dtpReponse->setDate(r.dateRep);
    chkPasseport->setChecked(r.passeport);
    for (int c = 0; c < NbCategoriesRencontre; ++c)
        txtHoraires[c]->setText(r.horaires[c]);
    m_remplissage = false;
    dates();
}

Rencontre Form41::saisie() const
{
    Rencontre r;
    // With no current meet, ninv stays at Rencontre's default of -1. Otherwise the typed values
    // carry the loaded meet's number.
    if (m_invitations.courante())
        r.ninv = m_invitations.courante()->ninv;
    // The name is put in capitals whatever was typed, so "paris 2026" is read as "PARIS 2026".
    r.ville = cboNom->currentText().toUpper();
    r.lieu = txtAdresse->text();
    // Autre takes the free text as typed, at most 20 characters, and an empty box gives an empty
    // type.
    r.type = optOfficielle->isChecked() ? QStringLiteral("Officielle")
           : optAutre->isChecked()      ? txtAutre->text()
                                        : QStringLiteral("Amicale");
    r.dateComp = dtpDate->date();
    r.dateRep = dtpReponse->date();
    r.passeport = chkPasseport->isChecked();
    // An empty time box means that category is not invited (Rencontre::invite).
    for (int c = 0; c < NbCategoriesRencontre; ++c)
        r.horaires[c] = txtHoraires[c]->text();
    return r;
}

void Form41::enregistrer()
{
    // On failure nothing changes on screen. On success the print and delete items are turned on,
    // and the names are reread so a new name appears in the list.
    if (!m_invitations.Enregistre_Invitation(saisie()))
        return;
    imprimable(true);
    mnuSupprimer->setEnabled(true);
    listeNoms();
}

void Form41::supprimer()
{
    // After a deletion the frames are hidden and every action except Nouvelle and Modifier is
    // turned off, as when the window first opens.
    if (!m_invitations.Supprime_Invitation())
        return;
    cadres(false);
    imprimable(false);
    mnuSupprimer->setEnabled(false);
    listeNoms();
}

void Form41::dates()
{
    // Each string is empty when its picker holds an invalid date.
    dateCompLettres = dateEnLettres(dtpDate->date());
    dateRepLettres = dateEnLettres(dtpReponse->date());
}

void Form41::imprimerInvitation()
{
    // The sheet is printed from what is on screen, not from the stored row, so unsaved edits are
    // printed too.
    m_impression.Imprimer(saisie(), LigneInvitation::vierge());
}

void Form41::imprimerAffiche()
{
    m_impression.Imprime_Affiche(saisie());
}

bool Form41::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(event)->key();
        // Enter moves the focus forward: name to address, address to the first date picker, each
        // time box to the next, and the last time box to Amicale. Enter on any other widget falls
        // through to the default handling.
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            QWidget* suivant = nullptr;
            if (watched == cboNom || watched == cboNom->lineEdit())
                suivant = txtAdresse;
            else if (watched == txtAdresse)
                suivant = dtpDate;
            for (int c = 0; c < NbCategoriesRencontre; ++c)
                if (watched == txtHoraires[c])
                    suivant = c + 1 < NbCategoriesRencontre ? static_cast<QWidget*>(txtHoraires[c + 1]) : optAmicale;
            if (suivant) {
                suivant->setFocus();
                // Returning true consumes the key, so the watched widget never receives it.
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusOut && watched == cboNom->lineEdit()) {
        // Leaving the name reads the list of meets again.
        sansErreurMoteur(m_services.dialogs, [this] { listeNoms(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace vako::gui
