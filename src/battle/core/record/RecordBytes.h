#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The encodings of a fight record's fields. Numbers are little-endian, but a text's length is big-endian.
namespace velmora {

/// What an entry, or a part of a team's entry, begins with.
enum class LogType : std::uint8_t {
    team = 1,
    addbuffs,
    role,
    equip,
    skill,
    fightFinish,
    fightStart,
    monster,
    hero,
    stateChange,
    changeAuto,
    changeNormalFirst,
    selectOneSkillAndTarget,
    runes,
    changeSpeed,
    currentPosition,
    randomVf,
    randomVi,
    autoSelectTarget,
};

/// A fight writes some four hundred entries of a few bytes each, so a field goes in place, with no call.
class RecordWriter {
public:
    RecordWriter() = default;
    RecordWriter(RecordWriter&& other) noexcept { *this = std::move(other); }
    RecordWriter& operator=(RecordWriter&& other) noexcept {
        bytes_ = std::move(other.bytes_);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        return *this;
    }

    /// Keeps the low eight bits.
    void writeByte(int value) { *roomFor(1) = static_cast<char>(value); }
    void writeBool(bool value) { writeByte(value); }
    void writeType(LogType type) { writeByte(static_cast<int>(type)); }
    void writeInt(int value) {
        // Spelt out byte by byte, which the compiler makes one store.
        const auto bits = static_cast<std::uint32_t>(value);
        char* at = roomFor(4);
        at[0] = static_cast<char>(bits);
        at[1] = static_cast<char>(bits >> 8);
        at[2] = static_cast<char>(bits >> 16);
        at[3] = static_cast<char>(bits >> 24);
    }
    /// A change of a fighter's state, the entry that a fight writes most, with one look for room: its type, the
    /// fighter's number, the round and the state.
    void writeStateChange(int fighter, int round, int state) {
        const auto bits = static_cast<std::uint32_t>(round);
        char* at = roomFor(7);
        at[0] = static_cast<char>(LogType::stateChange);
        at[1] = static_cast<char>(fighter);
        at[2] = static_cast<char>(bits);
        at[3] = static_cast<char>(bits >> 8);
        at[4] = static_cast<char>(bits >> 16);
        at[5] = static_cast<char>(bits >> 24);
        at[6] = static_cast<char>(state);
    }
    void writeFloat(float value);
    /// These throw `OverflowError` for what is too long for its length field.
    void writeCount(std::size_t count);
    void writeString(std::string_view text);
    void writeIntList(const std::vector<int>& values);

    std::string_view bytes() const { return {bytes_.get(), size_}; }
    void clear() { size_ = 0; }

private:
    /// Makes the written bytes `count` longer, and gives where the new ones go.
    char* roomFor(std::size_t count) {
        if (capacity_ - size_ < count) grow(count);
        return bytes_.get() + std::exchange(size_, size_ + count);
    }
    void grow(std::size_t count);

    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0, capacity_ = 0;
};

/// Throws `FormatError` rather than read past the end, and for a text that is not UTF-8.
class RecordReader {
public:
    /// The bytes must outlive it.
    explicit RecordReader(std::string_view bytes) : rest_(bytes) {}

    std::uint8_t readByte() { return static_cast<std::uint8_t>(take(1).front()); }
    bool readBool() { return readByte() != 0; }
    LogType readType() { return LogType{readByte()}; }
    int readInt();
    float readFloat();
    std::string readString();
    std::vector<int> readIntList();

    std::size_t remaining() const { return rest_.size(); }

private:
    std::string_view take(std::size_t count);

    std::string_view rest_;
};

}  // namespace velmora
