#pragma once
#include "core/cMemoryStream.h"
#include "resources/cResource.h"

// Type "data": the raw bytes of a file whose type the manager does not know,
// held in memory while the resource is loaded.
class cDataResource : public cResource {
public:
    cDataResource(std::string name, ResourceDataSource source);
    static cResource* Create(const std::string& name, const ResourceDataSource& source);

    bool Load() override;
    // Empties the data.
    bool Unload() override;
    void Register() override;
    void Unregister() override;
    [[nodiscard]] const char* GetTypeName() const override { return "data"; }

    // The bytes, rewound after each load.
    [[nodiscard]] cMemoryStream& GetData() { return m_data; }

private:
    cMemoryStream m_data;
};
