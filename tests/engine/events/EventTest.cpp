/*
 * Tests how an event stores, calls and gives up its handlers. Handlers either append to a shared
 * journal, which shows who ran and in what order, or change a counter, which shows how many ran.
 * The cases go from removal by an equal delegate, by a stored copy and by a token, through changes
 * and deletions in the middle of a raise, to copies of an event and use from several threads.
 * Compile-time checks fix which argument types can be used to unsubscribe.
 */
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Object.h"
#include "platform/engine/events/Event.h"

namespace engine {
namespace {

// Records every call into a shared journal, so tests can check who was called and in what order.
class Recorder : public Object {
public:
    // The base is initialised before the members, so it gets the label while the string is still
    // intact, and the move into label_ comes after. The journal is held by reference and must
    // outlive the recorder.
    Recorder(std::string label, std::vector<std::string>& journal)
        : Object(label), label_(std::move(label)), journal_(journal) {}
    // Label "a" raised with 1 writes "a1".
    void OnRaised(int value) { journal_.push_back(label_ + std::to_string(value)); }
    // Writes a different text from OnRaised, "aother1" for label "a" and value 1, so that two
    // methods bound to one object can be told apart.
    void OnOther(int value) { journal_.push_back(label_ + "other" + std::to_string(value)); }

private:
    std::string label_;
    std::vector<std::string>& journal_;
};

using Journal = std::vector<std::string>;

TEST(EventTest, RaisesInSubscriptionOrderAndRevokesByAnEqualDelegate) {
    Journal journal;
    Recorder a{"a", journal};
    Recorder b{"b", journal};
    Event<int> event;
    event.Subscribe(&a, &Recorder::OnRaised);
    event += Action<int>::Bind(&b, &Recorder::OnRaised);
    event.Subscribe(&a, &Recorder::OnOther);
    event.Invoke(1);
    EXPECT_EQ(journal, (Journal{"a1", "b1", "aother1"}));

    // The delegate to remove is built anew from the same object and method, so removal must
    // compare what is bound and not the identity of the stored handler.
    EXPECT_TRUE(event.Unsubscribe(&a, &Recorder::OnRaised));
    event -= Action<int>::Bind(&b, &Recorder::OnRaised);
    // The line above has already taken out b's handler, so there is no match left and the result
    // is false.
    EXPECT_FALSE(event.Unsubscribe(&b, &Recorder::OnRaised));
    journal.clear();
    event(2);
    EXPECT_EQ(journal, (Journal{"aother2"}));
}

// With a, b, a subscribed, dropping the last a leaves a, b. Dropping the first would leave b, a,
// and the journal would read "b0", "a0".
TEST(EventTest, UnsubscribeRemovesTheLastAddedOfEqualHandlers) {
    Journal journal;
    Recorder a{"a", journal};
    Recorder b{"b", journal};
    Event<int> event;
    event.Subscribe(&a, &Recorder::OnRaised);
    event.Subscribe(&b, &Recorder::OnRaised);
    event.Subscribe(&a, &Recorder::OnRaised);
    EXPECT_EQ(event.Count(), 3U);
    event.Unsubscribe(&a, &Recorder::OnRaised);
    event.Invoke(0);
    EXPECT_EQ(journal, (Journal{"a0", "b0"}));
}

TEST(EventTest, ARaiseCallsTheHandlersSubscribedWhenItBegan) {
    Journal journal;
    Recorder late{"late", journal};
    Recorder removed{"removed", journal};
    Event<int> event;
    // Changes the event from inside its own raise: one handler is added and one that has not had
    // its turn yet is removed. Neither change may affect the raise in progress.
    event += [&](int) {
        journal.emplace_back("first");
        event.Subscribe(&late, &Recorder::OnRaised);
        event.Unsubscribe(&removed, &Recorder::OnRaised);
    };
    event.Subscribe(&removed, &Recorder::OnRaised);

    event.Invoke(1);
    // The removed handler still runs and the late one does not, because the raise works on the
    // handlers present when it began.
    EXPECT_EQ(journal, (Journal{"first", "removed1"}));
    journal.clear();
    event.Invoke(2);
    // The second copy of `late`, added during this raise, waits for the next one.
    EXPECT_EQ(journal, (Journal{"first", "late2"}));
    // The lambda and two copies of the late handler, one from each raise.
    EXPECT_EQ(event.Count(), 3U);
}

// The first object dies before the raise and the second during it, so checking for live objects
// once at the start would not be enough.
TEST(EventTest, SkipsAndDropsHandlersWhoseObjectWasDeleted) {
    Journal journal;
    auto doomed = std::make_unique<Recorder>("doomed", journal);
    auto killedMidRaise = std::make_unique<Recorder>("killed", journal);
    Recorder survivor{"survivor", journal};
    Event<int> event;
    event.Subscribe(doomed.get(), &Recorder::OnRaised);
    // Runs ahead of the handler bound to the object it deletes, so that handler must be found dead
    // when its turn comes.
    event += [&](int) { killedMidRaise.reset(); };
    event.Subscribe(killedMidRaise.get(), &Recorder::OnRaised);
    event.Subscribe(&survivor, &Recorder::OnRaised);
    doomed.reset();

    // Four handlers were subscribed, and the one bound to the deleted object no longer counts.
    EXPECT_EQ(event.Count(), 3U);
    event.Invoke(7);
    EXPECT_EQ(journal, (Journal{"survivor7"}));
    // The lambda and the survivor remain once the object deleted during the raise has gone too.
    EXPECT_EQ(event.Count(), 2U);
    EXPECT_FALSE(event.Contains(Action<int>{}));
}

TEST(EventTest, LambdaHandlersAreRevokedThroughTheirCopy) {
    int calls = 0;
    Event<> event;
    // Keeping the action in a variable is what makes later removal possible, since a copy of it
    // equals the one that was subscribed.
    const Action<> handler{[&calls] { ++calls; }};
    event += handler;
    event += [&calls] { calls += 10; };
    event -= Action<>{[&calls] { ++calls; }};  // a different lambda: nothing removed
    EXPECT_EQ(event.Count(), 2U);
    event -= handler;
    event.Invoke();
    // The handler that adds 1 was removed before the raise, so the one that adds 10 ran alone.
    EXPECT_EQ(calls, 10);
    event.Clear();
    EXPECT_TRUE(event.Empty());
    event.Invoke();
    EXPECT_EQ(calls, 10);
}

// The same handler is subscribed twice, so comparing delegates could not tell the two apart, but
// their tokens differ.
TEST(EventTest, ATokenTakesBackExactlyTheSubscriptionThatMadeIt) {
    int calls = 0;
    Event<> event;
    Event<> other;
    const Action<> handler{[&calls] { ++calls; }};
    const Subscription first = event += handler;
    const Subscription second = event += handler;
    const Subscription unrelated = other += [] {};
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);

