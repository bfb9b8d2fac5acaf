#pragma once
#include "core/Color.h"
#include "core/Singletone.h"
#include "core/Vector2.h"
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class cXmlNode;

// One stage, that is one level.
struct StageInfo {
    std::string back;
    std::string name; // the level "levels\" + name
    std::string text_id;
    std::string dialog;   // shown before the stage; empty for none
    std::u16string title; // the text text_id + "_title"
    float time = 0.0f;    // seconds, before the time upgrade
    float mana = 0.0f;    // before the mana upgrade
    int32_t coins_0 = 0;  // by the medal earned: 0 none ... 3 gold
    int32_t coins_1 = 0;
    int32_t coins_2 = 0;
    int32_t coins_3 = 0;
    std::vector<std::string> enable_goods;
    int32_t keys_count = 0; // 0: the level's key cells give the count
    int32_t keys = 0;
    int32_t ice = 0;
    int32_t tough = 0;
    int32_t stone = 0;
    std::string music; // "audio\music\" + music
};

// A group of stages on the stage map.
struct LocationInfo {
    std::vector<std::string> start; // comic pages played on the first visit
    std::vector<StageInfo> stages;
    std::string minigame; // empty when it has none
};

struct DialogueLine {
    std::string hero;
    std::string text; // UTF-8
};

struct DialogueInfo {
    std::vector<std::string> heroes; // distinct, in the order of their first line
    std::vector<DialogueLine> lines;
};

// The game's tuning values and content tables, read once from
// "game_config\game_factors", "game_config\stages", "game_data\colors" and
// "game_config\dialogs" when the instance is made. Titles and dialogue texts
// come from the text table current at that moment.
class GameLogicConfig : public Singletone<GameLogicConfig> {
public:
    // Five values per list, by upgrade level 0 to 4: 0, 0, then the element's
    // "upgrade_1" to "upgrade_3".
    using UpgradeList = std::vector<float>;

    GameLogicConfig();
    ~GameLogicConfig() override = default;

    [[nodiscard]] std::vector<UpgradeList> GetUpgrades() const { return upgrades; }

    float chip_speed = 0.0f;
    float chip_acceleration = 0.0f;
    float chip_swap_time = 0.0f;
    float hint_time = 0.0f;
    float chain_reaction_time = 0.0f;
    Vector2 level_position;
    UpgradeList time_upgrades;
    UpgradeList mana_upgrades;
    std::vector<UpgradeList> upgrades; // by upgrade item id
    std::vector<Color> key_colors;
    std::vector<Color> chip_colors;
    float coin_speed = 0.0f;
    float lightning_height = 0.0f;
    float lightning_time = 0.0f;
    int32_t column_count = 128;
    float max_diff = 0.25f;
    float leak_speed = 0.04f;
    float mass_speed = 5.0f;
    float col_speed = 5.0f;
    float mass = 0.03f;
    float dust_speed = 300.0f;
    float dust_acceleration = 1000.0f;
    float y_spread_min = 0.0f;
    float y_spread_max = 0.0f;
    float y_max = 0.0f;
    float speed = 0.0f;
    std::vector<LocationInfo> locations;
    std::map<std::string, DialogueInfo> dialogues;

private:
    void ReadFactors();
    void ReadSandFactors(const cXmlNode* section);
    void ReadUpgrades(const cXmlNode* section);
    static void ReadUpgradeList(const cXmlNode* element, UpgradeList& list);
    void ReadStages();
    void ReadColors();
    void ReadDialogs();
};
