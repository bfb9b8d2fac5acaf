/*
 * Fills the game's tuning values, locations, colours and dialogues from four XML files while the
 * instance is constructed. Each reader opens its own file, walks the elements in file order and
 * appends to the public fields, so positions in the files become the indices used later. A missing
 * file leaves its fields at their defaults, while missing upgrade lists are replaced by zeros.
 * Stage titles and dialogue lines are looked up in the text table during reading, so the table has
 * to be loaded before the first use of the instance.
 */
#include "game/GameLogicConfig.h"
#include "core/TextUtils.h"
#include "core/XmlAttributes.h"
#include "core/cLog.h"
#include "core/cXmlNode.h"
#include "gui/GUISystem.h"
#include "gui/GUITextTable.h"
#include "resources/ResourceHandle.h"
#include "resources/cXmlResource.h"
#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Matches what ReadUpgradeList appends: two zeros and three values read from the file, for levels
// 0 to 4.
constexpr size_t kUpgradeLevels = 5;

// The file's top-level elements are the children of the root; null when the
// file is missing (the resource manager has logged it).
class ConfigFile {
public:
    // Root points into the document held by the handle, so the ConfigFile has to stay alive for as
    // long as its nodes are walked.
    explicit ConfigFile(const char* name) : m_resource(name) {}
    [[nodiscard]] const cXmlNode* Root() const {
        return m_resource ? &m_resource->GetDocument().GetRoot() : nullptr;
    }

private:
    ResourceHandle<cXmlResource> m_resource;
};

// Empty before the GUI is up, as for an id the table lacks.
std::u16string LookUpText(const std::string& id) {
    const GUITextTable* texts = GUISystem::Instance()->GetTextTable();
    return texts != nullptr ? texts->GetText(id) : std::u16string();
}

// Scales channels from 0-255 to 0-1, so 51 becomes 0.2. Alpha is fixed at 1, fully opaque.
Color ToColor(const XmlColor& color) {
    return {static_cast<float>(color.r) / 255.0f, static_cast<float>(color.g) / 255.0f,
            static_cast<float>(color.b) / 255.0f, 1.0f};
}

// A stage's numeric attributes, each of which every stage must carry.
template <class T> struct StageNumber {
    // Pairs an attribute name with the member it fills. The same tables drive both reading and the
    // warnings, so a new numeric attribute needs a field in StageInfo and one entry here.
    std::string_view name;
    T StageInfo::*field;
};
constexpr std::array<StageNumber<float>, 2> kStageFloats{
    {{"time", &StageInfo::time}, {"mana", &StageInfo::mana}}};
// The size must match the entries: too few would leave an element with an empty name and a null
// member pointer.
constexpr std::array<StageNumber<int32_t>, 9> kStageInts{{
    {"coins_0", &StageInfo::coins_0},
    {"coins_1", &StageInfo::coins_1},
    {"coins_2", &StageInfo::coins_2},
    {"coins_3", &StageInfo::coins_3},
    {"keys_count", &StageInfo::keys_count},
    {"keys", &StageInfo::keys},
    {"ice", &StageInfo::ice},
    {"tough", &StageInfo::tough},
    {"stone", &StageInfo::stone},
}};

// Reads one numeric attribute of a stage; true when the name was one of them.
bool ReadStageNumber(StageInfo& stage, const cXmlNode& attribute) {
    // Two loops are needed because the float and integer tables have different member types and
    // parsers.
    for (const auto& number : kStageFloats) {
        if (attribute.GetName() != number.name) continue;
        stage.*number.field = ParseFloat(attribute.GetValue());
        return true;
    }
    for (const auto& number : kStageInts) {
        if (attribute.GetName() != number.name) continue;
        stage.*number.field = ParseInt(attribute.GetValue());
        return true;
    }
    return false;
}

// Runs after all attributes are read, so the message can give the stage's name wherever that
// attribute stands. The missing fields keep the 0 from StageInfo.
void WarnAboutMissingNumbers(const cXmlNode& element, const StageInfo& stage) {
    auto warn = [&](std::string_view name) {
        // The precision is passed along because a string_view need not end in a null character.
        if (element.FindAttribute(name) == nullptr)
            LOG_WARNING("Stage \"%s\" has no \"%.*s\"; 0 is used", stage.name.c_str(),
                        static_cast<int>(name.size()), name.data());
    };
    for (const auto& number : kStageFloats)
        warn(number.name);
    for (const auto& number : kStageInts)
        warn(number.name);
}

