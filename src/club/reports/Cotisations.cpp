/*
 * Reads tariffs into parallel lists, finds a member's tariff by designation through a cache, and
 * sums each member into a family's dues in cents.
 */
#include "club/reports/Cotisations.h"

#include "club/reports/TableCopiee.h"
#include "platform/db/SqlFunctions.h"

namespace vako {

TarifsLus::TarifsLus(dao::Recordset& rs)
{
    for (; !rs.eof(); rs.moveNext()) {
        m_designations << rs.value(QStringLiteral("Dés_tar")).toString();
        m_tarifs << TarifLu{rs.value(QStringLiteral("Licence")), rs.value(QStringLiteral("un_tri")),
                            rs.value(QStringLiteral("deux_tri")), rs.value(QStringLiteral("trois_tri")),
                            rs.value(QStringLiteral("Divers")), rs.value(QStringLiteral("env"))};
    }
}

const TarifLu* TarifsLus::cherche(const QVariant& designation) const
{
    if (designation.isNull())
        return nullptr;
    const QString d = designation.toString();
    // Both hits and misses are cached (a miss as -1), so each distinct designation is scanned for
    // only once.
    auto it = m_trouves.constFind(d);
    if (it == m_trouves.constEnd()) {
        int trouve = -1;
        // The loop stops at the first equal designation, so a duplicate later in the record set is
        // never returned.
        for (int i = 0; i < m_designations.size() && trouve < 0; ++i)
            if (dao::detail::compareText(m_designations.at(i), d) == 0)
                trouve = i;
        it = m_trouves.insert(d, trouve);
    }
    return *it < 0 ? nullptr : &m_tarifs.at(*it);
}

Reglement Reglement::du(const dao::Recordset& membre)
{
    const auto paye = [&](const char* champ) { return membre.value(QString::fromLatin1(champ)).toBool(); };
    return {paye("P_licence"), paye("P_1tri"), paye("P_2tri"), paye("P_3tri"), paye("P_div"), paye("P_env")};
}

void Cotisation::ajoute(const TarifLu& tarif, const Reglement& reglement)
{
    const qint64 licence = centimes(tarif.licence), un = centimes(tarif.unTri), deux = centimes(tarif.deuxTri),
                 trois = centimes(tarif.troisTri), divers = centimes(tarif.divers);
    total += un + deux + trois + licence + divers;
    // Example: prices of 4000, 5000, 5000, 5000 and 0 cents with licence and first term paid add
    // 19000 to total and 9000 to regle.
    regle += (reglement.licence ? licence : 0) + (reglement.unTri ? un : 0) + (reglement.deuxTri ? deux : 0)
             + (reglement.troisTri ? trois : 0) + (reglement.divers ? divers : 0);
    const int env = tarif.env.toInt();
    enveloppes += env;
    // The envelopes count as missing only when P_env is not set, all or nothing per member.
    if (!reglement.enveloppes)
        enveloppesManquantes += env;
}

} // namespace vako
