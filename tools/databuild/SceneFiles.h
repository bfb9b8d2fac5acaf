#pragma once
#include "DescriptionFile.h"
#include <filesystem>

// The model files of the scenes and forms that a description file defines.
// A "model" element of a "models" child that carries "quad" ("x y width
// height", in GUI units) gets a quad at that place, written into the pack as
// the model resource scene name + "\" + model name (the scene's folder, the
// model's name as the file name). "uv" ("u v") gives the texture coordinates
// of its bottom right corner (1 1 without) and "uv_origin" ("u v") those of
// its top left (0 0 without); "grow" ("x y width height") makes
// it a model of two vertex frames that grows from that rectangle to the quad;
// "frames" ("N") a model of N frames of the same quad, for long animations,
// and with "slide" ("x y") beside it, frame k moved k times by (x, y).
// The engine reads none of these: they are the data builder's own. Model
// names must be lower case, as folder packs name files. Throws std::runtime_error naming the file and the
// fault; returns how many files it wrote.
int WriteSceneModels(const DescriptionFile& file, const std::filesystem::path& where,
                     const std::filesystem::path& pack);
