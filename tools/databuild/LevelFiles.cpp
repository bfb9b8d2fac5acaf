/*
 * Turns a text drawing of a level into records and packs them into a binary level file. LevelText
 * first reads the whole text, keeping the grid rows and the lines that edit the level; Build then
 * makes cells, connections and runs, and applies the kept lines last, because they refer to cells
 * and connections by position. Cells are known everywhere by their index in level.cells. A fault
 * in the text throws an error naming the source and a line. WriteSampleLevels runs this for each
 * text in the levels folder.
 */
#include "LevelFiles.h"
#include "SourceFiles.h"
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kVersion = 11;

// The grid position of a cell, kept in the same order as level.cells so that one index serves both
// lists.
struct GridCell {
    int row = 0;
    int column = 0;
    bool blocked = false;
};

// The text form while it is read: the grid first, then the lines after it.
class LevelText {
public:
    // Only gathers the text; no records are made yet. The line number is raised before each line
    // is taken, so errors count from 1, and a missing "end" is reported at the last line.
    LevelText(const std::string& text, std::string source) : m_source(std::move(source)) {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            ++m_line;
            Take(line);
        }
        if (m_inGrid) Fail("the grid has no \"end\"");
    }

    // Call this once per object: MakeCells appends to m_cells without clearing it, so a second
    // call would leave its indices out of step with the new level. The order matters too, since
    // connections and runs look up the cells made first.
    LevelData Build() {
        LevelData level;
        MakeCells(level);
        MakeConnections(level);
        MakeRuns(level);
        m_line = 0;
        // Kept lines run in the order of the text, so a later setting overrides an earlier one and
        // a line may use a connection that a ring above it added. Restoring the line number lets
        // errors point at the right place.
        for (const auto& [line, words] : m_later) {
            m_line = line;
            Apply(level, words);
        }
        return level;
    }

