// The HUD's events button, count bubbles, promotion buttons, stamina bars and recommended quest:
// the rules as tables and the widgets on the test clock.
#include <gtest/gtest.h>

#include "support/stub_event.hpp"

#include <filesystem>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/text/collection_helpers.hpp"
#include "hud/events/events_button.hpp"
#include "hud/events/notification_bubbles.hpp"
#include "hud/events/promotion_buttons.hpp"
#include "hud/header/boosts_button.hpp"
#include "hud/header/stamina_bars.hpp"
#include "hud/ports/wheel_spin_signal.hpp"
#include "hud/quests/recommended_quest.hpp"
#include "model/state/booster.hpp"
#include "model/state/quest_records.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_tween.hpp"
#include "platform/widgets/animator.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/screen.hpp"
#include "top_bar_fixture.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::testing {
namespace {

using Scope = GameEvent::EventScope;
using State = GameEvent::EventState;
using events_button::Events;

// Builds an event whose start lies id hours before the test's noon, so a higher id means an
// earlier start: id 2 starts at 10:00 and id 1 at 11:00. Tests that depend on the order of starts
// rely on this or set StartDate themselves.
std::shared_ptr<StubEvent<>> Event(std::int32_t id, Scope scope, std::string type,
                                   State state = State::Active, std::int32_t theme = 0) {
    auto e = std::make_shared<StubEvent<>>();
    e->Id = id;
    e->GameEventScope = scope;
    e->Type = std::move(type);
    e->StubState = state;
    e->EventTheme = static_cast<EventTheme>(theme);
    e->StartDate = TestNoon() - std::chrono::hours(id);
    return e;
}

// Reduces a list to its ids in order, so a comparison checks both which events are there and how
// they are sorted, and a failure prints readable numbers.
std::vector<std::int32_t> Ids(const Events& events) {
    std::vector<std::int32_t> ids;
    for (const auto& e : events) ids.push_back(e->Id);
    return ids;
}

TEST(EventsButton, AFinishedEventIsListedWhileItsRewardsCanBeClaimed) {
    const Clock::TimePoint now = TestNoon();
    auto running = Event(1, Scope::UserEvent, "login");
    auto claimable = Event(2, Scope::UserEvent, "killTroops", State::Finished);
    claimable->ClaimByDate = now + std::chrono::hours(1);
    auto over = Event(3, Scope::UserEvent, "killTroops", State::Finished);
    // One second past the claim-by date is enough to drop a finished event, while the one above
    // still has an hour left.
    over->ClaimByDate = now - std::chrono::seconds(1);
    auto announced = Event(4, Scope::UserEvent, "tasks", State::Announced);
    announced->StartDate = running->StartDate;  // equal starts keep the model's order
    const Events events{running, claimable, over, announced};
    // The earliest start comes first: event 2 started two hours ago. Events 1 and 4 both started
    // one hour ago and stay in the order of the input, and event 3 is gone.
    EXPECT_EQ(Ids(events_button::ListedEvents(&events, now)), (std::vector<std::int32_t>{2, 1, 4}));
    // A missing list counts as an empty one.
    EXPECT_TRUE(events_button::ListedEvents(nullptr, now).empty());
    const Events onlyOver{over};
    EXPECT_EQ(events_button::ChooseEvent(events_button::ListedEvents(&onlyOver, now), {}), nullptr)
        << "nothing listed, nothing chosen";
    // Two hours on, event 2's deadline is an hour past, so it drops out like event 3. The running
    // and the announced event have no such deadline to miss.
    EXPECT_EQ(Ids(events_button::ListedEvents(&events, now + std::chrono::hours(2))),
              (std::vector<std::int32_t>{1, 4}))
        << "once the claim-by date has passed";
}

TEST(EventsButton, TheChoiceTable) {
    auto welcome = Event(1, Scope::UserEvent, "welcomeBack");
    auto ava = Event(2, Scope::AvA, "ava");
    auto christmas = Event(3, Scope::UserEvent, "killTroops", State::Active, 2);
    auto shop = Event(4, Scope::ShopEvent, "shop");
    auto tasks = Event(5, Scope::AllianceEvent, "tasks");
    auto finishedAva = Event(6, Scope::AvA, "ava", State::Finished);
    auto plain = Event(7, Scope::KVKEvent, "killTroops");
    struct Case {
        Events listed;
        Events shops;
        bool older;
        std::int32_t chosen;
    };
    // With the flag off, welcomeBack wins from the last place, then a running AvA event, then a
    // themed one, and tasks or a shop event beat a plain one. A finished AvA event loses its rank,
    // so row three picks 3 and the last row 7. With the flag on, the rows that set it take the
    // first of the list: 7 before tasks, and 2 although welcomeBack is there.
    const Case cases[] = {
        {{ava, christmas, welcome}, {}, false, 1},
        {{christmas, ava}, {}, false, 2},
        {{finishedAva, christmas}, {}, false, 3},
        {{plain, tasks}, {}, false, 5},
        {{plain, tasks}, {}, true, 7},
        {{plain}, {shop}, false, 4},
        {{ava, christmas, welcome}, {}, true, 2},
        {{plain, finishedAva}, {}, false, 7},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto chosen = events_button::ChooseEvent(cases[i].listed, cases[i].shops, cases[i].older);
        // Stops before the next line reads through a null pointer; the row number tells which case
        // chose nothing.
        ASSERT_NE(chosen, nullptr) << i;
        EXPECT_EQ(chosen->Id, cases[i].chosen) << i;
    }
}

TEST(EventsButton, IconNames) {
    struct Case {
        Scope scope;
        const char* type;
        std::int32_t theme;
        const char* info;
        bool older;
        const char* icon;
    };
    // The theme can change the name in several ways: 5 puts a word after bingoEvent, 11 only its
    // own number, and for a login event 20 puts the word in the middle. The KVK row has theme 2
    // and still gets the default icon, so not every scope looks at the theme. The older flag takes
    // the theme's part off for login and shop, but gives a tasks event the name eventHalloween. An
    // empty name is a valid result too.
    const Case cases[] = {
        {Scope::UserEvent, "welcomeBack", 0, "", false, "eventWelcomeBack"},
        {Scope::UserEvent, "login", 20, "", false, "loginAnniversaryEvent"},
        {Scope::UserEvent, "login", 20, "", true, "loginEvent"},
        {Scope::UserEvent, "tasks", 5, "bingoEvent", false, "bingoEventStPatrick"},
        {Scope::UserEvent, "tasks", 11, "bingoEvent", false, "bingoEvent11"},
        {Scope::UserEvent, "tasks", 6, "", false, "tasksEventEaster"},
        {Scope::UserEvent, "tasks", 1, "", true, "eventHalloween"},
        {Scope::UserEvent, "wheelOfFortune", 1, "", false, "eventWheelOfFortuneHalloween"},
        {Scope::UserEvent, "killTroops", 9, "", false, "eventGrindGettysburg"},
        {Scope::UserEvent, "mightyGeneral", 2, "", false, "userEventChristmas"},
        {Scope::AllianceEvent, "killTroops", 0, "", false, ""},
        {Scope::AllianceEvent, "miniWonders", 2, "", false, "miniWondersChristmasEvent"},
        {Scope::ShopEvent, "shop", 4, "", false, "shopEventChinese"},
        {Scope::ShopEvent, "shop", 4, "", true, "shopEvent"},
        {Scope::ShopEvent, "shop", 8, "", false, "superWonderEvent"},
        {Scope::SuperWonder, "sw", 0, "", false, "superWonderEvent"},
        {Scope::KVKEvent, "kvk", 2, "", false, "defaultEvent"},
        {Scope::AvA, "ava", 0, "", false, "avaEvent"},
    };
    for (const Case& c : cases) {
        auto e = Event(1, c.scope, c.type, State::Active, c.theme);
        e->AdditionalInfo = c.info;
        EXPECT_EQ(events_button::IconName(*e, false, c.older), c.icon) << c.type << " " << c.theme;
    }
    // The same event gives userEventChristmas in the table above; only the second argument differs
    // here.
    EXPECT_EQ(events_button::IconName(*Event(1, Scope::UserEvent, "mightyGeneral", State::Active, 2), true),
              "mightyGeneralEventWinter");
}

// ---- badge sums and bubbles

class EventsHudTest : public TopBarTest {
  protected:
    // Id 42 is the user that the badge counts below are asked for, and it is also the first part
    // of the stored piggy bank signature.
    EventsHudTest() {
        Game::Instance().m_User = std::make_shared<User>();
        Game::Instance().m_User->Id = 42;
        GameManager::hasSeenPiggyWindow = false;
    }
    // The game's state lives in one shared instance and a static flag, so whatever a test leaves
    // there would reach the next one. The hero handler is replaced by a new one because a stamina
    // test hangs its own stamina on it.
    ~EventsHudTest() override {
        Game::Instance().m_GameEvents.clear();
        Game::Instance().ShopEvents.reset();
        Game::Instance().HeroHandler = std::make_shared<HeroHandler>();
        GameManager::hasSeenPiggyWindow = false;
    }
};

TEST_F(EventsHudTest, BadgeSums) {
    auto parent = Event(10, Scope::UserEvent, "mightyGeneral");
    parent->ClaimableRewardsCount = 2;
    auto child = Event(11, Scope::UserEvent, "killTroops");
    // The link to the parent makes this event count twice: once within the parent's sum and once
    // in its own turn.
    child->ParentEventId = 10;
    child->ClaimableRewardsCount = 3;
    child->PlayerClaimableLeaderBoardPrize = true;
    auto wheel = Event(12, Scope::UserEvent, "wheelOfFortune", State::Announced);
    wheel->FreeSpins = 2;
    wheel->ClaimableRewardsCount = 1;
    auto promo = Event(13, Scope::AllianceEvent, "chainPromo");
    promo->ClaimableRewardsCount = 9;
    promo->AllianceClaimableLeaderBoardPrize = true;
    auto tasks = Event(14, Scope::UserEvent, "tasks");
    // Only the two entries of 1 count as ready, and the 5 claimable rewards set below are not
    // added for a tasks event.
    tasks->TaskStatuses = std::vector<std::int32_t>{1, 0, 1, 2};
    tasks->ClaimableRewardsCount = 5;
    auto recharge = Event(15, Scope::UserEvent, "recharge-rewards");
    recharge->ClaimableRewardsCount = 7;
    recharge->PlayerClaimableLeaderBoardPrize = true;
    const Events events{parent, child, wheel, promo, tasks, recharge};
    auto shopWeb = std::make_shared<StubEvent<ShopEvent>>();
    shopWeb->Type = "recharge-rewards-webshop";
    shopWeb->ClaimableRewardsCount = 4;
    auto shop = std::make_shared<StubEvent<ShopEvent>>();
    shop->Type = "shop";
    shop->ClaimableRewardsCount = 1;
    // The web shop's 4 rewards are left out of the sum and only the plain shop's 1 is added, as
    // the check without an event list confirms.
    const std::vector<std::shared_ptr<ShopEvent>> shops{shopWeb, shop};
    // parent 2 + its child 4; the child's own turn 3 + 1; the announced wheel its rewards, no spins;
    // the chain promotion only its prize; the tasks two ready tasks; the recharge event only its
    // prize; the shop events 1.
    EXPECT_EQ(events_button::BadgeCount(&events, &shops, 42), 6 + 4 + 1 + 1 + 2 + 1 + 1);
    EXPECT_EQ(events_button::BadgeCount(nullptr, &shops, 42), 1)
        << "without the event list only the shop events";

    // While announced, the wheel counted its 1 reward. Now that it is active it counts its 2 free
    // spins instead, and the total is 2, not 3.
    wheel->StubState = State::Active;
    const Events spinning{wheel};
    EXPECT_EQ(events_button::BadgeCount(&spinning, nullptr, 42), 2);
}

TEST_F(EventsHudTest, PiggyBankRewardsCountUntilSeen) {
    auto piggy = Event(20, Scope::UserEvent, "piggyBank");
    piggy->ClaimableRewardsCount = 2;
    piggy->Piggy = 3;
    Game::Instance().m_GameEvents = {piggy};
    // A reference to the game's own list, so the hash below is taken over the same events that the
    // count reads.
    const Events& events = Game::Instance().m_GameEvents;
    EXPECT_EQ(events_button::BadgeCount(&events, nullptr, 42), 2);
    // Counting also stores a signature made of the user's id, the Piggy value and a hash of the
    // event list. A later count compares with it to tell whether anything has changed.
    const std::string signature = Settings::Instance().GetString(events_button::kPiggyBankKey);
    EXPECT_EQ(signature, "42-3-" + std::to_string(Extensions::GetSequenceHashCode(&events)));
    EXPECT_EQ(events_button::BadgeCount(&events, nullptr, 42), 2) << "not seen yet";
    GameManager::hasSeenPiggyWindow = true;
    // The count falls to 0 only when both hold: the window has been seen and the stored signature
    // still matches. The line above had the match without the flag and still gave 2.
    EXPECT_EQ(events_button::BadgeCount(&events, nullptr, 42), 0);

    // The events window's four-part form never equals the signature.
    Settings::Instance().SetString(events_button::kPiggyBankKey,
                                   "42-3-100-" + std::to_string(Extensions::GetSequenceHashCode(&events)));
    SceneObject* object = SceneObject::Create("Piggy Bubble");
    // The object stays inactive until its label is connected, because the bubble does its first
    // count when it is enabled.
    object->SetActive(false);
    object->AddComponent<WidgetLabel>();
    auto* bubble = object->AddComponent<UINotificationBubblePiggyBankEvent>();
    bubble->label = Weak<WidgetLabel>(object->GetComponent<WidgetLabel>());
    object->SetActive(true);  // counts when enabled
    Steps(5);
    EXPECT_EQ(bubble->label->text, "2");
    // The first count found the four-part text, took it as a change, showed 2 and wrote the
    // three-part form back. That is why the refresh below finds a match and shows 0.
    EXPECT_EQ(Settings::Instance().GetString(events_button::kPiggyBankKey), signature);
    bubble->RefreshNotificationBubble();
    Steps(5);
    EXPECT_EQ(bubble->label->text, "0") << "seen and unchanged";
    EXPECT_FLOAT_EQ(GetWidgetAlpha(*object), 0.0f);
    EXPECT_TRUE(object->ActiveSelf()) << "a hidden widget bubble is only transparent";
    piggy->ClaimableRewardsCount = 0;
    bubble->SetupPiggyNotification(0);
    EXPECT_EQ(bubble->label->text, "0") << "no rewards: the bubble keeps what it shows";
}

TEST_F(EventsHudTest, TheGameEventsBubbleLeavesRechargeEventsOut) {
    auto recharge = Event(1, Scope::UserEvent, "recharge-rewards");
    recharge->ClaimableRewardsCount = 2;
    auto other = Event(2, Scope::UserEvent, "killTroops");
    other->ClaimableRewardsCount = 1;
    Game::Instance().m_GameEvents = {recharge, other};
    // The recharge event's 2 rewards are not in this number, only the other event's 1.
    EXPECT_EQ(notification_bubbles::GameEventsCount(), 1);
    SceneObject* object = SceneObject::Create("Bubble");
    auto* bubble = object->AddComponent<UINotificationBubbleCanvas>();
    bubble->Setup(5);
    EXPECT_TRUE(object->ActiveSelf());
    bubble->Setup(0);
    EXPECT_FALSE(object->ActiveSelf());
    // An empty text hides the bubble just as a count of 0 does.
    bubble->Setup(std::string("new"));
    EXPECT_TRUE(object->ActiveSelf());
    bubble->Setup(std::string());
    EXPECT_FALSE(object->ActiveSelf());
}

// ---- promotions

std::shared_ptr<IAPStoreProduct> Promo(std::string id, int icon, Clock::TimePoint end) {
    auto pack = std::make_shared<IAPStoreProduct>();
    pack->ProductBackEndId = std::move(id);
    // The index counts from 1: pack 10 with index 1 shows the first icon entry, promo_a, and pack
    // 11 with index 2 shows promo_b.
    pack->IconTypeIndex = icon;
    pack->ExpireTime = end;
    return pack;
}

TEST_F(EventsHudTest, ThePromotionCycleDropsTheEndedPackItselfAfterAReset) {
    auto* button = SceneObject::Create("Special Promos")->AddComponent<UIComponentSpecialPromosButton>();
    button->_iconDefinitions.entries = {{"promo_a", Color32{255, 0, 0, 255}},
                                        {"promo_b", Color32{0, 0, 255, 255}}};
    SceneObject* iconObject = SceneObject::Create("Icon", &button->Object());
    button->_icon = Weak<Image>(iconObject->AddComponent<Image>());
    auto a = Promo("10", 1, Clock::ServerNow() + std::chrono::hours(2));
    // B ends 90 s from now, in the middle of its own turn, which begins after A's minute.
    auto b = Promo("11", 2, Clock::ServerNow() + std::chrono::seconds(90));
    Game::Instance().m_InAppPurchaseStoreItems = {a, b};
    Game::Instance().GameLoaded = true;
    Steps(2);
    ASSERT_TRUE(button->HasCycle());
    EXPECT_EQ(button->_promoPack, a);
    EXPECT_EQ(button->_icon->spriteName, "promo_a");
    // 605 frames of 0.1 s are 60.5 s, just past the minute, so B is on show with 29.5 s of its
    // offer left.
    Steps(605);  // A's minute
    EXPECT_EQ(button->_promoPack, b);
    EXPECT_EQ(button->_icon->spriteName, "promo_b");
    button->CheckForPromos();  // a store-pack change: the position returns to 0 while B's slot runs
    // Position 0 is A's place while B is still on show. If the pack were dropped by position when
    // this slot ends, A would go and the ended offer would stay.
    EXPECT_EQ(button->_currentIndex, 0u);
    Steps(700);  // B ends at 90 s and its slot with it
    Steps(700);
    ASSERT_EQ(button->CyclePacks().size(), 1u);
    EXPECT_EQ(button->CyclePacks().front(), a) << "the pack whose offer ended is the one dropped";
    Steps(700);
    EXPECT_EQ(button->_promoPack, a);
    // The packs and the loaded flag belong to the shared game instance, and the fixture's
    // destructor does not reset them.
    Game::Instance().m_InAppPurchaseStoreItems.clear();
    Game::Instance().GameLoaded = false;
}

TEST_F(EventsHudTest, AFakeTimerStartIsReadByItsBundleNameAsDataOnly) {
    IAPStoreProduct pack;
    pack.IsAssetBundle = true;
    pack.FakeTimerDuration = 30;
    // The name holds path parts and quote signs to show that it serves as a plain key: the other
    // setting survives and no file is named after it.
    pack.BundleName = "../../settings'; DELETE FROM settings; --";
    const std::string key = "loop_" + pack.BundleName;
    Settings::Instance().SetString("other", "kept");
    Settings::Instance().SetString(key, "2026-12-28T11:00:00.000Z");
    // The stored start is 11:00 and the duration counts in minutes, so the offer ends at 11:30,
    // half an hour before the test's noon. An end in the past is returned as it is.
    EXPECT_EQ(promotions::OfferEnd(pack), TestNoon() - std::chrono::minutes(30));
    EXPECT_EQ(Settings::Instance().GetString("other"), "kept");
    Settings::Instance().SetString(key, "yesterday");
    EXPECT_EQ(promotions::OfferEnd(pack), Clock::ServerNow() + std::chrono::minutes(30))
        << "unreadable: from now";
    Settings::Instance().DeleteKey(key);
    // With no stored start the offer runs from now, just as with an unreadable one.
    EXPECT_EQ(promotions::OfferEnd(pack), Clock::ServerNow() + std::chrono::minutes(30));
    // A pack that is not an asset bundle uses its own expiry time, and the fake duration is
    // ignored.
    pack.IsAssetBundle = false;
    pack.ExpireTime = TestNoon() + std::chrono::hours(3);
    EXPECT_EQ(promotions::OfferEnd(pack), pack.ExpireTime);
    // Goes through the whole data folder to prove that the key never became part of a file's or
    // folder's name.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
        EXPECT_EQ(entry.path().string().find("loop_"), std::string::npos) << entry.path();
    }
}

