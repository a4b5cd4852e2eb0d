/*
 * Prints one sheet per chosen member into a single document. lire scans every member in name order
 * and keeps those whose display line is in the chosen set, fetching each family, course and tariff
 * through a per-run cache. Imprime_Fiches asks about tariffs, reads the data, opens the printer,
 * and draws the sheets with a page break between them. It then sends or abandons the document
 * through termineImpression.
 */
#include "club/reports/ImpressionFiches.h"

#include "app/ClubIdentity.h"
#include "club/members/Echec.h"
#include "club/members/PageClub.h"
#include "club/reports/EchecImpression.h"
#include "club/reports/ListeJudokasClub.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Services.h"
#include "platform/print/Printer.h"

#include <QHash>

namespace vako::ImpressionFiches {

namespace {

// A lookup read once per key.
template <typename Cle, typename Valeur, typename Lecture>
const Valeur& memorise(QHash<Cle, Valeur>& cache, const Cle& cle, Lecture lecture)
{
    // find and then insert gives one read per key. A value read as empty (nullopt or an empty
    // string) is still stored and is not read again.
    auto it = cache.find(cle);
    if (it == cache.end())
        it = cache.insert(cle, lecture());
    return *it;
}

} // namespace

QList<DonneesFiche> lire(dao::Database& db, const QSet<QString>& choisis)
{
    QList<DonneesFiche> fiches;
    // With nothing chosen, the member table is not even queried.
    if (choisis.isEmpty())
        return fiches;
    QHash<int, std::optional<Famille>> familles;
    QHash<int, QString> cours;
    QHash<QString, std::optional<Tarif>> tarifs;
    auto rs = db.openRecordset(QStringLiteral("select * from judokas order by nom_judoka, prénom_judoka"));
    for (; !rs->eof(); rs->moveNext()) {
        DonneesFiche d;
        d.judoka = lireFiche(*rs);
        // Selection goes by display line, so members sharing name, first name and licence are
        // either all taken or all skipped.
        if (!choisis.contains(ligneJudoka(d.judoka)))
            continue;
        const FicheJudoka& j = d.judoka;
        // The lambdas read j and db by reference, but they run inside memorise, before d is moved,
        // so each member gets the lookup for his own key.
        d.famille = memorise(familles, j.nfamille, [&] { return ListesClub::famille(db, j.nfamille); });
        d.cours = memorise(cours, j.ncours, [&] { return ListesClub::designationCours(db, j.ncours); });
        d.tarif = memorise(tarifs, j.desTarifs, [&] { return ListesClub::tarif(db, j.desTarifs); });
        fiches << std::move(d);
    }
    return fiches;
}

bool Imprime_Fiches(Services& services, const ClubIdentity& club, const OuvreBaseClub& ouvre,
                    const QSet<QString>& choisis)
{
    Dialogs& ui = services.dialogs;
    BusyCursor sablier(ui);
    // Asked before any reading, so the question appears even when nothing ends up printed.
    const bool avecTarifs = ui.askYesNo(QStringLiteral("Imprimer les tarifs"));
    QList<DonneesFiche> fiches;
    try {
        auto db = ouvre();
        fiches = lire(*db, choisis);
    } catch (const dao::DaoError& e) {
        signaleEchec(ui, texteErreurImpression(), e);
        return false;
    }
    // No chosen line matched a member: false, with no message and no printer opened.
    if (fiches.isEmpty())
        return false;

    PageClub page(services, club, ImpressionFiche::textePied(club, services.clock.today()));
    if (!page.imprimanteCourante(false, QStringLiteral("Fiches judokas")))
        return false;
    Printer& p = page.imprimante();
    for (int i = 0; i < fiches.size(); ++i) {
        if (i > 0)
            page.nouvellePage();
        // Checked after the page break, so a failed break stops the loop before the next sheet is
        // drawn.
        if (!p.lastError().isEmpty())
            break;
        ImpressionFiche::dessineFiche(page, fiches[i], avecTarifs);
    }
    // A batch with sheets missing is never sent.
    if (p.lastError().isEmpty())
        page.pied();
    return termineImpression(ui, p);
}

} // namespace vako::ImpressionFiches
