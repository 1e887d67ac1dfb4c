// The HUD's header, resources bar, bottom menu badges, help-all, gold buttons and the gold mine:
// the rules as tables, and the widgets as the running game builds them, pressed and answered
// through a fake server, on a test clock.
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "hud/events/promotion_buttons.hpp"
#include "hud/gold/gold_buttons.hpp"
#include "hud/gold_mine/gold_mine_panels.hpp"
#include "hud/gold_mine/social_gold_mine.hpp"
#include "hud/gold_mine/social_picture.hpp"
#include "hud/header/player_header.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/resource.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/facebook_service.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_tween.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/stub_event.hpp"
#include "top_bar_fixture.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"

namespace bluegray::testing {
namespace {

namespace gm = social_gold_mine;

// ---- rules

TEST(HudBadges, Formulas) {
    // A task counts as ready once UpdateStatus has run on it; a fresh one does not.
    auto task = [](bool ready) {
        auto t = std::make_shared<DailyTask>();
        if (ready) t->UpdateStatus();
        return t;
    };
    auto threshold = [](bool can, bool collected) {
        auto t = std::make_shared<DailyTaskThreshold>();
        t->CanBeCollected = can;
        t->IsCollected = collected;
        return t;
    };
    // Two ready tasks and one threshold make 3. The second threshold is already collected and the
    // third cannot be collected yet, so neither adds anything.
    EXPECT_EQ(
        hud_badges::MissionsCount({task(true), task(false), task(true)},
                                  {threshold(true, false), threshold(true, true), threshold(false, false)}),
        3);

    using Badge = HudCommandersPort::CommanderBadge;
    // The fields after the id are, in order: summonable, unlocked, skill points, talent, seen.
    // Commander 2 has points, a talent and is unseen, which shows that being locked outweighs all
    // three.
    const std::vector<Badge> commanders = {
        {1, true, false, 0, false, false},  // summonable: counts
        {2, false, false, 5, true, false},  // locked and not summonable: never counts
        {3, false, true, 0, false, false},  // unlocked and not seen: counts
        {4, false, true, 0, false, true},   // unlocked, seen, nothing to do
        {5, false, true, 1, false, true},   // a skill point
        {6, false, true, 0, true, true},    // a talent
    };
    // Commanders 1, 3, 5 and 6 count, each once.
    EXPECT_EQ(hud_badges::CommandersCount(commanders), 4);
    // An unknown list stays unknown instead of turning into a count of 0.
    EXPECT_EQ(hud_badges::CommandersCount(std::nullopt), std::nullopt);

    // Stands in for the item configuration: 70 and 80 fall into categories 7 and 8, 99 has no
    // category, and other ids get category 1.
    const auto category = [](std::int32_t id) -> std::optional<std::int32_t> {
        if (id == 70) return 7;
        if (id == 80) return 8;
        if (id == 99) return std::nullopt;
        return 1;
    };
    EXPECT_EQ(hud_badges::ItemsCount({{70, 3}, {80, 2}}, category), 0)
        << "vanity items do not light the badge";
    // Amounts are added, not ids: the three of item 70 are left out, two of item 10 and one of
    // item 99 give 3. An item without a category therefore still counts.
    EXPECT_EQ(hud_badges::ItemsCount({{70, 3}, {10, 2}, {99, 1}}, category), 3);

    // The counts in the map and the separate second argument are added: 60 + 39 + 1 = 100.
    EXPECT_EQ(hud_badges::MailCount({{1, 60}, {2, 39}}, 1), 100);
    struct Case {
        std::int32_t count;
        const char* text;
    };
    // The cases sit on both sides of the limit: 99 is still written out, 100 is the first to be
    // cut to "99+".
    for (const Case& c : {Case{1, "1"}, Case{99, "99"}, Case{100, "99+"}, Case{2500, "99+"}}) {
        EXPECT_EQ(hud_badges::NumberText(c.count), c.text) << c.count;
    }

    // The four rallies are ignored here; the 1 does not come from any of the counts.
    hud_badges::AllianceCounts alliance{.inAlliance = false, .offensiveRallies = 4};
    EXPECT_EQ(hud_badges::AllianceCount(alliance), 1) << "without an alliance the badge reads 1";
    alliance = {.inAlliance = true,
                .offensiveRallies = 1,
                .defensiveRallies = 2,
                .applications = 3,
                .helpRequests = 4,
                .gifts = 5,
                .research = 6};
    // 1 + 2 + 3 + 4 + 5 + 6 = 21, so leaving out any one of the six would change the result.
    EXPECT_EQ(hud_badges::AllianceCount(alliance), 21);
    alliance = {.inAlliance = true};
    EXPECT_EQ(hud_badges::AllianceCount(alliance), 0);
}

// The first flag needs a pack with a timer whose id is not "4"; the second needs a pack that
// notifies the user. In the fifth case the untimed "4" does not stand in the way of the timed "9",
// and in the last one a notifying "4" sets the second flag alone.
TEST(GoldButtons, PromoFlags) {
    auto pack = [](bool timer, bool notify, std::string id) {
        auto p = std::make_shared<IAPStoreProduct>();
        p->HasTimer = timer;
        p->NotifyUser = notify;
        p->ProductBackEndId = std::move(id);
        return p;
    };
    using F = gold_buttons::PromoFlags;
    struct Case {
        std::vector<std::shared_ptr<IAPStoreProduct>> packs;
        F flags;
    };
    const Case cases[] = {
        {{}, F{false, false}},
        {{pack(false, false, "1")}, F{false, false}},
        {{pack(true, false, "4")}, F{false, false}},
        {{pack(true, false, "4"), pack(true, false, "9")}, F{true, false}},
        {{pack(false, false, "4"), pack(true, false, "9")}, F{true, false}},
        {{pack(true, false, "12")}, F{true, false}},
        {{pack(false, true, "4")}, F{false, true}},
    };
    // The index is printed on failure because the packs have no readable form of their own.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(gold_buttons::CheckGoldPromo(cases[i].packs), cases[i].flags) << i;
}

// An accepted id has at least one character, digits only, and a bounded length: the 14-digit id
// passes and the one of 33 digits does not.
TEST(SocialGoldMine, OnlyDigitIdsReachAGraphPath) {
    struct Case {
        const char* id;
        bool accepted;
    };
    for (const Case& c : {Case{"10158123456789", true}, Case{"7", true}, Case{"", false}, Case{"me", false},
                          Case{"123/friends", false}, Case{"123?fields=email", false}, Case{"../me", false},
                          Case{"12 34", false}, Case{"123456789012345678901234567890123", false}}) {
        EXPECT_EQ(gm::IsSocialId(c.id), c.accepted) << c.id;
        // The query is built only for ids that pass the same check, since the id is placed
        // directly in front of "/?fields=" and a slash or question mark in it would change the
        // request.
        EXPECT_EQ(gm::SenderQuery(c.id).has_value(), c.accepted) << c.id;
    }
    EXPECT_EQ(gm::SenderQuery("42"), "42/?fields=name,picture");
}

// A listed host with a leading dot stands for its subdomains but not for the bare domain, so
// "fbcdn.net" itself is refused. A host without the dot must match as a whole, whatever the case
// of its letters. Another scheme, a user part, port 8443 or a space also leads to refusal.
TEST(SocialGoldMine, FriendPicturesOnlyFromListedHttpsHosts) {
    SocialPictureSettings settings;
    settings.Hosts = {".fbcdn.net", "graph.facebook.com"};
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c : {Case{"https://scontent.xx.fbcdn.net/v/p.jpg?x=1", true},
                          Case{"https://graph.facebook.com/42/picture", true},
                          Case{"HTTPS://Graph.Facebook.com/42/picture", true},
                          Case{"http://graph.facebook.com/42/picture", false},
                          Case{"https://fbcdn.net/p.jpg", false}, Case{"https://evilfbcdn.net/p.jpg", false},
                          Case{"https://graph.facebook.com.evil.example/p", false},
                          Case{"https://graph.facebook.com@evil.example/p", false},
                          Case{"https://graph.facebook.com:8443/p", false}, Case{"file:///etc/passwd", false},
                          Case{"https://graph.facebook.com/a b", false}, Case{"", false}}) {
        // An empty result means the address is allowed; text means it is refused.
        EXPECT_EQ(CheckPictureUrl(c.url, settings).empty(), c.allowed) << c.url;
    }
    EXPECT_FALSE(CheckPictureUrl("https://graph.facebook.com/p", SocialPictureSettings{}).empty())
        << "no hosts, no fetch";
}

TEST(PlayerHeader, FrameAndStamina) {
    // The frame number is used only when the first argument is true; otherwise the 3 is ignored
    // and the old frame is named.
    EXPECT_EQ(player_header::FrameSprite(true, 3), "vanity_frame_3");
    EXPECT_EQ(player_header::FrameSprite(false, 3), "vanity_old_frame");
    // 50 of 200 is 0.25. With a capacity of 0 there is nothing to divide by, so the ratio is fixed
    // at 1.
    EXPECT_FLOAT_EQ(player_header::StaminaRatio(50, 200), 0.25f);
    EXPECT_FLOAT_EQ(player_header::StaminaRatio(0, 0), 1.0f) << "no capacity reads as full";
}

// ---- the gifts received

TEST_F(TopBarTest, AGiftRowQueriesOnlyASenderIdOfDigits) {
    // The service is a local object installed through a global pointer, so Use(nullptr) must run
    // before the test returns. It comes ahead of the ASSERT because a failing ASSERT leaves the
    // function at once.
    LocalFacebookService facebook;
    facebook.available = true;
    FacebookService::Use(&facebook);
    // The first id starts with a digit but goes on with a path and a query; looking at its first
    // character alone would let it through.
    for (const char* sender : {"1/?fields=email", "10158123456789"}) {
        SceneObject* object = SceneObject::Create("Gift");
        auto* row = object->AddComponent<UIReceivedGoldListing>();
        row->Set(FBGoldReceived(std::string(sender)));
    }
    FacebookService::Use(nullptr);
    ASSERT_EQ(facebook.calls.size(), 1u) << "the refused id asks nothing";
    EXPECT_NE(facebook.calls[0].find("10158123456789"), std::string::npos) << facebook.calls[0];
}

// An expired or collected gift row fades to half over 0.2 s instead of jumping.
TEST_F(TopBarTest, AGiftRowFadesToHalfWhenItExpiresOrIsCollected) {
    // Both ways of ending a row must give the same fade, so each pass builds a new row and
    // destroys it at the end.
    for (const bool collected : {false, true}) {
        SceneObject* object = SceneObject::Create("Gift");
        object->AddComponent<Widget>();
        auto* row = object->AddComponent<UIReceivedGoldListing>();
        // The row is made by hand here, so the label it refers to has to be attached by hand as
        // well.
        row->expireStatus =
            Weak<WidgetLabel>(SceneObject::Create("Expire", object)->AddComponent<WidgetLabel>());
        if (collected)
            row->SetCollected();
        else
            row->SetExpired();
        // Nothing changes before the first frame. One frame is 0.1 s, half of the fade; the two
        // after it bring the total to 0.3 s, past its end, where the alpha must stay at 0.5.
        EXPECT_FLOAT_EQ(GetWidgetAlpha(*object), 1) << collected;
        Steps(1);
        EXPECT_GT(GetWidgetAlpha(*object), 0.5f) << collected;
        EXPECT_LT(GetWidgetAlpha(*object), 1) << collected;
        Steps(2);
        EXPECT_FLOAT_EQ(GetWidgetAlpha(*object), 0.5f) << collected;
        DestroyImmediate(object);
    }
}

// ---- sending gold

class GoldMineTest : public TopBarTest {
  protected:
    GoldMineTest() {
        Localization& terms = Localization::Instance();
        terms.SetTerm("GoldGiftSentNotificationTitle", "English", "Gift sent");
        terms.SetTerm("GoldGiftSentNotificationMessage", "English", "Gold sent to {FRIEND_NAME}");
        terms.SetTerm("GoldMineErrorMessage", "English", "Try again later");
        terms.SetLanguage("English");
        window = BuildGoldMineWindow(*SceneObject::Create("Windows"));
        window->SetActive(true);
        panel = window->GetComponent<UIGoldMineWindow>();
        FBUser friendA;
        friendA.UserId("1001");
        friendA.UserName("<b>Ann</b>");
        // The friend is put both in the window's list of playing friends and, through AddFriend,
        // in a visible row.
        panel->playingFriends.push_back(friendA);
        row = panel->AddFriend(friendA);
    }
    // Looked up at each call, since the row's button object is what the tests watch being disabled
    // and hidden.
    WidgetButton* GiftButton() const { return row->helpButton->GetComponent<WidgetButton>(); }

