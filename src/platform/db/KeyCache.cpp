/*
 * Derives SQLCipher raw keys with PBKDF2 and keeps each for the run in a process-wide list keyed
 * by the salt and the SHA-256 digest of the password, so the password itself is never held there
 * and a second open of the same file derives nothing. applyKey decides the salt of a handle: the
 * first 16 bytes of an existing file, a salt lent through SaltForNewFile for an empty one, or a
 * fresh random salt. dropKey and forgetKeys wipe the key bytes before erasing their entries.
 */
#include "platform/db/KeyCache.h"

#include "platform/db/EngineError.h"

#include <QCryptographicHash>
#include <QHash>
#include <QFile>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <vector>

namespace vako::dao::detail {

namespace {

constexpr int kKeySize = 32;

// One cached key; it answers a request only when both the salt and the password digest are equal.
struct Entry {
    QByteArray passwordDigest; // the password itself is not copied here
    QByteArray salt;
    QByteArray key;
};

std::vector<Entry>& entries()
{
    // Function-local static, built on first use; keyFor hands out references into it, which stay
    // valid only until the list next grows or an entry is erased.
    static std::vector<Entry> list;
    return list;
}

// Salts offered to new files by path (see SaltForNewFile).
QHash<QString, QByteArray>& saltsForNewFiles()
{
    static QHash<QString, QByteArray> salts;
    return salts;
}

int& derivationCount()
{
    static int n = 0;
    return n;
}

// Cache lookups compare this digest, so two passwords with the same UTF-8 bytes share their
// entries.
QByteArray digestOf(const QString& password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256);
}

// OPENSSL_cleanse overwrites the bytes in a way the compiler does not drop, before the buffer is
// cleared.
void wipe(QByteArray& bytes)
{
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

// The same derivation SQLCipher applies to a passphrase: PBKDF2-HMAC-SHA1.
QByteArray derive(const QString& password, const QByteArray& salt)
{
    QByteArray utf8 = password.toUtf8();
    QByteArray key(kKeySize, '\0');
    // Returns 1 on success; the UTF-8 copy of the password is wiped either way before the result
    // is checked.
    const int ok = PKCS5_PBKDF2_HMAC_SHA1(utf8.constData(), utf8.size(),
                                          reinterpret_cast<const unsigned char*>(salt.constData()), salt.size(),
                                          kKdfIter, kKeySize, reinterpret_cast<unsigned char*>(key.data()));
    wipe(utf8);
    if (ok != 1)
        fail(ErrEngine, QStringLiteral("dérivation de la clé impossible."));
    // Counted only after a successful derivation, so keyDerivations tells how many times the slow
    // rounds ran.
    ++derivationCount();
    return key;
}

// With a 32-byte key and a 16-byte salt the text is x' then 64 plus 32 hex digits then a quote, 99
// bytes; without a salt it is 67 bytes.
QByteArray keyText(const QByteArray& key, const QByteArray& salt = QByteArray())
{
    QByteArray text = "x'";
    text += key.toHex();
    text += salt.toHex();
    text += '\'';
    return text;
}

// Linear search of the cache; only a miss runs derive. Opening one file five times with one
// password derives once.
const QByteArray& keyFor(const QString& password, const QByteArray& salt)
{
    const QByteArray digest = digestOf(password);
    for (const Entry& e : entries())
        if (e.salt == salt && e.passwordDigest == digest)
            return e.key;
    entries().push_back(Entry{digest, salt, derive(password, salt)});
    return entries().back().key;
}

template <class Pred>
void dropWhere(Pred pred)
{
    auto& list = entries();
    for (auto it = list.begin(); it != list.end();) {
        if (pred(*it)) {
            wipe(it->key);
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

QByteArray rawKey(const QString& password, const QByteArray& salt)
{
    return keyText(keyFor(password, salt));
}

QByteArray rawKeyForNewFile(const QString& password)
{
    // A fresh 16-byte salt; the key is cached under it, so the next open, reading the salt back
    // from the file's first 16 bytes, finds the key without deriving.
    QByteArray salt(kSaltSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltSize) != 1)
        fail(ErrEngine, QStringLiteral("tirage du sel impossible."));
    return keyText(keyFor(password, salt), salt);
}

QByteArray saltOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray salt = f.read(kSaltSize);
    // A file shorter than the salt yields empty, which applyKey takes for a file still empty.
    return salt.size() == kSaltSize ? salt : QByteArray();
}

QByteArray keptSaltOf(const QString& path, const QString& password)
{
    const QByteArray salt = saltOf(path);
    if (salt.isEmpty())
        return {};
    const QByteArray digest = digestOf(password);
    // Looks only in the cache and never derives, so it stays cheap when the key was not kept.
    for (const Entry& e : entries())
        if (e.salt == salt && e.passwordDigest == digest)
            return salt;
    return {};
}

SaltForNewFile::SaltForNewFile(const QString& newPath, const QByteArray& salt) : m_path(newPath)
{
    // An empty salt registers nothing, leaving applyKey to draw a fresh salt.
    if (!salt.isEmpty())
        saltsForNewFiles().insert(m_path, salt);
}

SaltForNewFile::~SaltForNewFile()
{
    saltsForNewFiles().remove(m_path);
}

void dropKey(const QString& password, const QByteArray& salt)
{
    const QByteArray digest = digestOf(password);
    dropWhere([&](const Entry& e) { return e.salt == salt && e.passwordDigest == digest; });
}

void forgetKeys(const QString& password)
{
    const QByteArray digest = digestOf(password);
    dropWhere([&](const Entry& e) { return e.passwordDigest == digest; });
}

int keyDerivations()
{
    return derivationCount();
}

} // namespace vako::dao::detail

namespace vako::dao::detail {

QByteArray applyKey(sqlite3* db, const QString& path, const QString& password)
{
    QByteArray salt = saltOf(path);
    QByteArray key;
    // An empty file with a lent salt reuses the key derived for that salt and password, and the
    // salt is appended to the key text so the engine writes it into the new file.
    if (salt.isEmpty() && saltsForNewFiles().contains(path)) {
        salt = saltsForNewFiles().value(path);
        key = keyText(keyFor(password, salt), salt);
    } else if (salt.isEmpty()) {
        key = rawKeyForNewFile(password);
        // The salt is cut back out of the key text: it starts after x' and the 64 key digits, at
        // offset 66, and spans 32 hex digits, giving 16 bytes.
        salt = QByteArray::fromHex(key.mid(2 + 2 * kKeySize, 2 * kSaltSize));
    } else {
        key = rawKey(password, salt);
    }
    sqlite3_key(db, key.constData(), key.size());
    // The key text is wiped once the engine has it; only the salt is returned.
    wipe(key);
    return salt;
}

} // namespace vako::dao::detail
