/*
 * Maps type names to creator functions and calls the matching one to build a window. The
 * constructor fills the map, Register adds to it, and Create looks a name up.
 */
#include "gui/GUIWindowFactory.h"
#include "gui/GUIButton.h"
#include "gui/GUICheckBox.h"
#include "gui/GUIEditBox.h"
#include "gui/GUIMenuItem.h"
#include "gui/GUISlider.h"
#include "gui/GUIStatic.h"
#include "gui/GUIText.h"
#include "gui/GUIWindow.h"

GUIWindowFactory::GUIWindowFactory() {
    // The template yields creators that share one signature, so plain function pointers fit the
    // map.
    Register("window", &CreateWindowOf<GUIWindow>);
    Register("button", &CreateWindowOf<GUIButton>);
    Register("static", &CreateWindowOf<GUIStatic>);
    Register("text", &CreateWindowOf<GUIText>);
    Register("radiobutton", &CreateWindowOf<GUIRadioButton>);
    Register("checkbox", &CreateWindowOf<GUICheckBox>);
    Register("menuitem", &CreateWindowOf<GUIMenuItem>);
    Register("editbox", &CreateWindowOf<GUIEditBox>);
    Register("scroll", &CreateWindowOf<GUIScroll>);
    Register("slider", &CreateWindowOf<GUISlider>);
}

void GUIWindowFactory::Register(const std::string& type, Creator creator) {
    m_creators[type] = creator;
}

GUIWindow* GUIWindowFactory::Create(const std::string& type, const std::string& name,
                                    GUIWindow* parent) const {
    // Uses find because indexing would insert an empty creator for an unknown type.
    const auto found = m_creators.find(type);
    return found != m_creators.end() ? found->second(name, parent) : nullptr;
}
