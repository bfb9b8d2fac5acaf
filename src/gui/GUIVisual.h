#pragma once
#include "core/Color.h"
#include "core/PropertyBag.h"
#include "core/Vector2.h"
#include "render/shader/ShaderRef.h"
#include <string>
#include <vector>

class CameraHolder;
class ModelInstance;
class ShaderBinding;

// The models that draw a window: a main model, either borrowed by name from
// the GUI system's model map or a textured unit quad of its own built from a
// shader, and further attached models drawn after it. None of them is shown
// when the window has no model at all (a pure container).
class GUIVisual {
public:
    // Instance flags given to a main model (cleared, set) and to an attached one.
    static constexpr uint32_t kMainClear = 0x40 | 0x80, kMainSet = 0x400 | 0x800;
    static constexpr uint32_t kAttachedClear = 0x80, kAttachedSet = 0x400 | 0x800;
    // The own quad's mesh and creation flags: a static triangle strip.
    static constexpr uint32_t kQuadFlags = 0xC11;

    // Registers "model", "shader", "color" and "uv" on the window's bag;
    // ownerName names the window in warnings and must outlive the visual.
    // The layer is the GUI system's camera, none without a GUI system.
    GUIVisual(PropertyBag& properties, const std::string& ownerName);
    GUIVisual(const GUIVisual&) = delete;
    GUIVisual& operator=(const GUIVisual&) = delete;
    // Deletes the main model only when it is the own quad; attached models
    // belong to whoever attached them.
    virtual ~GUIVisual();

    [[nodiscard]] ModelInstance* GetModel() const { return m_model; }
    // The main model's shader binding while the visual has a shader of its
    // own; null otherwise.
    [[nodiscard]] ShaderBinding* GetShaderBinding() const;
    // Borrows the model (the own quad, if any, is deleted); null changes nothing.
    void SetModelInstance(ModelInstance* model);
    // Borrows the model of that name from the GUI system's model map; an
    // unknown name keeps the main model as it is.
    void SetModel(const std::string& name);
    // Builds the own quad on the "shader" resource of that name; without that
    // resource the visual is left without a main model.
    void SetShader(const std::string& name);
    // The own quad's texture coordinates: (0, 0) to (u, v). A borrowed model
    // belongs to a scene whose mesh others share, so it is left alone.
    void SetUV(const Vector2& uv);
    // The visual's, the main model's and every attached model's colour.
    void SetColor(const Color& color);
    [[nodiscard]] const Color& GetColor() const { return m_color; }
    // Appended after the others; a model given twice is drawn twice.
    void AttachModel(ModelInstance* model);
    // Removes one occurrence: a model attached twice stays attached once.
    void DetachModel(ModelInstance* model);
    [[nodiscard]] const std::vector<ModelInstance*>& GetAttachedModels() const { return m_attached; }

    void Update();
    void Render();
    [[nodiscard]] bool IsAnimating() const;
    // The main model plays the sequence, or an attached model's current
    // sequence is it (played out or not).
    [[nodiscard]] bool IsAnimationPlaying(const std::string& name) const;
    void StopAnimations();
    // True when any model had the sequence.
    bool SetAnimation(const std::string& name);
    void SetAnimationLoop(const std::string& name, bool loop);

    [[nodiscard]] bool OwnsModel() const { return m_ownsModel; }
    [[nodiscard]] CameraHolder* GetLayer() const { return m_layer; }

private:
    void GetModelNameProperty(std::string& name) { name = m_modelName; }
    void GetColorProperty(Color& color) { color = m_color; }
    // Deletes the own quad; a borrowed model is only let go.
    void DropModel();
    void WriteQuad(const Vector2& uv);

    std::vector<ModelInstance*> m_attached; // borrowed
    ModelInstance* m_model = nullptr;       // owned only when m_ownsModel
    ShaderRef m_shader;
    Color m_color;
    std::string m_modelName;
    CameraHolder* m_layer = nullptr; // borrowed: the GUI system's camera
    bool m_ownsModel = false;
    const std::string& m_ownerName;
};

// The frame a model's animation stands at: its current sequence's first
// frame plus the position within it.
[[nodiscard]] float FramePosition(const ModelInstance& model);
