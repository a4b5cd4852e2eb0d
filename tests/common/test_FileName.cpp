// The name rule of the program's file dialog.
#include "common/FileName.h"

#include "support/FreshRoot.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace vako;

namespace {

TEST(FileName, NameAsTypedWithExactlyOneExtension)
{
    struct Case {
        const char* chosen;
        const char* ext;
        const char* path;
        bool vide;
    };
    const Case cases[] = {
        {"/Data/Tournoi.CMP", "cmp", "/Data/Tournoi.cmp", false},
        {"/Data/Essai", "CMP", "/Data/Essai.cmp", false},
        {"/Data/a.cmp.cmp", "cmp", "/Data/a.cmp", false},
        {"Liste.TXT", "txt", "Liste.txt", false},
        {"/Data/Tournoi de Noël 2026.cmp", "cmp", "/Data/Tournoi de Noël 2026.cmp", false},
        {"/Data/.cmp", "cmp", "/Data/.cmp", true},
        {"", "cmp", ".cmp", true},
    };
    for (const Case& c : cases) {
        const NomFichier nom = nomFichierAvecExtension(QString::fromUtf8(c.chosen), QString::fromUtf8(c.ext));
        EXPECT_EQ(nom.chemin, QString::fromUtf8(c.path)) << c.chosen;
        EXPECT_EQ(nom.vide, c.vide) << c.chosen;
    }
}

// On a case-sensitive file system, a file that matches the chosen name
// without regard to case is the file the user meant: it is taken under its
// own name. A name that matches no file keeps the case typed.
TEST(FileName, ExistingFileIsTakenUnderItsOwnName)
{
    struct Case {
        const char* existing;   // the file in the folder; "" for none
        const char* chosen;
        const char* path;       // expected, relative to the folder
    };
    const Case cases[] = {
        {"Coupe Régionale.CMP", "Coupe Régionale.CMP", "Coupe Régionale.CMP"},
        {"Coupe Régionale.CMP", "coupe régionale", "Coupe Régionale.CMP"},
        {"", "Coupe Régionale.CMP", "Coupe Régionale.cmp"},
        {"a.b.Cmp", "a.b.Cmp", "a.b.Cmp"},
        {"a.b.Cmp", "A.B", "a.b.Cmp"},
        {"", "a.b.Cmp", "a.b.cmp"},
        {"", "A.B", "A.B.cmp"},
        {"Tournoi.cmp", "tournoi", "Tournoi.cmp"},
        {"", "tournoi", "tournoi.cmp"},
        {"tournoi.cmp", "TOURNOI.cmp", "tournoi.cmp"},
        {"TOURNOI.cmp", "TOURNOI.cmp", "TOURNOI.cmp"},
        {"", "TOURNOI.cmp", "TOURNOI.cmp"},
        {"Tournoi.CMP.cmp", "tournoi.cmp.CMP", "Tournoi.CMP.cmp"},
        {"", "Tournoi.CMP.cmp", "Tournoi.cmp"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString folder = test::testRoot() + QStringLiteral("/Dossier %1/").arg(++n);
        ASSERT_TRUE(QDir().mkpath(folder));
        if (*c.existing) {
            QFile f(folder + QString::fromUtf8(c.existing));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        const NomFichier nom = nomFichierAvecExtension(folder + QString::fromUtf8(c.chosen), QStringLiteral("cmp"));
        EXPECT_EQ(nom.chemin, folder + QString::fromUtf8(c.path)) << c.existing << " / " << c.chosen;
        EXPECT_FALSE(nom.vide);
    }
}

// A folder of the matching name is no file: the name stays as typed.
TEST(FileName, FolderOfThatNameIsNotTaken)
{
    const QString folder = test::testRoot() + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("TOURNOI.cmp")));
    EXPECT_EQ(nomFichierAvecExtension(folder + QStringLiteral("Tournoi"), QStringLiteral("cmp")).chemin,
              folder + QStringLiteral("Tournoi.cmp"));
}

} // namespace
