/*
 * Builds and prints the report of an automatic creation. rapportCreation reads the members of
 * every pool of the given tables in one query and groups them by table and pool. Each pool with a
 * single member goes into seules, and each pool where a club has two members or more goes into
 * memeClub. lignes turns the two lists into text lines under headings, and IMPR_Rapport_Creation
 * prints those lines, telling headings from report lines by their first word.
 */
#include "competition/pools/RapportCreation.h"

#include "app/pagekit/Class7.h"
#include "common/FieldText.h"
#include "common/NameCase.h"
#include "competition/entries/ListPage.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QMap>

namespace vako {

namespace {

// Title of the printed report, also passed to Verif_Place and finDocument.
const QString kTitre = QStringLiteral("Rapport de la création automatique");

// Every report line starts with "Tableau". IMPR_Rapport_Creation relies on that prefix to print
// the line indented and not bold.
QString ligne(const PouleSignalee& p)
{
    return QStringLiteral("Tableau n° %1, poule n° %2 : %3").arg(p.tableau).arg(p.poule).arg(p.detail);
}

struct Membre {
    QString judoka;
    int club = 0;
    QString nomClub;
};

} // namespace

// A heading is written only when its list is non-empty, so an empty report gives no lines at all.
QStringList RapportCreation::lignes() const
{
    QStringList out;
    if (!seules.isEmpty()) {
        out << QStringLiteral("Poules d'un seul judoka (il n'a personne à combattre) :");
        for (const PouleSignalee& p : seules)
            out << ligne(p);
    }
    if (!memeClub.isEmpty()) {
        out << QStringLiteral("Poules où les clubs n'ont pas pu être séparés :");
        for (const PouleSignalee& p : memeClub)
            out << ligne(p);
    }
    return out;
}

RapportCreation rapportCreation(dao::Database& db, const QList<qint16>& tableaux)
{
    RapportCreation rapport;
    // With no table there is no query, and the report stays empty.
    if (tableaux.isEmpty())
        return rapport;
    // One "?" placeholder per table, with the ids bound in the same order; three tables give IN
    // (?, ?, ?).
    QStringList marques;
    QVariantList ids;
    for (const qint16 t : tableaux) {
        marques << QStringLiteral("?");
        ids << t;
    }
    // Members of every pool of the tables, with their club, in one query.
    auto rs = db.openRecordset(
        QStringLiteral("SELECT STAB_Tableau, STAB_ID, J_nom, J_Prenom, J_club, C_Nom "
                       "FROM ((SousTableaux INNER JOIN Judoka_ds_Stab ON Judoka_ds_Stab.JTAB_Stableau = SousTableaux.STAB_ID) "
                       "INNER JOIN Judokas ON Judokas.J_ID = Judoka_ds_Stab.JTAB_Judoka) "
                       "LEFT JOIN Clubs ON Clubs.C_ID = Judokas.J_club "
                       "WHERE STAB_Tableau IN (%1) ORDER BY STAB_Tableau, STAB_ID, JTAB_Indice")
            .arg(marques.join(QStringLiteral(", "))),
        ids);
    // Keyed by (table, pool), so the loop below runs in table order, then pool order, whatever
    // order the rows came in. Pools without members never appear here, because the inner joins
    // drop them.
    QMap<QPair<int, int>, QList<Membre>> poules;
    for (; !rs->eof(); rs->moveNext()) {
        const QPair<int, int> cle(fieldInt(*rs, QStringLiteral("STAB_Tableau")), fieldInt(*rs, QStringLiteral("STAB_ID")));
        Membre m;
        m.judoka = QStringLiteral("%1 %2").arg(fieldText(*rs, QStringLiteral("J_nom")).toUpper(),
                                               nameCase(fieldText(*rs, QStringLiteral("J_Prenom"))));
        m.club = fieldInt(*rs, QStringLiteral("J_club"));
        m.nomClub = nameCase(fieldText(*rs, QStringLiteral("C_Nom")));
        poules[cle].append(m);
    }
    for (auto it = poules.cbegin(); it != poules.cend(); ++it) {
        const qint16 tableau = qint16(it.key().first);
        const qint16 poule = qint16(it.key().second);
        const QList<Membre>& membres = it.value();
        if (membres.size() == 1) {
            const Membre& m = membres.first();
            rapport.seules.append({tableau, poule, QStringLiteral("%1 (%2)").arg(m.judoka, m.nomClub)});
            continue;
        }
        // Counts the members per club id. With members of clubs A, B, A the map is {A: 2, B: 1},
        // and the detail reads "A (2 judokas)". Each club is listed where its first member stands.
        QMap<int, int> parClub;
        for (const Membre& m : membres)
            ++parClub[m.club];
        QStringList clubs;
        for (const Membre& m : membres) {
            const int n = parClub.value(m.club);
            if (n >= 2) {
                clubs << QStringLiteral("%1 (%2 judokas)").arg(m.nomClub).arg(n);
                parClub[m.club] = 0;   // named once
            }
        }
        if (!clubs.isEmpty())
            rapport.memeClub.append({tableau, poule, clubs.join(QStringLiteral(", "))});
    }
    return rapport;
}

void IMPR_Rapport_Creation(Class7& kit, const RapportCreation& rapport)
{
    kit.Dim_papier(false);
    if (kit.Annuler)
        return;
    kit.X_actuel = 10;
    kit.Y_actuel = 15;
    titreCentre(kit, kTitre);
    const QStringList lignes = rapport.lignes();
    for (const QString& l : lignes) {
        // Headings in bold, report lines indented under them.
        const bool entete = !l.startsWith(QStringLiteral("Tableau"));
        kit.Format_Texte(QStringLiteral("Arial"), 11, entete, false, false, Qt::black);
        kit.Taille_Texte(l);
        kit.Verif_Place(kit.Texte_Height, 10, 15, kTitre);
        ecritTexte(kit, entete ? 15 : 22, kit.Y_actuel, l);
        kit.Y_actuel += kit.Texte_Height + (entete ? 3 : 2);
    }
    finDocument(kit, kTitre);
}

} // namespace vako