// ---- stamina

std::shared_ptr<HeroStamina> StaminaOf(std::uint32_t amount, std::uint32_t capacity,
                                       std::uint32_t production) {
    auto stamina = std::make_shared<HeroStamina>();
    stamina->StoredAmount = amount;
    stamina->Capacity = capacity;
    stamina->Production = production;
    // Updated at this very moment, so nothing has been produced yet and the stored amount is what
    // a reader sees at first.
    stamina->UpdatedAt = Clock::ServerNow();
    return stamina;
}

TEST(StaminaBars, RatioAndTimeToFull) {
    ScopedTestClock clock(TestNoon());
    struct Case {
        std::uint32_t amount, capacity, production;
        float ratio;
        const char* toFull;
    };
    // Production is given per hour and used in whole units a second: 10800 is 3 a second, so 100
    // take 33 s. 5400 would be 1.5 but counts as 1, so the missing 60 take a minute. 3000 is less
    // than 1 a second and gives "00:00", as a full store does. The ratio may exceed 1, as 120 of
    // 100 shows, and a capacity of 0 counts as full instead of dividing by zero.
    for (const Case& c : {Case{0, 0, 3600, 1.0f, "00:00"}, Case{120, 100, 3600, 1.2f, "00:00"},
                          Case{0, 100, 10800, 0.0f, "00:33"}, Case{50, 100, 3000, 0.5f, "00:00"},
                          Case{40, 100, 5400, 0.4f, "01:00"}}) {
        const auto stamina = StaminaOf(c.amount, c.capacity, c.production);
        EXPECT_FLOAT_EQ(stamina_bars::Ratio(*stamina), c.ratio) << c.amount << "/" << c.capacity;
        EXPECT_EQ(stamina_bars::TimeToFull(*stamina), c.toFull) << c.amount << "/" << c.capacity;
    }
}

