#pragma once
// The weight categories of one age category and sex, loaded once, and the
// category of a weight found among them in memory (the rule of
// Class6::Trouve_Catp): the first category, lightest first and an up-to
// category before the over one of the same weight, whose limit is not below
// the weight, or the over category when the weight lies above it.

#include "platform/db/Database.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace vako {

struct CategoriePoids {
    int id = -1;
    double limite = 0;
    bool moins = true;   // up-to category
};

// Display text of a weight category: -30Kg for 30 kg and below, +46Kg above 46 kg.
QString texteCategoriePoids(bool moins, const QString& poids);

class CategoriesDePoids {
public:
    CategoriesDePoids() = default;
    explicit CategoriesDePoids(QList<CategoriePoids> categories) : m_categories(std::move(categories)) {}
    // Reads the categories of (cata, sexe) in weight order.
    static CategoriesDePoids lire(dao::Database& db, int cata, bool sexe);
    // Reads every category in one query, by (age category, sex), each list in
    // the weight order of lire(); `textes` receives each category's display text.
    static QHash<QPair<int, bool>, CategoriesDePoids> lireToutes(dao::Database& db, QHash<int, QString>& textes);

    // The category of the weight; nullptr when none fits.
    const CategoriePoids* categorie(double poids) const;
    // Id of the category of the weight; -1 when none fits.
    int trouve(double poids) const
    {
        const CategoriePoids* c = categorie(poids);
        return c ? c->id : -1;
    }
    const QList<CategoriePoids>& liste() const { return m_categories; }

private:
    QList<CategoriePoids> m_categories;
};

} // namespace vako
