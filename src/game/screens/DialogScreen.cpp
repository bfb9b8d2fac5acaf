/*
 * Plays one configured dialogue, with one form for each known speaker. Show copies the dialogue,
 * picks its first line and starts the speakers' entrance. A click in HandleInput only moves the
 * line index, sets flags and starts the exit animations; IsWorkingDone acts on those flags once
 * AreSpeakersIdle reports that animations and guard time are over. Lines whose speaker has no form
 * are passed over, so m_line either names a line with a form or equals m_linesEnd.
 */
#include "game/screens/DialogScreen.h"
#include "core/cLog.h"
#include "input/InputManager.h"
#include <algorithm>
#include <set>

namespace {

constexpr const char* kLayoutFolder = "gui\\dialogues\\";

} // namespace

DialogScreen::DialogScreen(GUIWindow* stageScreen) : GameMenuBase("dialogs", nullptr), m_stage(stageScreen) {
    for (const char* speaker : kSpeakers) {
        auto* form = new GameForm(speaker, this);
        // The layout is the folder plus the speaker's name, so "shaman" opens
        // gui\dialogues\shaman; a new entry in kSpeakers needs a layout of that name.
        form->Open(ResourceHandle<GUIFormResource>(kLayoutFolder + std::string(speaker)));
        if (form->FindChild("text") == nullptr)
            LOG_WARNING("The speaker layout \"%s%s\" has no \"text\" window: its lines are not shown",
                        kLayoutFolder, speaker);
        m_speakerForms[speaker] = form;
    }
    TakeFromStage("skip_button");
    TakeFromStage("text_backa");
    // Has to follow TakeFromStage, which makes the button a child of this screen.
    ConnectChildEvent("skip_button", "on_click", MakeDelegate(this, &DialogScreen::OnSkip));
    SetTransition(kHidden);
}

DialogScreen::~DialogScreen() {
    m_speakerForms.clear();
}

void DialogScreen::TakeFromStage(const char* name) {
    GUIWindow* window = m_stage != nullptr ? m_stage->FindChild(name) : nullptr;
    if (window == nullptr) {
        LOG_WARNING("The stage map has no \"%s\": the dialogues go without it", name);
        return;
    }
    window->SetParent(this);
    // The map's layout may hide them there; here they show with the screen.
    window->SetVisible(true);
}

void DialogScreen::OnSkip(GUIWindow* /*button*/) {
    Hide();
}

GameForm* DialogScreen::GetSpeakerForm(const std::string& speaker) const {
    const auto found = m_speakerForms.find(speaker);
    return found != m_speakerForms.end() ? found->second : nullptr;
}

void DialogScreen::HideSpeakers() {
    for (const auto& [name, form] : m_speakerForms) {
        form->SetTransition(kHidden);
        form->SetVisible(false);
    }
}

std::size_t DialogScreen::NextShownLine(std::size_t index) const {
    // Gives m_linesEnd when no line is left. With lines of hero, a stranger and shaman, index 1
    // gives 2 and index 3 gives 3.
    while (index < m_linesEnd && GetSpeakerForm(m_dialogue.lines[index].hero) == nullptr)
        ++index;
    return index;
}

void DialogScreen::LogUnknownSpeakers(const std::string& name) const {
    std::set<std::string> logged;
    for (const DialogueLine& each : m_dialogue.lines)
        if (GetSpeakerForm(each.hero) == nullptr && logged.insert(each.hero).second)
            LOG_WARNING("The dialogue \"%s\" has lines of \"%s\", who is none of the speakers: they are skipped",
                        name.c_str(), each.hero.c_str());
}