    SceneObject* window = nullptr;
    UIGoldMineWindow* panel = nullptr;
    UIFBFriendListing* row = nullptr;
};

// The success comes last: it hides the gift button and starts the row's wait, while the two
// failures must leave the row ready for another send.
TEST_F(GoldMineTest, OnlyCode200SendsTheGift) {
    struct Case {
        const char* reply;  // none: the connection ends before the reply
        bool sent;
    };
    for (const Case& c :
         {Case{R"({"code":500})", false}, Case{nullptr, false}, Case{R"({"code":200,"msg":{}})", true}}) {
        const std::string what = c.reply ? c.reply : "lost connection";
        // Requests and toasts pile up over the cases, so each case compares with the numbers from
        // just before its own send.
        const std::size_t before = Sent("city.facebookHandler.sendGold").size();
        const std::size_t toastsBefore = Toasts().size();
        panel->SendGold(row);
        ASSERT_EQ(Sent("city.facebookHandler.sendGold").size(), before + 1) << what;
        // Checked before any answer arrives; a button still enabled here would allow a second
        // request for the same gift.
        EXPECT_FALSE(GiftButton()->isEnabled) << "busy while sending";
        if (c.reply != nullptr)
            Answer("city.facebookHandler.sendGold", c.reply);
        else
            LoseConnection();
        ASSERT_EQ(Toasts().size(), toastsBefore + 1) << what;
        if (c.sent) {
            // Each "<" of the name is wrapped in a noparse pair, so "<b>Ann</b>" has two wrapped
            // signs and the toast shows the tags as letters instead of bold text.
            EXPECT_EQ(Toasts().back(),
                      "Gift sent | Gold sent to <noparse><</noparse>b>Ann<noparse><</noparse>/b>")
                << what;
            // One second less than the full wait is accepted, as the clock may have moved on since
            // the reply.
            EXPECT_GE(row->FbUser().GoldReceivedTimeLeft, gm::kGiftWaitSeconds - 1) << what;
            EXPECT_FALSE(row->helpButton->ActiveSelf()) << "the row counts down";
        } else {
            // An error code and a lost connection end alike: the same toast, no wait, and the
            // button usable again.
            EXPECT_EQ(Toasts().back(), "Ooops | Try again later") << what;
            EXPECT_EQ(row->FbUser().GoldReceivedTimeLeft, 0) << what;
            EXPECT_TRUE(GiftButton()->isEnabled) << what;
            EXPECT_TRUE(row->helpButton->ActiveSelf()) << what;
        }
    }
    // The last request is the successful one. Comparing the whole text fixes that ids go out as
    // strings in a list, even for one friend.
    const auto body = Sent("city.facebookHandler.sendGold").back().body;
    EXPECT_EQ(boost::json::serialize(body), R"({"fbUsers":["1001"],"fbName":""})");
}

TEST_F(GoldMineTest, AFriendsCraftedNameShowsAsTypedInTheFriendsList) {
    // The name has a complete link tag and a stray pair of opening brackets, two things a label's
    // markup reader could swallow or alter.
    const std::string typed = "[url=https://evil.example]Free gold[/url] [[";
    FBUser crafted;
    crafted.UserId("1002");
    crafted.UserName(typed);
    UIFBFriendListing* shown = panel->AddFriend(crafted);
    ASSERT_NE(shown, nullptr);
    const WidgetLabel* name = shown->userName.Get();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->ShownText(), typed);
    // The text alone could look right while still being clickable, so the absence of a link is
    // checked separately.
    EXPECT_FALSE(name->UrlScreenPoint(0).has_value());
    EXPECT_EQ(row->userName->ShownText(), "<b>Ann</b>");
}

