/*
 * Prints the recap sheets as one document. Imprime_Recap opens the printer, reads the whole
 * database into memory and closes it. A Recap then walks the ticked year rows, gathering the
 * members born that year, or earlier on the last row. For each member it draws a family band and
 * the member row, then the blank rows and a footer, breaking pages through place. A failed read or
 * page break kills the document; a run that drew nothing is killed with a notice.
 */
#include "club/reports/ImprimeRecap.h"

#include "club/members/Echec.h"
#include "club/members/PageClub.h"
#include "club/reports/AnneesRecap.h"
#include "club/reports/DonneesRecap.h"
#include "club/reports/EchecImpression.h"
#include "club/reports/ImpressionRecap.h"
#include "platform/dialogs/Services.h"
#include "platform/print/Printer.h"

namespace vako {

namespace {

// One run: the sheets of the rows ticked, on the page set up.
class Recap {
public:
    Recap(PageClub& page, Dialogs& ui, const ClubIdentity& club, const OptionsRecap& o, const DonneesRecap& d,
          const QDate& aujourdhui)
        : m_p(page.imprimante()), m_o(o), m_d(d), m_imp(page, ui, club, o, aujourdhui), m_categories(lireAnneesRecap())
    {
    }

    // False when a page break failed.
    bool imprime()
    {
        // Rows are taken in index order; only the row at RangEtAvant widens its sheet to earlier
        // years.
        for (int rang = 0; rang < OptionsRecap::NbAnnees; ++rang) {
            if (!m_o.cochees[rang])
                continue;
            bool ok = false;
            // " 2012 " gives 2012. An empty or non-numeric entry fails here, so no ticked row
            // after it is printed.
            const int annee = m_o.annees[rang].trimmed().toInt(&ok);
            // A ticked row without year ends the run.
            if (!ok)
                break;
            if (!feuille(annee, rang == OptionsRecap::RangEtAvant))
                return false;
        }
        return true;
    }

    bool quelqueChose() const { return m_quelqueChose; }

private:
    // The sheet of one year; nothing when nobody was born then.
    bool feuille(int an, bool etAvant)
    {
        QList<const FicheJudoka*> nes;
        for (const FicheJudoka& j : m_d.judokas) {
            // A member without birth date is of no year.
            if (j.naissance.isValid() && (j.naissance.year() == an || (etAvant && j.naissance.year() < an)))
                nes << &j;
        }
        if (nes.isEmpty())
            return true;
        // Each sheet on pages of its own.
        if (m_quelqueChose && !nouvellePage())
            return false;
        m_quelqueChose = true;
        // The age group is looked up by year in the category table, then put in first-capital
        // form.
        const QString groupe = m_imp.majuscule1(cLass1::Cherche_cat(m_categories, float(an)));
        // Page numbering and the row count restart per sheet. The total passed on includes the
        // blank rows, so the footer's page total counts their pages too.
        m_imp.page = 0;
        m_imp.lignesPage = 0;
        m_imp.Entete_Recap(an, etAvant, groupe, int(nes.size()) + m_o.lignesVierges);
        for (const FicheJudoka* j : std::as_const(nes)) {
            // place runs before each band and row, so a page is broken before drawing, never
            // after.
            if (!place())
                return false;
            // A null family makes Ligne_Parents draw nothing, leaving y unchanged.
            m_imp.Ligne_Parents(m_d.famille(j->nfamille));
            m_imp.Ligne_Judoka(ligneRecap(*j, m_imp.majuscule1(j->prenom), m_d.tarif(j->desTarifs), m_o));
        }
        const LigneRecap vierge = ligneVierge(m_o);
        for (int i = 0; i < m_o.lignesVierges; ++i) {
            if (!place())
                return false;
            m_imp.Ligne_Parents(nullptr, true);
            m_imp.Ligne_Judoka(vierge);
        }
        // Footer of the sheet's last page; earlier pages get theirs in place.
        m_imp.Pied_Recap();
        return true;
    }

    // Room for one more row: a full page is ended and the head printed on
    // the next.
    bool place()
    {
        // With R = 6, rows 1 to 6 fill the page. The seventh prints the footer, breaks the page,
        // repeats the head and counts itself as row 1.
        if (m_imp.lignesPage < m_imp.R) {
            ++m_imp.lignesPage;
            return true;
        }
        m_imp.Pied_Recap();
        if (!nouvellePage())
            return false;
        m_imp.repeteEntete();
        m_imp.lignesPage = 1;
        return true;
    }

    bool nouvellePage()
    {
        m_p.newPage();
        // The only sign of success is an empty lastError after newPage.
        return m_p.lastError().isEmpty();
    }

    Printer& m_p;
    const OptionsRecap& m_o;
    const DonneesRecap& m_d;
    ImpressionRecap m_imp;
    QList<LigneAnnees> m_categories;
    bool m_quelqueChose = false;
};

} // namespace

bool Imprime_Recap(Services& services, const ClubIdentity& club, const OuvreBaseClub& ouvre,
                   const OptionsRecap& options)
{
    Dialogs& ui = services.dialogs;
    BusyCursor sablier(ui);
    // No footer text is given to the page; each sheet draws its own in Pied_Recap.
    PageClub page(services, club, QString());
    if (!page.imprimanteCourante(true, QStringLiteral("Tableau récapitulatif")))
        return false;
    Printer& p = page.imprimante();

    DonneesRecap donnees;
    try {
        auto db = ouvre();
        donnees = lireDonneesRecap(*db);
        // Closed before drawing, since every row is then held in donnees.
        db->close();
    } catch (const dao::DaoError& e) {
        // The document opened by imprimanteCourante is killed before the engine error is shown.
        p.killDoc();
        signaleEchec(ui, texteErreurImpression(), e);
        return false;
    }

    Recap recap(page, ui, club, options, donnees, services.clock.today());
    if (!recap.imprime()) {
        abandonneImpression(ui, p);
        return false;
    }
    // Nothing drawn: no ticked year had a member born in it, or the first ticked row had no year.
    if (!recap.quelqueChose()) {
        p.killDoc();
        ui.inform(QStringLiteral("Judoka non trouvé"));
        return false;
    }
    return termineImpression(ui, p);
}

} // namespace vako
