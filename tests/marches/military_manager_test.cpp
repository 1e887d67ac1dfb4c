// The checks before a march, each branch with what the player then meets: a toast, a general
// modal, a confirmation, the scout modal or the select-troops window with its arguments; the
// tile popup reopens afterwards only when every check passed; the recall's confirmation leads to
// the recall request with an owned item or to the item-needed offer.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commanders/ports/marches_commanders_port.hpp"
#include "core/game/game_manager.hpp"
#include "items/model/item.hpp"
#include "items/ports/item_recall_port.hpp"
#include "map/ports/map_targets_port.hpp"
#include "marches/core/military_manager.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "model/state/booster.hpp"
#include "model/state/building.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/controls.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

using testing::ScopedPort;
using Target = MapTargetsPort::Target;
using Type = March::Type;

struct FakeTargets : MapTargetsPort {
    std::optional<Target> target;
    std::optional<Target> ActiveTarget() const override { return target; }
};

struct FakeCommanders : MarchesCommandersPort {
    std::int32_t available = 2;
    std::int32_t NrOfAvailableCommanders() const override { return available; }
    std::int32_t NrOfUnlockedCommanders() const override { return 3; }
};

struct FakeRecallItems : ItemRecallPort {
    std::shared_ptr<Item> owned;
    std::shared_ptr<Item> store;
    std::int64_t price = 50;
    std::function<void()> offered;  // the item-needed modal's take action
    std::shared_ptr<Item> GetMarchRecallItem() const override { return owned; }
    std::shared_ptr<Item> GetMarchRecallStoreItem() const override { return store; }
    std::string ItemId(const Item& item) const override { return &item == owned.get() ? "2001" : "2002"; }
    std::int64_t GoldCost(const Item&) const override { return price; }
    void ShowItemNeededOnTop(std::function<void()> ok, const std::string&, std::shared_ptr<Item>) override {
        offered = std::move(ok);
    }
};

// What the select-troops window was opened with.
struct SelectTroopsRecorder : BaseScreen, UIWindowSelectTroopsSetup {
    static inline std::vector<SelectTroopsArgs> opened;
    void Setup(const SelectTroopsArgs& args) override { opened.push_back(args); }
};

Target Castle(std::int32_t level, bool shield = false) {
    Target t;
    t.position = {6440, 470};
    t.kind = Target::Kind::Castle;
    t.castleLevel = level;
    t.castleHasShield = shield;
    return t;
}
Target Wonder(std::int32_t status) {
    Target t;
    t.position = {6400, 400};
    t.kind = Target::Kind::Wonder;
    t.wonderStatus = status;
    t.wonderTypeId = 1;
    t.wonderName = "Capitol";
    return t;
}
Target Monster() {
    Target t;
    t.position = {6462, 496};
    t.kind = Target::Kind::Other;
    return t;
}

class MilitaryManagerTest : public testing::SceneTest {
  protected:
    MilitaryManagerTest() {
        ScreenBuilders& builders = ScreenBuilders::Instance();
        builders.Register(marches_screens::SelectTroops, [](SceneObject& parent) {
            SceneObject* root = SceneObject::Create(marches_screens::SelectTroops, &parent);
            root->AddComponent<SelectTroopsRecorder>();
            return root;
        });
        builders.Register(
            marches_screens::ScoutModal,
            [](SceneObject& parent) {
                SceneObject* root = SceneObject::Create(marches_screens::ScoutModal, &parent);
                root->AddComponent<BaseScreen>();
                return root;
            },
            ScreenPlacement::MainScene);
        SelectTroopsRecorder::opened.clear();
        BuildScene();
        Connect();
        controller_ = MakeController();
        Steps(3);  // past the controller's start, which resets the game data
        // Each term reads as its key.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        Game& game = Game::Instance();
        auto castle = std::make_shared<Building>(1, 0);
        castle->Level(15);
        game.m_Buildings[0] = castle;
        game.m_ActiveMarchesCapacity = 2;
        game.m_User = std::make_shared<User>();
    }

    // What the player meets after the call, once the frames have run.
    ~MilitaryManagerTest() override { texts::SetTermLookup({}); }

