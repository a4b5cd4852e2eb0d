#pragma once
// A file layer that counts the flushes to the disk the engine asks for (a
// file synced, or a file deleted with its folder synced) and lets every
// operation through. Installed as the engine's default file layer while the
// object lives: files opened meanwhile are counted.

#include "support/PassThroughVfs.h"

namespace vako::test {

class SyncCountVfs {
public:
    SyncCountVfs();
    // Flushes since the layer was installed or last reset.
    long syncs() const { return m_syncs; }
    void reset() { m_syncs = 0; }

private:
    long m_syncs = 0;
    PassThroughVfs m_layer;
};

} // namespace vako::test
