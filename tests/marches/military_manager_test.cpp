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
#include "core/game/game_manager_records.hpp"
#include "items/ports/march_items_port.hpp"
#include "map/ports/map_targets_port.hpp"
#include "marches/core/military_manager.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "model/items/item.hpp"
#include "model/state/booster.hpp"
#include "model/state/building.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event.hpp"
#include "model/state/kingdoms_handler.hpp"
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

// The target starts empty, which stands for a player who has tapped no tile. A test sets the field
// before it calls the manager, and the port then returns a copy of whatever is there.
struct FakeTargets : MapTargetsPort {
    std::optional<Target> target;
    std::optional<Target> ActiveTarget() const override { return target; }
};

// Two free commanders by default let the slot check pass. A case that sets the number to 0 meets
// the MaxMarchCapacityReached popup, although the fixture leaves the march capacity at 2.
struct FakeCommanders : MarchesCommandersPort {
    std::int32_t available = 2;
    std::int32_t NrOfAvailableCommanders() const override { return available; }
    std::int32_t NrOfUnlockedCommanders() const override { return 3; }
};

struct FakeMarchItems : MarchItemsPort {
    std::shared_ptr<Item> owned;  // the march recall
    std::shared_ptr<Item> store;
    std::int64_t price = 50;
    std::shared_ptr<Item> teleport, avaTeleport, superTeleport;
    std::shared_ptr<Item> storeTeleport = std::make_shared<Item>();
    bool beginnerTeleports = false;
    std::function<void()> offered;       // the item-needed modal's take action
    std::vector<std::string> teleports;  // "myKingdom->destination item buyAndUse"
    std::shared_ptr<Item> GetMarchRecallItem() const override { return owned; }
    std::shared_ptr<Item> GetMarchRecallStoreItem() const override { return store; }
    std::shared_ptr<Item> GetTeleportItem() const override { return teleport; }
    std::shared_ptr<Item> GetAvATeleportItem() const override { return avaTeleport; }
    std::shared_ptr<Item> GetSuperTeleportItem() const override { return superTeleport; }
    std::shared_ptr<Item> GetTeleportItemDefinition() const override { return storeTeleport; }
    bool AreBeginnerTeleportsAvailable() const override { return beginnerTeleports; }
    // The items are default-constructed and carry nothing to tell them apart, so the id comes from
    // the address. An unset pointer can match no reference and simply falls through. An item held
    // in none of the compared fields reads as 2002, which is how the store's recall item gets its
    // id.
    std::string ItemId(const Item& item) const override {
        if (&item == owned.get()) return "2001";
        if (&item == teleport.get()) return "teleport";
        if (&item == avaTeleport.get()) return "avaTeleport";
        if (&item == superTeleport.get()) return "superTeleport";
        if (&item == storeTeleport.get()) return "storeTeleport";
        return "2002";
    }
    std::int32_t Amount(const Item&) const override { return 1; }
    std::int64_t GoldCost(const Item&) const override { return price; }
    // Both item-needed calls only keep the callback, so no modal appears and nothing is bought
    // until a test runs it itself. It stays stored after a run, so a test can press twice, and it
    // must be reset before a case that expects no offer.
    void ShowItemNeededOnTop(std::function<void()> ok, const std::string&, std::shared_ptr<Item>) override {
        offered = std::move(ok);
    }
    void ShowItemNeeded(std::function<void()> ok, const std::string&, std::shared_ptr<Item>) override {
        offered = std::move(ok);
    }
    // The jump ends here as one line of text, such as "12->12 storeTeleport bought" for an item
    // still to be paid for. A null item is written as "none" instead of being dereferenced.
    void ConfirmLimitTeleport(std::int32_t from, std::int32_t to, std::shared_ptr<Item> item,
                              bool buy) override {
        teleports.push_back(std::to_string(from) + "->" + std::to_string(to) + " " +
                            (item ? ItemId(*item) : "none") + (buy ? " bought" : ""));
    }
};

// What the select-troops window was opened with.
struct SelectTroopsRecorder : BaseScreen, UIWindowSelectTroopsSetup {
    // The window is built by its registered builder, out of the tests' reach, so the arguments go
    // into a static list. That list outlives each window and each test and has to be cleared
    // before a new case.
    static inline std::vector<SelectTroopsArgs> opened;
    void Setup(const SelectTroopsArgs& args) override { opened.push_back(args); }
};

