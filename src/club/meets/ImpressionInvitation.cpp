#include "club/meets/ImpressionInvitation.h"

#include "app/ClubIdentity.h"
#include "club/meets/Images.h"
#include "platform/dialogs/Services.h"
#include "platform/print/Printer.h"

namespace vako {

namespace {

const QString ErreurImpression = QStringLiteral("Une erreur c'est produite. Essayez de nouveau.");

void texte(Printer& p, double x, double y, const QString& t)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.print(t, false);
}

// A text centred between x1 and x2.
void centre(Printer& p, double x1, double x2, double y, const QString& t)
{
    texte(p, x1 + (x2 - x1 - p.textWidth(t)) / 2, y, t);
}

void police(Printer& p, double taille, bool gras = false, bool souligne = false)
{
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(taille);
    p.setFontBold(gras);
    p.setFontUnderline(souligne);
    p.setFontStrikethru(false);
}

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
    const QString t = QStringLiteral("Feuille éditée avec VAKO.EXE par %1 le %2/%3/%4. Ref : %5")
                          .arg(club)
                          .arg(d.day())
                          .arg(d.month())
                          .arg(d.year())
                          .arg(ninv);
    centre(p, 0, largeur, yBas - p.textHeight(t), t);
}

} // namespace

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
    if (nouveauDocument) {
        m_kit.Dim_papier(false);
        // A cancelled dialog prints nothing.
        if (m_kit.Annuler)
            return false;
        nouveauDocument = false;
    }
    Printer* imprimante = m_kit.dessin();
    if (!imprimante)
        return false;
    Printer& p = *imprimante;
    const QString club = m_club.Nom_Club;
    const QString dateComp = dateEnLettres(r.dateComp);

    police(p, 11);
    texte(p, 75, 15, QStringLiteral("Le %1 est invité à participer à").arg(club));
    texte(p, 75, 20, texteTypeRencontre(r.type, false));
    texte(p, 75, 35, QStringLiteral("Cette rencontre se déroulera le "));
    p.setFontUnderline(true);
    texte(p, 134, 35, dateComp);
    texte(p, 75, 40, QStringLiteral("à %1, %2").arg(r.ville, r.lieu));
    m_kit.LOGO_Club(10, 10, 50, 50);
    p.setFontUnderline(false);

    p.setFontBold(true);
    texte(p, 50, 70, QStringLiteral("Horaires"));
    p.setFontBold(false);
    const auto& cats = categoriesRencontre();
    double y = 80;
    for (int paire = 0; paire < NbCategoriesRencontre / 2; ++paire) {
        const int g = 2 * paire, f = 2 * paire + 1;
        if (!r.invite(g) && !r.invite(f))
            continue;
        if (r.invite(g) && r.invite(f)) {
            texte(p, 45, y, cats[g].imprime + r.horaires[g]);
            texte(p, 115, y, cats[f].imprime + r.horaires[f]);
        } else {
            const int c = r.invite(g) ? g : f;
            texte(p, 45, y, cats[c].imprime + r.horaires[c]);
        }
        y += 5;
    }

    if (r.passeport) {
        p.setFontBold(true);
        p.setFontUnderline(true);
        texte(p, 85, 52, QStringLiteral("Le passeport est OBLIGATOIRE à cette rencontre."));
        p.setFontUnderline(false);
        p.paintPicture(imagePasseport(), 75, 50, 10, 10);
        p.setFontBold(false);
    }

    texte(p, 20, 120, QStringLiteral("Votre enfant est invité à cette rencontre."));
    texte(p, 20, 125, QStringLiteral("Le %1 compte sur sa participation").arg(club));
    p.setFontBold(true);
    p.setFontUnderline(true);
    texte(p, 15, 133, QStringLiteral("Le bas de cette feuille est à rendre pour le %1 dernier délai.")
                          .arg(dateEnLettres(r.dateRep)));

    p.paintPicture(imageCiseaux(), 0, 143, 5, 5);
    p.paintPicture(imageCiseaux(), 6, 143, 5, 5);
    p.setDrawStyle(1);
    p.line(12, 145, 210, 145);
    p.setDrawStyle(0);
    p.setFontBold(false);
    p.setFontUnderline(false);
    p.setFontSize(12);

    texte(p, 10, 150, QStringLiteral("Nom : ") + l.nom);
    texte(p, 10, 157, QStringLiteral("Prénom : ") + l.prenom);
    texte(p, 10, 164, QStringLiteral("Ceinture : ") + l.ceinture);
    texte(p, 10, 171, QStringLiteral("Poids : ") + l.poids);
    texte(p, 10, 178, QStringLiteral("Date de naissance : ") + l.naissance);
    texte(p, 10, 185, l.etiquetteLicence + l.licence);

    texte(p, 120, 152, QStringLiteral("Mr ou Mme : ..................."));
    texte(p, 120, 159, QStringLiteral("Autorise mon enfant"));
    texte(p, 120, 166, QStringLiteral("à participer à la rencontre du"));
    texte(p, 120, 173, dateComp);
    texte(p, 120, 180, QStringLiteral("à ") + r.ville);

    p.setFontSize(11);
    texte(p, 10, 195, QStringLiteral("Transport"));
    texte(p, 10, 202, QStringLiteral("J'accompagne mon enfant et je dispose de .... places dans mon véhicule"));
    texte(p, 10, 207, QStringLiteral("Je n'accompage pas mon enfant"));
    texte(p, 10, 220, QStringLiteral("J'autorise les responsables de la rencontre à faire pratiquer sur mon enfant"));
    texte(p, 10, 225, QStringLiteral("les soins nécessaires en cas d'accident"));
    texte(p, 10, 240, QStringLiteral("Fait à .................................  Le ............................."));
    texte(p, 50, 250, QStringLiteral("Signature"));

    p.line(5, 148, 205, 148);
    p.line(5, 148, 5, 278);
    p.line(205, 148, 205, 278);
    p.line(5, 278, 205, 278);
    p.line(105, 148, 105, 193);
    p.line(5, 193, 205, 193);
    p.line(5, 213, 205, 213);

    p.setFontSize(8);
    if (l.etiquetteLicence == QStringLiteral("N° de Licence* : "))
        texte(p, 10, 270, QStringLiteral("* Le numéro de licence figure sur la carte de licence et commence par un 'M' ou "
                                         "un 'F' qui est suivit de la date de naissance"));
    piedFeuille(p, club, m_services.clock.today(), r.ninv, 210, 285, 290);

    if (Implist) {
        p.newPage();
        return p.lastError().isEmpty() || echec();
    }
    p.endDoc();
    if (!p.lastError().isEmpty())
        return echec();
    nouveauDocument = true;
    if (m_services.dialogs.askYesNo(QStringLiteral("Imprimer une affiche récapitulative ?")))
        Imprime_Affiche(r);
    return true;
}

