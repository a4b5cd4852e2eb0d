// End to end, headless: the club window's printer set to a PDF file with
// "Imprimante", then "&Imprimer les fiches" opens the batch printout on the
// real club database, three members are chosen with the mouse and printed:
// a PDF of three pages, one sheet each.
#include "club/reports/ReportsFixture.h"

#include "app/gui/Form4.h"
#include "club/db/CategoriesAge.h"
#include "club/reports/gui/Form35.h"
#include "platform/print/PdfPrinter.h"
#include "support/gui/Driving.h"
#include "support/gui/ModalWatchdog.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

void doubleClickLine(QListWidget* list, int row)
{
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

int pagesPdf(const QByteArray& pdf)
{
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "));
}

using Form4Fiches = ReportsTest;

} // namespace

TEST_F(Form4Fiches, ClubWindowToBatchPrintoutToAThreePagePdf)
{
    membre("DURAND", "léo", "L1");
    membre("MARTIN", "zoé", "L2");
    membre("PETIT", "ugo", "L3");
    membre("ROUX", "ana", "L4");
    // The age groups are set: the club items open without the categories window.
    ASSERT_TRUE(CategoriesAge(ts.dialogs).enregistrer(CategoriesAge::calcule(2020)));
    ts.dialogs.clear();

    Form4 form(ts);
    form.show();
    QTemporaryDir dir;
    const QString chemin = dir.filePath("fiches.pdf");
    ts.dialogs << Answer::printerSetUp([chemin] { return std::make_shared<PdfPrinter>(chemin); });
    form.mnuImprimante->trigger();

    ModalWatchdog watchdog;
    QStringList choisis;
    watchdog.expect(ModalWatchdog::onDialog<Form35>([&](Form35* d) {
        ASSERT_TRUE(showActive(*d));
        ASSERT_EQ(d->List1->count(), 4);
        // DURAND, PETIT, ROUX: the second line is left.
        doubleClickLine(d->List1, 0);
        doubleClickLine(d->List1, 1);
        doubleClickLine(d->List1, 1);
        choisis = lines(d->List2);
        ts.dialogs << Answer::yes();   // "Imprimer les tarifs"
        d->cmdImprimer->click();
        d->cmdFin->click();
    }));
    form.mnuImprimerLesFiches->trigger();
    EXPECT_EQ(watchdog.pending(), 0);
    EXPECT_EQ(choisis, (QStringList{"DURAND léo, L1", "PETIT ugo, L3", "ROUX ana, L4"}));
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Imprimer les tarifs"});

    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pagesPdf(pdf), 3);
    form.close();
}
