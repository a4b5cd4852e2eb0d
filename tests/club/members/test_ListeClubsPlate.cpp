// The flat list of clubs: reading its items, the printed lines, the print.
#include "club/members/ListeClubsPlate.h"

#include "app/ProgramFolders.h"
#include "club/members/RepertoireClubs.h"
#include "support/ClubFixture.h"
#include "support/PrintoutCheck.h"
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

// Tests ListeClubsPlate, which prints the list of clubs and their officials from a comma-separated
// flat file or, when that file is absent, from the club directory of the database. elements()
// splits the raw text into items, and lignes() groups them by club under a heading, each club
// followed by a rule. The printing tests write the flat file with ecritFichier() or insert clubs
// into a fresh database built by Repertoire, then check the recorded texts, their vertical order,
// the page breaks and a PDF. fichiersTemporaires() lists the temporary and program folders, so a
// test can check that printing leaves no file behind.
void ecritFichier(const QByteArray& octets)
{
    // The folder of the flat file may not exist yet, so it is made first.
    QDir().mkpath(QFileInfo(ListeClubsPlate::chemin()).path());
    QFile f(ListeClubsPlate::chemin());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// The club directory of a fresh club database.
struct Repertoire {
    TestServices ts;
    // ts is declared before clubs, so the services exist when the directory is built; the
    // constructor body then creates the database, which the opener reads only when called.
    RepertoireClubs clubs{ts, [] { return openClubDatabase(); }};
    Repertoire() { createClubDatabase(); }
};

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
    // An unquoted item loses its surrounding spaces, a quoted one keeps its comma, an empty item
    // between a comma and a line end is kept, a quote with no closing quote runs to the end of the
    // text, and a final line end adds no item.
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
    // Items come in records of five: the first four are printed, and the fifth ("X") is dropped;
    // the last record, with only two items, still gets its rule and blank line.
    const QStringList items{"JC A", "M. A", "1 rue", "50000", "X", "JC B", "M. B"};
    EXPECT_EQ(ListeClubsPlate::lignes(items, QDate(2026, 12, 12)),
              (QStringList{"Liste des clubs et des responsables de club au 12/12/2026", "", "JC A", "M. A", "1 rue",
                           "50000", "______________", "", "JC B", "M. B", "______________", ""}));
}

TEST(ListeClubsPlate, Windows1252FileWithQuotedCommaPrintedAsRead)
{
    // "Société" in Windows-1252, a club name holding a comma.
    ecritFichier("\"JUDO, CLUB\",Soci\xe9t\xe9,\"3 rue\",50100,x\r\n");
    Repertoire r;
    TestServices& ts = r.ts;
    auto p = std::make_shared<RecordingPrinter>();
    // The folders are listed before printing, to be compared once it is done.
    const QStringList avant = fichiersTemporaires();
    ts.dialogs << Answer::yes() << Answer::printerChosen(p);
    ASSERT_TRUE(ListeClubsPlate::imprime(ts, r.clubs));
    const QStringList textes = p->texts();
    EXPECT_TRUE(textes.contains("JUDO, CLUB"));
    EXPECT_TRUE(textes.contains("Société"));
    // The fifth item of the record is not printed.
    EXPECT_FALSE(textes.contains("x"));
    EXPECT_TRUE(p->ended());
    // Each line under the one before.
    const auto lignes = p->callsOfKind(PrintCallKind::Text);
    // The y of each text must be strictly greater than the one before, so no two lines share a
    // row.
    for (qsizetype i = 1; i < lignes.size(); ++i)
        EXPECT_GT(lignes[i].y, lignes[i - 1].y);
    EXPECT_EQ(fichiersTemporaires(), avant);
}

