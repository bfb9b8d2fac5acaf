#include "ModelTestSupport.h"
#include "RenderTestSupport.h"
#include "core/Random.h"
#include "render/model/ModelInstance.h"
#include "render/particle/ParticleSystem.h"
#include "render/shader/ShaderRef.h"
#include "support/HeadlessTest.h"
#include <array>
#include <cmath>
#include <gtest/gtest.h>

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
    ParticleFields fields;
    fields.rate = {1, 0, 0, 0, 0, 0};
    fields.direction[0] = {0, 0, -1};
    fields.speed = {1, 1, 1, 1, 1, 1};
    fields.gravityOn = 1;
    fields.gravity = 10.0f;
    fields.floorOn = 1;
    fields.bounce = 0.5f;
    fields.minSpeedFactor = 0.2f;
    fields.killSlow = 1;
    auto system = Running(fields);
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

TEST(PackColor, RoundsAndClampsEachChannel) {
    const struct {
        Color color;
        uint32_t packed;
    } cases[] = {
        {{1, 1, 1, 1}, 0xFFFFFFFF},      {{0, 0, 0, 0}, 0x00000000},
        {{2, -1, 0.5f, 1}, 0xFFFF0080},  {{0.2f, 0.4f, 0.6f, 0.8f}, 0xCC336699},
        {{0.001f, 0, 0, 0}, 0x00000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackColor(c.color), c.packed) << std::hex << c.packed;
}

} // namespace