void DialogScreen::Show() {
    const std::string name = GetProperty("dialog_id");
    GameMenuBase::Show();
    HideSpeakers();
    // Marks the first line as pending; IsWorkingDone puts it up once the entrance animations have
    // ended.
    m_lineChanged = true;
    m_finished = false;
    const auto& dialogues = GameLogicConfig::Instance()->dialogues;
    const auto found = dialogues.find(name);
    m_dialogue = found != dialogues.end() ? found->second : DialogueInfo{};
    m_linesEnd = m_dialogue.lines.size();
    LogUnknownSpeakers(name);
    m_line = NextShownLine(0);
    m_speaker.clear();
    m_lineTimer = 0.0f;
    if (m_line == m_linesEnd) {
        // Nothing to say: a line past the end would be read otherwise.
        if (found == dialogues.end())
            LOG_WARNING("The dialogue \"%s\" does not exist: the dialogue screen hides at once", name.c_str());
        Hide();
        return;
    }
    for (const std::string& hero : m_dialogue.heroes) {
        GameForm* form = GetSpeakerForm(hero);
        if (form == nullptr) continue;
        form->Show();
        form->SetAnimation("move_in");
    }
}

void DialogScreen::Hide() {
    GameMenuBase::Hide();
    for (const auto& [name, form] : m_speakerForms)
        if (form->IsVisible()) {
            form->SetTransition(kHidden);
            form->SetVisible(false);
        }
}

bool DialogScreen::AreSpeakersIdle() const {
    // Strictly below zero: after a line is put up the timer starts at 0.1, so frames of 0.04 s
    // leave 0.06, 0.02 and then -0.02, and only the third lets a click through.
    if (m_lineTimer >= 0.0f) return false;
    return std::none_of(m_speakerForms.begin(), m_speakerForms.end(), [](const auto& each) {
        return each.second->IsVisible() && each.second->IsAnimating();
    });
}

bool DialogScreen::HandleInput() {
    if (AreSpeakersIdle() && InputManager::Instance()->IsKeyPressed(key::MouseLeft)) {
        // The test keeps a further click after the last line from pushing the index past
        // m_linesEnd.
        if (m_line != m_linesEnd) m_line = NextShownLine(m_line + 1);
        if (m_line == m_linesEnd) {
            for (const auto& [name, form] : m_speakerForms)
                if (form->IsVisible()) form->SetAnimation("move_out");
            // Only noted here: the move_out animations keep the speakers busy, and IsWorkingDone
            // hides the screen when they are over.
            m_finished = true;
        } else {
            m_lineChanged = true;
        }
    }
    return GameForm::HandleInput();
}

void DialogScreen::PlaySpeakerAnimation(GameForm& form, const std::string& animation) {
    form.SetAnimation(animation);
    for (GUIWindow* child : form.GetChildren())
        child->SetProperty("animation", animation);
}

void DialogScreen::PutLineOnScreen() {
    const DialogueLine& line = m_dialogue.lines[m_line];
    if (line.hero != m_speaker) {
        // Before the first line there is no previous speaker, so nothing is stopped. Two lines in
        // a row by one speaker skip this block and change just the text.
        if (GameForm* previous = GetSpeakerForm(m_speaker); previous != nullptr)
            PlaySpeakerAnimation(*previous, "dialogue_stop");
        m_speaker = line.hero;
        // Dereferenced without a test because NextShownLine stops only at lines whose speaker has
        // a form.
        PlaySpeakerAnimation(*GetSpeakerForm(m_speaker), "dialogue_start");
    }
    if (GUIWindow* text = GetSpeakerForm(m_speaker)->FindChild("text"); text != nullptr)
        text->SetProperty("text", line.text);
    m_lineChanged = false;
    m_lineTimer = kLineGuard;
}

bool DialogScreen::IsWorkingDone(float dt) {
    // Runs down even while speakers are moving, so guard time and animation overlap rather than
    // add up.
    m_lineTimer -= dt;
    if (!AreSpeakersIdle()) return false;
    if (m_lineChanged && m_line < m_linesEnd) PutLineOnScreen();
    if (m_finished) Hide();
    return false;
}

bool DialogScreen::IsDisappearDone(float /*dt*/) {
    return std::none_of(m_speakerForms.begin(), m_speakerForms.end(),
                        [](const auto& each) { return each.second->IsVisible(); });
}
