#pragma once
#include <filesystem>
#include <string>

// Model files (QVMLF 202) and particle-system files (QVPSF 205), written
// from their readable descriptions.

// A model description: the root "model" with "kind" (static, frames,
// skinned), "primitive" (list or strip) and, for frames and skinned,
// "first_key"; "indices" as text; then the vertices ("vertex" with "uv",
// "normal", "position"), per "frame" for frames; a skinned model has "node"
// elements (name, box, bounds), "key" elements (frame, node, position,
// rotation, scale) and vertices with "influence" children (node, weight,
// normal, position). Throws std::runtime_error naming the file and the fault.
void WriteModelFile(const std::filesystem::path& description, const std::filesystem::path& out);

// A static quad in the x-y plane from (x, y) to (x + width, y + height),
// textured corner to corner with v = 0 at the top, as a model file.
void WriteQuadModel(const std::filesystem::path& out, float x, float y, float width, float height);

// A particle-system description: the root "particles" with attributes named
// as the file's fields; six-key fields take six values (three or four per key
// for vectors and colours), separated by spaces.
void WriteParticleFile(const std::filesystem::path& description, const std::filesystem::path& out);

// Every description in source/models and source/particles, written into
// the pack folder (Models\<name>.mlf, particle systems\<name>.psf);
// returns how many files it wrote.
int WriteSampleModels(const std::filesystem::path& source, const std::filesystem::path& pack);