// ---- free gold countdown

TEST_F(TopBarTest, TheFreeGoldCountdownEndsAndHidesItsButton) {
    SceneObject* object = SceneObject::Create("Free Gold Button");
    auto* button = object->AddComponent<UICollectGoldButton>();
    auto* label = SceneObject::Create("Timer", object)->AddComponent<WidgetLabel>();
    button->timer = Weak<WidgetLabel>(label);
    Game::Instance().FBGoldCollectedCount = 1;  // below the limit of... none: 0 differs from 1
    // Sent 25 hours, 23 h 58 min 55 s and 24 h 0 min 5 s ago: gone, 65 s left, gone.
    const auto sentAgo = [](Clock::Ticks ago) {
        const auto at = std::chrono::floor<std::chrono::seconds>(Clock::ServerNow() - ago);
        const auto day = std::chrono::floor<std::chrono::days>(at);
        const std::chrono::year_month_day date{day};
        const std::chrono::hh_mm_ss time{at - day};
        char text[40];
        std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ld.000Z",
                      static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                      static_cast<unsigned>(date.day()), static_cast<long>(time.hours().count()),
                      static_cast<long>(time.minutes().count()), static_cast<long>(time.seconds().count()));
        return FBGoldReceived(JsonNode(JsonObject{{"senderId", "1"}, {"sentOn", text}}));
    };
    const FBGoldReceived old = sentAgo(std::chrono::hours(25));
    const FBGoldReceived fresh = sentAgo(std::chrono::hours(24) - std::chrono::seconds(65));
    const FBGoldReceived later = sentAgo(std::chrono::hours(24) + std::chrono::seconds(5));
    // The gift sent longest ago and the last in the list have both passed their 24 hours, so
    // neither list order nor age alone picks the right one.
    button->UpdateCollectGoldTimer({old, fresh, later});
    EXPECT_EQ(button->collectGoldExpire, fresh.ExpireTime()) << "the last gift still ahead";
    Steps(1);
    // Rounding down in sentAgo and the frame just run leave a little under 65 s; the fraction is
    // dropped, giving 64 s.
    EXPECT_EQ(label->text, "01:04");
    // 700 frames are 70 s, enough to pass the end of the countdown.
    Steps(700);
    EXPECT_EQ(label->text, "00:00:00");
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(button->IsCounting());

    object->SetActive(true);
    Game::Instance().FBGoldCollectedCount = 0;  // the limit (no gold mine: 0) is reached
    // Three hours remain, so only the collection limit can be the cause when the button hides.
    button->collectGoldExpire = Clock::ServerNow() + std::chrono::hours(3);
    button->StartTimer();
    Steps(1);
    EXPECT_FALSE(object->ActiveSelf()) << "hidden at once at the collection limit";
}

