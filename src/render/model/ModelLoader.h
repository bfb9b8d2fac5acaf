#pragma once

class Mesh;
class cStream;

// The reader of one model file format.
class ModelLoader {
public:
    ModelLoader() = default;
    ModelLoader(const ModelLoader&) = delete;
    ModelLoader& operator=(const ModelLoader&) = delete;
    virtual ~ModelLoader() = default;
    // True when it read the file into the mesh.
    virtual bool Load(Mesh& mesh, cStream& in) = 0;
    virtual bool Save(Mesh& mesh, cStream& out) = 0;
};

// QVMLF, version 202. A file of another format is refused silently, so
// that the next loader can try; a damaged QVMLF file is refused with an
// error entry and leaves the mesh as it was.
class MlfLoader final : public ModelLoader {
public:
    bool Load(Mesh& mesh, cStream& in) override;
    // Writes nothing.
    bool Save(Mesh& mesh, cStream& out) override;
};
