/*
 * Prints the invitation sheets of a meet and its summary poster. Each call to Imprimer prints one
 * sheet: the invitation text, the times of each invited category pair, then a reply form below a
 * tear-off line. The form is filled from a LigneInvitation, or left dotted by
 * LigneInvitation::vierge. With Implist set, the sheets share one document separated by page
 * breaks, and finLot ends it or abandonLot cancels it. Otherwise each sheet ends its own document,
 * and the user may then print the poster. nouveauDocument records whether a new document must be
 * started, and echec resets both flags after any printer error.
 */
#include "club/meets/ImpressionInvitation.h"

#include "app/ClubIdentity.h"
#include "club/meets/Images.h"
#include "platform/dialogs/PrintoutTitle.h"
#include "platform/dialogs/Services.h"
#include "platform/print/FittedText.h"
#include "platform/print/Printer.h"

namespace vako {

namespace {

const QString ErreurImpression = QStringLiteral("Une erreur c'est produite. Essayez de nouveau.");

// The right edge of the texts of the sheet, inside the frame of the reply
// form; the boys' times end before the girls' column.
constexpr double DroiteFeuille = 203;
// The right-hand (odd) category of a pair starts here, and the left one stops Ecart before it.
constexpr double ColonneFilles = 115;
constexpr double Ecart = 2;

void texte(Printer& p, double x, double y, const QString& t)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.print(t, false);
}

// A text from x, kept left of `droite`.
void texteJusque(Printer& p, double x, double droite, double y, const QString& t)
{
    // printWithin takes a width, so the right edge is turned into droite - x.
    printWithin(p, x, y, droite - x, t);
}

// A text centred between x1 and x2, kept between them.
void centre(Printer& p, double x1, double x2, double y, const QString& t)
{
    printCentredWithin(p, x1, x2, y, t);
}

void police(Printer& p, double taille, bool gras = false, bool souligne = false)
{
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(taille);
    p.setFontBold(gras);
    p.setFontUnderline(souligne);
    p.setFontStrikethru(false);
}

// A run of dots of fixed length stands for a blank to fill in by hand.
QString points(int n)
{
    return QString(n, QLatin1Char('.'));
}

// The footer of the sheet and of the poster: a rule across the page at
// `yLigne`, the reference line centred with its bottom at `yBas`.
void piedFeuille(Printer& p, const QString& club, const QDate& d, int ninv, double largeur, double yLigne, double yBas)
{
    police(p, 7);
    p.setFontItalic(false);
    p.line(0, yLigne, largeur, yLigne);
    // Day, month and year print as plain numbers joined by slashes, without leading zeros.
    const QString t = QStringLiteral("Feuille éditée avec VAKO.EXE par %1 le %2/%3/%4. Ref : %5")
                          .arg(club)
                          .arg(d.day())
                          .arg(d.month())
                          .arg(d.year())
                          .arg(ninv);
    // The text's top is placed one text height above yBas, so its bottom lands on yBas.
    centre(p, 0, largeur, yBas - p.textHeight(t), t);
}

} // namespace

// A blank form: each field is a run of dots of its own length, and the licence row is labelled as
// the age category.
LigneInvitation LigneInvitation::vierge()
{
    LigneInvitation l;
    l.nom = points(55);
    l.prenom = points(50);
    l.poids = points(54);
    l.ceinture = points(49);
    l.naissance = points(33);
    l.licence = points(37);
    l.etiquetteLicence = QStringLiteral("Catégorie d'age : ");
    return l;
}

ImpressionInvitation::ImpressionInvitation(Services& services, const ClubIdentity& club)
    : m_services(services), m_club(club), m_kit(services, club)
{
}

// Every printer failure passes through here. The open document is cancelled, the batch flag is
// dropped, and the next Imprimer starts a new document. It returns false, so callers can return
// its result directly.
bool ImpressionInvitation::echec()
{
    if (Printer* p = m_kit.Imprimante())
        p->killDoc();
    Implist = false;
    nouveauDocument = true;
    m_services.dialogs.message(ErreurImpression, MsgIcon::Critical);
    return false;
}

