/*
 * Counts flushes through a pass-through layer whose observer lets every change through.
 */
#include "support/SyncCountVfs.h"

namespace vako::test {

SyncCountVfs::SyncCountVfs()
    : m_layer([this](FileChange change) {
          if (change == FileChange::Sync || change == FileChange::DeleteAndSync)
              ++m_syncs;
          return true;
      })
{
}

} // namespace vako::test
