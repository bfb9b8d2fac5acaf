/*
 * Tests reference-counted resources: a handle loads its resource with the first reference and
 * unloads it with the last, and registries find resources by name and type. The fixture writes a
 * small folder, registers a type that counts its loads and unloads, and mounts the folder; the
 * tests then take and drop references and compare the counters. Manager and registries are shared
 * by the whole process, and the last two tests tear them down while references are still held.
 */
#include "CountedResource.h"
#include "ResourceTestSupport.h"
#include "core/cMemoryStream.h"
#include "core/cXmlNode.h"
#include "resources/ResourceHandle.h"
#include "resources/cDataResource.h"
#include "resources/cXmlResource.h"
#include <functional>
#include <string>
#include <vector>

namespace {

class ResourceTest : public ResourceFolderTest {
protected:
    void SetUp() override {
        ResourceFolderTest::SetUp();
        // Names come from the path inside the pack: the folder keeps its case, the file name is
        // lower-cased and the extension dropped, so Levels/One.cnt is found as Levels\one. A file
        // at the top gets a leading backslash, so both.cnt and both.xml share the name \both and
        // differ only in type.
        WriteFile("data/Levels/One.cnt", "1");
        WriteFile("data/Levels/Two.cnt", "2");
        WriteFile("data/both.cnt", "c");
        WriteFile("data/both.xml", "<both/>");
        WriteFile("data/only.cnt", "c");
        WriteFile("data/Config/Game.xml", "<game speed=\"1\"/>");
        WriteFile("data/Config/Stages.xml", "<?xml version=\"1.0\"?>\n<!-- two locations and a shop -->\n"
                                            "<location id=\"0\"><stage/></location>\n"
                                            "<location id=\"1\"><stage/><stage/></location>\n<shop/>\n");
        manager = cResourceManager::Instance();
        CountedResource::RegisterWith(*manager);
        manager->GetPack("data");
    }

    // Looks in the registry without taking a reference, so the counts a test compares start at 0.
    // at() throws on an unknown name, which fails the test before a bad pointer is used.
    static CountedResource& Counted(const std::string& name) {
        return *ResourceRegistry<CountedResource>::GetMap().at(name);
    }

    cResourceManager* manager = nullptr;
};

} // namespace

TEST_F(ResourceTest, HandlesCountReferencesAcrossCopyReassignmentAndDestruction) {
    CountedResource& one = Counted("Levels\\one");
    CountedResource& two = Counted("Levels\\two");
    ResourceHandle<CountedResource> a, b, c;
    // The rows build on one another, each giving the totals after its step. Three handles on one
    // make 3; b moving to two leaves 2; c losing its name leaves 1; releasing a brings 0 and the
    // first unload.
    const struct {
        const char* step;
        std::function<void()> act;
        int32_t oneCount, oneLoads, oneUnloads, twoCount;
    } steps[] = {
        {"a set by name loads", [&] { a.SetByName("Levels\\one"); }, 1, 1, 0, 0},
        {"a copy adds a reference", [&] { b = a; }, 2, 1, 0, 0},
        {"a copy constructed adds one", [&] { c = ResourceHandle<CountedResource>(b); }, 3, 1, 0, 0},
        {"self-assignment keeps it",
         [&] {
             auto& same = a;
             a = same;
         },
         3, 1, 0, 0},
        {"setting the name held keeps it loaded", [&] { a.SetByName(std::string("Levels\\one")); }, 3, 1, 0,
         0},
        {"reassigning b moves its reference", [&] { b.SetByName("Levels\\two"); }, 2, 1, 0, 1},
        {"an unknown name empties c", [&] { c.SetByName("Levels\\three"); }, 1, 1, 0, 1},
        {"the last release unloads", [&] { a.Release(); }, 0, 1, 1, 1},
        {"a new reference loads again", [&] { c = ResourceHandle<CountedResource>("Levels\\one"); }, 1, 2, 1,
         1},
        {"moving keeps the count", [&] { a = std::move(c); }, 1, 2, 1, 1},
        {"assigning an empty handle releases", [&] { a = ResourceHandle<CountedResource>(); }, 0, 2, 2, 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        EXPECT_EQ(one.GetRefCount(), s.oneCount);
        EXPECT_EQ(one.loads, s.oneLoads);
        EXPECT_EQ(one.unloads, s.oneUnloads);
        EXPECT_EQ(two.GetRefCount(), s.twoCount);
    }
    EXPECT_FALSE(c);
    b.Release();
    EXPECT_EQ(two.unloads, 1);
}

TEST_F(ResourceTest, ReleaseBelowOneChangesNothing) {
    CountedResource& one = Counted("Levels\\one");
    // At a count of 0 Release stays at 0 and runs no Unload; a null resource is told apart by -1.
    EXPECT_EQ(one.Release(), 0);
    EXPECT_EQ(one.unloads, 0);
    EXPECT_EQ(cResource::ReleaseViaManager(nullptr), -1);
}

TEST_F(ResourceTest, FindsANameOnlyAsTheTypeAskedFor) {
    auto* counted = manager->Find<CountedResource>("\\both");
    auto* xml = manager->Find<cXmlResource>("\\both");
    ASSERT_NE(counted, nullptr);
    ASSERT_NE(xml, nullptr);
    EXPECT_STREQ(counted->GetTypeName(), "counted");
    EXPECT_STREQ(xml->GetTypeName(), "xml");
    EXPECT_NE(xml->GetDocument().GetRoot().FindChild("both"), nullptr);

    // \only exists as a counted resource but not as XML, so it is logged as missing. The empty
    // name returns null without a line, which is why the log holds exactly one.
    testing::internal::CaptureStderr();
    EXPECT_EQ(manager->Find<cXmlResource>("\\only"), nullptr);
    EXPECT_EQ(manager->Find<cXmlResource>(""), nullptr);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, "Resource:\\only not found\n");
    cResource::ReleaseViaManager(counted);
    cResource::ReleaseViaManager(xml);
}

