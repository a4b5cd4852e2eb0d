// The member grid Form90, headless.
#include "../ReportsFixture.h"
#include "support/gui/Driving.h"

#include "club/reports/gui/Form90.h"

#include <QTableView>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// No extra setup: each test adds its members before opening the window.
struct Form90Test : ReportsTest {};

} // namespace

TEST_F(Form90Test, ShowsEveryFieldOfEveryMemberReadOnly)
{
    // ZED is added before ABEL so the test can see the grid sorted by name, ABEL first.
    membre("ZED", "un", "L1");
    membre("ABEL", "deux", "L2");
    Form90 w(ts, ouvre());
    showActive(w);
    EXPECT_EQ(w.windowTitle(), "Tableau Récapitulatif (liste des judokas du club)");
    // The status message shown while the grid is filled.
    EXPECT_EQ(ts.dialogs.statuses().last(), "Affichage de la base de donnée judokas...");
    QAbstractItemModel* m = w.MSFlexGrid1->model();
    // Three rows for two members: row 0 holds the field names, rows 1 and 2 the members.
    EXPECT_EQ(m->rowCount(), 3);
    // The column is found by its field name in row 0, so the test does not hang on the order of
    // the columns.
    const int nom = [&] {
        for (int c = 0; c < m->columnCount(); ++c)
            if (w.cellule(0, c) == "nom_judoka")
                return c;
        return -1;
    }();
    ASSERT_GE(nom, 0);
    EXPECT_EQ(w.cellule(1, nom), "ABEL");
    // The model itself holds the text that cellule reads.
    EXPECT_EQ(m->index(2, nom).data().toString(), "ZED");
    // A Null shows as "XXX".
    int email = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (w.cellule(0, c) == "e_mail")
            email = c;
    ASSERT_GE(email, 0);
    // ABEL's e_mail was never set, so the cell holds the Null text.
    EXPECT_EQ(w.cellule(1, email), "XXX");
    // Nothing can be edited: an edit would never be saved.
    EXPECT_FALSE(m->flags(m->index(1, nom)) & Qt::ItemIsEditable);
    EXPECT_EQ(w.MSFlexGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The grid fills the window.
    EXPECT_EQ(w.centralWidget(), w.MSFlexGrid1);
}
