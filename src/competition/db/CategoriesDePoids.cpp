#include "competition/db/CategoriesDePoids.h"

#include "common/FieldText.h"
#include "common/LeadingNumber.h"
#include "platform/db/Recordset.h"

namespace vako {

CategoriesDePoids CategoriesDePoids::lire(dao::Database& db, int cata, bool sexe)
{
    QList<CategoriePoids> categories;
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Catp WHERE CP_Cata = ? ORDER BY val(cp_poids),cp_moins"),
                               {cata});
    for (; !rs->eof(); rs->moveNext()) {
        if (rs->value(QStringLiteral("CP_Sexe")).toBool() != sexe)
            continue;
        categories << CategoriePoids{fieldInt(*rs, QStringLiteral("CP_ID")),
                                     valOf(fieldText(*rs, QStringLiteral("CP_Poids"))),
                                     rs->value(QStringLiteral("CP_Moins")).toBool()};
    }
    return CategoriesDePoids(std::move(categories));
}

const CategoriePoids* CategoriesDePoids::categorie(double poids) const
{
    for (const CategoriePoids& c : m_categories)
        if (poids <= c.limite || (!c.moins && poids > c.limite))
            return &c;
    return nullptr;
}

} // namespace vako
