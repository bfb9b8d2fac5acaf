#pragma once
#include <array>
#include <cstdint>
#include <string>

class cStream;

// One entry of the best-score file: a small fixed part, then what the game
// adds through its overrides.
class TopScore {
public:
    TopScore() = default;
    TopScore(const TopScore&) = delete;
    TopScore& operator=(const TopScore&) = delete;
    virtual ~TopScore() = default;

    // The reserved words, the name as a wide string, the value as a float.
    virtual bool Save(cStream& stream) const;
    // False when the stream ends before the entry does.
    virtual bool Load(cStream& stream);
    [[nodiscard]] virtual bool IsLess(const TopScore& other) const { return value < other.value; }

    std::array<uint32_t, 2> reserved{}; // kept as read
    std::u16string name;
    float value = 0.0f;
};
