#pragma once

#include <string>
#include <vector>

struct pa_context;
struct pa_mainloop;
struct pa_stream;

namespace tolvane {

// One recording stream from the PulseAudio server (libpulse, Debian's libpulse0): mono 32-bit
// float samples at `rate` from the source named `source`, or the default source when it is
// empty. Each stream is a connection of its own, so one opened after the server restarted
// reaches the new server; and it is never moved to another source: when its source or the
// server goes away, the stream ends.
class PulseSource {
public:
    // Connects and opens the stream, waiting until it is open or refused.
    PulseSource(const std::string& source, int rate);
    ~PulseSource();
    PulseSource(const PulseSource&) = delete;
    PulseSource& operator=(const PulseSource&) = delete;

    bool Opened() const { return error_.empty(); }
    const std::string& Error() const { return error_; } // why it could not open, or ended

    // Waits for what the source gives next and appends it to `samples` (a gap in the sound as
    // silence); false once the stream has ended.
    bool Read(std::vector<float>& samples);

private:
    bool Open(const std::string& source, int rate);
    bool Wait(); // runs the connection's events once, waiting for one
    void Fail();

    pa_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::string error_;
};

} // namespace tolvane
