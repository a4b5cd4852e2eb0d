// The window "Ajouter à partir de ...": a judoka chosen by his number or
// from the judoka list; refusals keep the window open and choose nobody.
#include "TableWindowsFixture.h"

#include "competition/entries/gui/CadreModeRecherche.h"
#include "competition/entries/gui/Form33.h"
#include "competition/entries/gui/ListeJudokas.h"
#include "competition/pools/gui/Form104.h"

#include <QPushButton>
#include <QRadioButton>

namespace vako::test {
namespace {

using gui::Form104;

class Form104Test : public TableWindows {
protected:
    void SetUp() override
    {
        TableWindows::SetUp();
        judoka(5, QStringLiteral("MARTIN"), 1, 28);
        judoka(9, QStringLiteral("PETIT"), 2, 28);
        ts.dialogs.clear();
    }
};

TEST_F(Form104Test, ByNumber)
{
    Form104 f(mdi.Classe6);
    EXPECT_EQ(f.windowTitle(), "Ajouter à partir de ...");
    EXPECT_EQ(mdi.Classe6.ID_Judoka, -1);

    // Cancelled, a bad number, an unknown one: nobody, the window stays.
    for (const QString& tape : {QString(), QStringLiteral("x"), QStringLiteral("77")}) {
        ts.dialogs << Answer::input(tape);
        f.cmdNumero->click();
        EXPECT_EQ(mdi.Classe6.ID_Judoka, -1);
        EXPECT_NE(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(ts.dialogs.notices(), (QStringList{"Le numéro du judoka n'est pas valide", "Le judoka n°77 n'existe pas."}));

    ts.dialogs << Answer::input(QStringLiteral("9"));
    f.cmdNumero->click();
    EXPECT_EQ(mdi.Classe6.ID_Judoka, 9);
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(Form104Test, FromTheJudokaList)
{
    Form104 f(mdi.Classe6);
    ASSERT_TRUE(f.cmdListe->isEnabled());
    ModalWatchdog watchdog;
    watchdog.expect(ModalWatchdog::onDialog<gui::Form33>([](gui::Form33* d) {
        d->cadre->optTous->click();
        for (int i = 0; i < d->lstJudokas->count(); ++i)
            if (d->lstJudokas->numero(i) == 5)
                d->choisit(i);
    }));
    f.cmdListe->click();
    EXPECT_EQ(mdi.Classe6.ID_Judoka, 5);
    EXPECT_EQ(f.result(), QDialog::Accepted);

    // The list closed without a choice: nobody.
    Form104 autre(mdi.Classe6);
    watchdog.expect(ModalWatchdog::onDialog<gui::Form33>([](gui::Form33* d) { d->reject(); }));
    autre.cmdListe->click();
    EXPECT_EQ(mdi.Classe6.ID_Judoka, -1);
    EXPECT_NE(autre.result(), QDialog::Accepted);
}

} // namespace
} // namespace vako::test
