/*
 * Owns the links of a level and answers the board's matching questions by asking them.
 * BuildFromLevel also records which links pass through each cell, so questions about one cell or
 * one swap can skip the rest. FindMove tries each usable swap on the real cells and takes it back
 * at once. The cross emitters use the same record to send a pair of paths outwards from a chip's
 * cell along each of its links.
 */
#include "board/LinkManager.h"
#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/Chip.h"
#include "board/Connection.h"
#include "board/ConnectionManager.h"
#include "board/CrossEmitter.h"
#include "board/Link.h"
#include "board/MovePath.h"
#include "board/ParticleManager.h"
#include "gui/GUIWindow.h"
#include "gui/GUIWindowManager.h"
#include <algorithm>

LinkManager::LinkManager() {
    if (!GUIWindowManager::Exists()) return;
    GUIWindow* layer = GUIWindowManager::Instance()->GetWindow("particles_window");
    if (layer == nullptr) return;
    particleWindow = new GUIWindow("link_manager_particle_window", layer);
    m_particleWindowAlive = particleWindow->GetWeakReference();
}

LinkManager::~LinkManager() {
    // The parent in the window tree may have deleted the window already, which the weak reference
    // shows. It is also expired when the constructor made no window, so nothing is deleted then.
    if (!m_particleWindowAlive.expired()) delete particleWindow;
}

void LinkManager::BuildFromLevel(const std::vector<LevelCellList>& lists) {
    links.clear();
    m_linksThrough.clear();
    for (const LevelCellList& list : lists) {
        links.push_back(std::make_unique<Link>(list));
        for (const Cell* cell : links.back()->cells) {
            std::vector<size_t>& through = m_linksThrough[cell];
            // A ring holds its joint cell twice, but the link may be entered once. Links are added
            // in rising order, so comparing with the last entry is enough, and the lists come out
            // sorted, as SwapMakesRun needs.
            if (through.empty() || through.back() != links.size() - 1) through.push_back(links.size() - 1);
        }
    }
    hintConnection = nullptr;
}

int32_t LinkManager::CountMatches(bool apply) {
    int32_t sum = 0;
    for (const auto& link : links)
        sum += link->CountMatches(apply);
    return sum;
}

int32_t LinkManager::MatchesAt(Cell* cell, bool apply) {
    if (cell->chip == nullptr || cell->IsBlocked() || !cell->chip->IsIdle()) return 0;
    int32_t sum = 0;
    for (const auto& link : links)
        sum += link->FindMatch(cell, apply);
    return sum;
}

// Only the links through the cell, in link order: the others give 0.
int32_t LinkManager::MaxRunOfKindAt(const Cell* cell, int32_t kind) const {
    const auto through = m_linksThrough.find(cell);
    if (through == m_linksThrough.end()) return 0;
    for (const size_t index : through->second) {
        const int32_t count = links[index]->FindMatchOfKind(cell, kind);
        // Stops at the first run found, which need not be the longest.
        if (count > 1) return count;
    }
    return 0;
}

bool LinkManager::SwapMakesRun(Cell* a, Cell* b) {
    static const std::vector<size_t> kNone;
    const auto throughA = m_linksThrough.find(a);
    const auto throughB = m_linksThrough.find(b);
    const std::vector<size_t>& first = throughA != m_linksThrough.end() ? throughA->second : kNone;
    const std::vector<size_t>& second = throughB != m_linksThrough.end() ? throughB->second : kNone;
    // The links through either cell in link order; the others give 0 for both.
    auto i = first.begin();
    auto j = second.begin();
    while (i != first.end() || j != second.end()) {
        // Merges two sorted lists, taking the smaller head; a link in both is visited once,
        // because both iterators then advance. With {0, 2} and {2, 5} the links tried are 0, 2 and
        // 5.
        const size_t next = j == second.end() || (i != first.end() && *i < *j) ? *i : *j;
        Link& link = *links[next];
        if (link.FindMatch(a, false) != 0 || link.FindMatch(b, false) != 0) return true;
        if (i != first.end() && *i == next) ++i;
        if (j != second.end() && *j == next) ++j;
    }
    return false;
}

