// The march operations the windows end in: the notifications of a refused start (several in their
// order, a fallback for the silent ones), which types drop the peace shield (a fort rally keeps it),
// the start and scout bodies as sent, the select-troops opener by free slots and commanders, and a
// refused gathering recall that is told and releases the interface.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commanders/ports/marches_commanders_port.hpp"
#include "core/game/game_manager.hpp"
#include "map/ports/map_targets_port.hpp"
#include "marches/core/march_start.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/booster.hpp"
#include "model/state/building.hpp"
#include "model/state/game.hpp"
#include "model/state/rally.hpp"
#include "model/state/texts.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

using testing::ScopedPort;
using Type = March::Type;
namespace ms = march_start;

// Runs the march operations and looks at what comes out: the notices for a refusal, the body sent,
// the shield left among the active boosts, and the toast, popup or window shown. The first two
// tests need no scene. The others share a fixture with fakes for the tapped target, the commanders
// and the tutorial; they start an operation, step until it has sent or shown something, and then
// answer the request. Texts are looked up as their own keys, so toasts and popups are compared by
// key.
TEST(MarchStartNotices, ARefusalShowsItsNotificationsInOrder) {
    struct Case {
        Type type;
        const char* message;
        std::vector<ms::Notice> notices;
    } cases[] = {
        {Type::RallyJoin,
         R"("March size is bigger than troops capacity; Target is not in the same kingdom")",
         {{"MarchSizeBiggerThanCapacityTitle", "MarchSizeBiggerThanCapacityMessage"},
          {"ActionNotCompleted", "SendResourcesErrorNotSameKingdom"},
          {"ActionNotCompleted", "SendMarchNotSameKingdom"}}},
        {Type::RallyJoin, R"({"error":"ER_DUP_ENTRY"})", {{"OneRallyMarchTitle", "OneRallyMarchMessage"}}},
        {Type::RallyJoin, R"("nope")", {{"ActionNotCompleted", "PleaseTryAgainLater"}}},
        // The reinforcement's own text is singular; the rally join's plural text is no match.
        {Type::Reinforce,
         R"("March size is bigger than troop capacity")",
         {{"MarchSizeBiggerThanCapacityTitle", "MarchSizeBiggerThanCapacityMessage"}}},
        {Type::Reinforce, R"("Already sent")", {{"ActionNotCompleted", "OneReinforceMarchMessage"}}},
        {Type::Reinforce, R"("ER_DUP_ENTRY")", {{"ActionNotCompleted", "OneReinforceMarchMessage"}}},
        {Type::Attack,
         R"("Cannot modify active marches amount")",
         {{"ActionNotCompleted", "PleaseTryAgainLater"}}},
        {Type::Trade,
         R"("Target is not in the same kingdom")",
         {{"ActionNotCompleted", "SendResourcesErrorNotSameKingdom"},
          {"ActionNotCompleted", "SendMarchNotSameKingdom"}}},
        {Type::Gather, R"("Event not active")", {{"ActionNotCompleted", "SuperWonderEventEndedError"}}},
        // A refusal no text names is still told.
        {Type::Attack, R"({})", {{"ActionNotCompleted", "PleaseTryAgainLater"}}},
        {Type::Scout, R"("ER_DUP_ENTRY")", {{"ActionNotCompleted", "PleaseTryAgainLater"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ms::StartMarchNotices(c.type, c.message), c.notices)
            << ms::MarchTypeName(c.type) << " " << c.message;
}

// DropsShield goes by the type alone, so RallyJoin counts as dropping here. The exception for a
// fort needs the selected rally and is tested through StartMarch below.
TEST(MarchStartShield, HostileTypesDropTheShield) {
    const Type dropping[] = {Type::RallyStart, Type::Attack,    Type::Scout,
                             Type::Reinforce,  Type::RallyJoin, Type::Rally};
    const Type keeping[] = {Type::RallyFortStart, Type::Gather, Type::Trade, Type::AttackMonster,
                            Type::Return};
    for (Type t : dropping) EXPECT_TRUE(ms::DropsShield(t)) << ms::MarchTypeName(t);
    for (Type t : keeping) EXPECT_FALSE(ms::DropsShield(t)) << ms::MarchTypeName(t);
}

// An empty target means that nothing is tapped on the map, which is the state a test starts with.
struct FakeStartTargets : MapTargetsPort {
    std::optional<Target> target;
    std::optional<Target> ActiveTarget() const override { return target; }
};
struct FakeStartCommanders : MarchesCommandersPort {
    std::int32_t available = 2;
    std::int32_t NrOfAvailableCommanders() const override { return available; }
    std::int32_t NrOfUnlockedCommanders() const override { return 3; }
};
struct FakeStartTutorial : TutorialPort {
    bool active = false;
    bool IsTutorialActive() const override { return active; }
};
// Stands in for the real window and keeps only the arguments it was opened with. The list is
// static, so it can be read without finding the window, but it also outlives each test and has to
// be cleared.
struct StartSelectTroopsRecorder : BaseScreen, UIWindowSelectTroopsSetup {
    static inline std::vector<SelectTroopsArgs> opened;
    void Setup(const SelectTroopsArgs& args) override { opened.push_back(args); }
};

class MarchStartTest : public testing::SceneTest {
  protected:
    // The recorder is registered under the select-troops window's own name before any test opens
    // it. Castle and capacity are set only after the three steps, because the controller's start
    // resets the game data.
    MarchStartTest() {
        ScreenBuilders::Instance().Register(marches_screens::SelectTroops, [](SceneObject& parent) {
            SceneObject* root = SceneObject::Create(marches_screens::SelectTroops, &parent);
            root->AddComponent<StartSelectTroopsRecorder>();
            return root;
        });
        StartSelectTroopsRecorder::opened.clear();
        BuildScene();
        Connect();
        controller_ = MakeController();
        Steps(3);
        // Returns the key itself as the text. The lookup is global, so the destructor puts an
        // empty one back.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        Game& game = Game::Instance();
        castle_ = std::make_shared<Building>(1, 0);
        castle_->Level(15);
        game.m_Buildings[0] = castle_;
        game.m_ActiveMarchesCapacity = 2;
    }
    ~MarchStartTest() override { texts::SetTermLookup({}); }

    static void AddShield() {
        // The boost is given the peace shield's own name, by which IsPeaceShield() is expected to
        // know it again.
        Game::Instance().ActiveBoosts.push_back(std::make_shared<Booster>(
            3600u, 0u, std::string(Booster::Name(Booster::CustomBoosters::peaceShield)), false));
    }
    static bool Shielded() {
        for (const auto& b : Game::Instance().ActiveBoosts)
            if (b && b->IsPeaceShield()) return true;
        return false;
    }
    // Returns the latest body sent on the route, so a test has to step after a start before
    // asking. "none" keeps an empty list from being read and shows plainly in a failed comparison.
    std::string LastBody() {
        const auto sent = Sent("city.cityHandler.startMarch");
        return sent.empty() ? "none" : boost::json::serialize(sent.back().body);
    }

    GameManager* controller_ = nullptr;
    // The same object as the one in m_Buildings, so a test can change the castle's level in place.
    std::shared_ptr<Building> castle_;
    // Each fake stands before its port, so it is still alive when the port is released.
    FakeStartTargets targets;
    ScopedPort<MapTargetsPort> targetsPort{targets};
    FakeStartCommanders commanders;
    ScopedPort<MarchesCommandersPort> commandersPort{commanders};
    FakeStartTutorial tutorial;
    ScopedPort<TutorialPort> tutorialPort{tutorial};
};

TEST_F(MarchStartTest, AStartSendsItsBodyAndAFortRallyKeepsTheShield) {
    const JsonObject troops = boost::json::parse(R"({"1":{"1":100}})").as_object();
    AddShield();
    // A fort rally is chosen: the rally join keeps the shield.
    auto rally = std::make_shared<Rally>();
    rally->Target = std::make_shared<RallyTarget>(boost::json::parse("{}"));
    // Only the target's type makes this a fort rally; the rest of the target comes from an empty
    // object.
    rally->Target->Type = ReportTargetType::Fort;
    Game::Instance().SelectedRally = rally;
    ms::StartMarch({6440, 470}, Type::RallyJoin, 12.5f, troops, false, false, true);
    Steps(2);
    // RallyJoin is one of the dropping types above, so the shield can only have stayed because of
    // the chosen fort rally.
    EXPECT_TRUE(Shielded());
    EXPECT_EQ(LastBody(), R"({"troops":{"1":{"1":100}},"finishCoordinateX":"6440","finishCoordinateY":"470",)"
                          R"("marchTime":"12.5","type":"13","usedAutoSelect":"False"})");
    // The first start is answered before the second is sent, so the toasts checked at the end
    // belong to the second alone.
    Answer("city.cityHandler.startMarch", R"({"code":200,"msg":{}})");

    // No rally chosen: an attack with the hero, in the tutorial, drops it.
    Game::Instance().SelectedRally = nullptr;
    // An active tutorial is what adds "onboarding" to the body; no argument of StartMarch asks for
    // it.
    tutorial.active = true;
    ms::StartMarch({6462, 496}, Type::Attack, 30, troops, true, true, false,
                   {{"useCommander", JsonNode(7)}, {"isResourceCenter", JsonNode(false)}});
    Steps(2);
    // No reply has come yet, so the shield goes with the sending. The refusal below comes after it
    // is already gone.
    EXPECT_FALSE(Shielded());
    EXPECT_EQ(LastBody(),
              R"({"troops":{"1":{"1":100}},"finishCoordinateX":"6462","finishCoordinateY":"496",)"
              R"("marchTime":"30","type":"1","usedAutoSelect":"True","useHero":"1","useCommander":7,)"
              R"("isResourceCenter":false,"onboarding":true})");
    tutorial.active = false;  // the tutorial holds the notifications back
    Answer("city.cityHandler.startMarch", R"({"code":500,"msg":"Target is not in the same kingdom"})");
    // One refusal text gives two toasts, each written as title and message, in the order of the
    // notices.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"ActionNotCompleted | SendResourcesErrorNotSameKingdom",
                                                  "ActionNotCompleted | SendMarchNotSameKingdom"}));
}

