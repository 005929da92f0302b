/*
 * Checks that callbacks and handles notice when the object they belong to is gone, and that
 * callback lists cope with duplicates and with their own destruction. The owners derive from
 * Tracked, which lets a Ref or a bound callback ask whether they still live.
 */
#include <gtest/gtest.h>

#include "platform/base/Callback.h"

namespace velmora {
namespace {

struct Counter : Tracked {
    int total = 0;
    void add(int amount) { total += amount; }
    void subtract(int amount) { total -= amount; }
};

TEST(Callback, IsSkippedOnceItsOwnerIsGone) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> handle = *counter;
    const CallbackOf<int> method = bind(counter.get(), &Counter::add);
    // The captured raw pointer dangles after the reset below, so the callback must check its owner
    // before it runs the lambda.
    const Callback lambda = bind(counter.get(), [owner = counter.get()] { owner->add(1); });
    method(2);
    lambda();
    EXPECT_EQ(handle->total, 3);

    counter.reset();
    method(2);
    lambda();
    EXPECT_FALSE(method);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->add(1), DeadReference);
}

// Makes its life flag with the first handle, so ending or destroying it before any handle exists
// is a case of its own.
struct Seldom : Tracked {
    Seldom() : Tracked(FlagOnFirstHandle{}) {}
    void end() { expire(); }
};

TEST(Ref, AFlagMadeWithTheFirstHandleDiesWithItsObject) {
    auto object = std::make_unique<Seldom>();
    const Ref<Seldom> first = *object;
    const Ref<Seldom> second = *object;
    EXPECT_TRUE(first && second);
    EXPECT_EQ(first.get(), second.get());
    object.reset();
    EXPECT_FALSE(first || second);

    Seldom ended;
    ended.end();
    EXPECT_FALSE(Ref<Seldom>(ended));
    std::make_unique<Seldom>().reset();
}

TEST(CallbackList, KnowsAHandlerByOwnerAndMethod) {
    Counter first, second;
    CallbackList<int> list;
    list.add(bind(&first, &Counter::add));
    list.add(bind(&first, &Counter::add));
    list.add(bind(&second, &Counter::add));
    list.remove(bind(&second, &Counter::subtract));
    list(5);
    list.remove(bind(&first, &Counter::add));
    list(1);
    // The second `add` of the same owner and method was ignored, otherwise 5 would have been
    // counted twice. `second` has 5 + 1, since removing `subtract` did not match its `add`.
    EXPECT_EQ(first.total, 5);
    EXPECT_EQ(second.total, 6);
}

TEST(CallbackList, SurvivesAHandlerThatDestroysIt) {
    auto list = std::make_unique<CallbackList<>>();
    std::string order;
    *list = [&, mark = std::string("first ")] {
        // `mark` is read after the list is gone, so the running handler must outlive the list, and
        // the second handler must still get its turn.
        list.reset();
        order += mark;
    };
    list->add([&] { order += "second"; });
    (*list)();
    EXPECT_EQ(order, "first second");
}

}  // namespace
}  // namespace velmora
