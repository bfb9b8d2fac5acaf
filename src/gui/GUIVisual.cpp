/*
 * Draws and animates the models of one window and lets layout properties choose them. The main
 * model comes either from SetModelInstance, which borrows it, or from SetShader, which builds a
 * unit quad; m_ownsModel records which, and both replace the old model through DropModel. Colour,
 * update, render and animation calls go to the main model first and then to the attached ones in
 * order. Without a main model the attached ones are still served.
 */
#include "gui/GUIVisual.h"
#include "core/cLog.h"
#include "gui/GUIProperties.h"
#include "gui/GUISystem.h"
#include "platform/GpuTypes.h"
#include "render/model/Mesh.h"
#include "render/model/ModelInstance.h"
#include "render/model/cModelRef.h"
#include "render/shader/ShaderResource.h"
#include "resources/ResourceHandle.h"
#include <algorithm>

namespace {

bool HasSequence(const ModelInstance& model, const std::string& name) {
    return model.animation.GetSequences().count(name) != 0;
}

} // namespace

// With a sequence starting at frame 20 and a position of 5 this gives 25; when the current name
// matches no sequence, the position alone is the result.
float FramePosition(const ModelInstance& model) {
    const ModelAnimation& animation = model.animation;
    const auto current = animation.GetSequences().find(animation.GetSequenceName());
    const float first =
        current != animation.GetSequences().end() ? static_cast<float>(current->second.first) : 0.0f;
    return first + animation.GetPosition();
}

// The bag keeps delegates to this visual, so these properties must not be used once the visual is
// gone. "shader" and "uv" are bound with an empty getter.
GUIVisual::GUIVisual(PropertyBag& properties, const std::string& ownerName) : m_ownerName(ownerName) {
    if (GUISystem::Exists()) m_layer = GUISystem::Instance()->GetCamera();
    properties.BindString("model", MakeDelegate(this, &GUIVisual::GetModelNameProperty),
                          MakeDelegate(this, &GUIVisual::SetModel));
    properties.BindString("shader", DelegatePtr<std::string&>(), MakeDelegate(this, &GUIVisual::SetShader));
    BindGUIProperty<Color>(properties, "color", MakeDelegate(this, &GUIVisual::GetColorProperty),
                           MakeDelegate(this, &GUIVisual::SetColor));
    BindGUIProperty<Vector2>(properties, "uv", DelegatePtr<Vector2&>(),
                             MakeDelegate(this, &GUIVisual::SetUV));
}

GUIVisual::~GUIVisual() {
    DropModel();
}

void GUIVisual::DropModel() {
    if (m_ownsModel) delete m_model;
    m_model = nullptr;
    m_ownsModel = false;
}

ShaderBinding* GUIVisual::GetShaderBinding() const {
    return m_shader && m_model != nullptr ? &m_model->GetShaderBinding() : nullptr;
}

void GUIVisual::SetModelInstance(ModelInstance* model) {
    // The current model handed back in must not be dropped first: an own quad would be freed.
    if (model == nullptr || model == m_model) return;
    DropModel();
    m_model = model;
    m_model->ClearFlags(kMainClear);
    m_model->SetFlags(kMainSet);
}

// The name is kept even when the lookup finds nothing, so "model" reads back what was asked for,
// not what is drawn.
void GUIVisual::SetModel(const std::string& name) {
    m_modelName = name;
    if (!GUISystem::Exists()) return;
    SetModelInstance(GUISystem::Instance()->FindModel(name));
}

void GUIVisual::SetShader(const std::string& name) {
    const ResourceHandle<ShaderResource> resource(name); // an unknown name is logged by the manager
    DropModel();
    // Set before the resource is checked: with an unknown shader the visual owns a null pointer,
    // which DropModel deletes without effect.
    m_ownsModel = true;
    m_shader = resource;
    if (!m_shader) return;
    auto* mesh = new Mesh("window", 4, 4, kQuadFlags);
    // The strip takes the corners in stored order: triangles 0, 1, 2 and 1, 2, 3 share a diagonal
    // and fill the unit square, which the window's transform stretches to its size.
    const uint16_t indices[4] = {0, 1, 2, 3};
    mesh->GetIndexBuffer()->SetIndices(0, 4, sizeof(uint16_t), indices);
    m_model = new ModelInstance(cModelRef(mesh), kQuadFlags);
    m_model->SetShader(m_shader);
    // A layout's properties come in name order, so "color" has arrived before the quad exists.
    m_model->SetColor(m_color);
    WriteQuad({1.0f, 1.0f});
    m_model->SetMatrix(Matrix4::Identity);
}

