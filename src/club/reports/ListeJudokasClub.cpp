/*
 * Builds the members' display lines, filters them by birth year, and keeps the two lists of the
 * choice window in step with a set of chosen lines. ImpressionFiches::lire matches chosen members
 * by that same line format.
 */
#include "club/reports/ListeJudokasClub.h"

#include "club/members/FicheJudoka.h"
#include "common/EngineErrors.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Dialogs.h"

namespace vako {

QString ligneJudoka(const FicheJudoka& j)
{
    return j.nom + QLatin1Char(' ') + j.prenom + QStringLiteral(", ") + j.licence;
}

bool neEn(const FicheJudoka& j, const QString& annee)
{
    if (annee.isEmpty())
        return true;
    // The year is compared as text: "2012" matches a 2012 birth, but " 2012" or "02012" never
    // does.
    return j.naissance.isValid() && QString::number(j.naissance.year()) == annee;
}

bool Charge_Liste_Club(Dialogs& ui, const OuvreBaseClub& ouvre, const QString& annee, QStringList& lignes)
{
    BusyCursor sablier(ui);
    try {
        auto db = ouvre();
        auto rs = db->openRecordset(QStringLiteral("select * from judokas order by nom_judoka, prénom_judoka"));
        for (; !rs->eof(); rs->moveNext()) {
            const FicheJudoka j = lireFiche(*rs);
            if (neEn(j, annee))
                lignes << ligneJudoka(j);
        }
    } catch (const dao::DaoError& e) {
        reportEngineError(ui, e);
        return false;
    }
    return true;
}

void ChoixJudokas::choisit(int i)
{
    if (i < 0 || i >= m_membres.size())
        return;
    // The line leaves the member list even when it is already chosen, so a duplicate is dropped
    // rather than chosen twice.
    const QString ligne = m_membres.takeAt(i);
    if (!m_ensemble.contains(ligne)) {
        m_ensemble.insert(ligne);
        m_choisis << ligne;
    }
}

void ChoixJudokas::rend(int i)
{
    if (i < 0 || i >= m_choisis.size())
        return;
    const QString ligne = m_choisis.takeAt(i);
    // Taking it out of the set lets the same line be chosen again later.
    m_ensemble.remove(ligne);
    m_membres << ligne;
}

void ChoixJudokas::ajouteTous()
{
    for (const QString& ligne : std::as_const(m_membres)) {
        if (!m_ensemble.contains(ligne)) {
            m_ensemble.insert(ligne);
            m_choisis << ligne;
        }
    }
    // Emptied even of the lines skipped as already chosen, so those lines leave both lists'
    // pending side.
    m_membres.clear();
}

} // namespace vako
