// The flat list of clubs: reading its items, the printed lines, the print.
#include "club/members/ListeClubsPlate.h"

#include "app/ProgramFolders.h"
#include "platform/print/PdfPrinter.h"
#include "platform/print/RecordingPrinter.h"
#include "support/FreshRoot.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace vako;
using namespace vako::test;

namespace {

void ecritFichier(const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(ListeClubsPlate::chemin()).path());
    QFile f(ListeClubsPlate::chemin());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

QStringList fichiersTemporaires()
{
    return QDir::temp().entryList(QDir::Files) + QDir(ProgramFolders::root()).entryList(QDir::Files);
}

} // namespace

TEST(ListeClubsPlate, ItemsSplitAtCommasAndLineEnds)
{
    struct Cas {
        const char* texte;
        QStringList attendu;
    };
    const QList<Cas> cas{
        {"A,B\r\nC", {"A", "B", "C"}},
        {"\"JC, CHERBOURG\",  B ,C\n", {"JC, CHERBOURG", "B", "C"}},
        {"A,\nB", {"A", "", "B"}},
        {"\"sans fin, ici\nB", {"sans fin, ici\nB"}},
        {"", {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ListeClubsPlate::elements(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
}

TEST(ListeClubsPlate, FourItemsPerClubThenARule)
{
    const QStringList items{"JC A", "M. A", "1 rue", "50000", "X", "JC B", "M. B"};
    EXPECT_EQ(ListeClubsPlate::lignes(items, QDate(2026, 12, 12)),
              (QStringList{"Liste des clubs et des responsables de club au 12/12/2026", "", "JC A", "M. A", "1 rue",
                           "50000", "______________", "", "JC B", "M. B", "______________", ""}));
}

TEST(ListeClubsPlate, Windows1252FileWithQuotedCommaPrintedAsRead)
{
    // "Société" in Windows-1252, a club name holding a comma.
    ecritFichier("\"JUDO, CLUB\",Soci\xe9t\xe9,\"3 rue\",50100,x\r\n");
    TestServices ts;
    auto p = std::make_shared<RecordingPrinter>();
    const QStringList avant = fichiersTemporaires();
    ts.dialogs << Answer::yes() << Answer::printerChosen(p);
    ASSERT_TRUE(ListeClubsPlate::imprime(ts));
    const QStringList textes = p->texts();
    EXPECT_TRUE(textes.contains("JUDO, CLUB"));
    EXPECT_TRUE(textes.contains("Société"));
    EXPECT_FALSE(textes.contains("x"));
    EXPECT_TRUE(p->ended());
    // Each line under the one before.
    const auto lignes = p->callsOfKind(PrintCallKind::Text);
    for (qsizetype i = 1; i < lignes.size(); ++i)
        EXPECT_GT(lignes[i].y, lignes[i - 1].y);
    EXPECT_EQ(fichiersTemporaires(), avant);
}

TEST(ListeClubsPlate, MissingFileOrDeclinedPrintsNothing)
{
    TestServices ts;
    ts.dialogs << Answer::no();
    EXPECT_FALSE(ListeClubsPlate::imprime(ts));
    ts.dialogs << Answer::yes();
    EXPECT_FALSE(ListeClubsPlate::imprime(ts));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Le fichier " + ListeClubsPlate::chemin() + " est introuvable.");
}

TEST(ListeClubsPlate, LongListGoesOnNewPagesAndToPdf)
{
    QByteArray octets;
    for (int i = 0; i < 300; ++i)
        octets += QStringLiteral("CLUB %1,M. %1,%1 rue,50000,x\n").arg(i).toUtf8();
    ecritFichier(octets);
    TestServices ts;
    auto p = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::yes() << Answer::printerChosen(p);
    ASSERT_TRUE(ListeClubsPlate::imprime(ts));
    EXPECT_GT(p->pageCount(), 1);
    for (const PrintCall& c : p->callsOfKind(PrintCallKind::Text))
        EXPECT_LE(c.y2, p->scaleHeight() + 0.01) << c.text.toStdString();
    const QString pdf = testRoot() + "/clubs.pdf";
    ts.dialogs << Answer::yes() << Answer::printerChosen(std::make_shared<PdfPrinter>(pdf));
    ASSERT_TRUE(ListeClubsPlate::imprime(ts));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}