private:
    // Never returns, so callers may use a pointer or iterator right after the check that calls
    // this.
    [[noreturn]] void Fail(const std::string& fault) const {
        throw std::runtime_error(m_source + ":" + std::to_string(m_line) + ": " + fault);
    }

    // Inside the grid a line is stored whole, with its spaces, until one that is exactly "end".
    // Comments are not recognised there: a semicolon would be kept as a mark and refused by
    // MakeCells.
    void Take(const std::string& line) {
        if (m_inGrid) {
            if (line == "end") {
                m_inGrid = false;
                return;
            }
            m_rows.push_back(line);
            return;
        }
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;) {
            // Only a semicolon at the start of a word opens a comment; one in the middle stays
            // part of the word.
            if (word[0] == ';') break; // a comment to the end of the line
            words.push_back(word);
        }
        if (words.empty()) return;
        if (words[0] == "grid") {
            if (!m_rows.empty()) Fail("a second grid");
            m_inGrid = true;
        } else if (words[0] == "spacing") {
            // Spacing and centre are only stored here and used in Build, so they may stand before
            // or after the grid, and the last value given counts.
            m_spacing = Number(words, 1);
        } else if (words[0] == "centre") {
            m_centre = {Number(words, 1), Number(words, 2)};
        } else {
            // These lines need cells that do not exist yet, so they wait with their line number
            // for Build.
            m_later.emplace_back(m_line, words);
        }
    }

    // The whole word must be a number: for "12px" stof reads two characters of four, so the word
    // is refused. Infinities and NaN, which stof accepts, are refused as well.
    [[nodiscard]] float Number(const std::vector<std::string>& words, size_t i) const {
        if (i >= words.size()) Fail("\"" + words[0] + "\" needs more values");
        size_t used = 0;
        float value = 0.0f;
        try {
            value = std::stof(words[i], &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != words[i].size() || !std::isfinite(value)) Fail("\"" + words[i] + "\" is no number");
        return value;
    }
    // Refuses values such as -1 and 2.5. The value passes through a float, so whole numbers are
    // exact only up to 16777216.
    [[nodiscard]] uint32_t Whole(const std::vector<std::string>& words, size_t i) const {
        const float value = Number(words, i);
        if (value < 0.0f || value != std::floor(value)) Fail("\"" + words[i] + "\" is no whole number");
        return static_cast<uint32_t>(value);
    }
    // The index of the cell at the row and column given from word i on.
    [[nodiscard]] uint32_t CellAt(const std::vector<std::string>& words, size_t i) const {
        // Rows and columns count from 0 at the top left of the grid. Blank places count as columns
        // but hold no cell, so naming one is an error.
        const auto row = static_cast<int>(Whole(words, i));
        const auto column = static_cast<int>(Whole(words, i + 1));
        const auto found = m_index.find({row, column});
        if (found == m_index.end())
            Fail("no cell at row " + std::to_string(row) + ", column " + std::to_string(column));
        return found->second;
    }

    // Adds cells row by row, left to right, and fills m_cells and m_index alongside. That order
    // sets the indices used by connections, links and move lines.
    void MakeCells(LevelData& level) {
        if (m_rows.empty()) Fail("the level has no grid");
        size_t columns = 0;
        for (const std::string& row : m_rows)
            columns = std::max(columns, row.size());
        // The grid's middle is placed on the centre, measured by its longest row. With five
        // columns, a spacing of 48 and a centre of 512, the middle column is 2 and the first cell
        // lands at x = 416.
        const float middleRow = static_cast<float>(m_rows.size() - 1) * 0.5f;
        const float middleColumn = static_cast<float>(columns - 1) * 0.5f;
        for (size_t r = 0; r < m_rows.size(); ++r) {
            for (size_t c = 0; c < m_rows[r].size(); ++c) {
                const char mark = m_rows[r][c];
                // A blank makes no cell but still takes up its column, so the cells after it keep
                // their places.
                if (mark == '-' || mark == ' ') continue;
                if (mark != '.' && mark != '#') Fail(std::string("the grid holds '") + mark + "'");
                LevelCellRecord cell;
                // Rows run down the screen; the board's y runs up.
                cell.x = m_centre.first + (static_cast<float>(c) - middleColumn) * m_spacing;
                cell.y = m_centre.second + (middleRow - static_cast<float>(r)) * m_spacing;
                cell.type = mark == '#' ? level_file::kBlockedCell : 0u;
                // Taken before the cell is added, so the list's size is the index the cell is
                // about to get.
                m_index[{static_cast<int>(r), static_cast<int>(c)}] =
                    static_cast<uint32_t>(level.cells.size());
                m_cells.push_back({static_cast<int>(r), static_cast<int>(c), mark == '#'});
                level.cells.push_back(cell);
            }
        }
    }

    // Gives null for blanks and for places outside the grid, so callers can step past an edge
    // without checking bounds.
    [[nodiscard]] const uint32_t* Find(int row, int column) const {
        const auto found = m_index.find({row, column});
        return found == m_index.end() ? nullptr : &found->second;
    }

    // Looks only right and down, so each neighbouring pair is joined once: a full grid of two by
    // two gets four connections. Blocked cells are joined as well.
    void MakeConnections(LevelData& level) const {
        for (size_t i = 0; i < m_cells.size(); ++i) {
            const GridCell& cell = m_cells[i];
            for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                if (const uint32_t* next = Find(cell.row + dr, cell.column + dc))
                    level.connections.push_back({static_cast<uint32_t>(i), *next, {}, {}, 0});
            }
        }
    }

    // Stretches of playable cells along rows (links) and columns (links and
    // move lines, top to bottom).
    void MakeRuns(LevelData& level) const {
        const int rows = static_cast<int>(m_rows.size());
        int columns = 0;
        for (const std::string& row : m_rows)
            columns = std::max(columns, static_cast<int>(row.size()));
        // A blank, a blocked cell and a place past the end of a short row all give null, and so
        // all end a run.
        const auto playable = [&](int r, int c) -> const uint32_t* {
            const uint32_t* index = Find(r, c);
            return index != nullptr && !m_cells[*index].blocked ? index : nullptr;
        };
        // Walks each line and hands every unbroken run to emit. Runs may be empty or short, so
        // emit must check the size. The row "..#..." yields runs of two and three cells, and only
        // the second is long enough for a link.
        const auto stretches = [&](int lines, int length, auto at, auto emit) {
            for (int line = 0; line < lines; ++line) {
                LevelCellList run;
                // Goes one step past the end, where the index is null, so that a run touching the
                // edge is handed over too.
                for (int k = 0; k <= length; ++k) {
                    const uint32_t* index = k < length ? at(line, k) : nullptr;
                    if (index != nullptr) {
                        run.push_back(*index);
                        continue;
                    }
                    emit(run);
                    run.clear();
                }
            }
        };
        stretches(rows, columns, playable, [&](const LevelCellList& run) {
            if (run.size() >= 3) level.links.push_back(run);
        });
        // Swaps the arguments so the same walk can follow columns: the line is now the column and
        // the step is the row.
        const auto down = [&](int c, int r) { return playable(r, c); };
        stretches(columns, rows, down, [&](const LevelCellList& run) {
            if (run.size() >= 3) level.links.push_back(run);
        });
        // A separate walk keeps the move lines, which need only two cells. A column of two gives a
        // move line and no link; a column of three gives both.
        stretches(columns, rows, down, [&](const LevelCellList& run) {
            if (run.size() >= 2) level.moveLines.push_back(run);
        });
    }

    // Finds the pair whichever way round it was stored, or gives null. The pointer refers into
    // level.connections, so adding a connection can make it invalid.
    LevelConnectionRecord* Connection(LevelData& level, uint32_t a, uint32_t b) const {
        for (LevelConnectionRecord& c : level.connections)
            if ((c.cellA == a && c.cellB == b) || (c.cellA == b && c.cellB == a)) return &c;
        return nullptr;
    }

    // The cell stands in words 1 and 2, with values from word 3. Lines about a connection name two
    // cells in words 1 to 4, with values from word 5.
    void Apply(LevelData& level, const std::vector<std::string>& words) const {
        const std::string& what = words[0];
        if (what == "chip") {
            LevelCellRecord& cell = level.cells[CellAt(words, 1)];
            for (size_t i = 3; i < words.size(); ++i)
                SetChipValue(cell, words[i]);
        } else if (what == "shift") {
            LevelCellRecord& cell = level.cells[CellAt(words, 1)];
            // Added to the current position, so repeated shifts of one cell add up. Connections
            // hold indices and need no change.
            cell.x += Number(words, 3);
            cell.y += Number(words, 4);
        } else if (what == "curve") {
            LevelConnectionRecord& c = Joining(level, words);
            // The first pair of offsets belongs to the cell named first, which may be stored as
            // cellB. If cells 4 and 5 are joined as 4 to 5 and the line names 5 first, its first
            // pair goes to offsetB.
            const bool forward = c.cellA == CellAt(words, 1);
            const Vector2 first{Number(words, 5), Number(words, 6)};
            const Vector2 second{Number(words, 7), Number(words, 8)};
            c.offsetA = forward ? first : second;
            c.offsetB = forward ? second : first;
        } else if (what == "disabled") {
            // Stored as given; 0 returns the connection to the value it was made with.
            Joining(level, words).disabled = Whole(words, 5);
        } else if (what == "ring") {
            Ring(level, words);
        } else if (what == "layout") {
            if (words.size() != 2) Fail("\"layout\" takes one name");
            level.layoutName = words[1];
        } else {
            Fail("unknown line \"" + what + "\"");
        }
    }

    // Creates nothing: cells that only a ring joins can be named here only after that ring's line.
    LevelConnectionRecord& Joining(LevelData& level, const std::vector<std::string>& words) const {
        LevelConnectionRecord* c = Connection(level, CellAt(words, 1), CellAt(words, 3));
        if (c == nullptr) Fail("no connection joins those cells");
        return *c;
    }

    void SetChipValue(LevelCellRecord& cell, const std::string& setting) const {
        const size_t equals = setting.find('=');
        if (equals == std::string::npos) Fail("\"" + setting + "\" is no name=value");
        const std::string name = setting.substr(0, equals);
        // Whole reads from a list of words, so the value is passed as the second of two; for
        // "ice=2" that is "2", and an error quotes just that part.
        const uint32_t value = Whole({setting, setting.substr(equals + 1)}, 1);
        // The names point into the cell passed in, so the map is built anew for each call and must
        // not outlive it.
        const std::map<std::string, uint32_t*> fields = {{"kind", &cell.chipKind},
                                                         {"key", &cell.key},
                                                         {"bomb", &cell.bomb},
                                                         {"tough", &cell.tough},
                                                         {"ice", &cell.ice}};
        const auto found = fields.find(name);
        if (found == fields.end()) Fail("no chip value \"" + name + "\"");
        *found->second = value;
    }

    // A link through the cells and back to the first; cells not yet joined
    // get a straight connection.
    void Ring(LevelData& level, const std::vector<std::string>& words) const {
        // The keyword and two numbers per cell make an odd count, and three cells make seven
        // words. An even count means a coordinate is missing or left over.
        if (words.size() < 7 || words.size() % 2 == 0) Fail("a ring needs three cells or more");
        LevelCellList ring;
        for (size_t i = 1; i < words.size(); i += 2)
            ring.push_back(CellAt(words, i));
        // Repeating the first cell closes the ring: cells 1, 2 and 5 are stored as 1, 2, 5, 1. The
        // loop below then joins the last cell to the first like any other pair.
        ring.push_back(ring.front());
        for (size_t k = 1; k < ring.size(); ++k)
            if (Connection(level, ring[k - 1], ring[k]) == nullptr)
                level.connections.push_back({ring[k - 1], ring[k], {}, {}, 0});
        level.links.push_back(ring);
    }

    std::string m_source;
    int m_line = 0;
    bool m_inGrid = false;
    // Spacing and centre keep these values when the text does not set them.
    float m_spacing = 48.0f;
    std::pair<float, float> m_centre{512.0f, 384.0f};
    std::vector<std::string> m_rows;
    std::vector<std::pair<int, std::vector<std::string>>> m_later;
    std::vector<GridCell> m_cells;
    // Maps row and column to the index in level.cells; m_cells answers the opposite question.
    std::map<std::pair<int, int>, uint32_t> m_index;
};

} // namespace

