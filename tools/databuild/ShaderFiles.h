#pragma once
#include <filesystem>

// Writes the sample shader descriptions (one description file of "shader"
// resources over the sample images) and the image that only a shader uses;
// returns how many shaders it described. The sample images must be written
// first: the shaders name them.
int WriteSampleShaders(const std::filesystem::path& pack);
