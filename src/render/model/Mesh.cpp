/*
 * Builds a mesh either with new buffers of given sizes or by letting the model loaders fill it
 * from a stream. In the second case the loader supplies buffers and counts through SetGeometry.
 */
#include "render/model/Mesh.h"
#include "render/model/ModelLoaderRegistry.h"
#include <utility>

namespace {

uint32_t PrimitiveKind(uint32_t flags) {
    return (flags & Mesh::kTriangleStrip) != 0 ? 1u : 0u;
}

uint32_t SystemMemory(uint32_t flags) {
    return flags == 0 || (flags & Mesh::kSystemMemory) != 0 ? 1u : 0u;
}

} // namespace

Mesh::Mesh(std::string name, uint32_t vertexCount, uint32_t indexCount, uint32_t flags)
    : m_name(std::move(name)), m_flags(flags), m_primitiveKind(PrimitiveKind(flags)),
      m_vertexCount(vertexCount), m_indexCount(indexCount),
      m_indexBuffer(new IndexBuffer(indexCount, IndexBuffer::kAutomatic, SystemMemory(flags))),
      m_vertexBuffer(new VertexBuffer(vertexCount, SystemMemory(flags))) {
    // Sets the storage counts to match m_vertexCount and m_indexCount from the start.
    m_vertexBuffer->GetStorage().SetCount(vertexCount);
    m_indexBuffer->GetStorage().SetCount(indexCount);
}

Mesh::Mesh(std::string name, cStream& source)
    : m_name(std::move(name)), m_flags(0), m_primitiveKind(0), m_vertexCount(0), m_indexCount(0) {
    (void)ModelLoaderRegistry::Instance()->Load(*this, source);
    m_flags &= ~0x40000u;
}

void Mesh::SetGeometry(cSharedPtr<VertexBuffer> vertices, cSharedPtr<IndexBuffer> indices, uint32_t vertexCount,
                       uint32_t indexCount, uint32_t primitiveKind) {
    // Replaces the handles this mesh holds; the counts are taken as given and not compared with
    // the buffers.
    m_vertexBuffer = std::move(vertices);
    m_indexBuffer = std::move(indices);
    m_vertexCount = vertexCount;
    m_indexCount = indexCount;
    m_primitiveKind = primitiveKind;
}

Mesh::~Mesh() = default;
