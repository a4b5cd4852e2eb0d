/*
 * Prints a course's attendance sheet. imprime reads the course name and its members, ordered by
 * surname then first name, into Ligne values. It then draws page after page: tete for the logo,
 * club name, course name and column heads; rangee for each boxed row; pied for the rule, page
 * number and edition line. Printer errors are read only at the end, where they decide between
 * ending and abandoning the document.
 */
#include "club/courses/FeuilleCours.h"

#include "app/ClubIdentity.h"
#include "club/members/Ceintures.h"
#include "club/members/Echec.h"
#include "common/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/PrintoutTitle.h"
#include "platform/dialogs/Services.h"
#include "platform/print/FittedText.h"
#include "platform/print/Printer.h"

#include <QList>

namespace vako::FeuilleCours {

namespace {

struct Ligne {
    QString nom, prenom, naissance, telephone, ceinture;
};

void police(Printer& p, double taille, bool gras = false, bool italique = false)
{
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(taille);
    p.setFontBold(gras);
    p.setFontItalic(italique);
    p.setFontUnderline(false);
    p.setFontStrikethru(false);
    p.setForeColor(Qt::black);
}

void texte(Printer& p, double x, double y, const QString& t)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.print(t, false);
}

// A boxed cell with its text centred, kept inside the cell (a long surname
// gets a smaller font, then is cut).
void cellule(Printer& p, double x, double y, double largeur, const QString& t)
{
    // The border is drawn even for an empty cell, and the text is centred vertically from its own
    // height.
    p.line(x, y, x + largeur, y + HauteurLigne, Qt::black, BoxMode::Box);
    if (!t.isEmpty())
        printCentredWithin(p, x + MargeCellule, x + largeur - MargeCellule, y + (HauteurLigne - p.textHeight(t)) / 2, t);
}

void rangee(Printer& p, double y, const QStringList& textes)
{
    // Four cells of 270, the belt cell of 135, then 19 grid cells of 90 make 2925 units; starting
    // at Gauche 22.5, the row ends at 2947.5, inside the 2970 page.
    double x = Gauche;
    for (int i = 0; i < 4; ++i, x += Cellule)
        cellule(p, x, y, Cellule, textes.value(i));
    cellule(p, x, y, CelluleCeinture, textes.value(4));
    x += CelluleCeinture;
    for (int i = 0; i < CellulesGrille; ++i, x += CelluleGrille)
        cellule(p, x, y, CelluleGrille, QString());
}

void tete(Printer& p, const ClubIdentity& club, const QString& designation)
{
    // The logo fills the 300-unit square at the top left, so the club and course names start at x
    // 400.
    if (!club.Logo_Club.isNull())
        p.paintPicture(club.Logo_Club, 50, 50, 300, 300);
    police(p, 12, true);
    printWithin(p, 400, 100, Largeur - Gauche - 400, club.Nom_Club);
    police(p, 14);
    printWithin(p, 400, 200, Largeur - Gauche - 400, designation);
    police(p, 11, false, true);
    // The header row sits at HautTableau; member rows start one row below it.
    rangee(p, HautTableau, {QStringLiteral("Nom"), QStringLiteral("Prénom"), QStringLiteral("Date nais."),
                            QStringLiteral("Téléphone"), QStringLiteral("Ceint.")});
    police(p, 11);
}

void pied(Printer& p, const QString& ligne)
{
    police(p, 7);
    p.line(0, LignePied, Largeur, LignePied, Qt::black, BoxMode::Line);
    const QString page = QStringLiteral("Page : ") + QString::number(p.page());
    const double y = LignePied + p.textHeight(page);
    texte(p, 100, y, page);
    // The edition line is centred between the page number and a right margin as wide as that
    // number, so it clears both.
    printCentredWithin(p, 100 + p.textWidth(page) + 50, Largeur - 150 - p.textWidth(page), y, ligne);
}

} // namespace

QString abreviationCeinture(const QString& ceinture)
{
    for (const CeintureObtenue& c : ceinturesObtenues()) {
        // Belts are matched ignoring case and surrounding spaces; for a belt whose name has a
        // hyphen, one is put after the first character of its date-field name.
        if (c.texte.compare(ceinture.trimmed(), Qt::CaseInsensitive) == 0)
            return c.texte.contains(QLatin1Char('-')) ? c.champDate.left(1) + QLatin1Char('-') + c.champDate.mid(1)
                                                       : c.champDate;
    }
    return QStringLiteral("---");
}

