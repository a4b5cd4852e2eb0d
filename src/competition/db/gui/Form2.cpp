// Form2: the club management window ("&Clubs" › "&Gestion des clubs").
#include "competition/db/gui/Form2.h"

#include "common/EngineErrors.h"
#include "competition/db/CompetitionFile.h"
#include "common/TypedText.h"
#include "competition/db/gui/ControleSaisie.h"
#include "competition/db/gui/Form94.h"
#include "competition/db/gui/Form95.h"
#include "competition/db/gui/Form96.h"
#include "competition/db/gui/Form97.h"
#include "competition/db/gui/ListeLignes.h"
#include "competition/db/gui/SortieChamp.h"
#include "platform/gui/ControlesNommes.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

namespace {

// A positive length makes an editable box limited to that many characters. Zero makes a read-only
// box, used for each column's Num box.
QLineEdit* boite(const QString& nom, int longueur, QWidget* parent)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(nom);
    if (longueur > 0)
        t->setMaxLength(longueur);
    else
        t->setReadOnly(true);
    return t;
}

// One column: its list, "Nouveau" and "Supprimer", and the detail frame
// whose form receives the column's own boxes.
QFormLayout* colonne(QHBoxLayout* rangee, const QString& titre, const QString& prefixe, QListWidget*& liste,
                     QPushButton*& nouveau, const QString& texteNouveau, QPushButton*& supprime,
                     QLineEdit*& numero, QWidget* parent)
{
    // Object names are built from the prefix: "Deps" gives ListDeps, NouveauDeps, SupprimeDeps and
    // NumDeps. The returned form lets the constructor add the column's own boxes under the number
    // row.
    auto* cadre = new QGroupBox(titre, parent);
    liste = new QListWidget(cadre);
    liste->setObjectName(QStringLiteral("List") + prefixe);
    nouveau = bouton(texteNouveau, QStringLiteral("Nouveau") + prefixe, cadre);
    supprime = bouton(QStringLiteral("Supprimer"), QStringLiteral("Supprime") + prefixe, cadre);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(nouveau);
    boutons->addWidget(supprime);
    auto* detail = new QGroupBox(cadre);
    auto* form = new QFormLayout(detail);
    numero = boite(QStringLiteral("Num") + prefixe, 0, detail);
    form->addRow(QStringLiteral("Numéro"), numero);
    auto* layout = new QVBoxLayout(cadre);
    layout->addWidget(liste, 1);
    layout->addLayout(boutons);
    layout->addWidget(detail);
    rangee->addWidget(cadre);
    return form;
}

} // namespace