    std::string Outcome() {
        Steps(3);
        const auto toasts = Toasts();
        if (toasts.size() > toastsSeen_) {
            toastsSeen_ = toasts.size();
            return "toast " + toasts.back();
        }
        if (!SelectTroopsRecorder::opened.empty()) {
            const SelectTroopsArgs& a = SelectTroopsRecorder::opened.back();
            return "window " + std::to_string(static_cast<int>(a.type)) + " at " +
                   std::to_string(int(a.target.x)) + "," + std::to_string(int(a.target.y)) + " max " +
                   std::to_string(a.maxTroops) + (a.isRallyFort ? " fort" : "") +
                   (a.presetIndex == SelectTroopsArgs::kNoPreset ? "" : " preset");
        }
        if (auto* popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get())) {
            return "popup " + popup->header->text + " | " + popup->content->text;
        }
        return CurrentScreen().empty() ? "nothing" : "screen " + CurrentScreen();
    }
    static QueueAction AfterHide() { return Ports::Get<GameControllerPort>().ExecuteAfterHideAll(); }
    static void AddBoost(Booster::CustomBoosters kind) {
        Game::Instance().ActiveBoosts.push_back(
            std::make_shared<Booster>(3600u, 0u, std::string(Booster::Name(kind)), false));
    }

    GameManager* controller_ = nullptr;
    std::size_t toastsSeen_ = 0;
    FakeTargets targets;
    ScopedPort<MapTargetsPort> targetsPort{targets};
    FakeCommanders commanders;
    ScopedPort<MarchesCommandersPort> commandersPort{commanders};
    FakeRecallItems items;
    ScopedPort<ItemRecallPort> itemsPort{items};
};

TEST_F(MilitaryManagerTest, AttackChecksTheTargetThenTheSlots) {
    struct Case {
        const char* what;
        std::optional<Target> target;
        Type type;
        bool inAlliance;
        std::int32_t commandersFree;
        const char* outcome;
        QueueAction afterHide;
    } cases[] = {
        {"no tapped tile", std::nullopt, Type::Attack, false, 2, "nothing", QueueAction::None},
        {"a castle 11 levels down", Castle(4), Type::Attack, false, 2,
         "toast AttackLimitPopupTitle | AttackLimitPopupText", QueueAction::None},
        {"a shielded castle", Castle(15, true), Type::Attack, false, 2,
         "toast CantAttackUserHasShieldTitle | CantAttackUserHasShieldDescription", QueueAction::None},
        {"a castle in range", Castle(25), Type::Attack, false, 2, "window 1 at 6440,470 max 0",
         QueueAction::OpenTilePopup},
        // The popup's reopening is set only after the slot check has passed.
        {"a castle in range, no slot left", Castle(25), Type::Attack, false, 0,
         "popup MaxMarchCapacityReached | MaxMarchCapacityReachedDescription", QueueAction::None},
        {"a protected wonder", Wonder(0), Type::Attack, true, 2,
         "toast CantScoutUserHasShieldTitle* | CantScoutUserHasShieldDescription", QueueAction::None},
        {"a wonder without alliance", Wonder(1), Type::Attack, false, 2,
         "popup Error | WonderNoticeNoAllianceAttack", QueueAction::None},
        {"a contested wonder in an alliance", Wonder(1), Type::Attack, true, 2, "window 1 at 6400,400 max 0",
         QueueAction::None},
        {"a monster", Monster(), Type::AttackMonster, false, 2, "window 9 at 6462,496 max 0",
         QueueAction::None},
        {"a monster, no slot left", Monster(), Type::AttackMonster, false, 0,
         "popup MaxMarchCapacityReached | MaxMarchCapacityReachedDescription", QueueAction::None},
    };
    for (const auto& c : cases) {
        SelectTroopsRecorder::opened.clear();
        Ports::Get<GameControllerPort>().SetExecuteAfterHideAll(QueueAction::None);
        if (Screens()) Screens()->HideAll();
        targets.target = c.target;
        Game::Instance().m_User->AllianceId = c.inAlliance ? 77 : 0;
        commanders.available = c.commandersFree;
        MilitaryManager::ShowAttackWindow(c.type);
        EXPECT_EQ(Outcome(), c.outcome) << c.what;
        EXPECT_EQ(AfterHide(), c.afterHide) << c.what;
    }
}