// The level is measured against the fixture's own castle of level 15. The cases accept 25, ten
// levels up, and refuse 26 and 4, each eleven levels away.
Target Castle(std::int32_t level, bool shield = false) {
    Target t;
    t.position = {6440, 470};
    t.kind = Target::Kind::Castle;
    t.castleLevel = level;
    t.castleHasShield = shield;
    return t;
}
// Status 0 is the protected wonder and ends in the shield toast. The cases with 1 and 2 get past
// that check and then depend on whether the user has an alliance.
Target Wonder(std::int32_t status) {
    Target t;
    t.position = {6400, 400};
    t.kind = Target::Kind::Wonder;
    t.wonderStatus = status;
    t.wonderTypeId = 1;
    t.wonderName = "Capitol";
    return t;
}
// A target that is neither castle nor wonder meets no level, shield or alliance check, which
// leaves the slot, research and confirmation branches to be tested alone.
Target Monster() {
    Target t;
    t.position = {6462, 496};
    t.kind = Target::Kind::Other;
    return t;
}

// Each test gets a new scene, controller and user with the three ports already faked. The members
// are initialised before the constructor's body runs, so the fakes are in place by the time the
// scene is built. A test sets the fakes, calls the manager and reads the result through Outcome
// and AfterHide.
class MilitaryManagerTest : public testing::SceneTest {
  protected:
    MilitaryManagerTest() {
        ScreenBuilders& builders = ScreenBuilders::Instance();
        // The real select-troops window is replaced by a bare object with the recorder on it. The
        // manager still opens it by its usual name, and the recorder receives the arguments
        // through the setup interface.
        builders.Register(marches_screens::SelectTroops, [](SceneObject& parent) {
            SceneObject* root = SceneObject::Create(marches_screens::SelectTroops, &parent);
            root->AddComponent<SelectTroopsRecorder>();
            return root;
        });
        // The scout modal needs no recorder, since the tests only check that it is the current
        // screen. An empty BaseScreen is enough for Outcome to report its name.
        builders.Register(
            marches_screens::ScoutModal,
            [](SceneObject& parent) {
                SceneObject* root = SceneObject::Create(marches_screens::ScoutModal, &parent);
                root->AddComponent<BaseScreen>();
                return root;
            },
            ScreenPlacement::MainScene);
        // An opening recorded by an earlier test would otherwise be taken by Outcome for this
        // test's window.
        SelectTroopsRecorder::opened.clear();
        BuildScene();
        Connect();
        controller_ = MakeController();
        Steps(3);  // past the controller's start, which resets the game data
        // Each term reads as its key.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        Game& game = Game::Instance();
        // Level 15 is the base of all level checks in the cases. It leaves room for a castle
        // eleven levels down as well as one eleven levels up.
        auto castle = std::make_shared<Building>(1, 0);
        castle->Level(15);
        game.m_Buildings[0] = castle;
        game.m_ActiveMarchesCapacity = 2;
        game.m_User = std::make_shared<User>();
    }

    // What the player meets after the call, once the frames have run.
    ~MilitaryManagerTest() override { texts::SetTermLookup({}); }