TEST_F(EventsHudTest, AStaminaCapacityOfNoneShowsAFullBarAndStopsRefreshing) {
    Game::Instance().HeroHandler->Stamina = StaminaOf(0, 0, 3600);
    SceneObject* object = SceneObject::Create("Stamina Bar");
    object->SetActive(false);
    auto* bar = object->AddComponent<UIComponentStaminaBar>();
    bar->_staminaBar = Weak<Image>(SceneObject::Create("Fill", object)->AddComponent<Image>());
    bar->_staminaValue = Weak<Text>(SceneObject::Create("Label", object)->AddComponent<Text>());
    // Starts from a value that is neither empty nor full, so the 1 expected below can only come
    // from the bar's own update.
    bar->_staminaBar->fillAmount = 0.25f;
    object->SetActive(true);
    Steps(3);
    EXPECT_FLOAT_EQ(bar->_staminaBar->fillAmount, 1.0f);
    EXPECT_EQ(bar->_staminaValue->text, "0 / 0");
    EXPECT_FALSE(bar->IsRefreshing());

    Game::Instance().HeroHandler->Stamina = StaminaOf(40, 100, 7200);  // 2 a second
    // The bar had stopped refreshing, and a new stamina does not wake it by itself here; switching
    // the object off and on starts it again.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(bar->IsRefreshing());
    // 60 units are missing and 2 come each second, so the store is full after 30 s and the
    // refreshing ends with it.
    Steps(300);  // 30 s: full
    EXPECT_EQ(bar->_staminaValue->text, "100 / 100");
    EXPECT_FALSE(bar->IsRefreshing());
}