bool ImpressionInvitation::Imprimer(const Rencontre& r, const LigneInvitation& l)
{
    // The paper setup runs only when a new document begins, so in a batch it runs once, for the
    // first sheet.
    if (nouveauDocument) {
        m_kit.Dim_papier(false);
        // A cancelled dialog prints nothing.
        if (m_kit.Annuler)
            return false;
        nouveauDocument = false;
    }
    // If m_kit gives no printer to draw on, the call ends with false and no message.
    Printer* imprimante = m_kit.dessin();
    if (!imprimante)
        return false;
    Printer& p = *imprimante;
    const QString club = m_club.Nom_Club;
    const QString dateComp = dateEnLettres(r.dateComp);

    police(p, 11);
    texteJusque(p, 75, DroiteFeuille, 15, QStringLiteral("Le %1 est invité à participer à").arg(club));
    texteJusque(p, 75, DroiteFeuille, 20, texteTypeRencontre(r.type, false));
    texte(p, 75, 35, QStringLiteral("Cette rencontre se déroulera le "));
    p.setFontUnderline(true);
    texteJusque(p, 134, DroiteFeuille, 35, dateComp);
    texteJusque(p, 75, DroiteFeuille, 40, QStringLiteral("à %1, %2").arg(r.ville, r.lieu));
    m_kit.LOGO_Club(10, 10, 50, 50);
    p.setFontUnderline(false);

    p.setFontBold(true);
    texte(p, 50, 70, QStringLiteral("Horaires"));
    p.setFontBold(false);
    const auto& cats = categoriesRencontre();
    double y = 80;
    // Categories go in pairs: index 2k on the left, 2k+1 on the right. A pair with neither invited
    // takes no line, and a lone invited one gets the full width from x = 45. Each printed pair
    // moves down 5.
    for (int paire = 0; paire < NbCategoriesRencontre / 2; ++paire) {
        const int g = 2 * paire, f = 2 * paire + 1;
        if (!r.invite(g) && !r.invite(f))
            continue;
        if (r.invite(g) && r.invite(f)) {
            texteJusque(p, 45, ColonneFilles - Ecart, y, cats[g].imprime + r.horaires[g]);
            texteJusque(p, ColonneFilles, DroiteFeuille, y, cats[f].imprime + r.horaires[f]);
        } else {
            const int c = r.invite(g) ? g : f;
            texteJusque(p, 45, DroiteFeuille, y, cats[c].imprime + r.horaires[c]);
        }
        y += 5;
    }

    // The passport notice sits at y = 52, with its picture just to its left at x = 75.
    if (r.passeport) {
        p.setFontBold(true);
        p.setFontUnderline(true);
        texte(p, 85, 52, QStringLiteral("Le passeport est OBLIGATOIRE à cette rencontre."));
        p.setFontUnderline(false);
        p.paintPicture(imagePasseport(), 75, 50, 10, 10);
        p.setFontBold(false);
    }

    texte(p, 20, 120, QStringLiteral("Votre enfant est invité à cette rencontre."));
    texteJusque(p, 20, DroiteFeuille, 125, QStringLiteral("Le %1 compte sur sa participation").arg(club));
    p.setFontBold(true);
    p.setFontUnderline(true);
    texteJusque(p, 15, DroiteFeuille, 133, QStringLiteral("Le bas de cette feuille est à rendre pour le %1 dernier délai.")
                                              .arg(dateEnLettres(r.dateRep)));

    // Two scissors and a rule at y = 145 mark the tear-off line. Draw style 1 is set for that rule
    // alone and reset to 0 after it.
    p.paintPicture(imageCiseaux(), 0, 143, 5, 5);
    p.paintPicture(imageCiseaux(), 6, 143, 5, 5);
    p.setDrawStyle(1);
    p.line(12, 145, 205, 145);
    p.setDrawStyle(0);
    p.setFontBold(false);
    p.setFontUnderline(false);
    p.setFontSize(12);

    // The left column of the form ends at its middle rule.
    constexpr double Milieu = 105 - Ecart;
    texteJusque(p, 10, Milieu, 150, QStringLiteral("Nom : ") + l.nom);
    texteJusque(p, 10, Milieu, 157, QStringLiteral("Prénom : ") + l.prenom);
    texteJusque(p, 10, Milieu, 164, QStringLiteral("Ceinture : ") + l.ceinture);
    texteJusque(p, 10, Milieu, 171, QStringLiteral("Poids : ") + l.poids);
    texteJusque(p, 10, Milieu, 178, QStringLiteral("Date de naissance : ") + l.naissance);
    texteJusque(p, 10, Milieu, 185, l.etiquetteLicence + l.licence);

    texte(p, 120, 152, QStringLiteral("Mr ou Mme : ..................."));
    texte(p, 120, 159, QStringLiteral("Autorise mon enfant"));
    texte(p, 120, 166, QStringLiteral("à participer à la rencontre du"));
    texteJusque(p, 120, DroiteFeuille, 173, dateComp);
    texteJusque(p, 120, DroiteFeuille, 180, QStringLiteral("à ") + r.ville);

    p.setFontSize(11);
    texte(p, 10, 195, QStringLiteral("Transport"));
    texte(p, 10, 202, QStringLiteral("J'accompagne mon enfant et je dispose de .... places dans mon véhicule"));
    texte(p, 10, 207, QStringLiteral("Je n'accompage pas mon enfant"));
    texte(p, 10, 220, QStringLiteral("J'autorise les responsables de la rencontre à faire pratiquer sur mon enfant"));
    texte(p, 10, 225, QStringLiteral("les soins nécessaires en cas d'accident"));
    texte(p, 10, 240, QStringLiteral("Fait à .................................  Le ............................."));
    texte(p, 50, 250, QStringLiteral("Signature"));

    // The reply form's frame: an outline from 5 to 205 across and 148 to 278 down, a middle rule
    // splitting the identity block down to 193, and rules at 193 and 213 around the transport
    // block.
    p.line(5, 148, 205, 148);
    p.line(5, 148, 5, 278);
    p.line(205, 148, 205, 278);
    p.line(5, 278, 205, 278);
    p.line(105, 148, 105, 193);
    p.line(5, 193, 205, 193);
    p.line(5, 213, 205, 213);

    p.setFontSize(8);
    // The licence footnote prints only when the caller labels the licence row with exactly this
    // text; a blank form's label never matches.
    if (l.etiquetteLicence == QStringLiteral("N° de Licence* : "))
        texteJusque(p, 10, DroiteFeuille, 270,
                    QStringLiteral("* Le numéro de licence figure sur la carte de licence et commence par un 'M' ou "
                                   "un 'F' qui est suivit de la date de naissance"));
    piedFeuille(p, club, m_services.clock.today(), r.ninv, 210, 285, 290);

    // In a batch the sheet ends with a page break and the document stays open; a printer error
    // here still cancels it through echec.
    if (Implist) {
        p.newPage();
        return p.lastError().isEmpty() || echec();
    }
    p.endDoc();
    if (!p.lastError().isEmpty())
        return echec();
    // This sheet's document is finished, so the next sheet sets up the paper again; the poster
    // question comes only after that.
    nouveauDocument = true;
    if (m_services.dialogs.askYesNo(QStringLiteral("Imprimer une affiche récapitulative ?")))
        Imprime_Affiche(r);
    return true;
}

