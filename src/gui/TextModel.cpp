/*
 * Writes the indices of all 1024 quads once, 6144 for 4096 vertices, then sets the count to zero
 * so that the empty model draws nothing.
 */
#include "gui/TextModel.h"
#include "render/buffer/IndexBuffer.h"
#include "render/model/Mesh.h"

namespace {

constexpr uint32_t kStaticTriangleList = 0x100009;

} // namespace

std::unique_ptr<ModelInstance> CreateTextModel() {
    auto* mesh = new Mesh("font_model", kTextModelQuads * 4, kTextModelQuads * 6, kStaticTriangleList);
    SetQuadListIndices(*mesh->GetIndexBuffer(), kTextModelQuads);
    mesh->SetIndexCount(0);
    auto model = std::make_unique<ModelInstance>(cModelRef(mesh), 0);
    model->quadListIndices = true;
    return model;
}
