#pragma once
#include "core/Singletone.h"

// The language table and the current language.
class cLanguageManager : public Singletone<cLanguageManager> {};
