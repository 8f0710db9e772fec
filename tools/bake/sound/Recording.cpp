/*
 * Edits interleaved stereo samples in place, measures them, and encodes them as WAV or Ogg Vorbis
 * through libsndfile. Both encoders share Encode, which writes to a temporary file and reads the
 * bytes back. The Ogg path then rewrites the page headers, so that equal samples give equal bytes.
 */
#include "bake/sound/Recording.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace Bake {

namespace {

std::string Encode(const std::vector<float>& samples, int format) {
    const std::unique_ptr<FILE, decltype(&std::fclose)> file(std::tmpfile(), std::fclose);
    SF_INFO info = {.samplerate = Recording::Rate, .channels = 2, .format = format};
    // SF_FALSE leaves the descriptor open after sf_close, as the bytes are still to be read
    // through `file`, which closes it in the end.
    SNDFILE* sound = file ? sf_open_fd(fileno(file.get()), SFM_WRITE, &info, SF_FALSE) : nullptr;
    if (!sound) throw std::runtime_error(std::string("cannot encode: ") + sf_strerror(nullptr));
    double quality = 0.6;
    // The quality must be set before the first write.
    sf_command(sound, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // The Vorbis encoder keeps each write on its stack.
    constexpr size_t Block = 8192;
    // Blocks hold an even number of samples, so none splits a left and right pair.
    size_t written = 0;
    for (size_t at = 0; at < samples.size(); at += Block)
        written += sf_write_float(sound, &samples[at], sf_count_t(std::min(Block, samples.size() - at)));
    // Closing writes out what the encoder still holds, so its result counts as much as that of the
    // writes.
    if (sf_close(sound) != 0 || written != samples.size()) throw std::runtime_error("cannot write the encoded sound");

    std::fseek(file.get(), 0, SEEK_END);
    std::string bytes(std::ftell(file.get()), '\0');
    std::rewind(file.get());
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    return bytes;
}

// The CRC of Ogg takes the highest bit first, starts at 0 and inverts nothing, so the common
// CRC-32 of zlib would not match.
uint32_t OggChecksum(std::string_view page) {
    uint32_t sum = 0;
    for (const uint8_t byte : page) {
        sum ^= uint32_t(byte) << 24;
        for (int bit = 0; bit < 8; bit++) sum = sum << 1 ^ (sum >> 31 ? 0x04C11DB7 : 0);
    }
    return sum;
}

/// libsndfile numbers an Ogg stream by the clock. A fixed number makes the same sound the same bytes.
void FixSerialNumber(std::string& ogg) {
    constexpr size_t Serial = 14, Checksum = 22, SegmentCount = 26, HeaderSize = 27;
    const auto put = [&](size_t at, uint32_t value) {
        for (int i = 0; i < 4; i++) ogg.at(at + i) = char(value >> 8 * i);
    };
    for (size_t page = 0, size = 0; page < ogg.size(); page += size) {
        // A page is its header, a table of segment sizes, and the segments: two of 255 and 10
        // bytes make 27 + 2 + 265 = 294.
        const size_t segments = uint8_t(ogg.at(page + SegmentCount));
        size = HeaderSize + segments;
        for (size_t i = 0; i < segments; i++) size += uint8_t(ogg.at(page + HeaderSize + i));
        put(page + Serial, 1);
        // The checksum is defined over the page with its own field zeroed, and must come after the
        // new serial number.
        put(page + Checksum, 0);
        put(page + Checksum, OggChecksum(std::string_view(ogg).substr(page, size)));
    }
}

}  // namespace

size_t Recording::IndexAt(double seconds) {
    // Rounding comes before doubling, so the index is even and points at a left sample.
    return 2 * size_t(std::llround(seconds * Rate));
}

double Recording::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Recording::Loudness() const {
    const size_t window = IndexAt(0.4);
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); i++) {
        energy += double(samples[i]) * samples[i];
        // The sum slides along: the sample that leaves the window is taken off, which avoids
        // adding up each window anew.
        if (i >= window) energy -= double(samples[i - window]) * samples[i - window];
        most = std::max(most, energy);
    }
    // A recording shorter than the window counts as if silence followed: 0.1 seconds at a steady
    // 0.8 give 0.4.
    return std::sqrt(most / double(window));
}

void Recording::Amplify(double gain) {
    for (float& sample : samples) sample *= float(gain);
}

void Recording::Mix(const Recording& other, double gain) {
    // Both sizes are even, so wrapping keeps left on left.
    for (size_t i = 0; i < other.samples.size(); i++) samples[i % samples.size()] += other.samples[i] * float(gain);
}

void Recording::FadeOut(double seconds) {
    const size_t length = std::min(IndexAt(seconds), samples.size());
    // Runs backwards from the last sample, which becomes 0. The square makes the gain a quarter
    // halfway through the fade. A fade longer than the recording covers all of it.
    for (size_t left = 0; left < length; left++) {
        const float share = float(left) / float(length);
        samples[samples.size() - 1 - left] *= share * share;
    }
}

std::string Recording::EncodeWav() const {
    return Encode(samples, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

std::string Recording::EncodeOgg() const {
    std::string bytes = Encode(samples, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    FixSerialNumber(bytes);
    return bytes;
}

}  // namespace Bake
