/*
 * Checks groups of models that are loaded from a layout and played together, with curves that fade
 * single members. A group is filled by LoadLayout, LoadLayoutFiltered or CopyFrom, then a named
 * sequence is started on its members, and Update applies the curves once the animations have moved
 * on. Members keep the layout's order, which lets the tests address them by index. The curves
 * point at members of a group, so loading and copying have to bind them to the right ones. The
 * groups that the ChipManager builds for itself are checked in the same way.
 */
#include "board/ChipManager.h"
#include "board/ChipModelGroup.h"
#include "board/support/BoardTest.h"
#include "gui/GUIFormResource.h"
#include "render/model/Mesh.h"
#include "render/model/ModelInstance.h"
#include "resources/ResourceHandle.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using board_test::BoardTest;

class ChipModelGroupTest : public BoardTest {
protected:
    static ResourceHandle<GUIFormResource> Layout(const char* name) {
        return ResourceHandle<GUIFormResource>(name);
    }

    static std::vector<std::string> Names(const ChipModelGroup& group) {
        std::vector<std::string> names;
        // A member without a model gives an empty name, so the positions still match those of the
        // members.
        for (const auto& member : group.GetMembers())
            names.push_back(member->GetModel() != nullptr ? member->GetModel()->GetName() : "");
        return names;
    }

    // Steps the timer's frame time into every member's animation.
    static void Run(ChipModelGroup& group, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The animations advance before the group updates, so that the curves are applied at
            // the new time and not one step behind.
            for (const auto& member : group.GetMembers())
                member->animation.Advance(0.05f);
            group.Update();
        }
    }
};

TEST_F(ChipModelGroupTest, ALayoutGivesEveryModelInOrderAtAppearWithAWorkingThatLoops) {
    // The handle is tested before it is dereferenced, so a layout that fails to load ends the test
    // here.
    const auto layout = Layout("chips\\chips_2");
    ASSERT_TRUE(layout);
    ChipModelGroup group;
    group.LoadLayout(*layout);
    EXPECT_EQ(Names(group), (std::vector<std::string>{
                                "chips\\chips_2\\w_highlight_2", "chips\\chips_2\\w_chip_selected_sfx_01",
                                "chips\\chips_2\\w_chip_crystal_sfx_01", "chips\\chips_2\\i_coin"}));
    const ModelInstance& sparkle = *group.GetMembers()[2];
    EXPECT_EQ(sparkle.animation.GetSequenceName(), "appear");
    // The loop flag belongs to the single sequence: "working" has it while "appear" is the current
    // one.
    EXPECT_TRUE(sparkle.animation.GetSequences().at("working").loop);
    EXPECT_FALSE(sparkle.animation.IsPlaying()) << "made current, not started";
    ASSERT_EQ(group.GetCurves().size(), 2u);
    const auto& keys = group.GetCurves()[0].GetKeys();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_FLOAT_EQ(keys[1].position, 0.5f);
    EXPECT_FLOAT_EQ(keys[1].value, 1.0f);
}

TEST_F(ChipModelGroupTest, AFilteredLayoutTakesTheMatchingModelsAndTheirCurvesOnly) {
    const auto layout = Layout("chips\\crystals_glow");
    ASSERT_TRUE(layout);
    ChipModelGroup group;
    group.LoadLayoutFiltered(*layout, "_3_");
    EXPECT_EQ(Names(group), (std::vector<std::string>{"chips\\crystals_glow\\key_3_crystal",
                                                      "chips\\crystals_glow\\key_3_shine"}));
    // The filter leaves out models whose curves are still described in the layout. Such a curve
    // would have no member to fade, so it is dropped with its model.
    ASSERT_EQ(group.GetCurves().size(), 1u) << "a description naming no member adds no curve";
    EXPECT_EQ(group.GetCurves()[0].GetTargetModel(), group.GetMembers()[1].get());
}

TEST_F(ChipModelGroupTest, TheManagersKeyGroupsLoopMainAndTheSparkleHasItsCurve) {
    const ChipManager& manager = *ChipManager::Instance();
    for (int32_t kind = 0; kind < 5; ++kind) {
        const ChipModelGroup& group = manager.GetKeyGroup(kind);
        ASSERT_EQ(group.GetMembers().size(), 2u) << kind;
        // Kinds count from 0 and the model names from 1, so kind 2 looks for "_3_".
        const std::string colour = "_" + std::to_string(kind + 1) + "_";
        EXPECT_NE(Names(group)[0].find(colour), std::string::npos);
        for (const auto& member : group.GetMembers()) {
            EXPECT_EQ(member->animation.GetSequenceName(), "main");
            EXPECT_TRUE(member->animation.IsPlaying());
            EXPECT_TRUE(member->animation.IsLooping());
        }
    }
    EXPECT_EQ(Names(manager.GetSparkleGroup()),
              (std::vector<std::string>{"chips\\chips_2\\w_chip_crystal_sfx_01"}));
    EXPECT_EQ(manager.GetSparkleGroup().GetCurves().size(), 1u);
}

