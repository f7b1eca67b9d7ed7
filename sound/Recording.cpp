#include "sound/Recording.h"

#include "base/AppError.h"
#include "profile/TextFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace tolvane {
namespace {

// libsndfile reads from the bytes in memory: the file was read once, bounded.
struct Bytes {
    const std::string& data;
    sf_count_t at = 0;
};

sf_count_t Length(void* user) {
    return sf_count_t(static_cast<Bytes*>(user)->data.size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    Bytes& bytes = *static_cast<Bytes*>(user);
    const sf_count_t size = sf_count_t(bytes.data.size());
    const sf_count_t from = whence == SEEK_CUR ? bytes.at : whence == SEEK_END ? size : 0;
    bytes.at = std::clamp<sf_count_t>(from + offset, 0, size);
    return bytes.at;
}

sf_count_t Read(void* into, sf_count_t count, void* user) {
    Bytes& bytes = *static_cast<Bytes*>(user);
    const sf_count_t size = sf_count_t(bytes.data.size());
    const sf_count_t read = std::clamp<sf_count_t>(count, 0, size - bytes.at);
    std::memcpy(into, bytes.data.data() + bytes.at, std::size_t(read));
    bytes.at += read;
    return read;
}

sf_count_t Write(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t Tell(void* user) {
    return static_cast<Bytes*>(user)->at;
}

} // namespace

Recording DecodeRecording(const std::string& data) {
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    Bytes bytes{data};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(
        sf_open_virtual(&io, SFM_READ, &info, &bytes), sf_close);
    if (!file)
        throw AppError(Text("not a sound file libsndfile reads (WAV, FLAC or Ogg): %1",
                            std::string(sf_strerror(nullptr))));
    if (info.samplerate < 8000 || info.samplerate > 384000 || info.channels < 1)
        throw AppError(
            Text("a recording at %1 samples per second cannot be heard", info.samplerate));
    if (double(info.frames) > kLongestRecordingS * info.samplerate)
        throw AppError(
            Text("a recording is at most %1 s long: one note held", int(kLongestRecordingS)));
    Recording recording;
    recording.rate = info.samplerate;
    std::vector<float> frames(std::size_t(info.frames) * std::size_t(info.channels));
    const sf_count_t read = sf_readf_float(file.get(), frames.data(), info.frames);
    recording.samples.resize(std::size_t(std::max<sf_count_t>(read, 0)));
    for (std::size_t i = 0; i < recording.samples.size(); ++i) {
        float sum = 0;
        for (int c = 0; c < info.channels; ++c)
            sum += frames[i * std::size_t(info.channels) + std::size_t(c)];
        recording.samples[i] = sum / float(info.channels);
    }
    return recording;
}

Recording ReadRecording(const std::string& path) {
    const std::string bytes = ReadTextFile(path, kLargestRecordingBytes, Text("a recording"));
    return AboutFile(path, [&] { return DecodeRecording(bytes); });
}

} // namespace tolvane
