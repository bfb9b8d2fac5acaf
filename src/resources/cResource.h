#pragma once
#include "resources/ResourceDataSource.h"
#include "resources/ResourceRegistry.h"
#include <cstdint>
#include <string>

class cStream;
class cXmlNode;

// The base of every asset: a name, where its bytes lie, and a reference
// count. The first reference loads it, the last release unloads it. Packs
// create, register and own resources; users only look them up by name and
// hold references (ResourceHandle).
class cResource {
public:
    // Count 0, not loaded; name and source are copied.
    cResource(std::string name, ResourceDataSource source);
    cResource(const cResource&) = delete;
    cResource& operator=(const cResource&) = delete;
    virtual ~cResource();

    // Builds the in-memory object from the data.
    virtual bool Load() = 0;
    // Drops the in-memory object.
    virtual bool Unload() = 0;
    // Makes the resource findable by its name: the global registry here;
    // every type adds its own ResourceRegistry<T>.
    virtual void Register();
    virtual void Unregister();
    // Writes the resource as it is to lie inside an archive: by default the
    // raw data.
    virtual void Save(cStream& out);
    // Takes settings from its element of a description file: nothing here.
    virtual void ReadDescription(cXmlNode& element);
    // Whether the archive writer may compress it.
    [[nodiscard]] virtual bool IsSmall() const { return true; }
    // The type name as registered with the manager.
    [[nodiscard]] virtual const char* GetTypeName() const = 0;

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] ResourceDataSource& GetDataSource() { return m_source; }
    [[nodiscard]] int32_t GetRefCount() const { return m_refCount; }

    // Loads first when the count is 0 (a failed load still counts, and so
    // does a load that ran out of memory: it is logged and unloaded), then
    // adds one. Returns the new count.
    int32_t AddRef();
    // Subtracts one; unloads when that reaches 0. A count below 1 is
    // returned unchanged.
    int32_t Release();
    // How every holder drops its reference. -1, and nothing done, for null,
    // while no resource is registered at all, and while the resource manager
    // tears the packs down; otherwise what Release returns.
    static int32_t ReleaseViaManager(cResource* resource);

protected:
    // A resource read from stored data and never loaded holds its fields only
    // in those data, so its Save writes them as they are: true when it did.
    bool SaveStoredData(cStream& out);

private:
    friend class cResourceManager;
    void LoadOrRefuse();

    // Set while the manager deletes its packs: a resource deleted then may
    // hold handles on resources deleted before it.
    static inline bool s_tearingDown = false;

    int32_t m_refCount = 0;
    std::string m_name;
    ResourceDataSource m_source;
};
