#pragma once
// A file layer for tests that models a crash of the process: once armed, it
// lets a given number of writing file operations through (write, truncate,
// sync, delete, creation of a file) and drops every later one, which then
// fails. What reached the files before the crash point stays as it was left,
// journal included; nothing after it does. Installed as the engine's default
// file layer while the object lives.

#include "support/PassThroughVfs.h"

namespace vako::test {

class CrashVfs {
public:
    CrashVfs();
    ~CrashVfs();
    CrashVfs(const CrashVfs&) = delete;
    CrashVfs& operator=(const CrashVfs&) = delete;

    // Counts the writing operations from now on and lets `allowed` of them
    // through (a negative number: all of them).
    void arm(long allowed);
    // Lets everything through again (the files stay as they were left).
    void disarm() { arm(-1); }
    // Writing operations counted since the last arm().
    long operations() const;
    // True once an operation was dropped.
    bool crashed() const;

private:
    PassThroughVfs m_layer;
};

} // namespace vako::test
