#pragma once
#include "core/cXmlDocument.h"
#include "resources/cResource.h"

// Type "xml": an XML file read into a document whose root, "default", holds
// the file's top-level elements as its children, each apart: a file of two
// locations reads as two. Users read the tree from GetDocument() while they
// hold a reference.
class cXmlResource : public cResource {
public:
    cXmlResource(std::string name, ResourceDataSource source);
    static cResource* Create(const std::string& name, const ResourceDataSource& source);

    // Parses the data again; false only when there is no data source at all.
    bool Load() override;
    // Keeps the document: it is rebuilt by the next load.
    bool Unload() override { return true; }
    void Register() override;
    void Unregister() override;
    [[nodiscard]] const char* GetTypeName() const override { return "xml"; }

    // Its root is named "default", empty until the first load.
    [[nodiscard]] cXmlDocument& GetDocument() { return m_document; }

private:
    cXmlDocument m_document;
};
