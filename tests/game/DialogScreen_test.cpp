// The dialogue screen on the sample speakers: what a player sees of a
// dialogue frame by frame (speakers sliding in, lines, speakers handing over
// and sliding out), clicks that come too early, skipping, and dialogues the
// screen cannot play.
#include "framework/ScreenTestSupport.h"
#include "game/GameLogicConfig.h"
#include "game/screens/DialogScreen.h"
#include "gui/GUIButton.h"
#include "gui/GUIStatic.h"
#include "support/StderrCapture.h"
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using screen_test::ScreenTest;
using Trace = std::vector<std::string>;

// Used twice: Probe records only these names, and the last test demands each of them from the
// forms of the sample speakers. A name added here therefore widens the expected traces and also
// has to exist in those forms.
constexpr const char* kAnimations[] = {"move_in", "move_out", "dialogue_start", "dialogue_stop"};

// A window without a model in a speaker form: it writes each speaker
// animation the form starts into the trace, in call order.
class Probe : public GUIWindow {
public:
    // The trace is held by reference and must outlive the probe. It does, because the fixture
    // deletes the screen in TearDown, while its own members still exist.
    Probe(GameForm* form, Trace& trace) : GUIWindow("probe", form), m_trace(trace) {}
    // Works because the probe is a direct child of a speaker form: the form's calls reach it like
    // its other children, and the parent's name is the speaker's. The base class still handles
    // each call and its result is passed on, so watching does not change what the form gets back.
    bool SetAnimation(const std::string& name) override {
        if (std::find(std::begin(kAnimations), std::end(kAnimations), name) != std::end(kAnimations))
            m_trace.push_back(GetParent()->GetName() + " " + name);
        return GUIWindow::SetAnimation(name);
    }

private:
    Trace& m_trace;
};

// Drives the screen frame by frame and compares one trace, fed from two sides: the probes push
// animations while a frame runs, and Poll adds changed texts and the hiding after it. Make has to
// come first in a test that uses the screen, as Say, Open and the stepping helpers rely on what it
// sets up.
class DialogScreenTest : public ScreenTest {
protected:
    // Tests that made no screen, or deleted it themselves, leave a null pointer here, and deleting
    // that does nothing. The stage is not deleted, since it belongs to the "user" window.
    void TearDown() override {
        delete screen;
        screen = nullptr;
        ScreenTest::TearDown();
    }

    // The sample speakers; a source window holding a skip button that
    // borrows a sample model, and a text backing, when asked.
    DialogScreen& Make(bool withStageWindows = true) {
        StartSample();
        looks = ResourceHandle<GUIFormResource>("gui\\newspaper\\newspaper_0");
        stage = new GUIWindow("stage_map", &User());
        // The windows must be in the stage before the screen is constructed, because the
        // constructor is what moves them over.
        if (withStageWindows) {
            auto* skip = new GUIButton("skip_button", stage);
            skip->SetProperty("model", "gui\\newspaper\\newspaper_0\\exit_to_stage_screen");
            // Hidden on the map, as a map's layout may have them.
            skip->SetVisible(false);
            (new GUIWindow("text_backa", stage))->SetVisible(false);
        }
        screen = new DialogScreen(stage);
        // The probes can be added only now, since the screen creates the speaker forms. Each is a
        // bare new because its form takes it as a child.
        for (const char* speaker : DialogScreen::kSpeakers)
            new Probe(screen->GetSpeakerForm(speaker), trace);
        return *screen;
    }
    // A dialogue of the configuration as its reader makes it.
    static void Say(const std::string& name, const std::vector<DialogueLine>& lines) {
        // Needs the running configuration, so call it after Make. Saying a name again replaces the
        // whole dialogue instead of adding to it.
        DialogueInfo& dialogue = GameLogicConfig::Instance()->dialogues[name];
        dialogue = {};
        // Each hero is listed once, in order of first appearance, while every line is kept: guide,
        // hero, hero gives the heroes {guide, hero} and three lines.
        for (const DialogueLine& line : lines) {
            if (std::find(dialogue.heroes.begin(), dialogue.heroes.end(), line.hero) == dialogue.heroes.end())
                dialogue.heroes.push_back(line.hero);
            dialogue.lines.push_back(line);
        }
    }
    // Polling straight after Show records the screen as shown before the first frame, so a hide
    // during that frame still leaves a "hidden" entry.
    void Open(const std::string& name) {
        screen->SetProperty("dialog_id", name);
        screen->Show();
        Poll();
    }

