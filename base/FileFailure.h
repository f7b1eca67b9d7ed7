#pragma once

#include <stdexcept>

namespace tolvane {

// A file operation that failed: at which step, and the system's error number. Each caller turns
// it into the message its user sees.
class FileFailure : public std::runtime_error {
public:
    enum class Step { Create, Write, Read };

    FileFailure(Step step, int systemError)
        : std::runtime_error("file operation failed")
        , step_(step)
        , systemError_(systemError) {}
    Step step() const noexcept { return step_; }
    int systemError() const noexcept { return systemError_; }

private:
    Step step_;
    int systemError_;
};

} // namespace tolvane
