#pragma once
// Keys of encrypted files, derived once per run. Deriving a key from a
// password costs a fixed, deliberately slow number of rounds (~0.3 s); the
// derived key of a password and a file's salt is kept in memory for the run
// so that reopening the file keys it directly. Keys are never written,
// logged or shown, and are wiped when their password is forgotten.

#include "platform/db/Sqlite.h"

#include <QByteArray>
#include <QString>

namespace vako::dao::detail {

// Key derivation rounds of every encrypted file of the program.
constexpr int kKdfIter = 256000;
// Bytes of the salt at the start of an encrypted file.
constexpr int kSaltSize = 16;

// The raw key text ("x'<key hex>'") of `password` for a file starting with
// `salt`; derived on first use, then kept.
QByteArray rawKey(const QString& password, const QByteArray& salt);
// The raw key text with its salt ("x'<key hex><salt hex>'") for a new file,
// with a fresh random salt; kept for the file's later opens.
QByteArray rawKeyForNewFile(const QString& password);
// The salt at the start of an existing encrypted file (empty when shorter).
QByteArray saltOf(const QString& path);

// The salt of the encrypted file `path` when the key of `password` for it
// is kept already, else empty.
QByteArray keptSaltOf(const QString& path, const QString& password);

// While it lives, the empty file `newPath` is keyed with `salt` (when not
// empty) instead of a fresh one: a file written in place of another with
// the same password takes the salt, and the key, already derived for it.
class SaltForNewFile {
public:
    SaltForNewFile(const QString& newPath, const QByteArray& salt);
    ~SaltForNewFile();
    SaltForNewFile(const SaltForNewFile&) = delete;
    SaltForNewFile& operator=(const SaltForNewFile&) = delete;
private:
    QString m_path;
};

// Drops a key that opened nothing (wrong password).
void dropKey(const QString& password, const QByteArray& salt);
// Drops every key derived from `password`.
void forgetKeys(const QString& password);

// Number of derivations done in this run (for tests and measurements).
int keyDerivations();

} // namespace vako::dao::detail

namespace vako::dao::detail {

// Keys a handle just opened on `path` with `password`: a file still empty
// gets a new salt, an existing one the key of its own salt. Returns the salt.
QByteArray applyKey(sqlite3* db, const QString& path, const QString& password);

} // namespace vako::dao::detail
