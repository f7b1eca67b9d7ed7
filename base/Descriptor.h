#pragma once

#include <string_view>

namespace tolvane {

// An open file descriptor, closed on every path out, errors included.
class Descriptor {
public:
    explicit Descriptor(int fd = -1)
        : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept
        : fd_(other.fd_) {
        other.fd_ = -1;
    }
    ~Descriptor();

    int get() const { return fd_; }
    void reset(int fd = -1);
    // Closing can report a delayed write error, so a writer must check it: 0 or the error.
    int CloseChecked();

private:
    int fd_;
};

// Writes all of `bytes` to `fd`, going on after interruptions. False, with errno set, when a
// write fails.
bool WriteAll(int fd, std::string_view bytes);

} // namespace tolvane
