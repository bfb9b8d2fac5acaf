#include "board/Chip.h"
#include "board/MovePath.h"
#include <algorithm>

void Chip::StartMove(std::unique_ptr<MovePath> /*path*/, float /*targetX*/, float /*targetY*/, float /*a*/,
                     float /*b*/, bool /*flag*/) {}

void Chip::AddMatch(Link* link, int32_t count, const std::vector<Chip*>& /*chips*/) {
    matchSum += count;
    if (std::find(matchRuns.begin(), matchRuns.end(), link) == matchRuns.end()) matchRuns.push_back(link);
}

void Chip::ClearMatch() {
    matchSum = 0;
    matchRuns.clear();
}
