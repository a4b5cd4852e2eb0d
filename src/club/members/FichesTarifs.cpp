/*
 * Manages the Tarifs table for the tariff window: listing designations, loading one tariff into
 * the text fields of a SaisieTarif, checking that a designation is free, saving and deleting. Each
 * method opens the club database for its own work. Saving and deleting run in one transaction that
 * also updates the Des_tarifs column of Judokas, so members follow a renamed or deleted tariff.
 * Designations are saved in capitals and always bound as parameters.
 */
#include "club/members/FichesTarifs.h"

#include "club/members/Echec.h"
#include "club/members/ListesClub.h"
#include "common/EngineErrors.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Services.h"

#include <cmath>

namespace vako {

namespace {

const QString Avertissement = QStringLiteral("Avertissement");
const QString Reessayer = QStringLiteral("Une erreur c'est produite. Essayer de nouveau");

// A Null amount gives an empty field, anything else the text texteMontant makes of its double
// value.
QString montant(const dao::Recordset& rs, const char* champ)
{
    const QVariant v = rs.value(QString::fromUtf8(champ));
    return v.isNull() ? QString() : texteMontant(v.toDouble());
}

// True when a stored designation equals `designation` in capitals; the comparison itself is left
// to the database.
bool existe(dao::Database& db, const QString& designation)
{
    auto rs = db.openRecordset(QStringLiteral("SELECT Dés_tar FROM Tarifs WHERE Dés_tar = ?"), {designation.toUpper()});
    return !rs->eof();
}

} // namespace

const QString FichesTarifs::MessageDoublon = QStringLiteral(
    "Le descriptif de tarif que vous désignez est déjà enregistré. Vous devez donner un autre nom au tarif que "
    "vous voullez créer.");

FichesTarifs::FichesTarifs(Services& services, OuvreBaseClub ouvre)
    : m_services(services), m_ouvre(std::move(ouvre))
{
}

// A failure is only logged; the caller gets nothing and the user no message.
std::optional<QStringList> FichesTarifs::liste()
{
    try {
        auto db = m_ouvre();
        return ListesClub::tarifs(*db);
    } catch (const dao::DaoError& e) {
        logEngineError(e, "tarifs");
        return std::nullopt;
    }
}

std::optional<SaisieTarif> FichesTarifs::charge(const QString& designation)
{
    try {
        auto db = m_ouvre();
        // The designation is bound as given, without capitals; of several matching rows only the
        // first is read.
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Tarifs WHERE Dés_tar = ? ORDER BY Dés_tar"),
                                    {designation});
        if (rs->eof())
            return std::nullopt;
        SaisieTarif s;
        // Shown in capitals whatever the stored case.
        s.designation = rs->value(QStringLiteral("Dés_tar")).toString().toUpper();
        s.pCoupSport = montant(*rs, "P_Coup_sport");
        s.pPassSport = montant(*rs, "P_Pass_sport");
        s.pTarifAmen = montant(*rs, "P_Tarif_amen");
        s.coupSport = rs->value(QStringLiteral("Coup_sport")).toBool();
        s.passSport = rs->value(QStringLiteral("Pass_sport")).toBool();
        s.tarifAmen = rs->value(QStringLiteral("Tarif_amen")).toBool();
        s.licence = montant(*rs, "Licence");
        s.unTri = montant(*rs, "un_tri");
        s.deuxTri = montant(*rs, "deux_tri");
        s.troisTri = montant(*rs, "trois_tri");
        s.divers = montant(*rs, "Divers");
        s.enveloppes = montant(*rs, "env");
        return s;
    } catch (const dao::DaoError& e) {
        logEngineError(e, "tarifs");
        return std::nullopt;
    }
}

bool FichesTarifs::designationLibre(const QString& designation)
{
    try {
        auto db = m_ouvre();
        // True as soon as no row matches; the duplicate message below is shown only after a
        // successful read that found one.
        if (!existe(*db, designation))
            return true;
    } catch (const dao::DaoError& e) {
        signaleEchec(m_services.dialogs, Reessayer, e);
        return false;
    }
    m_services.dialogs.message(MessageDoublon, MsgIcon::Exclamation, MsgButtons::Ok, Avertissement);
    return false;
}

