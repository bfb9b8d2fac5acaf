#pragma once
#include "core/Color.h"
#include "core/Vector2.h"
#include "gui/GUIWindow.h"
#include <cstdint>
#include <string>

class GUIButton;

// Window type "slider": a value between a minimum and a maximum, shown by
// the place of the child button "<name>_toddler" along the slider's own
// model, the track. The player drags the toddler, or holds the button on the
// track beside it to page the value towards the cursor; every change raises
// "on_change". The toddler's model carries its own place at the start of
// the track and is moved by a pure translation.
class GUISlider : public GUIWindow {
public:
    enum State : uint32_t { kNormal = 0, kOverTrack = 1, kDisabled = 2 };
    enum Orientation : uint32_t { kHorizontal = 0, kVertical = 1 };

    // Registers "orientation", "min", "max", "cur", "page", "toddler_size",
    // "toddler_model" and "toddler_shader"; makes the toddler.
    GUISlider(std::string name, GUIWindow* parent);

    [[nodiscard]] const char* GetTypeName() const override { return "slider"; }
    // Places the toddler by the value along the track.
    bool Update() override;
    bool HandleInput() override;
    // The state into the first stage of the slider's own shader.
    bool Render() override;
    void SetEnabled(const bool& enabled) override;

    [[nodiscard]] virtual float GetMin() const { return m_min; }
    [[nodiscard]] virtual float GetCur() const { return m_cur; }
    [[nodiscard]] virtual float GetMax() const { return m_max; }
    // The toddler's local matrix: the slider's with its x and y axes scaled to the size.
    virtual void SetToddlerSize(const Vector2& size);
    virtual void SetToddlerModel(const std::string& name);
    virtual void SetToddlerShader(const std::string& name);
    // The slider's own colour, then its buttons'.
    virtual void SetControlColor(const Color& color);
    virtual void SetMin(const float& value);
    // Clamped to min .. max; "on_change" when the value changes.
    virtual void SetCur(const float& value);
    virtual void SetMax(const float& value);

    [[nodiscard]] uint32_t GetState() const { return m_state; }
    [[nodiscard]] uint32_t GetOrientation() const { return m_orientation; }
    [[nodiscard]] bool IsDragging() const { return m_dragging; }
    [[nodiscard]] GUIButton* GetToddler() const { return m_toddler; }

private:
    void RegisterProperties();
    void GetOrientationText(std::string& text);
    void SetOrientationText(const std::string& text);
    void GetMinProperty(float& value) { value = GetMin(); }
    void GetCurProperty(float& value) { value = GetCur(); }
    void GetMaxProperty(float& value) { value = GetMax(); }
    void SetMinProperty(const float& value) { SetMin(value); }
    void SetCurProperty(const float& value) { SetCur(value); }
    void SetMaxProperty(const float& value) { SetMax(value); }
    void SetToddlerSizeProperty(const Vector2& size) { SetToddlerSize(size); }
    void SetToddlerModelProperty(const std::string& name) { SetToddlerModel(name); }
    void SetToddlerShaderProperty(const std::string& name) { SetToddlerShader(name); }
    void Drag(const Vector2& cursor);
    void Page(const Vector2& cursor);

    uint32_t m_state = kNormal;
    uint32_t m_orientation = kHorizontal;
    float m_min = 0.0f;
    float m_max = 100.0f;
    float m_cur = 0.0f;
    float m_page = 5.0f;
    Vector2 m_lastCursor;
    Vector2 m_toddlerSize{32.0f, 32.0f};
    bool m_dragging = false;
    GUIButton* m_toddler; // owned as a child
};

// Window type "scroll": a slider with two step buttons, "<name>_inc", which
// lowers the value by 1, and "<name>_dec", which raises it; steps are at
// least 0.2 s apart.
class GUIScroll : public GUISlider {
public:
    static constexpr float kStepDelay = 0.2f;

    // Makes "_inc" and "_dec" after the toddler; registers "inc_model",
    // "inc_shader", "inc_matrix", "dec_model", "dec_shader" and "dec_matrix".
    GUIScroll(std::string name, GUIWindow* parent);

    [[nodiscard]] const char* GetTypeName() const override { return "scroll"; }
    // The slider's, the step buttons left out of its pass; then "_inc" and "_dec".
    bool Update() override;
    bool HandleInput() override;
    void SetEnabled(const bool& enabled) override;
    // Also gives the toddler the scroll bar's toddler sounds.
    void SetToddlerSize(const Vector2& size) override;
    void SetControlColor(const Color& color) override;

    [[nodiscard]] GUIButton* GetIncButton() const { return m_inc; }
    [[nodiscard]] GUIButton* GetDecButton() const { return m_dec; }

private:
    void RegisterProperties();
    void SetIncModel(const std::string& name);
    void SetIncShader(const std::string& name);
    void SetIncMatrix(const Matrix4& matrix);
    void SetDecModel(const std::string& name);
    void SetDecShader(const std::string& name);
    void SetDecMatrix(const Matrix4& matrix);

    GUIButton* m_inc; // owned as a child
    GUIButton* m_dec; // owned as a child
    float m_stepTimer = 0.0f;
};