TEST_F(ResourceTest, XmlKeepsItsDocumentWhenUnloadedAndParsesAgainOnTheNextReference) {
    {
        ResourceHandle<cXmlResource> config("Config\\game");
        ASSERT_TRUE(config);
        EXPECT_EQ(config->GetDocument().GetRoot().FindChild("game")->FindAttribute("speed")->GetValue(), "1");
    }
    // The handle left its scope above, which took the count to 0. Reading the registry adds no
    // reference, so the document seen here is the one kept after unloading.
    cXmlResource& xml = *ResourceRegistry<cXmlResource>::GetMap().at("Config\\game");
    EXPECT_EQ(xml.GetRefCount(), 0);
    EXPECT_NE(xml.GetDocument().GetRoot().FindChild("game"), nullptr);

    // Changing the file tells a second parse from the kept document: the count goes from 0 to 1
    // again, and only a fresh read can give 2.
    WriteFile("data/Config/Game.xml", "<game speed=\"2\"/>");
    ResourceHandle<cXmlResource> again("Config\\game");
    EXPECT_EQ(again->GetDocument().GetRoot().FindChild("game")->FindAttribute("speed")->GetValue(), "2");
}

// Files of several top-level elements (a stages file of two locations) keep
// each apart under the root "default"; the settings file's reader merges.
TEST_F(ResourceTest, XmlKeepsEachTopLevelElementApartUnderDefault) {
    ResourceHandle<cXmlResource> stages("Config\\stages");
    ASSERT_TRUE(stages);
    const cXmlNode& root = stages->GetDocument().GetRoot();
    EXPECT_EQ(root.GetName(), "default");
    std::vector<std::string> children;
    for (const cXmlNode* child = root.GetFirstChild(); child != nullptr; child = child->GetNext()) {
        const cXmlNode* id = child->FindAttribute("id");
        uint32_t count = 0;
        for (const cXmlNode* stage = child->GetFirstChild(); stage != nullptr; stage = stage->GetNext())
            ++count;
        // Name, id and number of children: the second location, id 1 with two stages, gives
        // location1:2, and shop, which has neither, gives shop:0.
        children.push_back(child->GetName() + (id != nullptr ? id->GetValue() : "") + ":" +
                           std::to_string(count));
    }
    EXPECT_EQ(children, (std::vector<std::string>{"location0:1", "location1:2", "shop:0"}));
}

