#pragma once
#include "core/cDelegate.h"
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class GUIForm;
class GUIWindow;
struct PickSegment;

// What a hint callback is given: the text registered with the window. The
// callback sets the form to show; a form left null shows nothing.
struct sHintCallback {
    GUIForm* form = nullptr;
    std::string text;
};

// The callback and the text of one hinted window.
struct HintEntry {
    DelegatePtr<sHintCallback&> callback;
    std::string text;
};

// Tooltips: when the cursor has rested on one of the registered windows for
// the hover delay, the window's callback names a form, which hangs below the
// cursor, follows it and is hidden once the cursor leaves. The owner calls
// Update once a frame, after the GUI system's update. Registered windows and
// the forms handed out are borrowed: they must outlive the manager's updates.
class HintManager {
public:
    HintManager() = default;
    HintManager(const HintManager&) = delete;
    HintManager& operator=(const HintManager&) = delete;
    // Windows and forms are not deleted.
    virtual ~HintManager() = default;

    // The window gets this entry (replacing an earlier one) and is appended to
    // the windows tested each frame, so a window added twice is tested twice.
    void Add(GUIWindow* window, const HintEntry& entry);
    // One frame of frameTime seconds.
    void Update(float frameTime);

private:
    // The first visible, enabled registered window the segment hits; the
    // current window stops being current when it is tested first and missed.
    [[nodiscard]] GUIWindow* FindHitWindow(const PickSegment& segment);
    // The last form handed out, when there is one, starts to disappear.
    void HideLastShown();
    // The form the current window's callback names; null for an empty callback.
    [[nodiscard]] GUIForm* AskForForm() const;
    // Takes the form out of the shown list and appends it again, unless it was
    // not listed and the list is full; true when it was appended.
    bool Relist(GUIForm* form);
    // Hangs the form's children below the cursor, inside the GUI's right edge.
    static void Place(GUIForm& form);
    // Listed forms before the last one go once they have disappeared.
    void DropHiddenForms();

    std::map<GUIWindow*, HintEntry> m_entries;
    std::vector<GUIWindow*> m_windows; // registration order
    GUIWindow* m_current = nullptr;    // the registered window under the cursor
    std::vector<GUIForm*> m_shown;     // the most recent last
    uint32_t m_maximum = 1;
    float m_hoverTime = 0.0f; // seconds until the current window's hint shows
    float m_delay = 0.5f;
    bool m_enabledOnly = true;
};
