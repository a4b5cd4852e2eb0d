/*
 * Three list printouts share one layout. Each starts with a centred upper-case title, then draws
 * rows at fixed millimetre columns, and each row is preceded by a Verif_Place page check that
 * passes the title. Each list is closed by finDocument with the title in upper case. The two club
 * lists differ only in where their rows come from and in what the column at x 100 shows, so both
 * go through listeParClub; the list by weight category groups its rows itself. Every step reads
 * and moves the kit's Y_actuel, so the order of the calls is the order of the lines on paper.
 */
#include "competition/entries/ListPrintouts.h"

#include "app/pagekit/Class7.h"
#include "competition/entries/CompetitionEntries.h"
#include "competition/entries/JudokaLists.h"
#include "competition/entries/ListPage.h"
#include "competition/entries/ListTexts.h"
#include "competition/entries/WeightText.h"
#include "platform/print/Printer.h"

namespace vako {

namespace {

const QString kArial = QStringLiteral("Arial");

// The room kept between a column's text and the next column.
constexpr double kEcart = 1;
// The right margin of the texts that run to the edge of the page.
constexpr double kMargeDroite = 10;

// The first n rows (n bounded by the list).
TextRows premieres(const TextRows& liste, int n)
{
    // qBound keeps n between 0 and the row count: a negative n gives no rows, and an n past the
    // end gives them all (7 on 5 rows gives 5).
    return liste.mid(0, qBound(0, n, int(liste.size())));
}

} // namespace

qint16 ListPrintouts::coteCase()
{
    // Leaves Arial 10 as the kit's current font; every drawing below sets its own font before it
    // writes.
    m_kit.Format_Texte(kArial, 10, false, false, false, Qt::black);
    m_kit.Taille_Texte(QStringLiteral("AZERTY"));
    return m_kit.Texte_Height;
}

void ListPrintouts::IMPR_Liste_Cata_Club(const QString& cata, const TextRows& liste_judokas, int nb_judokas)
{
    QList<int> ids;
    // Rows past nb_judokas are left out before the query.
    for (const TextRow& j : premieres(liste_judokas, nb_judokas))
        ids << col(j, 1).toInt();
    m_kit.Dim_papier(false);
    // Annuler, checked right after Dim_papier, stops the list before the judokas are read again or
    // anything is drawn.
    if (m_kit.Annuler)
        return;
    listeParClub(cata, m_c6.judokaLists().Cherche_Judokas(ids), false);
}

void ListPrintouts::IMPR_Liste_J_Club(const QString& txt_haut, const TextRows& liste_judokas, int nb_judokas)
{
    m_kit.Dim_papier(false);
    if (m_kit.Annuler)
        return;
    // true: the column at x 100 shows each judoka's age category, read from field 9 and the sex in
    // field 6.
    listeParClub(txt_haut, premieres(liste_judokas, nb_judokas), true);
}

void ListPrintouts::listeParClub(const QString& titre, const TextRows& judokas, bool colonneCata)
{
    Class7& k = m_kit;
    // The texts are read once here and looked up for each row; an id unknown to them prints as an
    // empty text, the default of QHash::value.
    const ListTexts textes = ListTexts::lire(m_c6.db());
    k.Taille_Text = 11;
    k.Taille_Titre = 16;
    const qint16 cote = coteCase();

    // The list starts at 10 mm from the left and 15 mm from the top.
    k.X_actuel = 10;
    k.Y_actuel = 15;
    titreCentre(k, titre.toUpper());

    k.Format_Texte(kArial, 10, false, false, false, Qt::black);
    k.Taille_Texte(QStringLiteral("Pres."));
    k.Verif_Place(k.Texte_Height, 10, 15, titre);
    // Labels sit over the columns they head: "Pres." over the black box at x 10, and the three
    // coloured boxes at 180, 187 and 194 take the colour of their label.
    const struct { const char* texte; int x; QColor couleur; } entetes[] = {
        {"Pres.", 10, Qt::black}, {"CM", 180, Qt::blue}, {"Lic.", 187, Qt::red}, {"P.", 194, Qt::green}};
    for (const auto& e : entetes) {
        k.Format_Texte(kArial, 10, false, false, false, e.couleur);
        ecritTexte(k, e.x, k.Y_actuel, QString::fromUtf8(e.texte));
    }
    k.Y_actuel += k.Texte_Height + 4;

    // premier forces a heading for the first row even when its club is 0, the initial value of
    // club.
    bool premier = true;
    int club = 0;
    for (const TextRow& j : judokas) {
        const int c = col(j, 5).toInt();
        // After the first row, a heading is drawn each time field 5 changes, so the rows must come
        // grouped by club to get one heading per club.
        if (premier || c != club) {
            const QString nom = textes.club(c);
            k.Format_Texte(kArial, k.Taille_Titre, false, true, false, Qt::black);
            k.Taille_Texte(nom);
            k.Verif_Place(k.Texte_Height, 10, 15, titre);
            // The club name starts at x 45 and may run to 10 mm from the right edge; on a 210 mm
            // page that gives it 155 mm.
            ecritTexteDans(k, 45, k.Y_actuel, k.Imprimante()->scaleWidth() - kMargeDroite - 45, nom);
            k.Y_actuel += k.Texte_Height + 2;
        }
        premier = false;
        club = c;

        // The text "-1" in field 6 selects the CA_Nom_F name of the age category; any other text
        // selects the CA_Nom_M name.
        const bool sexe = col(j, 6) == QLatin1String("-1");
        const QString colonne100 = colonneCata ? textes.categorieAge(col(j, 9).toInt(), sexe) : col(j, 4);
        k.Format_Texte(kArial, k.Taille_Text, false, false, false, Qt::black);
        // The row's height is measured on field 2 in the row font.
        k.Taille_Texte(col(j, 2));
        k.Verif_Place(k.Texte_Height, 10, 15, titre);
        // Each column ends where the next begins; the weight category
        // before the boxes.
        const double y = k.Y_actuel;
        // Example: field 1 gets 25 − 17 − 1 = 7 mm, so 1 mm stays blank before field 2 at x 25.
        ecritTexteDans(k, 17, y, 25 - 17 - kEcart, col(j, 1));
        ecritTexteDans(k, 25, y, 65 - 25 - kEcart, col(j, 2));
        ecritTexteDans(k, 65, y, 100 - 65 - kEcart, col(j, 3));
        ecritTexteDans(k, 100, y, 135 - 100 - kEcart, colonne100);
        ecritTexteDans(k, 135, y, 165 - 135 - kEcart, textes.ceinture(col(j, 10).toInt()));
        ecritTexteDans(k, 165, y, 180 - 165 - kEcart, textes.categoriePoids(col(j, 8).toInt()));
        // Squares of side cote at the row's height, under the header labels; the three coloured
        // ones are 7 mm apart.
        k.Rectangle(180, k.Y_actuel, cote, cote, Qt::blue, false);
        k.Rectangle(187, k.Y_actuel, cote, cote, Qt::red, false);
        k.Rectangle(194, k.Y_actuel, cote, cote, Qt::green, false);
        k.Rectangle(10, k.Y_actuel, cote, cote, Qt::black, false);
        // The step is +2 here, against +4 under the title and the header, so the rows sit closer
        // together.
        k.Y_actuel += k.Texte_Height + 2;
    }
    finDocument(k, titre.toUpper());
}

void ListPrintouts::IMPR_Liste_Cata_Catp(const QString& texte, const TextRows& liste_judokas, int nb_judokas)
{
    Class7& k = m_kit;
    k.Dim_papier(false);
    if (k.Annuler)
        return;
    const ListTexts textes = ListTexts::lire(m_c6.db());
    k.Taille_Text = 11;
    k.Taille_Titre = 16;
    const qint16 cote = coteCase();

    k.X_actuel = 10;
    k.Y_actuel = 15;
    titreCentre(k, texte.toUpper());

    // A line in the given font at x, after the page check.
    auto ligne = [&](double x, const QString& t, qint16 taille, bool italique) {
        k.Format_Texte(kArial, taille, false, italique, false, Qt::black);
        k.Taille_Texte(t);
        k.Verif_Place(k.Texte_Height, 10, 15, texte);
        ecritTexteDans(k, x, k.Y_actuel, k.Imprimante()->scaleWidth() - kMargeDroite - x, t);
        k.Y_actuel += k.Texte_Height + 2;
    };
    // The count of the group just ended, indented at x 45 like the club names.
    auto ligneNombre = [&](int n) { ligne(45, QStringLiteral("  (%1 judokas)").arg(n), k.Taille_Text, false); };

    // groupe and clubOuvert force the first heading of each level even when the first id is 0, the
    // initial value of catp and club.
    bool groupe = false, clubOuvert = false;
    int catp = 0, club = 0, nombre = 0;
    for (const TextRow& j : premieres(liste_judokas, nb_judokas)) {
        const int cp = col(j, 8).toInt();
        if (!groupe || cp != catp) {
            // A new weight category first closes the previous group with its count; no count is
            // printed before the first group.
            if (groupe)
                ligneNombre(nombre);
            // 4 mm more before each weight category heading, which is drawn at x 35 in the title
            // size, italic.
            k.Y_actuel += 4;
            ligne(35, textes.categoriePoids(cp), k.Taille_Titre, true);
            groupe = true;
            // A new weight category reopens the club level, so its first club is named even when
            // it is the club that ended the previous group.
            clubOuvert = false;
            catp = cp;
            nombre = 0;
        }
        const int c = col(j, 5).toInt();
        if (!clubOuvert || c != club)
            ligne(45, textes.club(c), k.Taille_Text, true);
        clubOuvert = true;
        club = c;

        k.Format_Texte(kArial, k.Taille_Text, false, false, false, Qt::black);
        k.Taille_Texte(col(j, 2));
        k.Verif_Place(k.Texte_Height, 10, 15, texte);
        const double y = k.Y_actuel;
        ecritTexteDans(k, 24, y, 32 - 24 - kEcart, col(j, 1));
        ecritTexteDans(k, 32, y, 72 - 32 - kEcart, col(j, 2));
        ecritTexteDans(k, 72, y, 107 - 72 - kEcart, col(j, 3));
        ecritTexteDans(k, 107, y, 142 - 107 - kEcart, col(j, 4));
        ecritTexteDans(k, 142, y, 172 - 142 - kEcart, textes.ceinture(col(j, 10).toInt()));
        // The weight in field 7 runs to the right margin; 32.5 prints as "32.5Kg" or "32,5Kg",
        // depending on the locale.
        ecritTexteDans(k, 172, y, k.Imprimante()->scaleWidth() - kMargeDroite - 172,
                       texteNombre(col(j, 7).toDouble()) + QStringLiteral("Kg"));
        k.Rectangle(10, k.Y_actuel, cote, cote, Qt::black, false);
        k.Y_actuel += k.Texte_Height + 2;
        ++nombre;
    }
    // The last group has no following heading to close it, so its count is printed here; an empty
    // list prints no count.
    if (groupe)
        ligneNombre(nombre);
    finDocument(k, texte.toUpper());
}

} // namespace vako