// Builds four columns from left to right: regions, départements, districts and clubs, each the
// child level of the one before. Only the regions load here. Each other column fills when a line
// is chosen in the column to its left.
Form2::Form2(CompetitionFile& c6, QWidget* parent)
    : QWidget(parent), m_c6(c6)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Nouveau club"));
    auto* rangee = new QHBoxLayout(this);

    QFormLayout* f = colonne(rangee, QStringLiteral("Régions"), QStringLiteral("Regions"), ListRegions,
                             NouvelleRegion, QStringLiteral("Nouvelle"), SupprimeRegion, NumRegion, this);
    NomRegion = boite(QStringLiteral("NomRegion"), 30, this);
    EnregistreRegion = bouton(QStringLiteral("Enregistrer"), QStringLiteral("EnregistreRegion"), this);
    f->addRow(QStringLiteral("Nom"), NomRegion);
    f->addRow(EnregistreRegion);

    f = colonne(rangee, QStringLiteral("Départements"), QStringLiteral("Deps"), ListDeps, NouveauDep,
                QStringLiteral("Nouveau"), SupprimeDep, NumDep, this);
    NomDep = boite(QStringLiteral("NomDep"), 30, this);
    NumeroDep = boite(QStringLiteral("NumeroDep"), 3, this);
    EnregistreDep = bouton(QStringLiteral("Enregistrer"), QStringLiteral("EnregistreDep"), this);
    f->addRow(QStringLiteral("Nom"), NomDep);
    f->addRow(QStringLiteral("Numéro"), NumeroDep);
    f->addRow(EnregistreDep);

    f = colonne(rangee, QStringLiteral("Districts"), QStringLiteral("Districts"), ListDistricts, NouveauDistrict,
                QStringLiteral("Nouveau"), SupprimeDistrict, NumDistrict, this);
    NomDistrict = boite(QStringLiteral("NomDistrict"), 30, this);
    EnregistreDistrict = bouton(QStringLiteral("Enregistrer"), QStringLiteral("EnregistreDistrict"), this);
    f->addRow(QStringLiteral("Nom"), NomDistrict);
    f->addRow(EnregistreDistrict);

    f = colonne(rangee, QStringLiteral("Clubs"), QStringLiteral("Clubs"), ListClubs, NouveauClub,
                QStringLiteral("Nouveau"), SupprimeClub, NumClub, this);
    NomClub = boite(QStringLiteral("NomClub"), 30, this);
    NomCourtClub = boite(QStringLiteral("NomCourtClub"), 8, this);
    LicenceClub = boite(QStringLiteral("LicenceClub"), 8, this);
    RespClub = boite(QStringLiteral("RespClub"), 25, this);
    PresentClub = new QCheckBox(QStringLiteral("Present"), this);
    PresentClub->setObjectName(QStringLiteral("PresentClub"));
    EnregistreClub = bouton(QStringLiteral("Enregistrer"), QStringLiteral("EnregistreClub"), this);
    f->addRow(QStringLiteral("Nom"), NomClub);
    f->addRow(QStringLiteral("Nom court"), NomCourtClub);
    f->addRow(QStringLiteral("N° Licence"), LicenceClub);
    f->addRow(QStringLiteral("Responsable"), RespClub);
    f->addRow(PresentClub);
    f->addRow(EnregistreClub);
    resize(1000, 520);

    // Boxes rewritten when left, and where Enter leads.
    surSortie(NomDep, [this](const QString& t) { return m_c6.MAJ_prenom(t); });
    // When a box is left, the département name is recased by MAJ_prenom, the département number is
    // upper-cased and an empty licence becomes "INCONNUE". enregistreDep and enregistreClub apply
    // the same rewrites themselves before checking.
    surSortie(NumeroDep, [](const QString& t) { return t.toUpper(); });
    surSortie(LicenceClub, &licenceClub);
    connect(NomRegion, &QLineEdit::returnPressed, this, &Form2::enregistreRegion);
    // Enter in the département name moves on to its number, then to "Enregistrer". Regions and
    // districts save straight from Enter instead.
    connect(NomDep, &QLineEdit::returnPressed, NumeroDep, [this] { NumeroDep->setFocus(); });
    connect(NumeroDep, &QLineEdit::returnPressed, EnregistreDep, [this] { EnregistreDep->setFocus(); });
    connect(NomDistrict, &QLineEdit::returnPressed, this, &Form2::enregistreDistrict);

    connect(ListRegions, &QListWidget::itemSelectionChanged, this, &Form2::choisitRegion);
    connect(ListDeps, &QListWidget::itemSelectionChanged, this, &Form2::choisitDep);
    connect(ListDistricts, &QListWidget::itemSelectionChanged, this, &Form2::choisitDistrict);
    // Both signals lead to clicClub. The selection signal covers keyboard moves, and itemClicked
    // covers a click on the line that is already current.
    connect(ListClubs, &QListWidget::itemSelectionChanged, this, &Form2::clicClub);
    connect(ListClubs, &QListWidget::itemClicked, this, &Form2::clicClub);
    // Ticking or unticking a line is a click on it.
    connect(ListClubs, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        {
            // The blocker keeps this selection change from calling clicClub a second time. The
            // ticked line is made current so that clicClub reads its id and check state.
            const QSignalBlocker bloque(ListClubs);
            ListClubs->setCurrentItem(item);
        }
        clicClub();
    });

    connect(EnregistreRegion, &QPushButton::clicked, this, &Form2::enregistreRegion);
    connect(EnregistreDep, &QPushButton::clicked, this, &Form2::enregistreDep);
    connect(EnregistreDistrict, &QPushButton::clicked, this, &Form2::enregistreDistrict);
    connect(EnregistreClub, &QPushButton::clicked, this, &Form2::enregistreClub);
    connect(NouvelleRegion, &QPushButton::clicked, this, [this] { nouveau(Regions); });
    connect(NouveauDep, &QPushButton::clicked, this, [this] { nouveau(Departements); });
    connect(NouveauDistrict, &QPushButton::clicked, this, [this] { nouveau(Districts); });
    connect(NouveauClub, &QPushButton::clicked, this, [this] { nouveau(Clubs); });
    connect(SupprimeRegion, &QPushButton::clicked, this, [this] { supprime(Regions); });
    connect(SupprimeDep, &QPushButton::clicked, this, [this] { supprime(Departements); });
    connect(SupprimeDistrict, &QPushButton::clicked, this, [this] { supprime(Districts); });
    connect(SupprimeClub, &QPushButton::clicked, this, [this] { supprime(Clubs); });

    sansErreurMoteur(m_c6.services().dialogs, [this] { Charge_Regions(); });
}