    // The order of the checks decides what is reported: a new toast first, then a recorded
    // select-troops window, then a general popup, then the name of any other screen. The window
    // list is not cleared here, so a loop over cases must empty it or an old window hides a later
    // popup. An attack on the castle at 6440,470 reads as "window 1 at 6440,470 max 0".
    std::string Outcome() {
        Steps(3);
        const auto toasts = Toasts();
        // The toast list keeps its old entries, so only growth since the last call counts. Without
        // the remembered count, one toast would be reported again for each following case.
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
    // This is the action left for the moment all windows are hidden. OpenTilePopup means that the
    // tile popup comes back, and None that it stays closed.
    static QueueAction AfterHide() { return Ports::Get<GameControllerPort>().ExecuteAfterHideAll(); }
    // The booster gets its name from the enum value, so a test can't miss the manager's check
    // through a mistyped name. Boosts pile up in the game state until a test clears the list.
    static void AddBoost(Booster::CustomBoosters kind) {
        Game::Instance().ActiveBoosts.push_back(
            std::make_shared<Booster>(3600u, 0u, std::string(Booster::Name(kind)), false));
    }

    GameManager* controller_ = nullptr;
    std::size_t toastsSeen_ = 0;
    // Each fake is declared before the port that refers to it. Members are destroyed in reverse
    // order, so a port is gone before its fake is.
    FakeTargets targets;
    ScopedPort<MapTargetsPort> targetsPort{targets};
    FakeCommanders commanders;
    ScopedPort<MarchesCommandersPort> commandersPort{commanders};
    FakeMarchItems items;
    ScopedPort<MarchItemsPort> itemsPort{items};
};

// The wonder cases show that protection is checked before the alliance, since status 0 gives the
// shield toast even to a member. Only the castle in range with a free slot asks for the tile popup
// again; the contested wonder and the monster open the same window without it.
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
        // The action is shared state: without this reset, the OpenTilePopup of the castle in range
        // would still be there for the next case, which expects None. It comes before HideAll so
        // that hiding the old windows finds no action from the previous case.
        Ports::Get<GameControllerPort>().SetExecuteAfterHideAll(QueueAction::None);
        if (Screens()) Screens()->HideAll();
        targets.target = c.target;
        // Any id other than 0 counts as membership here; 77 has no further meaning.
        Game::Instance().m_User->AllianceId = c.inAlliance ? 77 : 0;
        commanders.available = c.commandersFree;
        MilitaryManager::ShowAttackWindow(c.type);
        EXPECT_EQ(Outcome(), c.outcome) << c.what;
        EXPECT_EQ(AfterHide(), c.afterHide) << c.what;
    }
}

// The entry points take different arguments, so each case carries its own call. The rally windows
// report the types -1 and -2 and the target 0,0, so the tapped position is not among their
// arguments. The 3 given to the fort rally does not show in the outcome text.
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
             // Target and troop limit come from the caller, which is why this case runs with no
             // tapped tile. The 1500 has to arrive unchanged as the window's maximum.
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

// A single confirmation covers both warnings: with war frenzy on and a shield up, the shield popup
// appears with a longer text, and its OK leads straight to the scout modal. The frenzy warning of
// its own appears only without a shield, without the running boost and with the setting not at 1.
TEST_F(MilitaryManagerTest, ScoutConfirmationsThenSlotsAndResearch) {
    struct Case {
        const char* what;
        bool warFrenzy, shield, frenzyBoost, scoutResearch;
        // An empty value leaves the key out of the settings, which differs from a stored 0. Here 0
        // still shows the warning and 1 suppresses it.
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
        // The first argument is the level and the second the id, which is also the key in the map.
        // Level 0 therefore gives a research that exists but is not done, and the scout is
        // refused.
        game.m_Researches[10] = std::make_shared<Research>(c.scoutResearch ? 1 : 0, 10);
        controller_->IsWarFrenzyOn.SetValue(c.warFrenzy);
        // Settings outlast a case, so the key is removed first. Otherwise the 1 or 0 of an earlier
        // case would still apply where this one gives no value.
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
        // The press resumes the scout where the confirmation held it. The second Outcome call then
        // shows whether the later checks passed, as in the shielded case without a slot, which
        // ends in the capacity popup.
        popup->okButton->Press();
        EXPECT_EQ(Outcome(), c.after) << c.what;
    }
}

// No alliance is set for the user, so a wonder past its protection is refused with the alliance
// popup. None of the four cases reaches the scout modal or leaves an action for after the hiding.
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
    // The count is asserted before back() is used, because back() on an empty list is undefined.
    ASSERT_EQ(Sent("city.cityHandler.useItem").size(), 1u);
    // The body is compared as serialised text, so the order of the keys counts too. With false as
    // the second argument, isAllianceMarch is left out altogether, and an owned item sends no
    // spendGold.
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
    // The fake's price is 50, so 10 is too little and no second request may go out. The same
    // stored callback is run again below with exactly 50, which is enough: the price itself must
    // be accepted, not just more than it.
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

