// The drawing routines of the pool sheets on the recording printer: the font,
// text centred in a box, grey boxes, the common font size of a column of
// boxes, the club name or short name, and the date in words.
#include "competition/pools/SheetLayer.h"
#include "platform/print/RecordingPrinter.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace vako::test {
namespace {

constexpr double Tol = 0.01;
const QString Arial = QStringLiteral("Arial");

class SheetKit : public ::testing::Test {
protected:
    SheetKit() { printer->setScaleMode(6); }

    // Height and width per point of a text, as measured at 50 and 1 points.
    double hauteurParPoint(const QString& texte)
    {
        printer->setFontSize(50);
        return printer->textHeight(texte) / 50;
    }
    double largeurParPoint(const QString& texte)
    {
        printer->setFontSize(50);
        const double w50 = printer->textWidth(texte);
        printer->setFontSize(1);
        return (w50 - printer->textWidth(texte)) / 50;
    }
    // The box dimension in which a text of `parPoint` fits at `taille`
    // points and no larger (the margin is 1/50 mm per point).
    static float juste(double parPoint, double taille)
    {
        return float((taille + 0.25) * (parPoint + 1.0 / 50));
    }

    TestServices ts;
    std::shared_ptr<RecordingPrinter> printer = std::make_shared<RecordingPrinter>();
    SheetLayer feuille{[this] { return static_cast<Printer*>(printer.get()); }, ts.clock,
                       SheetUnits::millimetres()};
};

TEST_F(SheetKit, DimTexteSetsTheWholeFont)
{
    feuille.Dim_Texte(QStringLiteral("Times New Roman"), 13.5f, true, true, true, Qt::red);
    EXPECT_EQ(printer->font().name, QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(printer->font().size, 13.5);
    EXPECT_TRUE(printer->font().bold);
    EXPECT_TRUE(printer->font().italic);
    EXPECT_TRUE(printer->font().underline);
    EXPECT_EQ(printer->foreColor(), QColor(Qt::red));

    const QSizeF taille = feuille.Taille_Texte(QStringLiteral("Dupont"));
    EXPECT_GT(taille.width(), 0);
    EXPECT_FLOAT_EQ(feuille.Text_Width, float(taille.width()));
    EXPECT_FLOAT_EQ(feuille.Text_Height, float(taille.height()));
}

TEST_F(SheetKit, CommonSizeIsHalfAPointBelowTheTightestBox)
{
    // "Dupont" fits at most at 12 points by its height, "Martin" at most at
    // 20 by its width: both get 11.5, whatever their order.
    const QString a = QStringLiteral("Dupont"), b = QStringLiteral("Martin");
    const SheetLayer::Case haute{a, 500, juste(hauteurParPoint(a), 12)};
    const SheetLayer::Case large{b, juste(largeurParPoint(b), 20), 500};
    for (const auto& liste : {QList<SheetLayer::Case>{haute, large},
                              QList<SheetLayer::Case>{large, haute}}) {
        const float taille = feuille.Format_Texte(liste, Arial, true, false, false, Qt::black);
        EXPECT_FLOAT_EQ(taille, 11.5f);
        EXPECT_DOUBLE_EQ(printer->fontSize(), 11.5);
        EXPECT_TRUE(printer->fontBold());
        // Both texts really fit their boxes at that size.
        for (const SheetLayer::Case& c : liste) {
            feuille.Taille_Texte(c.texte);
            EXPECT_LT(feuille.Text_Height, c.hauteur);
            EXPECT_LT(feuille.Text_Width, c.largeur);
        }
    }
}

TEST_F(SheetKit, BoxesThatHoldNoTextGiveOnePoint)
{
    const QString a = QStringLiteral("Dupont");
    const SheetLayer::Case rien{a, 0, 0};
    const SheetLayer::Case douze{a, 500, juste(hauteurParPoint(a), 12)};
    struct Cas { const char* nom; QList<SheetLayer::Case> liste; float taille; };
    const QList<Cas> cas = {
        {"single empty box", {rien}, 1},
        {"every box too small", {rien, SheetLayer::Case{a, 0.01f, 0.01f}}, 1},
        {"no box", {}, 1},
        // A box too small for its text leaves the size of the others.
        {"one box too small among others", {rien, douze}, 11.5f},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_FLOAT_EQ(feuille.Format_Texte(c.liste, Arial, false, false, false, Qt::black), c.taille);
        EXPECT_DOUBLE_EQ(printer->fontSize(), c.taille);
    }
}

TEST_F(SheetKit, ClubNameWhileItFitsAboveEightPointsElseShortName)
{
    const QList<SheetLayer::CaseClub> clubs = {
        {QStringLiteral("JCO"), 300, 10, QStringLiteral("Judo Club d'Orléans")},
        {QStringLiteral("ASJ"), 300, 3, QStringLiteral("Association Sportive de Judo")},
        {QStringLiteral("DCL"), 0, 0, QStringLiteral("Dojo Club de l'Étang")},
    };
    const QStringList textes =
        feuille.Format_Texte_Clubs(clubs, Arial, false, false, false, Qt::black);
    EXPECT_EQ(textes, (QStringList{QStringLiteral("Judo Club d'Orléans"), QStringLiteral("ASJ"),
                                   QString()}));
    // The short names in the 3 mm box set the size for every club.
    EXPECT_GT(feuille.Taille_Club, 1);
    EXPECT_LE(feuille.Taille_Club, 8);
    EXPECT_DOUBLE_EQ(printer->fontSize(), feuille.Taille_Club);
}

TEST_F(SheetKit, DateInWords)
{
    struct Cas { QDate jour; const char* texte; };
    for (const Cas& c : {Cas{QDate(2026, 8, 1), "1 Août 2026"},
                         Cas{QDate(2026, 12, 11), "11 Décembre 2026"},
                         Cas{QDate(2027, 2, 28), "28 Février 2027"},
                         Cas{QDate(2026, 1, 5), "5 Janvier 2026"}}) {
        ts.clock.set(QDateTime(c.jour, QTime(23, 59)));
        EXPECT_EQ(feuille.Txt_Date(), QString::fromUtf8(c.texte));
    }
}

TEST_F(SheetKit, TextCentredInItsBoxAndPositionMoved)
{
    struct Cas { bool avance_x, avance_y, cadre; };
    for (const Cas c : {Cas{false, false, false}, Cas{true, false, true},
                        Cas{false, true, false}, Cas{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.avance_x << c.avance_y << c.cadre);
        auto p = std::make_shared<RecordingPrinter>();
        printer = p;
        p->setScaleMode(6);
        feuille.X_actuel = 3;
        feuille.Y_actuel = 4;
        feuille.Dim_Texte(Arial, 10, false, false, false, Qt::black);
        feuille.Imp_TXT_Centre(QStringLiteral("1x2"), 20, 30, 16, 8, c.avance_x, c.avance_y, c.cadre);

        const PrintCall* texte = p->findText(QStringLiteral("1x2"));
        ASSERT_NE(texte, nullptr) << p->dump().toStdString();
        EXPECT_NEAR((texte->xMm + texte->x2Mm) / 2, 28, Tol);
        EXPECT_NEAR((texte->yMm + texte->y2Mm) / 2, 34, Tol);
        const QList<PrintCall> cadres = p->callsOfKind(PrintCallKind::Line);
        ASSERT_EQ(cadres.size(), c.cadre ? 1 : 0);
        if (c.cadre) {
            EXPECT_EQ(cadres[0].mode, BoxMode::Box);
            EXPECT_EQ(cadres[0].color, QColor(Qt::black));
            EXPECT_NEAR(cadres[0].xMm, 20, Tol);
            EXPECT_NEAR(cadres[0].yMm, 30, Tol);
            EXPECT_NEAR(cadres[0].x2Mm, 36, Tol);
            EXPECT_NEAR(cadres[0].y2Mm, 38, Tol);
        }
        EXPECT_FLOAT_EQ(feuille.X_actuel, c.avance_x ? 36 : 3);
        EXPECT_FLOAT_EQ(feuille.Y_actuel, c.avance_y ? 38 : 4);
    }
}

TEST_F(SheetKit, FilledBoxIsGreyThenOutlinedInItsColour)
{
    struct Cas { bool plein, avance_x, avance_y; };
    for (const Cas c : {Cas{true, true, false}, Cas{false, false, true}}) {
        SCOPED_TRACE(c.plein);
        auto p = std::make_shared<RecordingPrinter>();
        printer = p;
        p->setScaleMode(6);
        feuille.X_actuel = 0;
        feuille.Y_actuel = 0;
        feuille.Rectangle(10, 80, 25.5f, 6, Qt::blue, c.plein, c.avance_x, c.avance_y);

        const QList<PrintCall> traits = p->callsOfKind(PrintCallKind::Line);
        ASSERT_EQ(traits.size(), c.plein ? 2 : 1) << p->dump().toStdString();
        if (c.plein) {
            EXPECT_EQ(traits[0].mode, BoxMode::FilledBox);
            EXPECT_EQ(traits[0].color, QColor(192, 192, 192));
        }
        const PrintCall& bord = traits.last();
        EXPECT_EQ(bord.mode, BoxMode::Box);
        EXPECT_EQ(bord.color, QColor(Qt::blue));
        for (const PrintCall& t : traits) {
            EXPECT_NEAR(t.xMm, 10, Tol);
            EXPECT_NEAR(t.yMm, 80, Tol);
            EXPECT_NEAR(t.x2Mm, 35.5, Tol);
            EXPECT_NEAR(t.y2Mm, 86, Tol);
        }
        EXPECT_FLOAT_EQ(feuille.X_actuel, c.avance_x ? 35.5f : 0);
        EXPECT_FLOAT_EQ(feuille.Y_actuel, c.avance_y ? 86 : 0);
    }
}

TEST_F(SheetKit, NothingDrawnWithoutASurface)
{
    SheetLayer sans{[] { return static_cast<Printer*>(nullptr); }, ts.clock,
                    SheetUnits::twips()};
    sans.Imp_TXT_Centre(QStringLiteral("1x2"), 0, 0, 10, 10, true, true, true);
    sans.Rectangle(0, 0, 5, 5, Qt::black, true, false, false);
    EXPECT_FLOAT_EQ(sans.X_actuel, 10);
    EXPECT_FLOAT_EQ(sans.Y_actuel, 10);
    EXPECT_FLOAT_EQ(sans.Text_Width, 0);
    EXPECT_TRUE(printer->calls().isEmpty());
}

TEST_F(SheetKit, MarginFollowsTheUnit)
{
    // 8 twips a point on screen: a box just high enough in millimetre
    // margins is far too small in twips for the same size.
    printer->setScaleMode(1);
    SheetLayer ecran{[this] { return static_cast<Printer*>(printer.get()); }, ts.clock,
                     SheetUnits::twips()};
    const QString a = QStringLiteral("Dupont");
    printer->setFontSize(50);
    const double hpp = printer->textHeight(a) / 50;
    // Fits at 12 points with 8 twips of margin per point, not at 12.5.
    const float h = float(12.25 * (hpp + 8));
    EXPECT_FLOAT_EQ(ecran.Format_Texte({{a, 100000, h}}, Arial, false, false, false, Qt::black), 11.5f);
}

} // namespace
} // namespace vako::test