QListWidget* Form2::liste(Colonne colonne) const
{
    switch (colonne) {
    case Regions: return ListRegions;
    case Departements: return ListDeps;
    case Districts: return ListDistricts;
    case Clubs: return ListClubs;
    }
    // Reached by none of the four enum values; it only gives the function a return on every path.
    return nullptr;
}

void Form2::vide(Colonne premiere)
{
    // The loops count on Regions < Departements < Districts < Clubs, matching the order of the box
    // table. Emptying from one column therefore empties it and every column to its right, lists
    // and boxes alike. vide(Districts), for instance, clears districts and clubs but leaves
    // regions and départements.
    for (int c = premiere; c <= Clubs; ++c)
        remplitListe(liste(Colonne(c)), {});
    const QList<QList<QLineEdit*>> boites{{NumRegion, NomRegion},
                                          {NumDep, NomDep, NumeroDep},
                                          {NumDistrict, NomDistrict},
                                          {NumClub, NomClub, NomCourtClub, LicenceClub, RespClub}};
    for (int c = premiere; c <= Clubs; ++c)
        for (QLineEdit* t : boites.at(c))
            t->clear();
    // PresentClub is not in the box table, so it is unticked here whenever the clubs column is
    // emptied.
    if (premiere <= Clubs)
        PresentClub->setChecked(false);
}

// ---- Loading the columns -------------------------------------------------------

void Form2::Charge_Regions()
{
    // Emptying every column first drops any département, district or club still shown for an old
    // region choice.
    vide(Regions);
    QList<Ligne> lignes;
    for (const TextRow& r : m_c6.Liste_Regions())
        lignes << Ligne{col(r, 2), col(r, 1).toInt()};
    remplitListe(ListRegions, lignes);
}

void Form2::chargeDeps()
{
    vide(Departements);
    // The rows are kept in m_deps so that choisitDep fills its boxes without another query.
    m_deps = m_c6.Liste_Departements_fct_region(idCourant(ListRegions));
    QList<Ligne> lignes;
    // A département line shows its name and number: row (7, "Nord", "59") gives "Nord (59)" with
    // id 7.
    for (const TextRow& r : m_deps)
        lignes << Ligne{QStringLiteral("%1 (%2)").arg(col(r, 2), col(r, 3)), col(r, 1).toInt()};
    remplitListe(ListDeps, lignes);
}

