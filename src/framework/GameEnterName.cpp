/*
 * Runs the one shared window that asks for a name and hands it to whoever asked. ShowEnterName
 * makes the window on first use, gives it the caller's two delegates and opens it. A button or the
 * Enter key then goes through Answer, which hides the window before the delegate runs. The
 * delegate gets the window itself and reads the name back with EnteredName, so the name travels as
 * UTF-8 through the property "edit_text".
 */
#include "framework/GameEnterName.h"
#include "core/TextUtils.h"
#include "framework/MessageBoxes.h"
#include "gui/GUIEditBox.h"
#include "gui/GUIMenuItem.h"
#include "gui/GUIStatic.h"
#include "input/InputManager.h"

namespace {

GameEnterName* name_box = nullptr; // a window of the GUI tree

} // namespace

void TrimWhitespace(std::u16string& text) {
    // The units are unsigned, so tabs, line breaks and other control characters count as blank,
    // while a no-break space (160) does not: "  Al B" with a tab at the end becomes "Al B".
    const auto blank = [](char16_t unit) { return unit <= 32; };
    size_t first = 0;
    while (first < text.size() && blank(text[first]))
        ++first;
    text.erase(0, first);
    while (!text.empty() && blank(text.back()))
        text.pop_back();
}

GameEnterName::GameEnterName() : GameMenuBase("GameEnterName", nullptr) {
    DeclareEvent("on_accept");
    DeclareEvent("on_cancel");
    // The layout comes first, since ConnectChildEvent looks the children up by name and silently
    // skips a missing one. The call is qualified because this class's own three-argument Open
    // hides the form's.
    GameForm::Open(ResourceHandle<GUIFormResource>("gui\\windows\\profile_small_window"));
    ConnectChildEvent("ok_btn", "on_click", MakeDelegate(this, &GameEnterName::OnAcceptClicked));
    ConnectChildEvent("cancel_btn", "on_click", MakeDelegate(this, &GameEnterName::OnCancelClicked));
    ConnectChildEvent("edit_box_name", "on_change", MakeDelegate(this, &GameEnterName::UpdateOkButton));
    GetProperties().BindString("edit_text", MakeDelegate(this, &GameEnterName::GetEditText),
                               DelegatePtr<const std::string&>());
}

GameEnterName::~GameEnterName() {
    if (name_box == this) name_box = nullptr;
}

bool GameEnterName::HandleInput() {
    // Not while disappearing: without a window to give the focus back to,
    // the box still gets input then, and a second accept would run.
    if (GetTransition() != kDisappear && InputManager::Instance()->IsKeyPressed(key::Enter)) {
        if (GUIWindow* ok = FindChild("ok_btn"); ok != nullptr && ok->IsEnabled()) Answer("on_accept");
    }
    return GameForm::HandleInput();
}

void GameEnterName::Open(const std::u16string& title, const std::u16string& text,
                         const std::u16string& name) {
    GameMenuBase::Show();
    SetBoxTexts(*this, title, text);
    if (GUIWindow* edit = FindChild("edit_box_name"); edit != nullptr) SetTypedText(*edit, name);
    // Called directly, so that ok fits the initial name even if setting the text raises no
    // "on_change".
    UpdateOkButton(this);
}

std::u16string GameEnterName::GetWideName() const {
    const auto* edit = dynamic_cast<const GUIEditBox*>(FindChild("edit_box_name"));
    // Without the edit box the name counts as empty, which keeps ok disabled and so Enter without
    // effect.
    if (edit == nullptr) return {};
    std::u16string name = edit->GetText();
    TrimWhitespace(name);
    return name;
}

std::string GameEnterName::GetName() const {
    return WideToString(GetWideName());
}

void GameEnterName::UpdateOkButton(GUIWindow* /*sender*/) {
    if (GUIWindow* ok = FindChild("ok_btn"); ok != nullptr) ok->SetEnabled(!GetWideName().empty());
}

void GameEnterName::Answer(const std::string& event) {
    // Hiding first gives the focus back before the delegate runs, so a modal window shown by the
    // delegate saves the right focus and keeps the input.
    Hide();
    RaiseEvent(event, this);
}

void GameEnterName::OnAcceptClicked(GUIWindow* /*button*/) {
    Answer("on_accept");
}

void GameEnterName::OnCancelClicked(GUIWindow* /*button*/) {
    Answer("on_cancel");
}

void ShowEnterName(const std::u16string& title, const std::u16string& text, const std::u16string& name,
                   const DelegatePtr<GUIWindow*>& onAccept, const DelegatePtr<GUIWindow*>& onCancel) {
    if (name_box == nullptr) name_box = new GameEnterName;
    // Tested before the delegates are set: a dropped request must not replace those of the caller
    // whose question is still on the screen.
    if (name_box->IsVisible()) return;
    name_box->Subscribe("on_accept", onAccept);
    name_box->Subscribe("on_cancel", onCancel);
    name_box->Open(title, text, name);
}

void SetTypedText(GUIWindow& window, const std::u16string& text) {
    if (auto* label = dynamic_cast<GUIStatic*>(&window); label != nullptr)
        label->SetText(text);
    else if (auto* item = dynamic_cast<GUIMenuItem*>(&window); item != nullptr)
        item->SetText(text);
    else if (auto* edit = dynamic_cast<GUIEditBox*>(&window); edit != nullptr)
        edit->SetText(text);
    else
        window.SetProperty("text", WideToString(text));
}

bool IsEnterNameOpen() {
    return name_box != nullptr && name_box->IsVisible();
}

std::u16string EnteredName(GUIWindow* box) {
    return box != nullptr ? Utf8ToWide(box->GetProperty("edit_text")) : std::u16string();
}
