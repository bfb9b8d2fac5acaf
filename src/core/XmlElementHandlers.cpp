#include "core/XmlElementHandlers.h"
#include "core/cXmlDocument.h"

void XmlElementHandlers::Register(const std::string& name, const Handler& handler) {
    m_handlers[name] = handler;
}

void XmlElementHandlers::Dispatch(cXmlNode* node) {
    if (node == nullptr) return;
    const auto found = m_handlers.find(node->GetName());
    if (found == m_handlers.end() || !found->second) return;
    // A copy keeps the delegate alive should the handler register another under its name.
    Handler handler = found->second;
    handler->Invoke(node);
}

void XmlElementHandlers::ProcessDocument(cXmlDocument& document) {
    for (cXmlNode* child = document.GetRoot().GetFirstChild(); child != nullptr; child = child->GetNext()) {
        Dispatch(child);
    }
}