// ---- recommended quest and footer

TEST_F(EventsHudTest, TheRecommendedQuestKeepsItsQuestAndFollowsTheSide) {
    auto* quest = UIComponentRecommendedQuest::Find();
    ASSERT_NE(quest, nullptr);
    // The quest's text source as the quests would give it.
    struct FixedText final : CityQuestTranslation {
        using CityQuestTranslation::CityQuestTranslation;
        std::string GetShortDescription() const override { return "Build a farm"; }
    };
    // The text source has to be in place before the quest is built. It is emptied right after, yet
    // the title below still reads "Build a farm", so the quest keeps the text object it got at its
    // creation.
    CityQuestTranslations.Set(
        [](QuestTextSource, const QuestRequirements& r) { return std::make_shared<FixedText>(r); });
    auto city = std::make_shared<CityQuest>(boost::json::parse(R"({"id":7})"));
    CityQuestTranslations.Set({});
    quest->SetQuest(city);
    // A null quest is ignored: the quest and its title stay as they were.
    quest->SetQuest(nullptr);
    EXPECT_EQ(quest->_cityQuest, city);
    EXPECT_EQ(quest->_missionTitle->text, "Build a farm");
    Game::Instance().m_User->PlayerSide = PlayerSide::South;
    // Changing the side alone does not redraw the advisor; the refresh event is what makes the
    // widget read it again.
    GameManager::OnRefreshUser.Invoke();
    EXPECT_EQ(quest->_advisor->spriteName, "2_advisor_circle");
    ASSERT_NE(quest->_button.Get(), nullptr);
    quest->_button->onClick.Invoke();  // no quest guide: nothing happens

    SceneObject* object = SceneObject::Create("Footer");
    auto* footer = object->AddComponent<FooterButton>();
    SceneObject* bubble = SceneObject::Create("Bubble", object);
    footer->_notificationBubbleRef = Weak<SceneObject>(bubble);
    footer->_text = Weak<Text>(bubble->AddComponent<Text>());
    int restarts = 0;
    // Counts how often the animation is started. Two updates give 2, so it is started for a count
    // of 0 as well, when the bubble is hidden.
    footer->_animation = [&restarts] { ++restarts; };
    footer->UpdateNotificationCount(3);
    EXPECT_TRUE(bubble->ActiveSelf());
    EXPECT_EQ(footer->_text->text, "3");
    footer->UpdateNotificationCount(0);
    EXPECT_FALSE(bubble->ActiveSelf());
    EXPECT_EQ(restarts, 2);
}

