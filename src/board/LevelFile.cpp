/*
 * Reads a level file front to back into a local level, checks that its parts fit together, and
 * hands it over only when everything holds. The reader carries one failure flag through the
 * section functions: after the first problem the later reads do nothing and the first reason
 * stands. The sections have no markers, so they must be read in file order and each must consume
 * exactly its own bytes. The checks run after reading, because they compare the sections with each
 * other.
 */
#include "board/LevelFile.h"
#include "core/cStream.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

using namespace level_file;

// Reads fields in order and keeps the first problem; once one is found every
// later read does nothing.
class Reader {
public:
    Reader(cStream& in, std::string& reason) : m_in(in), m_reason(reason) {}

    [[nodiscard]] bool Ok() const { return m_ok; }
    // Gives false in every case, so a check can return it directly; a later failure leaves the
    // first reason in place.
    bool Fail(std::string reason) {
        if (m_ok) m_reason = std::move(reason);
        m_ok = false;
        return false;
    }

    void U32(uint32_t& value, const char* what) {
        if (m_ok && !ReadU32(m_in, value)) Fail(std::string("the file ends inside ") + what);
    }
    void F32(float& value, const char* what) {
        if (m_ok && !ReadFloat(m_in, value)) Fail(std::string("the file ends inside ") + what);
    }
    void Bytes(uint8_t* target, uint32_t count, const char* what) {
        if (m_ok && m_in.Read(target, count) != count) Fail(std::string("the file ends inside ") + what);
    }
    // A count of items of at least itemSize bytes each, checked against the
    // bytes left before anything is allocated for it.
    uint32_t Count(uint32_t itemSize, const char* what) {
        uint32_t count = 0;
        U32(count, what);
        // Multiplied in 64 bits: a count of 0x10000000 cells at 32 bytes is 2^33, which would wrap
        // to 0 in 32 bits and pass.
        if (m_ok && static_cast<uint64_t>(count) * itemSize > m_in.GetRemaining())
            Fail(std::string("the count of ") + what + " runs past the end of the file");
        // A failed count comes back as 0, so callers can resize and loop without testing the
        // reader first.
        return m_ok ? count : 0;
    }

private:
    cStream& m_in;
    std::string& m_reason;
    bool m_ok = true;
};

bool Finite(float value) {
    return std::isfinite(value);
}

void ReadCells(Reader& reader, std::vector<LevelCellRecord>& cells) {
    const uint32_t count = reader.Count(kCellRecordSize, "cells");
    cells.resize(count);
    for (LevelCellRecord& cell : cells) {
        reader.F32(cell.x, "cells");
        reader.F32(cell.y, "cells");
        // The order of this list is the order of the fields in the file, not a free choice.
        for (uint32_t* value : {&cell.type, &cell.chipKind, &cell.key, &cell.bomb, &cell.tough, &cell.ice})
            reader.U32(*value, "cells");
    }
}

// Short strings: a byte of length and that many bytes; read and dropped.
void SkipShortStrings(Reader& reader, const char* what) {
    // An empty string still takes its length byte, hence at least 1 byte per string.
    const uint32_t count = reader.Count(1, what);
    for (uint32_t i = 0; i < count && reader.Ok(); ++i) {
        uint8_t length = 0;
        reader.Bytes(&length, 1, what);
        // Holds the longest text a length byte can announce, so no check is needed before reading
        // into it.
        uint8_t text[255];
        reader.Bytes(text, length, what);
    }
}

void ReadConnections(Reader& reader, bool old, std::vector<LevelConnectionRecord>& connections) {
    const uint32_t size = kConnectionRecordSize + (old ? 4u : 0u);
    const uint32_t count = reader.Count(size, "connections");
    connections.resize(count);
    for (LevelConnectionRecord& connection : connections) {
        reader.U32(connection.cellA, "connections");
        reader.U32(connection.cellB, "connections");
        reader.F32(connection.offsetA.x, "connections");
        reader.F32(connection.offsetA.y, "connections");
        reader.F32(connection.offsetB.x, "connections");
        reader.F32(connection.offsetB.y, "connections");
        reader.U32(connection.disabled, "connections");
        uint32_t dropped = 0;
        // The extra word of an old record has to be consumed, or the next record would start 4
        // bytes early.
        if (old) reader.U32(dropped, "connections");
    }
}

void ReadCellLists(Reader& reader, const char* what, std::vector<LevelCellList>& lists) {
    // Even an empty list stores its own 4-byte count, which makes 4 the least a list can take.
    const uint32_t count = reader.Count(4, what);
    lists.resize(count);
    for (LevelCellList& list : lists) {
        const uint32_t entries = reader.Count(4, what);
        list.resize(entries);
        for (uint32_t& index : list)
            reader.U32(index, what);
        // Ends the loop over the remaining lists; what was filled so far is thrown away with the
        // whole level.
        if (!reader.Ok()) return;
    }
}

void ReadLayout(Reader& reader, cStream& in, bool old, std::string& layout) {
    if (old) {
        SkipShortStrings(reader, "layout names");
        return;
    }
    uint32_t length = 0;
    reader.U32(length, "the layout name");
    if (!reader.Ok()) return;
    // Compared with the bytes left before the resize, so a wild length cannot cause a large
    // allocation.
    if (length > in.GetRemaining()) {
        reader.Fail("the layout name runs past the end of the file");
        return;
    }
    layout.resize(length);
    if (length > 0) reader.Bytes(reinterpret_cast<uint8_t*>(layout.data()), length, "the layout name");
}

