#pragma once
// User data in a folder of its own: the GUI with a text table holding
// "expert", a data pack with the stages, and the byte builder that lays
// the files out by hand.
#include "core/Directory.h"
#include "core/Singletone.h"
#include "framework/cUserData.h"
#include "game/profile/GameProfileCreator.h"
#include "gui/GUISystem.h"
#include "gui/GUITextResource.h"
#include "gui/GUITextTable.h"
#include "render/RenderManagerTestSupport.h"
#include "resources/ResourceHandle.h"
#include "resources/cResourceManager.h"
#include "support/ProcessFolder.h"
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace user_data_test {

namespace fs = std::filesystem;

// Bytes in the order a format's description gives them.
class Bytes {
public:
    Bytes& Raw(std::string_view text) {
        m_bytes += text;
        return *this;
    }
    Bytes& U8(uint8_t value) {
        m_bytes.push_back(static_cast<char>(value));
        return *this;
    }
    Bytes& U32(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            U8(static_cast<uint8_t>(value >> shift));
        return *this;
    }
    Bytes& I32(int32_t value) { return U32(static_cast<uint32_t>(value)); }
    Bytes& F32(float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return U32(bits);
    }
    Bytes& Wide(std::u16string_view text) {
        U32(static_cast<uint32_t>(text.size()));
        for (const char16_t unit : text) {
            U8(static_cast<uint8_t>(unit & 0xFF));
            U8(static_cast<uint8_t>(unit >> 8));
        }
        return *this;
    }
    Bytes& Text(std::string_view text) {
        U32(static_cast<uint32_t>(text.size()));
        return Raw(text);
    }
    [[nodiscard]] const std::string& Get() const { return m_bytes; }
    operator const std::string&() const { return m_bytes; } // NOLINT: a builder reads as its bytes

private:
    std::string m_bytes;
};

inline constexpr const char* kTexts = R"(<?xml version="1.0"?>
<resources><resource name="en" type="text"><section name="s">
<text id="expert" text="Expert"/></section></resource></resources>)";

// Two locations: the first stage with its own records, the others without.
inline constexpr const char* kStages = R"(<?xml version="1.0"?>
<location><stage bestscore="250" besttime="60.5"/><stage/></location><location><stage/></location>)";

class UserDataTest : public render_test::RenderManagerTest {
protected:
    void SetUp() override {
        RenderManagerTest::SetUp();
        m_previous = GetWorkingDirectory();
        WriteText("data/texts/en.resource", kTexts);
        WriteText("data/game_config/stages.xml", kStages);
        ASSERT_TRUE(SetWorkingDirectory(m_folder.Path().string()));
        StartWindowed(1024, 768);
        GUISystem& gui = *GUISystem::Instance();
        gui.Init();
        cResourceManager::Instance()->GetPack("data");
        gui.GetTextTable()->SetResource(ResourceHandle<GUITextResource>("en"));
        fs::create_directories(User());
    }
    void TearDown() override {
        SingletoneBase::DestroyAll();
        SetWorkingDirectory(m_previous);
        RenderManagerTest::TearDown();
    }

    // The game's start-up step: both files read, the managers made.
    cUserData& Start() {
        cUserData& data = *cUserData::Instance();
        data.SetCreator(std::make_unique<GameProfileCreator>(User()));
        return data;
    }
    // As at the end of a run: both managers gone, their files written.
    static void Stop() {
        cUserData& data = *cUserData::Instance();
        data.profiles.reset();
        data.top_scores.reset();
    }

    [[nodiscard]] std::string User() const { return (m_folder.Path() / "user").string(); }
    // A file under "usersdata".
    [[nodiscard]] std::string Path(const std::string& relative) const {
        return (m_folder.Path() / "user" / "usersdata" / relative).string();
    }
    void Plant(const std::string& relative, const std::string& bytes) const {
        fs::create_directories(fs::path(Path(relative)).parent_path());
        std::ofstream(Path(relative), std::ios::binary) << bytes;
    }
    [[nodiscard]] std::string Read(const std::string& relative) const {
        std::ifstream in(Path(relative), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    [[nodiscard]] bool Exists(const std::string& relative) const { return fs::exists(Path(relative)); }

private:
    void WriteText(const std::string& relative, const char* text) const {
        const fs::path file = m_folder.Path() / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    ProcessFolder m_folder{"user_data_test"};
    std::string m_previous;
};

// The header of the profile list and the best-score file.
inline Bytes ListHeader(uint32_t version = 116) {
    return std::move(Bytes().Raw("ZWPMF").U32(version));
}

// The whole list file: the names, then the current one.
inline std::string ListFile(std::initializer_list<std::u16string_view> names, std::u16string_view current) {
    Bytes bytes = ListHeader();
    bytes.U32(static_cast<uint32_t>(names.size()));
    for (const std::u16string_view name : names)
        bytes.Wide(name);
    return bytes.Wide(current);
}

// A profile file of a new player, with the given money.
inline std::string DefaultProfile(int32_t money = 0, uint32_t version = 102) {
    Bytes bytes;
    bytes.Raw("ZWPRF").U32(version);
    bytes.U32(0).U32(0).I32(money).I32(0); // spare words, money, score
    for (int list = 0; list < 3; ++list) { // general, power-up and totem upgrades
        bytes.U32(5);
        for (int pair = 0; pair < 5; ++pair)
            bytes.I32(0).I32(0);
    }
    bytes.U32(0).U32(0);        // chosen totems, chosen power-ups
    bytes.I32(0).I32(0).I32(0); // furthest location, furthest stage, current location
    bytes.U32(10);              // trophy levels
    for (int trophy = 0; trophy < 10; ++trophy)
        bytes.I32(0);
    bytes.I32(0).U8(0).I32(0).I32(0); // spare number, intro done, no-spell levels, spells used
    bytes.U32(0).I32(0);              // won levels, coins total
    bytes.U32(0).U32(0);              // medals, spare strings
    bytes.U32(28);                    // hint flags
    for (int hint = 0; hint < 28; ++hint)
        bytes.U8(0);
    bytes.U32(0).U32(0); // seen dialogues, played mini-games
    return bytes;
}

} // namespace user_data_test
