// The name of a backup file: the whole name chosen, ".sjd" appended; a name
// to restore that does not exist is cut at the first dot of its file name
// only, as older versions named their backups; an existing file is taken
// under its own name.
#include "club/backup/NomSauvegarde.h"
#include "app/ProgramFolders.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace vako;
using namespace vako::test;

namespace {

QString racine() { return ProgramFolders::root(); }

void touche(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

// Each case gives the name chosen and the full name expected under the root. Cases traced:
// "/SAUV.SJD" gives "/SAUV.sjd", so the extension is matched without case and written back in
// lower case. "/club." gives "/club.sjd" with no doubled dot. "/j.dupont/sauv" shows that a dot in
// a folder is ignored. "/.sjd" is refused because nothing stands before the extension.
TEST(NomSauvegarde, ABackupKeepsTheWholeNameChosen)
{
    const struct {
        const char* choisi;
        const char* attendu; // empty: refused
    } cas[] = {
        {"/Sauvegarde club 13.12.2026", "/Sauvegarde club 13.12.2026.sjd"},
        {"/Sauvegarde club 13.12.2026.sjd", "/Sauvegarde club 13.12.2026.sjd"},
        {"/sauv", "/sauv.sjd"},
        {"/SAUV.SJD", "/SAUV.sjd"},
        {"/a.b.c", "/a.b.c.sjd"},
        {"/club.", "/club.sjd"},
        {"/j.dupont/sauv", "/j.dupont/sauv.sjd"},
        {"/.sjd", ""},
    };
    for (const auto& c : cas) {
        // A first character of zero marks a refused case, which is compared with a null QString;
        // otherwise the expected name is prefixed with the root like the chosen one.
        const QString attendu = *c.attendu ? racine() + QString::fromUtf8(c.attendu) : QString();
        EXPECT_EQ(Complete_Nom_Sauv(racine() + QString::fromUtf8(c.choisi)), attendu) << c.choisi;
    }
}

// None of these names exists on disk, so the cut applies. "/a.b.c" becomes "/a.sjd".
// "/.cache/x.2025.sjd" becomes "/.cache/x.sjd" because the folder's dot is skipped.
// "/dossier/.cache" is refused because its file name is empty before its first dot.
TEST(NomSauvegarde, AMissingNameToRestoreIsCutAtItsFirstDotOnly)
{
    const struct {
        const char* choisi;
        const char* attendu; // empty: refused
    } cas[] = {
        {"/sauv", "/sauv.sjd"},
        {"/sauv.sjd", "/sauv.sjd"},
        {"/a.b.c", "/a.sjd"},
        {"/SAUV.SJD", "/SAUV.sjd"},
        {"/j.dupont/sauv", "/j.dupont/sauv.sjd"},
        {"/.cache/x.2025.sjd", "/.cache/x.sjd"},
        {"/.sjd", ""},
        {"/dossier/.cache", ""},
    };
    for (const auto& c : cas) {
        const QString attendu = *c.attendu ? racine() + QString::fromUtf8(c.attendu) : QString();
        EXPECT_EQ(Complete_Nom_Restauration(racine() + QString::fromUtf8(c.choisi)), attendu) << c.choisi;
    }
}

// Once SAUV.SJD exists, both "sauv" and "Sauv.Sjd" resolve to it and come back with the spelling
// found on disk, not the one typed.
TEST(NomSauvegarde, AnExistingFileMatchingWithoutCaseKeepsItsOwnName)
{
    touche(racine() + "/SAUV.SJD");
    EXPECT_EQ(Complete_Nom_Sauv(racine() + "/sauv"), racine() + "/SAUV.SJD");
    EXPECT_EQ(Complete_Nom_Sauv(racine() + "/Sauv.Sjd"), racine() + "/SAUV.SJD");
}

// The scripted file answer stands for the user's choice in the dialog. The result gets ".sjd"
// appended, and the first dialog shown must be a file dialog with this title.
TEST(NomSauvegarde, SaveDialogAsksWhatTheUserExpects)
{
    TestServices ts;
    ts.dialogs << Answer::file(racine() + "/Sauvegarde club 13.12.2026");
    QString nom;
    ASSERT_TRUE(Input_Nom_Sauv(ts.dialogs, nom));
    EXPECT_EQ(nom, racine() + "/Sauvegarde club 13.12.2026.sjd");
    const Shown& s = ts.dialogs.shown().first();
    EXPECT_EQ(s.title, "Enregister la sauvegarde sous...");
    EXPECT_EQ(s.kind, "file");
}

TEST(NomSauvegarde, ReplacingAnotherExistingFileIsAskedFirst)
{
    // The file exists as club.sjd, so the answer "Club.SJD" resolves to it by case. That counts as
    // replacing another file, so a question is asked; answering no returns false, and the message
    // names the file's spelling on disk.
    touche(racine() + "/club.sjd");
    TestServices ts;
    ts.dialogs << Answer::file(racine() + "/Club.SJD") << Answer::no();
    QString nom;
    EXPECT_FALSE(Input_Nom_Sauv(ts.dialogs, nom));
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("Le fichier " + racine() + "/club.sjd existe déjà."));

    // A chosen name of "club" completes to the existing club.sjd, and answering yes to the
    // question accepts it.
    ts.dialogs << Answer::file(racine() + "/club") << Answer::yes();
    EXPECT_TRUE(Input_Nom_Sauv(ts.dialogs, nom));
    EXPECT_EQ(nom, racine() + "/club.sjd");
    // The very file the dialog already asked about is not asked again.
    ts.dialogs << Answer::file(racine() + "/club.sjd");
    EXPECT_TRUE(Input_Nom_Sauv(ts.dialogs, nom));
}

TEST(NomSauvegarde, CancelAndNamesEmptyBeforeTheirDot)
{
    TestServices ts;
    QString nom = "inchangé";
    // An empty file answer is a cancel: the result is false and no message is shown.
    ts.dialogs << Answer::file(QString());
    EXPECT_FALSE(Input_Nom_Sauv(ts.dialogs, nom));
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    // A name with nothing before its dot is refused with exactly one message. Neither the cancel
    // nor this refusal touches nom.
    ts.dialogs << Answer::file(racine() + "/.sjd");
    EXPECT_FALSE(Input_Nom_Sauv(ts.dialogs, nom));
    EXPECT_EQ(ts.dialogs.messages().size(), 1);
    EXPECT_EQ(nom, "inchangé");
}

TEST(NomSauvegarde, AnExistingFileIsRestoredAsChosen)
{
    // Both files exist, so choosing x.2025.sjd keeps that name rather than cutting it to x.sjd.
    // The second choice, y.old, does not exist, so it is cut at its first dot and becomes y.sjd.
    touche(racine() + "/x.2025.sjd");
    touche(racine() + "/x.sjd");
    TestServices ts;
    ts.dialogs << Answer::file(racine() + "/x.2025.sjd") << Answer::file(racine() + "/y.old");
    QString nom;
    ASSERT_TRUE(Input_Nom_Restauration(ts.dialogs, nom));
    EXPECT_EQ(nom, racine() + "/x.2025.sjd");
    EXPECT_EQ(ts.dialogs.shown().first().title, "Charger une sauvegarde");
    ASSERT_TRUE(Input_Nom_Restauration(ts.dialogs, nom));
    EXPECT_EQ(nom, racine() + "/y.sjd");
}
