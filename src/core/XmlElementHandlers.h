#pragma once
#include "core/cDelegate.h"
#include <map>
#include <string>
#include <string_view>

class cXmlNode;
class cXmlDocument;

// Handlers for the elements of description files, by element name.
class XmlElementHandlers {
public:
    using Handler = DelegatePtr<cXmlNode*>;

    // Stores the handler under the name, replacing an earlier one.
    void Register(const std::string& name, const Handler& handler);
    // Invokes the handler of the node's name; a name without one is ignored.
    void Dispatch(cXmlNode* node);
    // Dispatches every child element of the document's root, in order.
    void ProcessDocument(cXmlDocument& document);

private:
    std::map<std::string, Handler, std::less<>> m_handlers;
};
