/*
 * Records sound by running a libpulse main loop by hand on the caller's thread, so the
 * connection's events are handled only while the constructor or Read is waiting. The constructor
 * brings first the context and then the stream to their ready states; after that each call of Read
 * takes one fragment. Failures go through Fail, and its text in error_ is also the flag that
 * Opened and Read test, so a stream that has failed stays failed.
 */
#include "workbench/PulseSource.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

#include <cstdint>

namespace tolvane {
namespace {

constexpr std::uint32_t kFragmentSamples = 1024; // about 23 ms at 44.1 kHz: the reading's delay

} // namespace

PulseSource::PulseSource(const std::string& source, int rate)
    : loop_(pa_mainloop_new())
    , context_(pa_context_new(pa_mainloop_get_api(loop_), "Tolvane")) {
    if (!Open(source, rate))
        Fail();
}

bool PulseSource::Open(const std::string& source, int rate) {
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
        return false;
    // Connecting goes on in the background of the loop: the state changes only while events run,
    // so each turn tests it before waiting for more. The stream below is opened the same way.
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(context_);
        if (state == PA_CONTEXT_READY)
            break;
        if (!PA_CONTEXT_IS_GOOD(state) || !Wait())
            return false;
    }
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, std::uint32_t(rate), 1};
    stream_ = pa_stream_new(context_, "Listen", &spec, nullptr);
    if (!stream_)
        return false;
    pa_buffer_attr attributes{};
    // The largest 32-bit value leaves a field to the server. For recording the fragment size is
    // what sets the delay, and it is in bytes: 1024 samples of 4 bytes make 4096.
    attributes.maxlength = std::uint32_t(-1);
    attributes.tlength = std::uint32_t(-1);
    attributes.prebuf = std::uint32_t(-1);
    attributes.minreq = std::uint32_t(-1);
    attributes.fragsize = kFragmentSamples * sizeof(float);
    // Not moved: a maker listening to one microphone must not be fed another's sound unawares.
    if (pa_stream_connect_record(
            stream_, source.empty() ? nullptr : source.c_str(), &attributes,
            pa_stream_flags_t(PA_STREAM_DONT_MOVE | PA_STREAM_ADJUST_LATENCY)) < 0)
        return false;
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(stream_);
        if (state == PA_STREAM_READY)
            break;
        if (!PA_STREAM_IS_GOOD(state) || !Wait())
            return false;
    }
    return true;
}

PulseSource::~PulseSource() {
    if (stream_) {
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
    // The stream goes before its context and the context before the loop, since each works through
    // the next. stream_ is null when Open stopped before making it.
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    pa_mainloop_free(loop_);
}

bool PulseSource::Read(std::vector<float>& samples) {
    if (!error_.empty())
        return false;
    for (;;) {
        if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream_))) {
            Fail();
            return false;
        }
        const void* data = nullptr;
        std::size_t bytes = 0;
        if (pa_stream_peek(stream_, &data, &bytes) < 0) {
            Fail();
            return false;
        }
        // No bytes means nothing has come yet, and then nothing may be dropped. Bytes with a null
        // pointer are a gap, which is dropped like sound.
        if (bytes > 0) {
            const std::size_t count = bytes / sizeof(float);
            if (data) {
                const float* first = static_cast<const float*>(data);
                samples.insert(samples.end(), first, first + count);
            } else {
                samples.insert(samples.end(), count, 0.0f);
            }
            // The data belongs to the stream until this call, so it is copied out first.
            pa_stream_drop(stream_);
            return true;
        }
        if (!Wait()) {
            Fail();
            return false;
        }
    }
}

bool PulseSource::Wait() {
    return pa_mainloop_iterate(loop_, 1, nullptr) >= 0;
}

void PulseSource::Fail() {
    const int error = pa_context_errno(context_);
    // The fallback text keeps error_ from staying empty when the context itself reports no error.
    error_ = error != PA_OK ? pa_strerror(error) : "the stream ended";
}

} // namespace tolvane