StageInfo ReadStage(const cXmlNode& element) {
    StageInfo stage;
    for (const cXmlNode* attribute = element.GetFirstAttribute(); attribute != nullptr;
         attribute = attribute->GetNext()) {
        const std::string& name = attribute->GetName();
        const std::string& value = attribute->GetValue();
        // Numbers are tried first; what matches neither them nor the names below is ignored
        // without a message.
        if (ReadStageNumber(stage, *attribute)) continue;
        if (name == "back")
            stage.back = value;
        else if (name == "name")
            stage.name = value;
        else if (name == "dialog")
            stage.dialog = value;
        else if (name == "music")
            stage.music = value;
        else if (name == "enable_goods")
            stage.enable_goods.push_back(value);
        else if (name == "text_id") {
            // The title is looked up once, here: a text_id of "abc" takes the text "abc_title",
            // and a later change of the text table does not reach it.
            stage.text_id = value;
            stage.title = LookUpText(value + "_title");
        }
    }
    WarnAboutMissingNumbers(element, stage);
    return stage;
}

void ReadColorList(const cXmlNode* root, const char* name, std::vector<Color>& colors) {
    const cXmlNode* list = root->FindChild(name);
    if (list == nullptr) {
        LOG_WARNING("game_data\\colors has no \"%s\"", name);
        return;
    }
    for (const cXmlNode* element = list->GetFirstChild(); element != nullptr; element = element->GetNext()) {
        // An element without a colour still adds an entry, so the colours after it keep their
        // indices: if the third lacks one, index 2 is black and the fourth stays at 3.
        if (element->FindAttribute("color") == nullptr)
            LOG_WARNING("A colour of \"%s\" has no \"color\"; black is used", name);
        colors.push_back(ToColor(GetXmlColor(element, "color", XmlColor{})));
    }
}

} // namespace

GameLogicConfig::GameLogicConfig() {
    ReadFactors();
    ReadStages();
    ReadColors();
    ReadDialogs();
}

void GameLogicConfig::ReadFactors() {
    const ConfigFile file("game_config\\game_factors");
    const cXmlNode* root = file.Root();
    // Gives null for a missing file as well as for a missing section, so the reads below need no
    // branches of their own.
    auto section = [root](const char* name) { return root != nullptr ? root->FindChild(name) : nullptr; };

    const cXmlNode* logic = section("game_logic_factors");
    // Each field passes its own current value as the fallback, so an attribute that is not there
    // leaves the default from the header.
    hint_time = GetXmlFloat(logic, "hint_time", hint_time);
    chain_reaction_time = GetXmlFloat(logic, "chain_reaction_time", chain_reaction_time);
    level_position = GetXmlVector2(logic, "level_position", level_position);

    coin_speed = GetXmlFloat(section("game_panel_factors"), "coin_speed", coin_speed);

    const cXmlNode* chips = section("chip_factors");
    chip_speed = GetXmlFloat(chips, "chip_speed", chip_speed);
    chip_acceleration = GetXmlFloat(chips, "chip_acceleration", chip_acceleration);
    chip_swap_time = GetXmlFloat(chips, "chip_swap_time", chip_swap_time);

    const cXmlNode* connections = section("connection_factors");
    lightning_height = GetXmlFloat(connections, "lightning_height", lightning_height);
    lightning_time = GetXmlFloat(connections, "lightning_time", lightning_time);

    const cXmlNode* keys = section("key_factors");
    y_spread_min = GetXmlFloat(keys, "y_spread_min", y_spread_min);
    y_spread_max = GetXmlFloat(keys, "y_spread_max", y_spread_max);
    y_max = GetXmlFloat(keys, "y_max", y_max);
    speed = GetXmlFloat(keys, "speed", speed);

    ReadSandFactors(section("sand_factors"));
    ReadUpgrades(section("upgrade"));
}

// These fallbacks are working values from the header, such as 128 columns, where most of the other
// factors fall back to 0.
void GameLogicConfig::ReadSandFactors(const cXmlNode* section) {
    column_count = GetXmlInt(section, "column_count", column_count);
    max_diff = GetXmlFloat(section, "max_diff", max_diff);
    leak_speed = GetXmlFloat(section, "leak_speed", leak_speed);
    mass_speed = GetXmlFloat(section, "mass_speed", mass_speed);
    col_speed = GetXmlFloat(section, "col_speed", col_speed);
    mass = GetXmlFloat(section, "mass", mass);
    dust_speed = GetXmlFloat(section, "dust_speed", dust_speed);
    dust_acceleration = GetXmlFloat(section, "dust_acceleration", dust_acceleration);
}