TEST_F(ChipModelGroupTest, ACopyFadesLikeItsSourceOnItsOwnMembers) {
    const auto layout = Layout("chips\\chips_2");
    ChipModelGroup source;
    source.LoadLayout(*layout);
    ChipModelGroup copy;
    // Gives the copy one member of its own first. If CopyFrom added to it, the copy would have
    // five members instead of the source's four.
    copy.LoadLayoutFiltered(*layout, "i_coin"); // replaced, not merged
    copy.CopyFrom(source);
    ASSERT_EQ(Names(copy), Names(source));
    ASSERT_EQ(copy.GetCurves().size(), source.GetCurves().size());
    // A curve that still pointed into the source would fade the source's model when the copy
    // plays, and would dangle once the source was gone.
    for (const AlphaCurve& curve : copy.GetCurves()) {
        bool own = false;
        for (const auto& member : copy.GetMembers())
            own = own || curve.GetTargetModel() == member.get();
        EXPECT_TRUE(own) << "bound to the copy's member";
    }

    copy.Play("working");
    // 0.25 / 0.8 is about 0.31 of the sequence, a point where the fade is under way, so the alpha
    // lies strictly between 0 and 1.
    Run(copy, 5); // 0.25 s of a 0.8 s "working": a quarter frame in
    const ModelInstance& copied = *copy.GetMembers()[2];
    const ModelInstance& original = *source.GetMembers()[2];
    EXPECT_GT(copied.color.a, 0.0f);
    EXPECT_LT(copied.color.a, 1.0f);
    EXPECT_FLOAT_EQ(original.color.a, 1.0f) << "the source is untouched";

    source.Play("working");
    // The same five steps must lead to the same alpha, which shows that the copied curve has the
    // same shape as its source.
    Run(source, 5);
    EXPECT_FLOAT_EQ(original.color.a, copied.color.a);
}

TEST_F(ChipModelGroupTest, PlayIfStoppedRestartsOnlyTheFinishedMembers) {
    const auto layout = Layout("chips\\chips_2");
    ChipModelGroup group;
    // The filter keeps the two models with "sfx" in their names, enough to have one stopped and
    // one playing.
    group.LoadLayoutFiltered(*layout, "sfx");
    ASSERT_EQ(group.GetMembers().size(), 2u);
    group.Play("appear");
    group.GetMembers()[0]->animation.SetPlaying(false); // the first finished "appear"
    // The result tells whether a member was still playing at the time of the call. The stopped
    // member is started all the same, so for a while the two are in different sequences.
    EXPECT_TRUE(group.PlayIfStopped("working")) << "the second still plays";
    EXPECT_EQ(group.GetMembers()[0]->animation.GetSequenceName(), "working");
    EXPECT_EQ(group.GetMembers()[1]->animation.GetSequenceName(), "appear");

    group.GetMembers()[1]->animation.SetPlaying(false);
    group.GetMembers()[0]->animation.SetPlaying(false);
    // Now both are stopped, so the call starts both and returns false. The first was already in
    // "working" and is started again too.
    EXPECT_FALSE(group.PlayIfStopped("working"));
    for (const auto& member : group.GetMembers()) {
        EXPECT_EQ(member->animation.GetSequenceName(), "working");
        EXPECT_TRUE(member->animation.IsPlaying());
    }
}

TEST_F(ChipModelGroupTest, IsFinishedWaitsOnlyForMembersPlayingThatState) {
    const auto layout = Layout("chips\\chips_2");
    ChipModelGroup group;
    group.LoadLayout(*layout);
    // Loading makes "appear" current without starting it, and asking for a state that no member
    // plays counts as finished. A caller that waits for a state therefore has to start it first.
    EXPECT_TRUE(group.IsFinished("disappear")) << "no member is in it";
    group.Play("appear");
    EXPECT_FALSE(group.IsFinished("appear"));
    EXPECT_TRUE(group.IsFinished("working"));
    // 20 steps of 0.05 s.
    Run(group, 20); // one second: the 0.4 s "appear" ran out
    EXPECT_TRUE(group.IsFinished("appear"));
}

TEST_F(ChipModelGroupTest, SetLoopAndColourReachEveryMember) {
    const auto layout = Layout("chips\\chips_2");
    ChipModelGroup group;
    group.LoadLayout(*layout);
    group.SetLoop("appear", true);
    EXPECT_TRUE(group.GetMembers()[1]->animation.IsLooping()) << "the current state's flag too";
    // The first model has no "appear" sequence, and setting the flag must not add an empty one
    // under that name.
    EXPECT_FALSE(group.GetMembers()[0]->animation.GetSequences().contains("appear"));
    group.SetColor(1.0f, 0.5f, 0.25f, 0.5f);
    for (const auto& member : group.GetMembers())
        EXPECT_FLOAT_EQ(member->color.a, 0.5f);
    // The name includes the layout's path, in contrast to the filter of LoadLayoutFiltered, which
    // accepts a part of it.
    EXPECT_EQ(group.FindMember("chips\\chips_2\\i_coin"), group.GetMembers()[3].get());
    EXPECT_EQ(group.FindMember("i_coin"), nullptr) << "the whole name only";
}

} // namespace
