#pragma once
#include "DescriptionFile.h"
#include <filesystem>

// The model files of the scenes and forms that a description file defines.
// A "model" element of a "models" child that carries "quad" ("x y width
// height", in GUI units) gets a unit-textured quad at that place, written
// into the pack as the model resource scene name + "\" + model name (the
// scene's folder, the model's name as the file name). The engine reads no
// "quad": it is the data builder's own. Model names must be lower case, as
// folder packs name files. Throws std::runtime_error naming the file and the
// fault; returns how many files it wrote.
int WriteSceneModels(const DescriptionFile& file, const std::filesystem::path& where,
                     const std::filesystem::path& pack);
