/*
 * Fills the lookup tables of a list in one pass over each source. The clubs, belts and age
 * categories are read by their own queries, and the weight categories through
 * CategoriesDePoids::lireToutes. The -2 entry is added last. Each recordset is scoped to its own
 * block, so it goes out of scope before the next query opens.
 */
#include "competition/entries/ListTexts.h"

#include "common/FieldText.h"
#include "common/NameCase.h"
#include "competition/db/CategoriesDePoids.h"
#include "platform/db/Recordset.h"

namespace vako {

ListTexts ListTexts::lire(dao::Database& db)
{
    ListTexts t;
    {
        auto rs = db.openRecordset(QStringLiteral("SELECT C_ID, C_Nom FROM Clubs"));
        // A duplicate C_ID keeps the last row read, since QHash::insert replaces the earlier
        // value.
        for (; !rs->eof(); rs->moveNext())
            t.clubs.insert(rs->value(0).toInt(), Texte_Champ(rs->value(1)));
    }
    {
        auto rs = db.openRecordset(QStringLiteral("SELECT CE_ID, CE_Grade FROM Ceintures"));
        for (; !rs->eof(); rs->moveNext())
            t.ceintures.insert(rs->value(0).toInt(), nameCase(Texte_Champ(rs->value(1))));
    }
    CategoriesDePoids::lireToutes(db, t.categoriesPoids);
    // Inserted after the read, so it replaces any -2 that came from the table.
    t.categoriesPoids.insert(-2, QStringLiteral("Toutes catégories"));
    {
        auto rs = db.openRecordset(QStringLiteral("SELECT CA_ID, CA_Nom_M, CA_Nom_F FROM Cata"));
        for (; !rs->eof(); rs->moveNext()) {
            const int id = rs->value(0).toInt();
            // Two entries per category, false for the CA_Nom_M name and true for the CA_Nom_F
            // name, matching the sex argument of categorieAge.
            t.categoriesAge.insert(qMakePair(id, false), Texte_Champ(rs->value(1)));
            t.categoriesAge.insert(qMakePair(id, true), Texte_Champ(rs->value(2)));
        }
    }
    return t;
}

} // namespace vako