TEST_F(MilitaryManagerTest, RallyReinforceAndFortRally) {
    struct Case {
        const char* what;
        std::function<void()> call;
        std::optional<Target> target;
        std::int32_t commandersFree;
        const char* outcome;
        QueueAction afterHide;
    } cases[] = {
        // A shielded castle can be rallied against.
        {"rally on a shielded castle", [] { MilitaryManager::ShowRallyWindow(); }, Castle(20, true), 2,
         "window -1 at 0,0 max 0", QueueAction::OpenTilePopup},
        {"rally on a castle 11 levels up", [] { MilitaryManager::ShowRallyWindow(); }, Castle(26), 2,
         "toast AttackLimitPopupTitle | AttackLimitPopupText", QueueAction::None},
        {"rally, no slot", [] { MilitaryManager::ShowRallyWindow(); }, Castle(15), 0,
         "popup MaxMarchCapacityReached | MaxMarchCapacityReachedDescription", QueueAction::None},
        {"fort rally", [] { MilitaryManager::ShowRallyFortWindow(3); }, Monster(), 2,
         "window -2 at 0,0 max 0 fort", QueueAction::OpenTilePopup},
        {"reinforce",
         [] {
             MilitaryManager::ShowReinforceWindow({6450, 480}, 1500);
         },
         std::nullopt, 2, "window 11 at 6450,480 max 1500", QueueAction::None},
        {"reinforce, no slot",
         [] {
             MilitaryManager::ShowReinforceWindow({6450, 480}, 1500);
         },
         std::nullopt, 0, "popup MaxMarchCapacityReached | MaxMarchCapacityReachedDescription",
         QueueAction::None},
    };
    for (const auto& c : cases) {
        SelectTroopsRecorder::opened.clear();
        Ports::Get<GameControllerPort>().SetExecuteAfterHideAll(QueueAction::None);
        if (Screens()) Screens()->HideAll();
        targets.target = c.target;
        commanders.available = c.commandersFree;
        c.call();
        EXPECT_EQ(Outcome(), c.outcome) << c.what;
        EXPECT_EQ(AfterHide(), c.afterHide) << c.what;
    }
}

TEST_F(MilitaryManagerTest, ScoutConfirmationsThenSlotsAndResearch) {
    struct Case {
        const char* what;
        bool warFrenzy, shield, frenzyBoost, scoutResearch;
        std::optional<std::int64_t> setting;  // "showWarFrenzyPopup"
        std::int32_t commandersFree;
        const char* first;  // what the player meets first
        const char* after;  // after confirming it (none: no confirmation)
    } cases[] = {
        {"plain", false, false, false, true, {}, 2, "screen Modal - Scout", nullptr},
        {"no scouting research",
         false,
         false,
         false,
         false,
         {},
         2,
         "popup ConditionsNotMet | ResearchScoutingDescription",
         nullptr},
        {"no slot",
         false,
         false,
         false,
         true,
         {},
         0,
         "popup MaxMarchCapacityReached | MaxMarchCapacityReachedDescription",
         nullptr},
        {"shielded",
         false,
         true,
         false,
         true,
         {},
         2,
         "popup ActiveShieldPopUp | ActiveShieldPopUpDescription",
         "screen Modal - Scout"},
        {"war frenzy, shielded",
         true,
         true,
         false,
         true,
         {},
         2,
         "popup ActiveShieldPopUp | ActiveShieldPopUpDescription1\n\nActiveShieldPopUpDescription2",
         "screen Modal - Scout"},
        {"war frenzy, its boost running", true, false, true, true, {}, 2, "screen Modal - Scout", nullptr},
        {"war frenzy, warning not stopped", true, false, false, true, 0, 2,
         "popup ActivateWarFrenzyPopUp | ActivateWarFrenzyPopUpDescription1\n\nContinueQuestion",
         "screen Modal - Scout"},
        {"war frenzy, warning stopped", true, false, false, true, 1, 2, "screen Modal - Scout", nullptr},
        // The slots are checked after the confirmation.
        {"shielded, no slot",
         false,
         true,
         false,
         true,
         {},
         0,
         "popup ActiveShieldPopUp | ActiveShieldPopUpDescription",
         "popup MaxMarchCapacityReached | MaxMarchCapacityReachedDescription"},
    };
    targets.target = Monster();
    for (const auto& c : cases) {
        Game& game = Game::Instance();
        game.ActiveBoosts.clear();
        if (c.shield) AddBoost(Booster::CustomBoosters::peaceShield);
        if (c.frenzyBoost) AddBoost(Booster::CustomBoosters::warFrenzyBooster);
        game.m_Researches[10] = std::make_shared<Research>(c.scoutResearch ? 1 : 0, 10);
        controller_->IsWarFrenzyOn.SetValue(c.warFrenzy);
        Settings::Instance().DeleteKey(MilitaryManager::kShowWarFrenzyPopup);
        if (c.setting) Settings::Instance().SetInt(MilitaryManager::kShowWarFrenzyPopup, *c.setting);
        commanders.available = c.commandersFree;
        if (Screens()) Screens()->HideAll();
        Steps(1);
        MilitaryManager::StartScout();
        EXPECT_EQ(Outcome(), c.first) << c.what;
        if (c.after == nullptr) continue;
        auto* popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
        ASSERT_NE(popup, nullptr) << c.what;
        popup->okButton->Press();
        EXPECT_EQ(Outcome(), c.after) << c.what;
    }
}

