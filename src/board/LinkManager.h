#pragma once
#include "core/Singletone.h"

// Links between cells.
class LinkManager : public Singletone<LinkManager> {};
