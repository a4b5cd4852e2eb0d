// The file a printout to a PDF file is offered under, and the question
// that asks for it.
#include "platform/dialogs/PdfFileName.h"
#include "platform/dialogs/PrintoutTitle.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace vako;
using namespace vako::test;

// Each case pairs a title with the expected name. Slashes, quotes, colons, stars and question
// marks are dropped or turned into spaces, spaces and line breaks collapse to one, and the ends
// are trimmed. An empty title or ".." falls back to "Impression", and the day follows in
// year-month-day form with ".pdf".
TEST(PdfFileName, TitleAndDayWithoutTheCharactersAFileNameCannotHold)
{
    const QDate day(2026, 12, 13);
    struct Cas {
        QString title, name;
    };
    const QList<Cas> cas{
        {"Feuille de cours Baby judo", "Feuille de cours Baby judo 2026-12-13.pdf"},
        {"Affiche CHERBOURG/OCTEVILLE", "Affiche CHERBOURG OCTEVILLE 2026-12-13.pdf"},
        {"Liste d'engagement \"Tournoi\" : 1*2?", "Liste d'engagement Tournoi 1 2 2026-12-13.pdf"},
        {"", "Impression 2026-12-13.pdf"},
        {"..", "Impression 2026-12-13.pdf"},
        {"  Tableau\nrécapitulatif ", "Tableau récapitulatif 2026-12-13.pdf"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(pdfNameFor(c.title, day), c.name) << c.title.toStdString();
}

TEST(PdfFileName, AskedWithTheNameOfferedAndTheReplacementQuestion)
{
    ScriptedDialogs d;
    // Two answers are queued: a chosen path, then an empty one standing for a cancel. askPdfFile
    // hands each back as it comes.
    d << Answer::file("/tmp/x/cours.pdf") << Answer::file(QString());
    EXPECT_EQ(askPdfFile(d, "/tmp/x", "Feuille de cours", QDate(2026, 12, 13)), "/tmp/x/cours.pdf");
    EXPECT_EQ(askPdfFile(d, "/tmp/x", "Feuille de cours", QDate(2026, 12, 13)), QString());
    ASSERT_EQ(d.shown().size(), 2);
    const FileDialogRequest& r = d.shown().first().file;
    // The offered name reaches the dialog through the directory field, as a full path: the folder
    // joined to what pdfNameFor builds from the title and the day.
    EXPECT_EQ(r.directory, "/tmp/x/Feuille de cours 2026-12-13.pdf");
    EXPECT_TRUE(r.save);
    EXPECT_TRUE(r.confirmOverwrite);
    EXPECT_EQ(r.defaultSuffix, "pdf");
}

// The title a printout gives itself holds while it asks for its printer.
TEST(PdfFileName, APrintoutNamesItselfWhileItAsks)
{
    // Titles nest like a stack. Each PrintoutTitle sets current() while it lives, and when it ends
    // the enclosing one is current again, or the empty string when none is alive.
    EXPECT_EQ(PrintoutTitle::current(), QString());
    {
        const PrintoutTitle affiche("Affiche CHERBOURG");
        EXPECT_EQ(PrintoutTitle::current(), "Affiche CHERBOURG");
        {
            const PrintoutTitle feuille("Feuille de cours");
            EXPECT_EQ(PrintoutTitle::current(), "Feuille de cours");
        }
        EXPECT_EQ(PrintoutTitle::current(), "Affiche CHERBOURG");
    }
    EXPECT_EQ(PrintoutTitle::current(), QString());
}
