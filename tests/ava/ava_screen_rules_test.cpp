// The duel screens' rules as tables: the event tab's buttons by stage, rank and registration; slot
// labels and counts; the event modal's state line at each tick; the prize rows by claim state; the
// members' order and availability counts.
#include "ava/ui/ava_screen_rules.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace bluegray {
namespace {

using ava_rules::AvARewardType;
using ava_rules::StateTick;
using Stage = AvAStages::Type;
using Claim = GameEventPrize::ClaimedStatus;

// The caption invites to register only for rank 4 or 5, during the registration, while not
// registered yet. Otherwise the button may still be shown, with the other caption: rank 3 in the
// registration sees it that way.
TEST(AvAScreenRulesTest, TheRegisterButtonByStageRankAndRegistration) {
    struct Case {
        bool inAlliance;
        Stage stage;
        bool registered;
        int rank;
        bool shown, registerCaption;
    } cases[] = {
        {true, Stage::Registration, false, 4, true, true},
        {true, Stage::Registration, true, 5, true, false},
        {true, Stage::Registration, false, 3, true, false},
        {true, Stage::Battle, true, 3, true, false},
        {true, Stage::Matchmaking, false, 5, false, false},
        {false, Stage::Registration, false, 5, false, false},
    };
    // The stage is cast to int for the message because a scoped enum has no stream output of its
    // own.
    for (const Case& c : cases) {
        const auto view = ava_rules::RegisterButton(c.inAlliance, true, c.stage, c.registered, c.rank);
        EXPECT_EQ(view.shown, c.shown) << static_cast<int>(c.stage) << " rank " << c.rank;
        EXPECT_EQ(view.registerCaption, c.registerCaption) << static_cast<int>(c.stage) << " rank " << c.rank;
    }
    // The second argument alone is changed here: with an event, these inputs would show the
    // button.
    EXPECT_FALSE(ava_rules::RegisterButton(true, false, Stage::Registration, false, 5).shown) << "no event";
}

// What counts depends on the stage. In the battle being ranked and not having left is enough, and
// qualification is ignored; in the claim stage qualification is needed as well. In the preparation
// even a player who meets all three conditions sees no button.
TEST(AvAScreenRulesTest, TheBattlefieldButtonShowsToARankedPlayerWhoHasNotLeft) {
    struct Case {
        Stage stage;
        bool left, ranked, qualified, shown;
    } cases[] = {
        {Stage::Battle, false, true, false, true},   {Stage::Battle, false, false, true, false},
        {Stage::Battle, true, true, true, false},    {Stage::ClaimBy, false, true, true, true},
        {Stage::ClaimBy, false, true, false, false}, {Stage::Preparation, false, true, true, false},
    };
    // The three flags are printed after the stage as 0 or 1, so a failing row can be found without
    // a name.
    for (const Case& c : cases)
        EXPECT_EQ(ava_rules::BattlefieldButtonShown(c.stage, c.left, c.ranked, c.qualified), c.shown)
            << static_cast<int>(c.stage) << c.left << c.ranked << c.qualified;
}

TEST(AvAScreenRulesTest, SlotLabelsAreUtcAndCountsShowTheLimit) {
    // 1 May 2024 18:00 UTC.
    const Clock::TimePoint start{std::chrono::duration_cast<Clock::Ticks>(std::chrono::seconds(1714586400))};
    // 5400 s is an hour and a half, so a slot from 18:00 ends at 19:30.
    EXPECT_EQ(ava_rules::SlotLabel(start, 5400), "UTC 01 May 18:00-19:30");
    // 23400 s is six and a half hours: the end falls on 2 May, but the label keeps the start's
    // date and only the end's time wraps.
    EXPECT_EQ(ava_rules::SlotLabel(start, 23400), "UTC 01 May 18:00-00:30") << "past midnight";
    EXPECT_EQ(ava_rules::SlotCount("Available", 3, 20), "Available 3 / 20");
}

// Ranks 4 and 5 are the officers. Each refusal differs from an accepted call in one argument, so
// it shows which condition failed.
TEST(AvAScreenRulesTest, OnlyOfficersChooseTheSlotAndOnlyDuringTheRegistration) {
    EXPECT_TRUE(ava_rules::MayChooseSlot(true, Stage::Registration, 4));
    EXPECT_TRUE(ava_rules::MayChooseSlot(true, Stage::Registration, 5));
    EXPECT_FALSE(ava_rules::MayChooseSlot(true, Stage::Registration, 3));
    EXPECT_FALSE(ava_rules::MayChooseSlot(true, Stage::Matchmaking, 4));
    EXPECT_FALSE(ava_rules::MayChooseSlot(false, Stage::Registration, 5)) << "a refresh keeps interactivity";
    EXPECT_TRUE(ava_rules::RegisterActionShown(4, Stage::Battle));
    EXPECT_FALSE(ava_rules::RegisterActionShown(5, Stage::Battle));
    EXPECT_TRUE(ava_rules::RegisterActionShown(5, Stage::Registration));
    // All three conditions must hold: clearing the flag or going down to rank 3 is enough to hide
    // the button.
    EXPECT_TRUE(ava_rules::UpdateButtonShown(true, Stage::Registration, 4));
    EXPECT_FALSE(ava_rules::UpdateButtonShown(false, Stage::Registration, 4));
    EXPECT_FALSE(ava_rules::UpdateButtonShown(true, Stage::Registration, 3));
}

// Builds a member whose name spells out "power/rank", for example "900/5", so a test can read the
// sorted order from the names. Without a slot list the member has marked no availability.
std::shared_ptr<AllianceMember> AvARulesMember(std::uint64_t power, std::uint32_t rank,
                                               std::vector<std::uint32_t> slots = {}) {
    auto member = std::make_shared<AllianceMember>(power, std::to_string(power) + "/" + std::to_string(rank));
    member->Rank = rank;
    member->AvASelectedSlots = std::move(slots);
    return member;
}

// Higher power comes first, and equal power is settled by the higher rank: 1000/1 precedes both
// 900s although its rank is the lowest, then 900/5 precedes 900/3. The null entry is dropped,
// leaving three of four.
TEST(AvAScreenRulesTest, MembersSortByPowerThenRankAndCountOncePerMarkedSlot) {
    const auto sorted = ava_rules::SortedMembers(
        {AvARulesMember(900, 3), AvARulesMember(900, 5), AvARulesMember(1000, 1), nullptr});
    // Checked with ASSERT because the lines below index up to 2.
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0]->Name, "1000/1");
    EXPECT_EQ(sorted[1]->Name, "900/5");
    EXPECT_EQ(sorted[2]->Name, "900/3");
    const auto counts = ava_rules::AvailabilityBySlot(
        {AvARulesMember(1, 1, {0, 1}), AvARulesMember(1, 1, {1}), AvARulesMember(1, 1)});
    // Slots {0, 1} and {1} give one mark for slot 0 and two for slot 1; the third member marked
    // none and adds nothing, not even an entry with 0.
    EXPECT_EQ(counts, (std::map<std::uint32_t, std::int32_t>{{0, 1}, {1, 2}}));
}

