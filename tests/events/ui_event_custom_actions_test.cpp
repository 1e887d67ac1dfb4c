// The details panel's custom actions against a fake server: the blocks by scope (shop and
// alliance-versus-alliance events keep it hidden), the kingdom-versus-kingdom title and kingdom
// buttons, the member routine by code, the super wonder's go button; the special-fort texts by
// theme and the milestone chests along a bar.
#include "events/ui/ui_event_custom_actions.hpp"

#include <gtest/gtest.h>

#include "events/events_module.hpp"
#include "events/loading/event_requests.hpp"
#include "events/ui/ui_event_kvk_kingdom_button_listing.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_event_special_fort_text.hpp"
#include "events/ui/ui_milestone_chest_position.hpp"
#include "events/ui/ui_player_participation_listing.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event_component.hpp"
#include "model/state/neighbour_records.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray {
namespace {

using Scope = GameEvent::EventScope;

// Kind lets a test build the event class that belongs to a scope, such as KvKGameEvent with its
// list of kingdoms. The id 55 is the one the request body is checked against below.
template <typename Kind = GameEvent>
std::shared_ptr<Kind> CustomEvent(Scope scope, std::string type = "grind") {
    auto event = std::make_shared<Kind>();
    event->Id = 55;
    event->GameEventScope = scope;
    event->Type = std::move(type);
    return event;
}

class EventCustomActionsTest : public testing::SceneTest {
  protected:
    // The scene, the controller and the connection come before the panel is built, and the frame
    // stepped at the end lets the new panel start. User 7 is the player whom the member rows must
    // recognise.
    EventCustomActionsTest() {
        BuildScene<EventsModule>();
        ProvideController();
        Connect();
        auto user = std::make_shared<User>();
        user->Id = 7;
        Game::Instance().m_User = user;
        actions = UIEventCustomActions::Build(*SceneObject::Create("Panel"));
        Steps(1);
    }
    // Game is a singleton, so the user and the member list stored by a reply are dropped here to
    // keep them from the next test.
    ~EventCustomActionsTest() override {
        Game::Instance().m_User.reset();
        Game::Instance().AllianceEventMembers.reset();
    }
    // A block that does not exist counts as hidden, so a case expecting false passes for a missing
    // block as well as for an inactive one.
    bool Shown(const Weak<SceneObject>& block) const { return block.Get() != nullptr && block->ActiveSelf(); }