// ---- boosts

TEST_F(EventsHudTest, TheBoostsButtonShowsEachBoostAndDropsExpiredOnes) {
    SceneObject* hud = &MainUIView::Find()->Object();
    auto* button = hud->GetComponentInChildren<UIComponentBoostsButton>();
    ASSERT_NE(button, nullptr);
    Game& game = Game::Instance();
    game.ActiveBoosts.clear();
    game.GameLoaded = true;
    // Loaded but without boosts, the button shows the arrow and keeps its label off.
    Steps(2);
    EXPECT_EQ(button->_icon->spriteName, "boostArrow");
    EXPECT_FALSE(button->_label->Enabled());
    auto shield =
        std::make_shared<Booster>(std::uint32_t{3600}, std::uint32_t{0}, std::string("peaceShield"), false);
    auto soon =
        std::make_shared<Booster>(std::uint32_t{2}, std::uint32_t{0}, std::string("gatheringBooster"), false);
    game.ActiveBoosts = {shield, soon};
    // 11 frames are 1.1 s, enough for that wait to end and the button to find the new list.
    Steps(11);  // the empty pass waits a second
    EXPECT_EQ(button->_icon->spriteName, "peaceShield");
    EXPECT_TRUE(button->_label->Enabled());
    Steps(45);  // 4 s on show, the fade-out, then the next one
    EXPECT_EQ(button->_icon->spriteName, "gatheringBooster");
    Steps(45);
    // The button removes the boost from the game's shared list and not from a copy, so other
    // readers of the list lose it too.
    EXPECT_EQ(game.ActiveBoosts.size(), 1u) << "the expired boost left the model's list";
    EXPECT_EQ(boosts_button::GetSupplyIconName("suppliesSlot2"), "");
    game.ActiveBoosts.clear();
    game.GameLoaded = false;
}

