#pragma once
#include "core/Singletone.h"

// The particle effects of the board.
class ParticleManager : public Singletone<ParticleManager> {};