void Form2::chargeDistricts()
{
    vide(Districts);
    QList<Ligne> lignes;
    for (const TextRow& r : m_c6.Liste_Districts_fct_Departement(idCourant(ListDeps)))
        lignes << Ligne{col(r, 2), col(r, 1).toInt()};
    remplitListe(ListDistricts, lignes);
}

void Form2::chargeClubs()
{
    // Unlike the other loaders, this one leaves its detail boxes alone, so clicClub can reload the
    // list without losing the shown club. Callers that need a clean column call vide(Clubs) first.
    // The rows are cached in m_clubs for clicClub.
    m_clubs = m_c6.Liste_Clubs_fct_District(idCourant(ListDistricts));
    QList<Ligne> lignes;
    // A club whose column 6 is "-1" gets 1 as its line's third value, and 0 otherwise. clicClub
    // reads this tick as checkState and compares it with the stored presence.
    for (const TextRow& r : m_clubs)
        lignes << Ligne{col(r, 2), col(r, 1).toInt(), col(r, 6) == QLatin1String("-1") ? 1 : 0};
    remplitListe(ListClubs, lignes);
}

void Form2::recharge(Colonne colonne)
{
    switch (colonne) {
    case Regions: Charge_Regions(); break;
    case Departements: chargeDeps(); break;
    case Districts: chargeDistricts(); break;
    // Only the clubs need vide here, since chargeClubs does not empty its own column.
    case Clubs: vide(Clubs); chargeClubs(); break;
    }
}

// ---- Choosing a line -------------------------------------------------------------

void Form2::choisitRegion()
{
    sansErreurMoteur(m_c6.services().dialogs, [this] {
        // With no line current the boxes are emptied. chargeDeps still runs and clears every
        // column to the right.
        const QListWidgetItem* item = ListRegions->currentItem();
        NumRegion->setText(item ? QString::number(idCourant(ListRegions)) : QString());
        NomRegion->setText(item ? item->text() : QString());
        chargeDeps();
    });
}

void Form2::choisitDep()
{
    sansErreurMoteur(m_c6.services().dialogs, [this] {
        const int id = idCourant(ListDeps);
        // The département is looked up in the rows cached by chargeDeps rather than in the
        // database.
        for (const TextRow& r : m_deps)
            if (col(r, 1).toInt() == id) {
                NumDep->setText(col(r, 1));
                NomDep->setText(col(r, 2));
                NumeroDep->setText(col(r, 3));
            }
        chargeDistricts();
    });
}

void Form2::choisitDistrict()
{
    sansErreurMoteur(m_c6.services().dialogs, [this] {
        const QListWidgetItem* item = ListDistricts->currentItem();
        NumDistrict->setText(item ? QString::number(idCourant(ListDistricts)) : QString());
        NomDistrict->setText(item ? item->text() : QString());
        vide(Clubs);
        chargeClubs();
    });
}

void Form2::clicClub()
{
    Dialogs& ui = m_c6.services().dialogs;
    sansErreurMoteur(ui, [&] {
        QListWidgetItem* item = ListClubs->currentItem();
        const int id = idCourant(ListClubs);
        // Nothing happens when no club line is current.
        if (!item || id < 0)
            return;
        const int rang = ListClubs->row(item);
        const bool coche = item->checkState() == Qt::Checked;
        TextRow club = m_c6.Cherche_Club(id);
        // Column 8 of Cherche_Club holds the stored presence. A write happens only when the tick
        // differs from it, so a plain click saves nothing; ticking a club stored as "0", for
        // example, writes true.
        if (coche != (col(club, 8) == QLatin1String("-1"))) {
            if (!m_c6.Modifie_Club_Presence(id, coche))
                ui.message(QStringLiteral("Erreur lors de l'enregistrement de la présence du club !"),
                           MsgIcon::Exclamation);
            // After the write the clubs are reloaded and the same row chosen again with signals
            // blocked, so clicClub is not re-entered. The club is then read again, so the Present
            // box shows what is stored even when the write failed.
            chargeClubs();
            const QSignalBlocker bloque(ListClubs);
            choisitRang(ListClubs, rang);
            club = m_c6.Cherche_Club(id);
        }
        // The text boxes come from the cached list rows, and the Present box from the freshly read
        // club record.
        for (const TextRow& r : m_clubs)
            if (col(r, 1).toInt() == id) {
                NumClub->setText(col(r, 1));
                NomClub->setText(col(r, 2));
                NomCourtClub->setText(col(r, 3));
                LicenceClub->setText(col(r, 4));
                RespClub->setText(col(r, 5));
            }
        PresentClub->setChecked(col(club, 8) == QLatin1String("-1"));
    });
}

