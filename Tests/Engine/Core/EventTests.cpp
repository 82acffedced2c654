/*
 * Raises events whose handlers change the subscriptions, destroy other subscribers or raise again,
 * and checks who still hears. Each listener adds its letter to a shared log, so the log gives the
 * order of calls.
 */
#include "Engine/Core/Event.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Listener : Owner {
    std::string& heard;
    char name;

    Listener(std::string& log, char letter) : heard(log), name(letter) {}
    void Hear() { heard += name; }
};

TEST(Event, ARaiseCallsWhoWasSubscribedWhenItBegan)
{
    std::string heard;
    Listener a(heard, 'a'), b(heard, 'b'), c(heard, 'c');
    Event<int> event;
    event.Subscribe(&a, [&](int depth) {
        a.Hear();
        if (depth > 0)
            return;
        event.Unsubscribe(&b, &Listener::Hear);
        event.Subscribe(&c, &Listener::Hear);
        // The inner raise sees the new list and adds a, then c. The outer one keeps its own, so b
        // is still called and c is not: aacb in all.
        event(1);
    });
    event.Subscribe(&b, &Listener::Hear);

    event(0);
    EXPECT_EQ(heard, "aacb");
}

TEST(Event, AHandlerMayDestroyALaterSubscriberAndTheEventItself)
{
    std::string heard;
    Listener a(heard, 'a'), c(heard, 'c');
    auto b = std::make_unique<Listener>(heard, 'b');
    auto event = std::make_unique<Event<>>();
    event->Subscribe(&a, [&] {
        // Unlike one that merely unsubscribed, a destroyed subscriber must not be called.
        b.reset();
        event.reset();
    });
    event->Subscribe(b.get(), &Listener::Hear);
    event->Subscribe(&c, &Listener::Hear);

    (*event)();
    EXPECT_EQ(heard, "c");
}

TEST(Event, SubscriptionsOfEndedOwnersDoNotPileUp)
{
    std::string heard;
    Event<> event;
    const auto before = Subscription::LiveCount();
    for (int round = 0; round < 100; ++round) {
        Listener passing(heard, 'x');
        event.Subscribe(&passing, &Listener::Hear);
    }
    // Dead subscriptions go when another is added, so only the last round's is left.
    EXPECT_EQ(Subscription::LiveCount(), before + 1);
}

} // namespace
} // namespace Engine
