/*
 * Checks a recorded printout for layout faults and builds one readable line per fault. Texts are
 * compared pairwise on the same page, using boxes that textBox turns with the text. Every call,
 * blank texts aside, is compared against the printable size of its page through extent.
 * layoutFaults first keeps the printout as a PDF when asked to, then runs both checks.
 */
#include "support/PrintoutCheck.h"

#include "platform/print/PdfPrinter.h"

#include <QRectF>
#include <QTransform>
#include <gtest/gtest.h>

namespace vako::test {

namespace {

// The box a text covers on its page, in millimetres; a turned text covers
// its box turned around its top left corner.
QRectF textBox(const PrintCall& c)
{
    const QRectF box(QPointF(c.xMm, c.yMm), QPointF(c.x2Mm, c.y2Mm));
    // An unturned text keeps its box as given, normalized so that corners given in any order still
    // yield a positive width and height.
    if (c.angle == 0)
        return box.normalized();
    // The translations make the turn pivot on the top left corner (xMm, yMm), and mapRect yields
    // the upright bounding box of the turned box. For example, a 10 by 2 mm box at (0,0) turned by
    // 90 comes out as x 0..2, y -10..0: it stands upward from its corner.
    QTransform turn;
    turn.translate(c.xMm, c.yMm);
    turn.rotate(-c.angle);
    turn.translate(-c.xMm, -c.yMm);
    return turn.mapRect(box.normalized());
}

// What a call covers on its page, in millimetres.
QRectF extent(const PrintCall& c)
{
    switch (c.kind) {
    case PrintCallKind::Text:
        return textBox(c);
    case PrintCallKind::Circle:
        // A circle covers the square of side twice the radius around its centre.
        return QRectF(c.xMm - c.radiusMm, c.yMm - c.radiusMm, 2 * c.radiusMm, 2 * c.radiusMm);
    case PrintCallKind::Line:
    case PrintCallKind::Picture:
        break;
    }
    // Lines and pictures take the box spanned by their two points.
    return QRectF(QPointF(c.xMm, c.yMm), QPointF(c.x2Mm, c.y2Mm)).normalized();
}

QString describe(const PrintCall& c)
{
    static const char* const kinds[] = {"text", "line", "circle", "picture"};
    const QRectF r = extent(c);
    // Gives for example "text (10.0,20.0)-(60.0,25.0) 'NAME'", with the extent's edges rounded to
    // one decimal and the quoted string added only for texts.
    return QStringLiteral("%1 (%2,%3)-(%4,%5)%6")
        .arg(QString::fromLatin1(kinds[int(c.kind)]))
        .arg(r.left(), 0, 'f', 1)
        .arg(r.top(), 0, 'f', 1)
        .arg(r.right(), 0, 'f', 1)
        .arg(r.bottom(), 0, 'f', 1)
        .arg(c.kind == PrintCallKind::Text ? QStringLiteral(" '") + c.text + QLatin1Char('\'') : QString());
}

// Blank texts draw nothing.
bool drawsText(const PrintCall& c)
{
    // Texts made only of whitespace also count as blank.
    return c.kind == PrintCallKind::Text && !c.text.trimmed().isEmpty();
}

} // namespace

QStringList overlappingTexts(const RecordingPrinter& p, double toleranceMm)
{
    QStringList faults;
    const QList<PrintCall> texts = p.callsOfKind(PrintCallKind::Text);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (!drawsText(texts[i]))
            continue;
        // Only the first box shrinks, by the tolerance on each side, so the second must reach
        // further than that into it. With a = 0..10, b from 9.8 and a tolerance of 0.3, a becomes
        // 0.3..9.7 and no fault is reported.
        const QRectF a = textBox(texts[i]).adjusted(toleranceMm, toleranceMm, -toleranceMm, -toleranceMm);
        // Starting at i + 1 compares each pair once, so one overlap yields one line.
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            if (texts[j].page != texts[i].page || !drawsText(texts[j]))
                continue;
            if (a.intersects(textBox(texts[j])))
                faults << QStringLiteral("page %1: %2 overlaps %3")
                              .arg(texts[i].page)
                              .arg(describe(texts[i]), describe(texts[j]));
        }
    }
    return faults;
}

QStringList beyondThePage(const RecordingPrinter& p, double toleranceMm)
{
    QStringList faults;
    const QSizeF current = p.printableSizeMm();
    for (const PrintCall& c : p.calls()) {
        if (c.kind == PrintCallKind::Text && !drawsText(c))
            continue;
        // printableSizeMm is the size in the printer's current orientation; a page printed in the
        // other orientation is checked against the swapped size, e.g. 190 x 277 becoming 277 x
        // 190.
        QSizeF page = current;
        if (p.pageOrientation(c.page) != p.orientation())
            page.transpose();
        // Lines are boxes of no width: compared by their edges.
        const QRectF e = extent(c);
        // The tolerance widens the page outward on every side.
        if (e.left() < -toleranceMm || e.top() < -toleranceMm || e.right() > page.width() + toleranceMm
            || e.bottom() > page.height() + toleranceMm)
            faults << QStringLiteral("page %1 (%2 x %3 mm): %4 goes beyond the page")
                          .arg(c.page)
                          .arg(page.width())
                          .arg(page.height())
                          .arg(describe(c));
    }
    return faults;
}

// With VAKO_PRINTOUTS naming a folder, each printout checked is also
// written there as a PDF, for a person to look at.
void keepForAPerson(const RecordingPrinter& p)
{
    const QString folder = qEnvironmentVariable("VAKO_PRINTOUTS");
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (folder.isEmpty() || !test)
        return;
    // The counter lasts the whole run, so two printouts of one test get distinct names such as
    // "Suite.Test-1.pdf" and "Suite.Test-2.pdf".
    static int n = 0;
    const QString name = QStringLiteral("%1/%2.%3-%4.pdf")
                             .arg(folder, QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))
                             .arg(++n);
    PdfPrinter pdf(name);
    pdf.playBack(p);
}

QStringList layoutFaults(const RecordingPrinter& p, double toleranceMm)
{
    // The PDF is written before the checks, so it exists even for a printout that fails them.
    keepForAPerson(p);
    return overlappingTexts(p, toleranceMm) + beyondThePage(p, toleranceMm);
}

} // namespace vako::test
