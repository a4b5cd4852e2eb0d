// An action on the open competition flushes the disk once: a judoka entered,
// a whole automatic creation of pools.
#include "competition/entries/EntriesFixture.h"
#include "competition/pools/Class10.h"
#include "competition/pools/Class8.h"
#include "competition/pools/PoolTestLists.h"
#include "competition/session/Class6.h"
#include "support/SyncCountVfs.h"

#include <gtest/gtest.h>

using namespace vako;
using namespace vako::test;

namespace {

TEST(DiskSyncs, AnActionOnTheOpenCompetitionFlushesTheDiskOnce)
{
    SyncCountVfs syncs;
    TestServices ts;
    Class6 c6(ts.services);
    openTemplateCompetition(c6, ts.dialogs);
    ASSERT_TRUE(c6.isOpen());

    // Flushes made while opening the template are not counted. Only the flushes of the entry
    // itself are.
    syncs.reset();
    ASSERT_TRUE(c6.Enregistre_Judoka(QStringLiteral("DUPONT"), QStringLiteral("Jean"), 3, 40.5f,
                                     QStringLiteral("M01012010000001"), 1, false, 1, 1, false));
    EXPECT_EQ(syncs.syncs(), 1);

    // The saved pool settings are fixed so the automatic creation runs the same way on every run:
    // no random order, a friendly competition, at most 4 judokas in a pool and 2 pools in a table.
    Class10::Judokas_ds_ordre_rnd_Sauv(false);
    Class10::Typ_Compet_Sauv(Class10::Amicale);
    Class10::Nb_Max_Judokas_ds_Poule_sauv(4.f);
    Class10::Nb_Max_Poules_ds_Tab_sauv(2.f);
    Class8 c8(c6);
    syncs.reset();
    // However many pools and tables the automatic creation writes, the whole action must cost one
    // flush.
    const QList<qint16> tableaux = c8.Crea_Poules_Auto(candidats({{1, 30}, {2, 20}, {3, 10}}, 7), 60, 1, 7, true);
    EXPECT_FALSE(tableaux.isEmpty());
    EXPECT_EQ(syncs.syncs(), 1);
    c6.Ferme_Base();
}

} // namespace
