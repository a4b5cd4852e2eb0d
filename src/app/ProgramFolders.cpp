/*
 * Builds every fixed path of the program from one root, taken from VAKO_ROOT or the home folder,
 * and creates the folder tree at start-up. The settings, logo and club database paths all go
 * through path().
 */
#include "app/ProgramFolders.h"

#include <QDir>
#include <QStringList>

namespace vako {

QString ProgramFolders::root()
{
    // An empty VAKO_ROOT counts as unset; a set one is cleaned, so "/data/vako/" becomes
    // "/data/vako".
    const QByteArray env = qgetenv("VAKO_ROOT");
    if (!env.isEmpty())
        return QDir::cleanPath(QString::fromLocal8Bit(env));
    return QDir::homePath() + QStringLiteral("/vako");
}

QString ProgramFolders::path(const QString& relative)
{
    // Only the relative part is lowered and given forward slashes: "Program\\Club" gives root +
    // "/program/club", while the root keeps its own case.
    QString rel = relative.toLower();
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return root() + QLatin1Char('/') + rel;
}

QString ProgramFolders::program() { return path(QStringLiteral("program")); }
QString ProgramFolders::settingsFile() { return path(QStringLiteral("program/settings.ini")); }
QString ProgramFolders::logoFile() { return path(QStringLiteral("program/logo.bmp")); }
QString ProgramFolders::clubDatabase() { return path(QStringLiteral("program/club/club.vak")); }

QString ProgramFolders::floppy()
{
    const QByteArray env = qgetenv("VAKO_FLOPPY");
    if (!env.isEmpty())
        return QDir::cleanPath(QString::fromLocal8Bit(env));
    return root() + QStringLiteral("/disquette");
}

QStringList ProgramFolders::tree()
{
    return {root(),
            path(QStringLiteral("program")),
            path(QStringLiteral("program/club")),
            path(QStringLiteral("program/fichcomp")),
            path(QStringLiteral("extentio")),
            path(QStringLiteral("program/gestion")),
            path(QStringLiteral("program/fichcomm")),
            path(QStringLiteral("program/fichoffi"))};
}

QStringList ProgramFolders::create()
{
    QStringList created;
    // QDir::mkdir makes only the last folder of a path, so tree() lists the root first and each
    // parent before its children.
    for (const QString& folder : tree()) {
        QDir dir;
        if (!dir.exists(folder) && dir.mkdir(folder)) // a failure is passed over
            created << folder;
    }
    return created;
}

} // namespace vako
