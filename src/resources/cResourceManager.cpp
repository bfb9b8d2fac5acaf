/*
 * Turns type names and file extensions into resource objects and owns the mounted packs. A pack
 * calls back into the manager while it mounts: for plain files and archive entries it asks for a
 * resource directly, and for description files it passes a list that the element handler fills.
 * The manager keeps none of the resources it creates; ownership passes to the caller.
 */
#include "resources/cResourceManager.h"
#include "core/XmlElementHandlers.h"
#include "core/cFileStream.h"
#include "core/cLog.h"
#include "core/cXmlDocument.h"
#include "core/cXmlNode.h"
#include "resources/cDataResource.h"
#include "resources/cResourcePack.h"
#include "resources/cXmlResource.h"

namespace {

// Description files are read-only data like every other pack file.
constexpr uint32_t kOpenExisting = 3;
constexpr uint32_t kRead = 2;
constexpr uint32_t kShareRead = 2;

} // namespace

void LogResourceMessage(std::string_view name, std::string_view text) {
    LOG_MESSAGE("Resource:%s %s", std::string(name).c_str(), std::string(text).c_str());
}

cResourceManager::cResourceManager() {
    RegisterType("xml", &cXmlResource::Create);
    RegisterExtension("xml", "xml");
    m_elementHandlers = std::make_unique<XmlElementHandlers>();
    m_elementHandlers->Register("resource", MakeDelegate(this, &cResourceManager::OnResourceElement));
}

cResourceManager::~cResourceManager() {
    // A resource deleted now may hold handles on resources deleted before it,
    // of its own pack or of another: no release may reach them.
    cResource::s_tearingDown = true;
    for (auto& [name, pack] : m_packs)
        pack.reset();
    m_packs.clear();
    m_elementHandlers.reset();
    m_creators.clear();
    m_extensions.clear();
    // The flag is static and outlives this manager; left set, it would make every later
    // ReleaseViaManager return -1 and do nothing.
    cResource::s_tearingDown = false;
}

bool cResourceManager::RegisterType(const std::string& type, Creator creator) {
    m_creators[type] = creator;
    return true;
}

bool cResourceManager::RegisterExtension(const std::string& extension, const std::string& type) {
    m_extensions[extension] = type;
    return true;
}

std::unique_ptr<cResource> cResourceManager::CreateResource(const std::string& type, const std::string& name,
                                                            const ResourceDataSource& source) {
    const auto found = m_creators.find(type);
    // A type registered with a null creator is treated like an unregistered one.
    if (found != m_creators.end() && found->second != nullptr) {
        return std::unique_ptr<cResource>(found->second(name, source));
    }
    return std::make_unique<cDataResource>(name, source);
}

std::unique_ptr<cResource> cResourceManager::CreateResourceByExtension(const std::string& extension,
                                                                       const std::string& name,
                                                                       const ResourceDataSource& source) {
    const auto found = m_extensions.find(extension);
    // An unknown extension is passed on as the empty type, which ends as a data resource unless a
    // creator is registered under the empty name.
    return CreateResource(found != m_extensions.end() ? found->second : std::string(), name, source);
}

void cResourceManager::GetPack(const std::string& name) {
    if (m_packs.count(name) != 0) return;
    // The pack mounts itself in its constructor and creates its resources through this manager.
    // Types and extensions must therefore be registered before this call; a later registration
    // does not change resources that already exist.
    m_packs[name] = std::make_unique<cResourcePack>(name);
}

bool cResourceManager::BuildPack(const std::string& name, cStream& out, uint32_t mode) {
    const auto found = m_packs.find(name);
    if (found == m_packs.end()) return false;
    return found->second->WriteArchive(out, mode);
}

void cResourceManager::ReadDescriptionFile(const std::string& path,
                                           std::vector<std::unique_ptr<cResource>>& resources) {
    cFileStream file(path, kOpenExisting, kRead, kShareRead);
    if (!file.IsOpen()) return; // the file layer has logged it
    cXmlDocument document(file);
    // The handler is given only the element, so the list to fill and the path for its messages
    // reach it through these members. They must be set before the document is processed.
    m_currentList = &resources;
    m_currentFile = path;
    m_elementHandlers->ProcessDocument(document);
    // The list belongs to the caller; nothing may reach it after this call.
    m_currentList = nullptr;
    m_currentFile.clear();
}

void cResourceManager::OnResourceElement(cXmlNode* element) {
    // Outside ReadDescriptionFile there is no list to receive a resource, so the element is
    // ignored.
    if (m_currentList == nullptr || element == nullptr) return;
    const cXmlNode* name = element->FindAttribute("name");
    const cXmlNode* type = element->FindAttribute("type");
    if (name == nullptr || type == nullptr || name->GetValue().empty() || type->GetValue().empty()) {
        LOG_WARNING("A \"resource\" element without \"name\" or \"type\" in \"%s\" is skipped",
                    m_currentFile.c_str());
        return;
    }
    // The resource starts with an empty data source, because the element and not the description
    // file's own bytes defines it. ReadDescription then lets the type take its settings from the
    // element.
    std::unique_ptr<cResource> resource =
        CreateResource(type->GetValue(), name->GetValue(), ResourceDataSource());
    if (!resource) return;
    resource->ReadDescription(*element);
    m_currentList->push_back(std::move(resource));
}
