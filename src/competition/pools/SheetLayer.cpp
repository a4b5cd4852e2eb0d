/*
 * Draws and measures text on a print surface fetched from m_surface() at every call. When there is
 * no printer, nothing is drawn, measures are zero and no font is set. Callers first set a font
 * with Dim_Texte, Format_Texte or Format_Texte_Clubs, then measure or draw with it. Taille_Texte
 * stores its measure in Text_Width and Text_Height, the drawing methods can move X_actuel and
 * Y_actuel, and Format_Texte_Clubs stores its size in Taille_Club.
 */
#include "competition/pools/SheetLayer.h"

#include "platform/dialogs/Clock.h"
#include "platform/print/Printer.h"

#include <QDate>

#include <algorithm>
#include <array>

namespace vako {

namespace {
// Sizes at which a text is measured: its height and width per point follow
// from these two measures, whatever the number of sizes tried.
constexpr double TailleMesureHaute = 50;
constexpr double TailleMesureBasse = 1;
// The size search steps down by PasTaille and stops at this size, so the sizes tried run down to 1
// in half points.
constexpr float TaillePlusPetite = 1;
constexpr float PasTaille = 0.5f;
// Below this size a club's name gives way to its short name.
constexpr float TailleNomClubMin = 8;
// "No size chosen yet": above any size tried for the common size.
constexpr float TailleAucune = 100;
const QColor GrisFond(192, 192, 192);
} // namespace

SheetLayer::SheetLayer(Surface surface, const Clock& clock, SheetUnits units)
    : m_surface(std::move(surface)), m_clock(clock), m_units(units)
{
}

// Sets everything about the font except its size, which each caller sets itself.
void SheetLayer::police(Printer& p, const QString& nom, bool gras, bool italique,
                        bool souligne, const QColor& couleur) const
{
    p.setFontName(nom);
    p.setFontBold(gras);
    p.setFontUnderline(souligne);
    p.setFontItalic(italique);
    p.setForeColor(couleur);
}

void SheetLayer::Dim_Texte(const QString& nom, float taille, bool gras, bool italique,
                           bool souligne, const QColor& couleur)
{
    Printer* p = m_surface();
    if (!p)
        return;
    police(*p, nom, gras, italique, souligne, couleur);
    p->setFontSize(taille);
}

QSizeF SheetLayer::Taille_Texte(const QString& texte)
{
    const Printer* p = m_surface();
    const QSizeF taille = p ? QSizeF(p->textWidth(texte), p->textHeight(texte)) : QSizeF(0, 0);
    Text_Width = float(taille.width());
    Text_Height = float(taille.height());
    return taille;
}

// Centres the text in the box: in a box 100 wide, a text 40 wide starts at x + 30. The pen
// advances even without a printer, so the layout keeps its positions.
void SheetLayer::Imp_TXT_Centre(const QString& texte, float x, float y, float largeur,
                                float hauteur, bool avance_x, bool avance_y, bool cadre)
{
    if (Printer* p = m_surface()) {
        const QSizeF taille = Taille_Texte(texte);
        p->setCurrentX(x + (largeur - taille.width()) / 2);
        p->setCurrentY(y + (hauteur - taille.height()) / 2);
        p->print(texte, false);
        if (cadre)
            p->line(x, y, x + largeur, y + hauteur, Qt::black, BoxMode::Box);
    }
    if (avance_x)
        X_actuel = x + largeur;
    if (avance_y)
        Y_actuel = y + hauteur;
}

void SheetLayer::Rectangle(float x, float y, float largeur, float hauteur, const QColor& couleur,
                           bool plein, bool avance_x, bool avance_y)
{
    if (Printer* p = m_surface()) {
        // The grey fill is drawn first so that the outline in couleur lies on top of it.
        if (plein)
            p->line(x, y, x + largeur, y + hauteur, GrisFond, BoxMode::FilledBox);
        p->line(x, y, x + largeur, y + hauteur, couleur, BoxMode::Box);
    }
    if (avance_x)
        X_actuel = x + largeur;
    if (avance_y)
        Y_actuel = y + hauteur;
}

// Returns the first size, going down from depuis, at which the box's height and width, less a
// margin that grows with the size, both exceed the text's height and width at that size. Returns 0
// when even size 1 does not fit.
float SheetLayer::tailleQuiTient(float depuis, double hauteurParPoint, double largeurParPoint,
                                 float largeur, float hauteur) const
{
    for (float s = depuis; s >= TaillePlusPetite; s -= PasTaille) {
        const double marge = s * m_units.margeParPoint;
        if (hauteur - marge > s * hauteurParPoint && largeur - marge > s * largeurParPoint)
            return s;
    }
    return 0;
}

float SheetLayer::Format_Texte(const QList<Case>& liste, const QString& nom, bool gras,
                               bool italique, bool souligne, const QColor& couleur)
{
    Printer* p = m_surface();
    if (!p)
        return 0;
    police(*p, nom, gras, italique, souligne, couleur);
    float meilleure = TailleAucune;
    for (const Case& c : liste) {
        p->setFontSize(TailleMesureHaute);
        const double h50 = p->textHeight(c.texte);
        const double w50 = p->textWidth(c.texte);
        p->setFontSize(TailleMesureBasse);
        const double w1 = p->textWidth(c.texte);
        // The height per point comes from the high measure alone. The width per point comes from
        // the gap between the high and low widths.
        const float s = tailleQuiTient(float(TailleMesureHaute), h50 / TailleMesureHaute,
                                       (w50 - w1) / TailleMesureHaute, c.largeur, c.hauteur);
        // The shared size is half a point under the smallest fitting size, so boxes that fit at 12
        // and at 9.5 give 9. A box that fits at no size is skipped.
        if (s > 0 && s < meilleure)
            meilleure = s - PasTaille;
    }
    // No box holds its text at any size: the smallest size rather than a
    // huge one that would spill over the whole sheet.
    if (meilleure == TailleAucune)
        meilleure = TaillePlusPetite;
    p->setFontSize(meilleure);
    return meilleure;
}

QStringList SheetLayer::Format_Texte_Clubs(const QList<CaseClub>& liste, const QString& nom,
                                           bool gras, bool italique, bool souligne,
                                           const QColor& couleur)
{
    QStringList textes;
    Printer* p = m_surface();
    if (!p) {
        for (const CaseClub& c : liste)
            textes << c.nom;
        return textes;
    }
    police(*p, nom, gras, italique, souligne, couleur);
    float tailleNom = TailleAucune;
    QList<Case> nomsCourts;
    for (const CaseClub& c : liste) {
        // The name at the high size against the short name at the low one.
        p->setFontSize(TailleMesureHaute);
        const double h50 = p->textHeight(c.nom);
        const double w50 = p->textWidth(c.nom);
        p->setFontSize(TailleMesureBasse);
        const double w1 = p->textWidth(c.nom_court);
        const float s = tailleQuiTient(TailleAucune, h50 / TailleMesureHaute,
                                       (w50 - w1) / TailleMesureHaute, c.largeur, c.hauteur);
        // A box that fits at no size gets an empty text. A club fitting below the names' size so
        // far and at or under 8 gets its short name, and that size is not lowered. Any other club
        // keeps its full name and lowers the size to half a point under its own. The result
        // depends on order: clubs fitting at 12, then at 7, give a full name at 11.5, then a short
        // name.
        if (s <= 0)
            textes << QString();
        else if (s < tailleNom && s <= TailleNomClubMin)
            textes << c.nom_court;
        else {
            if (s < tailleNom)
                tailleNom = s - PasTaille;
            textes << c.nom;
        }
        nomsCourts << Case{c.nom_court, c.largeur, c.hauteur};
    }
    // The short names share one size. Taille_Club takes the smaller of that size and the full
    // names' size, so every club text prints at a single size.
    const float tailleCourt = Format_Texte(nomsCourts, nom, gras, italique, souligne, couleur);
    Taille_Club = std::min(tailleCourt, tailleNom);
    p->setFontSize(Taille_Club);
    return textes;
}

QString SheetLayer::Txt_Date() const
{
    static const std::array<QString, 12> Mois = {
        QStringLiteral("Janvier"), QStringLiteral("Février"), QStringLiteral("Mars"),
        QStringLiteral("Avril"), QStringLiteral("Mai"), QStringLiteral("Juin"),
        QStringLiteral("Juillet"), QStringLiteral("Août"), QStringLiteral("Septembre"),
        QStringLiteral("Octobre"), QStringLiteral("Novembre"), QStringLiteral("Décembre")};
    const QDate jour = m_clock.today();
    // An invalid date from the clock gives an empty text. Otherwise the result is the day, the
    // French month name and the year, separated by spaces.
    if (!jour.isValid())
        return QString();
    return QString::number(jour.day()) + QLatin1Char(' ') + Mois.at(jour.month() - 1)
        + QLatin1Char(' ') + QString::number(jour.year());
}

} // namespace vako
