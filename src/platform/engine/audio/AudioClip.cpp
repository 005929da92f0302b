/*
 * Checks a WAV file and works out its length from two of its chunks, keeping the bytes as they
 * are.
 */
#include "platform/engine/audio/AudioClip.h"

#include "platform/base/Errors.h"
#include "platform/engine/resources/Resources.h"

namespace velmora {
namespace {

constexpr std::size_t kFileHeaderSize = 12, kChunkHeaderSize = 8, kByteRateOffset = 8;

std::size_t littleEndian32(std::string_view bytes, std::size_t offset) {
    if (offset + 4 > bytes.size()) throw FormatError("the sound is cut short");
    std::size_t value = 0;
    // Starts at the highest byte, so 10 27 00 00 in hex gives 10000. The cast keeps bytes from 80
    // hex up from turning negative.
    for (std::size_t i = 4; i-- > 0;)
        value = value << 8 | std::uint8_t(bytes[offset + i]);
    return value;
}

std::string_view chunk(std::string_view wave, std::string_view tag) {
    for (std::size_t at = kFileHeaderSize; at < wave.size();) {
        const std::size_t size = littleEndian32(wave, at + tag.size());
        if (wave.substr(at).starts_with(tag)) return wave.substr(at + kChunkHeaderSize, size);
        // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += kChunkHeaderSize + size + size % 2;
    }
    throw FormatError(fmt::format("the sound has no \"{}\" chunk", tag));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::decode(const AssetFile& file) {
    if (!file.bytes.starts_with("RIFF")) throw FormatError("the sound is not a WAV file");
    const std::size_t bytesPerSecond = littleEndian32(chunk(file.bytes, "fmt "), kByteRateOffset);
    if (bytesPerSecond == 0) throw FormatError("the sound has no sample rate");
    // 176400 bytes of data at 88200 bytes per second last 2 seconds.
    const float length = float(chunk(file.bytes, "data").size()) / float(bytesPerSecond);
    return std::make_shared<AudioClip>(file.name, length, file.bytes);
}

}  // namespace velmora
