#include "bake/sound/Mp3Encoder.h"

#include <lame/lame.h>

#include <cstdint>
#include <memory>
#include <span>

namespace bake {
namespace {

constexpr int kVbrQuality = 3;            // 0 is the best and largest, 9 the worst.
constexpr std::size_t kLameSpare = 7200;  // The room that LAME asks for beyond its samples.

// An encoder takes the silence around a recording for part of it, which would tick at a loop's seam.
// So a loop is encoded with this much of its own other end on each side, and players are told to skip it.
constexpr std::size_t kOverlapFrames = 1152;

std::vector<float> withOverlap(const Recording& loop) {
    const std::vector<float>& samples = loop.samples;
    const std::size_t overlap = kOverlapFrames * loop.channels;
    std::vector<float> extended(samples.size() + 2 * overlap);
    for (std::size_t i = 0; i < extended.size(); ++i) {
        // Sample i - overlap, going round the loop, without ever dropping below zero.
        extended[i] = samples[(i + overlap * (samples.size() - 1)) % samples.size()];
    }
    return extended;
}

std::uint16_t crc16(std::span<const std::uint8_t> bytes) {
    std::uint16_t crc = 0;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xA001 : 0);
    }
    return crc;
}

// LAME's tag holds the frames to skip at the start and at the end, 12 bits each, and a checksum.
void skipOverlap(Bytes& file) {
    constexpr std::size_t kSkipsOffset = 21, kChecksumOffset = 34;
    auto* const start = reinterpret_cast<std::uint8_t*>(file.data());
    std::uint8_t* const tag = start + file.find("LAME");

    std::uint8_t* const skips = tag + kSkipsOffset;
    constexpr std::uint32_t kOverlapAtBothEnds = kOverlapFrames << 12 | kOverlapFrames;
    const std::uint32_t both = (skips[0] << 16 | skips[1] << 8 | skips[2]) + kOverlapAtBothEnds;
    for (int i = 0; i < 3; ++i) skips[i] = both >> (16 - 8 * i);

    const std::uint16_t checksum = crc16({start, tag + kChecksumOffset});
    tag[kChecksumOffset] = checksum >> 8;
    tag[kChecksumOffset + 1] = checksum & 0xFF;
}

Result<Bytes> encode(const std::vector<float>& samples, std::size_t channels) {
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    const lame_t lame = encoder.get();
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_num_channels(lame, static_cast<int>(channels));
    lame_set_VBR(lame, vbr_default);
    lame_set_VBR_q(lame, kVbrQuality);
    if (lame_init_params(lame) < 0) return Failure{"LAME refuses its settings"};

    Bytes file(samples.size() * 2 + 2 * kLameSpare, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(file.data());
    const int room = static_cast<int>(file.size());
    const int frames = static_cast<int>(samples.size() / channels);
    const int body = channels == 1
                         ? lame_encode_buffer_ieee_float(lame, samples.data(), nullptr, frames, out, room)
                         : lame_encode_buffer_interleaved_ieee_float(lame, samples.data(), frames, out, room);
    const int tail = body < 0 ? -1 : lame_encode_flush(lame, out + body, room - body);
    if (tail < 0) return Failure{"LAME could not encode it"};

    // The first frame was left blank for the header, which is known only now.
    lame_get_lametag_frame(lame, out, file.size());
    file.resize(body + tail);
    return file;
}

}  // namespace

Result<Bytes> encodeMp3(const Recording& sound) {
    if (!sound.loops) return encode(sound.samples, sound.channels);
    Result<Bytes> file = encode(withOverlap(sound), sound.channels);
    if (file) skipOverlap(*file);
    return file;
}

}  // namespace bake
