#pragma once
// Simulates a full disk: while the object lives, no file of the process can
// grow beyond a few bytes (a write past the limit fails, even for the
// super-user, instead of raising SIGXFSZ).

#include <csignal>
#include <sys/resource.h>

namespace vako::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes = 64)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_old;
        small.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};

} // namespace vako::test
