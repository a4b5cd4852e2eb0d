#pragma once
// A file layer for tests that lets every operation through and notes, per
// file, how the engine opened it (its open flags) and whether it wrote it
// (write, truncate, sync, delete). Installed as the engine's default file
// layer while the object lives.

#include <QHash>
#include <QList>
#include <QString>

namespace vako::test {

class EspionFichiers {
public:
    EspionFichiers();
    ~EspionFichiers();
    EspionFichiers(const EspionFichiers&) = delete;
    EspionFichiers& operator=(const EspionFichiers&) = delete;

    // The open flags of every opening of `path`, in order.
    QList<int> ouvertures(const QString& path) const;
    // The writing operations on `path` (its deletion included).
    int ecritures(const QString& path) const;
};

} // namespace vako::test