    // One frame, then the lines that appeared and whether the screen went.
    void Step(int frames = 1) {
        // Polls after each frame, not once at the end, so that changes in different frames enter
        // the trace in the order they happened.
        for (int i = 0; i < frames; ++i) {
            Frame();
            Poll();
        }
    }
    // Texts are put after the animations of the same line.
    void Poll() {
        for (const char* speaker : DialogScreen::kSpeakers) {
            const std::string text = screen->GetSpeakerForm(speaker)->FindChild("text")->GetProperty("text");
            // Only a change is recorded, so a line repeating the text its speaker already shows
            // would leave no entry. A speaker not polled before starts from an empty string.
            if (text != said[speaker]) trace.push_back(std::string(speaker) + ": " + text);
            said[speaker] = text;
        }
        // Recorded only on the change from shown to hidden; a screen that stays hidden adds
        // nothing on later polls.
        if (!screen->IsVisible() && shown) trace.emplace_back("hidden");
        shown = screen->IsVisible();
    }
    // Press and release each get a frame of their own, so one click moves the screen on by two
    // frames. Tests on early clicks have to count these in.
    void ClickAnywhere() {
        platform::headless::SetCursorPos(512, 700);
        platform::headless::SetMouseButton(0, true);
        Step();
        platform::headless::SetMouseButton(0, false);
        Step();
    }
    // Frames until the speakers stand still and take a click (two seconds at most).
    void StepUntilIdle() {
        // Checks before stepping, so speakers that are already idle cost no frame. The limit turns
        // a screen that never settles into a failure instead of a hang.
        for (int i = 0; i < 40 && !screen->AreSpeakersIdle(); ++i)
            Step();
        // A fatal assertion leaves only this helper, so the calling test still runs on to its own
        // checks.
        ASSERT_TRUE(screen->AreSpeakersIdle());
    }
    void StepUntilHidden() {
        for (int i = 0; i < 40 && screen->IsVisible(); ++i)
            Step();
        ASSERT_FALSE(screen->IsVisible());
    }
    // The order is that of kSpeakers, not the order in which the dialogue names them.
    [[nodiscard]] std::vector<std::string> VisibleSpeakers() const {
        std::vector<std::string> visible;
        for (const char* speaker : DialogScreen::kSpeakers)
            if (screen->GetSpeakerForm(speaker)->IsVisible()) visible.emplace_back(speaker);
        return visible;
    }

    DialogScreen* screen = nullptr;
    GUIWindow* stage = nullptr; // a child of "user"
    // Keeps the form with the skip button's model loaded, and lets a test release it at a moment
    // of its choosing.
    ResourceHandle<GUIFormResource> looks;
    Trace trace;
    // The text of each speaker at the last Poll. It is not reset between dialogues, even when a
    // test clears the trace.
    std::map<std::string, std::string> said;
    bool shown = false;
};

TEST_F(DialogScreenTest, ADialogueRunsLineByLineThroughTheSpeakersAndEndsWhenTheyHaveLeft) {
    DialogScreen& dialog = Make();
    // Three lines take three clicks: the first brings the hero's "Thank you.", the second "Where
    // to?", and the third sends both speakers out.
    Say("talk", {{"guide", "Welcome."}, {"hero", "Thank you."}, {"hero", "Where to?"}});
    Open("talk");
    EXPECT_EQ(User().GetActiveChild(), &dialog) << "modal while shown";
    StepUntilIdle();
    ClickAnywhere();
    StepUntilIdle();
    ClickAnywhere();
    StepUntilIdle();
    ClickAnywhere();
    StepUntilHidden();
    EXPECT_EQ(trace, (Trace{"guide move_in", "hero move_in", "guide dialogue_start", "guide: Welcome.",
                            "guide dialogue_stop", "hero dialogue_start", "hero: Thank you.", "hero: Where to?",
                            "guide move_out", "hero move_out", "hidden"}))
        << "the same speaker twice changes only the text";
    EXPECT_TRUE(VisibleSpeakers().empty());
    EXPECT_NE(User().GetActiveChild(), &dialog) << "the input is given back";
}

