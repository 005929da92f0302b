/*
 * Turns fields into bytes and back. The writer appends to one growing block and the reader cuts
 * pieces off the front of a view, so each read method has to mirror the layout of its write
 * method.
 */
#include "battle/core/record/RecordBytes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/base/Errors.h"
#include "platform/base/Text.h"

namespace velmora {

void RecordWriter::grow(std::size_t count) {
    // A fight's record runs to some kilobytes, so that most fit in the first block and none is copied.
    constexpr std::size_t kFirstCapacity = 16 << 10;
    // Room doubles unless one long text needs more: with 10000 bytes written in a block of 16384,
    // a text of 60000 asks for 70000.
    const std::size_t capacity = std::max({kFirstCapacity, 2 * capacity_, size_ + count});
    auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
    std::copy_n(bytes_.get(), size_, bytes.get());
    bytes_ = std::move(bytes);
    capacity_ = capacity;
}

void RecordWriter::writeFloat(float value) {
    writeInt(std::bit_cast<int>(value));
}

void RecordWriter::writeCount(std::size_t count) {
    if (!std::in_range<std::uint8_t>(count)) throw OverflowError("A list is too long for a fight record");
    writeByte(static_cast<int>(count));
}

void RecordWriter::writeString(std::string_view text) {
    if (!std::in_range<std::uint16_t>(text.size())) throw OverflowError("A text is too long for a fight record");
    const int length = static_cast<int>(text.size());
    // A length of 300 goes out as 1 and then 44, since writeByte keeps only the low eight bits.
    writeByte(length >> 8);
    writeByte(length);
    // In one copy: the heroes' texts run to hundreds of bytes.
    if (!text.empty()) std::memcpy(roomFor(text.size()), text.data(), text.size());
}

void RecordWriter::writeIntList(const std::vector<int>& values) {
    writeCount(values.size());
    for (const int value : values)
        writeInt(value);
}

int RecordReader::readInt() {
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8)
        bits |= std::uint32_t{readByte()} << shift;
    return std::bit_cast<int>(bits);
}

float RecordReader::readFloat() {
    return std::bit_cast<float>(readInt());
}

std::string RecordReader::readString() {
    // This byte is read in a statement of its own because the operands of | have no fixed order of
    // evaluation, and the two bytes could change places.
    const std::size_t high = readByte();
    const std::string_view bytes = take(high << 8 | readByte());
    if (!text::isValidUtf8(bytes)) throw FormatError("A text of the fight record is not UTF-8");
    return std::string(bytes);
}

std::vector<int> RecordReader::readIntList() {
    // A count of one byte limits the list to 255 numbers, so a damaged record can't ask for a huge
    // one.
    std::vector<int> values(readByte());
    for (int& value : values)
        value = readInt();
    return values;
}

std::string_view RecordReader::take(std::size_t count) {
    if (count > rest_.size()) throw FormatError("The fight record ends in the middle of an entry");
    // The exchange moves rest_ on and gives back the old view, whose first bytes are the result.
    // They still belong to the caller's buffer, which is why readString copies them.
    return std::exchange(rest_, rest_.substr(count)).substr(0, count);
}

}  // namespace velmora