// ---- "Enregistrer" -----------------------------------------------------------------

void Form2::enregistreRegion()
{
    Dialogs& ui = m_c6.services().dialogs;
    const QString nom = NomRegion->text();
    // The name is checked before the choice, so an empty name is refused even when no region is
    // chosen.
    if (!nomsValides(ui, {{nom, QStringLiteral("Le nouveau nom de la région n'est pas valide.")}}))
        return;
    const int id = idCourant(ListRegions);
    if (id < 0) {
        choixManquant(Regions);
        return;
    }
    // The question shows the new name upper-cased, while Modifie_Region receives it as typed.
    if (!ui.askYesNo(QStringLiteral("Voulez-vous modifier %1 en %2 ?")
                         .arg(ListRegions->currentItem()->text(), nom.toUpper())))
        return;
    enregistreModification(Regions, [&] { return m_c6.Modifie_Region(id, nom); });
}

void Form2::enregistreDep()
{
    Dialogs& ui = m_c6.services().dialogs;
    const int id = idCourant(ListDeps);
    if (id < 0) {
        choixManquant(Departements);
        return;
    }
    // The name is recased before checking and saving, so the saved name is what MAJ_prenom returns
    // even if the box was never left.
    const QString nom = m_c6.MAJ_prenom(NomDep->text());
    if (!nomsValides(ui, {{nom, QStringLiteral("Le nouveau nom du département n'est pas valide.")}}))
        return;
    const QString numero = NumeroDep->text().toUpper();
    // A refused number is cleared from the box, and nothing is saved.
    if (!numeroDepartementAccepte(ui, numero)) {
        NumeroDep->clear();
        return;
    }
    if (!ui.askYesNo(QStringLiteral("Voulez-vous modifier %1 en %2 (%3) ?")
                         .arg(ListDeps->currentItem()->text(), nom, numero)))
        return;
    enregistreModification(Departements, [&] { return m_c6.Modifie_Departement(id, nom, numero); });
}

void Form2::enregistreDistrict()
{
    Dialogs& ui = m_c6.services().dialogs;
    const int id = idCourant(ListDistricts);
    if (id < 0) {
        choixManquant(Districts);
        return;
    }
    const QString nom = NomDistrict->text();
    if (!nomsValides(ui, {{nom, QStringLiteral("Le nouveau nom du district n'est pas valide.")}}))
        return;
    if (!ui.askYesNo(QStringLiteral("Voulez-vous modifier %1 en %2 ?")
                         .arg(ListDistricts->currentItem()->text(), nom)))
        return;
    // The district is saved under the département currently chosen in the column to its left.
    enregistreModification(Districts, [&] { return m_c6.Modifie_District(id, nom, idCourant(ListDeps)); });
}

