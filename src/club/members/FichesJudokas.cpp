/*
 * Carries out the member operations of the window on the Judokas table, each opening the club
 * database through the stored opener and letting it go when the call ends. The lists and simple
 * reads share one template that catches a database failure, shows it with a per-list suffix and
 * yields nothing. Saving, deleting and the season resets confirm with the user first where they
 * change data, then write inside one transaction that is committed only at the end of the try
 * block. New Numbers come from nouveauNumero, which looks at both the member rows and the
 * attendance rows.
 */
#include "club/members/FichesJudokas.h"

#include "club/members/ControleFiche.h"
#include "club/members/Echec.h"
#include "common/EngineErrors.h"
#include "common/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Services.h"

namespace vako {

namespace {

// Shown when no row holds the member's Number, whether on loading, rewriting or deleting.
const QString Introuvable = QStringLiteral("Judoka non trouvé");
// Title of the duplicate, deletion and attendance questions.
const QString Avertissement = QStringLiteral("Avertissement");
// Title of every box put up by proposeLicence.
const QString TitreLicence = QStringLiteral("N°Licence");

} // namespace

FichesJudokas::FichesJudokas(Services& services, OuvreBaseClub ouvre)
    : m_services(services), m_ouvre(std::move(ouvre))
{
}

// Runs `lire` on a freshly opened database. A DaoError, from opening or from reading, is shown
// with the generic message followed by `complement` and turns into nullopt, so a failure (nothing)
// stays distinct from an empty list (an empty value).
template <class T, class F>
std::optional<T> FichesJudokas::liste(const char* complement, F lire)
{
    try {
        auto db = m_ouvre();
        return lire(*db);
    } catch (const dao::DaoError& e) {
        signaleEchec(m_services.dialogs,
                     QStringLiteral("Une erreur c'est produite. Essayer de nouveau") + QString::fromUtf8(complement), e);
        return std::nullopt;
    }
}

std::optional<ListesRecherche> FichesJudokas::listesRecherche()
{
    return liste<ListesRecherche>("", [](dao::Database& db) { return ListesClub::recherche(db); });
}

std::optional<QList<EntreeListe>> FichesJudokas::familles()
{
    return liste<QList<EntreeListe>>(" (Liste des familles)", [](dao::Database& db) { return ListesClub::familles(db); });
}

std::optional<QList<EntreeListe>> FichesJudokas::cours()
{
    return liste<QList<EntreeListe>>(" (Liste des cours)", [](dao::Database& db) { return ListesClub::cours(db); });
}

std::optional<QStringList> FichesJudokas::tarifs()
{
    return liste<QStringList>(" (Liste des tarifs)", [](dao::Database& db) { return ListesClub::tarifs(db); });
}

// The read yields optional<optional<Famille>>; value_or flattens it, so a shown failure and a
// missing family both come back as nothing, the latter without a message.
std::optional<Famille> FichesJudokas::famille(int nfami)
{
    return liste<std::optional<Famille>>("", [nfami](dao::Database& db) {
               return ListesClub::famille(db, nfami);
           }).value_or(std::nullopt);
}

// Same flattening as famille: nothing both when no tariff has that designation and after a shown
// failure.
std::optional<Tarif> FichesJudokas::tarif(const QString& designation)
{
    return liste<std::optional<Tarif>>("", [&designation](dao::Database& db) {
               return ListesClub::tarif(db, designation);
           }).value_or(std::nullopt);
}

std::optional<FicheJudoka> FichesJudokas::charge(int Number)
{
    // The outer optional is empty only after a shown failure; the inner one is empty when no row
    // has that Number.
    const auto fiche = liste<std::optional<FicheJudoka>>("", [Number](dao::Database& db) -> std::optional<FicheJudoka> {
        auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Judokas WHERE Number = ?"), {Number});
        if (rs->eof())
            return std::nullopt;
        return lireFiche(*rs);
    });
    if (!fiche)
        return std::nullopt;
    // Only the missing member gets the not-found message; a failure has already had its own.
    if (!*fiche)
        m_services.dialogs.inform(Introuvable);
    return *fiche;
}

bool FichesJudokas::continuerMalgreHomonymes(const QString& nom, const QString& prenom)
{
    const auto licences = liste<QStringList>("", [&](dao::Database& db) {
        QStringList l;
        // Surname and first name are compared glued together and in capitals, so a stored "MARTIN"
        // "paul" matches "Martin" "Paul".
        const QString cherche = (nom + prenom).toUpper();
        // Every member is read and compared in memory rather than filtered in SQL.
        auto rs = db.openRecordset(QStringLiteral("SELECT nom_judoka, prénom_judoka, n_licence_judoka FROM Judokas"));
        for (; !rs->eof(); rs->moveNext()) {
            const QString nomPrenom = rs->value(QStringLiteral("nom_judoka")).toString()
                + rs->value(QStringLiteral("prénom_judoka")).toString();
            if (nomPrenom.toUpper() == cherche)
                l << rs->value(QStringLiteral("n_licence_judoka")).toString();
        }
        return l;
    });
    // One question per matching member, in the order the rows come; the first No stops. After a
    // failure the list is empty and the function returns true, the failure having been shown by
    // liste.
    for (const QString& licence : licences.value_or(QStringList())) {
        const QString question = QStringLiteral("Le judoka que vous désignez est déjà enregistré (n° licence :")
            + licence + QStringLiteral("). Voulez-vous continuer ?");
        if (!m_services.dialogs.askYesNo(question, MsgIcon::Question, Avertissement))
            return false;
    }
    return true;
}

QString FichesJudokas::licenceProposee(bool garcon, const QDate& naissance, const QString& nom,
                                       const QString& chiffres)
{
    // The surname is padded with stars to exactly five characters: "Li" gives "LI***", "Dupontel"
    // gives "DUPON".
    const QString debutNom = (nom.toUpper() + QStringLiteral("*****")).left(5);
    // Sex letter, birth date as ddMMyyyy, five name characters, then the two digits: a boy born 5
    // March 2010 named Li, with "07", gives "M05032010LI***07".
    return (garcon ? QStringLiteral("M") : QStringLiteral("F")) + naissance.toString(QStringLiteral("ddMMyyyy"))
        + debutNom + chiffres;
}

QString FichesJudokas::proposeLicence(const QDate& naissance, const QString& nom)
{
    Dialogs& ui = m_services.dialogs;
    // The answer decides the sex letter: Yes gives M, No gives F.
    const bool garcon = ui.askYesNo(QStringLiteral("Le judoka est-il un graçon"), MsgIcon::Question, TitreLicence);
    const QString chiffres =
        ui.input(QStringLiteral("Entrez les 2 derniers chiffres du N° de licence"), TitreLicence, QStringLiteral("01"))
            .trimmed();
    // A blank answer proposes nothing, without a message.
    if (chiffres.isEmpty())
        return QString();
    // Anything but exactly two characters that chiffresSeulement accepts is refused with a
    // message, for example "7" or "1a".
    if (chiffres.size() != 2 || !chiffresSeulement(chiffres)) {
        ui.inform(QStringLiteral("Le n° de licence se termine par 2 chiffres."), MsgIcon::Exclamation, TitreLicence);
        return QString();
    }
    ui.inform(QStringLiteral("Vérifiez maintenant tout le n° de la licence"), MsgIcon::None, TitreLicence);
    return licenceProposee(garcon, naissance, nom, chiffres);
}

int FichesJudokas::nouveauNumero(dao::Database& db)
{
    int plusHaut = 0;
    // With Max(Number) 40 and Max(Pres_Idjdk) 42 the result is 43. fieldInt is given 0 as the
    // fallback for a Null maximum, so with both tables empty the first Number is 1.
    for (const char* sql : {"SELECT Max(Number) AS m FROM Judokas", "SELECT Max(Pres_Idjdk) AS m FROM Presences"}) {
        auto rs = db.openRecordset(QString::fromUtf8(sql));
        // An aggregate without GROUP BY returns one row even on an empty table; the eof test only
        // guards the read.
        if (!rs->eof())
            plusHaut = std::max(plusHaut, fieldInt(*rs, QStringLiteral("m"), 0));
    }
    return plusHaut + 1;
}

bool FichesJudokas::enregistre(FicheJudoka& fiche, int mode)
{
    Dialogs& ui = m_services.dialogs;
    // The checks run before any database work, so a refused record never opens the file.
    if (!controleFiche(fiche, ui))
        return false;
    // Any mode other than 1 adds, and so does mode 1 on a record never stored (negative Number).
    const bool nouveau = mode != 1 || fiche.Number < 0;
    BusyCursor sablier(ui);
    try {
        auto db = m_ouvre();
        // The licence identifies a member for the entry lists and the
        // families: no two members may hold it, whatever the mode.
        auto memeLicence = db->openRecordset(
            QStringLiteral("SELECT Number FROM Judokas WHERE n_licence_judoka = ?"), {fiche.licence.toUpper()});
        // The licence is looked up in capitals. When adding, any row holding it refuses; when
        // rewriting, only a row with another Number does, so a member may keep his own licence.
        for (; !memeLicence->eof(); memeLicence->moveNext()) {
            if (nouveau || fieldInt(*memeLicence, QStringLiteral("Number"), -1) != fiche.Number) {
                ui.inform(QStringLiteral("Le judoka que vous désignez est déjà enregistré (n° licence :")
                              + fiche.licence + QStringLiteral(")."),
                          MsgIcon::Exclamation, QStringLiteral("Enregistrement impossible"));
                return false;
            }
        }
        memeLicence->close();

        dao::Transaction transaction(*db);
        std::unique_ptr<dao::Recordset> rs;
        if (nouveau) {
            // The number is taken inside the transaction, right before the insert.
            const int numero = nouveauNumero(*db);
            // The query selects the new number, which no row holds, only to get a recordset over
            // Judokas to add into.
            rs = db->openRecordset(QStringLiteral("SELECT * FROM Judokas WHERE Number = ?"), {numero});
            rs->addNew();
            rs->setValue(QStringLiteral("Number"), numero);
            ecrireFiche(*rs, fiche, true);
            // Written back once the row is filled, so the caller holds the Number the member was
            // stored under.
            fiche.Number = numero;
        } else {
            rs = db->openRecordset(QStringLiteral("SELECT * FROM Judokas WHERE Number = ?"), {fiche.Number});
            // The member was deleted since he was loaded; nothing is written.
            if (rs->eof()) {
                ui.inform(Introuvable);
                return false;
            }
            rs->edit();
            // A record whose course is -1, the value the course reset writes, is written with
            // false as the last argument.
            ecrireFiche(*rs, fiche, fiche.ncours != -1);
        }
        rs->update();
        rs->close();
        transaction.commit();
    } catch (const dao::DaoError& e) {
        // The failure is logged, then shown with its engine number and description.
        logEngineError(e, "FichesJudokas::enregistre");
        ui.message(QStringLiteral("Une erreur est survenue. Essayer de nouveau. Erreur n°") + QString::number(e.number())
                       + QStringLiteral("\n") + e.description(),
                   MsgIcon::Critical);
        return false;
    }
    // Reached only after the commit; the confirmation names the member.
    ui.inform(QStringLiteral("les modifications de ") + fiche.nom + QLatin1Char(' ') + fiche.prenom
                  + QStringLiteral(" ont étées enregistrées avec succès"),
              MsgIcon::None, QStringLiteral("VAKO"));
    return true;
}

bool FichesJudokas::supprime(int Number, const QString& nom, const QString& prenom)
{
    Dialogs& ui = m_services.dialogs;
    // Two confirmations; either No ends the call before the database is opened.
    if (!ui.askYesNo(QStringLiteral("Cette action sera définitive. Voulez-vous effacer la fiche de ") + nom
                         + QLatin1Char(' ') + prenom + QLatin1Char('?'),
                     MsgIcon::Exclamation, Avertissement)
        || !ui.askYesNo(QStringLiteral("Confirmez-vous la suppression de cette fiche ?"), MsgIcon::Exclamation,
                        Avertissement))
        return false;
    try {
        auto db = m_ouvre();
        // The attendance stays with the club's history (a new member never
        // takes a number used there); erasing it too is asked for.
        auto rs = db->openRecordset(QStringLiteral("SELECT Count(*) AS n FROM Presences WHERE Pres_Idjdk = ?"), {Number});
        const int presences = fieldInt(*rs, QStringLiteral("n"), 0);
        rs->close();
        // The attendance question is put only when there is some; with none, only the member row
        // is deleted.
        const bool effacePresences = presences > 0
            && ui.askYesNo(QStringLiteral("%1 %2 a %3 présence(s) enregistrée(s) aux cours. Effacer aussi ses présences "
                                          "(Non : elles restent dans l'historique des cours) ?")
                               .arg(nom, prenom)
                               .arg(presences),
                           MsgIcon::Question, Avertissement);
        BusyCursor sablier(ui);
        dao::Transaction transaction(*db);
        // Attendance goes first, in the same transaction as the member row.
        if (effacePresences)
            db->execute(QStringLiteral("DELETE FROM Presences WHERE Pres_Idjdk = ?"), {Number});
        // No member row deleted means he was already gone; the call returns before commit, so the
        // attendance deletion is not committed either.
        if (db->execute(QStringLiteral("DELETE FROM Judokas WHERE Number = ?"), {Number}) == 0) {
            ui.inform(Introuvable);
            return false;
        }
        transaction.commit();
    } catch (const dao::DaoError& e) {
        reportEngineError(ui, e);
        return false;
    }
    ui.inform(QStringLiteral("Fiche effacée"));
    return true;
}

bool FichesJudokas::remiseAZero(RemiseAZero quoi)
{
    Dialogs& ui = m_services.dialogs;
    QString question;
    QString sql;
    // Each reset is one question and one UPDATE without WHERE, touching every member row.
    // Cotisations also sets the tariff to "Non défini", the value the printed sheet treats as no
    // tariff.
    switch (quoi) {
    case RemiseAZero::Certificats:
        question = QStringLiteral("Cette opération remettra tous les certificats médicaux à zéro. Voulez vous continuer ?");
        sql = QStringLiteral("UPDATE Judokas SET certificat_médica = 0");
        break;
    case RemiseAZero::Cotisations:
        question = QStringLiteral("Cette opération remettra toutes les cotisations à zéro (tarif \"Non défini\", "
                                  "rien de payé). Voulez vous continuer ?");
        sql = QStringLiteral("UPDATE Judokas SET Des_tarifs = 'Non défini', P_licence = 0, P_1tri = 0, "
                             "P_2tri = 0, P_3tri = 0, P_div = 0, P_env = 0");
        break;
    case RemiseAZero::Cours:
        question = QStringLiteral("Cette opétartion remettra tous les cours a zéro. Voulez vous continuer ?");
        sql = QStringLiteral("UPDATE Judokas SET ncours = -1");
        break;
    case RemiseAZero::DemandesResultats:
        question = QStringLiteral("Cette opération remettra toutes les demandes des résultats à zéro. Voulez vous continuer ?");
        sql = QStringLiteral("UPDATE Judokas SET demande_résultats = 0");
        break;
    }
    // A general question first, then the one naming the reset; either No stops before the database
    // is opened.
    if (!ui.askYesNo(QStringLiteral("Etes vous sûr de vouloir faire cette remise à zéro ?"))
        || !ui.askYesNo(question, MsgIcon::Exclamation))
        return false;

    BusyCursor sablier(ui);
    std::unique_ptr<dao::Database> db;
    try {
        // Opening is caught on its own, so its failure is reported as a password error, apart from
        // a failure of the update.
        db = m_ouvre();
    } catch (const dao::DaoError& e) {
        signaleEchec(ui, QStringLiteral("Erreur de mot de passe !"), e);
        return false;
    }
    try {
        // The update is committed as one step.
        dao::Transaction transaction(*db);
        db->execute(sql);
        transaction.commit();
    } catch (const dao::DaoError& e) {
        signaleEchec(ui, QStringLiteral("Erreur lors de l'opération. Essayer de nouveau."), e);
        return false;
    }
    ui.inform(QStringLiteral("Remise à zéro achevée"));
    return true;
}

} // namespace vako