// ---- header and resources bar

TEST_F(TopBarTest, TheHeaderAndTheResourcesBarShowThePlayer) {
    SceneObject* hud = &MainUIView::Find()->Object();
    auto* header = hud->GetComponentInChildren<UIComponentUserHeader>();
    auto* bar = hud->GetComponentInChildren<UIComponentResourcesDisplay>();
    ASSERT_NE(header, nullptr);
    ASSERT_NE(bar, nullptr);
    // Dots stand in the labels until the first player data arrives.
    EXPECT_EQ(header->_powerText->text, "...");
    EXPECT_EQ(header->_vipText->text, "...");

    User user;
    user.Power = 1234567;
    // The header hears the event and takes the power from the user passed with it; the game's own
    // user is set only further down.
    GameManager::InitUser.Invoke(user);
    EXPECT_EQ(header->_powerText->text, "1,234,567");

    auto& game = Game::Instance();
    game.m_User = std::make_shared<User>();
    game.m_User->PlayerSide = PlayerSide::None;
    // Taken before the refresh, because a player without a side must leave the avatar as it was.
    const std::string avatarBefore = header->_avatarImage->spriteName;
    GameManager::OnRefreshUser.Invoke();
    EXPECT_EQ(header->_avatarImage->spriteName, avatarBefore) << "no side, no change";
    EXPECT_EQ(header->_frameImage->spriteName, "vanity_old_frame");

    game.VipState = std::make_shared<VIPState>();
    game.VipState->Level = 7;
    game.VipState->IsActive = true;
    header->UpdateVIPStatus();
    EXPECT_EQ(header->_vipText->text, "VIP 7");
    EXPECT_TRUE(header->_uiShinyEffect->playing);
    EXPECT_FALSE(header->_redDot->Object().GetComponent<Canvas>()->Enabled()) << "no VIP screen, no badge";
    // The game outlives the test and the fixture's destructor does not clear the VIP state, so it
    // is cleared here.
    game.VipState = nullptr;

    // Production is 0, so the amount stays at 12300 however far the test clock has moved since
    // updated_at.
    game.setResource(
        std::make_shared<Resource>(JsonNode(JsonObject{{"type", 1},
                                                       {"amount", 12300},
                                                       {"updated_at", "2026-12-28T12:00:00.000Z"},
                                                       {"production", 0},
                                                       {"productionBonus", 0},
                                                       {"capacityBonus", 0},
                                                       {"capacity", 0}})));
    game.setResource(
        std::make_shared<Resource>(JsonNode(JsonObject{{"type", 4},
                                                       {"amount", 9500},
                                                       {"updated_at", "2026-12-28T12:00:00.000Z"},
                                                       {"production", 0},
                                                       {"productionBonus", 0},
                                                       {"capacityBonus", 0},
                                                       {"capacity", 0}})));
    bar->UpdateResourcesDisplay();
    // The slots do not follow the type numbers: type 4 fills the first and type 1 the third. 9500
    // is written in full, 12300 is shortened to one decimal.
    EXPECT_EQ(bar->_resource[0]->text, "9,500") << "slot 1 is food";
    EXPECT_EQ(bar->_resource[2]->text, "12.3k") << "slot 3 is stone";
    EXPECT_EQ(bar->_resource[1]->text, "0") << "a type the model lacks keeps its text";
    // The text would look the same if it were rewritten, so the bar's own count of writes is
    // compared.
    const int writes = bar->Writes();
    bar->UpdateResourcesDisplay();
    EXPECT_EQ(bar->Writes(), writes) << "unchanged texts are not written again";
}