// The label under the boosts button keeps a boost of days, and a permanent one, inside its frame.
TEST_F(EventsHudTest, TheBoostsLabelFitsItsFrameWhateverTheBoostLasts) {
    SceneObject* hud = &MainUIView::Find()->Object();
    auto* button = hud->GetComponentInChildren<UIComponentBoostsButton>();
    ASSERT_NE(button, nullptr);
    Screen::SetSize(1080, 1920);
    Game& game = Game::Instance();
    game.GameLoaded = true;
    // Just under a minute, then 3 days 7:59:59, then 364 days 23:59:59, so the label is tried with
    // a short time and with long ones.
    const std::uint32_t lengths[] = {59, 3 * 86400 + 7 * 3600 + 59 * 60 + 59, 364 * 86400 + 86399};
    for (const std::uint32_t seconds : lengths) {
        SCOPED_TRACE(seconds);
        game.ActiveBoosts = {
            std::make_shared<Booster>(seconds, std::uint32_t{0}, std::string("peaceShield"), false)};
        Steps(30);
        // A hidden or empty label would cause no layout problem, so without these two checks the
        // test could pass without having measured anything.
        ASSERT_TRUE(button->_label->Enabled());
        ASSERT_FALSE(button->_label->text.empty());
        std::vector<std::string> problems;
        for (const LayoutProblem& problem : LayoutCheck::Run()) {
            // The layout check covers the whole interface; problems elsewhere are left to other
            // tests.
            if (problem.path.find("Boosts Button/Label") != std::string::npos)
                problems.push_back(problem.Line() + " (" + button->_label->text + ")");
        }
        EXPECT_EQ(problems, std::vector<std::string>{});
    }
    game.ActiveBoosts.clear();
    game.GameLoaded = false;
}

