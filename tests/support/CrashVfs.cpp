#include "support/CrashVfs.h"

#include "platform/db/Sqlite.h"

#include <cstring>
#include <unistd.h>

namespace vako::test {

namespace {

struct State {
    sqlite3_vfs* real = nullptr;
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

struct CrashFile {
    sqlite3_file base;
    sqlite3_file* real; // the real file, stored right after this struct
};

sqlite3_file* realOf(sqlite3_file* f)
{
    return reinterpret_cast<CrashFile*>(f)->real;
}

int xClose(sqlite3_file* f)
{
    sqlite3_file* r = realOf(f);
    return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
}
int xRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 off)
{
    return realOf(f)->pMethods->xRead(realOf(f), buf, n, off);
}
int xWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off)
{
    if (!mayWrite())
        return SQLITE_IOERR_WRITE;
    return realOf(f)->pMethods->xWrite(realOf(f), buf, n, off);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    if (!mayWrite())
        return SQLITE_IOERR_TRUNCATE;
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int xSync(sqlite3_file* f, int flags)
{
    if (!mayWrite())
        return SQLITE_IOERR_FSYNC;
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return realOf(f)->pMethods->xFileSize(realOf(f), size);
}
int xLock(sqlite3_file* f, int level)
{
    return realOf(f)->pMethods->xLock(realOf(f), level);
}
int xUnlock(sqlite3_file* f, int level)
{
    return realOf(f)->pMethods->xUnlock(realOf(f), level);
}
int xCheckReservedLock(sqlite3_file* f, int* out)
{
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg)
{
    // A size hint may grow the file.
    if (op == SQLITE_FCNTL_SIZE_HINT && !mayWrite())
        return SQLITE_IOERR_TRUNCATE;
    return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
int xSectorSize(sqlite3_file* f)
{
    return realOf(f)->pMethods->xSectorSize(realOf(f));
}
int xDeviceCharacteristics(sqlite3_file* f)
{
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}

// Version 1: no shared memory and no memory mapping, so every change goes
// through xWrite.
const sqlite3_io_methods kMethods = {
    1, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheckReservedLock,
    xFileControl, xSectorSize, xDeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

int vOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    sqlite3_vfs* real = state().real;
    auto* cf = reinterpret_cast<CrashFile*>(f);
    cf->base.pMethods = nullptr;
    cf->real = reinterpret_cast<sqlite3_file*>(cf + 1);
    std::memset(cf->real, 0, size_t(real->szOsFile));
    const bool creates = (flags & SQLITE_OPEN_CREATE) && name && ::access(name, F_OK) != 0;
    if (creates && !mayWrite())
        return SQLITE_CANTOPEN;
    const int rc = real->xOpen(real, name, cf->real, flags, outFlags);
    if (cf->real->pMethods)
        cf->base.pMethods = &kMethods;
    return rc;
}
int vDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    if (!mayWrite())
        return SQLITE_IOERR_DELETE;
    return state().real->xDelete(state().real, name, syncDir);
}
int vAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return state().real->xAccess(state().real, name, flags, out);
}
int vFullPathname(sqlite3_vfs*, const char* name, int n, char* out)
{
    return state().real->xFullPathname(state().real, name, n, out);
}
void* vDlOpen(sqlite3_vfs*, const char*) { return nullptr; }
void vDlError(sqlite3_vfs*, int n, char* out)
{
    if (n > 0)
        out[0] = 0;
}
void (*vDlSym(sqlite3_vfs*, void*, const char*))(void) { return nullptr; }
void vDlClose(sqlite3_vfs*, void*) {}
int vRandomness(sqlite3_vfs*, int n, char* out)
{
    return state().real->xRandomness(state().real, n, out);
}
int vSleep(sqlite3_vfs*, int us)
{
    return state().real->xSleep(state().real, us);
}
int vCurrentTime(sqlite3_vfs*, double* out)
{
    return state().real->xCurrentTime(state().real, out);
}
int vGetLastError(sqlite3_vfs*, int n, char* out)
{
    return state().real->xGetLastError ? state().real->xGetLastError(state().real, n, out) : 0;
}
int vCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out)
{
    return state().real->xCurrentTimeInt64(state().real, out);
}

sqlite3_vfs& vfs()
{
    static sqlite3_vfs v = [] {
        sqlite3_vfs x{};
        x.iVersion = 2;
        x.mxPathname = 512;
        x.zName = "vako-crash";
        x.xOpen = vOpen;
        x.xDelete = vDelete;
        x.xAccess = vAccess;
        x.xFullPathname = vFullPathname;
        x.xDlOpen = vDlOpen;
        x.xDlError = vDlError;
        x.xDlSym = vDlSym;
        x.xDlClose = vDlClose;
        x.xRandomness = vRandomness;
        x.xSleep = vSleep;
        x.xCurrentTime = vCurrentTime;
        x.xGetLastError = vGetLastError;
        x.xCurrentTimeInt64 = vCurrentTimeInt64;
        return x;
    }();
    return v;
}

} // namespace

CrashVfs::CrashVfs()
{
    sqlite3_initialize();
    State& s = state();
    s.real = sqlite3_vfs_find(nullptr);
    sqlite3_vfs& v = vfs();
    v.szOsFile = int(sizeof(CrashFile)) + s.real->szOsFile;
    v.mxPathname = s.real->mxPathname;
    disarm();
    sqlite3_vfs_register(&v, 1);
}

CrashVfs::~CrashVfs()
{
    sqlite3_vfs_unregister(&vfs());
    sqlite3_vfs_register(state().real, 1);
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