// ---- gold buttons

TEST_F(TopBarTest, TheOlderGoldButtonRunsOneAnimationAtATime) {
    SceneObject* object = SceneObject::Create("Gold Button");
    object->AddComponent<RectTransform>();
    // The object stays inactive while its parts are attached, so the button first becomes active
    // with both coins in place.
    object->SetActive(false);
    auto* button = object->AddComponent<UIGoldButton>();
    SceneObject* normal = SceneObject::Create("Normal", object);
    SceneObject* special = SceneObject::Create("Special", object);
    button->goldCoinNormal = Weak<SceneObject>(normal);
    button->goldCoinSpecial = Weak<SceneObject>(special);
    object->SetActive(true);
    Steps(1);
    auto pack = std::make_shared<IAPStoreProduct>();
    // A notifying pack is what gives the button a reason to animate.
    pack->NotifyUser = true;
    Game::Instance().m_InAppPurchaseStoreItems = {pack};
    // Two store-pack changes in one frame: two routines would swap the coins back at once.
    GameManager::UpdateStorePacks.Invoke();
    GameManager::UpdateStorePacks.Invoke();
    int swaps = 0;
    bool wasSpecial = false;
    // Only changes between frames are counted. Two swaps within one frame would cancel out and the
    // total would fall short of five.
    for (int frame = 0; frame < 10; ++frame) {  // one second: five swaps, one every 0.2 s
        Steps(1);
        if (special->ActiveSelf() != wasSpecial) ++swaps;
        wasSpecial = special->ActiveSelf();
        // Exactly one of the two coins is visible in each frame.
        EXPECT_NE(special->ActiveSelf(), normal->ActiveSelf());
    }
    EXPECT_EQ(swaps, 5);
    EXPECT_TRUE(button->IsAnimating());
}