bool LinkManager::FindMove() {
    hintConnection = nullptr;
    for (const auto& connection : ConnectionManager::Instance()->connections) {
        Cell* a = connection->GetCell(0);
        Cell* b = connection->GetCell(1);
        if (connection->disabled != 0 || a->chip == nullptr || b->chip == nullptr) continue;
        if (a->chip->GetItemValue(Chip::kIce) != 0 || b->chip->GetItemValue(Chip::kIce) != 0) continue;
        if (a->chip->GetKind() == Chip::kStoneKind || b->chip->GetKind() == Chip::kStoneKind) continue;
        // The chips really change places for the test, so they must be swapped back before either
        // way out of the loop body.
        a->ExchangeChips(*b);
        const bool run = SwapMakesRun(a, b);
        a->ExchangeChips(*b);
        if (run) {
            hintConnection = connection.get();
            return false;
        }
    }
    return true;
}

void LinkManager::StartScoring() {
    for (const auto& cell : CellManager::Instance()->cells) {
        Chip* chip = cell->chip;
        // Skipping chips already scoring lets this be called again without starting them twice.
        if (chip != nullptr && chip->marked && !chip->IsScoring()) chip->StartScore();
    }
}

std::unique_ptr<MovePath> LinkManager::BuildPathAlong(const Link& link, int32_t start,
                                                      int32_t direction) const {
    auto path = std::make_unique<MovePath>(true);
    const auto n = static_cast<int32_t>(link.cells.size());
    const ConnectionManager& connections = *ConnectionManager::Instance();
    for (int32_t i = start, j = start + direction; j >= 0 && j < n; i = j, j += direction) {
        const Cell* from = link.cells[static_cast<size_t>(i)];
        const Connection* connection = connections.Find(from, link.cells[static_cast<size_t>(j)]);
        if (connection == nullptr) break; // the level reader refuses such links
        // True on the step that reaches the link's end. With 4 cells and start 2, going forward
        // appends one curve, 2 to 3, with last set; going backward appends 2 to 1, then 1 to 0
        // with last set.
        const bool last = (direction < 0 && j == 0) || (direction > 0 && j == n - 1);
        path->Append(*connection->PathFrom(from), last);
    }
    // Starting at the end it heads for, the loop makes no step; two equal points keep the path
    // from being empty.
    if (path->points.empty() && start >= 0 && start < n) {
        const Vector2& at = link.cells[static_cast<size_t>(start)]->position;
        path->AddPoint({at.x, at.y, 0.0f});
        path->AddPoint({at.x, at.y, 0.0f});
    }
    return path;
}

void LinkManager::LaunchCrossEmitters(const Chip& chip, std::vector<std::unique_ptr<CrossEmitter>>& emitters,
                                      float limit, float factor) const {
    const Cell* cell = chip.cell;
    // The cell must point back at the chip, or the chip no longer lies there.
    if (cell == nullptr || cell->chip != &chip) return;
    const auto through = m_linksThrough.find(cell);
    if (through == m_linksThrough.end()) return;
    for (const size_t index : through->second) {
        Link& link = *links[index];
        const auto entry = std::find(link.cells.begin(), link.cells.end(), cell);
        // The first entry is used, so from the joint of a ring the forward path goes all the way
        // round and the backward one is just two equal points.
        const auto start = static_cast<int32_t>(entry - link.cells.begin());
        auto emitter = std::make_unique<CrossEmitter>();
        emitter->link = &link;
        emitter->paths = {BuildPathAlong(link, start, 1), BuildPathAlong(link, start, -1)};
        // Both systems take their time from the forward path. A length of 300 with limit 200 and
        // factor 0.01 gives 2 seconds.
        const float duration = std::min(emitter->paths[0]->length, limit) * factor;
        for (auto& system : emitter->systems) {
            system = ParticleManager::Instance()->CopySystem(ParticleManager::kPowerUpCross);
            if (!system) continue;
            system->emissionDuration = duration;
            system->emitting = true;
            system->loop = false;
        }
        emitter->Attach(particleWindow);
        emitters.push_back(std::move(emitter));
    }
}