TEST_F(MarchStartTest, TradeAndScoutBodies) {
    AddShield();
    // A trade carries resources where other marches carry troops, and its body has no
    // usedAutoSelect. The time 45.25 keeps both decimals in the text.
    ms::StartTradeMarch({6450, 460}, 45.25f, boost::json::parse(R"({"food":1000})").as_object());
    Steps(2);
    EXPECT_TRUE(Shielded()) << "a trade never drops the shield";
    EXPECT_EQ(LastBody(),
              R"({"resources":{"food":1000},"finishCoordinateX":"6450","finishCoordinateY":"460",)"
              R"("marchTime":"45.25","type":"7"})");
    Answer("city.cityHandler.startMarch", R"({"code":200,"msg":{}})");

    MapTargetsPort::Target tapped;
    tapped.position = {6466, 460};
    // StartScout takes no coordinates: it reads the tapped target from the map's port, so the
    // target has to be set before the call.
    targets.target = tapped;
    ms::StartScout();
    Steps(2);
    // The shield is the one added at the top; it outlasted the trade, so the scout has dropped it.
    EXPECT_FALSE(Shielded());
    EXPECT_EQ(LastBody(), R"({"finishCoordinateX":"6466","finishCoordinateY":"460","type":"4"})");
    Answer("city.cityHandler.startMarch", R"({"code":200,"msg":{}})");
    EXPECT_TRUE(Toasts().empty());

    // The trade and the scout have already sent on this route, so a refused start is recognised by
    // an unchanged count, not by an empty list.
    const std::size_t sent = Sent("city.cityHandler.startMarch").size();
    ms::StartScout(false);
    Steps(3);
    EXPECT_EQ(Sent("city.cityHandler.startMarch").size(), sent);
    // The cast gives null if another kind of screen, or none, is open; the assertion stops the
    // test before the header is read.
    auto* popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->header->text, "NotEnoughSilver");
}

