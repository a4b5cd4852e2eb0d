/*
 * Keeps the crash counters in one static State shared by every CrashVfs, and the pass-through
 * layer asks mayWrite before each writing operation. With arm(2) the first two operations pass,
 * the third sets crashed, and every later one fails until the next arm.
 */
#include "support/CrashVfs.h"

namespace vako::test {

namespace {

struct State {
    long allowed = -1;
    long count = 0;
    bool crashed = false;
};

State& state()
{
    static State s;
    return s;
}

// True when the next writing operation may reach the disk.
bool mayWrite()
{
    State& s = state();
    ++s.count;
    if (s.allowed >= 0 && s.count > s.allowed)
        s.crashed = true;
    return !s.crashed;
}

} // namespace

CrashVfs::CrashVfs() : m_layer([](FileChange) { return mayWrite(); })
{
    disarm();
}

CrashVfs::~CrashVfs()
{
    disarm();
}

void CrashVfs::arm(long allowed)
{
    State& s = state();
    s.allowed = allowed;
    s.count = 0;
    s.crashed = false;
}

long CrashVfs::operations() const
{
    return state().count;
}

bool CrashVfs::crashed() const
{
    return state().crashed;
}

} // namespace vako::test