bool imprime(Services& services, const ClubIdentity& club, const OuvreBaseClub& ouvre, int n)
{
    Dialogs& ui = services.dialogs;
    const QString ErreurImpression = QStringLiteral("Une erreur s'est produite. Essayez de nouveau");
    QString designation;
    QList<Ligne> lignes;
    try {
        // A database error while reading ends the print before the printer is touched.
        auto db = ouvre();
        auto cours = db->openRecordset(QStringLiteral("SELECT Des_cours FROM Cours WHERE n = ?"), {n});
        // A missing course row leaves the designation empty.
        if (!cours->eof())
            designation = fieldText(*cours, QStringLiteral("Des_cours"));
        auto rs = db->openRecordset(QStringLiteral("SELECT nom_judoka, prénom_judoka, date_de_naissance_du_judoka, ntel, "
                                                   "ceinture FROM Judokas WHERE ncours = ? "
                                                   "ORDER BY nom_judoka ASC, prénom_judoka ASC"),
                                    {n});
        for (; !rs->eof(); rs->moveNext()) {
            const QVariant naissance = rs->value(QStringLiteral("date_de_naissance_du_judoka"));
            lignes << Ligne{fieldText(*rs, QStringLiteral("nom_judoka")), fieldText(*rs, QStringLiteral("prénom_judoka")),
                            naissance.isNull() ? QString() : naissance.toDate().toString(QStringLiteral("dd/MM/yyyy")),
                            fieldText(*rs, QStringLiteral("ntel")),
                            abreviationCeinture(fieldText(*rs, QStringLiteral("ceinture")))};
        }
    } catch (const dao::DaoError& e) {
        signaleEchec(ui, ErreurImpression, e);
        return false;
    }
    if (lignes.isEmpty()) {
        ui.inform(QStringLiteral("Aucun judoka dans ce cours"));
        return false;
    }
    const PrintoutTitle titre(QStringLiteral("Feuille de cours ") + designation);
    auto imprimante = ui.currentPrinter();
    // With no printer, false is returned without any message.
    if (!imprimante)
        return false;
    BusyCursor sablier(ui);
    Printer& p = *imprimante;
    p.setOrientation(PrinterOrientation::Landscape);
    // All coordinates below are in this 2970 x 2100 scale.
    p.scale(0, 0, Largeur, Hauteur);
    const QString lignePied = QStringLiteral("Feuille de cours éditée avec VAKO.EXE par ") + club.Nom_Club
        + QStringLiteral(" le ") + services.clock.today().toString(QStringLiteral("dd/MM/yyyy"));
    tete(p, club, designation);
    int surPage = 0;
    double y = HautTableau;
    for (const Ligne& l : lignes) {
        // A page is closed only when another member remains, so a full last page adds no blank
        // page: 12 members fill one page, and the 13th opens page two.
        if (surPage == LignesParPage) {
            pied(p, lignePied);
            p.newPage();
            tete(p, club, designation);
            surPage = 0;
        }
        ++surPage;
        // Row k of a page lands at 400 + k * 90, so the first member is at 490 and the twelfth at
        // 1480.
        y = HautTableau + surPage * HauteurLigne;
        rangee(p, y, {l.nom, l.prenom, l.naissance, l.telephone, l.ceinture});
    }
    police(p, 12);
    // Placed one row and 50 units below the last printed row, on the last page.
    texte(p, 350, y + HauteurLigne + 50, QStringLiteral("Total de ") + QString::number(lignes.size()) + QStringLiteral(" judokas."));
    pied(p, lignePied);
    // A document with an error is abandoned rather than ended. The error is read again afterwards,
    // so one present after endDoc is reported too.
    if (p.lastError().isEmpty())
        p.endDoc();
    else
        p.killDoc();
    if (!p.lastError().isEmpty()) {
        ui.message(ErreurImpression, MsgIcon::Critical);
        return false;
    }
    return true;
}

} // namespace vako::FeuilleCours
