#pragma once
// A file layer for tests and benchmarks that hands every operation to the
// engine's own file layer, and first tells an observer about each operation
// that changes a file: the observer may drop it, and the operation then
// fails. Installed as the engine's default file layer while the object
// lives (one at a time): files opened meanwhile go through it.

#include <functional>

namespace vako::test {

enum class FileChange {
    Create,        // a new file (database, journal, write-ahead log)
    Write,         // bytes written
    Truncate,      // size changed, or a size hint that may grow the file
    Sync,          // a file flushed to the disk
    Delete,        // a file removed
    DeleteAndSync, // a file removed and its folder flushed
};

class PassThroughVfs {
public:
    // Returns true to let the change reach the disk.
    using Observer = std::function<bool(FileChange)>;

    explicit PassThroughVfs(Observer observer);
    ~PassThroughVfs();
    PassThroughVfs(const PassThroughVfs&) = delete;
    PassThroughVfs& operator=(const PassThroughVfs&) = delete;
};

} // namespace vako::test
