/*
 * Owns the competition database file: choosing it, creating or opening it, checking it, and
 * closing it. The subject classes reach it through db(), which throws DaoError when no competition
 * is open. The usual path is Ouvrir_Creer, which calls Ouvre_fichier to set fichier and Failed and
 * then opendb_compet. opendb_compet either creates an encrypted file with an optional password or
 * opens an existing one, asking for its password if needed and refusing files not stamped or
 * shaped as a competition. It then runs the database check and fills in missing belts. Opened_comp
 * is non-empty exactly while a competition is open, and Fermer/Ferme_Base clear it. The ID_
 * methods give the next record number of each table.
 */
#include "competition/db/CompetitionFile.h"

#include "common/Class11.h"
#include "common/Def_Champ.h"
#include "common/EngineErrors.h"
#include "common/FileName.h"
#include "competition/db/BeltRows.h"
#include "competition/db/CompetitionFileCheck.h"
#include "competition/db/Geography.h"
#include "competition/db/RecordNumbers.h"
#include "competition/db/ReferenceData.h"
#include "platform/db/Recordset.h"

#include <QFileInfo>

namespace vako {

namespace {
const QString kCaption = QStringLiteral("Compétition");
const QString kTitleError = QStringLiteral("ERREUR !");
// The answer pwd() gets when the password prompt is cancelled. A typed "-0" is treated the same
// way.
const QString kCancelled = QStringLiteral("-0");
// The competition's own workspace: closing it leaves the club database open.
dao::Workspace& competitionWorkspace() { static dao::Workspace ws; return ws; }
} // namespace

// The constructor builds ReferenceData and Geography with this object as their database access,
// then initialises its counters and the Clubs_Tous_Charges flag from those two objects.
CompetitionFile::CompetitionFile(Services& services, CompetitionWindow* window)
    : m_referenceData(std::make_unique<ReferenceData>(*this, services))
    , m_geography(std::make_unique<Geography>(*this, services))
    , Nb_Clubs(m_geography->Nb_Clubs)
    , Nb_Cata(m_referenceData->Nb_Cata)
    , Nb_Catp(m_referenceData->Nb_Catp)
    , Nb_ceintures(m_referenceData->Nb_ceintures)
    , Nb_Departements(m_geography->Nb_Departements)
    , Nb_Regions(m_geography->Nb_Regions)
    , Nb_Districts(m_geography->Nb_Districts)
    , Nb_Annees(m_referenceData->Nb_Annees)
    , Nb_Clubs_Tous(m_geography->Nb_Clubs_Tous)
    , Clubs_Tous_Charges(m_geography->Clubs_Tous_Charges)
    , m_services(services)
    , m_window(window)
{
}

CompetitionFile::~CompetitionFile()
{
    Compet_Base.reset();
}

dao::Database& CompetitionFile::db() const
{
    // Because the closed state is raised as a DaoError, the catch blocks that report engine
    // errors, such as those in Class6, also report "no competition open".
    if (!Compet_Base)
        throw dao::DaoError(dao::ErrDatabaseClosed, QStringLiteral("Aucune compétition n'est ouverte."));
    return *Compet_Base;
}

void CompetitionFile::setCaption(const QString& caption)
{
    if (m_window)
        m_window->setCaption(caption);
}

// ---- File dialog -----------------------------------------------------------

QString CompetitionFile::Ouvre_fichier(const QString& extention, const QString& type_fichiers)
{
    const QString ext = extention.toLower();
    FileDialogRequest request;
    request.title = QStringLiteral("Ouvrir un ") + type_fichiers.toUpper();
    // Example: with "cmp" and "Fichier compétition", the filter is "Fichier compétition (*.CMP)
    // (*.cmp *.CMP)", so both cases of the extension are shown.
    request.filter = QStringLiteral("%1 (*.%2) (*.%3 *.%2)").arg(type_fichiers, extention.toUpper(), ext);
    request.defaultSuffix = ext;
    request.save = true; // a name that does not exist yet is accepted
    const QString chosen = m_services.dialogs.fileName(request);

    const NomFichier nom = nomFichierAvecExtension(chosen, ext);
    fichier = nom.chemin;
    // Callers must test Failed before using fichier, as Ouvrir_Creer does.
    Failed = nom.vide;
    return fichier;
}

// ---- Password entry --------------------------------------------------------

QString CompetitionFile::pwd(bool une_question)
{
    // "Annuler" answers "-0", as a typed "-0" does.
    auto ask = [this](const QString& title, const QString& label) {
        return m_services.dialogs.askPassword(title, label).value_or(kCancelled);
    };
    // Opening an existing file asks only once, and a cancel gives "-0", which is then tried as the
    // password.
    if (une_question)
        return ask(QStringLiteral("Mot de passe"), QStringLiteral("Mot de passe"));

    const QString title = QStringLiteral("Définition du mot de passe");
    // Creating a file asks twice and loops until both entries match. An empty or cancelled entry
    // returns an empty string, and opendb_compet reads that as giving up on the creation.
    for (;;) {
        const QString first = ask(title, QStringLiteral("Mot de passe"));
        if (first == kCancelled || first.isEmpty())
            return QString(); // "Annuler": no password, nothing is created
        const QString second = ask(title, QStringLiteral("Confirmez"));
        if (second == kCancelled || second.isEmpty())
            return QString();
        if (first == second)
            return first;
        m_services.dialogs.inform(QStringLiteral("Les mots de passe sont différents"));
    }
}

// ---- Opening and creating --------------------------------------------------

void CompetitionFile::opendb_compet(const QString& nombd)
{
    Dialogs& ui = m_services.dialogs;
    ui.status(QStringLiteral("Ouverture de la base de données compétition %1. Vérification du fichier.").arg(nombd));

    // Any earlier handle is dropped and the workspace is closed first, so only one competition is
    // ever held.
    Compet_Base.reset();
    Compet_Wps = &competitionWorkspace();
    Compet_Wps->close();

    auto unknownError = [&] {
        Compet_Base.reset();
        ui.inform(QStringLiteral("Erreur inconnue\nVérifiez que la compétition n'est pas déjà ouverte."),
                  MsgIcon::Critical, kTitleError);
    };

    if (!QFileInfo::exists(nombd)) {
        QString connect = dao::dbLangGeneral;
        if (ui.askYesNo(QStringLiteral("Mettre un mot de passe sur le fichier ?"))) {
            const QString password = pwd(false);
            // Declining to choose a password after answering yes abandons the creation, and no
            // file is made.
            if (password.isEmpty())
                return;
            connect += QStringLiteral(";pwd=") + password;
        }
        try {
            // New files are encrypted and stamped with CompetitionApplicationId so that later
            // opens recognise them without checking their tables.
            Compet_Base = Compet_Wps->createDatabase(nombd, connect, dao::dbEncrypt);
            Compet_Base->setApplicationId(CompetitionApplicationId);
        } catch (const dao::DaoError& e) {
            logEngineError(e, "opendb_compet");
            Compet_Base.reset();
            if (e.number() == dao::ErrCannotLock || e.number() == dao::ErrReadOnly)
                ui.inform(QStringLiteral("Votre disquette est protégée en écriture. Enlevez la protection et recommancez."),
                          MsgIcon::Critical, kTitleError);
            else
                reportEngineError(ui, e); // full disk, a stale journal moved aside, ...
            return;
        }
    } else {
        try {
            try {
                // The first attempt is made without a password. Only ErrWrongPassword leads to the
                // prompt, and any other error is rethrown to the outer catch.
                Compet_Base = Compet_Wps->openDatabase(nombd, false, false, QString());
            } catch (const dao::DaoError& e) {
                logEngineError(e, "opendb_compet");
                if (e.number() != dao::ErrWrongPassword)
                    throw;
                const QString password = pwd(true);
                try {
                    Compet_Base = Compet_Wps->openDatabase(nombd, false, false, QStringLiteral(";pwd=") + password);
                } catch (const dao::DaoError& e) {
                    // A file whose key is right but whose pages are damaged
                    // is not a password problem.
                    if (e.number() != dao::ErrWrongPassword)
                        throw;
                    logEngineError(e, "opendb_compet");
                    Compet_Base.reset();
                    ui.inform(QStringLiteral("Erreur de mot de passe. "), MsgIcon::Critical, kTitleError);
                    return;
                }
            }
            // Another kind of file of the program (club database, backup),
            // or a database of another program, is never turned into a
            // competition.
            const int id = Compet_Base->applicationId();
            // The file is accepted when its stamp is CompetitionApplicationId, or when it has no
            // stamp (0) but has a competition's tables. Any other stamp is refused even if the
            // tables fit.
            if ((id != 0 && id != CompetitionApplicationId) || (id == 0 && !tablesOfACompetition(*Compet_Base))) {
                Compet_Base.reset();
                ui.inform(QStringLiteral("Ce fichier n'est pas une compétition."), MsgIcon::Exclamation);
                return;
            }
            // An unstamped competition is stamped when it is writable. A read-only one stays
            // unstamped and goes through the table check again on each open.
            if (id == 0 && !Compet_Base->isReadOnly())
                Compet_Base->setApplicationId(CompetitionApplicationId);
        } catch (const dao::DaoError& e) {
            if (e.number() == dao::ErrCannotLock) {
                logEngineError(e, "opendb_compet");
                unknownError();
            } else {
                Compet_Base.reset();
                reportEngineError(ui, e);
            }
            return;
        }
    }

    // Verif_Ceintures runs only after the general check, and its errors are shown without stopping
    // the opening.
    Class11(m_services).VERIF_DB(*Compet_Base, QStringLiteral("competition"));
    try {
        // A check ended by an error may have left the belt table uncreated.
        if (Compet_Base->hasTable(QStringLiteral("Ceintures")))
            Verif_Ceintures(*Compet_Base);
    } catch (const dao::DaoError& e) {
        logEngineError(e, "Verif_Ceintures");
        ui.inform(QStringLiteral("Erreur n°%1 lors de la vérification de la base de données !").arg(e.number()),
                  MsgIcon::Exclamation);
    }

    // Opened_comp is set only here, at the end of a successful open. Every earlier return leaves
    // it unchanged.
    Opened_comp = nombd;
    ui.status(QStringLiteral("La base de données compétition %1 est ouverte.").arg(nombd));
    setCaption(kCaption + QStringLiteral(" - ") + nombd);
    if (m_window)
        m_window->Active_menus(true);
}

void CompetitionFile::Verif_Ceintures(dao::Database& base)
{
    // Adds each belt from BeltRows whose rank is missing and leaves the ranks already present
    // untouched. An empty table skips the search and receives every belt. CE_ID is given the same
    // value as the rank.
    auto rs = base.openRecordset(QStringLiteral("SELECT * FROM Ceintures ORDER BY CE_Rang"));
    const bool empty = rs->recordCount() == 0;
    for (const BeltRow& belt : BeltRows()) {
        if (!empty) {
            rs->findFirst(QStringLiteral("CE_Rang = ?"), {belt.rang});
            if (!rs->noMatch())
                continue;
        }
        rs->addNew();
        rs->setValue(QStringLiteral("CE_ID"), belt.rang);
        rs->setValue(QStringLiteral("CE_Grade"), belt.grade);
        rs->setValue(QStringLiteral("CE_Rang"), belt.rang);
        rs->setValue(QStringLiteral("CE_Grade_court"), belt.court);
        rs->setValue(QStringLiteral("CE_PtsCompet"), belt.ptsCompet);
        rs->update();
    }
    rs->close();
}

void CompetitionFile::Ouvrir_Creer()
{
    // Only one competition can be open at a time, so the user must close the current one before
    // choosing another.
    if (!Opened_comp.isEmpty()) {
        m_services.dialogs.inform(
            QStringLiteral("La base de données %1 est ouverte. Fermez cette base avant d'en ouvrir une autre !")
                .arg(Opened_comp),
            MsgIcon::Exclamation);
        return;
    }
    Ouvre_fichier(QStringLiteral("cmp"), QStringLiteral("Fichier compétition"));
    if (Failed)
        return;
    opendb_compet(fichier);
}

// ---- Closing ---------------------------------------------------------------

bool CompetitionFile::Fermer()
{
    // With nothing open the method informs the user and returns true, as after a close. Declining
    // the question returns false and leaves the file open.
    if (Opened_comp.isEmpty()) {
        m_services.dialogs.inform(QStringLiteral("Aucune compétition d'ouverte"));
        return true;
    }
    if (!m_services.dialogs.askYesNo(QStringLiteral("Fermer la compétition %1 ?").arg(Opened_comp)))
        return false;
    Ferme_Base();
    return true;
}

void CompetitionFile::Ferme_Base()
{
    // The name is kept before Opened_comp is cleared so that the status line can still show it.
    const QString closed = Opened_comp;
    if (Compet_Base)
        Compet_Base->close();
    Compet_Base.reset();
    if (Compet_Wps)
        Compet_Wps->close();
    m_services.dialogs.status(QStringLiteral("La base de données compétition %1 est fermée.").arg(closed));
    Opened_comp.clear();
    setCaption(kCaption);
    if (m_window) {
        m_window->Active_menus(false);
        m_window->Ferme_pages();
    }
}

// ---- Record numbers --------------------------------------------------------

qint16 CompetitionFile::nextId(const QString& table, const QString& field)
{
    // Goes through db(), so asking for a number with no competition open throws DaoError.
    return vako::nextId(db(), table, field);
}

qint16 CompetitionFile::ID_Nouveau_Club() { return nextId(QStringLiteral("Clubs"), QStringLiteral("C_ID")); }
qint16 CompetitionFile::ID_Nouvelle_Region() { return nextId(QStringLiteral("Regions"), QStringLiteral("R_ID")); }
qint16 CompetitionFile::ID_Nouveau_Departement() { return nextId(QStringLiteral("Departements"), QStringLiteral("D_ID")); }
qint16 CompetitionFile::ID_Nouveau_District() { return nextId(QStringLiteral("Districts"), QStringLiteral("DI_ID")); }
qint16 CompetitionFile::ID_Nouvelle_Cata() { return nextId(QStringLiteral("Cata"), QStringLiteral("CA_ID")); }
qint16 CompetitionFile::ID_Nouvelle_Catp() { return nextId(QStringLiteral("Catp"), QStringLiteral("CP_ID")); }
qint16 CompetitionFile::ID_Nouvelle_Annee() { return nextId(QStringLiteral("Annees"), QStringLiteral("A_ID")); }

} // namespace vako