void Form2::enregistreClub()
{
    Dialogs& ui = m_c6.services().dialogs;
    const int district = idCourant(ListDistricts);
    if (district < 0) {
        choixManquant(Districts);
        return;
    }
    const int id = idCourant(ListClubs);
    if (id < 0) {
        choixManquant(Clubs);
        return;
    }
    // An empty licence box is both checked and saved as "INCONNUE".
    const QString licence = licenceClub(LicenceClub->text());
    if (!champsClubValides(ui, NomClub->text(), NomCourtClub->text(), licence, RespClub->text()))
        return;
    if (!ui.askYesNo(QStringLiteral("Voulez-vous modifier %1 ?").arg(ListClubs->currentItem()->text())))
        return;
    // The club is saved with the current Present tick, under the chosen district.
    enregistreModification(Clubs, [&] {
        return m_c6.Modifie_Club(id, NomClub->text(), NomCourtClub->text(), licence, RespClub->text(),
                                 PresentClub->isChecked(), district);
    });
}

void Form2::enregistreModification(Colonne colonne, const std::function<bool()>& modifie)
{
    Dialogs& ui = m_c6.services().dialogs;
    QListWidget* l = liste(colonne);
    // The row is taken before saving, because reloading the column loses the choice. It is chosen
    // again afterwards so the edited line stays current.
    const int rang = l->currentRow();
    sansErreurMoteur(ui, [&] {
        if (!modifie()) {
            ui.message(QStringLiteral("Erreur lors de l'enregistrement !"), MsgIcon::Exclamation);
            return;
        }
        // Only a reported success reloads the column. A refusal shows one message and leaves the
        // lists as they are.
        recharge(colonne);
        choisitRang(l, rang);
    });
}

// ---- "Nouveau" and "Supprimer" -----------------------------------------------------

void Form2::choixManquant(Colonne colonne)
{
    // Indexed by Colonne, in the same order as the box table of vide.
    static const char* const messages[] = {"Vous devez choisir une région", "Vous devez choisir un département",
                                           "Vous devez choisir un district", "Vous devez choisir un club"};
    m_c6.services().dialogs.message(QString::fromUtf8(messages[colonne]), MsgIcon::Exclamation);
}

void Form2::nouveau(Colonne colonne)
{
    // Each level below the regions needs a line chosen in the column to its left. That line
    // becomes the parent id passed to Form95, Form96 or Form97.
    if (colonne != Regions && idCourant(liste(Colonne(colonne - 1))) < 0) {
        choixManquant(Colonne(colonne - 1));
        return;
    }
    switch (colonne) {
    case Regions: Form94(m_c6, this).exec(); break;
    case Departements: Form95(m_c6, idCourant(ListRegions), this).exec(); break;
    case Districts: Form96(m_c6, idCourant(ListDeps), this).exec(); break;
    case Clubs: Form97(m_c6, idCourant(ListDistricts), this).exec(); break;
    }
    // The column is reloaded once the dialog closes, whether or not anything was saved.
    sansErreurMoteur(m_c6.services().dialogs, [&] { recharge(colonne); });
}

void Form2::supprime(Colonne colonne)
{
    Dialogs& ui = m_c6.services().dialogs;
    QListWidget* l = liste(colonne);
    const int id = idCourant(l);
    if (id < 0) {
        choixManquant(colonne);
        return;
    }
    if (!ui.askYesNo(QStringLiteral("Voulez-vous supprimer %1 ?").arg(l->currentItem()->text())))
        return;
    sansErreurMoteur(ui, [&] {
        bool ok = false;
        switch (colonne) {
        case Regions: ok = m_c6.Supprime_Region(id); break;
        case Departements: ok = m_c6.Supprime_Departement(id); break;
        case Districts: ok = m_c6.Supprime_District(id); break;
        case Clubs: ok = m_c6.Supprime_Club(id); break;
        }
        if (!ok) {
            ui.message(QStringLiteral("Erreur lors de la supperssion !"), MsgIcon::Exclamation);
            return;
        }
        // Reloading a column also empties every column to its right through vide, so no child of
        // the deleted line stays shown.
        recharge(colonne);
    });
}

} // namespace vako::gui
