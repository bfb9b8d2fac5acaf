#include "ModelTestSupport.h"
#include "RenderTestSupport.h"
#include "core/Random.h"
#include "render/model/ModelInstance.h"
#include "render/particle/ParticleSystem.h"
#include "render/shader/ShaderRef.h"
#include "support/HeadlessTest.h"
#include "support/StderrCapture.h"
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

using namespace model_test;

// Batches draw through a model instance, which needs the render manager and so the window.
class ParticleSystemTest : public render_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Random::Reset();
    }
    void TearDown() override {
        Random::Reset();
        RenderTest::TearDown();
    }

    static std::unique_ptr<ParticleSystem> Running(const ParticleFields& fields, bool loop = false) {
        cMemoryStream stream = StreamOf(ParticleFile(fields));
        const ParticleSystem loaded("particle", stream);
        auto copy = std::make_unique<ParticleSystem>(loaded);
        copy->loop = loop;
        copy->emitting = true;
        return copy;
    }

    // One particle thrown down under gravity onto the floor at z 0.
    static ParticleFields OneFallingOnTheFloor(float bounce, float minSpeedFactor, uint8_t killSlow) {
        ParticleFields fields;
        fields.rate = {1, 0, 0, 0, 0, 0};
        fields.direction[0] = {0, 0, -1};
        fields.speed = {1, 1, 1, 1, 1, 1};
        fields.gravityOn = 1;
        fields.gravity = 10.0f;
        fields.floorOn = 1;
        fields.bounce = bounce;
        fields.minSpeedFactor = minSpeedFactor;
        fields.killSlow = killSlow;
        return fields;
    }

    static uint32_t Alive(const ParticleSystem& system) {
        uint32_t alive = 0;
        for (const Particle& particle : system.GetParticles())
            alive += particle.dead ? 0u : 1u;
        return alive;
    }
};

TEST_F(ParticleSystemTest, ReadsVersions203To205) {
    ParticleFields fields;
    fields.capacity = 7;
    fields.speedVariation = {0.5f, 0, 0, 0, 0, 0};
    fields.rotation = {0.25f, 0, 0, 0, 0, 0};
    fields.shape = 1;
    fields.boxMin = {-1, -2, -3};
    fields.boxMax = {1, 2, 3};
    const struct {
        uint32_t version;
        size_t size;
        float speedVariation, rotation;
    } cases[] = {{205, 501, 0.5f, 0.25f}, {204, 453, 0.5f, 0.0f}, {203, 429, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const Bytes file = ParticleFile(fields, c.version);
        ASSERT_EQ(file.size(), c.size);
        cMemoryStream stream = StreamOf(file);
        const ParticleSystem system("particle", stream);
        ASSERT_TRUE(system.IsValid());
        EXPECT_EQ(system.GetDesc().capacity, 7u);
        EXPECT_EQ(system.GetDesc().shape, 1u);
        EXPECT_EQ(system.GetDesc().box.GetWorldMin().y, -2.0f);
        EXPECT_EQ(system.GetDesc().box.GetWorldMax().z, 3.0f);
        EXPECT_EQ(system.GetDesc().speedVariation[0], c.speedVariation);
        EXPECT_EQ(system.GetDesc().rotation[0], c.rotation);
        EXPECT_EQ(system.GetParticles().size(), 7u);
    }
}

TEST_F(ParticleSystemTest, RefusesBadFilesWithTheirMessages) {
    const ParticleFields fields;
    Bytes badMagic = ParticleFile(fields);
    badMagic[8] = 'G';
    ParticleFields huge;
    huge.capacity = 0x20000;
    const struct {
        const char* why;
        Bytes file;
        const char* message;
    } cases[] = {
        {"version 202", ParticleFile(fields, 202), "Incorrect \"particle\" format version, current is 205"},
        {"wrong magic", badMagic, "Incorrect \"particle\" file format"},
        {"length one more", ParticleFile(fields, 205, +1), "Incorrect \"particle\" file format"},
        {"version 205 laid out as 204", ParticleFile(fields, 204), nullptr},
        {"too many particles to draw", ParticleFile(huge), "asks for 131072 particles"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Bytes file = c.file;
        if (c.message == nullptr) file[9] = 205; // a 204 body under a 205 header
        cMemoryStream stream = StreamOf(file);
        StderrCapture log;
        ParticleSystem system("particle", stream);
        const std::string text = log.Text();
        EXPECT_FALSE(system.IsValid());
        if (c.message != nullptr)
            EXPECT_NE(text.find(c.message), std::string::npos) << text;
        else
            EXPECT_NE(text.find("cut short"), std::string::npos) << text;
        // A refused system and its copy do nothing.
        system.emitting = true;
        system.Step(0.1f);
        ParticleSystem copy(system);
        copy.Step(0.1f);
        EXPECT_FALSE(copy.IsValid());
    }
}

TEST_F(ParticleSystemTest, BurstsAtEveryChangeOfKey) {
    ParticleFields fields;
    fields.rate = {5, 0, 0, 10, 0, 0};
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        auto system = Running(fields, loop);
        std::vector<uint32_t> live;
        for (int step = 0; step < 20; ++step) {
            system->Step(0.125f); // clock 0.125 x (step + 1)
            live.push_back(system->liveCount);
        }
        EXPECT_EQ(live[0], 5u);  // key 0
        EXPECT_EQ(live[8], 5u);  // clock 1.125: key 2
        EXPECT_EQ(live[9], 15u); // clock 1.25: key 3
        if (loop) {
            EXPECT_EQ(live[15], 20u); // clock 0: key 0 of the next period
            EXPECT_TRUE(system->emitting);
        } else {
            EXPECT_EQ(live[15], 15u);
            EXPECT_FALSE(system->emitting);
        }
    }
}

// The emission duration and clock are the caller's to set; the period of
// the file is only where the duration starts.
TEST_F(ParticleSystemTest, AnEmissionEndsAtItsDurationOrWrapsWhenLooping) {
    ParticleFields fields;
    fields.period = 2.0f;
    fields.rate = {1, 0, 0, 0, 0, 0};
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        auto system = Running(fields, loop);
        EXPECT_FLOAT_EQ(system->emissionDuration, 2.0f);
        system->emissionDuration = 0.5f;
        system->Step(0.25f);
        EXPECT_TRUE(system->emitting);
        EXPECT_FLOAT_EQ(system->emissionClock, 0.25f);
        system->Step(0.375f); // 0.625: past the duration
        EXPECT_EQ(system->emitting, loop);
        EXPECT_FLOAT_EQ(system->emissionClock, loop ? 0.125f : 0.0f);
        // A clock set far ahead wraps in one step, not one per period.
        system->emitting = true;
        system->emissionClock = 1.0e6f;
        system->Step(0.0f);
        EXPECT_EQ(system->emitting, loop);
        EXPECT_LT(system->emissionClock, 0.5f);
    }
}