void GUIVisual::SetUV(const Vector2& uv) {
    if (m_model == nullptr) return;
    if (!m_ownsModel) {
        // A model given through SetModelInstance has no name: the window's is enough.
        LOG_WARNING("GUIVisual: \"uv\" of the window \"%s\" is ignored: its model is shared",
                    m_ownerName.c_str());
        return;
    }
    WriteQuad(uv);
}

void GUIVisual::WriteQuad(const Vector2& uv) {
    uint32_t start = 0;
    uint32_t count = 4;
    auto* vertices = static_cast<platform::gpu::Vertex*>(m_model->GetVertexBuffer()->Lock(&start, &count));
    // Each row is x, y, u, v, the right edge before the left and bottom before top. With uv (0.5,
    // 0.25) the top right corner gets (0.5, 0.25) and the bottom left one (0, 0).
    const float corners[4][4] = {{1, 0, uv.x, 0}, {1, 1, uv.x, uv.y}, {0, 0, 0, 0}, {0, 1, 0, uv.y}};
    for (int i = 0; i < 4; ++i) {
        vertices[i].x = corners[i][0];
        vertices[i].y = corners[i][1];
        vertices[i].z = 0.0f;
        vertices[i].u = corners[i][2];
        vertices[i].v = corners[i][3];
    }
    m_model->GetVertexBuffer()->Unlock();
}

// Storing the colour lets a quad built later start with it; a model borrowed or attached later is
// not recoloured until the next call.
void GUIVisual::SetColor(const Color& color) {
    m_color = color;
    if (m_model != nullptr) m_model->SetColor(color);
    for (ModelInstance* model : m_attached)
        model->SetColor(color);
}

void GUIVisual::AttachModel(ModelInstance* model) {
    if (model == nullptr) return;
    // These flags stay on the model after DetachModel, which only takes it off the list.
    model->SetFlags(kAttachedSet);
    model->ClearFlags(kAttachedClear);
    m_attached.push_back(model);
}

void GUIVisual::DetachModel(ModelInstance* model) {
    const auto found = std::find(m_attached.begin(), m_attached.end(), model);
    if (found != m_attached.end()) m_attached.erase(found);
}

void GUIVisual::Update() {
    if (m_model != nullptr) m_model->Update();
    for (ModelInstance* model : m_attached)
        model->Update();
}

void GUIVisual::Render() {
    if (m_model != nullptr) m_model->Render();
    for (ModelInstance* model : m_attached)
        model->Render();
}

bool GUIVisual::IsAnimating() const {
    if (m_model != nullptr && m_model->animation.IsPlaying()) return true;
    return std::any_of(m_attached.begin(), m_attached.end(),
                       [](const ModelInstance* model) { return model->animation.IsPlaying(); });
}

bool GUIVisual::IsAnimationPlaying(const std::string& name) const {
    if (m_model != nullptr && m_model->animation.IsPlaying() && m_model->animation.GetSequenceName() == name)
        return true;
    return std::any_of(m_attached.begin(), m_attached.end(), [&name](const ModelInstance* model) {
        return model->animation.GetSequenceName() == name;
    });
}

void GUIVisual::StopAnimations() {
    if (m_model != nullptr) m_model->animation.Stop();
    for (ModelInstance* model : m_attached)
        model->animation.Stop();
}

bool GUIVisual::SetAnimation(const std::string& name) {
    bool found = false;
    if (m_model != nullptr && HasSequence(*m_model, name)) {
        ModelAnimation& animation = m_model->animation;
        if (animation.IsPlaying()) {
            // A switch while playing keeps the frame when the new sequence holds it.
            const float frame = FramePosition(*m_model);
            animation.SetSequence(name);
            animation.SetFrame(frame);
        } else {
            animation.SetSequence(name);
        }
        animation.Play();
        found = true;
    }
    // Attached models restart the sequence even when playing, and one without it goes on with what
    // it has.
    for (ModelInstance* model : m_attached) {
        if (!HasSequence(*model, name)) continue;
        model->animation.SetSequence(name);
        model->animation.Play();
        found = true;
    }
    return found;
}

void GUIVisual::SetAnimationLoop(const std::string& name, bool loop) {
    if (m_model != nullptr) m_model->animation.SetLoop(name, loop);
    for (ModelInstance* model : m_attached)
        model->animation.SetLoop(name, loop);
}