TEST(BoostsButton, KindsAndIcons) {
    struct Case {
        const char* name;
        bool older;
        boosts_button::Kind kind;
    };
    using K = boosts_button::Kind;
    // The older flag turns castleSkinBoost and expertise_troop_attack into plain items. The other
    // rows are tried only without it.
    const Case cases[] = {
        {"suppliesSlot1", false, K::SuppliesSlot},   {"castleSkin", false, K::CastleSkin},
        {"castleSkinBoost", false, K::CastleSkin},   {"castleSkinBoost", true, K::Item},
        {"monumentTroopAttack", false, K::Monument}, {"expertise_troop_attack", false, K::Expertise},
        {"expertise_troop_attack", true, K::Item},   {"peaceShield", false, K::Item},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boosts_button::KindOf(c.name, c.older), c.kind) << c.name << " " << c.older;
    const auto monument = boosts_button::MonumentIcon("monumentTroopAttack");
    // The result is optional, so it has to be checked before the two lines below read its fields.
    ASSERT_TRUE(monument.has_value());
    EXPECT_EQ(monument->atlas, "GameItems");
    EXPECT_EQ(monument->name, "troopAttackBooster");
    EXPECT_FALSE(boosts_button::MonumentIcon("monumentUnknown").has_value())
        << "a name outside the table has no icon";
    EXPECT_FALSE(boosts_button::CastleSkinIcon().has_value()) << "no skin in use";
}

