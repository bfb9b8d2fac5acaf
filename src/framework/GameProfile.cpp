/*
 * Drives a scrolling list of player profiles on a fixed set of row windows. Refresh sets the
 * slider's range and position, and FillRows then maps profiles to rows, keeping the first position
 * in m_first so that a click can be turned back into a profile. Creating, renaming and deleting
 * run in two steps: a handler opens a box and returns, and the change is made later in the
 * delegate the box calls. The profile manager is fetched anew in each step and may be null.
 */
#include "framework/GameProfile.h"
#include "core/TextUtils.h"
#include "framework/GameEnterName.h"
#include "framework/GameMainMenu.h"
#include "framework/MessageBoxes.h"
#include "framework/cProfileManager.h"
#include <algorithm>
#include <iterator>

namespace {

constexpr std::string_view kRowPrefix = "frame_";

// Without a profile manager the list counts as empty.
uint32_t ProfileCount() {
    const cProfileManager* profiles = CurrentProfiles();
    return profiles != nullptr ? static_cast<uint32_t>(profiles->profile_list.size()) : 0u;
}

ProfileBase* CurrentProfile() {
    const cProfileManager* profiles = CurrentProfiles();
    return profiles != nullptr ? profiles->current : nullptr;
}

void SetRow(GUIWindow& row, const std::u16string& text, bool current, bool enabled) {
    SetTypedText(row, text);
    row.SetProperty("menu_select", current ? "true" : "false");
    row.SetEnabled(enabled);
}

} // namespace

GameProfile::GameProfile(GameState* returnState, GameState* /*profileState*/)
    : GameReturnMenu("GameProfile", returnState) {
    Open(ResourceHandle<GUIFormResource>("gui\\windows\\users_menu"));
    ConnectChildEvent("scroll", "on_change", MakeDelegate(this, &GameProfile::OnScrollChanged));
    ConnectChildEvent("new", "on_click", MakeDelegate(this, &GameProfile::OnNew));
    ConnectChildEvent("rename", "on_click", MakeDelegate(this, &GameProfile::OnRename));
    ConnectChildEvent("delete", "on_click", MakeDelegate(this, &GameProfile::OnDelete));
    ConnectChildEvent("back_to_game", "on_click", ReturnDelegate());
    m_newButton = FindChild("new");
    m_scroll = FindChild("scroll");
    // The layout decides how many rows there are: each child with the prefix becomes one, and the
    // sort below settles which of them gets the first profile.
    for (GUIWindow* child : GetChildren()) {
        if (!child->GetName().starts_with(kRowPrefix)) continue;
        m_rows.push_back(child);
        child->Subscribe("on_click", MakeDelegate(this, &GameProfile::OnRowClicked));
    }
    // Byte order: a row named frame_10 comes before frame_2.
    std::sort(m_rows.begin(), m_rows.end(),
              [](const GUIWindow* a, const GUIWindow* b) { return a->GetName() < b->GetName(); });
}

GameProfile::~GameProfile() = default;

void GameProfile::Show() {
    GameMenuBase::Show();
    Refresh();
}

uint32_t GameProfile::CurrentPosition() {
    const cProfileManager* profiles = CurrentProfiles();
    if (profiles == nullptr || profiles->current == nullptr) return 0;
    // The list is keyed by name, so the distance from its beginning is the position in name order:
    // the third name gives 2.
    const auto found = profiles->profile_list.find(profiles->current->name);
    return found != profiles->profile_list.end()
               ? static_cast<uint32_t>(std::distance(profiles->profile_list.begin(), found))
               : 0u;
}

uint32_t GameProfile::FirstShown(uint32_t profiles) const {
    const auto rows = static_cast<uint32_t>(m_rows.size());
    if (m_scroll == nullptr || profiles <= rows) return 0;
    const int32_t cur = ParseInt(m_scroll->GetProperty("cur"));
    // The last page stays full: with 10 profiles and 4 rows a "cur" of 8 becomes 6, and -3 becomes
    // 0. The early return above keeps the unsigned subtraction from wrapping.
    return std::min(static_cast<uint32_t>(std::max(cur, 0)), profiles - rows);
}

void GameProfile::Refresh() {
    const uint32_t count = ProfileCount();
    const auto rows = static_cast<uint32_t>(m_rows.size());
    if (m_scroll == nullptr) {
        if (m_newButton != nullptr) m_newButton->SetEnabled(count < rows);
    } else {
        m_scroll->SetProperty("min", "0");
        // Never below 0: with fewer profiles than rows the list does not scroll.
        m_scroll->SetProperty("max", ToString(static_cast<int32_t>(count > rows ? count - rows : 0)));
        // A change of "cur" fills the rows once, from inside this call.
        m_scroll->SetProperty("cur", ToString(static_cast<int32_t>(CurrentPosition())));
        m_scroll->SetVisible(count >= rows);
    }
    // Still needed after the slider's own event: an unchanged "cur" raises none, yet names or the
    // current mark may have changed.
    FillRows();
}

void GameProfile::FillRows() {
    const uint32_t count = ProfileCount();
    // Set on each fill, scrolling included, because OnRowClicked has to count from the position
    // these rows were filled with.
    m_first = FirstShown(count);
    const cProfileManager* profiles = CurrentProfiles();
    size_t row = 0;
    if (profiles != nullptr) {
        // The lower of the two keeps the iterator within the list. With 3 profiles and 5 rows this
        // loop fills rows 0 to 2 and leaves 3 and 4 to the loop below.
        auto profile = std::next(profiles->profile_list.begin(), std::min(m_first, count));
        for (; row < m_rows.size() && profile != profiles->profile_list.end(); ++row, ++profile)
            SetRow(*m_rows[row], profile->first, profile->second.get() == profiles->current, true);
    }
    for (; row < m_rows.size(); ++row)
        SetRow(*m_rows[row], u"", false, false);
}

