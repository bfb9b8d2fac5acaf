#pragma once
#include "core/Singletone.h"
#include "platform/Thread.h"
#include "resources/ResourceRegistry.h"
#include "resources/cResource.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class cResourcePack;
class cStream;
class cXmlNode;
class XmlElementHandlers;

// Brings resources into being and finds them: the resource types with their
// creators, the file extensions with the type each stands for, the handlers
// of description-file elements, and the mounted packs.
class cResourceManager : public Singletone<cResourceManager> {
public:
    // Given the resource name and where its bytes lie, a new resource.
    using Creator = cResource* (*)(const std::string& name, const ResourceDataSource& source);

    // Knows "xml" (extension "xml") and the "resource" element of description files.
    cResourceManager();
    // Deletes the packs in name order, with their resources.
    ~cResourceManager() override;

    // Replaces an earlier registration. Both return true.
    bool RegisterType(const std::string& type, Creator creator);
    // The extension in lower case, without the point: files are matched by
    // their lower-cased extension.
    bool RegisterExtension(const std::string& extension, const std::string& type);

    // A new resource of the type, neither registered nor referenced; a type
    // without creator gives a "data" resource.
    [[nodiscard]] std::unique_ptr<cResource> CreateResource(const std::string& type, const std::string& name,
                                                            const ResourceDataSource& source);
    // As CreateResource with the type registered for the extension.
    [[nodiscard]] std::unique_ptr<cResource> CreateResourceByExtension(const std::string& extension,
                                                                       const std::string& name,
                                                                       const ResourceDataSource& source);

    // Mounts the folder or archive of that name in the working folder, unless
    // a pack of that name is mounted already. Neither present: an empty pack.
    void GetPack(const std::string& name);
    // Writes the mounted pack as an archive into out. False when no pack of
    // that name is mounted or the stream took fewer bytes than written.
    bool BuildPack(const std::string& name, cStream& out, uint32_t mode);

    // Appends to resources what the "resource" elements of the description
    // file define; they are neither registered nor referenced.
    void ReadDescriptionFile(const std::string& path, std::vector<std::unique_ptr<cResource>>& resources);
    // The handler of "resource" elements while a description file is read.
    void OnResourceElement(cXmlNode* element);

    // The resource of that name and type with one reference added for the
    // caller (so loaded), or null. An empty name gives null silently; an
    // unknown one logs "Resource:<name> not found". The reference, and so a
    // first load, is taken under the manager's lock.
    template <class T> [[nodiscard]] T* Find(std::string_view name);

private:
    platform::RecursiveLock m_lock;
    std::map<std::string, std::unique_ptr<cResourcePack>> m_packs;
    std::map<std::string, Creator> m_creators;
    std::map<std::string, std::string> m_extensions;
    std::unique_ptr<XmlElementHandlers> m_elementHandlers;
    // Where "resource" elements go while a description file is read; null otherwise.
    std::vector<std::unique_ptr<cResource>>* m_currentList = nullptr;
    std::string m_currentFile; // for messages
};

// The message entry "Resource:<name> <text>".
void LogResourceMessage(std::string_view name, std::string_view text);

template <class T> T* cResourceManager::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    // The lookup itself takes no lock: names are registered on the main
    // thread only, as packs are mounted.
    auto& map = ResourceRegistry<T>::GetMap();
    const auto found = map.find(name);
    if (found == map.end()) {
        LogResourceMessage(name, "not found");
        return nullptr;
    }
    platform::ScopedLock lock(m_lock);
    found->second->AddRef();
    return found->second;
}
