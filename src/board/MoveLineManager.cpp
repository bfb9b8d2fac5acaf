/*
 * Builds the trees along which chips fall and refills emptied cells through them. Build joins each
 * move line into a tree rooted at its first cell, then makes one entry per root with the refill
 * order and the spacing of new chips. Refill first sets each entry's spawn point clear of chips
 * still coming in, then walks the order from the bottom up: an empty cell takes the nearest chip
 * above it, or a new one when there is none. m_current names the entry at work and must be set
 * before PushSpawnPoint or FillTree runs.
 */
#include "board/MoveLineManager.h"
#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/Connection.h"
#include "board/ConnectionManager.h"
#include "board/LinkManager.h"
#include "board/MovePath.h"
#include "core/Random.h"
#include "core/cLog.h"
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Closer than this, two points are one and a direction has no length.
constexpr float kEpsilon = 0.00001f;

Vector3 At(const Vector2& point) {
    return {point.x, point.y, 0.0f};
}

Vector2 Minus(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}

float Length(const Vector2& v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

std::unique_ptr<MoveLineManager::Node> NewNode(Cell* cell, MoveLineManager::Node* parent) {
    auto node = std::make_unique<MoveLineManager::Node>();
    node->cell = cell;
    node->parent = parent;
    node->depth = parent != nullptr ? parent->depth + 1 : 0;
    return node;
}

// The line's cells, or none with an error entry when it names one beyond the cells.
std::vector<Cell*> CellsOf(const LevelCellList& indices, size_t lineIndex) {
    const auto& all = CellManager::Instance()->cells;
    std::vector<Cell*> line;
    for (const uint32_t index : indices) {
        if (index >= all.size()) {
            LOG_ERROR("Move line %zu names cell %u of %zu; the line is left out", lineIndex, index,
                      all.size());
            // One bad index drops the whole line. Build still stores an empty path for it, so
            // linePaths keeps the level's numbering.
            return {};
        }
        line.push_back(all[index].get());
    }
    return line;
}

// The connection's curve from one cell to the other; null when none joins them.
const MovePath* PathBetween(const Cell* from, const Cell* to) {
    const Connection* connection = ConnectionManager::Instance()->Find(from, to);
    return connection != nullptr ? connection->PathFrom(from) : nullptr;
}

template <class Visit> void PostOrder(MoveLineManager::Node& node, Visit& visit) {
    for (const auto& child : node.children)
        PostOrder(*child, visit);
    visit(node);
}

// Resets the scratch flags of the whole subtree on the way down, so the ordering starts clean; a
// leaf counts as done at once.
void CollectLeaves(MoveLineManager::Node& node, std::vector<MoveLineManager::Node*>& order) {
    node.done = false;
    node.listed = false;
    for (const auto& child : node.children)
        CollectLeaves(*child, order);
    if (!node.children.empty()) return;
    node.done = true;
    node.listed = true;
    order.push_back(&node);
}

// Leaves first, depth first; then each parent once all its children are
// listed, scanning again from the start after each one added.
std::vector<MoveLineManager::Node*> OrderNodes(MoveLineManager::Node& root) {
    // For a root R with children A and B, and C below A, the leaves give C, B; C then brings in A,
    // and B brings in R, so the order is C, B, A, R. Each restart follows the listing of one more
    // node, so the scan ends.
    std::vector<MoveLineManager::Node*> order;
    CollectLeaves(root, order);
    const auto allDone = [](const MoveLineManager::Node& node) {
        return std::all_of(node.children.begin(), node.children.end(),
                           [](const std::unique_ptr<MoveLineManager::Node>& child) { return child->done; });
    };
    size_t i = 0;
    while (i < order.size()) {
        MoveLineManager::Node* parent = order[i]->parent;
        ++i;
        if (parent == nullptr) continue;
        if (!parent->done && allDone(*parent)) parent->done = true;
        if (parent->done && !parent->listed) {
            parent->listed = true;
            order.push_back(parent);
            i = 0;
        }
    }
    return order;
}

} // namespace

// Defined here because the header only declares MovePath, and destroying the unique_ptrs to it
// needs the full type.
MoveLineManager::MoveLineManager() = default;
MoveLineManager::~MoveLineManager() = default;

