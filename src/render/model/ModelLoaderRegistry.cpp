/*
 * Fills a Mesh from a stream by offering it to the registered loaders in turn, and supplies the
 * loader for QVMLF files. The choice goes by content, not by extension: a loader that finds a
 * foreign format rewinds the stream and answers false, and the next one tries. The QVMLF loader
 * parses the whole file into a ModelData before it touches the mesh, so a refused file changes
 * nothing there.
 */
#include "render/model/ModelLoaderRegistry.h"
#include "core/cLog.h"
#include "core/cStream.h"
#include "render/model/Mesh.h"
#include "render/model/ModelFile.h"
#include "render/model/ModelLoader.h"
#include <algorithm>
#include <cstring>
#include <typeinfo>

bool MlfLoader::Load(Mesh& mesh, cStream& in) {
    ModelData data;
    std::string problem;
    // Kept because the reader may have moved the stream before it finds the format foreign; the
    // next loader has to start at the same byte.
    const uint32_t start = in.GetPosition();
    const ModelReadResult result = ReadModelFile(in, data, problem);
    if (result == ModelReadResult::NotThisFormat) {
        in.Seek(static_cast<int32_t>(start), cStream::SeekBegin);
        return false;
    }
    if (result == ModelReadResult::Damaged) {
        LOG_ERROR("Model \"%s\" is damaged (%s); it is not drawn", mesh.GetName().c_str(), problem.c_str());
        return false;
    }

    mesh.SetFrameCount(data.frameCount);
    mesh.SetFirstKeyFrame(data.firstKeyFrame);
    const uint32_t systemMemory = (data.flags & model_file::kSystemMemory) != 0 ? 1u : 0u;
    cSharedPtr<VertexBuffer> vertices;
    cSharedPtr<IndexBuffer> indices;
    const auto indexCount = static_cast<uint32_t>(data.indices.size());
    // A transform-only model leaves both references empty: its mesh gets tracks and bounds but no
    // buffers.
    if ((data.flags & model_file::kTransformOnly) == 0) {
        indices.Reset(new IndexBuffer(indexCount, IndexBuffer::kAutomatic, systemMemory));
        indices->GetStorage().SetCount(indexCount);
        uint32_t first = 0;
        uint32_t count = indexCount;
        if (auto* target = static_cast<uint16_t*>(indices->Lock(&first, &count)); target != nullptr) {
            // Widened before doubling, since twice a 32-bit count can wrap.
            std::memcpy(target, data.indices.data(), size_t{indexCount} * 2);
            indices->Unlock();
        }
        vertices.Reset(new VertexBuffer(data.vertexCount, systemMemory));
        vertices->GetStorage().SetCount(data.vertexCount); // every diffuse opaque magenta
        if (data.vertexCount != 0) {
            first = 0;
            count = data.vertexCount;
            auto* target = static_cast<platform::gpu::Vertex*>(vertices->Lock(&first, &count));
            for (uint32_t v = 0; v < data.vertexCount; ++v) {
                // The assignment below overwrites the whole vertex, so the buffer's own diffuse is
                // put aside and restored.
                const uint32_t diffuse = target[v].diffuse;
                target[v] = data.vertices[v];
                target[v].diffuse = diffuse;
            }
            vertices->Unlock();
        }
    }
    mesh.GetTracks() = std::move(data.tracks);
    mesh.GetBounds() = data.bounds;
    // The last argument is the kind by which ModelInstance counts primitives: 0 for a list, 1 for
    // a strip.
    mesh.SetGeometry(vertices, indices, data.vertexCount, indexCount,
                     (data.flags & model_file::kTriangleList) != 0 ? 0u : 1u);
    mesh.SetFlags(data.flags);
    return true;
}

bool MlfLoader::Save(Mesh& /*mesh*/, cStream& /*out*/) {
    return true;
}

ModelLoaderRegistry::ModelLoaderRegistry() {
    Register("mlf", std::make_unique<MlfLoader>());
}

ModelLoaderRegistry::~ModelLoaderRegistry() = default;

// A loader of a kind already held is destroyed on return, and its extension is not entered either.
void ModelLoaderRegistry::Register(const std::string& extension, std::unique_ptr<ModelLoader> loader) {
    if (!loader) return;
    // One loader per format: a second of the same kind would only read what the first refused.
    const ModelLoader& added = *loader;
    const auto same =
        std::find_if(m_loaders.begin(), m_loaders.end(), [&](const std::unique_ptr<ModelLoader>& held) {
            return typeid(*held) == typeid(added);
        });
    if (same != m_loaders.end()) return;
    // Taken before the move empties the pointer. An extension entered earlier now leads to the new
    // loader, while the old one still takes its turn in Load.
    m_byExtension[extension] = loader.get();
    m_loaders.push_back(std::move(loader));
}

bool ModelLoaderRegistry::Load(Mesh& mesh, cStream& in) {
    for (const auto& loader : m_loaders)
        if (loader->Load(mesh, in)) return true;
    return false;
}

ModelLoader* ModelLoaderRegistry::Find(const std::string& extension) const {
    const auto found = m_byExtension.find(extension);
    return found == m_byExtension.end() ? nullptr : found->second;
}