// A tick depends on the stage now and the stage at the previous tick, so the button refreshes
// happen on a change, not at every tick. In these rows the announced lines go with stats false and
// the board lines with stats true.
TEST(AvAScreenRulesTest, TheStateLineAtEachTick) {
    using L = StateTick::Line;
    // The members up to matched are the inputs of Tick and the rest its expected result; what only
    // names the row in a failure message.
    struct Case {
        const char* what;
        Stage stage, previous;
        bool endPassed, stats, pass, registered, matched;
        L line;
        const char* term;
        bool stop, battlefield, registerButton, keepStage;
    } cases[] = {
        {"registration", Stage::Registration, Stage::Registration, false, false, false, false, false,
         L::AnnouncedCountdown, "", false, false, false, false},
        {"matchmaking, registered", Stage::Matchmaking, Stage::Registration, false, false, false, true, false,
         L::AnnouncedCountdown, "", false, false, true, false},
        {"matchmaking, not registered", Stage::Matchmaking, Stage::Matchmaking, false, false, false, false,
         false, L::AnnouncedText, "AvaEventNotRegistered", true, false, false, false},
        {"preparation just after matchmaking", Stage::Preparation, Stage::Matchmaking, false, false, false,
         true, false, L::Nothing, "", false, false, false, false},
        {"battle, not matched", Stage::Battle, Stage::Battle, false, false, false, true, false,
         L::AnnouncedText, "AvaEventNotMatched", true, false, false, false},
        {"battle begins", Stage::Battle, Stage::Preparation, false, true, false, true, true,
         L::BoardCountdown, "", false, true, false, false},
        {"claim, won", Stage::ClaimBy, Stage::Battle, false, true, true, true, true, L::BoardText,
         "AvaWinner", true, false, false, true},
        {"claim, lost", Stage::ClaimBy, Stage::Battle, false, true, false, true, true, L::BoardText,
         "AvaLoser", true, false, false, true},
        {"over", Stage::Battle, Stage::Battle, true, true, false, true, true, L::BoardText,
         "EventFinishedState", true, false, false, true},
    };
    // Three rows show the order of the rules. In "over" the passed end wins even though the stage
    // is still Battle. "Battle, not matched" stops with a text instead of counting down.
    // "Preparation just after matchmaking" writes no line but does not stop, so a later tick can
    // still write one.
    for (const Case& c : cases) {
        const StateTick tick =
            ava_rules::Tick(c.stage, c.previous, c.endPassed, c.stats, c.pass, c.registered, c.matched);
        EXPECT_EQ(tick.line, c.line) << c.what;
        EXPECT_EQ(tick.term, c.term) << c.what;
        EXPECT_EQ(tick.stop, c.stop) << c.what;
        EXPECT_EQ(tick.refreshBattlefieldButton, c.battlefield) << c.what;
        EXPECT_EQ(tick.refreshRegisterButton, c.registerButton) << c.what;
        // Stopping and keeping the stage are separate: the not registered and not matched rows
        // stop without keeping it, while the claim and finished rows do both.
        EXPECT_EQ(tick.keepStage, c.keepStage) << c.what;
        // There is no column for this one because it equals endPassed in each row.
        EXPECT_EQ(tick.hideBoth, c.endPassed) << c.what;
    }
}

