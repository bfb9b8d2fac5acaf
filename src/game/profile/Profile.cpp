/*
 * Holds one player's progress and converts it to and from the stored profile body. The body is a
 * plain run of values without field names, so WriteBody and ReadProgress must go through the same
 * fields in the same order. The reading helpers stop at the first failure and fill a separate
 * ProfileProgress, which ReadBody adjusts and only then moves over the live one. Reset supplies
 * the starting values, and s_current tells other code which profile is in use.
 */
#include "game/profile/Profile.h"
#include "core/CheckedReader.h"
#include "core/TextUtils.h"
#include "core/cConfig.h"
#include "core/cLog.h"
#include "core/cStream.h"
#include "game/GameLogicConfig.h"
#include <algorithm>

namespace {

constexpr const char* kMagic = "ZWPRF";
constexpr uint32_t kVersion = 102;
constexpr const char* kAccessCodeSetting = "test_profile_code";
constexpr const char* kDefaultAccessCode = "20406080";

// Not owned: LoadOrCreate sets it and the destructor clears it, so it does not outlive the profile
// it points to.
Profile* s_current = nullptr;

// The number passed to Count is the stored size of one entry, here 4 bytes. As with the readers
// below, a failure can leave the container partly filled, which is why ReadBody hands them a
// scratch object.
bool ReadInts(CheckedReader& in, std::vector<int32_t>& values) {
    uint32_t count = 0;
    if (!in.Count(count, 4)) return false;
    values.assign(count, 0);
    for (int32_t& value : values)
        if (!in.I32(value)) return false;
    return true;
}

bool ReadPairs(CheckedReader& in, std::vector<UpgradePair>& pairs) {
    uint32_t count = 0;
    if (!in.Count(count, 8)) return false;
    pairs.assign(count, {});
    for (UpgradePair& pair : pairs)
        if (!in.I32(pair.unlocked) || !in.I32(pair.bought)) return false;
    return true;
}

// Any byte other than 0 reads as true; the flag keeps its old value when the read fails.
bool ReadFlag(CheckedReader& in, bool& flag) {
    uint8_t byte = 0;
    if (!in.U8(byte)) return false;
    flag = byte != 0;
    return true;
}

// Of keys that occur twice, the first stays.
bool ReadIntMap(CheckedReader& in, std::map<int32_t, int32_t>& map) {
    uint32_t count = 0;
    if (!in.Count(count, 8)) return false;
    map.clear();
    for (uint32_t i = 0; i < count; ++i) {
        int32_t key = 0;
        int32_t value = 0;
        if (!in.I32(key) || !in.I32(value)) return false;
        map.emplace(key, value);
    }
    return true;
}

bool ReadStrings(CheckedReader& in, std::vector<std::string>& texts) {
    uint32_t count = 0;
    if (!in.Count(count, 4)) return false;
    texts.assign(count, {});
    for (std::string& text : texts)
        if (!in.Text(text)) return false;
    return true;
}

bool ReadFlags(CheckedReader& in, std::vector<bool>& flags) {
    uint32_t count = 0;
    if (!in.Count(count, 1)) return false;
    flags.assign(count, false);
    for (uint32_t i = 0; i < count; ++i) {
        // Elements of std::vector<bool> are proxies, not bools, so ReadFlag cannot be given one by
        // reference.
        bool flag = false;
        if (!ReadFlag(in, flag)) return false;
        flags[i] = flag;
    }
    return true;
}

bool ReadFlagMap(CheckedReader& in, std::map<std::string, bool>& map) {
    uint32_t count = 0;
    // The smallest entry takes 5 bytes: 4 for a text, as in ReadStrings, and 1 for the flag.
    if (!in.Count(count, 5)) return false;
    map.clear();
    for (uint32_t i = 0; i < count; ++i) {
        std::string key;
        bool flag = false;
        if (!in.Text(key) || !ReadFlag(in, flag)) return false;
        map.emplace(std::move(key), flag);
    }
    return true;
}

// Counts are stored as 32-bit values whatever the width of size_t.
uint32_t CountOf(size_t size) {
    return static_cast<uint32_t>(size);
}

void WriteInts(cStream& out, const std::vector<int32_t>& values) {
    WriteU32(out, CountOf(values.size()));
    for (const int32_t value : values)
        WriteI32(out, value);
}

void WritePairs(cStream& out, const std::vector<UpgradePair>& pairs) {
    WriteU32(out, CountOf(pairs.size()));
    for (const UpgradePair& pair : pairs) {
        WriteI32(out, pair.unlocked);
        WriteI32(out, pair.bought);
    }
}

void WriteIntMap(cStream& out, const std::map<int32_t, int32_t>& map) {
    WriteU32(out, CountOf(map.size()));
    // std::map iterates in key order, so equal maps are written as equal bytes.
    for (const auto& [key, value] : map) {
        WriteI32(out, key);
        WriteI32(out, value);
    }
}

void WriteStrings(cStream& out, const std::vector<std::string>& texts) {
    WriteU32(out, CountOf(texts.size()));
    for (const std::string& text : texts)
        WriteString(out, text);
}

void WriteFlags(cStream& out, const std::vector<bool>& flags) {
    WriteU32(out, CountOf(flags.size()));
    for (const bool flag : flags)
        WriteU8(out, flag ? 1 : 0);
}

void WriteFlagMap(cStream& out, const std::map<std::string, bool>& map) {
    WriteU32(out, CountOf(map.size()));
    for (const auto& [key, flag] : map) {
        WriteString(out, key);
        WriteU8(out, flag ? 1 : 0);
    }
}

bool ReadProgress(CheckedReader& in, ProfileProgress& p) {
    // && evaluates from left to right, so this chain is the stored field order, and a failed read
    // skips everything after it. A field added here needs its line at the same place in WriteBody.
    // The fields replaying and is_test_profile are not stored and so do not appear.
    return in.U32(p.spare_words[0]) && in.U32(p.spare_words[1]) && in.I32(p.money) && in.I32(p.score) &&
           ReadPairs(in, p.general_upgrades) && ReadPairs(in, p.powerup_upgrades) &&
           ReadPairs(in, p.totem_upgrades) && ReadInts(in, p.chosen_totems) &&
           ReadInts(in, p.chosen_powerups) && in.I32(p.furthest_location) && in.I32(p.furthest_stage) &&
           in.I32(p.current_location) && ReadInts(in, p.trophy_levels) && in.I32(p.spare_number) &&
           ReadFlag(in, p.location_intro_done) && in.I32(p.no_spell_levels) && in.I32(p.spells_used) &&
           ReadInts(in, p.won_levels) && in.I32(p.coins_total) && ReadIntMap(in, p.medals) &&
           ReadStrings(in, p.spare_strings) && ReadFlags(in, p.hint_flags) &&
           ReadFlagMap(in, p.seen_dialogs) && ReadFlagMap(in, p.played_minigames);
}

// The panel and the shop index fixed tables with the chosen slots.
void KeepChosen(std::vector<int32_t>& chosen, int32_t kinds, const char* what, const std::u16string& name) {
    const size_t before = chosen.size();
    // Unknown kinds go first, so they take no slot from valid ones: with 5 kinds, {7, 1, 4, 0, 2}
    // becomes {1, 4, 0, 2} and then {1, 4, 0}, and the warning reports 5 chosen and room for 3.
    std::erase_if(chosen, [kinds](int32_t kind) { return kind < 0 || kind >= kinds; });
    if (chosen.size() > Profile::kChosenSlots) chosen.resize(Profile::kChosenSlots);
    if (chosen.size() != before)
        LOG_WARNING(
            "The profile \"%s\" chose %zu %s, %zu of which the shop has room for; the others are dropped",
            ToUtf8(name).c_str(), before, what, chosen.size());
}

} // namespace

