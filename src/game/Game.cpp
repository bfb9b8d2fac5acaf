#include "game/Game.h"

void theGame::Update(float /*frameTime*/) {}
