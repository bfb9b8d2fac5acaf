#pragma once
#include "core/Singletone.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

class Mesh;
class ModelLoader;
class cStream;

// Owns the model loaders, in registration order and by file extension.
// Knows "mlf" from its creation.
class ModelLoaderRegistry : public Singletone<ModelLoaderRegistry> {
public:
    ModelLoaderRegistry();
    ~ModelLoaderRegistry() override;

    // A loader already registered is not added twice.
    void Register(const std::string& extension, std::unique_ptr<ModelLoader> loader);
    // Each loader in registration order until one reads the file; false when none does.
    bool Load(Mesh& mesh, cStream& in);
    // The loader registered for the extension; null when none is.
    [[nodiscard]] ModelLoader* Find(const std::string& extension) const;

private:
    std::vector<std::unique_ptr<ModelLoader>> m_loaders;
    std::map<std::string, ModelLoader*> m_byExtension;
};
