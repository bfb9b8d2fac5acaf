/*
 * Turns the layout's properties into the settings of the window's model. The grid size is kept in
 * fields and sent to the model again after each change of it or of the model, while the icon
 * number goes straight to the model.
 */
#include "game/IconObject.h"
#include "render/model/ModelInstance.h"

IconObject::IconObject(std::string name, GUIWindow* parent) : GUIWindow(std::move(name), parent) {
    PropertyBag& bag = GetProperties();
    bag.BindString("model", DelegatePtr<std::string&>(), MakeDelegate(this, &IconObject::SetModel));
    bag.BindInt("icon_width", DelegatePtr<int32_t&>(), MakeDelegate(this, &IconObject::SetIconWidth));
    bag.BindInt("icon_height", DelegatePtr<int32_t&>(), MakeDelegate(this, &IconObject::SetIconHeight));
    bag.BindInt("icon", DelegatePtr<int32_t&>(), MakeDelegate(this, &IconObject::SetIcon));
}

IconObject::~IconObject() = default;

void IconObject::SetModel(const std::string& name) {
    GetVisual().SetModel(name);
    // A new model has not been told the grid yet, so sizes applied before "model" reach it here.
    ApplyGridSize();
}

void IconObject::SetIconWidth(const int32_t& columns) {
    m_iconWidth = columns;
    ApplyGridSize();
}

void IconObject::SetIconHeight(const int32_t& rows) {
    m_iconHeight = rows;
    ApplyGridSize();
}

void IconObject::SetIcon(const int32_t& icon) {
    // The number is not stored, so "icon" has to be applied after "model" to take effect.
    if (ModelInstance* model = GetVisual().GetModel(); model != nullptr)
        model->frame = static_cast<float>(icon);
}

void IconObject::ApplyGridSize() {
    if (ModelInstance* model = GetVisual().GetModel(); model != nullptr)
        model->GetShaderBinding().SetNetSize(static_cast<uint32_t>(m_iconWidth),
                                             static_cast<uint32_t>(m_iconHeight));
}

GUIWindow* CreateIconObject(const std::string& name, GUIWindow* parent) {
    return new IconObject(name, parent);
}