// The teleport depends on the kingdom of the target, the items owned and the events running. The
// expected texts show the kingdom derived from the position: at y 500, x 6460 lies in 12 and x
// 6700 in 13, while y 16500 at x 6460 gives 524.
TEST_F(MilitaryManagerTest, TeleportPicksItsItemAndRefusesForeignKingdomsWithoutABeginnerTeleport) {
    Game& game = Game::Instance();
    User& user = *game.m_User;
    user.X = 6456;  // kingdom 12
    user.Y = 488;
    user.KingdomId = 12;
    game.SuperKingdom = std::make_shared<KingdomData>(300, 900, "Super");
    const auto teleportTo = [](float x, float y) {
        Target t;
        t.position = {x, y};
        return t;
    };
    auto kill = std::make_shared<KvKGameEvent>();
    kill->GameEventScope = GameEvent::EventScope::KVKEvent;
    kill->Type = GameEvent::EventServerType::Kill;
    // Both the user's kingdom 12 and the destination 13 take part. With the event running from an
    // hour ago to an hour from now, the jump to 13 is allowed without a beginner teleport.
    kill->AllKingdoms = {12, 13};
    kill->StartDate = Clock::ServerNow() - std::chrono::hours(1);
    kill->FinishDate = Clock::ServerNow() + std::chrono::hours(1);
    auto superWonder = std::make_shared<SuperWonderGameEvent>();
    superWonder->StartDate = kill->StartDate;
    superWonder->FinishDate = kill->FinishDate;

    struct Case {
        const char* what;
        Target target;
        bool ownsTeleport, beginner, killEvent, superItem, superEvent, superAllowed;
        const char* teleported;  // the hand-over to the jump, or what the player meets instead
    } cases[] = {
        {"within the kingdom", teleportTo(6460, 500), true, false, false, false, false, false,
         "12->12 teleport"},
        {"within, no item: the store's, bought", teleportTo(6460, 500), false, false, false, false, false,
         false, "12->12 storeTeleport bought"},
        {"to kingdom 13 without a beginner teleport", teleportTo(6700, 500), true, false, false, false, false,
         false, "popup Teleport | CantTeleportToOtherKingdomsWithoutBeginnerTeleport"},
        {"to kingdom 13 with one", teleportTo(6700, 500), true, true, false, false, false, false,
         "12->13 teleport"},
        {"to kingdom 13 of a running kill event", teleportTo(6700, 500), true, false, true, false, false,
         false, "12->13 teleport"},
        {"to an alliance-versus-alliance kingdom", teleportTo(6460, 16500), true, false, false, false, false,
         false, "12->524 avaTeleport"},
        {"into the super kingdom without its item", teleportTo(6200, 9300), true, true, false, false, true,
         true, "screen Super Kingdom Teleport Error"},
        {"into the super kingdom, castle too low", teleportTo(6200, 9300), true, true, false, true, true,
         false, "screen Super Kingdom Teleport Error"},
        {"into the super kingdom", teleportTo(6200, 9300), true, false, false, true, true, true,
         "12->300 superTeleport"},
    };
    // FakeTargets has no answer of its own for the super kingdom, so this port adds one. It passes
    // the tapped tile on through the pointer, so the cases can go on setting the fixture's target.
    struct SuperGate : MapTargetsPort {
        FakeTargets* targets;
        bool allowed = false;
        std::optional<Target> ActiveTarget() const override { return targets->target; }
        bool IsUserAllowedInSuperKingdom() const override { return allowed; }
    } gate;
    gate.targets = &targets;
    ScopedPort<MapTargetsPort> gatePort{gate};
    for (const auto& c : cases) {
        items.teleports.clear();
        // An offer left over from the case without an item would be run again below and add a jump
        // that the current case never asked for.
        items.offered = nullptr;
        items.teleport = c.ownsTeleport ? std::make_shared<Item>() : nullptr;
        items.avaTeleport = std::make_shared<Item>();
        // The two refused super kingdom cases have a beginner teleport and the successful one has
        // none, which shows that it neither opens that kingdom nor is needed for it.
        items.superTeleport = c.superItem ? std::make_shared<Item>() : nullptr;
        items.beginnerTeleports = c.beginner;
        game.m_GameEvents.clear();
        if (c.killEvent) game.m_GameEvents.push_back(kill);
        game.SuperWonderEvent = c.superEvent ? superWonder : nullptr;
        gate.allowed = c.superAllowed;
        targets.target = c.target;
        if (Screens()) Screens()->HideAll();
        Steps(1);
        MilitaryManager::StartTeleport();
        // Running the offer plays the player's consent to buy. Only then does the case without an
        // owned teleport reach the jump, with the store's item marked as bought.
        if (items.offered) items.offered();
        // A recorded jump goes first, and the screen is read only if there was none. A refusal
        // therefore shows up as its popup or error screen in the same comparison.
        const std::string outcome = items.teleports.empty() ? Outcome() : items.teleports.back();
        EXPECT_EQ(outcome, c.teleported) << c.what;
    }
}

