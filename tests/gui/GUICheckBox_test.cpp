/*
 * Clicks radio buttons and check boxes through frames of the GUI system and checks their flags,
 * what their handlers saw and the look of each state. The fixture's handler records the checked
 * flag at the moment it runs, which shows the difference in order: a radio button is checked after
 * its handler, a check box toggles before it. Radio buttons go under one parent, whose children
 * form the group.
 */
#include "ControlTestSupport.h"
#include "gui/GUICheckBox.h"
#include <gtest/gtest.h>

namespace control_test {
namespace {

void DeleteSender(GUIWindow* sender) {
    delete sender;
}

// The models "r1" to "r3" side by side (80 x 40 from x = 100, 200, 300 at y
// 100) and "box" at (100, 300).
class CheckTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        LoadScene({{"r1", PlacedQuad(100, 100, 80, 40), ""},
                   {"r2", PlacedQuad(200, 100, 80, 40), ""},
                   {"r3", PlacedQuad(300, 100, 80, 40), ""},
                   {"box", PlacedQuad(100, 300, 80, 40), ""}});
        group = new GUIWindow("group", user);
    }

    // The model's name is also the window's name, so a test can find the control again with
    // FindChild.
    template <class Control> Control& Make(const std::string& model, GUIWindow* parent) {
        auto* made = new Control(model, parent);
        made->SetProperty("model", "gui\\c\\" + model);
        made->Subscribe("on_click", MakeDelegate(this, &CheckTest::OnClick));
        return *made;
    }
    // A press and a release at the GUI point.
    static void Click(float x, float y, float releaseX = -1.0f) {
        // A negative releaseX means a release where the press was; tests pass 500, outside all
        // four boxes, to leave the control before the release.
        MouseFrame(x, y, true);
        MouseFrame(releaseX < 0.0f ? x : releaseX, y, false);
    }
    void OnClick(GUIWindow* sender) {
        if (auto* radio = dynamic_cast<GUIRadioButton*>(sender); radio != nullptr)
            seen.push_back(radio->IsChecked());
        if (auto* box = dynamic_cast<GUICheckBox*>(sender); box != nullptr) seen.push_back(box->IsChecked());
    }

    GUIWindow* group = nullptr;
    std::vector<bool> seen; // the checked flag each "on_click" handler read
};

// Checking one radio button sets "radio" to false on its siblings, even on the plain window, which
// merely stores it. "1" counts as true. The checked button can be cleared too, so a group may have
// nothing checked.
TEST_F(CheckTest, ARadioGroupIsTheParentsChildren) {
    auto& r1 = Make<GUIRadioButton>("r1", group);
    auto& r2 = Make<GUIRadioButton>("r2", group);
    auto* plain = new GUIWindow("plain", group);
    auto& r3 = Make<GUIRadioButton>("r3", group);
    r1.SetProperty("radio", "true");
    r3.SetProperty("radio", "1");
    EXPECT_FALSE(r1.IsChecked());
    r2.SetProperty("radio", "true");
    EXPECT_EQ((std::vector<bool>{r1.IsChecked(), r2.IsChecked(), r3.IsChecked()}),
              (std::vector<bool>{false, true, false}));
    EXPECT_EQ(plain->GetProperty("radio"), "false") << "another type only stores the text";
    r2.SetProperty("radio", "false");
    EXPECT_FALSE(r2.IsChecked());
    EXPECT_TRUE(seen.empty()) << "setting the property clicks nothing";
}

// (240, 120) lies in r2's box. The first click records false and then moves the check from r1 to
// r2; the second finds r2 checked, records true and changes nothing.
TEST_F(CheckTest, AClickOnARadioButtonChecksItAfterItsHandler) {
    auto& r1 = Make<GUIRadioButton>("r1", group);
    auto& r2 = Make<GUIRadioButton>("r2", group);
    r1.SetProperty("radio", "true");
    Click(240, 120);
    EXPECT_EQ(seen, (std::vector<bool>{false})) << "the handler sees the radio button unchecked";
    EXPECT_TRUE(r2.IsChecked());
    EXPECT_FALSE(r1.IsChecked());
    Click(240, 120);
    EXPECT_EQ(seen, (std::vector<bool>{false, true})) << "a checked radio button clicks and stays";
    EXPECT_TRUE(r2.IsChecked());
    Click(140, 120, 500);
    EXPECT_FALSE(r1.IsChecked()) << "released outside: no click";
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(CheckTest, AClickTogglesACheckBoxBeforeItsHandlerAndAPressReleasedOutsideDoesNot) {
    auto& box = Make<GUICheckBox>("box", user);
    Click(140, 320);
    EXPECT_EQ(seen, (std::vector<bool>{true})) << "the handler reads the new value";
    EXPECT_EQ(box.GetProperty("checked"), "true");
    Click(140, 320, 500);
    EXPECT_TRUE(box.IsChecked()) << "released outside: no toggle";
    Click(140, 320);
    EXPECT_EQ(box.GetProperty("checked"), "false");
    // Takes the cursor off the box so that its state is 0 when the look is read: checked, that is
    // 3, where hover would give 8.
    MouseFrame(500, 500, false);
    box.SetProperty("checked", "true");
    EXPECT_TRUE(box.IsChecked());
    EXPECT_EQ(box.GetVisualState(), 3u) << "the checked normal frame at once";
    EXPECT_EQ(seen.size(), 2u) << "setting the property clicks nothing";
}

// The radio button still has to be checked once its handler returns, so it must find out first
// that it was deleted.
TEST_F(CheckTest, AHandlerMayDeleteTheControlItClicked) {
    auto* radio = &Make<GUIRadioButton>("r1", group);
    auto* box = &Make<GUICheckBox>("box", user);
    for (GUIWindow* control : {static_cast<GUIWindow*>(radio), static_cast<GUIWindow*>(box)})
        control->Subscribe("on_click", MakeDelegate(&DeleteSender));
    Click(140, 120);
    Click(140, 320);
    EXPECT_TRUE(group->GetChildren().empty());
    EXPECT_EQ(user->FindChild("box"), nullptr);
}

// States 1 and 3 share look 8 when checked, and the states above 3 tried here give 0 either way.
// Disabled controls match row 3: 6 unchecked, 8 checked.
TEST_F(CheckTest, TheLooksOfTheStatesCheckedAndNot) {
    const struct {
        uint32_t state;
        uint32_t unchecked, checked;
    } cases[] = {{0, 0, 3}, {1, 1, 8}, {2, 2, 9}, {3, 6, 8}, {4, 0, 0}, {99, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(CheckedVisualState(c.state, false), c.unchecked);
        EXPECT_EQ(CheckedVisualState(c.state, true), c.checked);
    }
    auto& box = Make<GUICheckBox>("box", user);
    auto& radio = Make<GUIRadioButton>("r1", group);
    box.SetEnabled(false);
    radio.SetEnabled(false);
    EXPECT_EQ(box.GetVisualState(), 6u);
    box.SetProperty("checked", "true");
    radio.SetRadio(true);
    EXPECT_EQ(box.GetVisualState(), 8u) << "disabled and checked";
    EXPECT_EQ(radio.GetVisualState(), 8u);
}

} // namespace
} // namespace control_test
