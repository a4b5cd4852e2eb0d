#include "common/Class11.h"

#include "common/Def_Champ.h"
#include "common/EngineErrors.h"

#include <memory>

namespace vako {

namespace {

const dao::FieldDef* findField(const dao::TableInfo& info, const QString& name)
{
    for (const dao::FieldDef& f : info.fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

bool isClub(const QString& nom_db)
{
    return nom_db.toUpper() == QLatin1String("CLUB");
}

} // namespace

bool Class11::VERIF_DB(dao::Database& base, const QString& nom_db, const QString& nom)
{
    std::unique_ptr<ProgressWindow> progress = m_services.dialogs.progress(
        QStringLiteral("Form107"), QStringLiteral("Ouverture de ") + (nom.isEmpty() ? base.name() : nom));
    // One transaction for the whole check: a single sync instead of one per
    // table or field. What was completed before an error is kept.
    base.beginTrans();
    try {
        for (const QString& table : Def_Tables(nom_db))
            Verif_Table(base, nom_db, table, progress.get());
        base.commitTrans();
    } catch (const dao::DaoError& e) {
        logEngineError(e, "VERIF_DB");
        try {
            base.commitTrans();
        } catch (const dao::DaoError&) {
            base.rollback();
        }
        progress.reset();
        m_services.dialogs.inform(
            QStringLiteral("Erreur n°%1 lors de la vérification de la base de données !").arg(e.number()),
            MsgIcon::Exclamation);
        return false;
    }
    return true;
}

void Class11::Verif_Table(dao::Database& base, const QString& nom_db, const QString& table,
                          ProgressWindow* progress)
{
    const bool club = isClub(nom_db);
    if (progress)
        progress->setLabel(QStringLiteral("table"), table);

    const QList<ChampDef> champs = Def_Champs(nom_db, table);
    if (champs.isEmpty())
        return;

    if (!base.hasTable(table)) {
        // A new table gets all its fields at once; the walk below then
        // finds them in place.
        QList<dao::FieldDef> fields;
        for (const ChampDef& champ : champs)
            fields << champ.fieldDef();
        base.createTable(table, fields);
    }
    dao::TableInfo info = base.table(table);

    for (const ChampDef& champ : champs) {
        if (progress)
            progress->setLabel(QStringLiteral("Champ"), champ.nom);
        const dao::FieldDef* existing = findField(info, champ.nom);
        if (!existing) {
            try {
                base.appendField(info.name, champ.fieldDef());
            } catch (const dao::DaoError& e) {
                if (!club)
                    throw;
                logEngineError(e, "Verif_Table");
                m_services.dialogs.inform(
                    QStringLiteral("Erreur n°%1 lors de la création du champ #%2# de la table [%3]")
                        .arg(e.number()).arg(champ.nom, info.name),
                    MsgIcon::Exclamation);
                continue;
            }
            info = base.table(table);
        } else if (existing->type != champ.type) {
            // The engine converts the stored values, or refuses when one
            // would not fit: the refusal is reported and the field kept.
            try {
                base.alterField(info.name, existing->name, champ.type, champ.taille);
            } catch (const dao::DaoError& e) {
                if (!club)
                    throw;
                logEngineError(e, "Verif_Table");
                m_services.dialogs.inform(
                    QStringLiteral("Erreur n°%1 lors de la vérification du champ #%2# de la table [%3]")
                        .arg(e.number()).arg(champ.nom, info.name),
                    MsgIcon::Exclamation);
                continue;
            }
            info = base.table(table);
        }
        // A field of the right type keeps its size.
    }

    if (club)
        Assure_Propriete(base, info.name, QStringLiteral("Separable"), dao::dbBoolean,
                         info.name.compare(QLatin1String("Judokas"), Qt::CaseInsensitive) == 0);
}

void Class11::Assure_Propriete(dao::Database& base, const QString& table, const QString& name, int type,
                               const QVariant& value)
{
    try {
        if (!base.hasProperty(name, table)) {
            base.createProperty(name, type, value, table);
            return;
        }
        if (base.property(name, table) != value)
            base.setProperty(name, value, table);
    } catch (const dao::DaoError& e) {
        // Properties are a convenience for the backups: never fatal.
        logEngineError(e, "Assure_Propriete");
    }
}

} // namespace vako
