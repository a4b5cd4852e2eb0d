#pragma once
// The categories file of the club side, <root>/program/fichcomm/categorie.mdb
// (no password): the years of birth of each age group (table Années), the
// fourteen weight-category tables and the fight times (Temps). Created when
// missing; its tables are completed at every club command.

#include "platform/db/Database.h"
#include "platform/dialogs/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace vako {

// One row of Années; -1 for a year the group does not have.
struct LigneAnnees {
    QString groupe;
    int annee1 = -1;
    int annee2 = -1;
    int annee3 = -1;
};

class FichierCategories {
public:
    explicit FichierCategories(Dialogs& ui) : m_ui(ui) {}

    static QString chemin();
    // The eight age groups, youngest first: "Baby" ... "Senior".
    static const QStringList& groupes();
    // The fourteen weight-category tables.
    static const QStringList& tablesPoids();

    // The check run before a club window: opens the file (creating it when
    // missing), completes its tables, closes it. When Années holds no row,
    // says "Catégories d'age non définies" and opens the age-category
    // window (`fenetreMontree` then set). False, after the error box, when
    // the file cannot be opened or created.
    bool open_db_cat(bool* fenetreMontree = nullptr);

    // Opens the file, creating it and completing its tables first when it
    // is missing. Throws the engine's error.
    std::unique_ptr<dao::Database> ouvre();

    // The rows of Années, taken in the order of the groups (not the order
    // of storage); a group without row is left out.
    static QList<LigneAnnees> lireAnnees(dao::Database& db);

private:
    // Completes the three kinds of tables; true when Années is empty.
    bool verifieTables(dao::Database& db);

    Dialogs& m_ui;
};

} // namespace vako
