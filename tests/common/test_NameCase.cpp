// Name case of the typed names.
#include "common/NameCase.h"

#include <QList>
#include <gtest/gtest.h>

using namespace vako;

TEST(NameCase, FirstLetterOfEachWordInCapitals)
{
    // Each letter at the start or after a hyphen, apostrophe, space or point becomes a capital,
    // and the rest go lower case. Accented letters follow the same rule, as "éLODIE" gives
    // "Élodie".
    const QList<std::pair<QString, QString>> cases = {
        {"jean-pierre", "Jean-Pierre"}, {"JEAN-PIERRE", "Jean-Pierre"}, {"d'artagnan", "D'Artagnan"},
        {"", ""},                       {"l'isle-jourdain", "L'Isle-Jourdain"}, {"st.jean de luz", "St.Jean De Luz"},
        {"éLODIE", "Élodie"},           {"a", "A"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(nameCase(in), out) << in.toStdString();
}