bool FichesTarifs::enregistre(const SaisieTarif& s, const QString& ancienne)
{
    Dialogs& ui = m_services.dialogs;
    // A blank designation is refused silently, before the checks.
    if (s.designation.trimmed().isEmpty())
        return false;
    if (!controleTarif(s, ui))
        return false;
    // Saved in capitals, so "Junior" and "JUNIOR" are one tariff.
    const QString designation = s.designation.toUpper();
    const bool nouveau = ancienne.isEmpty();
    try {
        auto db = m_ouvre();
        dao::Transaction transaction(*db);
        // A change of case alone, such as "junior" to "JUNIOR", is not a rename, so the tariff is
        // not refused as its own duplicate; "JUNIOR" to "ADULTE" is one.
        const bool renomme = !nouveau && designation.compare(ancienne, Qt::CaseInsensitive) != 0;
        // The duplicate test runs inside the transaction, before the write.
        if ((nouveau || renomme) && existe(*db, designation)) {
            ui.message(MessageDoublon, MsgIcon::Exclamation, MsgButtons::Ok, Avertissement);
            return false;
        }
        // The values follow the column list of both the INSERT and the UPDATE. Amounts are read
        // again from the texts controleTarif accepted; the licence is stored as an integer and the
        // envelopes through toInt.
        const QVariantList valeurs{designation,
                                   static_cast<int>(*lireMontant(s.licence)),
                                   *lireMontant(s.unTri),
                                   *lireMontant(s.deuxTri),
                                   *lireMontant(s.troisTri),
                                   *lireMontant(s.divers, true),
                                   s.enveloppes.toInt(),
                                   *lireMontant(s.pCoupSport, true),
                                   *lireMontant(s.pPassSport),
                                   *lireMontant(s.pTarifAmen),
                                   s.coupSport,
                                   s.passSport,
                                   s.tarifAmen};
        if (nouveau) {
            db->execute(QStringLiteral("INSERT INTO Tarifs (Dés_tar, Licence, un_tri, deux_tri, trois_tri, Divers, env, "
                                       "P_Coup_sport, P_Pass_sport, P_Tarif_amen, Coup_sport, Pass_sport, Tarif_amen) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        valeurs);
        } else {
            QVariantList avecCle = valeurs;
            // The old designation is the last parameter, the key of the WHERE.
            avecCle << ancienne;
            if (db->execute(QStringLiteral("UPDATE Tarifs SET Dés_tar = ?, Licence = ?, un_tri = ?, deux_tri = ?, "
                                           "trois_tri = ?, Divers = ?, env = ?, P_Coup_sport = ?, P_Pass_sport = ?, "
                                           "P_Tarif_amen = ?, Coup_sport = ?, Pass_sport = ?, Tarif_amen = ? "
                                           "WHERE Dés_tar = ?"),
                            avecCle)
                == 0) {
                // The tariff was renamed or deleted meanwhile.
                ui.inform(Reessayer);
                return false;
            }
            // Members holding the old designation get the new one, committed together with the
            // tariff row.
            if (renomme)
                db->execute(QStringLiteral("UPDATE Judokas SET Des_tarifs = ? WHERE Des_tarifs = ?"),
                            {designation, ancienne});
        }
        transaction.commit();
    } catch (const dao::DaoError& e) {
        signaleEchec(ui, QStringLiteral("Le tarif n'a pas été enregistré."), e);
        return false;
    }
    return true;
}

bool FichesTarifs::supprime(const QString& designation)
{
    Dialogs& ui = m_services.dialogs;
    // An empty designation stands for no selection and is refused with a message.
    if (designation.isEmpty()) {
        ui.inform(QStringLiteral("Il n'y a pas de tarif de selectionné"));
        return false;
    }
    // The warning has OK only; the choice comes from the next question, where anything but OK
    // stops.
    ui.message(QStringLiteral("Attention, les judokas ayant ce tarif se retrouveronts sans tarif."),
               MsgIcon::Exclamation);
    if (ui.message(QStringLiteral("Etes-vous sûr de vouloir effacer ") + designation + QStringLiteral(" ?"),
                   MsgIcon::None, MsgButtons::OkCancel)
        != MsgResult::Ok)
        return false;
    try {
        auto db = m_ouvre();
        dao::Transaction transaction(*db);
        // Members of the deleted tariff fall back to "Non défini", committed together with the
        // deletion.
        db->execute(QStringLiteral("DELETE FROM Tarifs WHERE Dés_tar = ?"), {designation});
        db->execute(QStringLiteral("UPDATE Judokas SET Des_tarifs = 'Non défini' WHERE Des_tarifs = ?"), {designation});
        transaction.commit();
    } catch (const dao::DaoError& e) {
        signaleEchec(ui, QStringLiteral("Le tarif n'a pas été effacé."), e);
        return false;
    }
    return true;
}

} // namespace vako
