#pragma once
#include "framework/TopScore.h"
#include <cstdint>
#include <limits>
#include <map>
#include <string>

// The best results of one stage and who made them.
struct StageRecord {
    float best_time = std::numeric_limits<float>::max(); // seconds
    std::u16string time_holder;
    int32_t best_score = 0;
    std::u16string score_holder;
};

// The game's best-score table: the ten best game scores with the players'
// names, and per stage the best score and the best time. After the
// TopScore fields an entry holds, little-endian:
//   u32 n, n x (i32 score, wide name) in ascending score order;
//   u32 m, m x (i32 level id, i32 best score, f32 best time, wide score
//   holder, wide time holder) in ascending level id order.
class ZorvatineTopScore : public TopScore {
public:
    static constexpr size_t kBestScores = 10;

    // The defaults: ten entries under "Brightfen Studio" and every stage of
    // "game_config\stages" at its "bestscore" and "besttime" (100 and 100.0
    // when missing) held by the text "expert". The table becomes current.
    ZorvatineTopScore();
    // The current table falls back to the one made before this, when it is alive.
    ~ZorvatineTopScore() override;

    // TopScore's fields, then the two lists.
    bool Save(cStream& stream) const override;
    // TopScore's fields, then the two lists, which replace the present ones;
    // false, with the lists untouched, when the entry ends early.
    bool Load(cStream& stream) override;

    // Inserted after equal scores; then the lowest (the older of equal ones)
    // go while more than ten are left.
    void Add(const std::u16string& player, int32_t points);
    // A higher score or a shorter time takes the record; ties change nothing.
    void UpdateStageRecord(int32_t levelId, const std::u16string& player, int32_t points, float time);
    // Grants "records" at 3, 2 or 1 when the player holds the first, second
    // or third best score (the highest place counts).
    void CheckRecordsTrophy(const std::u16string& player) const;

    // The table the game reads: the one made last that still exists.
    [[nodiscard]] static ZorvatineTopScore* GetCurrent();

    std::multimap<int32_t, std::u16string> best_scores; // ascending
    std::map<int32_t, StageRecord> stage_records;       // by level id
};
