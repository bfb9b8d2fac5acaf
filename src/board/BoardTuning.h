#pragma once
#include "core/Vector2.h"
#include <cstdint>

// The game's tuning factors that the board reads, with the values a missing
// factor has.
struct BoardTuning {
    float chip_speed = 0.0f;          // units per second
    float chip_acceleration = 0.0f;   // units per second squared
    float chip_swap_time = 0.0f;      // seconds
    float hint_time = 0.0f;           // seconds
    float chain_reaction_time = 0.0f; // seconds
    Vector2 level_position;           // the point the board is centred on
    float lightning_height = 0.0f;    // ribbon width, and the length of one texture repeat
    float lightning_time = 0.0f;      // seconds a lightning shows
    int32_t column_count = 128;       // sand
    float max_diff = 0.25f;
    float leak_speed = 0.04f;
    float mass_speed = 5.0f;
    float col_speed = 5.0f;
    float mass = 0.03f;
    float dust_speed = 300.0f;
    float dust_acceleration = 1000.0f;
};

// What the board reads of the stage being played.
struct BoardStage {
    int32_t keys_count = 0; // 0: the level's key cells give the count
    int32_t ice = 0;
    int32_t tough = 0;
    int32_t stone = 0;
};

// One warning when chips could never move along a move line (both the speed
// and the acceleration 0 or less); the values are kept.
void WarnAboutStalledMoves(const BoardTuning& tuning);
