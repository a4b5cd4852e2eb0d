// The name rule of the program's file dialog.
#include "common/FileName.h"

#include <gtest/gtest.h>

using namespace vako;

namespace {

TEST(FileName, LowerCaseNameWithExactlyOneExtension)
{
    struct Case {
        const char* chosen;
        const char* ext;
        const char* path;
        bool vide;
    };
    const Case cases[] = {
        {"/Data/Tournoi.CMP", "cmp", "/Data/tournoi.cmp", false},
        {"/Data/Essai", "CMP", "/Data/essai.cmp", false},
        {"/Data/a.cmp.cmp", "cmp", "/Data/a.cmp", false},
        {"Liste.TXT", "txt", "liste.txt", false},
        {"/Data/.cmp", "cmp", "/Data/.cmp", true},
        {"", "cmp", ".cmp", true},
    };
    for (const Case& c : cases) {
        const NomFichier nom = nomFichierAvecExtension(QString::fromUtf8(c.chosen), QString::fromUtf8(c.ext));
        EXPECT_EQ(nom.chemin, QString::fromUtf8(c.path)) << c.chosen;
        EXPECT_EQ(nom.vide, c.vide) << c.chosen;
    }
}

} // namespace