TEST_F(MilitaryManagerTest, AScoutOfACastleChecksItsLevelAndShield) {
    struct Case {
        Target target;
        const char* outcome;
    } cases[] = {
        {Castle(26), "toast AttackLimitPopupTitle | AttackLimitPopupText"},
        {Castle(15, true), "toast CantScoutUserHasShieldTitle | CantScoutUserHasShieldDescription"},
        {Wonder(0), "toast CantScoutUserHasShieldTitle | CantScoutUserHasShieldDescription"},
        {Wonder(2), "popup Error | WonderNoticeNoAllianceScout"},
    };
    for (const auto& c : cases) {
        targets.target = c.target;
        MilitaryManager::StartScout();
        EXPECT_EQ(Outcome(), c.outcome);
        EXPECT_EQ(AfterHide(), QueueAction::None);
        if (Screens()) Screens()->HideAll();
    }
}

TEST_F(MilitaryManagerTest, RecallWithAnOwnedItemOrABoughtOne) {
    items.owned = std::make_shared<Item>();
    MilitaryManager::HandleMarchRecallModal(501, false);
    EXPECT_EQ(Outcome(), "popup MarchRecall | AreYouSureMarchRecallPopUp");
    dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get())->okButton->Press();
    Steps(2);
    ASSERT_EQ(Sent("city.cityHandler.useItem").size(), 1u);
    EXPECT_EQ(boost::json::serialize(Sent("city.cityHandler.useItem").back().body),
              R"({"id":"2001","marchId":501})");
    Answer("city.cityHandler.useItem", R"({"code":200,"msg":{}})");

    // Without one the store's is offered; too little gold leads to the store, enough buys it.
    items.owned = nullptr;
    items.store = std::make_shared<Item>();
    MilitaryManager::HandleMarchRecallModal(502, true);
    EXPECT_EQ(Outcome(), "popup MarchRecall | GarrisonSendIncomingMarchHome");
    dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get())->okButton->Press();
    Steps(2);
    ASSERT_TRUE(items.offered);
    Game::Instance().m_GoldAmount = 10;
    items.offered();
    Steps(2);
    EXPECT_EQ(Sent("city.cityHandler.useItem").size(), 1u) << "not bought with too little gold";
    Game::Instance().m_GoldAmount = 50;
    items.offered();
    Steps(2);
    ASSERT_EQ(Sent("city.cityHandler.useItem").size(), 2u);
    EXPECT_EQ(boost::json::serialize(Sent("city.cityHandler.useItem").back().body),
              R"({"id":"2002","marchId":502,"isAllianceMarch":true,"spendGold":true})");
    // A refused recall is told.
    Answer("city.cityHandler.useItem", R"({"code":500,"msg":{}})");
    Steps(2);
    EXPECT_EQ(Outcome(), "toast ActionNotCompleted | PleaseTryAgainLater");
}

}  // namespace
}  // namespace bluegray
