#pragma once
#include "core/BoundingVolume.h"
#include "core/Vector3.h"
#include <cstdint>
#include <memory>

class GUIStatic;
class GUIWindow;

// The "+points" text shown where chips were scored: it waits as long as the
// match's lightning lasts, fades in over 0.4 s, rises 32 units in 0.8 s and
// fades out over 0.4 s. Points merged while it waits or fades in add to it,
// and once it fades in it sits at the centre of every merged position.
class FlyBonus {
public:
    enum State : int32_t { kWaiting = 0, kFadingIn = 1, kRising = 2, kFadingOut = 3, kFinished = 4 };

    static constexpr float kFadeTime = 0.4f;
    static constexpr float kRiseTime = 0.8f;
    static constexpr float kRiseSpeed = 40.0f; // units per second

    // A transparent static of font 22 under parent (the panel's layout form).
    FlyBonus(GUIWindow* parent, const Vector3& position, int32_t points);
    FlyBonus(const FlyBonus&) = delete;
    FlyBonus& operator=(const FlyBonus&) = delete;
    // Deletes the text, unless its parent has already taken it along.
    virtual ~FlyBonus();

    // The points show at once unless the text still waits.
    void Add(const Vector3& position, int32_t points);
    // True once finished. The update that ends a state skips that state's step.
    bool Update(float dt);

    [[nodiscard]] int32_t GetPoints() const { return m_points; }
    [[nodiscard]] int32_t GetState() const { return m_state; }
    [[nodiscard]] const BoundingVolume& GetBounds() const { return m_bounds; }
    [[nodiscard]] const Vector3& GetPosition() const { return m_position; }
    // Null once the text's parent has deleted it.
    [[nodiscard]] GUIStatic* GetText() const;

private:
    void ShowPoints();
    void SetAlpha(float alpha);
    void StartFadingIn();

    int32_t m_points;
    BoundingVolume m_bounds; // around every merged position
    Vector3 m_position;
    int32_t m_state = kWaiting;
    float m_timer;
    GUIStatic* m_text;
    std::weak_ptr<GUIWindow*> m_textAlive;
};
