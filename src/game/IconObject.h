#pragma once
#include "gui/GUIWindow.h"
#include <cstdint>
#include <string>

// Window type "icon": shows one cell of a model whose texture is a grid of
// icons. The model comes from the GUI model map, so every window naming the
// same model shows the same grid and cell. The properties are write-only.
class IconObject : public GUIWindow {
public:
    // A 1 x 1 grid; registers "model", "icon_width", "icon_height" and "icon".
    IconObject(std::string name, GUIWindow* parent);
    ~IconObject() override;

    [[nodiscard]] const char* GetTypeName() const override { return "icon"; }

    [[nodiscard]] int32_t GetIconWidth() const { return m_iconWidth; }
    [[nodiscard]] int32_t GetIconHeight() const { return m_iconHeight; }

private:
    void SetModel(const std::string& name);
    void SetIconWidth(const int32_t& columns);
    void SetIconHeight(const int32_t& rows);
    // Selects the cell; nothing before a model is set.
    void SetIcon(const int32_t& icon);
    // The grid from both fields as they stand, whatever order they came in.
    void ApplyGridSize();

    int32_t m_iconWidth = 1;
    int32_t m_iconHeight = 1;
};

// The window factory's creator of the type "icon".
[[nodiscard]] GUIWindow* CreateIconObject(const std::string& name, GUIWindow* parent);
