#pragma once
#include "core/cDelegate.h"
#include "framework/GameMenuBase.h"
#include <string>

class GUIWindow;

// One of the two shared modal boxes, made on first use under "user" and
// kept for the run. Its events "on_yes" and "on_no", or "on_ok", hold what
// the buttons call once they have hidden the box.
class GameMessageBox : public GameMenuBase {
public:
    enum Kind { kYesNo, kOk };

    explicit GameMessageBox(Kind kind);
    // Clears the program-wide pointer that holds this box.
    ~GameMessageBox() override;

    // Empties the continuation statics, sets the title and the text, shows the box.
    void Open(const std::u16string& title, const std::u16string& text);
    [[nodiscard]] bool HasLayout() const { return m_hasLayout; }
    void Subscribe(const std::string& event, const DelegatePtr<GUIWindow*>& delegate) {
        GUIWindow::Subscribe(event, delegate);
    }

private:
    void OpenLayout(const char* name);
    void OnYesClicked(GUIWindow* button);
    void OnNoClicked(GUIWindow* button);
    void OnOkClicked(GUIWindow* button);
    // Hides the box, then calls the event's delegate, when it has one.
    void Answer(const std::string& event, GUIWindow* argument);

    Kind m_kind;
    bool m_hasLayout = false;
};

// A box's texts: every continuation static ("link" "true") emptied, then
// "title_text_0" and "main_text_0" set; missing children are skipped.
void SetBoxTexts(GUIWindow& box, const std::u16string& title, const std::u16string& text);

// Show the yes/no box, or the ok box, unless it is visible already or its
// layout is missing: then the request is dropped and its delegates are never
// called. Null delegates
// make their button only close the box.
void ShowYesNoMessage(const std::u16string& title, const std::u16string& message,
                      const DelegatePtr<GUIWindow*>& onYes, const DelegatePtr<GUIWindow*>& onNo);
void ShowOkMessage(const std::u16string& title, const std::u16string& message,
                   const DelegatePtr<GUIWindow*>& onOk);
void ShowOkMessage(const std::u16string& title, const std::u16string& message);
// A box is visible, its disappear phase included.
[[nodiscard]] bool IsMessageBoxOpen();
