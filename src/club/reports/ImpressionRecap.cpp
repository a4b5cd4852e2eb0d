#include "club/reports/ImpressionRecap.h"

#include "club/members/PageClub.h"
#include "platform/print/FittedText.h"
#include "platform/print/Printer.h"

namespace vako {

namespace {

// The fixed columns of the table: their edges, and the spans their
// headers are centred in.
constexpr double kBords[] = {50, 600, 875, 1425, 1700};
constexpr double kFinFixes = 1700;

// The upright header words: at most this size, smaller when they would
// not fit the height of their box.
constexpr double kTailleEtroite = 8;
constexpr double kTailleEtroiteMin = 5;

// The room kept between a text and the rules of its cell.
constexpr double kMarge = 10;

} // namespace

QString dateRecap(const QDate& jour)
{
    static const char* const mois[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                       "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};
    return QStringLiteral("%1 %2 %3")
        .arg(jour.day())
        .arg(QString::fromUtf8(mois[jour.month() - 1]))
        .arg(jour.year(), 4, 10, QLatin1Char('0'));
}

int pagesRecap(int lignes, int parPage)
{
    if (lignes <= 0 || parPage <= 0)
        return 1;
    return (lignes + parPage - 1) / parPage;
}

ImpressionRecap::ImpressionRecap(PageClub& page, Dialogs& ui, const ClubIdentity& club, const OptionsRecap& options,
                                 const QDate& aujourdhui)
    : m_page(page)
    , m_p(page.imprimante())
    , m_cls(ui)
    , m_club(club)
    , m_o(options)
    , m_colonnes(colonnesRecap(options))
    , m_date(dateRecap(aujourdhui))
{
}

QString ImpressionRecap::majuscule1(QString texte)
{
    m_cls.Maj1lettre(texte);
    return texte;
}

// Every font of the sheets is set here: a row in the font already in force
// does not set it again.
void ImpressionRecap::police(double taille, bool gras, bool souligne)
{
    if (taille == m_taille && gras == m_gras && souligne == m_souligne)
        return;
    m_page.police(taille, gras, souligne);
    m_taille = taille;
    m_gras = gras;
    m_souligne = souligne;
}

// Empty cells (blank rows, "Cases vides") are neither measured nor printed.
// A text wider than its cell is fitted to it (smaller, then cut).
void ImpressionRecap::texte(double x, double droite, double yTexte, const QString& t)
{
    if (t.isEmpty())
        return;
    if (largeur(t) <= droite - kMarge - x)
        m_page.texte(x, yTexte, t);
    else
        printWithin(m_p, x, yTexte, droite - kMarge - x, t);
}

void ImpressionRecap::centre(double a, double b, double yTexte, const QString& t)
{
    if (t.isEmpty())
        return;
    const double w = largeur(t);
    if (w <= b - a - 2 * kMarge)
        m_page.texte(a + (b - a - w) / 2, yTexte, t);
    else
        printCentredWithin(m_p, a + kMarge, b - kMarge, yTexte, t);
}

// The cells repeat ("O", "N", "-", amounts, dates): each text is measured
// once per font.
double ImpressionRecap::largeur(const QString& t)
{
    const QString cle = QStringLiteral("%1|%2|%3|").arg(m_taille).arg(int(m_gras)).arg(int(m_souligne)) + t;
    auto it = m_largeurs.constFind(cle);
    if (it == m_largeurs.cend())
        it = m_largeurs.insert(cle, m_page.largeurTexte(t));
    return *it;
}

void ImpressionRecap::Entete_Recap(int annee, bool etAvant, const QString& groupe, int totalLignes)
{
    m_annee = annee;
    m_etAvant = etAvant;
    m_groupe = groupe;
    m_totalLignes = totalLignes;

    police(14);
    m_page.kit().LOGO_Club(50, 50, 300, 300);

    police(14, true);
    const QString club = m_club.Nom_Club.toUpper();
    centre(0, Largeur, 50, club);

    police(14);
    const QString categorie = QStringLiteral("Catégorie : ") + groupe;
    double yLigne = 50 + m_page.hauteurTexte(categorie);
    centre(50, 1550, yLigne, categorie);
    police(14, false, true);
    const QString saison = QStringLiteral("Saison : ") + m_o.saison;
    printRightWithin(m_p, 1550 + kMarge, Droite, yLigne, saison);
    police(14);
    yLigne += m_page.hauteurTexte(categorie);
    QString nes = QStringLiteral("Né(e)s en : ") + QString::number(annee);
    if (etAvant)
        nes += QStringLiteral(" et avant");
    centre(50, 1550, yLigne, nes);
    T = yLigne + m_page.hauteurTexte(nes) + 200;

    police(10);
    h = m_page.hauteurTexte(QStringLiteral("A1"));
    const double bas = T + 1.5 * h;
    m_page.ligne(L, T, Droite, T);
    m_page.ligne(L, bas, Droite, bas);
    for (double x : kBords)
        m_page.ligne(x, T, x, bas);
    m_page.ligne(Droite, T, Droite, bas);
    const double yTitres = T + 0.25 * h;
    centre(50, 325, yTitres, QStringLiteral("Nom"));
    centre(325, 600, yTitres, QStringLiteral("Prenom"));
    centre(600, 875, yTitres, QStringLiteral("Né(e) le"));
    centre(875, 1425, yTitres, QStringLiteral("Adresse"));
    centre(1425, 1700, yTitres, QStringLiteral("Téléphone"));

    double x = kFinFixes;
    for (const ColonneRecap& c : std::as_const(m_colonnes)) {
        if (c.etroite) {
            enteteEtroit(x, c.entete);
            x += LargeurEtroite;
        } else {
            centre(x, x + LargeurTexte, yTitres, c.entete);
            x += LargeurTexte;
            m_page.ligne(x, T, x, bas);
        }
    }

    // The first row begins one row below y (under the header row), so the
    // last row of a full page ends 2.5 h lower than the rows counted: it
    // must end above the footer rule.
    const int p = m_o.parents ? 1 : 0;
    R = std::max(1, int((LignePied - (T + 0.25 * h) - 2.5 * h) / ((2.5 + 2 * p) * h)));
    totalPages = pagesRecap(totalLignes, R);
    y = T + 0.25 * h;
}

void ImpressionRecap::repeteEntete()
{
    Entete_Recap(m_annee, m_etAvant, m_groupe, m_totalLignes);
}

// A box standing on the header row, its words written upwards in it.
void ImpressionRecap::enteteEtroit(double x, const QString& mots)
{
    const double bas = T + 1.5 * h;
    const double haut = bas - HauteurEtroite;
    m_page.ligne(x, bas, x, haut);
    m_page.ligne(x + LargeurEtroite, bas, x + LargeurEtroite, haut);
    m_page.ligne(x, haut, x + LargeurEtroite, haut);

    double taille = kTailleEtroite;
    police(taille);
    while (taille > kTailleEtroiteMin && m_page.largeurTexte(mots) > HauteurEtroite - 20) {
        taille -= 0.5;
        police(taille);
    }
    // Turned a quarter anticlockwise around its top left corner, the text
    // runs upwards from there and spreads to the right by its height.
    m_p.setCurrentX(x + (LargeurEtroite - m_page.hauteurTexte(mots)) / 2);
    m_p.setCurrentY(bas - (HauteurEtroite - m_page.largeurTexte(mots)) / 2);
    m_p.printRotated(mots, 90);
    police(10);
}

void ImpressionRecap::Ligne_Parents(const Famille* famille, bool vierge)
{
    if (!m_o.parents || (!famille && !vierge))
        return;
    static const Famille aucune;
    const Famille& f = famille && !vierge ? *famille : aucune;
    police(10);
    const double B = y + 2.5 * h;
    const auto colonne = [](double k) { return L + k * U; };
    // Each text ends at the next rule of its line.
    const auto enK = [&](double k, double fin, double yTexte, const QString& t) {
        texte(colonne(k) + 25, fin, yTexte, t);
    };

    enK(0, colonne(2), B, QStringLiteral("Nom : ") + f.nom);
    enK(2, colonne(4), B, QStringLiteral("Prénom : ") + (vierge ? QString() : majuscule1(f.prenom)));
    if (vierge) {
        enK(4, colonne(8.5), B, QStringLiteral("Adr : "));
    } else {
        enK(4, colonne(8.5), B, QStringLiteral("Adr : ") + f.adresse + QStringLiteral(", ") + f.adresseSuite);
        enK(4, colonne(6.5), B + h, f.codePostal + QLatin1Char(' ') + f.ville);
    }
    enK(6.5, colonne(8.5), B + h, QStringLiteral("Dom. : ") + f.tel);
    enK(8.5, Droite, B, QStringLiteral("Bur. :") + f.telb);
    enK(8.5, Droite, B + h, QStringLiteral("Port. : ") + f.telp);

    for (double k : {0.0, 2.0, 4.0})
        m_page.ligne(colonne(k), B, colonne(k), B + 2 * h);
    m_page.ligne(Droite, B, Droite, B + 2 * h);
    m_page.ligne(colonne(6.5), B + h, colonne(6.5), B + 2 * h);
    m_page.ligne(colonne(6.5), B + h, colonne(6.5) + 2 * U, B + h);
    m_page.ligne(colonne(8.5), B, colonne(8.5), B + h);
    m_page.ligne(L, B, Droite, B);
    m_page.ligne(L, B + 2 * h, Droite, B + 2 * h);
    y = B - 0.5 * h;
}

void ImpressionRecap::Ligne_Judoka(const LigneRecap& l)
{
    police(10);
    const double Y1 = y + 2.5 * h;
    const double bas = Y1 + 2.5 * h;
    m_page.ligne(L, Y1, Droite, Y1);
    m_page.ligne(L, bas, Droite, bas);
    if (m_o.parents)
        m_page.ligne(L, bas - 2, Droite, bas - 2);
    for (double x : kBords)
        m_page.ligne(x, Y1, x, bas);
    m_page.ligne(Droite, Y1, Droite, bas);

    const double ligne1 = Y1 + 0.25 * h;
    const double ligne2 = Y1 + 1.25 * h;
    texte(100, kBords[1], ligne1, l.nom);
    texte(130, kBords[1], ligne2, l.prenom);
    centre(600, 875, ligne1, l.naissance);
    centre(875, 1425, ligne1, l.adresse1);
    centre(875, 1425, ligne2, l.adresse2);
    centre(1425, 1700, ligne1, l.tel1);
    centre(1425, 1700, ligne2, l.tel2);

    double x = kFinFixes;
    for (int i = 0; i < m_colonnes.size(); ++i) {
        const double largeur = m_colonnes[i].etroite ? LargeurEtroite : LargeurTexte;
        centre(x, x + largeur, ligne1, l.optionnelles.value(i));
        x += largeur;
        m_page.ligne(x, Y1, x, bas);
    }
    y = Y1;
}

void ImpressionRecap::Pied_Recap()
{
    police(7);
    m_p.setFontStrikethru(false);
    m_page.ligne(0, LignePied, Largeur, LignePied);
    ++page;
    const QString texte = QStringLiteral("Tableau édité avec VAKO.EXE par %1 le %2. Page %3/%4")
                              .arg(m_club.Nom_Club, m_date)
                              .arg(page)
                              .arg(totalPages);
    m_page.texte((Largeur - m_page.largeurTexte(texte)) / 2, LignePied + m_page.hauteurTexte(texte), texte);
}

} // namespace vako
