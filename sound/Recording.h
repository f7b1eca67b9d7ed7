#pragma once

#include <string>
#include <vector>

// A recording of one note, as a sound file holds it.
namespace tolvane {

struct Recording {
    std::vector<float> samples; // mono: the channels' mean
    double rate = 0;            // samples per second

    double Seconds() const { return rate > 0 ? double(samples.size()) / rate : 0; }
};

// The most a recording may hold: a note is held for seconds, not minutes.
inline constexpr double kLongestRecordingS = 120;
inline constexpr std::size_t kLargestRecordingBytes = 64 * 1024 * 1024;

// A WAV, FLAC or Ogg file's bytes decoded by libsndfile (Erik de Castro Lopo, Debian's
// libsndfile1), any rate and channel count. Throws AppError naming what is wrong.
Recording DecodeRecording(const std::string& bytes);

// Reads the regular file at `path` (never blocking on a FIFO or device, at most
// kLargestRecordingBytes) and decodes it. Its errors name `path`.
Recording ReadRecording(const std::string& path);

} // namespace tolvane
