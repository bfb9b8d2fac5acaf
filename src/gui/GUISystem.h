#pragma once
#include "core/Singletone.h"
#include "gui/GUICursor.h"
#include "gui/GUITextTable.h"

// The window tree with its text table, cursor, input dispatch and drawing.
class GUISystem : public Singletone<GUISystem> {
public:
    // Sets up the text table, the font table and the window tree.
    void Init();
    void Update();
    void Render();
    [[nodiscard]] GUITextTable& GetTextTable() { return m_texts; }
    [[nodiscard]] GUICursor&    GetCursor() { return m_cursor; }

private:
    GUITextTable m_texts;
    GUICursor    m_cursor;
};
