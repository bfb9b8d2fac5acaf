#pragma once
#include "core/Matrix4.h"
#include "core/Vector2.h"
#include "gui/GUIWindow.h"
#include "render/model/ModelInstance.h"
#include <memory>

namespace board_test {

// The part of the panel the sand reads: a "sand_back" window whose model
// spans width x height around the centre, and its child "sand", the anchor,
// which a test's host hands out. Make it before the sand; the sand may
// outlive it.
class SandPanel {
public:
    SandPanel(const Vector2& centre, const Vector2& size)
        : m_model(std::make_unique<ModelInstance>(cModelRef(), 0u)),
          m_back(std::make_unique<GUIWindow>("sand_back", nullptr)) {
        m_model->bounds.SetLimits({-0.5f * size.x, -0.5f * size.y, 0.0f},
                                  {0.5f * size.x, 0.5f * size.y, 0.0f});
        m_back->GetVisual().SetModelInstance(m_model.get());
        anchor = new GUIWindow("sand", m_back.get());
        m_back->SetLocalMatrix(Matrix4::Translation(centre.x, centre.y, 0.0f));
        m_back->UpdateWorldMatrix();
    }

    [[nodiscard]] GUIWindow& Back() const { return *m_back; }

    GUIWindow* anchor; // owned by the back window

private:
    std::unique_ptr<ModelInstance> m_model; // before the window, which borrows it
    std::unique_ptr<GUIWindow> m_back;
};

} // namespace board_test
