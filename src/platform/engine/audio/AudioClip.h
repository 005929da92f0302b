#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {

struct AssetFile;

/// A sound or a piece of music.
struct AudioClip {
    static constexpr std::string_view kind = "sound";
    static constexpr std::array<std::string_view, 1> extensions{".wav"};
    /// Throws `FormatError`.
    static std::shared_ptr<AudioClip> decode(const AssetFile& file);

    std::string name;
    /// In seconds.
    float length = 0;
    /// The whole WAV file.
    std::string bytes;
};

}  // namespace velmora
