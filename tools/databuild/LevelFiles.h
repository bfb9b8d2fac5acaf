#pragma once
#include "board/LevelFile.h"
#include <filesystem>
#include <string>

// Level files (KJBLF, version 11) and the readable text form of a level
// that databuild turns into them.

// The file's bytes: version 11, the level's lists and layout name, its trailer.
[[nodiscard]] std::string LevelFileBytes(const LevelData& level);

// A level from its text form (see data/levels/README.md): the grid of cells
// with their positions around the centre, a connection between every two
// cells next to each other in a row or a column, a link along every row and
// column stretch of three cells or more without an absent or blocked cell, a
// move line down every such column stretch of two or more, then the rings and
// the lines that change cells and connections. Throws std::runtime_error
// naming the source and the line.
[[nodiscard]] LevelData ParseLevelText(const std::string& text, const std::string& source);

// Every source/levels/<name>.txt written as levels\<name>.blf into the pack;
// returns how many files it wrote.
int WriteSampleLevels(const std::filesystem::path& source, const std::filesystem::path& pack);
