#pragma once
#include "core/cDelegate.h"
#include <string>

class GUIWindow;

// Shows the one shared yes/no box; a click hides it and calls the delegate of
// the button, when it holds one.
void ShowYesNoMessage(const std::u16string& title, const std::u16string& message,
                      const DelegatePtr<GUIWindow*>& onYes, const DelegatePtr<GUIWindow*>& onNo);
