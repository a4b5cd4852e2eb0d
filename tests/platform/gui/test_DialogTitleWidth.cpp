/*
 * Checks that installDialogTitleWidth widens a shown dialog to the width titleBarWidth computes
 * for its title whenever its controls alone ask for less. The widening holds under a fixed-size
 * layout, which stays non-resizable, and survives a later layout pass. fitTitle leaves alone both
 * an untitled dialog and one already wider than its title needs. SmallDialog supplies a titled
 * dialog whose size hint stays below that width under either size constraint.
 */
#include "platform/gui/DialogTitleWidth.h"
#include "support/gui/Driving.h"

#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace vako;

namespace {

// A small dialog like the reference-data ones: a box and "OK".
struct SmallDialog : QDialog {
    // The 40-pixel box and one button keep the size hint narrow. The constraint is set last, so
    // both cases build the same controls.
    explicit SmallDialog(QLayout::SizeConstraint constraint)
    {
        setWindowTitle(QStringLiteral("Nouvelle catégorie de poids"));
        auto* layout = new QVBoxLayout(this);
        auto* box = new QLineEdit(this);
        box->setFixedWidth(40);
        layout->addWidget(box);
        layout->addWidget(new QPushButton(QStringLiteral("OK"), this));
        layout->setSizeConstraint(constraint);
    }
};

} // namespace

TEST(DialogTitleWidth, ShownDialogsAreWideEnoughForTheirTitle)
{
    installDialogTitleWidth();
    const int needed = titleBarWidth(QStringLiteral("Nouvelle catégorie de poids"));
    // The title-bar width must exceed the bare text width at the application font, so it counts
    // more than the text itself.
    ASSERT_GT(needed, QFontMetrics(QApplication::font()).horizontalAdvance("Nouvelle catégorie de poids"));
    for (QLayout::SizeConstraint constraint : {QLayout::SetFixedSize, QLayout::SetDefaultConstraint}) {
        SCOPED_TRACE(int(constraint));
        SmallDialog dialog(constraint);
        dialog.layout()->activate();
        // Precondition: without it, the later width checks would pass without any widening.
        ASSERT_LT(dialog.sizeHint().width(), needed);  // what the controls alone ask for
        ASSERT_TRUE(test::showActive(dialog));
        EXPECT_GE(dialog.width(), needed);
        if (constraint == QLayout::SetFixedSize) {
            // With SetFixedSize, the minimum and maximum sizes stay equal after widening.
            EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());  // still not resizable
        }
        dialog.layout()->activate();  // a later layout pass keeps the width
        EXPECT_GE(dialog.width(), needed);
    }
}

TEST(DialogTitleWidth, WideDialogsAndUntitledOnesAreLeftAlone)
{
    QDialog untitled;
    untitled.resize(50, 40);
    fitTitle(untitled);
    EXPECT_EQ(untitled.width(), 50);

    SmallDialog wide(QLayout::SetDefaultConstraint);
    wide.resize(2000, 100);
    fitTitle(wide);
    EXPECT_EQ(wide.width(), 2000);
}
