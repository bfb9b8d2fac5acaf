#pragma once
#include "core/cDelegate.h"
#include "framework/GameMenuBase.h"
#include <string>

// The shared name box: a title, a text, the edit box "edit_box_name" and ok
// and cancel. Made on first use under "user" and kept for the run. Its
// events "on_accept" and "on_cancel" receive the box, whose read-only
// property "edit_text" gives the trimmed name as UTF-8.
class GameEnterName : public GameMenuBase {
public:
    GameEnterName();
    // Clears the program-wide pointer that holds this box.
    ~GameEnterName() override;

    // Enter accepts once per press while ok is enabled, from the appear
    // phase on; then the children get the input as in any form.
    bool HandleInput() override;

    // Shows the box, empties the continuation statics, sets the texts and
    // the name, and enables ok for a name that is not blank.
    void Open(const std::u16string& title, const std::u16string& text, const std::u16string& name);
    // The edit box's text without leading and trailing blanks; empty
    // without the edit box.
    [[nodiscard]] std::u16string GetWideName() const;
    [[nodiscard]] std::string GetName() const;
    // "ok_btn" is enabled exactly while the trimmed name is not empty.
    void UpdateOkButton(GUIWindow* sender);

private:
    void OnAcceptClicked(GUIWindow* button);
    void OnCancelClicked(GUIWindow* button);
    // Hides the box, then calls the event's delegate with the box.
    void Answer(const std::string& event);
    void GetEditText(std::string& text) { text = GetName(); }
};

// Removes code units of 32 or less from the start, then from the end; inner
// blanks stay.
void TrimWhitespace(std::u16string& text);

// Opens the shared name box with the texts and the initial name, unless it
// is visible already (its disappear phase included): then the request is
// dropped and its delegates are never called. A null delegate makes its
// button only close the box.
void ShowEnterName(const std::u16string& title, const std::u16string& text, const std::u16string& name,
                   const DelegatePtr<GUIWindow*>& onAccept, const DelegatePtr<GUIWindow*>& onCancel);
// Shows text that holds a typed name: a static's, a menu item's or an edit
// box's own text, so that a backslash and an n are not read as a line
// break as in data texts; any other window gets its "text" property.
void SetTypedText(GUIWindow& window, const std::u16string& text);
// The shared box exists and is visible, its disappear phase included.
[[nodiscard]] bool IsEnterNameOpen();
// The name a box passed to an "on_accept" delegate holds, read through its
// "edit_text" and converted as typed text (no line-break rule).
[[nodiscard]] std::u16string EnteredName(GUIWindow* box);