TEST_F(DialogScreenTest, AClickWhileTheSpeakersMoveOrRightAfterALineAppearedIsIgnored) {
    Make();
    Say("talk", {{"shaman", "One."}, {"shaman", "Two."}, {"chief", "Three."}});
    Open("talk");
    ClickAnywhere(); // during "move_in"
    StepUntilIdle();
    EXPECT_EQ(screen->GetLine(), 0u);
    EXPECT_EQ(said["shaman"], "One.");

    ClickAnywhere();
    EXPECT_EQ(said["shaman"], "Two.") << "the same speaker: at once, nothing to animate";
    // There is deliberately no StepUntilIdle before this click; waiting first would make it a
    // valid one and end the shaman's part.
    ClickAnywhere(); // within 0.1 s of that line
    EXPECT_EQ(screen->GetLine(), 1u);

    StepUntilIdle();
    ClickAnywhere();
    // The line number moves on with the click, before the chief's text appears, so GetLine tells
    // where the dialogue is and not yet what can be read.
    EXPECT_EQ(screen->GetLine(), 2u);
    ClickAnywhere(); // while the speakers hand over
    StepUntilIdle();
    EXPECT_EQ(screen->GetLine(), 2u);
    EXPECT_EQ(said["chief"], "Three.");
    // Standing on the last line is not finished. That begins with the next click, and the screen
    // stays visible until the speakers have left.
    EXPECT_FALSE(screen->IsFinished());

    ClickAnywhere();
    EXPECT_TRUE(screen->IsFinished()) << "the first click after the last line sends the speakers out";
    StepUntilHidden();
}

TEST_F(DialogScreenTest, TheSkipButtonHidesAtOnceAndTheNextDialogueStartsFromItsFirstLine) {
    DialogScreen& dialog = Make();
    const std::vector<GUIWindow*>& children = dialog.GetChildren();
    ASSERT_EQ(children.size(), 7u);
    EXPECT_EQ(children[5]->GetName(), "skip_button") << "after the five speakers";
    EXPECT_EQ(children[6]->GetName(), "text_backa");
    EXPECT_TRUE(stage->GetChildren().empty()) << "both moved from the stage map";
    EXPECT_TRUE(children[5]->IsVisible() && children[6]->IsVisible()) << "shown with the screen";

    Say("first", {{"old_man", "A."}, {"hero", "B."}, {"old_man", "C."}});
    Say("second", {{"guide", "D."}, {"chief", "E."}});
    Open("first");
    StepUntilIdle();
    ClickAnywhere();
    StepUntilIdle();
    ASSERT_EQ(screen->GetLine(), 1u);
    Click(*dialog.FindChild("skip_button"));
    StepUntilHidden();
    EXPECT_TRUE(VisibleSpeakers().empty());

    // The trace is compared as a whole below, so the entries of the first dialogue have to go.
    trace.clear();
    Open("second");
    EXPECT_EQ(VisibleSpeakers(), (std::vector<std::string>{"guide", "chief"}));
    EXPECT_EQ(screen->GetLine(), 0u);
    // Both speakers are visible and the line is already 0, but nobody is speaking until the slide
    // in has ended.
    EXPECT_TRUE(screen->GetSpeaker().empty());
    StepUntilIdle();
    EXPECT_EQ(trace, (Trace{"guide move_in", "chief move_in", "guide dialogue_start", "guide: D."}));
}

TEST_F(DialogScreenTest, ADialogueWithNothingToSayHidesAtOnceAndUnknownSpeakersAreSkippedLoggedOnce) {
    Make();
    Say("empty", {});
    Say("strangers", {{"ghost", "Boo."}});
    // Only two of the four lines have a known speaker, so two clicks finish it: one from "Hello."
    // to "Hi.", one to send the speakers out.
    Say("mixed", {{"ghost", "Boo."}, {"guide", "Hello."}, {"ghost", "Boo!"}, {"hero", "Hi."}});
    struct Case {
        const char* dialogue;
        const char* logged; // empty for no entry
    };
    for (const Case& c : {Case{"nowhere", "The dialogue \"nowhere\" does not exist"}, Case{"empty", ""},
                          Case{"strangers", "lines of \"ghost\", who is none of the speakers"}}) {
        SCOPED_TRACE(c.dialogue);
        // A new capture for each case, so an entry logged by one dialogue cannot satisfy the check
        // of the next.
        StderrCapture capture;
        Open(c.dialogue);
        Step(2);
        EXPECT_FALSE(screen->IsVisible()) << "the game flow's wait ends";
        EXPECT_TRUE(VisibleSpeakers().empty());
        const std::string log = capture.Text();
        // A dialogue that cannot be played is reported, but must not be logged as an error.
        EXPECT_EQ(log.find("Error"), std::string::npos) << log;
        if (*c.logged != '\0') {
            EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        }
    }

    StderrCapture capture;
    trace.clear();
    Open("mixed");
    StepUntilIdle();
    ClickAnywhere();
    StepUntilIdle();
    ClickAnywhere();
    StepUntilHidden();
    EXPECT_EQ(trace, (Trace{"guide move_in", "hero move_in", "guide dialogue_start", "guide: Hello.",
                            "guide dialogue_stop", "hero dialogue_start", "hero: Hi.", "guide move_out",
                            "hero move_out", "hidden"}));
    const std::string log = capture.Text();
    const size_t first = log.find("\"ghost\", who is none");
    ASSERT_NE(first, std::string::npos) << log;
    // The search goes on one character after the first hit. The same screen already logged "ghost"
    // for "strangers", so once means once for each opened dialogue, not once for the life of the
    // screen.
    EXPECT_EQ(log.find("\"ghost\", who is none", first + 1), std::string::npos) << "logged once";
}

