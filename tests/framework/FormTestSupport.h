#pragma once
// Forms under a plain root window, stepped at a fixed frame time on the
// headless clock; phase animations come from test models on child windows.
#include "app/cTimerManager.h"
#include "framework/GameForm.h"
#include "gui/GuiTestSupport.h"
#include "platform/headless/HeadlessControl.h"
#include "render/model/Mesh.h"
#include "render/model/ModelFile.h"
#include "render/model/ModelInstance.h"
#include "render/model/cModelRef.h"
#include <memory>
#include <string>
#include <vector>

namespace framework_test {

// An instance steps its sequences only when its model is animated, so the
// mesh carries the transform flag; it has no tracks to drive.
struct AnimatedModel {
    ModelInstance instance{cModelRef(new Mesh("form test model", 4, 4, model_file::kTransformOnly)), 0};
};

class FormTest : public gui_test::GuiTest {
protected:
    static constexpr uint32_t kFrameMs = 50;

    void SetUp() override {
        GuiTest::SetUp();
        StartGui();
        cTimerManager::Instance()->UpdateFrameTime();
    }
    void TearDown() override {
        root.reset();
        models.clear();
        GuiTest::TearDown();
    }
    // A child window of the form whose model has the named sequences of ten
    // frames, each lasting seconds.
    ModelInstance& AddAnimations(GameForm& form, const std::vector<std::string>& names, float seconds) {
        auto& model = models.emplace_back(std::make_unique<AnimatedModel>());
        for (const std::string& name : names)
            model->instance.animation.AddSequence(name, Sequence{seconds, false, 0, 9});
        auto* child = new GUIWindow("animated_" + std::to_string(models.size()), &form);
        child->GetVisual().SetModelInstance(&model->instance);
        return model->instance;
    }

public:
    // One frame time passes.
    static void Tick() {
        platform::headless::AdvanceClock(kFrameMs);
        cTimerManager::Instance()->UpdateFrameTime();
    }
    // One frame time passes, then the form's update.
    static void Step(GameForm& form) {
        Tick();
        form.Update();
    }

protected:
    std::unique_ptr<GUIWindow> root = std::make_unique<GUIWindow>("root", nullptr);
    std::vector<std::unique_ptr<AnimatedModel>> models;
};

} // namespace framework_test
