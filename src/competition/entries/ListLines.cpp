/*
 * Turns the row lists of JudokaLists, JudokaRegister and PoolQueries into the display lines of the
 * judoka list windows. Each builder walks its rows once and appends a club header whenever the
 * club changes. The weight list also adds a weight-category header and a count line. Judoka lines
 * go through ajouteJudoka, which records the row's J_ID and counts them in nbJudokas. Weight
 * category, belt and club names come from ListTexts; the name search sorts its rows by score
 * first.
 */
#include "competition/entries/ListLines.h"

#include "competition/entries/JudokaLists.h"
#include "competition/entries/ListTexts.h"
#include "competition/entries/PoolQueries.h"

#include <algorithm>

namespace vako {

const QString AucunTableau = QStringLiteral("Le judoka n'est inscrit dans aucun tableau");

namespace {

const QString kMarge = QStringLiteral("         ");   // nine blanks

// Surname, first name, weight category, belt and licence.
QString ligneJudoka(const TextRow& j, const ListTexts& textes)
{
    // col counts from 1: 2 and 3 are the names, 8 the weight category, 10 the belt and 4 the
    // licence.
    return QStringList{col(j, 2), col(j, 3), textes.categoriePoids(col(j, 8).toInt()),
                       textes.ceinture(col(j, 10).toInt()), col(j, 4)}
        .join(QChar(u' '));
}

bool present(const TextRow& j) { return col(j, 11) == QLatin1String("-1"); }

void ajouteJudoka(LignesListe& l, const QString& texte, const TextRow& j, bool choisie = false)
{
    l.lignes.append({texte, col(j, 1).toInt(), choisie});
    ++l.nbJudokas;
}

} // namespace

QString enteteClub(const QString& club)
{
    return QStringLiteral("  --  %1  --").arg(club);
}

QString ligneNombre(int n)
{
    return QStringLiteral("  (%1 judokas)").arg(n);
}

LignesListe lignesPresence(const ListeCategorie& liste, const ListTexts& textes)
{
    LignesListe l;
    // premier forces a header before the first judoka even when its club number equals the
    // starting 0.
    int club = 0;
    bool premier = true;
    for (const TextRow& j : liste.judokas) {
        // Only judokas not yet present are listed, so a club whose judokas are all present gets no
        // header.
        if (present(j))
            continue;
        // By number: two clubs of one name stay two groups.
        const int c = col(j, 5).toInt();
        if (premier || c != club)
            l.lignes.append({enteteClub(liste.clubs.value(c))});
        premier = false;
        club = c;
        ajouteJudoka(l, ligneJudoka(j, textes), j);
    }
    return l;
}

LignesListe lignesParClubs(const ListeCategorie& liste, const ListTexts& textes)
{
    LignesListe l;
    int club = 0;
    bool premier = true;
    for (const TextRow& j : liste.judokas) {
        // By number: two clubs of one name stay two groups.
        const int c = col(j, 5).toInt();
        if (premier || c != club) {
            // A blank line goes before each club header.
            l.lignes.append({QString()});
            l.lignes.append({enteteClub(liste.clubs.value(c))});
        }
        premier = false;
        club = c;
        const QString texte = col(j, 2) + QChar(u' ') + col(j, 3) + QStringLiteral(" -(") + col(j, 1)
            + QStringLiteral(")-  ") + textes.categoriePoids(col(j, 8).toInt()) + QStringLiteral("  ")
            + textes.ceinture(col(j, 10).toInt()) + QChar(u' ') + col(j, 4);
        ajouteJudoka(l, texte, j);
    }
    return l;
}

LignesListe lignesParPoids(const TextRows& rows, bool tous, const ListTexts& textes)
{
    LignesListe l;
    bool groupeOuvert = false;
    int catp = 0, club = 0, nombre = 0;
    bool clubOuvert = false;
    for (const TextRow& j : rows) {
        if (!tous && !present(j))
            continue;
        const int cp = col(j, 8).toInt();
        // A new weight category first closes the previous group with its count line, then opens
        // with a blank line and its header. Rows are not sorted here, so a category that comes
        // back after another opens a second group.
        if (!groupeOuvert || cp != catp) {
            if (groupeOuvert)
                l.lignes.append({ligneNombre(nombre)});
            l.lignes.append({QString()});
            l.lignes.append({QStringLiteral(" >>> %1 <<<").arg(textes.categoriePoids(cp))});
            groupeOuvert = true;
            // Clears clubOuvert so each weight group restarts its club headers even when the club
            // is unchanged.
            clubOuvert = false;
            catp = cp;
            nombre = 0;
        }
        const int c = col(j, 5).toInt();
        if (!clubOuvert || c != club)
            l.lignes.append({enteteClub(textes.club(c))});
        clubOuvert = true;
        club = c;
        // Present judokas are marked selected. nombre counts every line shown in the group,
        // present or not.
        ajouteJudoka(l, ligneJudoka(j, textes), j, present(j));
        ++nombre;
    }
    // Closes the last group, which no category change follows.
    if (groupeOuvert)
        l.lignes.append({ligneNombre(nombre)});
    return l;
}

LignesListe lignesJudokasListe(const TextRows& rows)
{
    LignesListe l;
    QString club;
    bool premier = true;
    for (const TextRow& j : rows) {
        // Groups by the club name text, so two clubs of one name that follow each other share one
        // header.
        if (premier || col(j, 6) != club)
            l.lignes.append({enteteClub(col(j, 6))});
        premier = false;
        club = col(j, 6);
        // Surname, first name, licence, sex word, then club, département and region (col 6 to 8).
        ajouteJudoka(l,
                     kMarge + QStringLiteral("%1 %2, %3 - %4 --> %5 - %6 - %7")
                                  .arg(col(j, 2), col(j, 3), col(j, 4), col(j, 5), col(j, 6), col(j, 7), col(j, 8)),
                     j);
    }
    return l;
}

LignesListe lignesRechercheNom(const TextRows& rows)
{
    struct Classee {
        int nom, prenom;
        const TextRow* row;
    };
    QList<Classee> classees;
    for (const TextRow& j : rows)
        classees.append({qRound(col(j, 7).toDouble()), qRound(col(j, 8).toDouble()), &j});
    std::stable_sort(classees.begin(), classees.end(), [](const Classee& a, const Classee& b) {
        // Higher scores come first. stable_sort keeps the read order among equal rounded scores.
        return a.nom != b.nom ? a.nom > b.nom : a.prenom > b.prenom;
    });
    LignesListe l;
    for (const Classee& c : classees) {
        const TextRow& j = *c.row;
        ajouteJudoka(l, kMarge + QStringLiteral("%1 %2, %3 - %4 --> %5").arg(col(j, 2), col(j, 3), col(j, 4), col(j, 5), col(j, 6)),
                     j);
    }
    return l;
}

LignesListe lignesTableauxDuJudoka(PoolQueries& pools, const ListTexts& textes, int judoka)
{
    LignesListe l;
    // The first row of membres carries the number of pools in its column 1, and the pool rows
    // follow from index 1.
    const TextRows membres = pools.Cherche_Judokas_Deja_ds_Tab(judoka, true);
    const int n = membres.isEmpty() ? 0 : col(membres.first(), 1).toInt();
    if (n == 0) {
        l.lignes.append({AucunTableau});
        return l;
    }
    // i < membres.size() stops at the rows actually returned even if the count says more.
    for (int i = 1; i <= n && i < membres.size(); ++i) {
        const int poule = col(membres.at(i), 1).toInt();
        const TextRow stab = pools.Cherche_STab_proprietes(poule);
        const int table = col(stab, 2).toInt();
        const TextRow tab = pools.Cherche_Tab(table);
        // The sex of the table decides which age-category name is shown.
        const bool sexe = col(tab, 3) == QLatin1String("-1");
        const QString texte = QStringLiteral("Tableau %1 -%2 n°- %3 : %4 %5")
                                  .arg(QString::number(table), pools.Type_Tableau(col(stab, 3).toInt()),
                                       QString::number(poule), textes.categorieAge(col(tab, 2).toInt(), sexe),
                                       textes.categoriePoids(col(tab, 4).toInt()));
        // This line's id is the table number rather than a J_ID, and poule holds the pool.
        l.lignes.append({texte, table, false, poule});
        ++l.nbJudokas;
    }
    return l;
}

} // namespace vako
