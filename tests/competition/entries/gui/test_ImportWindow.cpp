// The import window Importer_Judokas, driven headless from its buttons.
#include "../EntriesFixture.h"
#include "support/gui/Driving.h"

#include "competition/entries/gui/Importer_Judokas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {
using ImportWindow = EntriesTest;
}

// Imports a two-record file for the club chosen in the box, with presence ticked. It checks that
// the second stored judoka got that club and presence. A faulty file then shows only its check
// message and stores nothing.
TEST_F(ImportWindow, ImportsAFileForTheChosenClubAndMarksPresence)
{
    Importer_Judokas w(c6);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Importer liste judokas"));
    // Both fixture clubs are present: index 0 is Dojo Cherbourg, index 1 Judo Club Vannes.
    ASSERT_EQ(w.cboClub->count(), 2);   // present clubs, by name
    EXPECT_EQ(w.cboClub->currentText(), QStringLiteral("Dojo Cherbourg"));
    EXPECT_FALSE(w.chkPresents->isChecked());
    EXPECT_EQ(w.lblModele->text(), QStringLiteral("Le fichier doit être un fichier issu du fichier modèle disponible "
                                                  "dans le répertoire d'installation du logiciel"));

    w.cboClub->setCurrentIndex(1);   // Judo Club Vannes
    w.chkPresents->click();
    // The queued file answer feeds the open-file dialog raised by the import button.
    ts.dialogs << Answer::file(dataFile(QStringLiteral("import/ordre_titres.txt")));
    w.cmdImporter->click();
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("2 enregistrement(s) effectué(s)"));
    const TextRow lea = c6.Cherche_Judoka(2);
    EXPECT_EQ(col(lea, 2), QStringLiteral("MARTIN"));
    EXPECT_EQ(col(lea, 3), QStringLiteral("Léa"));
    // Club id 1 is the one chosen at index 1 of the box.
    EXPECT_EQ(col(lea, 5), QStringLiteral("1"));    // the chosen club
    EXPECT_EQ(col(lea, 6), QStringLiteral("-1"));   // a girl
    EXPECT_EQ(col(lea, 11), QStringLiteral("-1"));  // present

    // A faulty file: the check message and nothing more.
    ts.dialogs.clear();
    ts.dialogs << Answer::file(dataFile(QStringLiteral("import/fautes.txt")));
    w.cmdImporter->click();
    // Only the title is checked. The judoka count staying at 2 shows the faulty file added
    // nothing.
    EXPECT_EQ(ts.dialogs.shown().last().title, QStringLiteral("Vako.exe"));
    EXPECT_EQ(judokaCount(), 2);
}

TEST_F(ImportWindow, WithoutPresentClubTheImportIsRefused)
{
    // With every club absent the box is empty, and the import is refused before any file is asked
    // for.
    c6.db().execute(QStringLiteral("UPDATE Clubs SET C_Present = ?"), {false});
    Importer_Judokas w(c6);
    EXPECT_EQ(w.cboClub->count(), 0);
    w.cmdImporter->click();
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Vous devez créer au moins un club (et le cocher comme présent) "
                                                       "avant d'importer le fichier !"));
}

TEST_F(ImportWindow, ModelButtonOpensTheCopiedModel)
{
    Importer_Judokas w(c6);
    // The test services record the URL rather than opening it.
    w.cmdModele->click();
    ASSERT_EQ(ts.dialogs.urls().size(), 1);
    EXPECT_TRUE(ts.dialogs.urls().first().startsWith(QStringLiteral("file://")));
    EXPECT_TRUE(ts.dialogs.urls().first().endsWith(QStringLiteral("/program/modele_judokas.txt")));
}
