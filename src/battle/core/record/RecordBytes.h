#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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

class RecordWriter {
public:
    /// Keeps the low eight bits.
    void writeByte(int value) { bytes_.push_back(static_cast<char>(value)); }
    void writeBool(bool value) { writeByte(value); }
    void writeType(LogType type) { writeByte(static_cast<int>(type)); }
    void writeInt(int value);
    void writeFloat(float value);
    /// These throw `OverflowError` for what is too long for its length field.
    void writeCount(std::size_t count);
    void writeString(std::string_view text);
    void writeIntList(const std::vector<int>& values);

    const std::string& bytes() const { return bytes_; }
    void clear() { bytes_.clear(); }

private:
    std::string bytes_;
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
