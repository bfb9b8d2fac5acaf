/*
 * Puts questions and notices to the player through two reusable boxes, one per kind. A request
 * picks its box, subscribes the caller's delegates, sets the texts and shows it, then returns at
 * once without waiting. The answer comes later: a button click hides the box and raises the
 * matching event, which calls the delegate. The pointers to the boxes are shared by the whole
 * program and go back to null when a box is destroyed, so the next request makes a new one.
 */
#include "framework/MessageBoxes.h"
#include "core/TextUtils.h"
#include "core/cLog.h"

namespace {

GameMessageBox* yes_no_box = nullptr; // a window of the GUI tree
GameMessageBox* ok_box = nullptr;     // a window of the GUI tree

// Returns a reference to the pointer itself, so BoxFor can store a new box through it and the
// destructor can clear it.
GameMessageBox*& BoxOf(GameMessageBox::Kind kind) {
    return kind == GameMessageBox::kYesNo ? yes_no_box : ok_box;
}

bool IsOpen(const GameMessageBox* box) {
    return box != nullptr && box->IsVisible();
}

// First use makes the box; a visible box gives null, so the request is
// dropped. So does a box without its layout: shown, it would take the input
// with no button to close it.
GameMessageBox* BoxFor(GameMessageBox::Kind kind) {
    GameMessageBox*& box = BoxOf(kind);
    if (box == nullptr) box = new GameMessageBox(kind);
    if (!box->HasLayout()) {
        LOG_ERROR("The message box has no layout; its question is not put");
        return nullptr;
    }
    return box->IsVisible() ? nullptr : box;
}

void Present(GameMessageBox& box, const std::u16string& title, const std::u16string& message) {
    box.Open(title, message);
    box.MoveToFront(false); // drawn over every other screen
}

} // namespace

GameMessageBox::GameMessageBox(Kind kind) : GameMenuBase("message_box", nullptr), m_kind(kind) {
    if (kind == kYesNo) {
        DeclareEvent("on_yes");
        DeclareEvent("on_no");
        OpenLayout("gui\\windows\\yes_no_small_window");
        ConnectChildEvent("yes", "on_click", MakeDelegate(this, &GameMessageBox::OnYesClicked));
        ConnectChildEvent("no", "on_click", MakeDelegate(this, &GameMessageBox::OnNoClicked));
    } else {
        DeclareEvent("on_ok");
        OpenLayout("gui\\windows\\ok_small_window");
        ConnectChildEvent("ok", "on_click", MakeDelegate(this, &GameMessageBox::OnOkClicked));
    }
}

void GameMessageBox::OpenLayout(const char* name) {
    const ResourceHandle<GUIFormResource> layout(name);
    // Recorded here because the constructor cannot report failure; BoxFor asks for it before each
    // use.
    m_hasLayout = static_cast<bool>(layout);
    GameForm::Open(layout);
}

GameMessageBox::~GameMessageBox() {
    // Compared first, so that destroying a box the pointer does not hold leaves the shared one in
    // place.
    if (BoxOf(m_kind) == this) BoxOf(m_kind) = nullptr;
}

void SetBoxTexts(GUIWindow& box, const std::u16string& title, const std::u16string& text) {
    // Emptied before the new texts are set, so that nothing from an earlier message stays in the
    // continuation statics.
    for (GUIWindow* child : box.GetChildren())
        if (child->GetProperty("link") == "true") child->SetProperty("text", "");
    if (GUIWindow* label = box.FindChild("title_text_0"); label != nullptr)
        label->SetProperty("text", WideToString(title));
    if (GUIWindow* label = box.FindChild("main_text_0"); label != nullptr)
        label->SetProperty("text", WideToString(text));
}

void GameMessageBox::Open(const std::u16string& title, const std::u16string& text) {
    SetBoxTexts(*this, title, text);
    GameMenuBase::Show();
}

void GameMessageBox::Answer(const std::string& event, GUIWindow* argument) {
    // Hidden before the delegate runs: the input is then back with its earlier holder, and a modal
    // form the delegate shows remembers that window rather than this box.
    Hide();
    RaiseEvent(event, argument);
}

void GameMessageBox::OnYesClicked(GUIWindow* button) {
    Answer("on_yes", button);
}

void GameMessageBox::OnNoClicked(GUIWindow* button) {
    Answer("on_no", button);
}

void GameMessageBox::OnOkClicked(GUIWindow* /*button*/) {
    // The ok delegate receives the box, while those of yes and no receive the button clicked.
    Answer("on_ok", this);
}

void ShowYesNoMessage(const std::u16string& title, const std::u16string& message,
                      const DelegatePtr<GUIWindow*>& onYes, const DelegatePtr<GUIWindow*>& onNo) {
    GameMessageBox* box = BoxFor(GameMessageBox::kYesNo);
    if (box == nullptr) return;
    // Reached only when the box is free, so a question still on screen keeps its own delegates.
    // Null ones are subscribed as well, since the box may have served another caller before.
    box->Subscribe("on_yes", onYes);
    box->Subscribe("on_no", onNo);
    Present(*box, title, message);
}

void ShowOkMessage(const std::u16string& title, const std::u16string& message,
                   const DelegatePtr<GUIWindow*>& onOk) {
    GameMessageBox* box = BoxFor(GameMessageBox::kOk);
    if (box == nullptr) return;
    box->Subscribe("on_ok", onOk);
    Present(*box, title, message);
}

void ShowOkMessage(const std::u16string& title, const std::u16string& message) {
    // The null delegate makes this a plain notice: ok closes it and nothing else follows.
    ShowOkMessage(title, message, DelegatePtr<GUIWindow*>());
}

bool IsMessageBoxOpen() {
    return IsOpen(yes_no_box) || IsOpen(ok_box);
}
