/*
 * Types into an edit box and checks its text, cursor, scroll, events and sounds. Send passes a key
 * or character to the application's window procedure and then has one box handle it; the test with
 * two boxes also runs whole GUI frames, where the boxes compete for the input. The even font makes
 * the view countable: a character and the cursor each take 10 units of a text width of 300.
 */
#include "ControlTestSupport.h"
#include "app/cApplication.h"
#include "gui/GUIEditBox.h"
#include "gui/GUIStatic.h"
#include "sound/cSoundManager.h"
#include "sound/cSoundResource.h"
#include "sound/cSoundSystem.h"
#include "support/StderrCapture.h"
#include <gtest/gtest.h>

namespace control_test {
namespace {

// A key (virtual-key code) or a character, as the application window gets it.
struct Input {
    // Chooses between a Char and a KeyDown message. Letters enter the text as characters only:
    // Key(65) in the scripts changes nothing.
    bool isChar;
    char16_t code;
};
constexpr Input Key(char16_t code) {
    return {false, code};
}
constexpr Input Char(char16_t c) {
    return {true, c};
}
constexpr Input kBack = Key(GUIEditBox::kBackspace), kDel = Key(GUIEditBox::kDelete),
                kLeft = Key(GUIEditBox::kLeft), kRight = Key(GUIEditBox::kRight),
                kHome = Key(GUIEditBox::kHome), kEnd = Key(GUIEditBox::kEnd), kIns = Key(GUIEditBox::kInsert);

// An edit box in font 0 (10 units a character, the cursor '_' too) with the
// typing sound "audio\game\text".
class EditTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        (void)cSoundSystem::Instance();
        AddPacked<cSoundResource>("sound", GUIEditBox::kTypingSound, scene_test::SilentWav());
        typing.SetByName(GUIEditBox::kTypingSound);
        box = MakeBox("edit");
    }
    void TearDown() override {
        // The boxes and the playback go while the sound's resource still exists; the base class
        // then finds no children left and forgets the pack.
        while (!user->GetChildren().empty())
            delete user->GetChildren().front();
        Silence();
        typing.Release();
        ControlTest::TearDown();
    }

    GUIEditBox* MakeBox(const std::string& name) {
        auto* made = new GUIEditBox(name, user);
        made->Subscribe("on_change", MakeDelegate(this, &EditTest::OnChange));
        return made;
    }
    void OnChange(GUIWindow* /*sender*/) { ++changes; }
    // The message, then the box's input handling; counts the typing sound.
    bool Send(GUIEditBox& target, const Input& input) {
        cApplication& application = *cApplication::Instance();
        application.WindowProc(application.GetHandle(),
                               input.isChar ? platform::msg::Char : platform::msg::KeyDown, input.code, 0);
        const bool taken = target.HandleInput();
        // Counts at most one sound for an input; ending the playback at once keeps the next input
        // from counting it again.
        if (cSoundManager::Instance()->IsPlaying(typing)) ++sounds;
        Silence();
        return taken;
    }
    void Silence() {
        cSoundManager::Instance()->StopResource(typing);
        (void)platform::headless::PullSound(256);
        cSoundManager::Instance()->Update();
    }

    ResourceHandle<cSoundResource> typing;
    GUIEditBox* box = nullptr;
    int changes = 0;
    int sounds = 0;
};