Profile::Profile() : ProfileBase(kMagic, kVersion) {
    Reset();
}

Profile::~Profile() {
    if (s_current == this) s_current = nullptr;
}

Profile* Profile::GetCurrent() {
    return s_current;
}

std::u16string Profile::AccessCode() {
    const std::string code = cConfig::Instance()->GetProperty(kAccessCodeSetting);
    return ToWideString(code.empty() ? kDefaultAccessCode : code);
}

void Profile::LoadOrCreate() {
    s_current = this;
    ProfileBase::LoadOrCreate();
}

void Profile::SetName(const std::u16string& newName) {
    ProfileBase::SetName(newName);
    // Reset compares name rather than newName, so the base call has to come first.
    if (newName == AccessCode()) Reset();
}

void Profile::Reset() {
    is_test_profile = name == AccessCode();
    chosen_totems.clear();
    chosen_powerups.clear();
    // Tables of fixed size are filled with default entries rather than emptied, since they are
    // indexed by number.
    general_upgrades.assign(kUpgrades, {});
    powerup_upgrades.assign(kUpgrades, {});
    totem_upgrades.assign(kUpgrades, {});
    money = score = current_location = furthest_location = furthest_stage = no_spell_levels = spells_used = 0;
    won_levels.clear();
    coins_total = 0;
    spare_number = 0;
    trophy_levels.assign(kTrophies, 0);
    played_minigames.clear();
    medals.clear();
    spare_strings.clear();
    hint_flags.assign(kHints, false);
    location_intro_done = false;
    spare_words = {0, 0};
    // Comes last because the assignments above would wipe these values.
    if (is_test_profile) {
        money = 10000;
        furthest_location = 6;
        location_intro_done = true;
    }
}

