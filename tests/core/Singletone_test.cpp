/*
 * Checks the order in which DestroyAll deletes singletons, by letting each destructor add a letter
 * to a shared record. New instances go to the front of the list, so the newest is deleted first
 * unless AddDependency(x, y) moves y to just before x. A test creates its instances in a chosen
 * order, calls DestroyAll and compares the letters. The record outlives the singletons, so it is
 * cleared before each test and each table row.
 */
#include "core/Singletone.h"
#include "support/HeadlessTest.h"
#include <string>
#include <vector>

namespace {

// The record is made on first use, so a destructor can write to it without any earlier setup.
std::vector<std::string>& Deleted() {
    static std::vector<std::string> deleted;
    return deleted;
}

// Each letter makes a class of its own and with it a separate instance.
template <char Name>
class Named : public Singletone<Named<Name>> {
public:
    ~Named() override { Deleted().push_back(std::string(1, Name)); }
};
using A = Named<'A'>;
using B = Named<'B'>;
using C = Named<'C'>;
using D = Named<'D'>;

// A destructor that fetches a singleton that does not exist yet.
class Reviver : public Singletone<Reviver> {
public:
    // The letter is written before D is created, so R comes first in the record.
    ~Reviver() override {
        Deleted().push_back("R");
        D::Instance();
    }
};

class SingletoneTest : public HeadlessTest {
protected:
    // The record is cleared last, so letters written during the base set-up do not count.
    void SetUp() override {
        HeadlessTest::SetUp();
        Deleted().clear();
    }
};

} // namespace

TEST_F(SingletoneTest, DeletesNewestFirstWithDeclaredDependencies) {
    enum Step { None, CAfterA, SameTwice, BAlreadyBeforeA, AbsentArgument };
    const struct {
        const char*              why;
        Step                     step;
        std::vector<std::string> expected;
    } cases[] = {
        {"creation order only", None, {"C", "B", "A"}},
        {"A moved just before C", CAfterA, {"A", "C", "B"}},
        {"the same pointer twice", SameTwice, {"C", "B", "A"}},
        {"B already directly in front of A", BAlreadyBeforeA, {"C", "B", "A"}},
        {"an argument not in the list", AbsentArgument, {"C", "B", "A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Deleted().clear();
        A* a = A::Instance();
        B* b = B::Instance();
        C* cc = C::Instance();
        // A null pointer stands for an argument that is not in the list. It is tried in both
        // places, and neither call may change the order.
        SingletoneBase* stranger = nullptr;
        switch (c.step) {
        case None: break;
        case CAfterA: SingletoneBase::AddDependency(cc, a); break;
        case SameTwice: SingletoneBase::AddDependency(b, b); break;
        case BAlreadyBeforeA: SingletoneBase::AddDependency(a, b); break;
        case AbsentArgument:
            SingletoneBase::AddDependency(a, stranger);
            SingletoneBase::AddDependency(stranger, a);
            break;
        }
        // This leaves no instance behind, so the next row creates A, B and C anew and in the same
        // order.
        SingletoneBase::DestroyAll();
        EXPECT_EQ(Deleted(), c.expected);
    }
}

TEST_F(SingletoneTest, DependencyMovesOnlyTheSecondArgument) {
    A* a = A::Instance();
    B::Instance();
    C::Instance();
    D* d = D::Instance();
    // List is D C B A; moving A before D leaves C B in their order.
    SingletoneBase::AddDependency(d, a);
    SingletoneBase::DestroyAll();
    EXPECT_EQ(Deleted(), (std::vector<std::string>{"A", "D", "C", "B"}));
}

// D enters at the front of the list while A is still waiting, so it is deleted before A. A loop
// that remembered its next element before deleting Reviver would go on to A first.
TEST_F(SingletoneTest, DestructorThatCreatesASingletonHasItDeletedToo) {
    A::Instance();
    Reviver::Instance();
    SingletoneBase::DestroyAll();
    EXPECT_EQ(Deleted(), (std::vector<std::string>{"R", "D", "A"}));
    EXPECT_FALSE(D::Exists());
}

TEST_F(SingletoneTest, InstanceAfterDeletionMakesAFreshOne) {
    A* first = A::Instance();
    EXPECT_TRUE(A::Exists());
    EXPECT_EQ(A::Instance(), first);
    SingletoneBase::DestroyAll();
    EXPECT_FALSE(A::Exists());
    // The new address is not compared with the old one, because the memory may be used again. The
    // two letters in the record prove that there were two objects.
    A* second = A::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(A::Exists());
    SingletoneBase::DestroyAll();
    EXPECT_EQ(Deleted(), (std::vector<std::string>{"A", "A"}));
}
