/*
 * Holds the tints as matrices of four rows, each of which mixes one channel of the result from
 * red, green, blue and alpha. Every tint written out here ends in the row 0, 0, 0, 1, which keeps
 * alpha as it was.
 */
#pragma once

#include <string_view>

#include "platform/engine/graphics/DrawList.h"

/// The tints of fighters and effects.
namespace velmora::ColorMatrixConfigs {

inline constexpr ColorMatrix normal;
// Equal rows give equal channels, hence a gray: pure red becomes 0.2 in all three.
inline constexpr ColorMatrix gray{{.2f, .7f, .1f, 0, .2f, .7f, .1f, 0, .2f, .7f, .1f, 0, 0, 0, 0, 1}};
// The weights add up to 0.6, so even white turns into a darker gray.
inline constexpr ColorMatrix stone{{.2f, .2f, .2f, 0, .2f, .2f, .2f, 0, .2f, .2f, .2f, 0, 0, 0, 0, 1}};
inline constexpr ColorMatrix banish{{.27f, .27f, .27f, 0, .36f, .36f, .36f, 0, .3f, .3f, .3f, .1f, 0, 0, 0, 1}};
inline constexpr ColorMatrix poison{{.8f, 0, 0, .08f, 0, .8f, 0, .2f, 0, 0, .8f, 0, 0, 0, 0, 1}};
inline constexpr ColorMatrix frozen{{.8f, 0, 0, 0, 0, .8f, 0, 0, 0, 0, .8f, .2f, 0, 0, 0, 1}};
inline constexpr ColorMatrix ice{{.4f, .4f, .4f, 0, .6f, .6f, .6f, 0, .75f, .75f, .75f, 0, 0, 0, 0, 1}};
// The fourth column lifts each colour by 0.7 of alpha.
inline constexpr ColorMatrix white{{1, 0, 0, .7f, 0, 1, 0, .7f, 0, 0, 1, .7f, 0, 0, 0, 1}};
inline constexpr ColorMatrix gold{{1, 0, 0, .9f, 0, 1, 0, .5f, 0, 0, 1, 0, 0, 0, 0, 1}};
inline constexpr ColorMatrix black{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
inline constexpr ColorMatrix red{{2, 2, 2, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
// Has no number in `getColorMatrix`; code uses it by name.
inline constexpr ColorMatrix highBlue{{.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 10, 0, 0, 0, 0, 1}};

/// By `config_buff::moduleColor`.
const ColorMatrix& getColorMatrix(int type);
/// From sixteen numbers split by "|". Throws `FormatError`.
ColorMatrix parse(std::string_view numbers);

}  // namespace velmora::ColorMatrixConfigs