    // A token from another event matches nothing here and leaves both subscriptions in place.
    EXPECT_FALSE(event.Unsubscribe(unrelated));
    event -= first;
    // A token works once; using it again reports false and must not take the equal second
    // subscription.
    EXPECT_FALSE(event.Unsubscribe(first));
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.Unsubscribe(second));
    EXPECT_TRUE(event.Empty());
    // Subscribing an empty handler yields a token that tests as false.
    EXPECT_FALSE(event += Action<>{});
}

// What unsubscribing takes: what it can match, and nothing that would silently match nothing.
template <class Argument>
constexpr bool kCanUnsubscribe = requires(Event<int>& event, Argument argument) {
    // Both spellings must compile for the constant to be true, so the operator and the method have
    // to accept the argument.
    event -= argument;
    event.Unsubscribe(argument);
};
void Ignore(int /*value*/) {}
using Lambda = decltype([](int) {});
static_assert(kCanUnsubscribe<Subscription>);
static_assert(kCanUnsubscribe<Action<int>>);
static_assert(kCanUnsubscribe<decltype(&Ignore)>);
// A lambda passed directly would become a new delegate equal to no stored one, so it is refused at
// compile time. Callers keep the Action or the token instead.
static_assert(!kCanUnsubscribe<Lambda>);
static_assert(!kCanUnsubscribe<std::function<void(int)>>);

TEST(EventTest, EmptyHandlersAreNotSubscribed) {
    Event<int> event;
    event += Action<int>{};
    EXPECT_TRUE(event.Empty());
}

TEST(EventTest, ACopyKeepsTheHandlersButChangesApart) {
    int calls = 0;
    Event<> original;
    original += [&calls] { ++calls; };
    Event<> copy = original;
    copy += [&calls] { calls += 100; };
    original.Invoke();
    copy.Invoke();
    // The original adds 1. The copy runs the shared handler and its own, adding 1 and 100, which
    // makes 102.
    EXPECT_EQ(calls, 102);
}

TEST(EventTest, SubscribingAndRaisingFromSeveralThreadsIsSafe) {
    Event<int> event;
    std::atomic<int> total{0};
    const Action<int> counting{[&total](int value) { total += value; }};
    event += counting;
    std::vector<std::jthread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&event] {
            for (int i = 0; i < 500; ++i) {
                // Made afresh in each round, so a thread takes back its own handler and not one
                // that another thread has just added.
                const Action<int> transient{[](int) {}};
                event += transient;
                event.Invoke(1);
                event -= transient;
            }
        });
    }
    // Destroying a jthread joins it, so all the raises are done before the totals are read.
    threads.clear();
    // The counting handler stays subscribed throughout, so each of the 2000 raises adds exactly 1,
    // whatever transient handlers are present.
    EXPECT_EQ(total.load(), 4 * 500);
    EXPECT_EQ(event.Count(), 1U);
}

}  // namespace
}  // namespace engine
