/*
 * A gtest listener gives each test a new temporary directory, exported as VAKO_ROOT, with a
 * disquette subfolder path exported as VAKO_FLOPPY. It drops the directory when the test ends,
 * which deletes it, and testRoot reads the variable back.
 */
#include "support/FreshRoot.h"

#include "club/db/InfoCLUB.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace vako::test {

void FreshRootListener::OnTestStart(const ::testing::TestInfo&)
{
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vako-test-XXXXXX"));
    qputenv("VAKO_ROOT", m_dir->path().toUtf8());
    qputenv("VAKO_FLOPPY", (m_dir->path() + QStringLiteral("/disquette")).toUtf8());
    // The club password is remembered for a run: each test starts without it.
    InfoCLUB::Oublier();
}

void FreshRootListener::OnTestEnd(const ::testing::TestInfo&)
{
    m_dir.reset();
}

void ensureRuntimeDir()
{
    // An existing runtime folder is kept; otherwise a shared one under the temp path is made
    // owner-only before Qt is pointed at it.
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return;
    const QString dir = QDir::tempPath() + QStringLiteral("/vako-tests-runtime");
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", dir.toUtf8());
}

void installTestEnvironment()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRootListener);
}

QString testRoot()
{
    return QString::fromUtf8(qgetenv("VAKO_ROOT"));
}

QString dataFile(const QString& relative)
{
    return QStringLiteral(VAKO_TEST_DATA) + QLatin1Char('/') + relative;
}

} // namespace vako::test
