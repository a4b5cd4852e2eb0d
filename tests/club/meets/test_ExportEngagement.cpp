// CSV fields, category labels, the export file and the printed entry list.
#include "MeetsFixture.h"

#include "app/ClubIdentity.h"
#include "club/meets/Csv.h"
#include "club/meets/ExportEngagement.h"
#include "club/meets/ImpressionEngagement.h"
#include "platform/print/PdfPrinter.h"
#include "platform/print/RecordingPrinter.h"
#include "support/FreshRoot.h"

#include <QFile>
#include <QFileInfo>

using namespace vako;
using namespace vako::test;

TEST(Csv, FormulasAndSeparators)
{
    // A leading =, + or @ gets an apostrophe in front. A leading - gets one only when a number
    // does not follow: -12 stays, a lone - stays, and -A becomes '-A. Commas, quotes and newlines
    // cause quoting with inner quotes doubled. For =a,b the apostrophe goes inside the quotes, and
    // -3,5 is quoted with no apostrophe.
    const struct { const char* champ; const char* ecrit; } cas[] = {
        {"DUPONT", "DUPONT"},       {"=1+1", "'=1+1"},          {"+33", "'+33"},
        {"@SOMME", "'@SOMME"},      {"-12", "-12"},             {"-3,5", "\"-3,5\""},
        {"-A", "'-A"},              {"Judo, Club", "\"Judo, Club\""}, {"dit \"Max\"", "\"dit \"\"Max\"\"\""},
        {"a\nb", "\"a\nb\""},       {"", ""},                   {"=a,b", "\"'=a,b\""},
        {"-", "-"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(champCsv(QString::fromUtf8(c.champ)), QString::fromUtf8(c.ecrit)) << c.champ;
    // Fields are joined with commas, and an empty last field leaves nothing after the final comma.
    EXPECT_EQ(ligneCsv({"a", "b,c", ""}), "a,\"b,c\",");
}

TEST(Etiquette, ByGroupAndSex)
{
    // The group matches in any letter case, and the sex is the first letter of the licence, in
    // either case. Poussinet, Poussin, Benjamin and Cadet take a feminine form, while the other
    // groups take a G or F suffix.
    const struct { const char* groupe; const char* m; const char* f; } cas[] = {
        {"Baby", "Baby G", "Baby F"},         {"Poussinet", "Poussinet", "Poussinette"},
        {"POUSSIN", "Poussin", "Poussine"},    {"Benjamin", "Benjamin", "Benjamine"},
        {"Minime", "Minime G", "Minime F"},    {"Cadet", "Cadet", "Cadette"},
        {"Junior", "Junior G", "Junior F"},    {"senior", "Senior G", "Senior F"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(ExportEngagement::etiquette(c.groupe, "M0101"), QString::fromUtf8(c.m));
        EXPECT_EQ(ExportEngagement::etiquette(c.groupe, "F0101"), QString::fromUtf8(c.f));
        EXPECT_EQ(ExportEngagement::etiquette(c.groupe, "m0101"), QString::fromUtf8(c.m));
    }
    // A group outside the list gives an empty label.
    EXPECT_EQ(ExportEngagement::etiquette("Vétéran", "M"), "");
}

namespace {

// Each test starts with one saved meet, CHERBOURG with Ref 1, already chosen in the
// ListeEngagement member. The club name contains a comma, so the club column has to be quoted.
struct ExportTest : MeetsTest {
    void SetUp() override
    {
        MeetsTest::SetUp();
        categories();
        Invitations inv = invitations();
        inv.Liste_Invitations();
        inv.Enregistre_Invitation(rencontre("Cherbourg"));
        club.Nom_Club = "Judo Club, Cherbourg";
        club.Logo_Club = QImage(8, 8, QImage::Format_RGB32);
        // Clears the dialog log filled during setup.
        ts.dialogs.clear();
        l.Choisit_Competition(1, "CHERBOURG");
    }

    void engage(int number, const QString& nom, const QString& licence, const QDate& naissance, int poids)
    {
        membre(number, nom, "prénom", licence, naissance, "Jaune", poids);
        // The weight is passed as text. ASSERT ends the test if the entry is refused.
        ASSERT_TRUE(l.Ajoute_Engage(number, QString::number(poids), ""));
    }

    QByteArray lit(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    ListeEngagement l{ts, [] { return openClubDatabase(); }};
    ClubIdentity club;
};

} // namespace

TEST_F(ExportTest, FileReadBack)
{
    // The name starting with = must come out in the file with an apostrophe in front.
    engage(1, "=DUPONT", "F03042015DUPON01", QDate(2015, 4, 3), 31);
    engage(2, "VIEUX", "M01011950VIEUX01", QDate(1950, 1, 1), 90);
    const QString path = testRoot() + "/Engages";
    ts.dialogs << Answer::file(path);
    // The path chosen has no extension, and the file is written as Engages.csv.
    ASSERT_TRUE(ExportEngagement::Exporte_Liste(ts, l, club));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Copie effectuée.");
    // Every row repeats the club name in quotes because of its comma, and each row ends with CRLF.
    EXPECT_EQ(lit(testRoot() + "/Engages.csv"),
              QByteArray("\xEF\xBB\xBF") + QString("Nom,Prénom,Poids,Club,Catégorie d'âge,Date de naissance,ceinture,licence\r\n"
                                                   "'=DUPONT,prénom,31,\"Judo Club, Cherbourg\",Benjamine,03/04/2015,Jaune,F03042015DUPON01\r\n"
                                                   "VIEUX,prénom,90,\"Judo Club, Cherbourg\",Senior G,01/01/1950,Jaune,M01011950VIEUX01\r\n")
                                                   .toUtf8());
}

TEST_F(ExportTest, EmptyListHeaderOnlyAndReplaceQuestion)
{
    const QString path = testRoot() + "/liste.csv";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancien");
    }
    // Answering no to the replace question returns false and leaves the old content untouched.
    ts.dialogs << Answer::file(path) << Answer::no();
    EXPECT_FALSE(ExportEngagement::Exporte_Liste(ts, l, club));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Le fichier " + path + " existe déjà. Voulez-vous le remplacer ?");
    EXPECT_EQ(lit(path), "ancien");
    ts.dialogs << Answer::file(path) << Answer::yes();
    ASSERT_TRUE(ExportEngagement::Exporte_Liste(ts, l, club));
    // With no entries, only the header line is written.
    EXPECT_EQ(lit(path), QByteArray("\xEF\xBB\xBF") + ExportEngagement::EnTete.toUtf8() + "\r\n");
}

TEST_F(ExportTest, CancelAndUnwritableFolder)
{
    // An empty path returns false with no message at all.
    ts.dialogs << Answer::file("");
    EXPECT_FALSE(ExportEngagement::Exporte_Liste(ts, l, club));
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    // A path inside a folder that does not exist fails with the write-rights message, and no file
    // is created.
    ts.dialogs << Answer::file(testRoot() + "/absent/liste.csv");
    EXPECT_FALSE(ExportEngagement::Exporte_Liste(ts, l, club));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Vérifiez les droits d'écriture.");
    EXPECT_FALSE(QFileInfo::exists(testRoot() + "/absent/liste.csv"));
}

TEST_F(ExportTest, PrintedListHeadersShadingAndPages)
{
    // 40 benjamins and one senior: the list runs onto a second page.
    for (int i = 0; i < 40; ++i)
        engage(10 + i, QString("NOM%1").arg(i, 2, 10, QChar('0')), QString("M0101201%1X%2").arg(5).arg(i),
               QDate(2015, 1, 1), 30 + i % 5);
    engage(99, "VIEUX", "F01011950VIEUX01", QDate(1950, 1, 1), 60);
    auto p = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::printerSetUp([p] { return p; });
    ASSERT_TRUE(ts.dialogs.setUpPrinter());
    ASSERT_TRUE(ImpressionEngagement::Imprime_Liste(ts, l, club));
    EXPECT_TRUE(p->ended());
    EXPECT_EQ(p->pageCount(), 2);
    // The busy indicator's depth is back to zero once printing returns.
    EXPECT_EQ(ts.dialogs.busyDepth(), 0);

    const PrintCall* nom = p->findText("Judo Club, Cherbourg");
    ASSERT_TRUE(nom);
    // The club name heads page 1 at y 100, in bold at size 18.
    EXPECT_DOUBLE_EQ(nom->y, 100);
    EXPECT_TRUE(nom->font.bold);
    EXPECT_EQ(nom->font.size, 18);
    const PrintCall* benjamins = p->findText("BENJAMINS");
    ASSERT_TRUE(benjamins);
    // The group heading prints as the capitalised plural, BENJAMINS, at size 14, with x plus x2
    // equal to 1100.
    EXPECT_NEAR(benjamins->x + benjamins->x2, 1100, 0.01);
    EXPECT_EQ(benjamins->font.size, 14);
    const PrintCall* seniors = p->findText("SENIORS");
    ASSERT_TRUE(seniors);
    EXPECT_EQ(seniors->page, 2);

    // First member line unshaded, second shaded.
    const auto bandes = p->callsOfKind(PrintCallKind::Line, 1);
    QList<PrintCall> grises;
    for (const PrintCall& c : bandes)
        if (c.mode == BoxMode::FilledBox)
            grises << c;
    ASSERT_FALSE(grises.isEmpty());
    const PrintCall* premier = p->findText("NOM00");
    const PrintCall* second = p->findText("NOM01");
    ASSERT_TRUE(premier && second);
    EXPECT_DOUBLE_EQ(grises[0].y, second->y - 5);
    EXPECT_EQ(grises[0].color, QColor(224, 224, 224));
    // The band is light grey, and its x2 reaches 2100.
    EXPECT_DOUBLE_EQ(grises[0].x2, 2100);
    EXPECT_NEAR(premier->x + premier->x2, 500, 0.01);
    // The sex letter prints on its own at x 30, and the weight prints with " Kg".
    const PrintCall* sexe = p->findText("M");
    ASSERT_TRUE(sexe);
    EXPECT_DOUBLE_EQ(sexe->x, 30);
    EXPECT_TRUE(p->findText("30 Kg"));

    const PrintCall* page2 = p->findText("Page : 2");
    ASSERT_TRUE(page2);
    EXPECT_DOUBLE_EQ(page2->x, 100);
    EXPECT_EQ(page2->page, 2);
    EXPECT_TRUE(p->findText("Page : 1"));
    // The second page goes on at 100: its header 100 lower.
    QList<PrintCall> textes2 = p->callsOfKind(PrintCallKind::Text, 2);
    ASSERT_FALSE(textes2.isEmpty());
    EXPECT_EQ(textes2[0].text, "SENIORS");
    EXPECT_DOUBLE_EQ(textes2[0].y, 200);
    // The footer names the club and the meet, followed by the program name and the editing date.
    EXPECT_TRUE(p->findText("Judo Club, Cherbourg. Liste d'engagement des judokas pour la compétition de CHERBOURG. "
                            "Edité avec VAKO.EXE le : 12/12/2026."));
}

TEST_F(ExportTest, EmptyListPrintsTitlePageToPdf)
{
    const QString path = testRoot() + "/liste.pdf";
    ts.dialogs << Answer::printerSetUp([path] { return std::make_shared<PdfPrinter>(path); });
    ASSERT_TRUE(ts.dialogs.setUpPrinter());
    ASSERT_TRUE(ImpressionEngagement::Imprime_Liste(ts, l, club));
    // Even with no entries, the printout still produces a file that starts with %PDF.
    EXPECT_TRUE(lit(path).startsWith("%PDF"));
}
