#pragma once
#include "board/BoardTuning.h"
#include "board/MovePath.h"
#include "core/Singletone.h"
#include "core/Vector2.h"
#include "core/Vector3.h"
#include "render/shader/ShaderResource.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <cstdint>
#include <memory>
#include <vector>

class GUIWindow;
class ModelInstance;
class ParticleSystem;

// A grain of dust falling from a scored chip to the sand line, with a running
// copy of the sand dust effect on its way. The effect stops at the line and
// the grain is done once its last particle has gone (at once when the effect
// did not load).
class DustParticle {
public:
    DustParticle(const Vector2& from, const Vector2& to);
    DustParticle(const DustParticle&) = delete;
    DustParticle& operator=(const DustParticle&) = delete;
    virtual ~DustParticle();

    // Falls with the speed and acceleration given, by the frame time.
    void Update(float speed, float acceleration, float dt);

    std::unique_ptr<MovePath> path;
    std::unique_ptr<ParticleSystem> emitter; // null when the effect did not load
    bool done = false;
    float elapsed = 0.0f;
};

// The sand gauge of the panel: scored chips drop sand into columns under
// them; sand slides left, slopes stay within a limit and a slow leak takes
// sand away. A full gauge pays the sand bonus and a row of coins, then drains
// before it fills again. The strip is drawn with the panel, attached to its
// sand anchor; the falling dust is drawn by Render.
class Sand : public Singletone<Sand> {
public:
    static constexpr int32_t kFilling = 0, kDraining = 1;
    static constexpr int32_t kNothing = 0, kEmpty = 1, kFull = 2;
    static constexpr float kDrainSpeed = 0.1f;
    // The index of the falling grains' effect among the particle systems.
    static constexpr int32_t kDustSystem = 16;

    struct Deposit {
        float time = 0.0f;   // seconds until it lands
        float column = 0.0f; // the column under the chip, as a float
        float amount = 0.0f; // of the full height
    };

    // Takes the panel's sand anchor and the sand factors (checked), then
    // starts empty.
    Sand();
    ~Sand() override;

    // Sand for a chip scored at the position, landing when its dust reaches
    // the sand line; nothing when the chip is not above the sand.
    void AddDust(const Vector3& position, float mass);
    // Per frame of play, after the board.
    void Update(float dt);
    // Draws the falling dust.
    void Render();
    // Empty, filling, without deposits or dust, with a fresh strip.
    void Reset();

    // How many passes the slope limit took in the last Update, for the
    // benchmark.
    [[nodiscard]] int32_t GetRelaxPasses() const { return m_relaxPasses; }
    [[nodiscard]] ModelInstance* GetModel() const { return model.get(); }

    int32_t state = kFilling;
    int32_t result = kNothing;
    int32_t column_count = 0;
    float max_diff = 0.0f;
    float leak_speed = 0.0f;
    float mass_speed = 0.0f;
    float col_speed = 0.0f;
    float drain_speed = kDrainSpeed;
    std::vector<float> columns;
    std::vector<float> shown;
    float level = 0.0f;
    Vector2 anchor;
    Vector2 size;
    std::vector<Deposit> deposits;
    std::vector<std::unique_ptr<DustParticle>> dust;
    float coin_width = 0.0f;

private:
    void AddSand(float amount, float column);
    // Pours r from the filled range first to last outwards into the nearest
    // columns that are not full; what no column can take is dropped.
    void Spread(float r, int32_t first, int32_t last);
    void Relax();
    void SetFull(bool full);
    void Fill(float height);
    void UpdateFilling(float dt);
    void UpdateDraining(float dt);
    // Counts the deposits down; those that fall due are applied when apply is set.
    void LandDeposits(float dt, bool apply);
    void Leak(float dt);
    void Slide(float dt);
    void WriteStrip();
    void UpdateDust();
    void BuildModel();
    void DropModel();
    [[nodiscard]] float MeanHeight() const;
    [[nodiscard]] GUIWindow* Window() const;

    ResourceHandle<cSoundResource> bonus_sound;
    ResourceHandle<ShaderResource> m_shader;
    std::unique_ptr<ModelInstance> model;
    GUIWindow* window = nullptr; // borrowed: the panel's; read through Window()
    std::weak_ptr<GUIWindow*> m_windowAlive;
    float m_dustSpeed = 0.0f;
    float m_dustAcceleration = 0.0f;
    int32_t m_relaxPasses = 0;
};

// Seconds a grain of dust takes to fall dy units, starting at the speed and
// gaining the acceleration each second; 0 below the line (dy < 0) or with
// nothing to fall with.
[[nodiscard]] float DustFallTime(float dy, float speed, float acceleration);

// The sand factors of the tuning with those that would break the gauge
// replaced by their defaults, each with a warning: fewer than two columns, a
// slope limit of 0 or less, a negative dust speed or acceleration.
[[nodiscard]] BoardTuning CheckedSandFactors(const BoardTuning& tuning);
