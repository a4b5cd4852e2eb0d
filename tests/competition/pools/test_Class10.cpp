// Pool parameters in the settings file: defaults (and the keys written on
// first read), writer bounds, points by rank, reset and first start.
#include "app/ProgramFolders.h"
#include "competition/pools/Class10.h"
#include "settings/INIFile.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

namespace vako::test {
namespace {

// Tests use the settings file under the program folder and inspect it through Lire_INI and
// iniKeys.
class Parametres : public ::testing::Test {
protected:
    void SetUp() override { QDir().mkpath(ProgramFolders::program()); }
    static QString fichier() { return ProgramFolders::settingsFile(); }
    static QString valeur(const QString& key) { return Lire_INI(key, fichier()); }
    static QStringList cles() { return iniKeys(fichier()); }
    TestServices ts;
    // Built on the scripted services, so any dialog Class10 shows is recorded.
    Class10 reg{ts.services};
};

TEST_F(Parametres, ReadersGiveDefaultsAndWriteOnlyTheMarkedKeys)
{
    struct Lecture {
        const char* nom;
        std::function<int(Class10&)> lire;
        int defaut;
        QString cleEcrite;   // empty: nothing is written
    };
    // Only the two counts write their key with the default when read; the other readers return the
    // default and leave the file empty.
    const QList<Lecture> lectures = {
        {"Nb_Max_Judokas_ds_Poule", [](Class10& r) { return r.Nb_Max_Judokas_ds_Poule(); }, 4,
         Class10::Cle_Nb_Max_Judokas_ds_Poule},
        {"Nb_Max_Poules_ds_Tab", [](Class10& r) { return r.Nb_Max_Poules_ds_Tab(); }, 1,
         Class10::Cle_Nb_Max_Poules_ds_Tab},
        {"Typ_Compet", [](Class10& r) { return r.Typ_Compet(); }, 1, {}},
        {"Judokas_ds_ordre_Rnd", [](Class10& r) { return int(r.Judokas_ds_ordre_Rnd()); }, 1, {}},
        {"Confirm_Nb_Param_Poules", [](Class10& r) { return int(r.Confirm_Nb_Param_Poules()); }, 1, {}},
        {"Poules_Ajust", [](Class10& r) { return int(r.Poules_Ajust()); }, 0, {}},
        {"Repech_Seulm_Prem", [](Class10& r) { return int(r.Repech_Seulm_Prem()); }, 0, {}},
    };
    for (const Lecture& l : lectures) {
        SCOPED_TRACE(l.nom);
        // Removing the file before each reader means the keys checked were written by that reader
        // alone.
        QFile::remove(fichier());
        EXPECT_EQ(l.lire(reg), l.defaut);
        if (l.cleEcrite.isEmpty()) {
            EXPECT_TRUE(cles().isEmpty()) << cles().join(',').toStdString();
        } else {
            EXPECT_EQ(cles(), QStringList{l.cleEcrite});
            EXPECT_EQ(valeur(l.cleEcrite), QString::number(l.defaut));
        }
    }
}

TEST_F(Parametres, EmptyOrForeignTextReadsAsDefault)
{
    // An empty stored value reads as 4 and is overwritten with "4".
    Ecrire_INI(Class10::Cle_Nb_Max_Judokas_ds_Poule, QString(), fichier());
    EXPECT_EQ(reg.Nb_Max_Judokas_ds_Poule(), 4);
    EXPECT_EQ(valeur(Class10::Cle_Nb_Max_Judokas_ds_Poule), QStringLiteral("4"));
    // An unknown word reads as the default, true, while "False" below reads as false.
    Ecrire_INI(Class10::Cle_Confirm_Nb_Param_Poules, QStringLiteral("peut-être"), fichier());
    EXPECT_TRUE(reg.Confirm_Nb_Param_Poules());
    // Booleans of earlier versions may be stored as words.
    Ecrire_INI(Class10::Cle_Confirm_Nb_Param_Poules, QStringLiteral("False"), fichier());
    EXPECT_FALSE(reg.Confirm_Nb_Param_Poules());
}

TEST_F(Parametres, WritersApplyTheirBounds)
{
    struct Cas {
        float valeur;
        QString attendu;
    };
    // Values below 2 store the default: 1 and -3 give "4", while 2, 5 and 6 are stored as given.
    for (const Cas& c : QList<Cas>{{1, "4"}, {-3, "4"}, {2, "2"}, {6, "6"}, {5, "5"}}) {
        reg.Nb_Max_Judokas_ds_Poule_sauv(c.valeur);
        EXPECT_EQ(valeur(Class10::Cle_Nb_Max_Judokas_ds_Poule), c.attendu) << c.valeur;
    }
    // -1 is stored as 1; 0, 3 and 4 are kept.
    for (const Cas& c : QList<Cas>{{-1, "1"}, {0, "0"}, {3, "3"}, {4, "4"}}) {
        reg.Nb_Max_Poules_ds_Tab_sauv(c.valeur);
        EXPECT_EQ(valeur(Class10::Cle_Nb_Max_Poules_ds_Tab), c.attendu) << c.valeur;
    }
}

TEST_F(Parametres, BooleansAreStoredAsMinusOneOrZero)
{
    reg.Judokas_ds_ordre_rnd_Sauv(false);
    reg.Confirm_Nb_Param_Poules_Sauv(true);
    reg.Poules_Ajust_Sauv(true);
    reg.Repech_Seulm_Prem_Sauv(false);
    reg.Typ_Compet_Sauv(3);
    EXPECT_EQ(valeur(Class10::Cle_Judokas_ds_ordre_rnd), QStringLiteral("0"));
    EXPECT_EQ(valeur(Class10::Cle_Confirm_Nb_Param_Poules), QStringLiteral("-1"));
    EXPECT_EQ(valeur(Class10::Cle_Poules_Ajust), QStringLiteral("-1"));
    EXPECT_EQ(valeur(Class10::Cle_Repech_Seulm_Prem), QStringLiteral("0"));
    EXPECT_FALSE(reg.Judokas_ds_ordre_Rnd());
    EXPECT_TRUE(reg.Poules_Ajust());
    EXPECT_EQ(reg.Typ_Compet(), 3);
}

TEST_F(Parametres, PointsByRankDefaultsWrittenThenStoredValues)
{
    // Index 0 holds the presence points, then ranks 1 to 6: "Presence" is 1 and "1er" is 4.
    const std::array<qint16, 7> defauts{1, 4, 3, 2, 1, 0, 0};
    EXPECT_EQ(reg.Output_Pts_Fct_Class(), defauts);
    // One read writes all seven points keys.
    EXPECT_EQ(cles().size(), 7);
    EXPECT_EQ(valeur(QStringLiteral("Poules\\Pts_fct_class\\1er")), QStringLiteral("4"));
    EXPECT_EQ(valeur(QStringLiteral("Poules\\Pts_fct_class\\Presence")), QStringLiteral("1"));

    // The arguments are ranks 1 to 6 with presence last, while the output puts presence first:
    // (10,7,5,3,2,1,6) comes back as {6,10,7,5,3,2,1}.
    reg.Def_Pts_Fct_Class(10, 7, 5, 3, 2, 1, 6);
    EXPECT_EQ(valeur(QStringLiteral("Poules\\Pts_fct_class\\2nd")), QStringLiteral("7"));
    EXPECT_EQ(valeur(QStringLiteral("Poules\\Pts_fct_class\\6eme")), QStringLiteral("1"));
    const std::array<qint16, 7> definis{6, 10, 7, 5, 3, 2, 1};
    EXPECT_EQ(reg.Output_Pts_Fct_Class(), definis);
}

TEST_F(Parametres, ResetRemovesEveryParameterAndKeepsClubIdentity)
{
    // A key that is not a pool parameter must survive the reset.
    Ecrire_INI(QStringLiteral("CLUB_NOM_CLUB"), QStringLiteral("JUDO CLUB"), fichier());
    reg.Nb_Max_Judokas_ds_Poule_sauv(6);
    reg.Nb_Max_Poules_ds_Tab_sauv(3);
    reg.Typ_Compet_Sauv(3);
    reg.Judokas_ds_ordre_rnd_Sauv(false);
    reg.Confirm_Nb_Param_Poules_Sauv(false);
    reg.Poules_Ajust_Sauv(true);
    reg.Repech_Seulm_Prem_Sauv(true);
    reg.Def_Pts_Fct_Class(9, 9, 9, 9, 9, 9, 9);

    // The reset asks nothing; the confirmation belongs to the menu item.
    reg.ResetRegistreCompetition();
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());
    // Parameter keys are removed, not rewritten, and the readers then fall back to the defaults.
    EXPECT_EQ(cles(), QStringList{QStringLiteral("CLUB_NOM_CLUB")});
    EXPECT_EQ(reg.Typ_Compet(), 1);
    EXPECT_EQ(reg.Nb_Max_Judokas_ds_Poule(), 4);
    EXPECT_EQ(reg.Nb_Max_Poules_ds_Tab(), 1);
    EXPECT_TRUE(reg.Judokas_ds_ordre_Rnd());
    EXPECT_TRUE(reg.Confirm_Nb_Param_Poules());
    EXPECT_FALSE(reg.Poules_Ajust());
    EXPECT_FALSE(reg.Repech_Seulm_Prem());
    EXPECT_EQ(reg.Output_Pts_Fct_Class(), (std::array<qint16, 7>{1, 4, 3, 2, 1, 0, 0}));
}

TEST_F(Parametres, FirstStartWritesEveryParameterWithItsDefault)
{
    Class10::Init_Reg_As_File();
    const QStringList keys = cles();
    // Fourteen keys: seven parameters and seven points entries.
    EXPECT_EQ(keys.size(), 14);
    EXPECT_EQ(valeur(Class10::Cle_Nb_Max_Poules_ds_Tab), QStringLiteral("1"));
    EXPECT_EQ(valeur(Class10::Cle_Nb_Max_Judokas_ds_Poule), QStringLiteral("4"));
    EXPECT_EQ(valeur(Class10::Cle_Type_Comp), QStringLiteral("1"));
    EXPECT_EQ(valeur(Class10::Cle_Judokas_ds_ordre_rnd), QStringLiteral("-1"));
    EXPECT_EQ(valeur(Class10::Cle_Confirm_Nb_Param_Poules), QStringLiteral("-1"));
    EXPECT_EQ(valeur(Class10::Cle_Poules_Ajust), QStringLiteral("0"));
    EXPECT_EQ(valeur(Class10::Cle_Repech_Seulm_Prem), QStringLiteral("0"));
    EXPECT_EQ(valeur(QStringLiteral("Poules\\Pts_fct_class\\3eme")), QStringLiteral("2"));
    EXPECT_EQ(reg.Output_Pts_Fct_Class(), (std::array<qint16, 7>{1, 4, 3, 2, 1, 0, 0}));
}

TEST_F(Parametres, ParametersWindowIsOpenedThroughTheDialogs)
{
    // The queued answer serves the parameters window that Parametre_Creation opens through the
    // dialog service.
    ts.dialogs << Answer::poolParameters();
    reg.Parametre_Creation();
    ASSERT_EQ(ts.dialogs.shown().size(), 1);
    EXPECT_EQ(ts.dialogs.shown().first().kind, QStringLiteral("poolParameters"));
}

} // namespace
} // namespace vako::test
