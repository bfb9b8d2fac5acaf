#pragma once
#include "resources/ResourceRegistry.h"
#include "resources/cResource.h"
#include <map>
#include <string>

class cStream;
class cXmlNode;

// Type "text": the texts of one language by lower-case id, and the same
// texts grouped in named sections. Described in XML in a description file;
// an archive holds the compiled form that Save writes:
//   u32 text count, then per text in id order: u32 id length, the id's
//   bytes, u32 length in UTF-16 code units, the code units (little-endian);
//   u32 section count, then per section in name order: u32 name length, the
//   name's bytes, and its texts laid out as above.
class GUITextResource : public cResource {
public:
    using TextMap = std::map<std::string, std::u16string>;
    using SectionMap = std::map<std::string, TextMap>;

    GUITextResource(std::string name, ResourceDataSource source);
    ~GUITextResource() override;
    static cResource* Create(const std::string& name, const ResourceDataSource& source);
    // The type "text" with its creator.
    static void RegisterType();

    // Reads the compiled form when there are data (a duplicate id or section
    // keeps its first entry); a resource from a description keeps what the
    // description gave. A count or string that the data cannot hold ends the
    // read with an error entry naming the resource; what was read before it
    // stays. Always true.
    bool Load() override;
    // Nothing: the texts stay in memory.
    bool Unload() override;
    void Register() override;
    void Unregister() override;
    // The compiled form of a described text; an archived one copies its data.
    void Save(cStream& out) override;
    // Each "section" child (its "name" lower-cased, "" when absent) and in it
    // each "text" child: "id" lower-cased ("id" when absent) and "text"
    // (UTF-8, with "\n" as a line break; empty when absent). A text goes
    // into its section and into the texts by id; a repeated id keeps the
    // last one.
    void ReadDescription(cXmlNode& element) override;
    [[nodiscard]] const char* GetTypeName() const override { return "text"; }

    // The text table enters the ids and sections it misses, empty.
    [[nodiscard]] TextMap& GetTexts() { return m_texts; }
    [[nodiscard]] SectionMap& GetSections() { return m_sections; }

private:
    void ReadSection(const cXmlNode& section, const std::string& sectionName);

    TextMap m_texts;
    SectionMap m_sections;
};

// The registry of text resources by name, through which the framework finds
// the text of a language.
[[nodiscard]] ResourceRegistry<GUITextResource>::Map& GetTextRegistry();
