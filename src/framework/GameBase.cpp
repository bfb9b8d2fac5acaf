#include "framework/GameBase.h"
#include "core/Directory.h"
#include "core/cConfig.h"
#include "framework/GameState.h"
#include "framework/cLanguageManager.h"
#include "gui/GUISystem.h"

namespace GameFramework {

GameBase::GameBase() {
    cConfig& config = *cConfig::Instance();
    CreateDirectoryRecursive(config.GetProperty("engine_directory"));
    m_userDataFolder = config.GetUserFolder();
    cLanguageManager::Instance()->SelectDefault();
}

void GameBase::Init(int32_t /*unused*/) {
    GUISystem::Instance()->SetScreenSize(1024.0f, 768.0f);
}

void GameBase::Update(float dt) {
    if (m_state != nullptr) m_state->Update(dt);
}

void GameBase::SetState(GameState* state) {
    if (state == m_state) return;
    if (m_state != nullptr) m_state->OnLeave();
    m_state = state;
    if (state != nullptr) state->OnEnter();
}

} // namespace GameFramework
