#pragma once
// Class11: structure check of an open database against the expected schema
// (Def_Champ). A missing table or field is created, so a file of an older
// layout gains what it lacks with its data untouched. Shared by the
// competition and the club databases.

#include "platform/db/Database.h"
#include "platform/dialogs/Services.h"

#include <QString>
#include <QVariant>

namespace vako {

class Class11 {
public:
    explicit Class11(Services& services) : m_services(services) {}

    // Checks every table of kind `nom_db` ("competition" or "club"), with
    // the progress window Form107 (its caption names `nom`, by default the
    // file of `base`). Returns false when an error ended it.
    bool VERIF_DB(dao::Database& base, const QString& nom_db, const QString& nom = QString());

    // Checks and completes one table; throws the engine's error for the
    // caller to report (competition kind), reports field errors itself
    // (club kind).
    void Verif_Table(dao::Database& base, const QString& nom_db, const QString& table,
                     ProgressWindow* progress = nullptr);

    // Makes sure table property `name` exists with `value`: created when
    // missing, written when different. Failures are ignored.
    static void Assure_Propriete(dao::Database& base, const QString& table, const QString& name,
                                 int type, const QVariant& value);

private:
    Services& m_services;
};

} // namespace vako
