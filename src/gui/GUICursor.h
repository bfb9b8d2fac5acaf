#pragma once
#include "platform/Window.h"
#include <map>
#include <string>

// The mouse cursors by name, and the one shown.
class GUICursor {
public:
    void LoadCursor(int resourceId, const std::string& name);
    void SetCursor(const std::string& name);

private:
    std::map<std::string, platform::CursorHandle> m_cursors;
};
