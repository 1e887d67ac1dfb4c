// The running boost record and the game model's list of running boosts: the time left and its
// clamps on the test clock, the server's end-time text, lengthening a booster, and the replacement
// rules of the list operations.
#include "model/state/booster.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/state/game.hpp"

namespace bluegray {
namespace {

using namespace std::chrono;

// 22:00 UTC on the test day, which puts the 23:00 end time used further down exactly 3600 seconds
// ahead. sys_days is converted through its time since the epoch because Clock has a time point
// type of its own.
const Clock::TimePoint kNow = Clock::TimePoint(sys_days{year{2026} / 12 / 27}.time_since_epoch()) + hours(22);

// Keeps the list's order, since the replacement rules are also about where the new booster lands.
std::vector<std::string> Names(const Game& game) {
    std::vector<std::string> names;
    for (const auto& booster : game.ActiveBoosts) names.push_back(booster->BoosterName);
    return names;
}

TEST(BoosterTest, TimeLeftIsClampedAndAPermanentBoosterIsMinusOne) {
    // Holds the clock at kNow, so the seconds left are exact and do not depend on how long the
    // test takes.
    ScopedTestClock clock(kNow);
    struct Case {
        const char* what;
        Clock::Ticks fromNow;
        std::int32_t timeLeft;
        bool expired;
    };
    // Seconds are cut, not rounded: 90.5 gives 90. Half a second therefore gives 0 and already
    // counts as expired although the end is still ahead, and an end in the past gives 0 rather
    // than a negative number.
    const Case cases[] = {
        {"far ahead", Seconds(20'000'000), 9'999'999, false},
        {"ninety seconds and a half", Milliseconds(90'500), 90, false},
        {"half a second", Milliseconds(500), 0, true},
        {"an hour ago", -Seconds(3600), 0, true},
    };
    for (const Case& c : cases) {
        const Booster booster("researchSpeedBooster", 10, kNow + c.fromNow);
        EXPECT_EQ(booster.TimeLeft(), c.timeLeft) << c.what;
        EXPECT_EQ(booster.Expired(), c.expired) << c.what;
    }
    // The constructor that takes the value first and no end time makes a permanent booster. Its -1
    // is a marker and must not be read as expired.
    const Booster skin(0, "castleSkin");
    EXPECT_EQ(skin.TimeLeft(), Booster::PermanentTimeLeft);
    EXPECT_FALSE(skin.Expired());
    EXPECT_EQ(skin.TimeLeftString(), "CastleSkinPermanent");
    // The server-corrected clock counts, not the device's.
    Clock::SetOffset(Seconds(100));
    // With the clock corrected by 100 seconds, 300 ahead of the uncorrected time leaves 200.
    EXPECT_EQ(Booster("x", 0, kNow + Seconds(300)).TimeLeft(), 200);
}

TEST(BoosterTest, TheServersEndTimeMustBeExact) {
    ScopedTestClock clock(kNow);
    struct Case {
        const char* finishAt;
        std::int32_t timeLeft;
    };
    const Case cases[] = {
        {"2026-12-27T23:00:00.000Z", 3600},
        {"2026-12-27 23:00:00.000Z", 0},  // no T
        {"2026-12-27T23:00:00Z", 0},      // no milliseconds
        {"tomorrow", 0},
    };
    for (const Case& c : cases) {
        // An end time that cannot be read leaves 0 seconds but does not stop the rest: the bonus
        // of 25 is still taken.
        const Booster booster(
            boost::json::parse(std::string(R"({"finishAt": ")") + c.finishAt + R"(", "bonus": 25})"),
            "troopAttackBooster");
        EXPECT_EQ(booster.TimeLeft(), c.timeLeft) << c.finishAt;
        EXPECT_EQ(booster.BonusValue, 25u);
        EXPECT_EQ(booster.BoosterName, "troopAttackBooster");
    }
    // A missing key leaves its field as it was.
    Booster booster("peaceShield", 7, kNow + Seconds(60));
    // The number may arrive as text. finishAt is absent, so the 60 seconds remain.
    booster.UpdateBooster(boost::json::parse(R"({"bonus": "12"})"));
    EXPECT_EQ(booster.TimeLeft(), 60);
    EXPECT_EQ(booster.BonusValue, 12u);
}

TEST(BoosterTest, SetupLengthensARunningBoosterAndRestartsAnEndedOne) {
    ScopedTestClock clock(kNow);
    Booster running("marchSpeedBooster", 0, kNow + Seconds(100));
    // The new time is added to what is left, 100 + 50, while the bonus is replaced.
    running.SetupBooster(50, 20);
    EXPECT_EQ(running.TimeLeft(), 150);
    EXPECT_EQ(running.BonusValue, 20u);

    Booster ended("marchSpeedBooster", 0, kNow - Seconds(1000));
    // Counts from now. Adding to the old end would leave the booster 950 seconds in the past.
    ended.SetupBooster(50, 20);
    EXPECT_EQ(ended.TimeLeft(), 50);

    Booster permanent(0, "castleSkin");
    // Setting up a permanent booster turns it into a timed one that starts now.
    permanent.SetupBooster(30, 0);
    EXPECT_FALSE(permanent.IsPermanent);
    EXPECT_EQ(permanent.TimeLeft(), 30);

    const Booster fresh(3600, 10, "troopAttackBooster", false);
    EXPECT_EQ(fresh.TimeLeft(), 3600);
    EXPECT_FALSE(fresh.IsGlobalBuff);
}

TEST(BoosterTest, TheListReplacesBoostersByItsRules) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        std::string operation;  // "add", "frenzy", "expertise", "remove"
        std::string name;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"the same name goes, the new one is last",
         {"troopAttackBooster", "peaceShield", "troopAttackBooster"},
         "add",
         "troopAttackBooster",
         {"peaceShield", "troopAttackBooster"}},
        {"war frenzy without one running ends the shield",
         {"peaceShield", "marchSpeedBooster"},
         "frenzy",
         "warFrenzyBooster",
         {"marchSpeedBooster", "warFrenzyBooster"}},
        {"war frenzy replaces a running one and keeps the shield",
         {"warFrenzyBooster", "peaceShield"},
         "frenzy",
         "warFrenzyBooster",
         {"peaceShield", "warFrenzyBooster"}},
        {"an expertise replaces every name that contains it",
         {"expertise_troop_attack", "x_expertise_troop_attack_y", "peaceShield"},
         "expertise",
         "expertise_troop_attack",
         {"peaceShield", "expertise_troop_attack"}},
        {"an empty expertise name removes nothing", {"peaceShield"}, "expertise", "", {"peaceShield", ""}},
        {"remove takes every booster of the name",
         {"peaceShield", "a", "peaceShield"},
         "remove",
         "peaceShield",
         {"a"}},
    };
    for (const Case& c : cases) {
        // A Game of its own for each case, so no list carries over and the singleton is not
        // touched.
        Game game;
        for (const std::string& name : c.before)
            game.ActiveBoosts.push_back(std::make_shared<Booster>(0u, name));
        auto booster = std::make_shared<Booster>(0u, c.name);
        if (c.operation == "add") game.AddActiveBoost(booster);
        if (c.operation == "frenzy") game.AddActiveBoostWarFrenzy(booster);
        // Expertise matches by containment, so "x_expertise_troop_attack_y" goes too. Every string
        // contains the empty one, which is why an empty name has to remove nothing instead of
        // clearing the list.
        if (c.operation == "expertise") game.AddActiveBoostExpertise(booster);
        if (c.operation == "remove") game.RemoveActiveBooster(c.name);
        EXPECT_EQ(Names(game), c.after) << c.what;
        if (c.operation != "remove") {
            // Compares the pointer: the list ends with the very booster passed in, not an older
            // one of the same name.
            EXPECT_EQ(game.ActiveBoosts.back(), booster) << c.what;
        }
    }
}

}  // namespace
}  // namespace bluegray