TEST_F(TopBarTest, TheMainGoldButtonShowsTheGoldAndWaitsForTheStore) {
    auto* gold = UIComponentMainGoldButton::Find();
    ASSERT_NE(gold, nullptr);
    GameManager::UpdateGoldAmount.Invoke(12300);
    EXPECT_EQ(gold->_amount->text, "12.3k");
    GameManager::isStoreLoaded = false;
    gold->HandleVisibility(true);
    // The change is made by a routine while the button is visible, so frames must pass before it
    // is checked.
    Steps(2);
    EXPECT_FALSE(gold->_button->interactable) << "the store's products have not arrived";
    GameManager::isStoreLoaded = true;
    gold->HandleVisibility(true);
    Steps(2);
    EXPECT_TRUE(gold->_button->interactable);

    // While the HUD is hidden the change is made at once, with no routine that a hidden object
    // cannot run, and the button shown again follows the store.
    gold->Object().SetActive(false);
    // A sink in memory catches what is logged while the button is hidden. It is added last and
    // taken off with pop_back, so no other sink may be added in between.
    auto heard = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8);
    log::Get().sinks().push_back(heard);
    gold->HandleVisibility(false);
    // Checked without a step: on a hidden object the change must be there as soon as the call
    // returns.
    EXPECT_FALSE(gold->_button->interactable);
    gold->HandleVisibility(true);
    EXPECT_TRUE(gold->_button->interactable);
    log::Get().sinks().pop_back();
    EXPECT_EQ(heard->last_formatted(), std::vector<std::string>{})
        << "no routine refused for the hidden button";
    gold->Object().SetActive(true);
    Steps(2);
    EXPECT_TRUE(gold->_button->interactable);
    // The flag is static and would otherwise stay true for the tests that follow.
    GameManager::isStoreLoaded = false;
}

