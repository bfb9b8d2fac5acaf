/*
 * Checks how delegates compare and call, how cSharedPtr counts its owners, and how DeleteAll
 * treats a vector of raw pointers. The handlers leave traces that the tests read back: Listener
 * appends a number that tells method and argument apart, and the static handler raises a global
 * counter. Counted does the same for lifetimes by moving an int owned by the test up and down, so
 * that int has to outlive the objects that refer to it.
 */
#include "core/cDelegate.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Listener {
    void OnFlag(bool value) { seen.push_back(value ? 1 : 0); }
    void OnOther(bool value) { seen.push_back(value ? 10 : 20); }
    std::vector<int> seen;
};

int s_staticCalls = 0;
void StaticHandler(bool) { ++s_staticCalls; }
void OtherStaticHandler(bool) {}

struct Counted {
    explicit Counted(int& counter) : alive(counter) { ++alive; }
    virtual ~Counted() { --alive; }
    int& alive;
};

} // namespace

TEST(Delegate, EqualityOfBoundTargetsAndMethods) {
    Listener one, two;
    // Never called: only its address, which equals the static function's, is compared.
    auto* atTheFunction = reinterpret_cast<Listener*>(reinterpret_cast<uintptr_t>(&StaticHandler));
    // The row with two delegates bound alike expects true, so equality looks at the bound target
    // and method, not at which delegate object is held.
    const struct {
        const char*       why;
        DelegatePtr<bool> a, b;
        bool              equal;
    } cases[] = {
        {"both empty", {}, {}, true},
        {"empty against bound", {}, MakeDelegate(&one, &Listener::OnFlag), false},
        {"same object and method, two delegates", MakeDelegate(&one, &Listener::OnFlag),
         MakeDelegate(&one, &Listener::OnFlag), true},
        {"same object, other method", MakeDelegate(&one, &Listener::OnFlag),
         MakeDelegate(&one, &Listener::OnOther), false},
        {"other object, same method", MakeDelegate(&one, &Listener::OnFlag),
         MakeDelegate(&two, &Listener::OnFlag), false},
        {"same static function", MakeDelegate(&StaticHandler), MakeDelegate(&StaticHandler), true},
        {"two static functions", MakeDelegate(&StaticHandler), MakeDelegate(&OtherStaticHandler), false},
        {"static against member", MakeDelegate(&StaticHandler), MakeDelegate(&one, &Listener::OnFlag), false},
        {"static against member on an object at the function's address", MakeDelegate(&StaticHandler),
         MakeDelegate(atTheFunction, &Listener::OnFlag), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.a == c.b, c.equal);
        // Equality must be symmetric, which matters in the rows that mix empty, static and member
        // delegates.
        EXPECT_EQ(c.b == c.a, c.equal);
    }
}

TEST(Delegate, InvokesTheBoundFunction) {
    Listener listener;
    MakeDelegate(&listener, &Listener::OnFlag)->Invoke(true);
    MakeDelegate(&listener, &Listener::OnOther)->Invoke(false);
    // OnFlag(true) appends 1 and OnOther(false) appends 20, so the values prove both which method
    // ran and which argument arrived.
    EXPECT_EQ(listener.seen, (std::vector<int>{1, 20}));
    // The counter is shared by the whole test program, so it is reset before an exact count is
    // expected.
    s_staticCalls = 0;
    MakeDelegate(&StaticHandler)->Invoke(true);
    EXPECT_EQ(s_staticCalls, 1);
}

TEST(SharedPtr, CountsCopiesAndDeletesWithTheLast) {
    int alive = 0;
    {
        cSharedPtr<Counted> first(new Counted(alive));
        cSharedPtr<Counted> copy = first;
        EXPECT_EQ(first.UseCount(), 2);
        first = first; // self-assignment keeps the object and the count
        copy  = first; // so does assignment from a sharer
        EXPECT_EQ(first.UseCount(), 2);
        EXPECT_EQ(alive, 1);
        // The copy still owns the object, so this empties one pointer and deletes nothing.
        first.Release();
        EXPECT_EQ(first.Get(), nullptr);
        EXPECT_EQ(alive, 1);
        // The new object raises alive to 2 before Reset runs; dropping the old one, which has no
        // other owner, brings it back to 1.
        copy.Reset(new Counted(alive));
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(copy.UseCount(), 1);
    }
    EXPECT_EQ(alive, 0);
}

TEST(SharedPtr, EmptyCopiesStayEmpty) {
    cSharedPtr<Counted> empty;
    cSharedPtr<Counted> copy(empty);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(copy.UseCount(), 0);
    // Wrapping null counts as owning nothing, so the count is 0 and not 1.
    cSharedPtr<Counted> fromNull(nullptr);
    EXPECT_EQ(fromNull.UseCount(), 0);
}

TEST(DeleteAll, DeletesEveryElementAndEmptiesTheVector) {
    int                   alive = 0;
    // The null in the middle must not stop the loop: both real objects have to go for alive to
    // fall from 2 to 0.
    std::vector<Counted*> objects{new Counted(alive), nullptr, new Counted(alive)};
    DeleteAll(objects);
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(objects.empty());
}
