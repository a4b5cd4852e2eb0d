// The rule that keeps a pasted or exported cell from being read as a formula.
#include "common/FormuleTableur.h"

#include <gtest/gtest.h>

using namespace vako;

TEST(FormuleTableur, CellsReadAsFormulasGetAnApostrophe)
{
    // The apostrophe is added when the first character is =, + or @, or a minus not followed by a
    // plain number. Negative numbers, with a comma, point or trailing unit, stay as they are.
    const struct {
        const char* cellule;
        const char* ecrite;
    } cas[] = {
        {"=1+1", "'=1+1"},      {"+33 6 12", "'+33 6 12"}, {"@SOMME(A1)", "'@SOMME(A1)"},
        {"-A1+B1", "'-A1+B1"},  {"-1+A1", "'-1+A1"},       {"--5", "'--5"},
        {"-", "-"},             {"-12", "-12"},            {"-3,5", "-3,5"},
        {"-3.5", "-3.5"},       {"-180 €", "-180 €"},      {"DUPONT", "DUPONT"},
        {"a=b", "a=b"},         {" =1", " =1"},            {"", ""},
        {"'=1", "'=1"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(neutraliseFormule(QString::fromUtf8(c.cellule)), QString::fromUtf8(c.ecrite)) << c.cellule;
}
