/*
 * Loads, lists, checks, saves and deletes the family records of the Familles table, through the
 * database that m_ouvre gives on each call. Save and delete read the stored row again inside a
 * transaction and go on only if it still equals the family as loaded, so a row changed meanwhile
 * is neither overwritten nor deleted. A new family number is one above the highest used in
 * Familles or Judokas. Read failures are logged and returned as an empty optional, while save and
 * delete failures are shown to the user.
 */
#include "club/members/FichesFamilles.h"

#include "club/members/ControleFiche.h"
#include "club/members/Echec.h"
#include "common/EngineErrors.h"
#include "common/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Services.h"

#include <functional>

namespace vako {

namespace {

const QString Avertissement = QStringLiteral("Avertissement");
const QString Vako = QStringLiteral("VAKO");
const QString Reessayer = QStringLiteral("Une erreur c'est produite. Essayer de nouveau");

const QString NomInterdits = QStringLiteral("?,.;!#");
const QString AdresseInterdits = QStringLiteral("?;!#");
const QString VilleInterdits = QStringLiteral("?.;!#");

// Reads a column as text by its UTF-8 name; Null reads as an empty text.
QString texte(const dao::Recordset& rs, const char* champ)
{
    return rs.value(QString::fromUtf8(champ)).toString();
}

// Builds a Famille from the current row; a Null Nfami reads as -1, which enregistre treats as a
// new family.
Famille lue(const dao::Recordset& rs)
{
    Famille f;
    f.Nfami = fieldInt(rs, QStringLiteral("Nfami"), -1);
    f.nom = texte(rs, "nom_fam");
    f.prenom = texte(rs, "prenom_fam");
    f.adresse = texte(rs, "adresse_fam");
    f.adresseSuite = texte(rs, "adresse_fam_suite");
    f.ville = texte(rs, "adresse_fam_ville");
    f.codePostal = texte(rs, "adresse_fam_cp");
    f.tel = texte(rs, "tel_fam");
    f.telp = texte(rs, "tel_famp");
    f.telb = texte(rs, "tel_famb");
    return f;
}

} // namespace

// Compares every stored field, so any change made in the base since loading, even to a single
// telephone, makes the two families differ.
bool FichesFamilles::memeFamille(const Famille& a, const Famille& b)
{
    return a.Nfami == b.Nfami && a.nom == b.nom && a.prenom == b.prenom && a.adresse == b.adresse
        && a.adresseSuite == b.adresseSuite && a.ville == b.ville && a.codePostal == b.codePostal && a.tel == b.tel
        && a.telp == b.telp && a.telb == b.telb;
}

namespace {

// Exactly five ASCII digits: "75001" passes, while "7500" and "75 001" fail.
bool cinqChiffres(const QString& cp)
{
    return cp.size() == 5 && chiffresSeulement(cp);
}

} // namespace

// Runs the checks in order and stops at the first failure, showing its message. Unlike
// controleFiche, it names no refused character, and every failure stops the run. An empty
// telephone fails, which is why the messages ask for 0 instead.
bool controleFamille(const Famille& f, Dialogs& dialogs)
{
    struct Controle {
        std::function<bool()> passe;
        const char* message;
    };
    const Controle controles[] = {
        {[&] { return rempliSans(f.nom, NomInterdits); }, "Le nom du chef de famille n'est pas valide."},
        {[&] { return rempliSans(f.prenom, NomInterdits); }, "Le prénom n'est pas valide."},
        {[&] { return rempliSans(f.adresse + f.adresseSuite, AdresseInterdits); },
         "L'adresse du judoka n'est pas valide."},
        {[&] { return rempliSans(f.adresse, AdresseInterdits); },
         "L'adresse du judoka n'est pas valide. Remplire la case du haut en premier."},
        {[&] { return cinqChiffres(f.codePostal); }, "Le code postal n'est pas valide."},
        {[&] { return rempliSans(f.ville, VilleInterdits); }, "Le nom de la ville n'est pas valide."},
        {[&] { return rempliSans(f.tel, AdresseInterdits); },
         "Le n° de téléphone fixe de la famille est incorrect. Si vide-->0."},
        {[&] { return rempliSans(f.telp, AdresseInterdits); },
         "Le n° de téléphone portable de la famille est incorrect. Si vide-->0"},
        {[&] { return rempliSans(f.telb, AdresseInterdits); },
         "Le n° de téléphone de bureau de la famille est incorrect. Si vide-->0"},
    };
    for (const Controle& c : controles) {
        if (!c.passe()) {
            dialogs.message(QString::fromUtf8(c.message), MsgIcon::Exclamation);
            return false;
        }
    }
    return true;
}

// Joins the parts that are not Null with single spaces, so a Null first name gives "DUPONT 12"
// rather than two spaces.
QString entreeFamille(const QVariant& nom, const QVariant& prenom, const QVariant& tel)
{
    QStringList parties;
    for (const QVariant* v : {&nom, &prenom, &tel})
        if (!v->isNull())
            parties << v->toString();
    return parties.join(QLatin1Char(' '));
}

FichesFamilles::FichesFamilles(Services& services, OuvreBaseClub ouvre)
    : m_services(services), m_ouvre(std::move(ouvre))
{
}

// Each entry pairs the text shown with the family's Nfami (-1 when Null), sorted by name, first
// name and telephone. An engine error is logged and gives an empty optional, not an empty list.
std::optional<QList<EntreeListe>> FichesFamilles::liste()
{
    try {
        auto db = m_ouvre();
        auto rs = db->openRecordset(
            QStringLiteral("SELECT nom_fam, prenom_fam, tel_fam, Nfami FROM familles ORDER BY nom_fam, prenom_fam,tel_fam"));
        QList<EntreeListe> l;
        for (; !rs->eof(); rs->moveNext())
            l.append({entreeFamille(rs->value(QStringLiteral("nom_fam")), rs->value(QStringLiteral("prenom_fam")),
                                    rs->value(QStringLiteral("tel_fam"))),
                      fieldInt(*rs, QStringLiteral("Nfami"), -1)});
        return l;
    } catch (const dao::DaoError& e) {
        logEngineError(e, "familles");
        return std::nullopt;
    }
}

// An unknown number and an engine error both give an empty optional; only the error is logged.
std::optional<Famille> FichesFamilles::charge(int nfami)
{
    try {
        auto db = m_ouvre();
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Familles WHERE Nfami = ?"), {nfami});
        if (rs->eof())
            return std::nullopt;
        return lue(*rs);
    } catch (const dao::DaoError& e) {
        logEngineError(e, "familles");
        return std::nullopt;
    }
}

// Lists the members whose nfamille is this family, each as "NOM prénom, N°licence : X" paired with
// its Number; an engine error is logged and gives an empty optional.
std::optional<QList<EntreeListe>> FichesFamilles::membres(int nfami)
{
    try {
        auto db = m_ouvre();
        auto rs = db->openRecordset(QStringLiteral("SELECT nom_judoka, prénom_judoka, n_licence_judoka, Number "
                                                   "FROM Judokas WHERE nfamille = ? "
                                                   "ORDER BY nom_judoka, prénom_judoka, n_licence_judoka"),
                                    {nfami});
        QList<EntreeListe> l;
        for (; !rs->eof(); rs->moveNext())
            l.append({texte(*rs, "nom_judoka") + QLatin1Char(' ') + texte(*rs, "prénom_judoka")
                          + QStringLiteral(", N°licence : ") + texte(*rs, "n_licence_judoka"),
                      fieldInt(*rs, QStringLiteral("Number"), -1)});
        return l;
    } catch (const dao::DaoError& e) {
        logEngineError(e, "familles");
        return std::nullopt;
    }
}

// Returns the declared size of the nom_fam column, whose name is matched without regard to letter
// case; gives 15 when the column is not found or the table cannot be read.
int FichesFamilles::tailleNom()
{
    try {
        auto db = m_ouvre();
        for (const dao::FieldDef& f : db->table(QStringLiteral("Familles")).fields)
            if (f.name.compare(QLatin1String("nom_fam"), Qt::CaseInsensitive) == 0)
                return f.size;
    } catch (const dao::DaoError& e) {
        logEngineError(e, "familles");
    }
    return 15;
}

// Every row of Familles is read and compared here rather than in the query, on name plus first
// name in capitals, so "Dupont" and "Anne" match a stored "DUPONT" and "anne". Each match is asked
// about in turn and the first No stops. A read failure is reported and also stops.
bool FichesFamilles::continuerMalgreDoublons(const QString& nom, const QString& prenom)
{
    QStringList adresses;
    try {
        auto db = m_ouvre();
        const QString cherche = (nom + prenom).toUpper();
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Familles"));
        for (; !rs->eof(); rs->moveNext())
            if ((texte(*rs, "nom_fam") + texte(*rs, "prenom_fam")).toUpper() == cherche)
                adresses << texte(*rs, "adresse_fam") + QStringLiteral(", ") + texte(*rs, "adresse_fam_suite")
                        + QStringLiteral(" ; ") + texte(*rs, "adresse_fam_ville");
    } catch (const dao::DaoError& e) {
        signaleEchec(m_services.dialogs, Reessayer + QStringLiteral(" (vérification de la famille existante)"), e);
        return false;
    }
    for (const QString& adresse : adresses) {
        if (m_services.dialogs.message(QStringLiteral("La famille que vous désignez est déjà enregistré (") + adresse
                                           + QStringLiteral("). Voulez-vous continuer ?"),
                                       MsgIcon::Question, MsgButtons::YesNo, Avertissement)
            == MsgResult::No)
            return false;
    }
    return true;
}

// Takes the highest number of both tables, so the result is above every number that members still
// point to: with Nfami up to 12 and nfamille up to 15 it gives 16, and with both tables empty it
// gives 0.
int FichesFamilles::nouveauNumero(dao::Database& db)
{
    int plusHaut = -1;
    for (const char* sql : {"SELECT Max(Nfami) AS m FROM Familles", "SELECT Max(nfamille) AS m FROM Judokas"}) {
        auto rs = db.openRecordset(QString::fromUtf8(sql));
        // Max over no rows is Null, which leaves plusHaut unchanged.
        const QVariant m = rs->value(QStringLiteral("m"));
        if (!m.isNull())
            plusHaut = qMax(plusHaut, m.toInt());
    }
    return plusHaut + 1;
}

bool FichesFamilles::enregistre(Famille& f, const std::optional<Famille>& chargee)
{
    Dialogs& ui = m_services.dialogs;
    if (!controleFamille(f, ui))
        return false;
    // A negative Nfami marks a family not yet stored.
    const bool nouvelle = f.Nfami < 0;
    try {
        auto db = m_ouvre();
        dao::Transaction transaction(*db);
        int numero = f.Nfami;
        if (nouvelle) {
            numero = nouveauNumero(*db);
        } else {
            auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Familles WHERE Nfami = ?"), {numero});
            // An existing family is saved only if its row still exists and equals the loaded copy;
            // returning here leaves the transaction uncommitted.
            if (rs->eof() || !chargee || !memeFamille(lue(*rs), *chargee)) {
                ui.inform(Reessayer);
                return false;
            }
        }
        // Stored forms: name in capitals, first name in lower case, town in capitals, and an empty
        // second address line as a single space. The number comes last so that it fits both the
        // INSERT's last column and the UPDATE's WHERE.
        const QVariantList valeurs{f.nom.toUpper(),
                                   f.prenom.toLower(),
                                   f.adresse,
                                   f.adresseSuite.isEmpty() ? QStringLiteral(" ") : f.adresseSuite,
                                   f.ville.toUpper(),
                                   f.codePostal,
                                   f.tel,
                                   f.telp,
                                   f.telb,
                                   numero};
        if (nouvelle)
            db->execute(QStringLiteral("INSERT INTO Familles (nom_fam, prenom_fam, adresse_fam, adresse_fam_suite, "
                                       "adresse_fam_ville, adresse_fam_cp, tel_fam, tel_famp, tel_famb, Nfami) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        valeurs);
        else
            db->execute(QStringLiteral("UPDATE Familles SET nom_fam = ?, prenom_fam = ?, adresse_fam = ?, "
                                       "adresse_fam_suite = ?, adresse_fam_ville = ?, adresse_fam_cp = ?, "
                                       "tel_fam = ?, tel_famp = ?, tel_famb = ? WHERE Nfami = ?"),
                        valeurs);
        transaction.commit();
        // The number is written back to the caller's family only after the commit, so after a
        // failure a new family keeps its negative number.
        f.Nfami = numero;
    } catch (const dao::DaoError& e) {
        logEngineError(e, "familles");
        ui.message(QStringLiteral("La famille n'a pas été enregistrée. Erreur n°") + QString::number(e.number()),
                   MsgIcon::Critical, MsgButtons::Ok, Vako);
        return false;
    }
    ui.message(QStringLiteral("Famille enregistrée"), MsgIcon::None, MsgButtons::Ok, Vako);
    return true;
}

bool FichesFamilles::supprime(const Famille& f)
{
    Dialogs& ui = m_services.dialogs;
    // Two confirmations are needed, and any answer but Yes to either one ends without touching the
    // base.
    if (ui.message(QStringLiteral("Cette action sera définitive. Voulez-vous effacer la fiche de ") + f.nom
                       + QLatin1Char(' ') + f.prenom + QLatin1Char('?'),
                   MsgIcon::Exclamation, MsgButtons::YesNo, Avertissement)
        != MsgResult::Yes)
        return false;
    if (ui.message(QStringLiteral("Confirmez-vous la suppression de cette fiche ?"), MsgIcon::Exclamation,
                   MsgButtons::YesNo, Avertissement)
        != MsgResult::Yes)
        return false;
    int effacees = 0;
    try {
        auto db = m_ouvre();
        dao::Transaction transaction(*db);
        // Only the family as it was shown: one changed meanwhile is kept.
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Familles WHERE Nfami = ?"), {f.Nfami});
        if (rs->eof() || !memeFamille(lue(*rs), f)) {
            ui.inform(Reessayer);
            return false;
        }
        // The row set is released before the DELETE of that same row.
        rs.reset();
        effacees = db->execute(QStringLiteral("DELETE FROM Familles WHERE Nfami = ?"), {f.Nfami});
        transaction.commit();
    } catch (const dao::DaoError& e) {
        signaleEchec(ui, QStringLiteral("Fiche non effacée"), e);
        return false;
    }
    // The notice is shown once for each row the DELETE reports; when no row is deleted, the method
    // returns false and shows no notice.
    for (int i = 0; i < effacees; ++i)
        ui.inform(QStringLiteral("La fiche de la famille a étée effacée."));
    return effacees > 0;
}

} // namespace vako