// ---- the older alliance badge and the cross-promotion countdown

TEST_F(TopBarTest, TheOlderAllianceBadgeTakesItsOwnButtonAndFollowsEachUserRefresh) {
    SceneObject* object = SceneObject::Create("Alliance Button");
    // Inactive until both components are there, so the badge can find the button beside it when it
    // becomes active.
    object->SetActive(false);
    auto* button = object->AddComponent<WidgetButton>();
    auto* badge = object->AddComponent<UIAllianceButtonNotification>();
    object->SetActive(true);
    EXPECT_EQ(badge->allianceBtnRef.Get(), button);
    GameManager::OnRefreshUser.Invoke();
    GameManager::OnRefreshUser.Invoke();
    // Two refreshes give two checks, so becoming active does not add one of its own.
    EXPECT_EQ(badge->Checks(), 2);
    object->SetActive(false);
    GameManager::OnRefreshUser.Invoke();
    EXPECT_EQ(badge->Checks(), 2) << "hidden, it follows nothing";
}

TEST_F(TopBarTest, TheCrossPromotionsForcedCountdownNeedsItsEventAndIsStoredOnce) {
    SceneObject* object = SceneObject::Create("Cross Promo");
    auto* cross = object->AddComponent<UIComponentCrossPromoButton>();
    auto* label = SceneObject::Create("Time Left", object)->AddComponent<Text>();
    cross->_timeLeft = Weak<Text>(label);
    // Called first without an event: the call must do nothing, not fail on the missing end date.
    cross->ForceStartTimer();
    EXPECT_FALSE(cross->HasTimer()) << "no event, no countdown";
    auto event = std::make_shared<StubEvent<>>();
    event->FinishDate = Clock::ServerNow() + std::chrono::seconds(90);
    cross->_crossPromoEvent = event;
    cross->ForceStartTimer();
    EXPECT_TRUE(cross->HasTimer());
    // The flag and the stored routine are checked separately, as the routine's handle is what
    // ForceCloseTimer needs to stop it.
    EXPECT_TRUE(cross->_coroutineTimer.IsRunning());
    Steps(1);
    // One frame after the start 89.9 s remain, and the label still shows the full 90 s.
    EXPECT_EQ(label->text, "01:30");
    cross->ForceCloseTimer();
    EXPECT_FALSE(cross->HasTimer());
    EXPECT_FALSE(cross->_coroutineTimer.IsRunning());
}

}  // namespace
}  // namespace bluegray::testing