void Profile::WriteBody(cStream& out) const {
    WriteU32(out, spare_words[0]);
    WriteU32(out, spare_words[1]);
    WriteI32(out, money);
    WriteI32(out, score);
    WritePairs(out, general_upgrades);
    WritePairs(out, powerup_upgrades);
    WritePairs(out, totem_upgrades);
    WriteInts(out, chosen_totems);
    WriteInts(out, chosen_powerups);
    WriteI32(out, furthest_location);
    WriteI32(out, furthest_stage);
    WriteI32(out, current_location);
    WriteInts(out, trophy_levels);
    WriteI32(out, spare_number);
    WriteU8(out, location_intro_done ? 1 : 0);
    WriteI32(out, no_spell_levels);
    WriteI32(out, spells_used);
    WriteInts(out, won_levels);
    WriteI32(out, coins_total);
    WriteIntMap(out, medals);
    WriteStrings(out, spare_strings);
    WriteFlags(out, hint_flags);
    WriteFlagMap(out, seen_dialogs);
    WriteFlagMap(out, played_minigames);
}

bool Profile::ReadBody(cStream& stream) {
    CheckedReader in(stream);
    ProfileProgress read;
    if (!ReadProgress(in, read)) return false;
    // Neither this nor the test mark is in the body: replaying is carried over from the live
    // profile, which the assignment below would otherwise set to false, and the mark is worked out
    // again from the name.
    read.replaying = replaying;
    read.is_test_profile = name == AccessCode();
    // Resizing corrects both ways: 8 stored trophy levels gain two zeros, while 12 lose the last
    // two. The tables below are treated alike.
    read.trophy_levels.resize(kTrophies, 0);
    read.general_upgrades.resize(kUpgrades);
    read.powerup_upgrades.resize(kUpgrades);
    read.totem_upgrades.resize(kUpgrades);
    read.hint_flags.resize(kHints, false);
    KeepChosen(read.chosen_totems, kTotemKinds, "totems", name);
    KeepChosen(read.chosen_powerups, kPowerupKinds, "power-ups", name);
    // Assigns only the ProfileProgress part; the ProfileBase part, with the name, stays as it is.
    static_cast<ProfileProgress&>(*this) = std::move(read);
    return true;
}

bool Profile::IsHintShown(int32_t hint) const {
    return hint >= 0 && static_cast<size_t>(hint) < hint_flags.size() &&
           hint_flags[static_cast<size_t>(hint)];
}

void Profile::MarkHintShown(int32_t hint) {
    if (hint >= 0 && static_cast<size_t>(hint) < hint_flags.size())
        hint_flags[static_cast<size_t>(hint)] = true;
}

bool Profile::HasSeenDialog(const std::string& id) const {
    const auto seen = seen_dialogs.find(id);
    // An entry stored as false counts as not seen, just like a missing one.
    return seen != seen_dialogs.end() && seen->second;
}

float Profile::GetUpgradeValue(const int32_t& powerup) const {
    const std::vector<GameLogicConfig::UpgradeList> lists = GameLogicConfig::Instance()->GetUpgrades();
    const auto index = static_cast<size_t>(powerup);
    if (powerup >= 0 && index < lists.size() && index < powerup_upgrades.size()) {
        // The bought level is used directly as an index: level 0 picks the list's first value and
        // level 2 the third. With a list of three values, level 3 falls through to the warning and
        // gives 0.
        const int32_t level = powerup_upgrades[index].bought;
        if (level >= 0 && static_cast<size_t>(level) < lists[index].size())
            return lists[index][static_cast<size_t>(level)];
    }
    LOG_WARNING("The configuration has no upgrade value for power-up %d at its bought level; 0 is used",
                powerup);
    return 0.0f;
}