    UIEventCustomActions* actions = nullptr;
};

TEST_F(EventCustomActionsTest, TheBlocksByScope) {
    struct Case {
        Scope scope;
        const char* type;
        bool panel, alliance, kvk, wonder, mini;
        const char* membersRoute;  // empty: no member request
    };
    // The type matters as well as the scope: a user event normally keeps the panel hidden, but
    // "miniWonders" opens it with the mini wonder block alone. Wherever the alliance block shows,
    // one member request goes out, and the super wonder uses a route of its own.
    const Case cases[] = {
        {Scope::UserEvent, "grind", false, false, false, false, false, ""},
        {Scope::UserEvent, "miniWonders", true, false, false, false, true, ""},
        {Scope::AllianceEvent, "grind", true, true, false, false, false, EventRequests::EventMembersRoute},
        {Scope::AllianceEvent, "miniWonders", true, true, false, false, true,
         EventRequests::EventMembersRoute},
        {Scope::KVKEvent, "killTroops", true, true, true, false, false, EventRequests::EventMembersRoute},
        {Scope::SuperWonder, "superWonder", true, true, false, true, false,
         EventRequests::SuperWonderEventMembersRoute},
        {Scope::ShopEvent, "shop", false, false, false, false, false, ""},
        {Scope::AvA, "ava", false, false, false, false, false, ""},
        {Scope::None, "", false, false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        // Starts each case from a hidden panel, so nothing shown by the case before can pass for
        // this one's result.
        actions->Hide();
        // Sent keeps the requests of earlier cases, so the count is taken before and after Show.
        // Both routes are added up so that a request on the wrong one is still counted.
        const std::size_t before = Sent(EventRequests::EventMembersRoute).size() +
                                   Sent(EventRequests::SuperWonderEventMembersRoute).size();
        if (c.scope == Scope::KVKEvent) {
            actions->Show(CustomEvent<KvKGameEvent>(c.scope, c.type));
        } else {
            actions->Show(CustomEvent(c.scope, c.type));
        }
        Steps(1);
        EXPECT_EQ(actions->Object().ActiveSelf(), c.panel) << c.type << " " << static_cast<int>(c.scope);
        EXPECT_EQ(Shown(actions->_allianceCustomActions), c.alliance) << c.type;
        EXPECT_EQ(Shown(actions->_kvkCustomActions), c.kvk) << c.type;
        EXPECT_EQ(Shown(actions->_superWonderCustomActions), c.wonder) << c.type;
        EXPECT_EQ(Shown(actions->_miniWonderCustomActions), c.mini) << c.type;
        const std::size_t after = Sent(EventRequests::EventMembersRoute).size() +
                                  Sent(EventRequests::SuperWonderEventMembersRoute).size();
        EXPECT_EQ(after - before, std::string(c.membersRoute).empty() ? 0u : 1u) << c.type;
        if (!std::string(c.membersRoute).empty()) {
            EXPECT_EQ(Sent(c.membersRoute).size() >= 1, true);
            // Settles the request before the next case begins. The reply lists one member because
            // an empty list would hide the alliance block.
            Answer(c.membersRoute, R"({"code":200,"msg":{"members":[{"id":1,"name":"A","points":5}]}})");
        }
    }
    // The ordinary route names the event in its body, whereas the super wonder's route sends an
    // empty object.
    EXPECT_EQ(boost::json::serialize(Sent(EventRequests::EventMembersRoute).front().body),
              R"({"eventId":55})");
    EXPECT_EQ(boost::json::serialize(Sent(EventRequests::SuperWonderEventMembersRoute).front().body), "{}");
}

TEST_F(EventCustomActionsTest, KingdomVersusKingdomTitleKingdomButtonsAndRank) {
    // The kingdoms are listed in ascending numeric order, whatever order the event gives: 12, 7,
    // 30 becomes 7, 12, 30.
    EXPECT_EQ(UIEventCustomActions::KvkTitle({12, 7, 30}), "KvkCombatants 7, 12, 30");
    auto kill = CustomEvent<KvKGameEvent>(Scope::KVKEvent, "killTroops");
    kill->AllKingdoms = {12, 7, 30};
    Game::Instance().m_User->KingdomId = 12;
    actions->Show(kill);
    Steps(1);
    EXPECT_EQ(actions->_kvkTitle->text, "KvkCombatants 7, 12, 30");
    EXPECT_EQ(actions->_kvkDescription->text, "KvkDescriptionKill");
    // The player's own kingdom, 12, gets no button, which leaves 7 and 30 in the same ascending
    // order as the title.
    ASSERT_EQ(actions->KingdomButtons().size(), 2u);
    EXPECT_EQ(actions->KingdomButtons()[0]->KingdomId(), 7);
    EXPECT_EQ(actions->KingdomButtons()[1]->KingdomId(), 30);
    EXPECT_FALSE(Shown(actions->_kvkAllianceStatus)) << "no alliance part";

    // The alliance's part: points with separators, rank "-" below 1.
    auto alliance = std::make_shared<GameEventComponent>();
    alliance->SetPoints(12500);
    // The hook holds the component through a shared pointer captured by value, because Parts
    // carries just a raw pointer to it.
    UIEventListing::PartsHooks.Set(Scope::KVKEvent, [alliance](const GameEvent&) {
        UIEventListing::Parts parts;
        parts.alliance = alliance.get();
        return parts;
    });
    struct RankCase {
        std::int64_t rank;
        const char* shown;
    };
    for (const RankCase& c : {RankCase{0, "-"}, RankCase{1234, "1,234"}}) {
        alliance->Rank = c.rank;
        // The event is the same one each time; showing it again reads the parts anew, so the
        // changed rank appears without a new panel.
        actions->Show(kill);
        EXPECT_TRUE(Shown(actions->_kvkAllianceStatus));
        EXPECT_EQ(actions->_kvkAllianceRank->text, c.shown);
        EXPECT_EQ(actions->_kvkAlliancePoints->text, "12,500");
    }
    // The hook is shared by the whole scope. Without this reset the next event shown would be
    // given this alliance part too.
    UIEventListing::PartsHooks.Reset();

    auto gather = CustomEvent<KvKGameEvent>(Scope::KVKEvent, "gatherResources");
    gather->AllKingdoms = {12, 40};
    actions->Show(gather);
    Steps(1);
    EXPECT_EQ(actions->_kvkDescription->text, "KvkDescription");
    // Kingdom 40 is a rival here as well, but the kingdom buttons belong to the kill event, so
    // their holder stays hidden for gathering.
    EXPECT_FALSE(Shown(actions->_kvkKingdomsHolder));
}

TEST_F(EventCustomActionsTest, TheMemberReplyByCode) {
    actions->Show(CustomEvent(Scope::AllianceEvent));
    Steps(1);
    // Three rows are fed by two members. The first has the player's id 7, so its button is off.
    // The second has no points in the reply and shows "0", while the third row has no member and
    // shows "...", with "-" for its points.
    Answer(
        EventRequests::EventMembersRoute,
        R"({"code":200,"msg":{"members":[{"id":7,"name":"<Me>","points":1200},{"id":2,"name":"Rival"}]}})");
    Steps(1);
    EXPECT_TRUE(Shown(actions->_allianceCustomActions));
    EXPECT_EQ(actions->_member1->_points->text, "1,200");
    EXPECT_FALSE(actions->_member1->_button->interactable) << "no message to oneself";
    EXPECT_EQ(actions->_member2->_name->text, "Rival");
    EXPECT_EQ(actions->_member2->_points->text, "0");
    EXPECT_TRUE(actions->_member2->_button->interactable);
    EXPECT_EQ(actions->_member3->_name->text, "...");
    EXPECT_EQ(actions->_member3->_points->text, "-");
    // The reply is also kept on Game, where it can be read without the panel.
    ASSERT_TRUE(Game::Instance().AllianceEventMembers.has_value());
    EXPECT_EQ(Game::Instance().AllianceEventMembers->size(), 2u);

    // A refusal shows a toast and leaves the rows; an empty list hides the block and resets them.
    actions->GetEventsMembers();
    Steps(1);
    Answer(EventRequests::EventMembersRoute, R"({"code":500,"msg":{"error":"no"}})");
    Steps(1);
    EXPECT_EQ(actions->_member2->_name->text, "Rival");
    EXPECT_TRUE(Shown(actions->_allianceCustomActions));
    const auto toasts = Toasts();
    // The toast is searched for rather than compared by position, since other toasts may have been
    // raised as well.
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "ActionNotCompleted | PleaseTryAgainLater"),
              toasts.end());
    // Asks again on the same panel, so the rows still hold the two members from the first reply
    // and the reset can be seen.
    actions->GetEventsMembers();
    Steps(1);
    Answer(EventRequests::EventMembersRoute, R"({"code":200,"msg":{"members":[]}})");
    Steps(1);
    EXPECT_FALSE(Shown(actions->_allianceCustomActions));
    EXPECT_EQ(actions->_member1->_name->text, "...");
    EXPECT_EQ(actions->_member2->_points->text, "-");
}

