/*
 * Finds a tint by number or reads one from text.
 */
#include "battle/scene/fighter/ColorMatrixConfigs.h"

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace velmora::ColorMatrixConfigs {

const ColorMatrix& getColorMatrix(int type) {
    // The order is the numbering: 4 is poison. Negative numbers and those from 11 up give the
    // normal tint.
    static constexpr std::array kByType{normal, gray, stone, banish, poison, frozen, ice, white, gold, black, red};
    return type > 0 && type < std::ssize(kByType) ? kByType[type] : normal;
}

ColorMatrix parse(std::string_view numbers) {
    const auto pieces = text::split(numbers, '|');
    ColorMatrix matrix;
    // Fewer than sixteen pieces are refused; any beyond the sixteenth are ignored.
    if (pieces.size() < matrix.rows.size()) throw FormatError("A colour matrix has sixteen numbers");
    for (std::size_t i = 0; i < matrix.rows.size(); ++i)
        matrix.rows[i] = parseFloat(pieces[i]);
    return matrix;
}

}  // namespace velmora::ColorMatrixConfigs
