#pragma once
#include <filesystem>

// Draws the stage map's journal, its location cards and drawings, its
// arrows and a picture per sample level into the pack's "textures"; returns
// how many files it wrote.
int WriteJournalImages(const std::filesystem::path& pack);