// A full box keeps its cursor on the last character, not behind it. With length 5, "abcde" starts
// at cursor 4; Backspace takes the 'e' and stays at 4, and 'x' fills the box again, still at 4.
// With length 10, "abc" starts at 3, so Left and Backspace take the 'b' and end at 1.
TEST_F(EditTest, KeyScripts) {
    const struct {
        const char* why;
        const char* length;
        std::u16string start;
        std::vector<Input> script;
        std::u16string text;
        uint32_t cursor;
        int changes, sounds;
    } cases[] = {
        {"a full box: Backspace takes the last character, typing appends",
         "5",
         u"abcde",
         {kBack, Char('x')},
         u"abcdx",
         4,
         2,
         2},
        {"a full box of three, cursor on the last: Backspace takes it", "3", u"abc", {kBack}, u"ab", 2, 1, 1},
        {"cursor at 1: Backspace takes the first", "3", u"abc", {kLeft, kBack}, u"bc", 0, 1, 1},
        {"elsewhere Backspace takes the character before the cursor",
         "10",
         u"abc",
         {kLeft, kBack},
         u"ac",
         1,
         1,
         1},
        {"Backspace at the start does nothing", "10", u"abc", {kHome, kBack}, u"abc", 0, 0, 0},
        {"Delete at the cursor", "10", u"abc", {kHome, kDel}, u"bc", 0, 1, 1},
        {"Delete at the end does nothing", "10", u"abc", {kEnd, kDel}, u"abc", 3, 0, 0},
        {"overwrite replaces and moves on", "10", u"abc", {kHome, kRight, kIns, Char('x')}, u"axc", 2, 1, 1},
        {"overwrite at the end appends", "10", u"abc", {kIns, Char('x')}, u"abcx", 4, 1, 1},
        {"insert in the middle", "10", u"abc", {kLeft, Char('x')}, u"abxc", 3, 1, 1},
        {"a full box refuses characters", "3", u"abc", {Char('x')}, u"abc", 2, 0, 0},
        {"no glyph: refused; the blank is taken without one",
         "10",
         u"ab",
         {Char(u'\x20AC'), Char(' ')},
         u"ab ",
         3,
         1,
         1},
        {"moves and Insert are silent",
         "10",
         u"abc",
         {kLeft, kRight, kHome, kEnd, kIns, Key(65)},
         u"abc",
         3,
         0,
         0},
        {"text length 0: nothing goes in",
         "0",
         u"abc",
         {Char('x'), kEnd, kRight, kIns, Char('y')},
         u"abc",
         0,
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The length comes first because SetText places the cursor by it. The counters are cleared
        // afterwards, since SetText can fire "on_change" too.
        box->SetProperty("text_length", c.length);
        box->SetText(c.start);
        changes = 0;
        sounds = 0;
        for (const Input& input : c.script)
            EXPECT_TRUE(Send(*box, input)) << "every key event is taken";
        EXPECT_EQ(box->GetText(), c.text);
        EXPECT_EQ(box->GetCursor(), c.cursor);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_EQ(box->GetTextChild()->GetText(), c.text) << "all of it fits";
        box->SetText(u"");
    }
}

// The cursor needs 10 units behind the text, so 29 of 40 characters stay visible and the scroll is
// 40 - 29 = 11. Going right from the start, cursor 30 would need 30 * 10 + 10 = 310 units, so the
// scroll moves to 5.
TEST_F(EditTest, SetTextMovesTheCursorToTheEndAndTheViewJustFarEnoughToShowIt) {
    box->SetText(u"abc");
    changes = 0;
    box->SetProperty("text", "abc");
    EXPECT_EQ(changes, 0) << "the same text fires nothing";
    const std::u16string forty(40, u'a');
    box->SetText(forty);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box->GetCursor(), 40u);
    EXPECT_EQ(box->GetScroll(), 11u) << "29 characters and the cursor fill the 300 units";
    EXPECT_EQ(box->GetTextChild()->GetText(), std::u16string(29, u'a'));
    Send(*box, kHome);
    EXPECT_EQ(box->GetScroll(), 0u);
    EXPECT_EQ(box->GetTextChild()->GetText(), std::u16string(30, u'a')) << "30 characters fit from the start";
    for (int i = 0; i < 30; ++i)
        Send(*box, kRight);
    EXPECT_EQ(box->GetCursor(), 30u);
    EXPECT_EQ(box->GetScroll(), 5u) << "the view jumps five characters on";
    // The cursor ends at 30 - 26 = 4, before the view's start at 5, so the view has to come back.
    for (int i = 0; i < 26; ++i)
        Send(*box, kLeft);
    EXPECT_EQ(box->GetCursor(), 4u);
    EXPECT_EQ(box->GetScroll(), 0u) << "back at the view's start it jumps back";
}