void ReadTrailer(Reader& reader, cStream& in, LevelTrailer& trailer) {
    // The four reads below add up to 4 + 4 + 6 + 8 = 22 bytes. Testing the total first reports a
    // short trailer as missing; bytes after it are left unread.
    if (reader.Ok() && in.GetRemaining() < kTrailerSize) {
        reader.Fail("the trailer is missing");
        return;
    }
    reader.U32(trailer.first, "the trailer");
    reader.U32(trailer.second, "the trailer");
    reader.Bytes(trailer.bytes.data(), 6, "the trailer");
    reader.Bytes(trailer.tail.data(), 8, "the trailer");
}

bool CheckCells(Reader& reader, const LevelData& level) {
    for (size_t i = 0; i < level.cells.size(); ++i) {
        const LevelCellRecord& cell = level.cells[i];
        const std::string which = "cell " + std::to_string(i);
        if (!Finite(cell.x) || !Finite(cell.y)) return reader.Fail(which + " lies at no finite position");
        // Kinds 0 to 4 and 9 pass, 5 to 8 and anything above 9 do not. The type, key, tough and
        // ice values are taken as they are.
        if (cell.chipKind > kLastColourKind && cell.chipKind != kStoneKind)
            return reader.Fail(which + " asks for chip kind " + std::to_string(cell.chipKind));
        if (cell.bomb > kLastBombType)
            return reader.Fail(which + " asks for bomb type " + std::to_string(cell.bomb));
    }
    return true;
}

bool Joined(const LevelData& level, uint32_t a, uint32_t b) {
    // Either direction counts, and a disabled connection joins its cells as well.
    return std::any_of(level.connections.begin(), level.connections.end(), [&](const auto& c) {
        return (c.cellA == a && c.cellB == b) || (c.cellA == b && c.cellB == a);
    });
}

bool CheckConnections(Reader& reader, const LevelData& level) {
    const size_t cells = level.cells.size();
    for (size_t i = 0; i < level.connections.size(); ++i) {
        const LevelConnectionRecord& c = level.connections[i];
        const std::string which = "connection " + std::to_string(i);
        if (c.cellA >= cells || c.cellB >= cells)
            return reader.Fail(which + " names a cell beyond the cells");
        if (c.cellA == c.cellB) return reader.Fail(which + " joins a cell to itself");
        if (!Finite(c.offsetA.x) || !Finite(c.offsetA.y) || !Finite(c.offsetB.x) || !Finite(c.offsetB.y))
            return reader.Fail(which + " has a control point at no finite position");
    }
    return true;
}

bool CheckLists(Reader& reader, const LevelData& level, const std::vector<LevelCellList>& lists,
                const char* what, size_t fewest) {
    for (size_t i = 0; i < lists.size(); ++i) {
        const LevelCellList& list = lists[i];
        const std::string which = std::string(what) + " " + std::to_string(i);
        // Move lines pass 2 here and links pass 0, so an empty link or one of a single cell is
        // accepted.
        if (list.size() < fewest) return reader.Fail(which + " has fewer than two cells");
        for (size_t k = 0; k < list.size(); ++k) {
            if (list[k] >= level.cells.size()) return reader.Fail(which + " names a cell beyond the cells");
            // The first cell has no predecessor. A list 4, 7, 9 needs a connection between 4 and 7
            // and another between 7 and 9.
            if (k > 0 && !Joined(level, list[k - 1], list[k]))
                return reader.Fail(which + " steps between cells " + std::to_string(list[k - 1]) + " and " +
                                   std::to_string(list[k]) + ", which no connection joins");
        }
    }
    return true;
}

} // namespace

LevelReadResult ReadLevelFile(cStream& in, LevelData& out, std::string& reason) {
    uint32_t length = 0;
    char magic[5] = {};
    uint32_t version = 0;
    // The magic has no terminating zero, so exactly 5 bytes are compared. On a mismatch the reason
    // is left untouched.
    if (!ReadU32(in, length) || in.Read(magic, 5) != 5 || std::memcmp(magic, kMagic, 5) != 0)
        return LevelReadResult::WrongMagic;
    Reader reader(in, reason);
    reader.U32(version, "the header");
    // Version 10 still reads the old forms; 11 is the first to read the new ones.
    const bool old = version <= kLastOldVersion;

    LevelData level;
    ReadCells(reader, level.cells);
    if (old) SkipShortStrings(reader, "old names");
    ReadConnections(reader, old, level.connections);
    ReadCellLists(reader, "move lines", level.moveLines);
    ReadCellLists(reader, "links", level.links);
    ReadLayout(reader, in, old, level.layoutName);
    ReadTrailer(reader, in, level.trailer);
    // Stops before the checks, since records that were never filled hold zeros and would be judged
    // as if they came from the file.
    if (!reader.Ok()) return LevelReadResult::Refused;

    // The first failing check ends the chain, so the reason names the earliest problem in this
    // order.
    const bool sound = CheckCells(reader, level) && CheckConnections(reader, level) &&
                       CheckLists(reader, level, level.moveLines, "move line", 2) &&
                       CheckLists(reader, level, level.links, "link", 0);
    if (!sound) return LevelReadResult::Refused;
    // Moved only now, so a refused file leaves the caller's level as it was.
    out = std::move(level);
    return LevelReadResult::Ok;
}
