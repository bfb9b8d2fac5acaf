/*
 * Sets up language, fonts and texts from a start-up XML description, then drives the current game
 * state. The constructor selects the default language and registers the font handler; Init reads
 * the description, which may switch the language, and passes the matching language's select
 * elements to handlers by type. After that, Update goes to whichever state SetState installed
 * last.
 */
#include "framework/GameBase.h"
#include "core/Directory.h"
#include "core/TextUtils.h"
#include "core/XmlAttributes.h"
#include "core/cConfig.h"
#include "core/cXmlNode.h"
#include "framework/GameState.h"
#include "framework/cLanguageManager.h"
#include "gui/GUIFont.h"
#include "gui/GUIFontResource.h"
#include "gui/GUISystem.h"
#include "gui/GUITextResource.h"
#include "resources/ResourceHandle.h"
#include "resources/cXmlResource.h"

namespace GameFramework {

namespace {

constexpr const char* kStartUpDescription = "game_init\\game_init";

// The number the id text starts with; 0 when it starts with no digit, so a
// sign or a blank gives 0 as well.
int32_t LeadingNumber(const std::string& text) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return 0;
    return ParseInt(text);
}

} // namespace

GameBase::GameBase() {
    cConfig& config = *cConfig::Instance();
    CreateDirectoryRecursive(config.GetProperty("engine_directory"));
    m_userDataFolder = config.GetUserFolder();
    cLanguageManager::Instance()->SelectDefault();
    // Registered before Init runs, since HandOutSelections looks handlers up by the element's
    // type.
    m_selectHandlers["font"] = MakeDelegate(this, &GameBase::OnFontElement);
}

void GameBase::Init(int32_t /*unused*/) {
    GUISystem::Instance()->SetScreenSize(1024.0f, 768.0f);
    ReadStartUpDescription();
}

void GameBase::ReadStartUpDescription() {
    cLanguageManager& languages = *cLanguageManager::Instance();
    // A missing description has been logged by the resource manager; the
    // default language stands, without fonts.
    if (ResourceHandle<cXmlResource> description(kStartUpDescription); description) {
        // Order in the description matters: the loop ends at the first lang element matching the
        // current language, so an active_language after it is not read.
        for (const cXmlNode* element = description->GetDocument().GetRoot().GetFirstChild();
             element != nullptr; element = element->GetNext()) {
            if (element->GetName() == "active_language") {
                languages.Select(GetXmlString(element, "lang", "en"));
            } else if (element->GetName() == "lang" &&
                       GetXmlString(element, "name", "") == languages.GetCurrent()->code) {
                HandOutSelections(*element);
                break;
            }
        }
    }
    // Comes after the loop so that the texts follow the language finally selected, even when no
    // description was found.
    if (GUITextTable* texts = GUISystem::Instance()->GetTextTable(); texts != nullptr)
        texts->SetResource(ResourceHandle<GUITextResource>(languages.GetCurrent()->code));
}

void GameBase::HandOutSelections(const cXmlNode& language) {
    for (cXmlNode* child = language.GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (child->GetName() != "select") continue;
        const auto handler = m_selectHandlers.find(GetXmlString(child, "type", "default"));
        // A type without a handler is skipped silently.
        if (handler != m_selectHandlers.end()) handler->second->Invoke(child);
    }
}

void GameBase::OnFontElement(cXmlNode* node) {
    const std::string name = GetXmlString(node, "name", "default");
    const std::string id = GetXmlString(node, "id", "");
    // The counter moves on for fonts with an id too: starting at n, three fonts with no id, id 7
    // and no id get n, 7 and n + 2.
    const int32_t fontId = id.empty() ? m_nextFontId : LeadingNumber(id);
    ++m_nextFontId;
    GUIFontTable* fonts = GUISystem::Instance()->GetFontTable();
    if (fonts == nullptr) return; // the GUI is not up: no table to fill
    fonts->SetFont(static_cast<uint32_t>(fontId),
                   cSharedPtr<GUIFont>(new GUIFont(ResourceHandle<GUIFontResource>(name))));
}

void GameBase::Update(float dt) {
    if (m_state != nullptr) m_state->Update(dt);
}

void GameBase::SetState(GameState* state) {
    if (state == m_state) return;
    // The old state is still current during OnLeave, and the new one is already current during
    // OnEnter. Null leaves the game without a state, and setting the same state again triggers
    // neither call.
    if (m_state != nullptr) m_state->OnLeave();
    m_state = state;
    if (state != nullptr) state->OnEnter();
}

} // namespace GameFramework
