#pragma once
#include "core/Vector2.h"
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class cStream;

// Level file KJBLF ("blf"), in memory: the layout of one board.
namespace level_file {

inline constexpr char kMagic[5] = {'K', 'J', 'B', 'L', 'F'};
// Versions up to this one carry the old names, the 32-byte connections and
// no layout name.
inline constexpr uint32_t kLastOldVersion = 10;
inline constexpr uint32_t kHeaderSize = 13;
inline constexpr uint32_t kCellRecordSize = 32;
inline constexpr uint32_t kConnectionRecordSize = 28;
inline constexpr uint32_t kTrailerSize = 22;

inline constexpr uint32_t kBlockedCell = 1;
inline constexpr uint32_t kStoneKind = 9;
inline constexpr uint32_t kLastColourKind = 4;
inline constexpr uint32_t kLastBombType = 3;

} // namespace level_file

// One cell: where it lies before the board is centred, whether it is
// blocked, and the item values of the first chip placed in it.
struct LevelCellRecord {
    float x = 0.0f;
    float y = 0.0f;
    uint32_t type = 0;     // 1 blocked; anything else playable
    uint32_t chipKind = 0; // 0 keeps the chip's own kind
    uint32_t key = 0;      // exactly 1 counts as a key cell
    uint32_t bomb = 0;     // 0 none, 1 point, 2 cross, 3 colour
    uint32_t tough = 0;
    uint32_t ice = 0;
};

// Two cells joined, with the curve's control points relative to each.
struct LevelConnectionRecord {
    uint32_t cellA = 0;
    uint32_t cellB = 0;
    Vector2 offsetA;
    Vector2 offsetB;
    uint32_t disabled = 0; // 1: no swaps; any non-zero: no move search
};

// Read and kept; nothing uses them.
struct LevelTrailer {
    uint32_t first = 0;
    uint32_t second = 0;
    std::array<uint8_t, 6> bytes{};
    std::array<uint8_t, 8> tail{};
};

using LevelCellList = std::vector<uint32_t>;

struct LevelData {
    std::vector<LevelCellRecord> cells;
    std::vector<LevelConnectionRecord> connections;
    std::vector<LevelCellList> moveLines;
    std::vector<LevelCellList> links;
    std::string layoutName; // versions from 11 on; empty for none
    LevelTrailer trailer;
};

enum class LevelReadResult {
    Ok,
    WrongMagic, // not a level file at all
    Refused,    // a level file whose content cannot be built; see the reason
};

// Reads a whole level file from the stream's current position. The header's
// length and version are not checked; the version only chooses the old or the
// new forms. A file is refused as a whole when a count runs past its end, the
// trailer is missing, an index lies outside the cells, a move line has fewer
// than two cells, consecutive cells of a move line or link are not joined, a
// connection joins a cell to itself, a coordinate is not finite, or a cell asks
// for a chip kind or bomb type that does not exist. out is written only on Ok.
[[nodiscard]] LevelReadResult ReadLevelFile(cStream& in, LevelData& out, std::string& reason);
