// Decomposition of the FFJDA licence number into sex, birth date and year.
#include "competition/session/Class6.h"

#include <gtest/gtest.h>

namespace vako {
namespace {

// Expected fields as text; date and year are only compared when the sex code is not -2.
struct LicenceCase {
    const char* licence;
    const char* sexCode;
    const char* date;
    const char* year;
};

class Licence : public ::testing::TestWithParam<LicenceCase> {};

TEST_P(Licence, Decompose)
{
    const LicenceCase c = GetParam();
    // Decompose_num_Licence is called without an object and gives three fields even for a rejected
    // licence.
    const TextRow r = Class6::Decompose_num_Licence(QString::fromUtf8(c.licence));
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0], QString::fromUtf8(c.sexCode));
    if (QString::fromUtf8(c.sexCode) != QLatin1String("-2")) {
        EXPECT_EQ(r[1], QString::fromUtf8(c.date));
        EXPECT_EQ(r[2], QString::fromUtf8(c.year));
    }
}

// M gives 0 and F gives -1, in either case; characters 2 to 5 read as day then month with leading
// zeros dropped, then four year digits. A wrong first letter, a length other than 16, or a day,
// month or year that is not a number gives -2.
INSTANTIATE_TEST_SUITE_P(
    Cases, Licence,
    ::testing::Values(LicenceCase{"M0503199512345AB", "0", "5/3/1995", "1995"},
                      LicenceCase{"F2812200999999ZZ", "-1", "28/12/2009", "2009"},
                      LicenceCase{"f0101201000000AA", "-1", "1/1/2010", "2010"},    // either case
                      LicenceCase{"m1010200011111AA", "0", "10/10/2000", "2000"},
                      LicenceCase{"X0503199512345AB", "-2", "", ""},                // wrong letter
                      LicenceCase{"M0503199512345A", "-2", "", ""},                 // 15 characters
                      LicenceCase{"M0503199512345ABC", "-2", "", ""},               // 17 characters
                      LicenceCase{"", "-2", "", ""},
                      LicenceCase{"M05AB199512345AB", "-2", "", ""},                // month not a number
                      LicenceCase{"M0x03199512345AB", "-2", "", ""},                // day not a number
                      LicenceCase{"M05031g9512345AB", "-2", "", ""}));              // year not a number

TEST(Licence, SexWord)
{
    // Cherche_sexe turns the girl flag into the word used in the register's messages and lists.
    EXPECT_EQ(Class6::Cherche_sexe(true), QStringLiteral("Fille"));
    EXPECT_EQ(Class6::Cherche_sexe(false), QStringLiteral("Garçon"));
}

} // namespace
} // namespace vako
