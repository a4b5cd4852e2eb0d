#pragma once
// Bounds the memory the process may still take: while the object lives, an
// allocation past `extraBytes` more than the process holds now fails (the
// test then dies with std::bad_alloc instead of exhausting the machine).

#include <QFile>
#include <sys/resource.h>
#include <unistd.h>

namespace vako::test {

class MemoryLimit {
public:
    explicit MemoryLimit(rlim_t extraBytes)
    {
        getrlimit(RLIMIT_AS, &m_old);
        rlimit small = m_old;
        small.rlim_cur = currentSize() + extraBytes;
        if (m_old.rlim_max != RLIM_INFINITY && small.rlim_cur > m_old.rlim_max)
            small.rlim_cur = m_old.rlim_max;
        m_active = setrlimit(RLIMIT_AS, &small) == 0;
    }
    ~MemoryLimit() { setrlimit(RLIMIT_AS, &m_old); }
    MemoryLimit(const MemoryLimit&) = delete;
    MemoryLimit& operator=(const MemoryLimit&) = delete;

    bool active() const { return m_active; }

private:
    // The address space the process uses now.
    static rlim_t currentSize()
    {
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            return 0;
        const rlim_t pages = statm.readAll().split(' ').value(0).toULongLong();
        return pages * rlim_t(sysconf(_SC_PAGESIZE));
    }

    rlimit m_old{};
    bool m_active = false;
};

} // namespace vako::test
