/*
 * Fills, updates, saves and loads the two ranking lists and keeps track of which table the game
 * reads. A new table takes its stage defaults from XML and its score defaults from the constants,
 * then joins the list behind Tables(), whose last entry GetCurrent returns. Save and the Read
 * helpers mirror each other field by field, so a change to one layout needs the same change in the
 * other. Stage defaults and played results pass through the same UpdateStageRecord.
 */
#include "game/profile/ZorvatineTopScore.h"
#include "core/CheckedReader.h"
#include "core/TextUtils.h"
#include "core/XmlAttributes.h"
#include "core/cStream.h"
#include "core/cXmlNode.h"
#include "game/GamePanel.h"
#include "gui/GUISystem.h"
#include "gui/GUITextTable.h"
#include "resources/ResourceHandle.h"
#include "resources/cXmlResource.h"
#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace {

constexpr const char16_t* kDefaultHolder = u"Brightfen Studio";
constexpr std::array<int32_t, 10> kDefaultScores = {1000000, 500000, 100000, 50000, 10000,
                                                    5000,    1000,   500,    100,   10};
constexpr int32_t kStageDefaultScore = 100;
constexpr float kStageDefaultTime = 100.0f;

// Alive tables, in the order they were made.
std::vector<ZorvatineTopScore*>& Tables() {
    // Made no later than the first table's constructor, so a table with static lifetime is
    // destroyed before this list and can still erase itself from it.
    static std::vector<ZorvatineTopScore*> tables;
    return tables;
}

// Empty without a GUI or text table, as for an id the table lacks.
std::u16string ExpertName() {
    if (!GUISystem::Exists()) return {};
    const GUITextTable* texts = GUISystem::Instance()->GetTextTable();
    return texts != nullptr ? texts->GetText("expert") : std::u16string();
}

bool ReadScores(CheckedReader& in, std::multimap<int32_t, std::u16string>& scores) {
    uint32_t count = 0;
    if (!in.Count(count, 8)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        int32_t points = 0;
        std::u16string player;
        if (!in.I32(points) || !in.WideText(player)) return false;
        // Equal scores line up behind one another, so entries keep the age order Save wrote, which
        // decides who drops out first. The count is not held to ten here; the next Add trims a
        // longer list.
        scores.emplace(points, std::move(player));
    }
    return true;
}

// Of level ids that occur twice, the first stays.
bool ReadRecords(CheckedReader& in, std::map<int32_t, StageRecord>& records) {
    uint32_t count = 0;
    if (!in.Count(count, 20)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        int32_t levelId = 0;
        StageRecord record;
        if (!in.I32(levelId) || !in.I32(record.best_score) || !in.F32(record.best_time) ||
            !in.WideText(record.score_holder) || !in.WideText(record.time_holder))
            return false;
        records.emplace(levelId, std::move(record));
    }
    return true;
}

} // namespace

ZorvatineTopScore::ZorvatineTopScore() {
    // Without this resource no stage records are made, but the ten default scores below are still
    // added.
    const ResourceHandle<cXmlResource> stages("game_config\\stages");
    if (stages) {
        const std::u16string expert = ExpertName();
        int32_t location = 0;
        for (const cXmlNode* element = stages->GetDocument().GetRoot().GetFirstChild(); element != nullptr;
             element = element->GetNext(), ++location) {
            // Both indices count from 0: the third stage of the second location gets id 1 * 1000 +
            // 2 = 1002. Ids stay distinct while a location has at most 1000 stages.
            int32_t stage = 0;
            for (const cXmlNode* node = element->GetFirstChild(); node != nullptr;
                 node = node->GetNext(), ++stage)
                UpdateStageRecord(location * 1000 + stage, expert,
                                  GetXmlInt(node, "bestscore", kStageDefaultScore),
                                  GetXmlFloat(node, "besttime", kStageDefaultTime));
        }
    }
    for (const int32_t points : kDefaultScores)
        Add(kDefaultHolder, points);
    // Registered last, so GetCurrent cannot hand out a table that still lacks its defaults.
    Tables().push_back(this);
}

ZorvatineTopScore::~ZorvatineTopScore() {
    // Erased by value and not popped, since tables may be destroyed in any order.
    std::erase(Tables(), this);
}

ZorvatineTopScore* ZorvatineTopScore::GetCurrent() {
    return Tables().empty() ? nullptr : Tables().back();
}

bool ZorvatineTopScore::Save(cStream& stream) const {
    if (!TopScore::Save(stream)) return false;
    WriteU32(stream, static_cast<uint32_t>(best_scores.size()));
    for (const auto& [points, player] : best_scores) {
        WriteI32(stream, points);
        WriteWideString(stream, player);
    }
    WriteU32(stream, static_cast<uint32_t>(stage_records.size()));
    for (const auto& [levelId, record] : stage_records) {
        WriteI32(stream, levelId);
        WriteI32(stream, record.best_score);
        WriteFloat(stream, record.best_time);
        WriteWideString(stream, record.score_holder);
        WriteWideString(stream, record.time_holder);
    }
    return true;
}

bool ZorvatineTopScore::Load(cStream& stream) {
    if (!TopScore::Load(stream)) return false;
    CheckedReader in(stream);
    // Both lists are read into locals and moved over only when both are complete, so a failure in
    // the second cannot leave the first one replaced.
    std::multimap<int32_t, std::u16string> scores;
    std::map<int32_t, StageRecord> records;
    if (!ReadScores(in, scores) || !ReadRecords(in, records)) return false;
    best_scores = std::move(scores);
    stage_records = std::move(records);
    return true;
}

void ZorvatineTopScore::Add(const std::u16string& player, int32_t points) {
    // With only the defaults present, 5 points go in at the front and out again at once, while 10
    // points push out the older 10.
    best_scores.emplace(points, player);
    while (best_scores.size() > kBestScores)
        best_scores.erase(best_scores.begin());
}

void ZorvatineTopScore::UpdateStageRecord(int32_t levelId, const std::u16string& player, int32_t points,
                                          float time) {
    // An unknown level id gets a record here, with score 0 and the largest float as time, so any
    // result above 0 points takes the score. Score and time are judged apart and may have
    // different holders.
    StageRecord& record = stage_records[levelId];
    if (record.best_score < points) {
        record.best_score = points;
        record.score_holder = player;
    }
    if (time < record.best_time) {
        record.best_time = time;
        record.time_holder = player;
    }
}

void ZorvatineTopScore::CheckRecordsTrophy(const std::u16string& player) const {
    // The walk starts at the highest score, and among equal scores the newest comes first and so
    // takes the better place.
    int32_t level = 3;
    for (auto entry = best_scores.rbegin(); entry != best_scores.rend() && level > 0; ++entry, --level) {
        if (entry->second == player) {
            GamePanel::Instance()->GrantTrophy("records", level);
            return;
        }
    }
}
