// The event listing row's rules as tables: display types, icons and backgrounds, the information
// button, the bubble's counts, what a press opens, and the events window's order with its captions.
#include "events/ui/event_listing_rules.hpp"
#include "events/ui/ui_window_events.hpp"
#include "model/state/ava_event.hpp"
#include "platform/clock/clock.hpp"
#include "support/stub_event.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bluegray {
namespace {

using T = EventListingType;
using Scope = GameEvent::EventScope;
using State = BasicEvent::EventState;
using Stub = testing::StubEvent<>;
namespace rules = event_listing;

// The ids, counts and flags keep the stub's defaults, so a test that depends on them sets them on
// the returned event. With one argument the result is a running user-scope event with the generic
// theme and no additional info.
std::shared_ptr<Stub> Make(std::string type, Scope scope = Scope::UserEvent,
                           EventTheme theme = EventTheme::Generic, State state = State::Active,
                           std::string info = {}) {
    auto event = std::make_shared<Stub>();
    event->Type = std::move(type);
    event->GameEventScope = scope;
    event->EventTheme = theme;
    event->StubState = state;
    event->AdditionalInfo = std::move(info);
    return event;
}

TEST(EventListingRulesTest, DisplayTypeFromTheServerType) {
    // An empty `expected` means that the server's type has no row of its own, which is a different
    // answer from any listed display type.
    struct Case {
        std::string type;
        EventTheme theme;
        std::string info;
        std::optional<T> expected;
    };
    // The server type alone does not decide. "tasks" is split by the additional info, so
    // "bingoEvent" gives BingoWithTasks and "welcomeBackEvent" gives Tasks. "shop" is split by the
    // theme, and Valentine falls back to GenericShop.
    const Case cases[] = {
        {"tasks", EventTheme::Generic, "bingoEvent", T::BingoWithTasks},
        {"tasks", EventTheme::Generic, "welcomeBackEvent", T::Tasks},
        {"shop", EventTheme::easter, "", T::EasterShop},
        {"shop", EventTheme::Valentine, "", T::GenericShop},
        {"shop", EventTheme::Chinese, "", T::ChineseShop},
        {"rallyMonsters", EventTheme::Generic, "", T::Forts},
        {"cross-promo", EventTheme::Generic, "", T::CrossPromo},
        {"Train", EventTheme::Generic, "", std::nullopt},  // compared case-sensitively
        {"somethingNew", EventTheme::Generic, "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules::DisplayType(*Make(c.type, Scope::UserEvent, c.theme, State::Active, c.info)),
                  c.expected)
            << c.type;
    }
    // Stages of a multi-stage event go through a second mapping that returns a plain type.
    // "killTroops" becomes Kill, while "research" comes back as MightyGeneral.
    EXPECT_EQ(rules::StageType(*Make("killTroops")), T::Kill);
    EXPECT_EQ(rules::StageType(*Make("research")), T::MightyGeneral);
}

TEST(EventListingRulesTest, IconsAndBackgroundsAreBuiltFromTheNames) {
    struct Case {
        std::shared_ptr<Stub> event;
        T type;
        std::string icon;
        std::string background;
    };
    auto grind = Make("grind", Scope::AllianceEvent, EventTheme::MemorialDay);
    // Make has no parameter for the side flag, so it is set here. The expected background then
    // carries scope, theme and side in turn, "grind-alliance-memorialday-north-event", while the
    // icon carries just the theme.
    grind->HasSide = true;
    // The two names spell a theme differently: stPatrick ends the icon as "StPatrick" but sits in
    // the background as "stpatrick". The scope can also take over the icon alone: gatherResources
    // in the KVK scope shows "kvkEvent" and still keeps "gather-event" behind it.
    const Case cases[] = {
        {Make("piggyBank"), T::PiggyBank, "PiggybankEventNorth-generic", "piggybank-generic-event-north"},
        {grind, T::Grind, "eventGrindMemorialDay", "grind-alliance-memorialday-north-event"},
        {Make("blackMarket", Scope::UserEvent, EventTheme::BlackFriday), T::BlackMarket,
         "blackmarket-blackfriday-icon", "blackmarket-blackfriday-event"},
        {Make("tasks", Scope::UserEvent, EventTheme::Generic, State::Active, "welcomeBackEvent"), T::Tasks,
         "returning-player-event-icon", "returning-players-event"},
        {Make("tasks", Scope::UserEvent, EventTheme::Halloween, State::Active, "bingoEvent"),
         T::BingoWithTasks, "bingoEventHalloween", "bingo-halloween-event"},
        {Make("wheelOfFortune", Scope::UserEvent, EventTheme::stPatrick), T::WheelOfFortune,
         "eventWheelOfFortuneStPatrick", "wheeloffortune-stpatrick-event"},
        {Make("shop", Scope::ShopEvent, EventTheme::supershop), T::SuperShop, "superWonderEvent",
         "supershop-event"},
        {Make("gatherResources", Scope::KVKEvent), T::Gather, "kvkEvent", "gather-event"},
        {Make("specialFort", Scope::UserEvent, EventTheme::Halloween), T::SpecialFort, "eventHalloween",
         "forts-assault-halloween-event"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules::IconSprite(*c.event, c.type, PlayerSide::North, false), c.icon) << c.icon;
        EXPECT_EQ(rules::BackgroundSprite(*c.event, c.type, PlayerSide::North), c.background) << c.background;
    }
    // A battle royale challenge yields no icon name at all. The result is an empty optional, not
    // an empty string, so a caller has to test it before use.
    EXPECT_EQ(rules::IconSprite(*Make("challenge", Scope::BattleRoyaleEvent), T::Challenge, PlayerSide::North,
                                false),
              std::nullopt);
    // A stage's background takes the parent's theme as a prefix just where such a picture is
    // named: Christmas gives "mightygeneral-christmas-train-event", and Halloween falls back to
    // the stage's plain "train-event".
    EXPECT_EQ(rules::MightyGeneralStageBackground(EventTheme::Christmas, *Make("train"), false),
              "mightygeneral-christmas-train-event");
    EXPECT_EQ(rules::MightyGeneralStageBackground(EventTheme::Halloween, *Make("train"), false),
              "train-event");
    // One style entry per display type.
    for (std::int32_t i = 0; i < rules::kEventListingTypeCount; ++i)
        EXPECT_FALSE(rules::DisplayStyle(static_cast<T>(i)).Background.empty()) << i;
}

TEST(EventListingRulesTest, InformationButtonAndFinishedLook) {
    // The tooltip's term is put together from type and theme: "BlackMarket", then "BlackFriday",
    // then "EventInfo".
    EXPECT_EQ(
        rules::InformationOf(*Make("blackMarket", Scope::UserEvent, EventTheme::BlackFriday), T::BlackMarket)
            .tooltipTerm,
        "BlackMarketBlackFridayEventInfo");
    EXPECT_EQ(rules::InformationOf(*Make("grind"), T::Grind).kind, rules::Information::Kind::Modal);
    // The scope decides for a train event: as part of the duel it opens a modal, and two lines
    // below the same type in the user scope has no information button.
    EXPECT_EQ(rules::InformationOf(*Make("train", Scope::AvA), T::Train).kind,
              rules::Information::Kind::Modal);
    EXPECT_EQ(rules::InformationOf(*Make("train"), T::Train).kind, rules::Information::Kind::None);
    // A new-player login row shows no claim countdown; a Chinese shop row does.
    EXPECT_FALSE(rules::ShowsClaimTime(*Make("login", Scope::UserEvent, EventTheme::NewPlayer), T::Login));
    EXPECT_TRUE(rules::ShowsClaimTime(*Make("login"), T::Login));
    EXPECT_TRUE(rules::ShowsClaimTime(*Make("shop"), T::ChineseShop));
    // Both shop rows come from the same server type, "shop". The display type passed in makes the
    // difference, so the caller has to resolve it first.
    EXPECT_FALSE(rules::ShowsClaimTime(*Make("shop"), T::HalloweenShop));
    // This is the same new-player login that was refused a claim countdown above; it gets the
    // permanent label in its place.
    EXPECT_TRUE(rules::ShowsPermanentTime(*Make("login", Scope::UserEvent, EventTheme::NewPlayer), T::Login));
    EXPECT_TRUE(rules::ShowsRankings(T::MiniWonders));
    EXPECT_FALSE(rules::ShowsRankings(T::Grind));
}

TEST(EventListingRulesTest, TheDuelsLineFollowsItsStageAndTheAlliancesPlace) {
    using K = rules::AvARunningLine::Kind;
    using Stage = AvAStages::Type;
    // `term` is the line shown while the duel runs and `finished` the one shown once it is over;
    // both are read from the same event.
    struct Case {
        Stage stage;
        bool registered, matched;
        K kind;
        const char* term;
        const char* finished;
    };
    // The registration is checked before the match: Preparation with neither flag reports
    // AvaEventNotRegistered. The Registration stage is the exception and counts down for an
    // alliance not yet registered, as Matchmaking does for one registered but not yet matched.
    const Case cases[] = {
        {Stage::Registration, false, false, K::StageTimer, "AvaEventStageTimerRegistration",
         "AvaEventNotRegistered"},
        {Stage::Matchmaking, true, false, K::StageTimer, "AvaEventStageTimerMatchmaking",
         "AvaEventNotMatched"},
        {Stage::Matchmaking, false, false, K::Text, "AvaEventNotRegistered", "AvaEventNotRegistered"},
        {Stage::Battle, true, true, K::StageTimer, "AvaEventStageTimerBattle", "AvaLoser"},
        {Stage::Battle, true, false, K::Text, "AvaEventNotMatched", "AvaEventNotMatched"},
        {Stage::Preparation, false, false, K::Text, "AvaEventNotRegistered", "AvaEventNotRegistered"},
    };
    for (const Case& c : cases) {
        AvAGameEvent event;
        event.AllianceRegistered = c.registered;
        event.AllianceMatched = c.matched;
        const rules::AvARunningLine line = rules::AvARunningLineOf(event, c.stage);
        EXPECT_EQ(line.kind, c.kind) << static_cast<int>(c.stage) << c.registered << c.matched;
        EXPECT_EQ(line.term, c.term) << static_cast<int>(c.stage) << c.registered << c.matched;
        // The finished term takes no stage and follows from the flags alone. Both flags set gives
        // AvaLoser here because HasEventPass stays unset.
        EXPECT_EQ(rules::AvAFinishedTerm(event), c.finished);
    }
    // The claim stage of a matched alliance: its countdown while the claim window runs, the line
    // left as it is once it is over.
    AvAGameEvent over;
    over.AllianceRegistered = over.AllianceMatched = true;
    // The dates lie an hour either side of the server clock, so the time the test itself takes
    // cannot move the event across the end of the claim window.
    over.Stages.EndDates[Stage::ClaimBy] = Clock::ServerNow() - std::chrono::hours(1);
    EXPECT_EQ(rules::AvARunningLineOf(over, Stage::ClaimBy).kind, K::Text);
    EXPECT_EQ(rules::AvARunningLineOf(over, Stage::ClaimBy).term, "");
    over.Stages.EndDates[Stage::ClaimBy] = Clock::ServerNow() + std::chrono::hours(1);
    EXPECT_EQ(rules::AvARunningLineOf(over, Stage::ClaimBy).term, "AvaEventStageTimerClaimBy");
    over.HasEventPass = true;  // the server's flag of the winning side
    EXPECT_EQ(rules::AvAFinishedTerm(over), "AvaWinner");
}

TEST(EventListingRulesTest, BubbleCounts) {
    auto parent = Make("mightyGeneral");
    // An event whose id equals its parent id is the parent itself. Stages carry the parent's id
    // with an id of their own, and that link is how the count finds them.
    parent->Id = parent->ParentEventId = 7;
    parent->ClaimableRewardsCount = 5;  // its own rewards are not counted
    auto stage1 = Make("train");
    stage1->Id = 8;
    stage1->ParentEventId = 7;
    stage1->ClaimableRewardsCount = 2;
    auto stage2 = Make("killTroops");
    stage2->Id = 9;
    stage2->ParentEventId = 7;
    stage2->ClaimableRewardsCount = 1;
    const std::vector<std::shared_ptr<GameEvent>> events = {parent, stage1, stage2};
    // The stages add up to 2 + 1 = 3. Counting the parent's own 5 as well would give 8.
    EXPECT_EQ(rules::BubbleCount(*parent, T::MightyGeneral, events, 1, true), 3);
    // Event and list are unchanged; the last argument alone brings the count down to 0.
    EXPECT_EQ(rules::BubbleCount(*parent, T::MightyGeneral, events, 1, false), 0);

    auto tasks = Make("tasks");
    tasks->ClaimableRewardsCount = -1;
    // For tasks the count comes from the statuses: the two ones in {1, 0, 1} give 2, and the -1 in
    // ClaimableRewardsCount takes no part in it.
    tasks->TaskStatuses = std::vector<std::int32_t>{1, 0, 1};
    EXPECT_EQ(rules::BubbleCount(*tasks, T::Tasks, events, 1, true), 2);
    // The statuses still hold two ones, so the 0 that follows comes from the state: an event that
    // has not started shows no count.
    tasks->StubState = State::Announced;
    EXPECT_EQ(rules::BubbleCount(*tasks, T::Tasks, events, 1, true), 0);

    auto wheel = Make("wheelOfFortune");
    wheel->FreeSpins = 3;
    EXPECT_EQ(rules::BubbleCount(*wheel, T::WheelOfFortune, events, 1, true), 3);
    // FreeSpins is still 3 here. A finished wheel shows 0 because its spins can no longer raise
    // the bubble.
    wheel->StubState = State::Finished;
    EXPECT_EQ(rules::BubbleCount(*wheel, T::WheelOfFortune, events, 1, true), 0);

    // A piggy bank with nothing to claim leaves its bubble as it is.
    auto piggy = Make("piggyBank");
    // The empty optional has to stay apart from 0, which the cases above return as a real count.
    EXPECT_EQ(rules::BubbleCount(*piggy, T::PiggyBank, events, 1, true), std::nullopt);
}

TEST(EventListingRulesTest, WhatAPressOpens) {
    // The logging flag is checked on its own because the action does not imply it: the announced
    // immigrate event opens its modal without being logged.
    struct Case {
        std::shared_ptr<Stub> event;
        T type;
        rules::RowAction action;
        bool logs;
    };
    using A = rules::RowAction;
    // The state often picks the action: mightyGeneral opens HowItWorks while announced and Details
    // once active. An announced login opens nothing, yet an announced cross-promo already opens
    // its Details.
    const Case cases[] = {
        {Make("mightyGeneral", Scope::UserEvent, EventTheme::Generic, State::Announced), T::MightyGeneral,
         A::HowItWorks, true},
        {Make("mightyGeneral"), T::MightyGeneral, A::Details, true},
        {Make("immigrate", Scope::Immigrate, EventTheme::Generic, State::Announced), T::Immigrate,
         A::InformationModal, false},
        {Make("login", Scope::UserEvent, EventTheme::Generic, State::Announced), T::Login, A::None, false},
        {Make("train", Scope::UserEvent, EventTheme::Generic, State::Announced), T::Train, A::HowToGetPoints,
         true},
        {Make("shop", Scope::ShopEvent), T::GenericShop, A::ShopWindow, true},
        {Make("blackMarket"), T::BlackMarket, A::BlackMarket, true},
        {Make("cross-promo", Scope::UserEvent, EventTheme::Generic, State::Announced), T::CrossPromo,
         A::Details, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules::RowActionOf(*c.event, c.type), c.action) << rules::EventTypeName(c.type);
        EXPECT_EQ(rules::LogsOpen(*c.event, c.type), c.logs) << rules::EventTypeName(c.type);
    }
    EXPECT_TRUE(rules::MarksSeen(T::CrossPromo));
    EXPECT_FALSE(rules::MarksSeen(T::Tasks));
}

TEST(EventListingRulesTest, TheWindowSortsByStateUnderCaptions) {
    // Setting both ids to the same number makes a top-level event; a stage needs its parent id
    // changed afterwards.
    auto make = [](int id, std::string type, Scope scope, State state) {
        auto e = Make(std::move(type), scope, EventTheme::Generic, state);
        e->Id = e->ParentEventId = id;
        return e;
    };
    auto stage = make(6, "train", Scope::UserEvent, State::Active);
    stage->ParentEventId = 5;  // a stage of event 5: not listed
    // The input order is mixed on purpose in state and scope, so the expected order can come from
    // the sorting alone.
    const std::vector<std::shared_ptr<GameEvent>> events = {
        make(1, "train", Scope::UserEvent, State::Announced),
        make(2, "gatherResources", Scope::UserEvent, State::Finished),
        make(3, "welcomeBack", Scope::UserEvent, State::Active),
        make(4, "chainPromo", Scope::UserEvent, State::Active),
        make(5, "mightyGeneral", Scope::UserEvent, State::Active),
        stage,
        make(7, "cross-promo", Scope::UserEvent, State::Announced),
        make(8, "superwonder", Scope::SuperWonder, State::Active),
    };
    const auto data = UIWindowEvents::SortAndAddHeaders(events, nullptr);
    std::vector<int> ids;
    // Caption rows are entries with IsEmpty set. They are written as 0, which works because no
    // event in the list has that id.
    for (const auto& e : data) ids.push_back(e->IsEmpty ? 0 : e->Id);
    // The cross-promotion event leads under the upcoming caption; the running events follow it
    // with their own caption.
    EXPECT_EQ(ids, (std::vector<int>{0, 7, 0, 8, 3, 5, 0, 2, 1}));
}

}  // namespace
}  // namespace bluegray
