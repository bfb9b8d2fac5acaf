/*
 * Stores a screen's layout as a tree of nodes and builds live windows from it on request. The tree
 * comes from XML through ReadDescription and ReadWindowElements, or from packed data through
 * ReadPackedPart. CreateWindows only reads it, so one form can be built repeatedly. Save writes
 * the scene part before the tree, the order in which the packed form is read back.
 */
#include "gui/GUIFormResource.h"
#include "core/cXmlNode.h"
#include "gui/GUIWindow.h"
#include "gui/GUIWindowFactory.h"
#include "resources/cResourceManager.h"
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Attributes that name a model of the form's own scene.
bool NamesSceneModel(std::string_view attribute) {
    // A model attribute missing from this list would be stored without the form's prefix.
    static constexpr std::array<std::string_view, 5> kNames = {"model", "helper", "toddler_model",
                                                               "inc_model", "dec_model"};
    for (const std::string_view name : kNames)
        if (attribute == name) return true;
    return false;
}

// Each level takes two passes, because setting a property can reach siblings, as "menu_select" of
// a menu item does. For a root with A, which holds A1, and then B, the order is: make A, make A1,
// set A1, make B, set A, set B.
void CreateWindowTree(GUIWindow* parent, const FormNode& node) {
    std::vector<std::pair<GUIWindow*, const FormNode*>> made;
    for (const FormNode& child : node.children) {
        GUIWindow* window = GUIWindowFactory::Instance()->Create(child.type, child.name, parent);
        if (window == nullptr) continue;
        // The pair points into the form's tree, which must not change before the second pass is
        // over.
        made.emplace_back(window, &child);
        CreateWindowTree(window, child);
    }
    for (const auto& [window, child] : made)
        for (const auto& [name, text] : child->properties)
            window->SetProperty(name, text);
}

} // namespace

GUIFormResource::GUIFormResource(std::string name, ResourceDataSource source)
    : cSceneResource(std::move(name), std::move(source)) {}

cResource* GUIFormResource::Create(const std::string& name, const ResourceDataSource& source) {
    return new GUIFormResource(name, source);
}

void GUIFormResource::Register() {
    cSceneResource::Register();
    ResourceRegistry<GUIFormResource>::Enter(GetName(), this);
}

void GUIFormResource::Unregister() {
    cSceneResource::Unregister();
    ResourceRegistry<GUIFormResource>::Remove(GetName());
}

void GUIFormResource::Save(cStream& out) {
    // True means that the stored data have been written, so nothing may follow them.
    if (SaveStoredData(out)) return;
    cSceneResource::Save(out);
    m_root.Write(out);
}

void GUIFormResource::CreateWindows(GUIWindow* parent) const {
    CreateWindowTree(parent, m_root);
}

void GUIFormResource::ReadDescription(cXmlNode& element) {
    cSceneResource::ReadDescription(element);
    // Several "form" elements add their windows to the same root, in document order.
    for (const cXmlNode* child = element.GetFirstChild(); child != nullptr; child = child->GetNext())
        if (child->GetName() == "form") ReadWindowElements(*child, m_root);
}

bool GUIFormResource::ReadPackedPart(CheckedReader& in) {
    return m_root.Read(in);
}

void GUIFormResource::ReadWindowElements(const cXmlNode& element, FormNode& node) const {
    for (const cXmlNode* child = element.GetFirstChild(); child != nullptr; child = child->GetNext()) {
        FormNode window;
        window.type = child->GetName();
        for (const cXmlNode* attribute = child->GetFirstAttribute(); attribute != nullptr;
             attribute = attribute->GetNext()) {
            // In a form named "menu", model="door" becomes the property "menu\door"; "name" goes
            // into the node's own field and is not stored as a property.
            const std::string& name = attribute->GetName();
            if (name == "name")
                window.name = attribute->GetValue();
            else if (NamesSceneModel(name))
                window.properties.emplace(name, GetName() + "\\" + attribute->GetValue());
            else
                window.properties.emplace(name, attribute->GetValue());
        }
        // The subtree must be complete before the move below hands the node over to its parent.
        ReadWindowElements(*child, window);
        node.children.push_back(std::move(window));
    }
}

void RegisterFormResourceType() {
    cResourceManager::Instance()->RegisterType("form", &GUIFormResource::Create);
}
