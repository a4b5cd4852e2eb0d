/*
 * Prints one member's sheet: lire gathers the member row with his family, course designation and
 * tariff, dessineFiche lays them out on a PageClub, and imprime drives the whole run from the
 * questions to the printer error check. Layout works in page units with a running y held by the
 * page: each block calls verifPage, sets a font, prints, then moves y by the printed height plus a
 * gap. The belts frame is the exception, drawn at fixed coordinates after everything else.
 */
#include "club/members/ImpressionFiche.h"

#include "app/ClubIdentity.h"
#include "club/members/Echec.h"
#include "club/members/PageClub.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Services.h"
#include "platform/print/FittedText.h"
#include "platform/print/Printer.h"

#include <QLocale>

namespace vako::ImpressionFiche {

namespace {

// An invalid date prints as nothing.
QString dateCourte(const QDate& d)
{
    return d.isValid() ? QLocale().toString(d, QLocale::ShortFormat) : QString();
}

QString ouiNon(bool b)
{
    return b ? QStringLiteral("OUI") : QStringLiteral("NON");
}

// The texts of the sheet end before the club logo of the footer (from
// 1700 across), and the belts frame before the right edge of the paper.
constexpr double DroiteTextes = 1650;
constexpr double DroiteCadre = 2090;
// Gap kept between a text cut to fit and the text or column after it.
constexpr double Ecart = 50;

// The lines of one section: heading, then lines at x = 100.
class Section {
public:
    explicit Section(PageClub& page) : m_page(page) {}

