/*
 * Wraps SQLite's default file layer in one that forwards every call. Before each write, truncate,
 * sync, size hint, file creation or delete, it first asks an observer and returns an I/O error
 * when refused. Each file SQLite allocates holds a ShimFile followed by the real layer's own file
 * object, so one allocation serves both. The real layer and the observer live in a static State.
 * Construction registers the wrapper as default; destruction unregisters it, restores the real
 * layer as default and clears the observer.
 */
#include "support/PassThroughVfs.h"

#include "platform/db/Sqlite.h"

#include <cstring>
#include <unistd.h>

namespace vako::test {

namespace {

struct State {
    sqlite3_vfs* real = nullptr;
    PassThroughVfs::Observer observer;
};

State& state()
{
    static State s;
    return s;
}

// With no observer set, every change is allowed.
bool allowed(FileChange change)
{
    return !state().observer || state().observer(change);
}

// base comes first so the sqlite3_file pointer SQLite hands back can be cast to ShimFile.
struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real; // the real file, stored right after this struct
};

sqlite3_file* realOf(sqlite3_file* f)
{
    return reinterpret_cast<ShimFile*>(f)->real;
}

// The real file has no methods when its open never set them, and then there is nothing to close.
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
    if (!allowed(FileChange::Write))
        return SQLITE_IOERR_WRITE;
    return realOf(f)->pMethods->xWrite(realOf(f), buf, n, off);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    if (!allowed(FileChange::Truncate))
        return SQLITE_IOERR_TRUNCATE;
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int xSync(sqlite3_file* f, int flags)
{
    if (!allowed(FileChange::Sync))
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
    if (op == SQLITE_FCNTL_SIZE_HINT && !allowed(FileChange::Truncate))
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
// The shared memory of a write-ahead log is an index the engine rebuilds
// from the log after a crash: it passes through unobserved.
int xShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out)
{
    return realOf(f)->pMethods->xShmMap(realOf(f), page, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f)
{
    realOf(f)->pMethods->xShmBarrier(realOf(f));
}
int xShmUnmap(sqlite3_file* f, int deleteFlag)
{
    return realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag);
}

// Version 2: shared memory (so that a write-ahead log works) but no memory
// mapping, so that every change of a file goes through xWrite.
const sqlite3_io_methods kMethods = {
    2, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheckReservedLock,
    xFileControl, xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier, xShmUnmap, nullptr, nullptr};
// Files whose real layer offers no shared memory keep version 1.
const sqlite3_io_methods kMethodsNoShm = {
    1, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheckReservedLock,
    xFileControl, xSectorSize, xDeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// The base gets methods only once the real open has set its own, so a refused or failed open
// leaves SQLite nothing to close on either layer.
int vOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    sqlite3_vfs* real = state().real;
    auto* sf = reinterpret_cast<ShimFile*>(f);
    sf->base.pMethods = nullptr;
    sf->real = reinterpret_cast<sqlite3_file*>(sf + 1);
    std::memset(sf->real, 0, size_t(real->szOsFile));
    // Only opening a file that does not exist yet with the create flag counts as creation; a null
    // name, used for temporary files, never does.
    const bool creates = (flags & SQLITE_OPEN_CREATE) && name && ::access(name, F_OK) != 0;
    if (creates && !allowed(FileChange::Create))
        return SQLITE_CANTOPEN;
    const int rc = real->xOpen(real, name, sf->real, flags, outFlags);
    if (const sqlite3_io_methods* m = sf->real->pMethods)
        sf->base.pMethods = m->iVersion >= 2 && m->xShmMap ? &kMethods : &kMethodsNoShm;
    return rc;
}
int vDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    if (!allowed(syncDir ? FileChange::DeleteAndSync : FileChange::Delete))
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
// Loading extensions is not offered: opening returns null and the error message is empty.
void* vDlOpen(sqlite3_vfs*, const char*) { return nullptr; }
void vDlError(sqlite3_vfs*, int n, char* out)
{
    // The terminator is written only when the buffer has room for it.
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
// A real layer without xGetLastError reports 0.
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
    // Built once; szOsFile and mxPathname are set from the real layer by the constructor.
    static sqlite3_vfs v = [] {
        sqlite3_vfs x{};
        x.iVersion = 2;
        x.mxPathname = 512;
        x.zName = "vako-pass-through";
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

PassThroughVfs::PassThroughVfs(Observer observer)
{
    sqlite3_initialize();
    State& s = state();
    // The wrapped layer is whichever layer is default at this moment.
    s.real = sqlite3_vfs_find(nullptr);
    s.observer = std::move(observer);
    sqlite3_vfs& v = vfs();
    // Room for the shim plus the real file: with a 16-byte ShimFile on a 64-bit build and a real
    // szOsFile of 120, SQLite allocates 136 bytes per file.
    v.szOsFile = int(sizeof(ShimFile)) + s.real->szOsFile;
    v.mxPathname = s.real->mxPathname;
    // Registered as default so connections that name no layer go through it.
    sqlite3_vfs_register(&v, 1);
}

PassThroughVfs::~PassThroughVfs()
{
    // Unregistering alone would leave no default layer, so the real layer is registered again as
    // the default.
    sqlite3_vfs_unregister(&vfs());
    sqlite3_vfs_register(state().real, 1);
    state().observer = nullptr;
}

} // namespace vako::test
