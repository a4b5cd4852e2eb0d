/*
 * Finds the judoka already stored that a new one would duplicate, either with one query per search
 * or from two hash tables filled once. It then asks the user about that duplicate and writes a new
 * judoka's row. Both searches keep the same order: a licence match wins over a names match, and
 * among several judokas the first by surname, then by J_ID, is returned. DoublonsConnus must be
 * filled with charge before cherche is called, and ajoute keeps it in step with the rows the
 * caller writes afterwards.
 */
#include "competition/entries/JudokaEntry.h"

#include "common/NameCase.h"
#include "competition/entries/LicenceNumber.h"
#include "competition/entries/NameSimilarity.h"
#include "platform/db/Recordset.h"

namespace vako {

namespace {

const QString kColumns = QStringLiteral("SELECT J_ID, J_nom, J_Prenom, J_licence, J_club, J_sexe FROM Judokas");

// Builds a duplicate from the current row of a recordset opened on kColumns. memeLicence tells the
// dialog whether to refuse outright or to ask.
JudokaDoublon lireDoublon(const dao::Recordset& rs, bool memeLicence)
{
    JudokaDoublon d;
    d.id = rs.value(QStringLiteral("J_ID")).toInt();
    d.nom = rs.value(QStringLiteral("J_nom")).toString();
    d.prenom = rs.value(QStringLiteral("J_Prenom")).toString();
    d.licence = rs.value(QStringLiteral("J_licence")).toString();
    d.club = rs.value(QStringLiteral("J_club")).toInt();
    d.sexe = rs.value(QStringLiteral("J_sexe")).toBool();
    d.memeLicence = memeLicence;
    return d;
}

QString sexWord(bool sexe)
{
    // True gives "Fille", the same sense as the J_sexe value read into JudokaDoublon::sexe.
    return sexe ? QStringLiteral("Fille") : QStringLiteral("Garçon");
}

} // namespace

JudokaSaisi JudokaSaisi::stored() const
{
    JudokaSaisi j = *this;
    j.nom = nom.toUpper();
    j.prenom = nameCase(prenom);
    j.licence = licence.toUpper();
    return j;
}

bool sansLicence(const QString& licence)
{
    // Only the upper-cased text is compared with LicenceInconnue, so any case of the same letters
    // gives the same answer.
    return licence.toUpper() == LicenceInconnue;
}

std::optional<JudokaDoublon> chercheDoublon(dao::Database& db, const QString& nom,
                                            const QString& prenom, const QString& licence)
{
    // A stored licence is in capitals: the exact text finds it.
    if (!sansLicence(licence)) {
        auto rs = db.openRecordset(kColumns + QStringLiteral(" WHERE J_licence = ? ORDER BY J_nom, J_ID"),
                                   {licence.toUpper()});
        // The ORDER BY makes the returned judoka the first by surname, then by number, when
        // several share the licence.
        if (!rs->eof())
            return lireDoublon(*rs, true);
    }
    // Names are compared without regard to case and accents, which the
    // engine does not do: every judoka is read, in one query.
    const QString cleNom = cleDeNom(nom);
    const QString clePrenom = cleDeNom(prenom);
    auto rs = db.openRecordset(kColumns + QStringLiteral(" ORDER BY J_nom, J_ID"));
    // The first row whose two keys both equal the new names wins; a match on one name only does
    // not count.
    for (; !rs->eof(); rs->moveNext()) {
        if (cleDeNom(rs->value(QStringLiteral("J_nom")).toString()) == cleNom
            && cleDeNom(rs->value(QStringLiteral("J_Prenom")).toString()) == clePrenom)
            return lireDoublon(*rs, false);
    }
    return std::nullopt;
}

QString DoublonsConnus::cleNoms(const QString& nom, const QString& prenom)
{
    // One key per pair of names, with the tab separating the surname key from the first-name key.
    return cleDeNom(nom) + QChar(u'\t') + cleDeNom(prenom);
}

void DoublonsConnus::charge(dao::Database& db)
{
    // Clearing first lets charge be called again to reload from the database.
    m_parNoms.clear();
    m_parLicence.clear();
    // In surname order: the first judoka of each key is kept.
    auto rs = db.openRecordset(kColumns + QStringLiteral(" ORDER BY J_nom, J_ID"));
    for (; !rs->eof(); rs->moveNext()) {
        const JudokaDoublon d = lireDoublon(*rs, false);
        const QString cle = cleNoms(d.nom, d.prenom);
        // The query order plus this check keep the first judoka of each key, the same one
        // chercheDoublon would return.
        if (!m_parNoms.contains(cle))
            m_parNoms.insert(cle, d);
        if (!sansLicence(d.licence)) {
            const QString lic = d.licence.toUpper();
            if (!m_parLicence.contains(lic)) {
                // The licence table holds its own copy flagged memeLicence, so the dialog refuses
                // rather than asks.
                JudokaDoublon l = d;
                l.memeLicence = true;
                m_parLicence.insert(lic, l);
            }
        }
    }
}

std::optional<JudokaDoublon> DoublonsConnus::cherche(const QString& nom, const QString& prenom,
                                                     const QString& licence) const
{
    if (!sansLicence(licence)) {
        const auto it = m_parLicence.constFind(licence.toUpper());
        if (it != m_parLicence.cend())
            return *it;
    }
    const auto it = m_parNoms.constFind(cleNoms(nom, prenom));
    if (it != m_parNoms.cend())
        return *it;
    return std::nullopt;
}

void DoublonsConnus::ajoute(int id, const JudokaSaisi& j)
{
    JudokaDoublon d;
    d.id = id;
    d.nom = j.nom;
    d.prenom = j.prenom;
    d.licence = j.licence;
    d.club = j.club;
    d.sexe = j.sexe;
    const QString cle = cleNoms(j.nom, j.prenom);
    // Same rule as charge: an earlier judoka with the same key stays in place, so a later line
    // with the same names still finds the first one.
    if (!m_parNoms.contains(cle))
        m_parNoms.insert(cle, d);
    if (!sansLicence(j.licence) && !m_parLicence.contains(j.licence.toUpper())) {
        // d was already copied into the names table with memeLicence false; only the licence entry
        // gets the flag.
        d.memeLicence = true;
        m_parLicence.insert(j.licence.toUpper(), d);
    }
}

bool accepteMalgreDoublon(Dialogs& dialogs, const JudokaDoublon& d, const QString& nomClub)
{
    // With Yes and No only, Yes is the one answer that accepts; a same-licence duplicate always
    // gives No.
    return demandeMalgreDoublon(dialogs, d, nomClub, MsgButtons::YesNo) == MsgResult::Yes;
}

MsgResult demandeMalgreDoublon(Dialogs& dialogs, const JudokaDoublon& d, const QString& nomClub, MsgButtons boutons)
{
    const QString fiche = QStringLiteral("Nom :%1\nPrénom :%2\nLicence :%3\nSexe :%4\nClub :%5")
                              .arg(d.nom.toUpper(), nameCase(d.prenom), d.licence.toUpper(),
                                   sexWord(d.sexe), nomClub);
    // A same-licence duplicate is refused with a notice, whatever buttons were asked for.
    if (d.memeLicence) {
        dialogs.inform(QStringLiteral("Le judoka que vous désignez est déjà enregistré (numéro de licence existe déjà) :\n")
                           + fiche,
                       MsgIcon::Exclamation);
        return MsgResult::No;
    }
    return dialogs.message(QStringLiteral("Le judoka que vous désignez est déjà enregistré ?\nUn judoka 'proche' existe : \n")
                               + fiche + QStringLiteral("\nVoulez-vous enregistrer le nouveau judoka ?"),
                           MsgIcon::Question, boutons, QString());
}

void ecritNouveauJudoka(dao::Database& db, int id, const JudokaSaisi& j)
{
    // The values follow the order of the column list, eleven of each.
    db.execute(QStringLiteral("INSERT INTO Judokas (J_ID, J_nom, J_Prenom, J_ceinture, J_poids, J_licence, "
                              "J_club, J_sexe, J_cata, J_catp, J_present) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {id, j.nom, j.prenom, j.ceinture, j.poids, j.licence, j.club, j.sexe, j.cata, j.catp,
                j.present});
}

} // namespace vako
