/// Stands in for a full disk in tests: for as long as it lives, no file of the process grows past a few bytes.
#pragma once

#include <csignal>
#include <sys/resource.h>

class FullDisk {
public:
    /// With no room at all, even the smallest file cannot be written, as on a real full disk.
    explicit FullDisk(rlim_t room = 4) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_Usual);
        const rlimit tiny{room, m_Usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_Usual); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_Usual{};
};
