// Pool sheets end to end into a real PDF file: a landscape sheet and a
// portrait sheet printed in a row make one file of as many pages as were
// drawn, each page in its own orientation; a file that cannot be written
// leaves the older file of that name as it was.
#include "PoolSheetFixture.h"

#include "platform/print/PdfPrinter.h"
#include "support/FileSizeLimit.h"

#include <QFile>

namespace vako::test {
namespace {

QByteArray contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Width and height in points of each page's media box, in page order.
QList<QSizeF> pages(const QByteArray& pdf)
{
    static const QRegularExpression boite(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)"));
    QList<QSizeF> tailles;
    for (const QRegularExpressionMatch& m : boite.globalMatch(QString::fromLatin1(pdf)))
        tailles << QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(),
                          m.captured(4).toDouble() - m.captured(2).toDouble());
    return tailles;
}

constexpr double A4Long = 297 / 25.4 * 72;
constexpr double A4Court = 210 / 25.4 * 72;

class PoolSheetPdf : public PoolSheets {
protected:
    QList<qint16> deuxTableaux()
    {
        return {qint16(tableau({4})), qint16(tableau({3, 3, 2}))};
    }
    QString chemin = testRoot() + QStringLiteral("/Tableaux.pdf");
};

TEST_F(PoolSheetPdf, SheetsInARowMakeOneFileOfTheDrawnPages)
{
    const QList<qint16> tables = deuxTableaux();
    auto pdf = std::make_shared<PdfPrinter>(chemin);
    ts.dialogs << Answer::printerChosen(pdf);
    c8.Impr_Tableaux(tables);
    EXPECT_EQ(pdf->lastError(), QString());
    const QByteArray fichier = contenu(chemin);
    ASSERT_TRUE(fichier.startsWith("%PDF"));

    // The same sheets on the recording printer: the file has its pages.
    auto enregistre = imprime(tables);
    const QList<QSizeF> tailles = pages(fichier);
    ASSERT_EQ(tailles.size(), enregistre->pageCount());
    ASSERT_EQ(tailles.size(), 2);
    EXPECT_NEAR(tailles[0].width(), A4Long, 1);    // the single pool, landscape
    EXPECT_NEAR(tailles[0].height(), A4Court, 1);
    EXPECT_NEAR(tailles[1].width(), A4Court, 1);   // three pools, portrait
    EXPECT_NEAR(tailles[1].height(), A4Long, 1);
}

TEST_F(PoolSheetPdf, FileThatCannotBeWrittenKeepsTheOlderOne)
{
    const QList<qint16> tables = deuxTableaux();
    const QByteArray ancien = "%PDF-1.4 ancien tableau";
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ancien);
    }
    auto pdf = std::make_shared<PdfPrinter>(chemin);
    ts.dialogs << Answer::printerChosen(pdf);
    {
        FileSizeLimit disquePlein(1000);
        ASSERT_TRUE(disquePlein.active());
        c8.Impr_Tableaux(tables);
    }
    EXPECT_FALSE(pdf->lastError().isEmpty());
    EXPECT_EQ(contenu(chemin), ancien);
}

} // namespace
} // namespace vako::test