TEST_F(ResourceTest, TheLaterOfTwoResourcesOfOneNameIsFoundAndEitherUnregistersTheName) {
    cDataResource first("\\twin", ResourceDataSource()), second("\\twin", ResourceDataSource());
    first.Register();
    second.Register();
    EXPECT_EQ(GetResourceNameRegistry().at("\\twin"), &second);
    EXPECT_EQ(ResourceRegistry<cDataResource>::GetMap().at("\\twin"), &second);
    // Removal goes by name and not by object, so first takes out the entries that point at second.
    first.Unregister();
    EXPECT_EQ(GetResourceNameRegistry().count("\\twin"), 0u);
    EXPECT_EQ(ResourceRegistry<cDataResource>::GetMap().count("\\twin"), 0u);
    second.Unregister(); // nothing left to remove
}

class DataSourceTest : public HeadlessTest {};

TEST_F(DataSourceTest, ReadsNothingWithoutStreamOrPathAndAMissingFileAsEmpty) {
    ResourceDataSource nothing;
    cMemoryStream target;
    EXPECT_FALSE(nothing.ReadInto(target));
    EXPECT_EQ(nothing.GetSize(), 0u);
    EXPECT_EQ(nothing.GetStream(), nullptr);

    testing::internal::CaptureStderr(); // the file layer logs the missing file
    ResourceDataSource missing("no\\such\\file.xml");
    // A missing file counts as read with 0 bytes, so a true result does not prove that the file
    // exists.
    EXPECT_TRUE(missing.ReadInto(target));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(target.GetSize(), 0u);
}

namespace {

// A resource that holds a handle on another resource, as forms hold their
// scenes and fonts their shaders.
class HolderResource : public cResource {
public:
    using cResource::cResource;
    static cResource* Create(const std::string& name, const ResourceDataSource& source) {
        return new HolderResource(name, source);
    }
    // Taking the handle loads the target in turn. The result is true even when the target is not
    // found, so the test checks held on its own.
    bool Load() override {
        held.SetByName("\\target");
        return true;
    }
    bool Unload() override {
        held.Release();
        return true;
    }
    void Register() override {
        cResource::Register();
        ResourceRegistry<HolderResource>::Enter(GetName(), this);
    }
    void Unregister() override {
        cResource::Unregister();
        ResourceRegistry<HolderResource>::Remove(GetName());
    }
    [[nodiscard]] const char* GetTypeName() const override { return "holder"; }

    ResourceHandle<CountedResource> held;
};

} // namespace

TEST_F(ResourceTest, ShutDownNeverReleasesIntoADeletedResource) {
    // Pack "a" is deleted first; the holder in pack "b" still references its
    // resource when it is deleted after it.
    WriteFile("a/target.cnt", "t");
    WriteFile("b/holder.hold", "h");
    manager->RegisterType("holder", &HolderResource::Create);
    manager->RegisterExtension("hold", "holder");
    manager->GetPack("a");
    manager->GetPack("b");
    ResourceHandle<HolderResource> holder("\\holder");
    ASSERT_TRUE(holder);
    ASSERT_TRUE(holder->held);
    ResourceHandle<cXmlResource> outlivesTheManager("Config\\game");
    // Three references are live here: holder, the one inside it on the target, and the XML.
    SingletoneBase::DestroyAll();
    EXPECT_TRUE(GetResourceNameRegistry().empty());
    holder = ResourceHandle<HolderResource>(); // after the packs are gone: does nothing
    outlivesTheManager = ResourceHandle<cXmlResource>();
}

TEST_F(ResourceTest, ExitingWithMountedPacksTouchesNoDestroyedRegistry) {
    // At exit the singletons are deleted after the static objects made
    // during mounting; the packs unregister their resources then.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style starts the test program again and runs this test from the top in the
    // child, SetUp included. std::exit does not destroy locals, so held keeps its reference while
    // the statics go. Status 3 marks a resource that was not found.
    EXPECT_EXIT(
        {
            ResourceHandle<cXmlResource> held("Config\\game");
            const int status = held ? 0 : 3;
            // The exit skips TearDown: the child removes its folder itself.
            std::error_code ignored;
            std::filesystem::remove_all(Root(), ignored);
            std::exit(status);
        },
        testing::ExitedWithCode(0), "");
}
