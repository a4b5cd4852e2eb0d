/*
 * Keeps the recorded meets of the Invit_comp table as two parallel lists, names and ninv numbers,
 * which Liste_Invitations reads and the other calls rely on. Charge_Invitation finds a name in
 * that list, reads the full row and makes it the current meet. Enregistre_Invitation updates the
 * current meet or inserts a new one, and Supprime_Invitation deletes the current meet together
 * with its entry rows. Both writers run inside a transaction, then set or clear the current meet
 * and read the list again, so the list and m_courante follow the table. Database errors are caught
 * and shown in a dialog, and callers only see false or nothing.
 */
#include "club/meets/Invitations.h"

#include "club/members/Echec.h"
#include "common/EngineErrors.h"
#include "platform/db/Recordset.h"

#include <QLocale>

namespace vako {

namespace {

// Shown when reading the list or a meet fails; ErreurEnregistrement is shown when a save fails.
const QString ErreurListe = QStringLiteral("Une erreur c'est produite. Essayer de nouveau");
const QString ErreurEnregistrement = QStringLiteral("Une erreur est survenue. Essayer de nouveau.");

// A text field never holds an empty text.
QVariant texteOuBlanc(const QString& t)
{
    // An empty text is stored as one space. Charge_Invitation trims Lieu and Type_inv, so such a
    // field reads back as empty again.
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

// A null column gives an empty QString.
QString texteLu(const dao::Recordset& rs, const QString& champ)
{
    const QVariant v = rs.value(champ);
    return v.isNull() ? QString() : v.toString();
}

} // namespace

Invitations::Invitations(Services& services, OuvreBaseClub ouvre)
    : m_services(services), m_ouvre(std::move(ouvre))
{
}

bool Invitations::Liste_Invitations()
{
    // The lists are built in locals and stored only after the whole read succeeds, so a failed
    // read keeps the previous names, numbers and next number.
    try {
        auto db = m_ouvre();
        auto rs = db->openRecordset(QStringLiteral("SELECT Ville, ninv FROM Invit_comp ORDER BY Ville"));
        QStringList noms;
        QList<int> numeros;
        // Starts at 0, so an empty table gives a next number of 1; rows numbered 3 and 7 give 8.
        int plusGrand = 0;
        for (; !rs->eof(); rs->moveNext()) {
            noms << texteLu(*rs, QStringLiteral("Ville"));
            numeros << rs->value(QStringLiteral("ninv")).toInt();
            plusGrand = std::max(plusGrand, numeros.last());
        }
        // m_noms[i] and m_numeros[i] describe the same row, and Charge_Invitation relies on that
        // index pairing.
        m_noms = noms;
        m_numeros = numeros;
        m_prochain = plusGrand + 1;
        m_lu = true;
        return true;
    } catch (const dao::DaoError& e) {
        signaleEchec(m_services.dialogs, ErreurListe, e);
        return false;
    }
}

std::optional<Rencontre> Invitations::Charge_Invitation(const QString& nom)
{
    // Cleared first, so every early return below leaves the form on a new meet.
    m_courante.reset();
    // Names are saved in capitals, so the search is made in capitals. An empty name, or a failed
    // first read of the list, returns nothing.
    const QString cherche = nom.toUpper();
    if (cherche.isEmpty() || (!m_lu && !Liste_Invitations()))
        return std::nullopt;
    // Exact match; when two names are equal, the first in Ville order is taken.
    const int i = m_noms.indexOf(cherche);
    if (i < 0)
        return std::nullopt;
    try {
        auto db = m_ouvre();
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Invit_comp WHERE ninv = ?"), {m_numeros[i]});
        // When no row has that number, nothing is returned and the meet stays new.
        if (rs->eof())
            return std::nullopt;
        Rencontre r;
        r.ninv = m_numeros[i];
        r.ville = texteLu(*rs, QStringLiteral("Ville"));
        r.lieu = texteLu(*rs, QStringLiteral("Lieu")).trimmed();
        r.type = texteLu(*rs, QStringLiteral("Type_inv")).trimmed();
        r.dateComp = rs->value(QStringLiteral("date_comp")).toDate();
        r.dateRep = rs->value(QStringLiteral("Date_rep")).toDate();
        r.passeport = rs->value(QStringLiteral("Pass_ob")).toBool();
        // Hours are read only for the categories flagged inv_; the other entries of horaires are
        // left untouched.
        for (int c = 0; c < NbCategoriesRencontre; ++c) {
            const QString& x = categoriesRencontre()[c].champ;
            if (rs->value(QStringLiteral("inv_") + x).toBool())
                r.horaires[c] = texteLu(*rs, QStringLiteral("heur_") + x);
        }
        m_courante = r;
        return r;
    } catch (const dao::DaoError& e) {
        signaleEchec(m_services.dialogs, ErreurListe, e);
        return std::nullopt;
    }
}

bool Invitations::Enregistre_Invitation(const Rencontre& saisie)
{
    Dialogs& ui = m_services.dialogs;
    const QString nom = saisie.ville.toUpper();
    // A name made only of blanks is refused, but the length check below still counts leading and
    // trailing blanks.
    if (nom.trimmed().isEmpty()) {
        ui.inform(QStringLiteral("Aucune donnée à enregistrer."));
        return false;
    }
    if (nom.size() > LongueurMaxNomRencontre) {
        ui.inform(QStringLiteral("Le nombre de lettre du lieu est trop grand (%1 pour un maximum de 20). Réduisez le "
                                 "nombre de lettre du lieu pour pouvoir enregistrer.")
                      .arg(nom.size()));
        return false;
    }

    // The capital name goes into a copy, so the caller's record is not changed.
    Rencontre r = saisie;
    r.ville = nom;
    try {
        auto db = m_ouvre();
        dao::Transaction tr(*db);
        // valeurs and champs are built in the same order: six fixed columns, then two per
        // category. Each ? in the statements therefore lines up with its value.
        QVariantList valeurs{r.ville, texteOuBlanc(r.lieu), texteOuBlanc(r.type), r.dateComp, r.dateRep, r.passeport};
        QStringList champs{QStringLiteral("Ville"), QStringLiteral("Lieu"), QStringLiteral("Type_inv"),
                           QStringLiteral("date_comp"), QStringLiteral("Date_rep"), QStringLiteral("Pass_ob")};
        for (int c = 0; c < NbCategoriesRencontre; ++c) {
            const QString& x = categoriesRencontre()[c].champ;
            champs << QStringLiteral("inv_") + x << QStringLiteral("heur_") + x;
            // An uninvited category stores false and the hours "*****" instead of its text.
            valeurs << r.invite(c) << (r.invite(c) ? r.horaires[c] : QStringLiteral("*****"));
        }
        // With a current meet, the row is updated under its own number, and ninv goes last to fill
        // the WHERE marker. Joining with " = ?, " and adding the trailing " = ?" gives "Ville = ?,
        // Lieu = ?, ... = ?".
        if (m_courante) {
            r.ninv = m_courante->ninv;
            valeurs << r.ninv;
            db->execute(QStringLiteral("UPDATE Invit_comp SET %1 = ? WHERE ninv = ?").arg(champs.join(QStringLiteral(" = ?, "))),
                        valeurs);
        } else {
            // The number is taken inside the transaction: the list read
            // earlier may be out of date.
            auto rs = db->openRecordset(QStringLiteral("SELECT MAX(ninv) FROM Invit_comp"));
            // An empty table gives a null MAX and the number 1; a maximum of 7 gives 8.
            r.ninv = rs->value(0).isNull() ? 1 : rs->value(0).toInt() + 1;
            // Closed before the next statements run on the same connection.
            rs->close();
            // Entry rows left under this number belong to a meet that is gone.
            db->execute(QStringLiteral("DELETE FROM list_engage_compet WHERE ninv = ?"), {r.ninv});
            champs << QStringLiteral("ninv");
            valeurs << r.ninv;
            QStringList marques;
            // One marker per column, ninv included.
            for (int i = 0; i < champs.size(); ++i)
                marques << QStringLiteral("?");
            db->execute(QStringLiteral("INSERT INTO Invit_comp (%1) VALUES (%2)")
                            .arg(champs.join(QStringLiteral(", ")), marques.join(QStringLiteral(", "))),
                        valeurs);
        }
        // Reached only when every statement above succeeded.
        tr.commit();
    } catch (const dao::DaoError& e) {
        signaleEchec(ui, ErreurEnregistrement, e);
        return false;
    }
    // The saved meet becomes current, so saving again updates this row instead of adding a new
    // one.
    m_courante = r;
    // Its result is not checked: a failed re-read shows its own message, and the save still counts
    // as done.
    Liste_Invitations();
    ui.inform(QStringLiteral("La compétition de %1 du %2 a été enregistrée")
                  .arg(r.ville, QLocale().toString(r.dateComp, QLocale::ShortFormat)));
    return true;
}

bool Invitations::Supprime_Invitation()
{
    // Without a current meet, nothing is asked and nothing is deleted.
    if (!m_courante)
        return false;
    Dialogs& ui = m_services.dialogs;
    const QString titre = QStringLiteral("Avertissement");
    if (!ui.askYesNo(QStringLiteral("Cette action sera définitive. Voulez-vous effacer la compétition de %1?")
                         .arg(m_courante->ville),
                     MsgIcon::Question, titre))
        return false;
    // An information between the two questions; a No to either question stops before the database
    // is opened.
    ui.inform(QStringLiteral("Si vous effacez cette invitation, vous effacez aussi la liste d'engagement qui l'accompagne."));
    if (!ui.askYesNo(QStringLiteral("Confirmez-vous la suppression de cette fiche ?"), MsgIcon::Question, titre))
        return false;
    try {
        auto db = m_ouvre();
        dao::Transaction tr(*db);
        // Both tables are cleared by the same number inside one transaction.
        db->execute(QStringLiteral("DELETE FROM Invit_comp WHERE ninv = ?"), {m_courante->ninv});
        db->execute(QStringLiteral("DELETE FROM list_engage_compet WHERE ninv = ?"), {m_courante->ninv});
        tr.commit();
    } catch (const dao::DaoError& e) {
        reportEngineError(ui, e);
        return false;
    }
    // Cleared and re-read, so the deleted name leaves the list and the next save adds a new meet.
    m_courante.reset();
    Liste_Invitations();
    ui.inform(QStringLiteral("Fiche effacée"));
    return true;
}

} // namespace vako