// Under about 1e-9 s a clock of a frame's time no longer changes when the
// period is subtracted from it; below a millisecond a period means nothing.
TEST_F(ParticleSystemTest, ATooShortEmissionPeriodIsLengthenedWithAWarning) {
    ParticleFields fields;
    fields.rate = {1, 1, 1, 1, 1, 1};
    const float shortest = 0.001f;
    const struct {
        const char* why;
        float file, set;
    } cases[] = {
        {"the smallest positive float in the file", 1.4e-45f, 0.0f},
        {"a nanosecond in the file", 1.0e-9f, 0.0f},
        {"set by the caller", 2.0f, 1.0e-30f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fields.period = c.file;
        StderrCapture log;
        auto system = Running(fields, true);
        if (c.set > 0.0f) system->emissionDuration = c.set;
        for (int step = 0; step < 3; ++step)
            system->Step(0.016f);
        const std::string text = log.Text();
        EXPECT_EQ(system->emissionDuration, shortest);
        EXPECT_TRUE(system->emitting);
        EXPECT_LT(system->emissionClock, shortest);
        EXPECT_GT(system->liveCount, 0u);
        EXPECT_NE(text.find("is too short; 0.001 s is used"), std::string::npos) << text;
        size_t entries = 0;
        for (size_t at = text.find("too short"); at != std::string::npos; at = text.find("too short", at + 1))
            ++entries;
        EXPECT_EQ(entries, 1u) << "once, not once a frame";
    }
}

TEST_F(ParticleSystemTest, InterpolatedEmissionCarriesTheFraction) {
    ParticleFields fields;
    fields.interpolate = 1;
    fields.period = 1.0f;
    fields.rate = {10, 10, 10, 10, 10, 10};
    auto system = Running(fields, true);
    system->Step(0.125f);
    EXPECT_EQ(system->liveCount, 1u); // 1.25
    EXPECT_FLOAT_EQ(system->GetAccumulator(), 0.25f);
    for (int step = 1; step < 8; ++step)
        system->Step(0.125f);
    EXPECT_EQ(system->liveCount, 10u);
}

TEST_F(ParticleSystemTest, CapacityCapsSpawningAndKeepsTheFraction) {
    ParticleFields fields;
    fields.capacity = 3;
    fields.rate = {5.5f, 0, 0, 0, 0, 0};
    auto system = Running(fields);
    system->Step(0.125f);
    EXPECT_EQ(system->liveCount, 3u);
    EXPECT_FLOAT_EQ(system->GetAccumulator(), 0.5f);
}

TEST_F(ParticleSystemTest, AnInfiniteOrUndefinedRateNeitherOverflowsNorStopsEmission) {
    const float infinite = std::numeric_limits<float>::infinity();
    const float undefined = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* why;
        uint8_t interpolate;
        float rate;
        uint32_t live;
    } cases[] = {
        {"an infinite burst fills the capacity", 0, infinite, 3},
        {"an infinite interpolated rate fills the capacity", 1, infinite, 3},
        {"an undefined rate spawns nothing", 1, undefined, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ParticleFields fields;
        fields.capacity = 3;
        fields.interpolate = c.interpolate;
        fields.rate = {c.rate, c.rate, c.rate, c.rate, c.rate, c.rate};
        auto system = Running(fields, true);
        for (int step = 0; step < 4; ++step)
            system->Step(0.125f);
        EXPECT_EQ(system->liveCount, c.live);
        EXPECT_EQ(system->GetAccumulator(), 0.0f);
        EXPECT_TRUE(system->emitting);
    }
}

TEST_F(ParticleSystemTest, AParticleDiesBeforeItMoves) {
    ParticleFields fields;
    fields.life = {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f};
    fields.rate = {1, 0, 0, 0, 0, 0};
    fields.direction[0] = {1, 0, 0};
    fields.speed = {1, 1, 1, 1, 1, 1};
    auto system = Running(fields);
    system->Step(0.125f);
    ASSERT_EQ(system->liveCount, 1u);
    const uint32_t sprite = system->GetParticles()[0].sprite;
    EXPECT_FLOAT_EQ(system->GetBatch()->GetSprite(sprite).position.x, 12.5f); // moves when spawned
    system->Step(0.125f);
    EXPECT_EQ(system->liveCount, 0u);
    EXPECT_TRUE(system->GetBatch()->GetSprite(sprite).dead);
    EXPECT_FLOAT_EQ(system->GetBatch()->GetSprite(sprite).position.x, 12.5f);
}

TEST_F(ParticleSystemTest, SlowBouncesStopAndKillTheParticle) {
    auto system = Running(OneFallingOnTheFloor(0.5f, 0.2f, 1));
    system->position = {0, 0, 5};
    std::vector<float> factors;
    bool died = false;
    for (int step = 0; step < 400 && !died; ++step) {
        system->Step(0.02f);
        const Particle& particle = system->GetParticles()[0];
        if (particle.dead) {
            died = true;
        } else if (factors.empty() || factors.back() != particle.speedFactor) {
            factors.push_back(particle.speedFactor);
        }
    }
    EXPECT_TRUE(died);
    EXPECT_EQ(factors, (std::vector<float>{1.0f, 0.5f, 0.25f, 0.0f}));
}

// Particles are moved a block at a time: each of many particles, started
// from its own height, must end where it would have as the only particle
// of a system, to the bit.
TEST_F(ParticleSystemTest, ManyParticlesMoveAsEachWouldAlone) {
    constexpr uint32_t kMany = 150;
    ParticleFields fields;
    fields.capacity = kMany;
    fields.rate = {static_cast<float>(kMany), 0, 0, 0, 0, 0};
    fields.direction[0] = {1.0f, 0.5f, -2.0f};
    fields.speed = {1.0f, 1.5f, 0.5f, 2.0f, 1.0f, 1.0f};
    fields.rotation = {0.1f, 0, 0, 0, 0, 0};
    fields.gravityOn = 1;
    fields.gravity = 10.0f;
    fields.floorOn = 1;
    fields.floorHeight = -1.0f;
    fields.bounce = 0.6f;
    fields.minSpeedFactor = 0.01f;
    fields.life = {8, 8, 8, 8, 8, 8};
    auto many = Running(fields);
    many->position = {0, 0, 5};
    fields.capacity = 1;
    std::vector<std::unique_ptr<ParticleSystem>> alone;
    const auto startOf = [](uint32_t i) {
        const auto f = static_cast<float>(i);
        return Vector3{f, -2.0f * f, 0.1f * f};
    };
    constexpr float kStep = 0.02f;
    many->Step(kStep);
    ASSERT_EQ(many->liveCount, kMany);
    for (uint32_t i = 0; i < kMany; ++i) {
        many->GetBatch()->GetSprite(many->GetParticles()[i].sprite).position = startOf(i);
        alone.push_back(Running(fields));
        alone.back()->position = {0, 0, 5};
        alone.back()->Step(kStep);
        ASSERT_EQ(alone.back()->liveCount, 1u);
        alone.back()->GetBatch()->GetSprite(alone.back()->GetParticles()[0].sprite).position = startOf(i);
    }
    for (int step = 0; step < 200; ++step) {
        many->Step(kStep);
        for (const auto& system : alone)
            system->Step(kStep);
    }
    ASSERT_EQ(many->liveCount, kMany);
    uint32_t bounced = 0;
    for (uint32_t i = 0; i < kMany; ++i) {
        SCOPED_TRACE(testing::Message() << "particle " << i);
        const Particle& got = many->GetParticles()[i];
        const Particle& want = alone[i]->GetParticles()[0];
        const Vector3& at = many->GetBatch()->GetSprite(got.sprite).position;
        const Vector3& wantAt = alone[i]->GetBatch()->GetSprite(want.sprite).position;
        EXPECT_EQ((std::array{at.x, at.y, at.z}), (std::array{wantAt.x, wantAt.y, wantAt.z}));
        EXPECT_EQ((std::array{got.currentDirection.x, got.currentDirection.y, got.currentDirection.z}),
                  (std::array{want.currentDirection.x, want.currentDirection.y, want.currentDirection.z}));
        EXPECT_EQ(got.fallSpeed, want.fallSpeed);
        EXPECT_EQ(got.speedFactor, want.speedFactor);
        bounced += got.speedFactor < 1.0f ? 1u : 0u;
    }
    // The particles must have met the floor for the comparison to mean much.
    EXPECT_EQ(bounced, kMany);
}

// A particle resting on the floor bounces every update; with no minimum
// speed its factor shrinks by the bounce factor each time and then becomes
// 0, never a subnormal float, and it is not taken for a slow particle.
TEST_F(ParticleSystemTest, ARestingParticleSinksToAZeroSpeedFactor) {
    // A negative bounce factor (with a minimum below it) turns the particle
    // back at every bounce: its factor changes sign but sinks just the same.
    const struct {
        float bounce;
        float minSpeedFactor;
        uint8_t killSlow;
    } cases[] = {{0.5f, 0.0f, 1}, {0.75f, 0.0f, 1}, {0.1f, 0.0f, 0}, {-0.5f, -1.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "bounce " << c.bounce << ", kill slow " << int{c.killSlow});
        auto system = Running(OneFallingOnTheFloor(c.bounce, c.minSpeedFactor, c.killSlow));
        system->position = {0, 0, 5}; // one fall at full speed first
        std::vector<float> expected;
        for (float factor = 1.0f; std::fabs(factor) >= std::numeric_limits<float>::min(); factor *= c.bounce)
            expected.push_back(factor);
        expected.push_back(0.0f);

        std::vector<float> factors;
        bool subnormal = false;
        for (int step = 0; step < 600; ++step) {
            system->Step(0.02f);
            const Particle& particle = system->GetParticles()[0];
            ASSERT_FALSE(particle.dead) << "step " << step;
            subnormal = subnormal || std::fpclassify(particle.speedFactor) == FP_SUBNORMAL;
            if (factors.empty() || factors.back() != particle.speedFactor)
                factors.push_back(particle.speedFactor);
        }
        EXPECT_FALSE(subnormal);
        EXPECT_EQ(factors, expected);
        EXPECT_EQ(system->liveCount, 1u);
    }
}

TEST_F(ParticleSystemTest, DrawsTheGeneratorInTheOrderOfASpawn) {
    const struct {
        const char* why;
        uint32_t shape;
        bool allDirections;
        uint32_t draws;
    } cases[] = {
        {"point, one direction key", 0, false, 1 + 3 + 6 + 6},
        {"point, six direction keys", 0, true, 1 + 18 + 6 + 6},
        {"box, one direction key", 1, false, 3 + 1 + 3 + 6 + 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ParticleFields fields;
        fields.rate = {1, 0, 0, 0, 0, 0};
        fields.shape = c.shape;
        fields.direction[0] = {1, 0, 0};
        if (c.allDirections) fields.direction.fill({1, 0, 0});
        fields.speed = {2, 2, 2, 2, 2, 2};
        fields.speedVariation = {1, 1, 1, 1, 1, 1};
        fields.rotationVariation = {1, 1, 1, 1, 1, 1};
        auto system = Running(fields);
        Random::Reset();
        system->Step(0.125f);
        const uint32_t next = Random::Next();

        Random::Reset();
        std::vector<uint32_t> raws;
        for (uint32_t i = 0; i < c.draws; ++i)
            raws.push_back(Random::Next());
        EXPECT_EQ(next, Random::Next());
        // Speed keys take the six draws after the directions, then the rotations.
        const Particle& particle = system->GetParticles()[0];
        const auto spread = [](float centre, uint32_t raw) {
            return centre + (static_cast<float>(raw) * (1.0f / 32768.0f) * 2.0f - 1.0f);
        };
        EXPECT_FLOAT_EQ(particle.speedKeys[0], spread(2.0f, raws[c.draws - 12]));
        EXPECT_FLOAT_EQ(particle.rotationKeys[0], spread(0.0f, raws[c.draws - 6]));
        Random::Reset();
    }
}

TEST_F(ParticleSystemTest, APeriodOfZeroStopsEmission) {
    ParticleFields fields;
    fields.period = 0.0f;
    fields.rate = {5, 5, 5, 5, 5, 5};
    auto system = Running(fields, true);
    system->Step(0.125f);
    EXPECT_FALSE(system->emitting);
    EXPECT_EQ(system->liveCount, 0u);
}

TEST_F(ParticleSystemTest, BatchDrawsTheFartherSpriteFirst) {
    ParticleBatch batch(2, ShaderRef());
    const uint32_t nearer = batch.AddSprite({0, 0, 5}, 1.0f, {1, 0, 0, 1});
    const uint32_t farther = batch.AddSprite({0, 0, 0}, 1.0f, {0, 0, 1, 1});
    EXPECT_EQ(nearer, 1u); // the first sprite taken is capacity - 1
    EXPECT_EQ(farther, 0u);
    std::vector<platform::gpu::Vertex> vertices(8);
    // Identity view: the view axis is z; the camera stands at z 10.
    ASSERT_EQ(batch.BuildQuads({0, 0, 10}, Matrix4::Identity, vertices.data()), 2u);
    EXPECT_EQ(vertices[0].z, 0.0f);
    EXPECT_EQ(vertices[0].diffuse, 0xFF0000FFu);
    EXPECT_EQ(vertices[4].z, 5.0f);
    EXPECT_EQ(vertices[4].diffuse, 0xFFFF0000u);
    // Corners: -R-U, U-R, R-U, R+U.
    EXPECT_EQ(vertices[0].x, -1.0f);
    EXPECT_EQ(vertices[0].y, -1.0f);
    EXPECT_EQ(vertices[1].x, -1.0f);
    EXPECT_EQ(vertices[1].y, 1.0f);
    EXPECT_EQ(vertices[2].x, 1.0f);
    EXPECT_EQ(vertices[2].y, -1.0f);
    EXPECT_EQ(vertices[3].x, 1.0f);
    EXPECT_EQ(vertices[3].y, 1.0f);

    batch.SetDepthSort(false);
    ASSERT_EQ(batch.BuildQuads({0, 0, 10}, Matrix4::Identity, vertices.data()), 2u);
    EXPECT_EQ(vertices[0].z, 0.0f); // slot order: slot 0 first
    batch.RemoveSprite(farther);
    EXPECT_EQ(batch.BuildQuads({0, 0, 10}, Matrix4::Identity, vertices.data()), 1u);
}

TEST_F(ParticleSystemTest, BatchSortsNegativeAndEqualDepthsFarthestFirst) {
    const float zs[] = {3.0f, -2.0f, 0.0f, 3.0f, 100.5f, -0.0f, -40.0f};
    ParticleBatch batch(7, ShaderRef());
    std::vector<uint32_t> slots;
    for (const float z : zs)
        slots.push_back(batch.AddSprite({0, 0, z}, 1.0f, {1, 1, 1, 1}));
    std::vector<platform::gpu::Vertex> vertices(28);
    ASSERT_EQ(batch.BuildQuads({0, 0, 0}, Matrix4::Identity, vertices.data()), 7u);
    // Depth is -z here: the lowest z is the farthest; equal depths in slot order.
    std::vector<float> drawn;
    for (uint32_t k = 0; k < 7; ++k)
        drawn.push_back(vertices[4 * k].z);
    EXPECT_EQ(drawn, (std::vector<float>{-40.0f, -2.0f, 0.0f, -0.0f, 3.0f, 3.0f, 100.5f}));
    // Sprites take slots from 6 down: -0 lies in slot 1, 0 in slot 4.
    EXPECT_TRUE(std::signbit(drawn[2]));
    EXPECT_FALSE(std::signbit(drawn[3]));
}

// The instance boxes the quads that the last rebuild left in the mesh, and
// only as many as were drawn: the corners of a removed sprite stay in the
// vertex memory but are no longer named.
TEST_F(ParticleSystemTest, BatchBoundsCoverTheDrawnQuadsOnly) {
    ParticleBatch batch(4, ShaderRef());
    batch.AddSprite({0, 0, 0}, 1.0f, {1, 1, 1, 1});
    const uint32_t wide = batch.AddSprite({10, 0, 3}, 2.0f, {1, 1, 1, 1});
    batch.Update();
    batch.Update();
    const BoundingVolume& bounds = batch.GetInstance().bounds;
    const auto expectBox = [&bounds](const Vector3& low, const Vector3& high) {
        const Vector3& min = bounds.GetWorldMin();
        const Vector3& max = bounds.GetWorldMax();
        EXPECT_EQ((std::array{min.x, min.y, min.z}), (std::array{low.x, low.y, low.z}));
        EXPECT_EQ((std::array{max.x, max.y, max.z}), (std::array{high.x, high.y, high.z}));
    };
    expectBox({-1, -2, 0}, {12, 2, 3});

    batch.RemoveSprite(wide);
    batch.Update();
    batch.Update();
    expectBox({-1, -1, 0}, {1, 1, 0});
}

// The corners -R-U, U-R, R-U, R+U of a sprite, its right and up axes taken
// from the view's columns and, when turned, turned about p by the matrix
// Matrix4::RotateAxis makes of the view axis and the angle.
std::array<Vector3, 4> TurnedCorners(const Vector3& p, float size, float angle, const Matrix4& view) {
    const Vector3 right{view[0] * size, view[4] * size, view[8] * size};
    const Vector3 up{view[1] * size, view[5] * size, view[9] * size};
    Matrix4 turn;
    if (angle != 0.0f) turn.RotateAxis({view[2], view[6], view[10]}, angle);
    const std::array<Vector3, 4> offsets{Vector3{-right.x - up.x, -right.y - up.y, -right.z - up.z},
                                         Vector3{up.x - right.x, up.y - right.y, up.z - right.z},
                                         Vector3{right.x - up.x, right.y - up.y, right.z - up.z},
                                         Vector3{right.x + up.x, right.y + up.y, right.z + up.z}};
    std::array<Vector3, 4> corners{};
    for (size_t c = 0; c < 4; ++c) {
        Vector3 turned;
        turn.TransformVector(offsets[c], turned);
        corners[c] = {p.x + turned.x, p.y + turned.y, p.z + turned.z};
    }
    return corners;
}

// A view whose axes are a turn about a slanted axis, moved away from the origin.
Matrix4 SlantedView() {
    Matrix4 view;
    view.RotateAxis({1.0f, 2.0f, 3.0f}, 0.7f);
    view.Translate({4.0f, -5.0f, 6.0f});
    return view;
}

// Slot k of a batch without depth sort is quad k; each sprite turned by its
// own angle, so that sprites sharing one vector of the loop are told apart.
TEST_F(ParticleSystemTest, BatchTurnsEachSpriteAboutTheViewAxis) {
    const struct {
        Vector3 position;
        float size, rotation;
    } sprites[] = {
        {{1, 2, 3}, 2.0f, 1.57079637f}, {{0, 0, 0}, 1.0f, 0.0f},         {{-4, 1, 7}, 0.5f, 0.3f},
        {{2, -3, 1}, 3.0f, -2.0f},      {{5, 5, -5}, 1.5f, 3.14159274f}, {{-1, -1, -1}, 1.0f, 7.5f},
        {{3, 0, 2}, 0.25f, -100.0f},    {{0, 4, 0}, 2.5f, 1000.0f},      {{6, -2, 3}, 1.0f, 0.00002f},
        {{-7, 3, 0}, 4.0f, -0.6f},
    };
    constexpr auto kCount = static_cast<uint32_t>(std::size(sprites));
    ParticleBatch batch(kCount, ShaderRef());
    batch.SetDepthSort(false);
    for (uint32_t k = 0; k < kCount; ++k)
        batch.AddSprite({}, 1.0f, {1, 1, 1, 1});
    for (uint32_t k = 0; k < kCount; ++k) {
        ParticleSprite& sprite = batch.GetSprite(k);
        sprite.position = sprites[k].position;
        sprite.size = sprites[k].size;
        sprite.rotation = sprites[k].rotation;
    }
    const struct {
        const char* why;
        Matrix4 view;
    } views[] = {{"identity view", Matrix4::Identity}, {"slanted view", SlantedView()}};
    std::vector<platform::gpu::Vertex> vertices(4 * kCount);
    for (const auto& v : views) {
        SCOPED_TRACE(v.why);
        ASSERT_EQ(batch.BuildQuads({0, 0, 10}, v.view, vertices.data()), kCount);
        for (uint32_t k = 0; k < kCount; ++k) {
            SCOPED_TRACE(testing::Message() << "sprite " << k << ", rotation " << sprites[k].rotation);
            const auto expected =
                TurnedCorners(sprites[k].position, sprites[k].size, sprites[k].rotation, v.view);
            for (uint32_t c = 0; c < 4; ++c) {
                SCOPED_TRACE(testing::Message() << "corner " << c);
                const platform::gpu::Vertex& vertex = vertices[4 * k + c];
                EXPECT_NEAR(vertex.x, expected[c].x, 1e-4f);
                EXPECT_NEAR(vertex.y, expected[c].y, 1e-4f);
                EXPECT_NEAR(vertex.z, expected[c].z, 1e-4f);
            }
        }
    }
}

// Worked by hand: a quarter turn carries R onto -y and U onto x.
TEST_F(ParticleSystemTest, BatchQuarterTurnUnderTheIdentityView) {
    ParticleBatch batch(1, ShaderRef());
    const uint32_t slot = batch.AddSprite({1, 2, 3}, 2.0f, {1, 1, 1, 1});
    batch.GetSprite(slot).rotation = 1.57079637f;
    std::array<platform::gpu::Vertex, 4> vertices{};
    ASSERT_EQ(batch.BuildQuads({0, 0, 10}, Matrix4::Identity, vertices.data()), 1u);
    const float expected[4][3] = {{-1, 4, 3}, {3, 4, 3}, {-1, 0, 3}, {3, 0, 3}};
    for (uint32_t c = 0; c < 4; ++c) {
        SCOPED_TRACE(testing::Message() << "corner " << c);
        EXPECT_NEAR(vertices[c].x, expected[c][0], 1e-5f);
        EXPECT_NEAR(vertices[c].y, expected[c][1], 1e-5f);
        EXPECT_NEAR(vertices[c].z, expected[c][2], 1e-5f);
    }
}

// Below 0.00001 radians a sprite is not turned at all: its corners are the
// unturned ones to the bit, not a rounding away from them.
TEST_F(ParticleSystemTest, BatchLeavesATinyRotationUnturned) {
    for (const Matrix4& view : {Matrix4::Identity, SlantedView()}) {
        ParticleBatch batch(1, ShaderRef());
        const uint32_t slot = batch.AddSprite({1.3f, -2.7f, 3.1f}, 1.7f, {1, 1, 1, 1});
        std::array<platform::gpu::Vertex, 4> unturned{};
        ASSERT_EQ(batch.BuildQuads({0, 0, 10}, view, unturned.data()), 1u);
        for (const float rotation : {1e-6f, -1e-6f, 9e-6f}) {
            SCOPED_TRACE(rotation);
            batch.GetSprite(slot).rotation = rotation;
            std::array<platform::gpu::Vertex, 4> vertices{};
            ASSERT_EQ(batch.BuildQuads({0, 0, 10}, view, vertices.data()), 1u);
            for (uint32_t c = 0; c < 4; ++c) {
                EXPECT_EQ(vertices[c].x, unturned[c].x) << "corner " << c;
                EXPECT_EQ(vertices[c].y, unturned[c].y) << "corner " << c;
                EXPECT_EQ(vertices[c].z, unturned[c].z) << "corner " << c;
            }
        }
    }
}

// A colour that names its sprite: the red and green channels hold its number.
Color ColorOf(uint32_t id) {
    return {static_cast<float>(id & 0xFF) / 255.0f, static_cast<float>(id >> 8) / 255.0f, 0.5f, 1.0f};
}

// More sprites than the quads are built in at once, taken in shuffled slots:
// the order, the corners and the colours hold across the block boundaries.
TEST_F(ParticleSystemTest, BatchSortsAndBuildsManySpritesAcrossBlocks) {
    constexpr uint32_t kCount = 300;
    ParticleBatch batch(kCount, ShaderRef());
    std::vector<uint32_t> ids(kCount);
    for (uint32_t id = 0; id < kCount; ++id)
        ids[id] = id;
    std::mt19937 shuffle(7);
    std::shuffle(ids.begin(), ids.end(), shuffle);
    // Sprite id lies at z = id - 150: the lowest id is the farthest from a
    // camera up the z axis.
    const auto positionOf = [](uint32_t id) {
        const auto f = static_cast<float>(id);
        return Vector3{f * 0.5f, -f, f - 150.0f};
    };
    std::vector<uint32_t> slotOf(kCount);
    for (const uint32_t id : ids) {
        slotOf[id] = batch.AddSprite(positionOf(id), 0.5f + static_cast<float>(id % 7), ColorOf(id));
        batch.GetSprite(slotOf[id]).rotation = static_cast<float>(id) * 0.037f;
    }
    std::vector<platform::gpu::Vertex> vertices(4 * kCount);
    ASSERT_EQ(batch.BuildQuads({0, 0, 1000}, Matrix4::Identity, vertices.data()), kCount);
    for (uint32_t id = 0; id < kCount; ++id) {
        SCOPED_TRACE(testing::Message() << "quad " << id);
        const ParticleSprite& sprite = batch.GetSprite(slotOf[id]);
        const auto expected = TurnedCorners(sprite.position, sprite.size, sprite.rotation, Matrix4::Identity);
        for (uint32_t c = 0; c < 4; ++c) {
            const platform::gpu::Vertex& vertex = vertices[4 * id + c];
            EXPECT_NEAR(vertex.x, expected[c].x, 1e-4f) << "corner " << c;
            EXPECT_NEAR(vertex.y, expected[c].y, 1e-4f) << "corner " << c;
            EXPECT_EQ(vertex.z, sprite.position.z) << "corner " << c;
            EXPECT_EQ(vertex.diffuse, PackColor(ColorOf(id))) << "corner " << c;
        }
    }

    // Without the sort, quad k is slot k.
    batch.SetDepthSort(false);
    ASSERT_EQ(batch.BuildQuads({0, 0, 1000}, Matrix4::Identity, vertices.data()), kCount);
    for (uint32_t k = 0; k < kCount; ++k)
        EXPECT_EQ(vertices[4 * k].z, batch.GetSprite(k).position.z) << "quad " << k;
}

// Depths close together share their high bits, so the sort has digits in
// common across all keys; depths that differ in the last bits only, or in
// one middle group of bits only, must still come out farthest first.
TEST_F(ParticleSystemTest, BatchSortsDepthsThatShareTheirHighBits) {
    const struct {
        const char* why;
        float first;
        uint32_t ulps; // between neighbouring depths
    } cases[] = {
        {"last bits, positive z", 5.0f, 1},
        {"last bits, negative z", -5.0f, 1},
        {"middle bits", 3.0f, 1u << 11},
        {"high bits", 0.001f, 1u << 22},
        {"low and middle bits", -2.0f, (1u << 11) + 1},
        {"last bits around 1", 1.0f, 3},
    };
    constexpr uint32_t kCount = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<float> zs;
        for (uint32_t i = 0; i < kCount; ++i)
            zs.push_back(std::bit_cast<float>(std::bit_cast<uint32_t>(c.first) + i * c.ulps));
        if (c.ulps == 1) {
            ASSERT_EQ(zs[1], std::nextafter(zs[0], c.first > 0 ? 10.0f : -10.0f));
        }
        std::vector<float> shuffled = zs;
        std::mt19937 shuffle(11);
        std::shuffle(shuffled.begin(), shuffled.end(), shuffle);
        ParticleBatch batch(kCount, ShaderRef());
        for (const float z : shuffled)
            batch.AddSprite({0, 0, z}, 1.0f, {1, 1, 1, 1});
        std::vector<platform::gpu::Vertex> vertices(4 * kCount);
        ASSERT_EQ(batch.BuildQuads({0, 0, 0}, Matrix4::Identity, vertices.data()), kCount);
        // Depth is -z: the lowest z first.
        std::sort(zs.begin(), zs.end());
        std::vector<float> drawn;
        for (uint32_t k = 0; k < kCount; ++k)
            drawn.push_back(vertices[4 * k].z);
        EXPECT_EQ(drawn, zs);
    }
}

TEST_F(ParticleSystemTest, BatchKeepsSlotOrderForEqualDepths) {
    constexpr uint32_t kCount = 300;
    ParticleBatch batch(kCount, ShaderRef());
    for (uint32_t i = 0; i < kCount; ++i)
        batch.AddSprite({static_cast<float>(i), 0, 4.0f}, 1.0f, {1, 1, 1, 1});
    std::vector<platform::gpu::Vertex> vertices(4 * kCount);
    ASSERT_EQ(batch.BuildQuads({0, 0, 9}, Matrix4::Identity, vertices.data()), kCount);
    for (uint32_t k = 0; k < kCount; ++k)
        EXPECT_EQ(vertices[4 * k].x, batch.GetSprite(k).position.x - 1.0f) << "quad " << k;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

const struct PackedColor {
    Color color;
    uint32_t packed;
} kPackedColors[] = {
    {{1, 1, 1, 1}, 0xFFFFFFFF},
    {{0, 0, 0, 0}, 0x00000000},
    {{2, -1, 0.5f, 1}, 0xFFFF0080},
    {{0.2f, 0.4f, 0.6f, 0.8f}, 0xCC336699},
    {{0.001f, 0, 0, 0}, 0x00000000},
    {{kNaN, 1, 1, 1}, 0xFF00FFFF},
    {{1, 1, 1, kNaN}, 0x00FFFFFF},
    {{kNaN, 1e30f, -1e30f, 1}, 0xFF00FF00},
    {{kInfinity, -kInfinity, 0.5f, kNaN}, 0x00FF0080},
    {{-kNaN, 0.5f, 1e30f, 1e30f}, 0xFF0080FF},
};

TEST(PackColor, RoundsAndClampsEachChannel) {
    for (const auto& c : kPackedColors)
        EXPECT_EQ(PackColor(c.color), c.packed) << std::hex << c.packed;
}

// The quads pack their colours in a loop of their own; enough sprites that
// it runs over whole vectors, not only its tail.
TEST_F(ParticleSystemTest, BatchPacksTheSpriteColoursAsPackColor) {
    constexpr auto kKinds = static_cast<uint32_t>(std::size(kPackedColors));
    constexpr uint32_t kCount = 4 * kKinds + 3;
    ParticleBatch batch(kCount, ShaderRef());
    batch.SetDepthSort(false);
    for (uint32_t k = 0; k < kCount; ++k)
        batch.AddSprite({}, 1.0f, {});
    for (uint32_t k = 0; k < kCount; ++k)
        batch.GetSprite(k).color = kPackedColors[k % kKinds].color;
    std::vector<platform::gpu::Vertex> vertices(4 * kCount);
    ASSERT_EQ(batch.BuildQuads({0, 0, 10}, Matrix4::Identity, vertices.data()), kCount);
    for (uint32_t v = 0; v < 4 * kCount; ++v)
        EXPECT_EQ(vertices[v].diffuse, kPackedColors[v / 4 % kKinds].packed) << "vertex " << v << std::hex;
}

// The extremes of the box lie in different quads and, turned an eighth,
// each in a different corner of its quad.
TEST_F(ParticleSystemTest, BatchBoundsTakeEachExtremeFromItsOwnCorner) {
    const Vector3 positions[] = {{0, 0, 0}, {0, -20, 0}, {-30, 0, 0}, {0, 0, -5},
                                 {0, 0, 7}, {40, 0, 0},  {0, 50, 0}};
    constexpr auto kCount = static_cast<uint32_t>(std::size(positions));
    ParticleBatch batch(kCount, ShaderRef());
    batch.SetDepthSort(false);
    for (uint32_t k = 0; k < kCount; ++k)
        batch.AddSprite({}, 1.0f, {1, 1, 1, 1});
    for (uint32_t k = 0; k < kCount; ++k) {
        batch.GetSprite(k).position = positions[k];
        batch.GetSprite(k).rotation = 0.785398185f;
    }
    batch.Update();
    batch.Update();
    // An eighth turn puts the corners on the axes, sqrt 2 from the centre:
    // corner 0 lowest in y, 1 lowest in x, 2 highest in x, 3 highest in y.
    const float diagonal = std::sqrt(2.0f);
    const Vector3& min = batch.GetInstance().bounds.GetWorldMin();
    const Vector3& max = batch.GetInstance().bounds.GetWorldMax();
    EXPECT_NEAR(min.x, -30.0f - diagonal, 1e-4f);
    EXPECT_NEAR(min.y, -20.0f - diagonal, 1e-4f);
    EXPECT_NEAR(min.z, -5.0f, 1e-4f);
    EXPECT_NEAR(max.x, 40.0f + diagonal, 1e-4f);
    EXPECT_NEAR(max.y, 50.0f + diagonal, 1e-4f);
    EXPECT_NEAR(max.z, 7.0f, 1e-4f);
}

} // namespace