// In each row either the points or the button is shown, not both. A participation prize needs the
// claim stage and points above 0 before its button appears, so 500 points during the battle and 0
// points in the claim stage both leave the points showing.
TEST(AvAScreenRulesTest, PrizeRowsByClaimState) {
    struct Case {
        const char* what;
        Claim status;
        // The type matters in the available rows: an alliance prize can be claimed during the
        // battle already, a participation prize cannot.
        AvARewardType type;
        Stage stage;
        std::int64_t participation;
        // The pass stands for the win: a partly claimed prize has a button either way, but it can
        // be pressed only with the pass, when the rest becomes claimable.
        bool pass;
        ava_rules::PrizeView view;
    } cases[] = {
        {"unavailable",
         Claim::Unavailable,
         AvARewardType::User,
         Stage::Battle,
         0,
         false,
         {true, false, false, ""}},
        {"available",
         Claim::Available,
         AvARewardType::Alliance,
         Stage::Battle,
         0,
         false,
         {false, true, true, "EventClaimButton"}},
        {"participation in the battle",
         Claim::Available,
         AvARewardType::Participation,
         Stage::Battle,
         500,
         false,
         {true, false, true, "EventClaimButton"}},
        {"participation without points",
         Claim::Available,
         AvARewardType::Participation,
         Stage::ClaimBy,
         0,
         false,
         {true, false, true, "EventClaimButton"}},
        {"participation claimable",
         Claim::Available,
         AvARewardType::Participation,
         Stage::ClaimBy,
         500,
         false,
         {false, true, true, "EventClaimButton"}},
        {"claimed",
         Claim::Claimed,
         AvARewardType::User,
         Stage::ClaimBy,
         0,
         true,
         {false, true, false, "EventClaimedButton"}},
        {"partly, no win",
         Claim::PartiallyClaimed,
         AvARewardType::User,
         Stage::ClaimBy,
         0,
         false,
         {false, true, false, "EventClaimButton"}},
        {"partly, then the win",
         Claim::PartiallyClaimed,
         AvARewardType::User,
         Stage::ClaimBy,
         0,
         true,
         {false, true, true, "EventClaimButton"}},
    };
    // A fully claimed prize keeps its button, not interactable and with the claimed caption, even
    // with the pass; interactable may also be true while the button is hidden.
    for (const Case& c : cases) {
        const auto view = ava_rules::Prize(c.status, c.type, c.stage, c.participation, c.pass);
        EXPECT_EQ(view.pointsShown, c.view.pointsShown) << c.what;
        EXPECT_EQ(view.buttonShown, c.view.buttonShown) << c.what;
        EXPECT_EQ(view.interactable, c.view.interactable) << c.what;
        EXPECT_EQ(view.term, c.view.term) << c.what;
    }
    // 500 of 2000 points is a quarter of the bar.
    EXPECT_FLOAT_EQ(ava_rules::GroupProgress(500, 2000), 0.25f);
    // A total of 0 has to give 0 rather than a division by zero, which in floating point would put
    // infinity or NaN into the bar.
    EXPECT_FLOAT_EQ(ava_rules::GroupProgress(500, 0), 0.0f) << "a group without prizes";
}

}  // namespace
}  // namespace bluegray
