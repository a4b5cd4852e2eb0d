// Dates typed as people type them; a day that does not exist is refused.
#include "common/DateSaisie.h"

#include <gtest/gtest.h>

using namespace vako;

TEST(DateSaisie, TypedFormsGiveTheirDate)
{
    // Today is fixed so that two-digit years resolve the same way every run: 36 gives 2036, while
    // 37 and 45 give 1937 and 1945.
    const QDate aujourdhui(2026, 12, 12);
    struct Cas {
        const char* texte;
        QDate attendu;   // invalid: refused
    };
    // Slash, point, dash, space or no separator are accepted, and surrounding spaces are trimmed.
    // Impossible days, texts without a year, and the year 1700 are refused.
    const Cas cas[] = {
        {"29/02/2012", {2012, 2, 29}}, {"29022012", {2012, 2, 29}}, {"29/2/12", {2012, 2, 29}},
        {"290212", {2012, 2, 29}},     {"29.02.2012", {2012, 2, 29}}, {"29-2-2012", {2012, 2, 29}},
        {"29 2 2012", {2012, 2, 29}},  {" 1/1/2000 ", {2000, 1, 1}}, {"15/3/45", {1945, 3, 15}},
        {"14/8/36", {2036, 8, 14}},    {"14/8/37", {1937, 8, 14}},   {"31/04/2011", {}},
        {"29/02/2011", {}},            {"29022011", {}},             {"32/01/2012", {}},
        {"12/13/2012", {}},            {"", {}},                     {"29/02", {}},
        {"2902", {}},                  {"aa/bb/cccc", {}},           {"1/1/1700", {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const std::optional<QDate> d = lireDate(QString::fromUtf8(c.texte), aujourdhui);
        if (c.attendu.isValid()) {
            ASSERT_TRUE(d.has_value());
            EXPECT_EQ(*d, c.attendu);
        } else {
            // The streamed text is evaluated only when the check fails, that is when d holds a
            // date, and it prints that date.
            EXPECT_FALSE(d.has_value()) << d->toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(DateSaisie, RefusalNamesWhatWasTyped)
{
    // The refusal quotes the typed text between « ». A blank entry gets a different message
    // starting "Tapez une date".
    EXPECT_EQ(messageDateRefusee("31/04/2011"),
              "« 31/04/2011 » n'est pas une date valide. Tapez le jour, le mois et l'année, par exemple 29/02/2012 "
              "ou 29022012.");
    EXPECT_TRUE(messageDateRefusee(" ").startsWith("Tapez une date"));
}