// The order of the writes is the file's layout, so a reader must take the fields in the same
// order. Each list is preceded by its count, and each cell list inside it by its own.
std::string LevelFileBytes(const LevelData& level) {
    Bytes file;
    file.U32(static_cast<uint32_t>(level.cells.size()));
    for (const LevelCellRecord& cell : level.cells) {
        file.F32(cell.x);
        file.F32(cell.y);
        for (const uint32_t value : {cell.type, cell.chipKind, cell.key, cell.bomb, cell.tough, cell.ice})
            file.U32(value);
    }
    file.U32(static_cast<uint32_t>(level.connections.size()));
    for (const LevelConnectionRecord& c : level.connections) {
        file.U32(c.cellA);
        file.U32(c.cellB);
        file.Floats({c.offsetA.x, c.offsetA.y, c.offsetB.x, c.offsetB.y});
        file.U32(c.disabled);
    }
    // Move lines come before links, and both share one form, so swapping them would still produce
    // a readable file with the wrong meaning.
    for (const auto* lists : {&level.moveLines, &level.links}) {
        file.U32(static_cast<uint32_t>(lists->size()));
        for (const LevelCellList& list : *lists) {
            file.U32(static_cast<uint32_t>(list.size()));
            for (const uint32_t index : list)
                file.U32(index);
        }
    }
    file.Str(level.layoutName);
    // Parsing a text does not touch the trailer, so levels made that way carry the values
    // LevelData starts with.
    file.U32(level.trailer.first);
    file.U32(level.trailer.second);
    for (const uint8_t byte : level.trailer.bytes)
        file.U8(byte);
    for (const uint8_t byte : level.trailer.tail)
        file.U8(byte);
    return file.Finish("KJBLF", kVersion);
}

LevelData ParseLevelText(const std::string& text, const std::string& source) {
    return LevelText(text, source).Build();
}

// Returns the number of texts converted, or 0 when the source has no levels folder. Subfolders are
// not searched.
int WriteSampleLevels(const fs::path& source, const fs::path& pack) {
    const fs::path folder = source / "levels";
    if (!fs::is_directory(folder)) return 0;
    std::vector<fs::path> texts;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") texts.push_back(entry.path());
    // Directory order is unspecified; sorting makes the order of work, and the first error met,
    // the same on each run.
    std::sort(texts.begin(), texts.end());
    for (const fs::path& path : texts) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        // The path goes along as the source name for error messages. A fault here ends the whole
        // run, after the levels sorted before it have been handed to Save.
        const LevelData level = ParseLevelText(text.str(), path.string());
        Save(pack / "levels" / (path.stem().string() + ".blf"), LevelFileBytes(level));
    }
    return static_cast<int>(texts.size());
}