TEST_F(MarchStartTest, TheSelectTroopsOpenerNeedsASlot) {
    // Without a slot the answer depends on two more things. No free commander gives the toast even
    // at castle 15. With commanders free, castle 24 gives the toast too, while 23 still gets the
    // popup, so the change lies between these two levels.
    struct Case {
        const char* what;
        std::int32_t capacity, commandersFree, castleLevel;
        const char* outcome;
    } cases[] = {
        {"a free slot", 2, 2, 15, "window"},
        {"no slot, no commander", 0, 0, 15,
         "toast NoCommanderAvailableErrorTitle | NoCommanderAvailableErrorText"},
        {"no slot, castle 24", 0, 2, 24,
         "toast NoCommanderAvailableErrorTitle | NoCommanderAvailableErrorText"},
        {"no slot, castle 23", 0, 2, 23, "popup MaxMarchCapacityReached"},
    };
    for (const auto& c : cases) {
        StartSelectTroopsRecorder::opened.clear();
        // Closes what the case before has opened, so its window or popup is not taken for this
        // case's outcome.
        Screens()->HideAll();
        Steps(3);
        // Toasts pile up over the cases, so a new one is recognised by a higher count.
        const std::size_t toasts = Toasts().size();
        Game::Instance().m_ActiveMarchesCapacity = c.capacity;
        commanders.available = c.commandersFree;
        castle_->Level(c.castleLevel);
        ms::ShowSelectMarchTroopsWindowUIButton(Type::Gather, true, true);
        Steps(3);
        // Looked for in a fixed order: window, new toast, popup. A case that shows none of them
        // stays "nothing" and fails with that word.
        std::string outcome = "nothing";
        if (!StartSelectTroopsRecorder::opened.empty()) {
            const SelectTroopsArgs& a = StartSelectTroopsRecorder::opened.back();
            EXPECT_EQ(a.type, Type::Gather);
            // These are the two flags passed to the opener; they have to reach the window
            // unchanged.
            EXPECT_TRUE(a.closeAllOnDisable && a.isResourceCenterGather);
            EXPECT_EQ(a.presetIndex, SelectTroopsArgs::kNoPreset);
            outcome = "window";
        } else if (Toasts().size() > toasts) {
            outcome = "toast " + Toasts().back();
        } else if (auto* popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get())) {
            outcome = "popup " + popup->header->text;
        }
        EXPECT_EQ(outcome, c.outcome) << c.what;
    }
}

TEST_F(MarchStartTest, ARefusedGatheringRecallIsToldAndReleasesTheInterface) {
    // The count is shared by the whole interface and may not start at 0, so the test compares with
    // the value found here.
    const int blocks = InterfaceBlocking::Instance().BlocksHeld();
    ms::StartGatheringRecall(88);
    Steps(2);
    // The block is held from the start of the recall until its reply, which keeps the interface
    // from being used meanwhile.
    EXPECT_EQ(InterfaceBlocking::Instance().BlocksHeld(), blocks + 1);
    ASSERT_EQ(Sent("city.cityHandler.goHome").size(), 1u);
    Answer("city.cityHandler.goHome", R"({"code":500,"msg":"No gathering 88"})");
    // The release has to happen on a refusal as well. If it were tied to success, the interface
    // would stay blocked after this reply.
    EXPECT_EQ(InterfaceBlocking::Instance().BlocksHeld(), blocks);
    // The refusal's text matches no known one, so the fallback notice is shown instead of silence.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"ActionNotCompleted | PleaseTryAgainLater"}));
}

}  // namespace
}  // namespace bluegray