TEST_F(MilitaryManagerTest, ATeleportWithMarchesIncomingAsksFirst) {
    Game::Instance().m_User->X = 6456;
    Game::Instance().m_User->Y = 488;
    Game::Instance().m_User->KingdomId = 12;
    items.teleport = std::make_shared<Item>();
    Target target;
    target.position = {6460, 500};
    targets.target = target;
    controller_->PlayerIncomingMarches().push_back(std::make_shared<IncomingMarch>());
    MilitaryManager::StartTeleport();
    EXPECT_EQ(Outcome(), "popup Teleport | AreYouSureTeleportPopUp");
    // The question must hold the jump back, so nothing may be recorded before OK is pressed. The
    // same press then has to give exactly one entry.
    EXPECT_TRUE(items.teleports.empty());
    dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get())->okButton->Press();
    Steps(2);
    EXPECT_EQ(items.teleports, (std::vector<std::string>{"12->12 teleport"}));
    controller_->PlayerIncomingMarches().clear();
}

TEST_F(MilitaryManagerTest, MarchesOnlyOnTheWonderLetTheTeleportGoWithoutAsking) {
    Game::Instance().m_User->X = 6456;
    Game::Instance().m_User->Y = 488;
    Game::Instance().m_User->KingdomId = 12;
    items.teleport = std::make_shared<Item>();
    Target target;
    target.position = {6460, 500};
    targets.target = target;
    auto onWonder = std::make_shared<IncomingMarch>();
    // This flag is the only difference from the march in the test before, which made the manager
    // ask. A march on the wonder does not count as one heading for the player's city.
    onWonder->IsWonderMarch = true;
    controller_->PlayerIncomingMarches().push_back(onWonder);
    MilitaryManager::StartTeleport();
    Steps(2);
    EXPECT_EQ(items.teleports, (std::vector<std::string>{"12->12 teleport"}));
    controller_->PlayerIncomingMarches().clear();
}

TEST_F(MilitaryManagerTest, TheWarFrenzyWarningStopsOnceItsToggleWasConfirmed) {
    targets.target = Monster();
    Game::Instance().m_Researches[10] = std::make_shared<Research>(1, 10);
    controller_->IsWarFrenzyOn.SetValue(true);
    MilitaryManager::StartScout();
    EXPECT_EQ(Outcome(),
              "popup ActivateWarFrenzyPopUp | ActivateWarFrenzyPopUpDescription1\n\nContinueQuestion");
    auto* popup = dynamic_cast<UIWindowGeneralPopupToggle*>(Screens()->Current.Get());
    ASSERT_NE(popup, nullptr);
    // Switching the toggle on and pressing OK are both needed for the test's claim: the warning
    // stops after a confirmed toggle, and the scout itself still goes ahead this time.
    popup->_toggle->SetIsOn(true);
    popup->okButton->Press();
    EXPECT_EQ(Outcome(), "screen Modal - Scout");
    // The scout modal of the first call has to be gone, or the second Outcome would find it still
    // open and pass without a new scout.
    Screens()->HideAll();
    Steps(1);
    // War frenzy is still on and no boost was added, so only the confirmed toggle can explain why
    // the modal now opens without a warning.
    MilitaryManager::StartScout();
    EXPECT_EQ(Outcome(), "screen Modal - Scout");
    controller_->IsWarFrenzyOn.SetValue(false);
}

}  // namespace
}  // namespace bluegray
