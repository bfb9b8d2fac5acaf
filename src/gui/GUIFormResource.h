#pragma once
#include "gui/FormNode.h"
#include "gui/cSceneResource.h"
#include <string>

class GUIWindow;
class cXmlNode;

// Type "form": the layout of a screen, a scene (its models and shaders) and
// a tree of window descriptions under a root node. The root stands for the
// window the form is built into: only its children become windows.
//
// Described inside a "resource" element: the scene's "models" and
// "shaders", and any number of "form" elements, each child of which is a
// top-level window. A window element's tag is its type, "name" its name,
// every other attribute a property; the texts of "model", "helper",
// "toddler_model", "inc_model" and "dec_model" are stored behind the form's
// own name and a backslash, so that they name the models the scene lends.
// Compiled: the scene's packed form, then the root node's record. Loading
// is the scene's; a compiled form reads its tree again each time, and a
// damaged one is refused whole (an error entry, no models, the tree as it
// was). Unloading keeps the tree.
class GUIFormResource : public cSceneResource {
public:
    GUIFormResource(std::string name, ResourceDataSource source);
    static cResource* Create(const std::string& name, const ResourceDataSource& source);

    void Register() override;
    void Unregister() override;
    // The compiled form; a form read from data writes those data as they are.
    void Save(cStream& out) override;
    void ReadDescription(cXmlNode& element) override;
    [[nodiscard]] const char* GetTypeName() const override { return "form"; }

    // Builds the form's windows under parent, as many times as it is called.
    // Each window is made by the window factory and appended to its parent at
    // once; an unknown type is skipped with its whole subtree. A window's
    // properties are set once its subtree and all its siblings exist, in name
    // order, so deeper windows get theirs before their ancestors. The form
    // must be held while this runs; the windows keep no reference to it.
    void CreateWindows(GUIWindow* parent) const;

    [[nodiscard]] const FormNode& GetRoot() const { return m_root; }

protected:
    bool ReadPackedPart(CheckedReader& in) override;

private:
    // The window elements under element become children of node, to any depth.
    void ReadWindowElements(const cXmlNode& element, FormNode& node) const;

    FormNode m_root;
};

// Registers the type "form" with the resource manager, without an extension.
void RegisterFormResourceType();