    // A heading in size 14 at x 100, followed by 50 units of space.
    void titre(const QString& t)
    {
        m_page.verifPage();
        m_page.police(14, false, true);
        m_page.texte(100, m_page.y, t);
        m_page.y += m_page.hauteurTexte(t) + 50;
    }
    // A line of size 12, then y grows by its height plus `ecart`.
    void ligne(const QString& t, double ecart = 25)
    {
        m_page.verifPage();
        m_page.police(12);
        // The text is fitted between x 100 and DroiteTextes, a width of 1550.
        printWithin(m_page.imprimante(), 100, m_page.y, DroiteTextes - 100, t);
        m_page.y += m_page.hauteurTexte(t) + ecart;
    }

private:
    PageClub& m_page;
};

void tableTarifs(PageClub& page, const DonneesFiche& d)
{
    const FicheJudoka& j = d.judoka;
    // Amounts only for a tariff that exists and was chosen.
    const bool montants = d.tarif && j.desTarifs.compare(QStringLiteral("Non défini"), Qt::CaseInsensitive) != 0;
    const QString etiquettes[6] = {QStringLiteral("Licence"), QStringLiteral("1er Timestre"),
                                   QStringLiteral("2nd Timestre"), QStringLiteral("3ème Timestre"),
                                   QStringLiteral("Divers"), QStringLiteral("Enveloppes")};
    const QString sommes[6] = {montants ? d.tarif->licence : QString(), montants ? d.tarif->unTri : QString(),
                               montants ? d.tarif->deuxTri : QString(), montants ? d.tarif->troisTri : QString(),
                               montants ? d.tarif->divers : QString(), montants ? d.tarif->enveloppes : QString()};
    const bool payes[6] = {j.P_licence, j.P_1tri, j.P_2tri, j.P_3tri, j.P_div, j.P_env};

    page.verifPage();
    page.police(12);
    // All three rows share one height, 1.25 times that of a size-12 line.
    const double rangee = 1.25 * page.hauteurTexte(QStringLiteral("Licence"));
    double x = 100;
    for (int c = 0; c < 6; ++c) {
        // Each column is as wide as its label plus 50: a label 120 wide gives a 170-wide column,
        // the label starting at x + 25.
        const double largeur = page.largeurTexte(etiquettes[c]) + 50;
        const QString cellules[3] = {etiquettes[c], sommes[c], ouiNon(payes[c])};
        for (int r = 0; r < 3; ++r) {
            const double haut = page.y + r * rangee;
            page.cadre(x, haut, largeur, rangee);
            // Empty cells, such as blank amounts, keep their frame.
            if (cellules[r].isEmpty())
                continue;
            if (r == 0)
                page.texte(x + 25, haut + 5, cellules[r]);
            else
                printCentredWithin(page.imprimante(), x + 10, x + largeur - 10, haut + 5, cellules[r]);
        }
        x += largeur;
    }
    // y moves on in two steps totalling 2.75 line heights (1.25 + 1.5) plus 100.
    page.y += rangee + 50;
    page.y += 1.5 * page.hauteurTexte(QStringLiteral("Enveloppes")) + 50;
}

// The frame and its entries are placed at fixed coordinates, without verifPage, on the page where
// the sheet ended.
void ceintures(PageClub& page, const FicheJudoka& j)
{
    page.police(14, false, true);
    page.texte(800, 2100, QStringLiteral("Ceintures"));
    page.ligne(790, 2090, 790, 2870);
    page.ligne(790, 2090, DroiteCadre, 2090);
    page.police(11);
    const auto& liste = ceinturesObtenues();
    // Belts 0 to 8 fill a left column at x 840, the rest a right column at x 1495 with k
    // restarting at 0; belt 10 sits one step of 78 below the top of the right column.
    for (int i = 0; i < NbCeinturesObtenues; ++i) {
        const QString t = liste[i].etiquette
            + (j.ceintureObtenue[i] ? dateCourte(j.ceintureDate[i]) : QStringLiteral("Non"));
        const int k = i < 9 ? i : i - 9;
        const double x = i < 9 ? 840 : 1495;
        // Left entries are cut at 1445, Ecart before the right column, right ones at DroiteCadre,
        // widths of 605 and 595.
        printWithin(page.imprimante(), x, 2150 + page.hauteurTexte(t) + 78 * k, (i < 9 ? 1495 - Ecart : DroiteCadre) - x, t);
    }
}

} // namespace

// Nothing only when the member row is missing; a missing family, course or tariff is left to the
// ListesClub readers.
std::optional<DonneesFiche> lire(dao::Database& db, int Number)
{
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Judokas WHERE Number = ?"), {Number});
    if (rs->eof())
        return std::nullopt;
    DonneesFiche d;
    d.judoka = lireFiche(*rs);
    // Closed before the lookups below run their own queries.
    rs->close();
    d.famille = ListesClub::famille(db, d.judoka.nfamille);
    d.cours = ListesClub::designationCours(db, d.judoka.ncours);
    d.tarif = ListesClub::tarif(db, d.judoka.desTarifs);
    return d;
}

QString textePied(const ClubIdentity& club, const QDate& aujourdhui)
{
    return club.Nom_Club + QStringLiteral(". Fiche judoka au ") + dateCourte(aujourdhui)
        + QStringLiteral(". Edité avec VAKO.EXE");
}

void dessine(PageClub& page, const DonneesFiche& d, bool avecTarifs)
{
    dessineFiche(page, d, avecTarifs);
    page.fin();
}

void dessineFiche(PageClub& page, const DonneesFiche& d, bool avecTarifs)
{
    const FicheJudoka& j = d.judoka;
    // Starts at the top of the page; a frame 250 by 300 sits at the upper left, at (150, 100).
    page.y = PageClub::Haut;
    page.cadre(150, 100, 250, 300);

    // The surname and the first name end before the text at their right.
    Printer& p = page.imprimante();
    // The date text is measured in size 12 first, so the surname in size 24 can be cut Ecart
    // before the point where the right-aligned date begins.
    page.verifPage();
    page.police(12);
    const QString ne = QStringLiteral("né(e) le : ") + dateCourte(j.naissance);
    const double debutNe = PageClub::Largeur - page.largeurTexte(ne);
    page.police(24, true);
    printWithin(p, 500, page.y, debutNe - Ecart - 500, j.nom);
    const double hNom = page.hauteurTexte(j.nom);
    page.police(12);
    page.texte(debutNe, page.y, ne);
    // The line advances by the surname's height, the larger of the two fonts.
    page.y += hNom + 75;

    page.verifPage();
    page.police(14, false, true);
    // Same layout as the surname line: the licence is measured in its own font and right-aligned,
    // the first name cut before it.
    const QString licence = QStringLiteral("Licence n° : ") + j.licence;
    const double debutLicence = PageClub::Largeur - page.largeurTexte(licence);
    page.police(20, true);
    printWithin(p, 500, page.y, debutLicence - Ecart - 500, j.prenom);
    const double hPrenom = page.hauteurTexte(j.prenom);
    page.police(14, false, true);
    page.texte(debutLicence, page.y, licence);
    page.y += hPrenom + 100;

    Section s(page);
    s.titre(QStringLiteral("Coordonnées"));
    s.ligne(j.adresse);
    s.ligne(j.adresseSuite);
    s.ligne(j.codePostal + QLatin1Char(' ') + j.ville);
    s.ligne(QStringLiteral("Téléphone fixe : ") + j.ntel + QStringLiteral(", portable : ") + j.ntelp, 100);

    s.titre(QStringLiteral("Famille"));
    // Without a family, one line "Non définie" takes the place of the three family lines.
    if (d.famille) {
        const Famille& f = *d.famille;
        s.ligne(f.nom + QLatin1Char(' ') + f.prenom);
        s.ligne(f.adresse + QLatin1Char(' ') + f.adresseSuite + QStringLiteral(", ") + f.codePostal
                + QLatin1Char(' ') + f.ville);
        s.ligne(QStringLiteral("Téléphone fixe : ") + f.tel + QStringLiteral(", portable : ") + f.telp
                    + QStringLiteral(", bureau : ") + f.telb,
                100);
    } else {
        s.ligne(QStringLiteral("Non définie"), 100);
    }

    s.titre(QStringLiteral("Info-Club"));
    s.ligne(j.club.toUpper() + QStringLiteral(", n°") + j.licenceClub);
    // Spacing after the course line is 25 when the tariff line follows, 50 otherwise.
    s.ligne(QStringLiteral("Cours : ") + d.cours, avecTarifs ? 25 : 50);
    if (avecTarifs) {
        s.ligne(QStringLiteral("Tarifs : ") + j.desTarifs, 50);
        tableTarifs(page, d);
    }
    s.ligne(QStringLiteral("Certificat médical : ")
                + (j.certificat ? QStringLiteral("Reçu") : QStringLiteral("Non remis à ce jour")),
            100);

    s.titre(QStringLiteral("Compétition"));
    s.ligne(QStringLiteral("Poids : ") + j.poids + QStringLiteral("Kg"), 50);
    s.ligne(QStringLiteral("Ceinture : ") + j.ceinture, 50);
    s.ligne(QStringLiteral("Demande de résultats : ") + ouiNon(j.demandeResultats), 50);

    // Drawn last, as it does not use y.
    ceintures(page, j);
}

bool imprime(Services& services, const ClubIdentity& club, const OuvreBaseClub& ouvre, int Number)
{
    Dialogs& ui = services.dialogs;
    // The tariff question comes before anything is read; the notice then warns that only saved
    // data is printed.
    const bool avecTarifs = ui.askYesNo(QStringLiteral("Imprimer les tarifs ?"));
    ui.inform(QStringLiteral("Le logiciel va imprimer seulement les données enregistrées"));
    std::optional<DonneesFiche> donnees;
    try {
        // The busy cursor covers only the read and ends with the try block.
        BusyCursor sablier(ui);
        auto db = ouvre();
        donnees = lire(*db, Number);
    } catch (const dao::DaoError& e) {
        signaleEchec(ui, QStringLiteral("Une erreur s'est produite."), e);
        return false;
    }
    if (!donnees) {
        ui.inform(QStringLiteral("Judoka non trouvé"));
        return false;
    }
    // The footer holds today's date from the services clock.
    PageClub page(services, club, textePied(club, services.clock.today()));
    // A refused or cancelled printer choice ends the run without a message.
    if (!page.choisitImprimante())
        return false;
    BusyCursor sablier(ui);
    dessine(page, *donnees, avecTarifs);
    // Drawing does not throw; the printer's last error is checked once the page is finished.
    const QString erreur = page.imprimante().lastError();
    if (!erreur.isEmpty()) {
        ui.message(QStringLiteral("Une erreur s'est produite.\n") + erreur, MsgIcon::Critical);
        return false;
    }
    return true;
}

} // namespace vako::ImpressionFiche
