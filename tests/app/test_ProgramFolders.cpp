/*
 * Tests ProgramFolders. create() builds the program's folder tree under the root and returns only
 * the folders it made, in the order it made them. settingsFile(), logoFile() and path() map names
 * to lower-case paths under the root. The first test sets the root through VAKO_ROOT; the others
 * use the test root.
 */
#include "app/ProgramFolders.h"
#include "support/FreshRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace vako;

namespace {
// Each parent comes before its children: the root, program, two of its sub-folders, extentio, then
// the three other program sub-folders.
QStringList expectedTree(const QString& root)
{
    return {root,
            root + "/program",
            root + "/program/club",
            root + "/program/fichcomp",
            root + "/extentio",
            root + "/program/gestion",
            root + "/program/fichcomm",
            root + "/program/fichoffi"};
}
} // namespace

TEST(ProgramFolders, FirstStartCreatesTheEightFoldersInOrder)
{
    const QString root = test::testRoot() + "/vako";
    // VAKO_ROOT points at a folder that does not exist yet, so create() must make the root itself
    // and list it first.
    qputenv("VAKO_ROOT", root.toUtf8());
    ASSERT_FALSE(QFileInfo::exists(root));

    EXPECT_EQ(ProgramFolders::create(), expectedTree(root));
    for (const QString& f : expectedTree(root))
        EXPECT_TRUE(QFileInfo(f).isDir()) << f.toStdString();
}

TEST(ProgramFolders, SecondStartCreatesNothing)
{
    ProgramFolders::create();
    QFile keep(ProgramFolders::path("program/club/keep.txt"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("x");
    keep.close();

    // Once all folders exist, create() returns an empty list and leaves their contents alone.
    EXPECT_TRUE(ProgramFolders::create().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(keep.fileName()));
}

TEST(ProgramFolders, FolderThatCannotBeCreatedIsPassedOver)
{
    // A file stands where "program" should be: its sub-folders cannot be
    // made, the others still are.
    const QString root = test::testRoot();
    QFile blocker(root + "/program");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // A file named "program" blocks it and all five of its sub-folders, and it stays a file. Only
    // extentio is made, and the existing root is not listed.
    EXPECT_EQ(ProgramFolders::create(), QStringList{root + "/extentio"});
    EXPECT_TRUE(QFileInfo(root + "/program").isFile());
}

TEST(ProgramFolders, FixedPathsAreInSmallLettersUnderTheRoot)
{
    const QString root = test::testRoot();
    EXPECT_EQ(ProgramFolders::settingsFile(), root + "/program/settings.ini");
    EXPECT_EQ(ProgramFolders::logoFile(), root + "/program/logo.bmp");
    // path() lower-cases the name and turns backslashes into slashes.
    EXPECT_EQ(ProgramFolders::path("Program\\Fichcomp\\BDClub.dir"), root + "/program/fichcomp/bdclub.dir");
}
