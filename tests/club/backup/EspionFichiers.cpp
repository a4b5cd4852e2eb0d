/*
 * Test spy that records, per absolute path, the open flags and the write-like operations SQLite
 * performs. Building an EspionFichiers registers a VFS named "vako-espion" as the default,
 * wrapping the VFS that was the default. Each file it opens is a FichierEspion header followed by
 * the wrapped VFS's own file object. Every method forwards to that object, and writes, truncates,
 * syncs and deletes are counted. State lives in one static Etat, which the constructor clears. The
 * destructor makes the wrapped VFS the default again, and tests read the counts through
 * ouvertures() and ecritures().
 */
#include "EspionFichiers.h"

#include "platform/db/Sqlite.h"

#include <QFileInfo>
#include <cstring>

namespace vako::test {

namespace {

// reel is the wrapped VFS. ouvertures keeps the flags of each xOpen in call order, and ecritures
// counts writes, truncates, syncs and deletes, both keyed by absolute path.
struct Etat {
    sqlite3_vfs* reel = nullptr;
    QHash<QString, QList<int>> ouvertures;
    QHash<QString, int> ecritures;
};

Etat& etat()
{
    static Etat e;
    return e;
}

QString cle(const char* nom)
{
    // SQLite may open a file with no name, such as a temporary file, which gives an empty key.
    // Other names are made absolute so they match the paths the queries pass.
    return nom ? QFileInfo(QString::fromUtf8(nom)).absoluteFilePath() : QString();
}

// base comes first, so the sqlite3_file* SQLite hands back can be cast to FichierEspion*. The
// wrapped VFS's file object sits in the extra bytes after the struct, which is why szOsFile adds
// both sizes. nom keeps at most 1023 characters of the name.
struct FichierEspion {
    sqlite3_file base;
    sqlite3_file* reel; // stored right after this struct
    char nom[1024];
};

FichierEspion* espion(sqlite3_file* f) { return reinterpret_cast<FichierEspion*>(f); }
sqlite3_file* reel(sqlite3_file* f) { return espion(f)->reel; }

void ecrit(sqlite3_file* f) { ++etat().ecritures[cle(espion(f)->nom)]; }

// The wrapped file is closed only if it got methods when it was opened.
int xClose(sqlite3_file* f)
{
    sqlite3_file* r = reel(f);
    return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
}
int xRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return reel(f)->pMethods->xRead(reel(f), b, n, o); }
// xWrite, xTruncate and xSync each count one write for the file's path before forwarding.
int xWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    ecrit(f);
    return reel(f)->pMethods->xWrite(reel(f), b, n, o);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 s)
{
    ecrit(f);
    return reel(f)->pMethods->xTruncate(reel(f), s);
}
int xSync(sqlite3_file* f, int flags)
{
    ecrit(f);
    return reel(f)->pMethods->xSync(reel(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* s) { return reel(f)->pMethods->xFileSize(reel(f), s); }
int xLock(sqlite3_file* f, int l) { return reel(f)->pMethods->xLock(reel(f), l); }
int xUnlock(sqlite3_file* f, int l) { return reel(f)->pMethods->xUnlock(reel(f), l); }
int xCheckReservedLock(sqlite3_file* f, int* o) { return reel(f)->pMethods->xCheckReservedLock(reel(f), o); }
int xFileControl(sqlite3_file* f, int op, void* a) { return reel(f)->pMethods->xFileControl(reel(f), op, a); }
int xSectorSize(sqlite3_file* f) { return reel(f)->pMethods->xSectorSize(reel(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return reel(f)->pMethods->xDeviceCharacteristics(reel(f)); }

// Version 1: no shared memory and no memory mapping, every change goes
// through xWrite.
const sqlite3_io_methods kMethodes = {
    1, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheckReservedLock,
    xFileControl, xSectorSize, xDeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// base.pMethods is cleared first, so if the wrapped open fails SQLite sees no methods and does not
// call the wrapper's xClose. The wrapped file object is zeroed before xOpen. Flags are recorded
// even when the open then fails.
int vOpen(sqlite3_vfs*, const char* nom, sqlite3_file* f, int flags, int* sortie)
{
    sqlite3_vfs* r = etat().reel;
    FichierEspion* e = espion(f);
    e->base.pMethods = nullptr;
    e->reel = reinterpret_cast<sqlite3_file*>(e + 1);
    std::memset(e->reel, 0, size_t(r->szOsFile));
    e->nom[0] = 0;
    if (nom) {
        std::strncpy(e->nom, nom, sizeof e->nom - 1);
        e->nom[sizeof e->nom - 1] = 0;
        etat().ouvertures[cle(nom)] << flags;
    }
    // The wrapper gets its methods only when the wrapped file did, which mirrors whether the open
    // succeeded.
    const int rc = r->xOpen(r, nom, e->reel, flags, sortie);
    if (e->reel->pMethods)
        e->base.pMethods = &kMethodes;
    return rc;
}
int vDelete(sqlite3_vfs*, const char* nom, int syncDir)
{
    // Deleting a file, such as a journal, counts as a write on its path.
    ++etat().ecritures[cle(nom)];
    return etat().reel->xDelete(etat().reel, nom, syncDir);
}
int vAccess(sqlite3_vfs*, const char* n, int f, int* o) { return etat().reel->xAccess(etat().reel, n, f, o); }
int vFullPathname(sqlite3_vfs*, const char* n, int t, char* o)
{
    return etat().reel->xFullPathname(etat().reel, n, t, o);
}
// Loadable extensions are not offered: xDlOpen gives null, and xDlError writes an empty message
// when the buffer has room.
void* vDlOpen(sqlite3_vfs*, const char*) { return nullptr; }
void vDlError(sqlite3_vfs*, int n, char* o)
{
    if (n > 0)
        o[0] = 0;
}
void (*vDlSym(sqlite3_vfs*, void*, const char*))(void) { return nullptr; }
void vDlClose(sqlite3_vfs*, void*) {}
int vRandomness(sqlite3_vfs*, int n, char* o) { return etat().reel->xRandomness(etat().reel, n, o); }
int vSleep(sqlite3_vfs*, int us) { return etat().reel->xSleep(etat().reel, us); }
int vCurrentTime(sqlite3_vfs*, double* o) { return etat().reel->xCurrentTime(etat().reel, o); }
int vGetLastError(sqlite3_vfs*, int n, char* o)
{
    return etat().reel->xGetLastError ? etat().reel->xGetLastError(etat().reel, n, o) : 0;
}
int vCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* o) { return etat().reel->xCurrentTimeInt64(etat().reel, o); }

sqlite3_vfs& vfs()
{
    // iVersion 2 includes xCurrentTimeInt64. szOsFile and mxPathname depend on the wrapped VFS, so
    // the constructor fills them in.
    static sqlite3_vfs v = [] {
        sqlite3_vfs x{};
        x.iVersion = 2;
        x.zName = "vako-espion";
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

EspionFichiers::EspionFichiers()
{
    // SQLite is initialised before sqlite3_vfs_find so that a default VFS is registered to wrap.
    sqlite3_initialize();
    Etat& e = etat();
    // The default at this moment becomes the wrapped VFS, and the counts from any earlier spy are
    // dropped.
    e.reel = sqlite3_vfs_find(nullptr);
    e.ouvertures.clear();
    e.ecritures.clear();
    sqlite3_vfs& v = vfs();
    // Each file SQLite allocates through the spy must hold the header plus the wrapped VFS's file
    // object.
    v.szOsFile = int(sizeof(FichierEspion)) + e.reel->szOsFile;
    v.mxPathname = e.reel->mxPathname;
    // The second argument 1 makes the spy the default, so connections that name no VFS go through
    // it.
    sqlite3_vfs_register(&v, 1);
}

EspionFichiers::~EspionFichiers()
{
    // The spy is unregistered and the wrapped VFS is made the default again.
    sqlite3_vfs_unregister(&vfs());
    sqlite3_vfs_register(etat().reel, 1);
}

QList<int> EspionFichiers::ouvertures(const QString& path) const
{
    // The path is made absolute as in cle(), so relative and absolute names find the same entry.
    // An unknown path gives an empty list, and ecritures() gives 0.
    return etat().ouvertures.value(QFileInfo(path).absoluteFilePath());
}

int EspionFichiers::ecritures(const QString& path) const
{
    return etat().ecritures.value(QFileInfo(path).absoluteFilePath());
}

} // namespace vako::test
