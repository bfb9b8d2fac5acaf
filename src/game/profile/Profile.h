#pragma once
#include "framework/ProfileBase.h"
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One upgrade of the shop: the level unlocked for buying and the level
// bought; a level above 1 counts as owned.
struct UpgradePair {
    int32_t unlocked = 0;
    int32_t bought = 0;
    bool operator==(const UpgradePair&) const = default;
};

// Everything the game remembers about one player, apart from the name.
struct ProfileProgress {
    std::array<uint32_t, 2> spare_words{}; // kept as read
    bool is_test_profile = false;          // not stored: the name is the access code
    int32_t current_location = 0;          // the location the stage map shows
    int32_t furthest_location = 0;
    int32_t furthest_stage = 0; // in the furthest location
    int32_t no_spell_levels = 0;
    int32_t spells_used = 0; // in the current level
    int32_t coins_total = 0;
    std::vector<int32_t> won_levels;    // level ids, location * 1000 + stage, each once
    std::map<int32_t, int32_t> medals;  // medal 0..3 by level id
    int32_t spare_number = 0;           // kept as read
    bool location_intro_done = false;   // of the furthest location
    bool replaying = false;             // not stored: set by the game flow
    std::vector<int32_t> trophy_levels; // 0..3, by trophy index
    int32_t money = 0;
    int32_t score = 0;
    std::vector<UpgradePair> general_upgrades; // the shop's first five goods
    std::vector<UpgradePair> powerup_upgrades; // 0 point, 1 linear, 2 colour discard
    std::vector<UpgradePair> totem_upgrades;
    std::vector<std::string> spare_strings; // kept as read
    std::vector<int32_t> chosen_totems;     // 0..4, for the next level
    std::vector<int32_t> chosen_powerups;   // 0..2, for the next level
    std::vector<bool> hint_flags;           // tutorial hint i has been shown
    std::map<std::string, bool> seen_dialogs;
    std::map<std::string, bool> played_minigames; // "minigame_0".."minigame_4"
};

// The game's player profile ("ZWPRF", version 102). A profile whose name is
// the access code (the setting "test_profile_code") is a test profile: it
// starts with money and progress, and the board answers test keys.
class Profile : public ProfileBase, public ProfileProgress {
public:
    static constexpr size_t kTrophies = 10;
    static constexpr size_t kUpgrades = 5;
    static constexpr size_t kHints = 28;
    static constexpr size_t kChosenSlots = 3;
    static constexpr int32_t kTotemKinds = 5;
    static constexpr int32_t kPowerupKinds = 3;

    // The defaults of a new player.
    Profile();
    // The game's current profile is cleared when it is this one.
    ~Profile() override;

    // Makes this the game's current profile, then reads (or writes) its file.
    void LoadOrCreate() override;
    // The body: the stored fields, little-endian, containers with a u32 count.
    void WriteBody(cStream& stream) const override;
    // False, with the profile untouched, when the body ends before its last
    // field. Fixed-size tables are brought to their sizes and chosen totems or
    // power-ups the shop does not have are dropped, with a warning.
    bool ReadBody(cStream& stream) override;
    // The name; the access code also resets the profile as a test profile.
    void SetName(const std::u16string& newName) override;
    // The defaults of a new player; seen dialogues and the name stay.
    void Reset();
    // Tutorial hint n has been shown. The flags have their kHints entries from
    // construction and from every read; a number outside them reads as not
    // shown and is not marked.
    [[nodiscard]] bool IsHintShown(int32_t hint) const;
    void MarkHintShown(int32_t hint);
    // Whether the dialogue is marked seen; unlike seen_dialogs[id] it adds
    // no entry for an id it does not hold.
    [[nodiscard]] bool HasSeenDialog(const std::string& id) const;
    // Saves the profile (the main menu and the mini-games call it).
    bool Store() { return Save(); }

    // The profile the board, the panel and the screens read; null when none.
    [[nodiscard]] static Profile* GetCurrent();
    // The configuration's value of the power-up's list at its bought level;
    // 0, with a warning, when the configuration has no such list or level.
    [[nodiscard]] float GetUpgradeValue(const int32_t& powerup) const;
    // The name that makes a test profile: the setting "test_profile_code",
    // "20406080" unless the settings file says otherwise.
    [[nodiscard]] static std::u16string AccessCode();
};