TEST_F(DialogScreenTest, WithoutTheStageMapsWindowsTheDialoguesGoOnAndTheGapIsLogged) {
    // Starts before Make because the gaps are logged while the screen is being constructed.
    StderrCapture capture;
    DialogScreen& dialog = Make(false);
    const std::string log = capture.Text();
    EXPECT_NE(log.find("no \"skip_button\""), std::string::npos) << log;
    EXPECT_NE(log.find("no \"text_backa\""), std::string::npos) << log;
    EXPECT_EQ(dialog.GetChildren().size(), 5u);

    Say("talk", {{"hero", "Alone."}});
    Open("talk");
    StepUntilIdle();
    EXPECT_EQ(said["hero"], "Alone.");
    ClickAnywhere();
    StepUntilHidden();
}

TEST_F(DialogScreenTest, TheStageMapAndItsLayoutMayGoBeforeTheScreenThatBorrowedItsWindows) {
    Make();
    // As the window tree goes at exit: the map first, then its layout.
    delete stage;
    stage = nullptr;
    // The screen still holds the skip button at this point, with its model borrowed from this
    // form, so deleting the screen next must cope with the form already released.
    looks.Release();
    delete screen;
    // Without this, TearDown would delete the screen a second time.
    screen = nullptr;
}

TEST_F(DialogScreenTest, EverySampleSpeakerHasItsTextAndAnimationsAndEveryDialogueTheFlowNamesExists) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        StartSample(language);
        for (const char* speaker : DialogScreen::kSpeakers) {
            SCOPED_TRACE(speaker);
            GameForm form(speaker, nullptr);
            form.Open(ResourceHandle<GUIFormResource>("gui\\dialogues\\" + std::string(speaker)));
            ASSERT_NE(dynamic_cast<GUIStatic*>(form.FindChild("text")), nullptr);
            std::set<std::string> states;
            for (GUIWindow* child : form.GetChildren()) {
                const ModelInstance* model = child->GetVisual().GetModel();
                // A text window carries its animations on its helper model, not on the model of
                // its visual.
                if (auto* text = dynamic_cast<GUIStatic*>(child); text != nullptr) model = text->GetHelper();
                ASSERT_NE(model, nullptr) << child->GetName();
                for (const auto& [name, sequence] : model->animation.GetSequences()) {
                    states.insert(name);
                    EXPECT_TRUE(name != "appear" && name != "working" && !sequence.loop) << name;
                }
            }
            // The states are gathered over all windows of the form, so it is enough that one of
            // them has the animation.
            for (const char* animation : kAnimations)
                EXPECT_EQ(states.count(animation), 1u) << animation;
        }
        const GameLogicConfig& config = *GameLogicConfig::Instance();
        std::set<std::string> named;
        for (const LocationInfo& location : config.locations)
            for (const StageInfo& each : location.stages)
                if (!each.dialog.empty()) named.insert(each.dialog);
        // These two are added by hand to the names collected from the stages.
        named.insert({"dialog_66", "dialog_shop"});
        ASSERT_NE(config.locations.size(), 0u);
        EXPECT_FALSE(config.locations[0].stages.at(0).dialog.empty()) << "a new player meets a dialogue";
        for (const std::string& name : named) {
            SCOPED_TRACE(name);
            const auto found = config.dialogues.find(name);
            // Fatal, because the next line reads through the iterator.
            ASSERT_NE(found, config.dialogues.end());
            EXPECT_FALSE(found->second.lines.empty());
        }
    }
}

} // namespace