void GameLogicConfig::ReadUpgrades(const cXmlNode* section) {
    // A missing section skips only the reading; the loop at the end still has to fill the time and
    // mana lists.
    if (section != nullptr) {
        for (const cXmlNode* element = section->GetFirstChild(); element != nullptr;
             element = element->GetNext()) {
            if (element->GetName() == "time") {
                ReadUpgradeList(element, time_upgrades);
            } else if (element->GetName() == "mana") {
                ReadUpgradeList(element, mana_upgrades);
            } else {
                // Time and mana do not count towards the item index. For the elements time, a,
                // mana, b, the list of a is at 0 and that of b at 1.
                upgrades.emplace_back();
                ReadUpgradeList(element, upgrades.back());
            }
        }
    }
    // The panel indexes both by the bought level.
    for (auto [name, list] : {std::pair{"time", &time_upgrades}, std::pair{"mana", &mana_upgrades}}) {
        // A list that was read has five values, so empty means its element was missing. Five zeros
        // keep levels 0 to 4 valid as indices.
        if (!list->empty()) continue;
        LOG_WARNING("game_config\\game_factors has no upgrade list \"%s\"; every level gives 0", name);
        list->assign(kUpgradeLevels, 0.0f);
    }
}

// Appends without clearing, so each list should be read from one element. Values of 10, 20 and 30
// give 0, 0, 10, 20, 30: levels 0 and 1 add nothing and level 2 adds 10.
void GameLogicConfig::ReadUpgradeList(const cXmlNode* element, UpgradeList& list) {
    list.push_back(0.0f);
    list.push_back(0.0f);
    for (const char* name : {"upgrade_1", "upgrade_2", "upgrade_3"})
        list.push_back(GetXmlFloat(element, name, 0.0f));
}

void GameLogicConfig::ReadStages() {
    const ConfigFile file("game_config\\stages");
    if (file.Root() == nullptr) return;
    for (const cXmlNode* element = file.Root()->GetFirstChild(); element != nullptr;
         element = element->GetNext()) {
        // The reference holds only until the next emplace_back may move the vector, so the
        // location is filled completely within this pass. Each child of the root becomes a
        // location, even one without stages, which GameLogic::OnEnter then refuses.
        LocationInfo& location = locations.emplace_back();
        for (const cXmlNode* attribute = element->GetFirstAttribute(); attribute != nullptr;
             attribute = attribute->GetNext()) {
            // Start pages add up in attribute order, while a later minigame value replaces an
            // earlier one.
            if (attribute->GetName() == "start")
                location.start.push_back(attribute->GetValue());
            else if (attribute->GetName() == "minigame")
                location.minigame = attribute->GetValue();
        }
        // Every child is read as a stage whatever its element name, and its position is the stage
        // index.
        for (const cXmlNode* stage = element->GetFirstChild(); stage != nullptr; stage = stage->GetNext())
            location.stages.push_back(ReadStage(*stage));
    }
}

// The two lists are independent: when one is missing, its vector stays empty and the other is
// still read.
void GameLogicConfig::ReadColors() {
    const ConfigFile file("game_data\\colors");
    if (file.Root() == nullptr) return;
    ReadColorList(file.Root(), "key_colors", key_colors);
    ReadColorList(file.Root(), "chip_colors", chip_colors);
}

void GameLogicConfig::ReadDialogs() {
    dialogues.clear();
    const ConfigFile file("game_config\\dialogs");
    if (file.Root() == nullptr) return;
    for (const cXmlNode* element = file.Root()->GetFirstChild(); element != nullptr;
         element = element->GetNext()) {
        // Elements that share a name add their lines to the same dialogue instead of replacing it.
        DialogueInfo& dialogue = dialogues[GetXmlString(element, "name", "")];
        for (const cXmlNode* line = element->GetFirstChild(); line != nullptr; line = line->GetNext()) {
            std::string hero = GetXmlString(line, "hero", "");
            const std::string text = ToUtf8(LookUpText(GetXmlString(line, "text", "")));
            // Keeps heroes distinct in order of first appearance: lines by A, B, A give A, B. This
            // must come before the push below, which moves hero away.
            if (std::find(dialogue.heroes.begin(), dialogue.heroes.end(), hero) == dialogue.heroes.end())
                dialogue.heroes.push_back(hero);
            // A line whose text is not found is still added with empty text, so the number of
            // lines follows the file.
            dialogue.lines.push_back({std::move(hero), text});
        }
    }
}
