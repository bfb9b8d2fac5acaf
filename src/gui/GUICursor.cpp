#include "gui/GUICursor.h"
#include "app/cApplication.h"

void GUICursor::LoadCursor(int resourceId, const std::string& name) {
    m_cursors[name] = platform::Windows().LoadCursor(resourceId);
}

void GUICursor::SetCursor(const std::string& name) {
    auto found = m_cursors.find(name);
    if (found != m_cursors.end()) cApplication::Instance()->SetCursor(found->second);
}