void MoveLineManager::Build(const std::vector<LevelCellList>& lines) {
    // The entries and m_current hold plain pointers into what is cleared here, so they must go
    // together with the trees.
    m_current = nullptr;
    entries.clear();
    linePaths.clear();
    roots.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::vector<Cell*> line = CellsOf(lines[i], i);
        auto path = std::make_unique<MovePath>(false);
        // Written as j + 1 < size because size - 1 would wrap round for an empty line.
        for (size_t j = 0; j + 1 < line.size(); ++j) {
            const MovePath* between = PathBetween(line[j], line[j + 1]);
            if (between == nullptr) {
                LOG_ERROR("Move line %zu: no connection joins its cells %zu and %zu", i, j, j + 1);
                continue;
            }
            path->Append(*between, j + 2 == line.size());
        }
        linePaths.push_back(std::move(path));
        if (!line.empty()) MergeLine(line);
    }
    // Waits until all lines are merged, since a later line can still add branches to an earlier
    // root.
    for (const auto& root : roots)
        entries.push_back(MakeEntry(*root));
}

void MoveLineManager::MergeLine(const std::vector<Cell*>& line) {
    const auto root = std::find_if(roots.begin(), roots.end(), [&](const std::unique_ptr<Node>& node) {
        return node->cell == line.front();
    });
    Node* at = nullptr;
    if (root != roots.end()) {
        at = root->get();
    } else {
        roots.push_back(NewNode(line.front(), nullptr));
        at = roots.back().get();
    }
    size_t next = 1;
    for (; next < line.size(); ++next) {
        const auto child =
            std::find_if(at->children.begin(), at->children.end(),
                         [&](const std::unique_ptr<Node>& node) { return node->cell == line[next]; });
        if (child == at->children.end()) break;
        at = child->get();
    }
    for (; next < line.size(); ++next) {
        at->children.push_back(NewNode(line[next], at));
        at = at->children.back().get();
    }
}

MoveLineManager::Entry MoveLineManager::MakeEntry(Node& root) const {
    Entry entry;
    entry.root = &root;
    entry.rootPosition = root.cell->position;
    entry.spawnPoint = entry.rootPosition;
    entry.firstChildPosition = entry.rootPosition;
    entry.order = OrderNodes(root);
    if (root.children.empty()) return entry;
    const Cell* first = root.children.front()->cell;
    entry.firstChildPosition = first->position;
    Vector2 direction = Minus(entry.rootPosition, entry.firstChildPosition);
    const float distance = Length(direction);
    // Two cells at the same point give no direction, and dividing by the distance would fail.
    // Otherwise, with the root at (0, 0), the child at (0, 50) and a connection of length 60, the
    // direction is (0, -1) and the spacing (0, -60).
    if (distance >= kEpsilon) direction = {direction.x / distance, direction.y / distance};
    const Connection* connection = ConnectionManager::Instance()->Find(root.cell, first);
    const float length = connection != nullptr ? connection->length : distance;
    entry.spacing = {direction.x * length, direction.y * length};
    return entry;
}

void MoveLineManager::Refill(std::vector<Cell*>& cells) {
    for (Entry& entry : entries) {
        m_current = &entry;
        entry.spawnPoint = entry.rootPosition;
        PushSpawnPoint(*entry.root);
    }
    // The spawn points are brought up to date even when nothing may be filled; without spawning,
    // chips already on the board do not move down either.
    if (!ChipManager::Instance()->spawning) return;
    std::vector<Cell*> filled;
    for (Entry& entry : entries) {
        m_current = &entry;
        filled.clear();
        if (!FillTree(filled)) continue;
        // A cell can belong to more than one tree, or be in the caller's list already.
        for (Cell* cell : filled)
            if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    }
}

// A new chip never starts behind one of the tree's chips that is still entering.
void MoveLineManager::PushSpawnPoint(Node& root) {
    Entry& entry = *m_current;
    auto push = [&entry](Node& node) {
        const Chip* chip = node.cell->chip;
        if (chip == nullptr || chip->PassedSecondMarker()) return;
        const Vector3 at = chip->GetPosition();
        const Vector2 position{at.x, at.y};
        // Keeps the spawn point one spacing beyond the farthest entering chip, in whatever order
        // the chips are visited. With the root at (0, 0), spacing (0, -60) and a chip at (0, -60),
        // the point moves from (0, 0) to (0, -120).
        if (Length(Minus(entry.spawnPoint, entry.rootPosition)) <=
            Length(Minus(position, entry.rootPosition)))
            entry.spawnPoint = {position.x + entry.spacing.x, position.y + entry.spacing.y};
    };
    PostOrder(root, push);
}