TEST_F(EventCustomActionsTest, AFinishedSuperWonderGreysItsGoButton) {
    auto wonder = CustomEvent<SuperWonderGameEvent>(Scope::SuperWonder, "superWonder");
    const auto now = Clock::ServerNow();
    // Both dates lie in the past, so the event ended an hour ago. Moving the finish an hour ahead
    // and showing the same object again must bring the button back.
    wonder->StartDate = now - std::chrono::hours(2);
    wonder->FinishDate = now - std::chrono::hours(1);
    actions->Show(wonder);
    EXPECT_FALSE(actions->_superWonderButton->interactable);
    wonder->FinishDate = now + std::chrono::hours(1);
    actions->Show(wonder);
    EXPECT_TRUE(actions->_superWonderButton->interactable);
}

TEST_F(EventCustomActionsTest, SpecialFortTextsByTheme) {
    SceneObject* holder = SceneObject::Create("Holder");
    UIEventSpecialFortText* texts = UIEventSpecialFortText::Build(*holder);
    struct Case {
        EventTheme theme;
        const char* rules;
        const char* commander;
    };
    // Of these three themes Halloween alone has texts of its own; Christmas falls back to the
    // generic terms.
    const Case cases[] = {
        {EventTheme::Halloween, "SpecialFortHalloweenEventDescription",
         "SpecialFortHalloweenEventCommanderDescription"},
        {EventTheme::Christmas, "SpecialFortGenericEventDescription",
         "SpecialFortGenericEventCommanderDescription"},
        {EventTheme::Generic, "SpecialFortGenericEventDescription",
         "SpecialFortGenericEventCommanderDescription"},
    };
    for (const Case& c : cases) {
        texts->SetSpecialFortText(c.theme);
        EXPECT_EQ(texts->specialEventRulesDescription->text, c.rules);
        EXPECT_EQ(texts->specialEventCommanderDescription->text, c.commander);
    }
    EXPECT_EQ(texts->specialEventRulesStaminaCost->text, "SpecialFortGenericEventRulesStaminaCost");
}

