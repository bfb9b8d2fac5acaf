#include "framework/MessageBoxes.h"

// Until the box can be drawn, every question is answered yes at once, so a
// close request still ends the program.
void ShowYesNoMessage(const std::u16string& /*title*/, const std::u16string& /*message*/,
                      const DelegatePtr<GUIWindow*>& onYes, const DelegatePtr<GUIWindow*>& /*onNo*/) {
    if (onYes) onYes->Invoke(nullptr);
}
