// The scripted dialogs of the logic tests: a critical message (an engine
// error) fails the test unless the test announced it.
#include "support/ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace vako::test {
namespace {

TEST(ScriptedDialogs, ACriticalMessageNobodyAnnouncedFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            d.inform(QStringLiteral("Erreur n°3026 : disque plein"), MsgIcon::Critical, QStringLiteral("Erreur"));
        },
        "critical message the test did not announce: Erreur: Erreur n°3026");
}

TEST(ScriptedDialogs, AnAnnouncedCriticalMessagePasses)
{
    ScriptedDialogs d;
    d.expectCritical(2);
    d.inform(QStringLiteral("Erreur de mot de passe"), MsgIcon::Critical);
    d.inform(QStringLiteral("Erreur de mot de passe"), MsgIcon::Critical);
    d.inform(QStringLiteral("Un avertissement"), MsgIcon::Exclamation);
    EXPECT_EQ(d.messages().size(), 3);
}

TEST(ScriptedDialogs, AnAnnouncedCriticalMessageThatNeverCameFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            d.expectCritical();
        },
        "announced critical message(s) never shown");
}

} // namespace
} // namespace vako::test