// No scroll makes room for the cursor in a width of 0. The rule kept is that the scroll does not
// pass the cursor: for "abc" both are 3 and nothing is visible.
TEST_F(EditTest, ATextWidthBelowTheCursorsStopsTheViewAtTheCursor) {
    box->SetProperty("text_width", "0");
    box->SetText(u"abc");
    EXPECT_EQ(box->GetScroll(), 3u);
    EXPECT_EQ(box->GetTextChild()->GetText(), u"");
    Send(*box, Char('d'));
    Send(*box, kLeft);
    EXPECT_EQ(box->GetText(), u"abcd");
    EXPECT_LE(box->GetScroll(), box->GetCursor());
}

// The property is UTF-8, its last two bytes being é. Being listed is not enough, as é shows; the
// blank needs no glyph but is refused because it is not listed.
TEST_F(EditTest, AcceptedCharactersLimitWhatIsTyped) {
    box->SetProperty("accepted_chars", "ab\xC3\xA9");
    for (const char16_t c : {u'a', u'c', u'b', u'\x00E9', u' '})
        Send(*box, Char(c));
    EXPECT_EQ(box->GetText(), u"ab") << "c and the blank are refused; é has no glyph";
    EXPECT_EQ(box->GetProperty("accepted_chars"), "ab\xC3\xA9");
}

// The fixture sets only fonts 0 and 1. Without a font the text can still be set by code, but input
// is not taken and leaves it unchanged.
TEST_F(EditTest, WithoutAFontTheBoxEditsAndDrawsNothingWithOneWarning) {
    StderrCapture log;
    box->SetProperty("font_id", "7");
    box->SetText(u"abc");
    EXPECT_FALSE(Send(*box, Char('x')));
    EXPECT_FALSE(Send(*box, kBack));
    DrawFrame();
    const std::string text = log.Text();
    const std::string warning = "Warning: GUIEditBox: the edit box \"edit\" has no font 7";
    EXPECT_NE(text.find(warning), std::string::npos) << text;
    // Equal first and last positions mean a single occurrence.
    EXPECT_EQ(text.find(warning), text.rfind(warning)) << "once";
    EXPECT_EQ(box->GetText(), u"abc");
    EXPECT_TRUE(platform::headless::GpuDraws().empty());
}

// MouseFrame runs a whole pass, in which the box made first takes the 'x'. The 'y' refused by the
// disabled box is not kept for later: the second box ends with 'z' alone.
TEST_F(EditTest, TheFirstEnabledBoxOfThePassTakesTheKeysAndADisabledOneNone) {
    GUIEditBox* second = MakeBox("second");
    cApplication& application = *cApplication::Instance();
    application.WindowProc(application.GetHandle(), platform::msg::Char, u'x', 0);
    MouseFrame(900, 700, false);
    EXPECT_EQ(box->GetText(), u"x");
    EXPECT_EQ(second->GetText(), u"");
    box->SetEnabled(false);
    EXPECT_FALSE(Send(*box, Char('y')));
    EXPECT_EQ(box->GetText(), u"x");
    application.WindowProc(application.GetHandle(), platform::msg::Char, u'z', 0);
    MouseFrame(900, 700, false);
    EXPECT_EQ(second->GetText(), u"z");
}

TEST_F(EditTest, DrawsTheVisibleTextAndTheCursorAtTheTextOffset) {
    box->SetText(u"ab");
    box->Update();
    box->Update(); // the text models count their new quads
    const bool shown = GUIEditBox::IsCursorShown();
    DrawFrame();
    const size_t draws = platform::headless::GpuDraws().size();
    // The blink may turn during the drawing, so the flag is read on both sides of it and the count
    // is compared only when they agree.
    if (shown == GUIEditBox::IsCursorShown()) { // not at the turn of the blink
        EXPECT_EQ(draws, shown ? 2u : 1u) << "the text, and the cursor while it blinks on";
    }
    box->SetEnabled(false);
    DrawFrame();
    // The list of draws keeps growing, so this frame's share is the difference.
    EXPECT_EQ(platform::headless::GpuDraws().size() - draws, 1u) << "a disabled box shows no cursor";
}

} // namespace
} // namespace control_test
