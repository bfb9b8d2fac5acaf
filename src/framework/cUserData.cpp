#include "framework/cUserData.h"

void cUserData::SaveAll() {}
