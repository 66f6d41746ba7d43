/*
 * Checks how delegates compare, hash, copy and call, and what they do once their target is gone. A
 * delegate made by Bind is equal to another with the same target and method, so a freshly bound
 * one can stand for an earlier one, for instance as a map key. Deletion is noticed for targets
 * derived from Object, such as Counter; for PlainCounter nothing is watched, and the caller has to
 * keep the object alive.
 */
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include <gtest/gtest.h>

#include "platform/engine/core/Object.h"
#include "platform/engine/events/Delegate.h"

namespace engine {
namespace {

class Counter : public Object {
public:
    Counter() : Object("counter") {}
    int Add(int amount) { return total += amount; }
    int Subtract(int amount) { return total -= amount; }
    [[nodiscard]] int Read() const { return total; }
    int total = 0;
};

// Not an engine object: nothing to watch.
struct PlainCounter {
    int Add(int amount) { return total += amount; }
    int total = 0;
};

class Base {
public:
    virtual ~Base() = default;
    virtual int Value() { return 1; }
};
class Derived : public Base {
public:
    int Value() override { return 2; }
};

int Twice(int value) {
    return value * 2;
}
int Thrice(int value) {
    return value * 3;
}

using IntDelegate = Delegate<int(int)>;

TEST(DelegateTest, TheSameMethodOnTheSameObjectIsTheSameDelegate) {
    Counter counter;
    Counter other;
    const auto add = IntDelegate::Bind(&counter, &Counter::Add);
    EXPECT_EQ(add, IntDelegate::Bind(&counter, &Counter::Add));
    // Equal delegates must also hash alike, or a lookup in an unordered map would miss them.
    EXPECT_EQ(std::hash<IntDelegate>{}(add),
              std::hash<IntDelegate>{}(IntDelegate::Bind(&counter, &Counter::Add)));
    EXPECT_NE(add, IntDelegate::Bind(&other, &Counter::Add));
    EXPECT_NE(add, IntDelegate::Bind(&counter, &Counter::Subtract));
    EXPECT_EQ(add(5), 5);
    EXPECT_EQ(counter.total, 5);
}

TEST(DelegateTest, AVirtualMethodBindsTheSameThroughBaseOrDerivedPointers) {
    Derived derived;
    Base* base = &derived;
    // The method is named through Base in both cases, so the delegates are equal, yet the call is
    // still virtual and gives Derived's 2.
    const auto throughBase = Delegate<int()>::Bind(base, &Base::Value);
    EXPECT_EQ(throughBase, Delegate<int()>::Bind(&derived, &Base::Value));
    EXPECT_EQ(throughBase(), 2);
}

TEST(DelegateTest, FunctionsCompareByFunctionAndLambdasOnlyWithTheirCopies) {
    EXPECT_EQ(IntDelegate{&Twice}, IntDelegate{Twice});
    EXPECT_NE(IntDelegate{&Twice}, IntDelegate{&Thrice});
    EXPECT_EQ(IntDelegate{&Thrice}(3), 9);

    const IntDelegate lambda{[](int v) { return v + 1; }};
    const IntDelegate copy = lambda;
    EXPECT_EQ(lambda, copy);
    // The text is the same, but lambdas cannot be compared by content, so one made separately
    // counts as different.
    EXPECT_NE(lambda, IntDelegate{[](int v) { return v + 1; }});
    EXPECT_EQ(copy(1), 2);
}

TEST(DelegateTest, CopiesOfALambdaShareItsState) {
    int calls = 0;
    // The counter "seen" lives inside the lambda. The first call makes it 1 and the call through
    // the copy 2; had the copy a state of its own, calls would end at 1.
    const Action<> first{[&calls, seen = 0]() mutable { calls = ++seen; }};
    const Action<> second = first;
    first();
    second();
    EXPECT_EQ(calls, 2);
}

TEST(DelegateTest, ADeletedEngineObjectIsNoLongerCalled) {
    auto counter = std::make_unique<Counter>();
    const auto add = IntDelegate::Bind(counter.get(), &Counter::Add);
    EXPECT_TRUE(add.IsAlive());
    counter.reset();
    EXPECT_FALSE(add.IsAlive());
    // Being bound and being alive are separate questions: the delegate still has a target, though
    // a deleted one. Calling it skips the method and gives the return type's default, 0.
    EXPECT_TRUE(static_cast<bool>(add));
    EXPECT_EQ(add(5), 0);
}

TEST(DelegateTest, ALambdaBoundToAnOwnerDiesWithIt) {
    int calls = 0;
    auto owner = std::make_unique<Counter>();
    // The owner is only watched, not passed to the lambda. The call after its deletion does
    // nothing, so the count stays at 1.
    const auto guarded = Action<>::Bind(owner.get(), [&calls] { ++calls; });
    guarded();
    owner.reset();
    guarded();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(guarded.IsAlive());
}

TEST(DelegateTest, PlainObjectsAreNotWatched) {
    PlainCounter plain;
    const auto add = IntDelegate::Bind(&plain, &PlainCounter::Add);
    // True for as long as the delegate is bound, as a plain object has no way to tell of its end.
    EXPECT_TRUE(add.IsAlive());
    EXPECT_EQ(add(4), 4);
    EXPECT_EQ(add.Target(), &plain);
}

TEST(DelegateTest, EmptyDelegatesDoNothing) {
    const IntDelegate empty;
    EXPECT_FALSE(empty);
    EXPECT_FALSE(empty.IsAlive());
    EXPECT_EQ(empty(3), 0);
    EXPECT_EQ(empty, nullptr);
    // A typed null function pointer, and the null object below, give an empty delegate rather than
    // one that fails when called.
    int (*none)(int) = nullptr;
    EXPECT_EQ(IntDelegate{none}, empty);
    EXPECT_EQ(IntDelegate::Bind(static_cast<Counter*>(nullptr), &Counter::Add), empty);
}

TEST(DelegateTest, ConstMethodsBindOnConstObjects) {
    Counter counter;
    counter.total = 7;
    const Counter& view = counter;
    const auto read = Delegate<int()>::Bind(&view, &Counter::Read);
    EXPECT_EQ(read(), 7);
    // Whether the pointer was const plays no part in equality; the object and the method decide.
    EXPECT_EQ(read, Delegate<int()>::Bind(&counter, &Counter::Read));
}

TEST(DelegateTest, MakeDelegateTakesTheMethodsSignature) {
    Counter counter;
    const auto add = MakeDelegate(&counter, &Counter::Add);
    // Checked at compile time; the const comes from the variable's declaration, not from
    // MakeDelegate.
    static_assert(std::is_same_v<decltype(add), const IntDelegate>);
    const auto read = MakeDelegate(&counter, &Counter::Read);
    // The const of the method is not part of the delegate's signature.
    static_assert(std::is_same_v<decltype(read), const Delegate<int()>>);
    EXPECT_EQ(MakeDelegate(&Twice), IntDelegate{&Twice});
}

TEST(DelegateTest, EqualDelegatesFindTheSameMapEntry) {
    Counter a;
    Counter b;
    // The two maps rest on different things: this one on the delegates' ordering, the other on
    // hash and equality.
    std::map<Action<int>, std::string> ordered;
    std::unordered_map<Action<int>, std::string> hashed;
    for (auto* counter : {&a, &b}) {
        // Add returns an int while Action returns nothing; the method can still be bound and its
        // result is dropped.
        ordered[Action<int>::Bind(counter, &Counter::Add)] = counter == &a ? "a" : "b";
        hashed[Action<int>::Bind(counter, &Counter::Add)] = counter == &a ? "a" : "b";
    }
    // Bound afresh, yet it finds the entry made in the loop and overwrites it, so the size stays
    // 2.
    ordered[Action<int>::Bind(&a, &Counter::Add)] = "a again";
    EXPECT_EQ(ordered.size(), 2U);
    EXPECT_EQ(ordered.at(Action<int>::Bind(&a, &Counter::Add)), "a again");
    EXPECT_EQ(hashed.at(Action<int>::Bind(&b, &Counter::Add)), "b");
    // The same object with another method is another key.
    EXPECT_FALSE(hashed.contains(Action<int>::Bind(&b, &Counter::Subtract)));
}

}  // namespace
}  // namespace engine