TEST_F(EventsHudTest, TheOlderBoostsButtonSwitchesOnItsChecks) {
    SceneObject* root = &MainUIView::Find()->Object();
    SceneObject* object = views::MakeRect("Older Boosts", root, {100, 100}, {});
    // Kept inactive until every reference below is set, since the button starts to use them once
    // it is enabled.
    object->SetActive(false);
    auto* animator = object->AddComponent<Animator>();
    auto* button = object->AddComponent<UIBoostsButton>();
    SceneObject* current = views::MakeRect("Current", object, {50, 50}, {});
    button->currentSprite = Weak<WidgetSprite>(current->AddComponent<WidgetSprite>());
    SceneObject* next = views::MakeRect("Next", object, {50, 50}, {});
    button->nextSprite = Weak<WidgetSprite>(next->AddComponent<WidgetSprite>());
    SceneObject* timer = views::MakeRect("Timer", object, {50, 50}, {});
    button->timerLabel = Weak<WidgetLabel>(timer->AddComponent<WidgetLabel>());
    SceneObject* none = views::MakeRect("None", object, {50, 50}, {});
    SceneObject* active = views::MakeRect("Active", object, {50, 50}, {});
    SceneObject* many = views::MakeRect("Many", object, {50, 50}, {});
    button->noBoostsContainer = Weak<SceneObject>(none);
    button->activeBoostsContainer = Weak<SceneObject>(active);
    button->manyPlaceholder = Weak<SceneObject>(many);
    Game& game = Game::Instance();
    game.ActiveBoosts.clear();
    object->SetActive(true);
    Steps(1);
    // With no boosts the empty container is on and the active one off; the same pair is checked
    // the other way round after boosts arrive.
    EXPECT_TRUE(none->ActiveSelf());
    EXPECT_FALSE(active->ActiveSelf());

    auto shield =
        std::make_shared<Booster>(std::uint32_t{3600}, std::uint32_t{0}, std::string("peaceShield"), false);
    auto gathering = std::make_shared<Booster>(std::uint32_t{7200}, std::uint32_t{0},
                                               std::string("gatheringBooster"), false);
    game.ActiveBoosts = {shield, gathering};
    // Counts how often the animator has been told to play ShowNext so far. Comparing the count
    // before and after a second shows whether that check made a switch.
    const auto switches = [animator] {
        return std::count(animator->Played().begin(), animator->Played().end(), "ShowNext");
    };
    std::vector<int> switchedAt;
    for (int check = 1; check <= 12; ++check) {
        const auto before = switches();
        Steps(10);  // one check a second
        if (switches() > before) switchedAt.push_back(check);
        // The test makes this call itself after each switch; it stands for the moment in the
        // animation when the next boost becomes the current one.
        if (switches() > before) button->FromAnimationAboutToSwitch();
    }
    // The check that sees them is the change; the first switch comes three checks later, then every fourth.
    EXPECT_EQ(switchedAt, (std::vector<int>{4, 8, 12}));
    EXPECT_TRUE(active->ActiveSelf());
    EXPECT_FALSE(none->ActiveSelf());
    EXPECT_TRUE(many->ActiveSelf());
    // Starting from 0, three switches between two boosts go 1, 0, 1, so the second boost is on
    // show, with its icon and its time left.
    EXPECT_EQ(button->shownBoost, 1u) << "three switches between two boosts";
    EXPECT_EQ(button->currentSprite->spriteName, "gatheringBooster");
    EXPECT_EQ(button->timerLabel->text, gathering->TimeLeftString());
    game.ActiveBoosts.clear();
}

// ---- the events button on the HUD

TEST_F(EventsHudTest, TheEventsButtonShowsTheChosenEvent) {
    auto* button = UIComponentEventsButton::Find();
    ASSERT_NE(button, nullptr);
    Game::Instance().GameEventsLoaded = true;
    Steps(2);
    // Once the events are loaded and none is listed, the button stays visible with the default
    // icon.
    EXPECT_EQ(button->_icon->spriteName, "defaultEvent");
    EXPECT_TRUE(button->_canvas->Enabled());
    auto ava = Event(2, Scope::AvA, "ava");
    auto christmas = Event(3, Scope::UserEvent, "killTroops", State::Active, 2);
    Game::Instance().m_GameEvents = {christmas, ava};
    // Asks for the choice at once instead of waiting for the button's own check. The AvA event
    // wins over the themed one, although it stands second in the list.
    button->CheckEvents();
    EXPECT_EQ(button->_icon->spriteName, "avaEvent");
    Game::Instance().GameEventsLoaded = false;
}

TEST_F(EventsHudTest, TheEventsButtonRecountsTheWheelsFreeSpinsAfterASpin) {
    auto* button = UIComponentEventsButton::Find();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->_notification.Get(), nullptr);
    auto wheel = Event(12, Scope::UserEvent, "wheelOfFortune", State::Active);
    wheel->FreeSpins = 2;
    Game::Instance().m_GameEvents = {wheel};
    // The badge's own canvas tells whether it is visible, so the test reads that and not the state
    // of the object.
    UIComponentRedDot* badge = button->_notification.Get();
    events_button::OnUpdateSpin.Invoke();
    Steps(15);  // past the badge's wait for its awake
    ASSERT_NE(badge->Label(), nullptr);
    EXPECT_EQ(badge->Label()->text, "2");
    EXPECT_TRUE(badge->_canvas->Enabled());
    // The game's list holds this same event object, so the change is seen at the next recount. The
    // signal carries no number; it only asks the button to count again, and a count of 0 hides the
    // badge.
    wheel->FreeSpins = 0;
    events_button::OnUpdateSpin.Invoke();
    Steps(2);
    EXPECT_FALSE(badge->_canvas->Enabled()) << "the spins used are no longer counted";
}

}  // namespace
}  // namespace bluegray::testing
