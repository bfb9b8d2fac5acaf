#pragma once
#include "render/model/ModelInstance.h"
#include <cstdint>
#include <memory>

// The model a control draws its text into: an instance (creation flags 0)
// on a mesh "font_model" of kTextModelQuads quads (4 vertices, 6 indices
// each, quad q on the vertices 4q to 4q + 3), a static triangle list in
// system memory, that shows nothing until a font writes into it. A font sets
// the mesh's index count; the instance's Update picks the new count up
// before it draws.
inline constexpr uint32_t kTextModelQuads = 1024;

[[nodiscard]] std::unique_ptr<ModelInstance> CreateTextModel();
