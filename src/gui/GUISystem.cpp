#include "gui/GUISystem.h"

void GUISystem::Init() {}

void GUISystem::Update() {}

void GUISystem::Render() {}