TEST(ListeClubsPlate, NoFileAndNoClubOrDeclinedPrintsNothing)
{
    Repertoire r;
    TestServices& ts = r.ts;
    // Declining the first question prints nothing.
    ts.dialogs << Answer::no();
    EXPECT_FALSE(ListeClubsPlate::imprime(ts, r.clubs));
    // Accepting with neither a flat file nor any club ends with the message naming the missing
    // file.
    ts.dialogs << Answer::yes();
    EXPECT_FALSE(ListeClubsPlate::imprime(ts, r.clubs));
    EXPECT_EQ(ts.dialogs.lastMessage(),
              "Le fichier " + ListeClubsPlate::chemin() + " est introuvable et aucun club n'est enregistré.");
}

// Without the flat file, the clubs of the directory are printed the same
// way, in name order.
TEST(ListeClubsPlate, WithoutTheFileTheDirectoryIsPrinted)
{
    Repertoire r;
    {
        auto db = openClubDatabase();
        const auto club = [&](const char* nom, const char* responsable, const char* suite, const char* tel) {
            db->execute(QStringLiteral("INSERT INTO Clubs (Nom_du_club, nom_du_président, adresse_du_président, "
                                       "adresse_du_président_suite, adresse_du_président_cp, adresse_du_président_ville, "
                                       "ntéléphone_du_club) VALUES (?, ?, '3 rue du Port', ?, '50100', 'CHERBOURG', ?)"),
                        {QString::fromUtf8(nom), QString::fromUtf8(responsable), QString::fromUtf8(suite),
                         QString::fromUtf8(tel)});
        };
        // A blank second address line or phone number leaves that part out of the club's printed
        // lines.
        club("JUDO CLUB VALOGNES", "M. LEFEVRE", " ", "0233000001");
        club("DOJO DU COTENTIN", "Mme HAMEL", "Bâtiment B", "0233000002");
        club(qPrintable(LongName30), "FONTAINE-MARCHAND", " ", " ");
    }
    // The directory is used only because no flat file was written.
    ASSERT_FALSE(QFileInfo::exists(ListeClubsPlate::chemin()));
    auto p = std::make_shared<RecordingPrinter>();
    r.ts.dialogs << Answer::yes() << Answer::printerChosen(p);
    ASSERT_TRUE(ListeClubsPlate::imprime(r.ts, r.clubs));
    // Empty lines print nothing.
    EXPECT_EQ(p->texts().join("|").toStdString(), (QStringList{"Liste des clubs et des responsables de club au 12/12/2026",
                                       "DOJO DU COTENTIN", "Mme HAMEL", "3 rue du Port, Bâtiment B",
                                       "50100 CHERBOURG", "Tél. : 0233000002", "______________",
                                       "JUDO CLUB VALOGNES", "M. LEFEVRE", "3 rue du Port", "50100 CHERBOURG",
                                       "Tél. : 0233000001", "______________",
                                       LongName30, "FONTAINE-MARCHAND", "3 rue du Port", "50100 CHERBOURG",
                                       "______________"}).join("|").toStdString());
    EXPECT_TRUE(p->ended());
    EXPECT_EQ(layoutFaults(*p), QStringList());
}

TEST(ListeClubsPlate, LongListGoesOnNewPagesAndToPdf)
{
    QByteArray octets;
    // 300 records of five items each are too many for one page.
    for (int i = 0; i < 300; ++i)
        octets += QStringLiteral("CLUB %1,M. %1,%1 rue,50000,x\n").arg(i).toUtf8();
    ecritFichier(octets);
    Repertoire r;
    TestServices& ts = r.ts;
    auto p = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::yes() << Answer::printerChosen(p);
    ASSERT_TRUE(ListeClubsPlate::imprime(ts, r.clubs));
    EXPECT_GT(p->pageCount(), 1);
    for (const PrintCall& c : p->callsOfKind(PrintCallKind::Text))
        EXPECT_LE(c.y2, p->scaleHeight() + 0.01) << c.text.toStdString();
    const QString pdf = testRoot() + "/clubs.pdf";
    ts.dialogs << Answer::yes() << Answer::printerChosen(std::make_shared<PdfPrinter>(pdf));
    ASSERT_TRUE(ListeClubsPlate::imprime(ts, r.clubs));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}