bool MoveLineManager::FillTree(std::vector<Cell*>& filled) {
    if (ChipManager::Instance()->reshuffling) return false;
    // Lower cells come first, so a chip taken from above leaves a gap that is met later in the
    // same pass. In a full column with its lowest cell emptied, each chip moves down one cell and
    // a new one is made at the root.
    for (Node* node : m_current->order) {
        // awaited outlasts the call: the node is passed over until that chip is idle, while the
        // nodes after it are still looked at.
        if (node->awaited != nullptr && !node->awaited->IsIdle()) continue;
        node->awaited = nullptr;
        if (node->cell->chip != nullptr) continue;
        Node* above = node->parent;
        while (above != nullptr && above->cell->chip == nullptr)
            above = above->parent;
        if (above == nullptr) {
            CreateAt(*node, filled);
            continue;
        }
        // The nearest chip above is still moving, so the tree stops here rather than let a chip
        // from higher up overtake it.
        if (!above->cell->chip->IsIdle()) {
            node->awaited = above->cell->chip;
            return false;
        }
        MoveDown(*node, *above, filled);
    }
    return true;
}

void MoveLineManager::MoveDown(Node& node, Node& from, std::vector<Cell*>& filled) {
    Chip* chip = from.cell->chip;
    auto path = std::make_unique<MovePath>(false);
    // The path starts from where the chip is now, so it is built before the chip changes cells.
    AppendFallPath(node, chip->GetPosition(), *path);
    node.cell->SetChip(chip);
    from.cell->SetChip(nullptr);
    node.cell->StartChipMove(std::move(path), m_current->rootPosition, m_current->firstChildPosition, true);
    filled.push_back(node.cell);
}

void MoveLineManager::CreateAt(Node& node, std::vector<Cell*>& filled) {
    Entry& entry = *m_current;
    auto path = std::make_unique<MovePath>(false);
    // The way down begins at the root, so a chip made away from it needs its own starting point in
    // front.
    if (std::fabs(entry.spawnPoint.x - entry.rootPosition.x) > kEpsilon ||
        std::fabs(entry.spawnPoint.y - entry.rootPosition.y) > kEpsilon)
        path->AddPoint(At(entry.spawnPoint));
    AppendFallPath(node, std::nullopt, *path);
    const int32_t kind = ChooseNewKind(*node.cell);
    Chip* chip = ChipManager::Instance()->CreateChip(*node.cell, entry.spawnPoint, kind);
    // Leaves before the spawn point moves on, so the place stays free for the next chip.
    if (chip == nullptr) return;
    // Its move shows it again as it passes the root.
    chip->SetShown(false);
    node.cell->StartChipMove(std::move(path), entry.rootPosition, entry.firstChildPosition, true);
    // Several chips made in one pass queue up: with the root at (0, 0) and spacing (0, -60) they
    // start at (0, 0), (0, -60) and (0, -120).
    entry.spawnPoint = {entry.spawnPoint.x + entry.spacing.x, entry.spawnPoint.y + entry.spacing.y};
    filled.push_back(node.cell);
}

void MoveLineManager::AppendFallPath(const Node& node, const std::optional<Vector3>& start, MovePath& path) {
    if (node.parent == nullptr) return;
    const MovePath* between = PathBetween(node.parent->cell, node.cell);
    if (between == nullptr) return; // Build has said so
    if (start) {
        MovePath rest(false);
        // When the start can be clipped onto this curve, the rest of it is enough and the climb
        // ends here.
        if (between->ClipFrom(*start, &rest)) {
            path.Append(rest, true);
            return;
        }
    }
    // Climbs first and appends its own curve afterwards, so the pieces lie in falling order. If no
    // curve up to the root takes the start point, it becomes the first point itself.
    if (node.parent->parent != nullptr)
        AppendFallPath(*node.parent, start, path);
    else if (start)
        path.AddPoint(*start);
    path.Append(*between, true);
}

int32_t MoveLineManager::ChooseNewKind(const Cell& cell) const {
    const LinkManager& links = *LinkManager::Instance();
    std::array<int32_t, 5> kinds{};
    size_t count = 0;
    for (int32_t kind = 0; kind < 5; ++kind)
        if (links.MaxRunOfKindAt(&cell, kind) <= 1) kinds[count++] = kind;
    // When all five kinds would make a run, any of them will do; this also avoids a modulo by zero
    // below. If kinds 1 and 3 would make runs, the choice is among 0, 2 and 4.
    if (count == 0) return static_cast<int32_t>(Random::Next() % 5);
    return kinds[Random::Next() % count];
}