void ImpressionInvitation::feuilleBlanche()
{
    if (Printer* p = m_kit.dessin()) {
        // The sheet ends with a page break already; that page only reaches
        // the paper when something is drawn on it: a blank.
        texte(*p, 0, 0, QStringLiteral(" "));
        p->newPage();
    }
}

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
    std::shared_ptr<Printer> imprimante = m_services.dialogs.currentPrinter();
    if (!imprimante)
        return false;
    Printer& p = *imprimante;
    constexpr double L = 2100;
    p.scale(0, 0, L, 2970);
    police(p, 26);

    const QImage& logo = m_club.Logo_Club;
    if (!logo.isNull() && logo.width() > 0 && logo.height() > 0) {
        const double f = std::max(400.0 / logo.width(), 400.0 / logo.height());
        const double w = logo.width() * f, h = logo.height() * f;
        p.paintPicture(logo, 0, 0, w, h);
        p.paintPicture(logo, L - w, 0, w, h);
    }

    const QString type = texteTypeRencontre(r.type, true);
    const double y1 = p.textHeight(type) + 100;
    centre(p, 0, L, y1, type);
    p.setFontSize(20);
    const QString a = QStringLiteral("à ") + r.ville.toUpper();
    const double y2 = y1 + 2 * p.textHeight(a);
    centre(p, 0, L, y2, a);
    p.setFontSize(13);
    const QString adresse = r.lieu.toUpper();
    const double y3 = y2 + 2 * p.textHeight(adresse.isEmpty() ? QStringLiteral("A") : adresse);
    centre(p, 0, L, y3, adresse);
    p.setFontSize(20);
    const QString le = QStringLiteral("le ") + dateEnLettres(r.dateComp).toUpper();
    const double y4 = y3 + 2 * p.textHeight(le);
    centre(p, 0, L, y4, le);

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
            const QString t = invite ? cats[c].imprime + r.horaires[c] : cats[c].imprime.chopped(1);
            p.setFontStrikethru(!invite);
            const double x0 = cote == 0 ? 0 : L / 2;
            centre(p, x0, x0 + L / 2, y, t);
        }
    }
    p.setFontStrikethru(false);
    p.setFontSize(20);
    const QString reponse = QStringLiteral("Réponse à donner avant le ") + dateEnLettres(r.dateRep);
    y = y + 200 + 2 * p.textHeight(reponse);
    centre(p, 0, L, y, reponse);
    if (r.passeport) {
        p.setFontBold(true);
        p.setFontUnderline(true);
        const QString passeport = QStringLiteral("Le passeport est OBLIGATOIRE");
        y += 2 * p.textHeight(passeport);
        centre(p, 0, L, y, passeport);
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