TEST_F(EventCustomActionsTest, MilestoneChestsStandAtTheirShareOfTheBar) {
    SceneObject* root = SceneObject::Create("Chests");
    auto* chests = root->AddComponent<UIMilestoneChestPosition>();
    auto* bar = SceneObject::Create("Bar", root)->AddComponent<RectTransform>();
    // The width is what the positions are measured against. A chest stands at its points divided
    // by the last prize's points, times this width: 25 / 100 * 400 = 100, then 200, and 400 for
    // the last.
    bar->sizeDelta = {400, 20};
    chests->_sliderTransform = Weak<RectTransform>(bar);
    for (int i = 0; i < 3; ++i) {
        auto* chest = SceneObject::Create("Chest", root)->AddComponent<RectTransform>();
        // The height of 33 is there to show that the adjustment moves a chest sideways and leaves
        // its vertical place alone.
        chest->anchoredPosition = {0, 33};
        chests->_chestObjects.emplace_back(chest);
        chests->_pointDividers.emplace_back(
            SceneObject::Create("Divider", root)->AddComponent<RectTransform>());
    }
    GameEventComponent part;
    for (std::int64_t needed : {25, 50, 100}) {
        GameEventPrize prize;
        prize.PointsNeeded = needed;
        part.Rewards.push_back(prize);
    }
    // No event is passed: the positions come from the part's prizes alone.
    chests->AdjustChestPositions(nullptr, &part);
    const float expected[] = {100, 200, 400};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(chests->_chestObjects[i]->anchoredPosition.x, expected[i]);
        EXPECT_FLOAT_EQ(chests->_pointDividers[i]->anchoredPosition.x, expected[i]);
    }
    EXPECT_FLOAT_EQ(chests->_chestObjects[0]->anchoredPosition.y, 33) << "the height stays";
    // Fewer prizes than chests stops at the last prize.
    part.Rewards.resize(1);
    // A marker no computed position could equal. With one prize left the third chest has nothing
    // to stand for, so its -1 must survive the call.
    chests->_chestObjects[2]->anchoredPosition.x = -1;
    chests->AdjustChestPositions(nullptr, &part);
    EXPECT_FLOAT_EQ(chests->_chestObjects[2]->anchoredPosition.x, -1);
}

}  // namespace
}  // namespace bluegray
