/*
 * Loads weight categories from the Catp table in weight order, for one age category and sex or for
 * all of them grouped by that pair. The category of a weight is then found by a linear scan of a
 * loaded list. That scan relies on the query's order, so a list given to the constructor must
 * already be in it.
 */
#include "competition/db/CategoriesDePoids.h"

#include "common/FieldText.h"
#include "common/LeadingNumber.h"
#include "platform/db/Recordset.h"

namespace vako {

namespace {
// Weight order: lightest first, an up-to category before the over one of the same weight.
const QString kOrdrePoids = QStringLiteral(" ORDER BY val(cp_poids),cp_moins");

CategoriePoids categorieLue(const dao::Recordset& rs)
{
    // The limit is read through valOf, the same leading-number reading as the ORDER BY's val(), so
    // "46 kg" gives 46.
    return {fieldInt(rs, QStringLiteral("CP_ID")), valOf(fieldText(rs, QStringLiteral("CP_Poids"))),
            rs.value(QStringLiteral("CP_Moins")).toBool()};
}
} // namespace

QString texteCategoriePoids(bool moins, const QString& poids)
{
    return (moins ? QStringLiteral("-") : QStringLiteral("+")) + poids + QStringLiteral("Kg");
}

CategoriesDePoids CategoriesDePoids::lire(dao::Database& db, int cata, bool sexe)
{
    QList<CategoriePoids> categories;
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Catp WHERE CP_Cata = ?") + kOrdrePoids, {cata});
    // Sex is filtered here, not in SQL; the list keeps the query's order.
    for (; !rs->eof(); rs->moveNext())
        if (rs->value(QStringLiteral("CP_Sexe")).toBool() == sexe)
            categories << categorieLue(*rs);
    return CategoriesDePoids(std::move(categories));
}

QHash<QPair<int, bool>, CategoriesDePoids> CategoriesDePoids::lireToutes(dao::Database& db, QHash<int, QString>& textes)
{
    QHash<QPair<int, bool>, CategoriesDePoids> parCategorie;
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Catp") + kOrdrePoids);
    for (; !rs->eof(); rs->moveNext()) {
        const CategoriePoids c = categorieLue(*rs);
        parCategorie[qMakePair(fieldInt(*rs, QStringLiteral("CP_Cata")), rs->value(QStringLiteral("CP_Sexe")).toBool())]
            .m_categories
            << c;
        textes.insert(c.id, texteCategoriePoids(c.moins, fieldText(*rs, QStringLiteral("CP_Poids"))));
    }
    return parCategorie;
}

const CategoriePoids* CategoriesDePoids::categorie(double poids) const
{
    for (const CategoriePoids& c : m_categories)
        if (poids <= c.limite || (!c.moins && poids > c.limite))
            return &c;
    return nullptr;
}

} // namespace vako