void GameProfile::OnScrollChanged(GUIWindow* /*slider*/) {
    // Only the rows: placing the slider at the current profile again would
    // undo every move of the player's.
    FillRows();
}

void GameProfile::OnRowClicked(GUIWindow* row) {
    const auto found = std::find(m_rows.begin(), m_rows.end(), row);
    cProfileManager* profiles = CurrentProfiles();
    if (found == m_rows.end() || profiles == nullptr) return;
    // The position the row showed: the scroll position of the last Refresh.
    const auto position = m_first + static_cast<uint32_t>(found - m_rows.begin());
    // With m_first at 3, the row at index 2 stands for position 5; a row past the last profile
    // gives a position outside the list and is ignored.
    if (position >= profiles->profile_list.size()) return;
    const std::u16string name = std::next(profiles->profile_list.begin(), position)->first;
    profiles->Select(name);
}

void GameProfile::OnNew(GUIWindow* /*clicked*/) {
    ShowEnterName(MenuText("NEW_PROFILE_TITLE"), MenuText("ENTER_YOUR_NAME"), u"",
                  MakeDelegate(this, &GameProfile::OnNewProfileAccepted), DelegatePtr<GUIWindow*>());
}

void GameProfile::OnNewProfileAccepted(GUIWindow* box) {
    cProfileManager* profiles = CurrentProfiles();
    if (profiles == nullptr) return;
    const std::u16string name = EnteredName(box);
    // Select doubles as the test for a taken name, so a profile is created only after it has
    // failed.
    if (profiles->Select(name)) {
        // The name was taken: that player is now the current one.
        ShowOkMessage(MenuText("profile_name_conflict_title"),
                      JoinedTexts({"profile_name_conflict_text_0", "profile_name_conflict_text_1",
                                   "profile_name_conflict_text_2"}));
    } else {
        profiles->Create(name);
        profiles->Select(name);
    }
    // Needed on both paths, since either can change which profile is current.
    Refresh();
}

void GameProfile::OnRename(GUIWindow* /*clicked*/) {
    const ProfileBase* current = CurrentProfile();
    if (current == nullptr) return;
    ShowEnterName(MenuText("RENAME_PROFILE_TITLE"), MenuText("ENTER_YOUR_NAME"), current->name,
                  MakeDelegate(this, &GameProfile::OnRenameAccepted), DelegatePtr<GUIWindow*>());
}

void GameProfile::OnRenameAccepted(GUIWindow* box) {
    cProfileManager* profiles = CurrentProfiles();
    const ProfileBase* current = CurrentProfile();
    // CurrentProfile also gives null without a manager, so this one test covers both pointers.
    if (current == nullptr) return;
    const std::u16string oldName = current->name;
    const std::u16string newName = EnteredName(box);
    if (oldName == newName) return;
    if (!profiles->Rename(oldName, newName)) {
        ShowOkMessage(MenuText("PROFILE_NAME_CONFLICT_TITLE"),
                      JoinedTexts({"PROFILE_NAME_CONFLICT_TEXT_0", "PROFILE_NAME_CONFLICT_TEXT_1",
                                   "PROFILE_NAME_CONFLICT_TEXT_2"}));
        return;
    }
    // A new name can move the profile to another place in name order, so the slider and the rows
    // are set again.
    Refresh();
}

void GameProfile::OnDelete(GUIWindow* /*clicked*/) {
    const ProfileBase* current = CurrentProfile();
    if (current == nullptr) return;
    const std::u16string text = MenuText("DELETE_PROFILE_TEXT_0") + u' ' + MenuText("DELETE_PROFILE_TEXT_1") +
                                u" \"" + current->name + u'"' + MenuText("DELETE_PROFILE_TEXT_3");
    // Nothing is deleted yet: that waits for OnDeleteConfirmed, which looks up the current profile
    // again.
    ShowYesNoMessage(MenuText("DELETE_PROFILE_TITLE"), text,
                     MakeDelegate(this, &GameProfile::OnDeleteConfirmed), DelegatePtr<GUIWindow*>());
}

void GameProfile::OnDeleteConfirmed(GUIWindow* /*sender*/) {
    cProfileManager* profiles = CurrentProfiles();
    const ProfileBase* current = CurrentProfile();
    if (current == nullptr) return;
    // The list owns its profiles, so the name is copied out before Delete removes the one that
    // holds it.
    const std::u16string name = current->name;
    profiles->Delete(name);
    Refresh();
    if (profiles->profile_list.empty()) AskNewProfile();
}

// Unlike OnNew, this gives the name box a cancel handler, so cancelling with no profile left leads
// to the quit question instead of back to an empty list.
void GameProfile::AskNewProfile() {
    ShowEnterName(MenuText("NEW_PROFILE_TITLE"), MenuText("ENTER_YOUR_NAME"), u"",
                  MakeDelegate(this, &GameProfile::OnNewProfileAccepted),
                  MakeDelegate(this, &GameProfile::OnNewProfileCancelled));
}

void GameProfile::OnNewProfileCancelled(GUIWindow* /*box*/) {
    // OnAskAgain is handed along so that the quit question can lead back to the name box.
    AskToQuit(MakeDelegate(this, &GameProfile::OnAskAgain));
}

void GameProfile::OnAskAgain(GUIWindow* /*sender*/) {
    AskNewProfile();
}