void ImpressionInvitation::feuilleBlanche()
{
    // Nothing happens when m_kit has no printer.
    if (Printer* p = m_kit.dessin()) {
        // The sheet ends with a page break already; that page only reaches
        // the paper when something is drawn on it: a blank.
        texte(*p, 0, 0, QStringLiteral(" "));
        p->newPage();
    }
}

// Ends a batch, returning false only when ending the document reports a printer error. With no
// sheet printed or no printer it still succeeds. Implist is dropped in every case.
bool ImpressionInvitation::finLot()
{
    Implist = false;
    if (nouveauDocument)
        return true;  // nothing was printed
    nouveauDocument = true;
    Printer* p = m_kit.dessin();
    if (!p)
        return true;
    p->endDoc();
    if (!p->lastError().isEmpty())
        return echec();
    return true;
}

// Cancels the open document, if any, and returns both flags to their idle state without a message.
void ImpressionInvitation::abandonLot()
{
    if (!nouveauDocument)
        if (Printer* p = m_kit.dessin())
            p->killDoc();
    Implist = false;
    nouveauDocument = true;
}

bool ImpressionInvitation::Imprime_Affiche(const Rencontre& r)
{
    const PrintoutTitle titre(QStringLiteral("Affiche ") + r.ville);
    // The poster is its own document on the current printer with its own scale, apart from
    // m_kit's.
    std::shared_ptr<Printer> imprimante = m_services.dialogs.currentPrinter();
    if (!imprimante)
        return false;
    Printer& p = *imprimante;
    constexpr double L = 2100;
    p.scale(0, 0, L, 2970);
    police(p, 26);

    const QImage& logo = m_club.Logo_Club;
    double largeurLogo = 0;
    if (!logo.isNull() && logo.width() > 0 && logo.height() > 0) {
        // The logo is scaled so its smaller side reaches 400. Example: 200 x 100 gives a factor of
        // 4 and an 800 x 400 picture, drawn in both top corners.
        const double f = std::max(400.0 / logo.width(), 400.0 / logo.height());
        const double w = logo.width() * f, h = logo.height() * f;
        p.paintPicture(logo, 0, 0, w, h);
        p.paintPicture(logo, L - w, 0, w, h);
        largeurLogo = w;
    }

    // The lines of the poster keep a margin from the edges of the paper,
    // and the first two, beside the logos, keep clear of them.
    constexpr double Marge = 50;
    // The side margin of the first two lines is capped at a third of the width. Example: an
    // 800-wide logo gives min(700, 810) = 700; with no logo it is 10.
    const double sousLogos = std::min(L / 3, largeurLogo + Marge / 5);
    const QString type = texteTypeRencontre(r.type, true);
    // Each later line goes down twice its own text height from the previous one.
    const double y1 = p.textHeight(type) + 100;
    centre(p, sousLogos, L - sousLogos, y1, type);
    p.setFontSize(20);
    const QString a = QStringLiteral("à ") + r.ville.toUpper();
    const double y2 = y1 + 2 * p.textHeight(a);
    centre(p, sousLogos, L - sousLogos, y2, a);
    p.setFontSize(13);
    const QString adresse = r.lieu.toUpper();
    // An empty address is measured as "A", so the spacing keeps its height.
    const double y3 = y2 + 2 * p.textHeight(adresse.isEmpty() ? QStringLiteral("A") : adresse);
    centre(p, Marge, L - Marge, y3, adresse);
    p.setFontSize(20);
    const QString le = QStringLiteral("le ") + dateEnLettres(r.dateComp).toUpper();
    const double y4 = y3 + 2 * p.textHeight(le);
    centre(p, Marge, L - Marge, y4, le);

    p.setFontSize(16);
    const double h = p.textHeight(QStringLiteral("A"));
    const auto& cats = categoriesRencontre();
    double y = y4 + 2 * h + 200;
    for (int paire = 0; paire < NbCategoriesRencontre / 2; ++paire) {
        if (paire > 0)
            y += 2 * h;
        for (int cote = 0; cote < 2; ++cote) {
            const int c = 2 * paire + cote;
            const bool invite = r.invite(c);
            // A category that is not invited shows its printed name minus its last character,
            // struck through.
            const QString t = invite ? cats[c].imprime + r.horaires[c] : cats[c].imprime.chopped(1);
            p.setFontStrikethru(!invite);
            // Each half keeps its text: the boys' line never runs into the girls'.
            const double x0 = cote == 0 ? 0 : L / 2;
            centre(p, x0 + Marge, x0 + L / 2 - Marge, y, t);
        }
    }
    p.setFontStrikethru(false);
    p.setFontSize(20);
    const QString reponse = QStringLiteral("Réponse à donner avant le ") + dateEnLettres(r.dateRep);
    // The reply line comes 200 below the last category row, plus twice its own height.
    y = y + 200 + 2 * p.textHeight(reponse);
    centre(p, Marge, L - Marge, y, reponse);
    if (r.passeport) {
        p.setFontBold(true);
        p.setFontUnderline(true);
        const QString passeport = QStringLiteral("Le passeport est OBLIGATOIRE");
        y += 2 * p.textHeight(passeport);
        centre(p, Marge, L - Marge, y, passeport);
    }
    p.setFontBold(false);
    p.setFontUnderline(false);

    // The footer of the sheet, in tenths of a millimetre.
    piedFeuille(p, m_club.Nom_Club, m_services.clock.today(), r.ninv, L, 2850, 2900);
    p.endDoc();
    if (!p.lastError().isEmpty()) {
        p.killDoc();
        m_services.dialogs.message(ErreurImpression, MsgIcon::Critical);
        return false;
    }
    return true;
}

} // namespace vako
