#pragma once
// A club with a few members and attendance rows, its name set, and the
// helpers the backup and restore tests share.

#include "app/ClubIdentity.h"
#include "app/ProgramFolders.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"
#include "support/ClubFixture.h"
#include "support/ClubGenerator.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace vako::test {

inline const QString kNomClub = QStringLiteral("JUDO CLUB DE VAKO");
inline const QString kMotDePasseSauv = QStringLiteral("Sauv-2026");

inline QByteArray contenu(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

inline void ecrit(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// Every row of every table, field by field, in row order.
inline QStringList lignes(dao::Database& db)
{
    QStringList out;
    for (const QString& t : db.tableNames()) {
        auto rs = db.openRecordset(QStringLiteral("SELECT * FROM [%1]").arg(t));
        for (; !rs->eof(); rs->moveNext()) {
            QStringList champs{t};
            for (const QString& f : rs->fieldNames())
                champs << f + QLatin1Char('=') + rs->value(f).toString();
            out << champs.join(QLatin1Char('|'));
        }
    }
    return out;
}

// Files of a folder, hidden ones included.
inline QStringList fichiers(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

class SauvegardeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClubIdentity::current().Nom_Club = kNomClub;
        club = createClubDatabase();
        auto db = openClubDatabase();
        fillClub(*db, ClubSize{30, 12, 5, 4, 300});
        db->close();
        dossier = ProgramFolders::path(QStringLiteral("sauvegardes"));
        QDir().mkpath(dossier);
        sauvegarde = dossier + QStringLiteral("/club.sjd");
    }
    void TearDown() override { dao::Workspace::defaultWorkspace().close(); }

    TestServices ts;
    QString club;
    QString dossier;
    QString sauvegarde;
};

} // namespace vako::test
