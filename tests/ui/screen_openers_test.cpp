// The screen manager's openers: each opens its screen by name, with the current screen hidden or
// kept below, and sets it up the way the opener says; a second call while the first load runs
// fails quietly; reopening a shown screen repeats only the set-up; a placeholder screen gets the
// set-up logged; a failing set-up is reported and nothing reaches the caller.
#include <gtest/gtest.h>

#include <spdlog/sinks/ostream_sink.h>

#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "canvas_ui_test_scene.hpp"
#include "fake_items.hpp"
#include "foundation/text/client_context.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/url_opener.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/placeholder_screen.hpp"
#include "ui/screens/screen_names.hpp"

namespace bluegray {

// The commanders subsystem's commander, which this binary does not link: the openers hand it on
// without looking inside.
class Commander {};

namespace {

using testing::CanvasUiTest;

class LogCapture {
  public:
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ostream_sink_mt>(out_)) {
        log::Get().sinks().push_back(sink_);
    }
    ~LogCapture() { std::erase(log::Get().sinks(), sink_); }
    std::string Text() const { return out_.str(); }

  private:
    std::ostringstream out_;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink_;
};

// What the screens were asked to do, "<screen>: <operation>(<arguments>)", in order.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
// Names for the records handed through, so that a call shows which one arrived.
std::map<const void*, std::string>& Labels() {
    static std::map<const void*, std::string> labels;
    return labels;
}
template <typename T>
std::string L(const std::shared_ptr<T>& record) {
    if (!record) return "none";
    const auto it = Labels().find(record.get());
    return it != Labels().end() ? it->second : "?";
}
template <typename E>
int N(E value) {
    return static_cast<int>(value);
}

// A screen that takes every opener's set-up and writes each call down.
class RecordingScreen final : public BaseScreen,
                              public UIModalHowItWorksSetup,
                              public UIModalEventHowToScorePointsSetup,
                              public UIModalEventRewardsSetup,
                              public UIWindowSelectTroopsSetup,
                              public UIWindowCommanderTalentConvertSetup,
                              public UIWindowPlayerProfileSetup,
                              public UIModalRankingsListSetup,
                              public UIModalPlayerProfileSetup,
                              public UIWindowEventsSetup,
                              public UIWindowCommanderSkillsSetup,
                              public UIWindowCommanderUnequipWarningSetup,
                              public UIWindowCommandersFullscreenSetup,
                              public UIWindowInventorySetup,
                              public UIWindowAvAMiniMapSetup,
                              public UIWindowMissionsSetup,
                              public UIModalAllianceMembersSetup,
                              public UIWindowResourcesSetup,
                              public UIModalEventRankingsSetup,
                              public UIWindowRallyDetailsSetup,
                              public UIWindowEventCalendarSetup,
                              public UIWindowBlackMarketSetup,
                              public UIModalCommanderItemUpgradeSetup,
                              public UIModalSendResourcesSetup,
                              public UIWindowCommanderAutoEquipSetup,
                              public UIWindowCommanderUpgradeSetup,
                              public UIWindowCommanderPromoteResultSetup {
  public:
    static inline bool failSetUp = false;
    static inline std::function<void()> lastAction;

    void Record(const std::string& call) {
        if (failSetUp) throw std::runtime_error("the set-up broke");
        Calls().push_back(Object().Name() + ": " + call);
    }
    static std::string Args(std::initializer_list<std::string> args) {
        std::string text;
        for (const std::string& arg : args) text += (text.empty() ? "" : ", ") + arg;
        return "(" + text + ")";
    }
    static std::string S(std::int64_t value) { return std::to_string(value); }

    void Set(std::shared_ptr<GameEvent> e, std::string type, std::function<void()> action,
             std::string label) override {
        lastAction = action;
        Record("Set" + Args({L(e), type, action ? "action" : "no action", label}));
    }
    void Set(std::shared_ptr<AvAGameEvent> e, std::string type, std::function<void()> action,
             std::string label) override {
        lastAction = action;
        Record("Set" + Args({L(e), type, action ? "action" : "no action", label}));
    }
    void SetMiniWonderEvent() override { Record("SetMiniWonderEvent()"); }
    void SetMonumentGather() override { Record("SetMonumentGather()"); }
    void SetMonsterModal() override { Record("SetMonsterModal()"); }
    void SetNormalMiniWonder(std::string param) override { Record("SetNormalMiniWonder" + Args({param})); }
    void SetAvABuilding() override { Record("SetAvABuilding()"); }
    void SetSuperMiniWonder() override { Record("SetSuperMiniWonder()"); }
    void SetAllianceExpertise() override { Record("SetAllianceExpertise()"); }
    void SetCommandersLineUp() override { Record("SetCommandersLineUp()"); }
    void Set(std::shared_ptr<GameEvent> e) override { Record("Set" + Args({L(e)})); }
    void SetAsReferral() override { Record("SetAsReferral()"); }
    void SetAsEvent(std::uint32_t player, std::uint32_t alliance) override {
        Record("SetAsEvent" + Args({S(player), S(alliance)}));
    }
    void SetPresetsState(std::uint8_t preset) override { Record("SetPresetsState" + Args({S(preset)})); }
    void SetSpecificMarchDetails(March::Type type, GridVector target, std::uint32_t maxTroops,
                                 bool isRallyFort, bool isMonumentGather, std::int32_t neededLoad,
                                 std::int32_t timeLeft, bool closeAllOnDisable,
                                 bool isResourceCenterGather) override {
        Record("SetSpecificMarchDetails" +
               Args({S(N(type)), S(static_cast<int>(target.x)), S(static_cast<int>(target.y)), S(maxTroops),
                     S(isRallyFort), S(isMonumentGather), S(neededLoad), S(timeLeft), S(closeAllOnDisable),
                     S(isResourceCenterGather)}));
    }
    void Setup(std::shared_ptr<Commander> cmd, std::int32_t slot) override {
        Record("Setup" + Args({L(cmd), S(slot)}));
    }
    void Set(std::uint64_t userId) override { Record("Set" + Args({S(static_cast<std::int64_t>(userId))})); }
    void OpenModal(PlayerProfileModal modal) override { Record("OpenModal" + Args({S(N(modal))})); }
    void Set(RankingsScopeType type, RankingsFilterType filter) override {
        Record("Set" + Args({S(N(type)), S(N(filter))}));
    }
    void Set(std::shared_ptr<PlayerProfile> profile) override { Record("Set" + Args({L(profile)})); }
    void OpenEventViewWithEventId(std::int32_t id) override {
        Record("OpenEventViewWithEventId" + Args({S(id)}));
    }
    void OpenEventView(EventListingType type) override { Record("OpenEventView" + Args({S(N(type))})); }
    void OnEnablePresets(std::int32_t slot) override { Record("OnEnablePresets" + Args({S(slot)})); }
    void SetupItems(std::string title, std::vector<std::shared_ptr<EquipmentItem>> items,
                    std::function<void()> ok) override {
        Record("SetupItems" + Args({title, S(static_cast<std::int64_t>(items.size())), ok ? "ok" : "no ok"}));
    }
    void SetSkillPoints() override { Record("SetSkillPoints()"); }
    void SetFirstUnlockedCommander(ItemRarity rarity) override {
        Record("SetFirstUnlockedCommander" + Args({S(N(rarity))}));
    }
    void SetFirstUnlockedCommander(std::shared_ptr<Item> item) override {
        Record("SetFirstUnlockedCommander" + Args({L(item)}));
    }
    void SetStartWindow(WindowType window) override { Record("SetStartWindow" + Args({S(N(window))})); }
    void ScrollToItem(std::shared_ptr<Item> item, WindowType window) override {
        Record("ScrollToItem" + Args({L(item), S(N(window))}));
    }
    void Set(std::int32_t kingdom, KingdomType type) override {
        Record("Set" + Args({S(kingdom), S(N(type))}));
    }
    void ForceAndSetTab(MissionsTab tab) override { Record("ForceAndSetTab" + Args({S(N(tab))})); }
    void SetViewTypeField(AllianceWindowType type) override {
        Record("SetViewTypeField" + Args({S(N(type))}));
    }
    void SetViewType(AllianceWindowType type, std::int32_t alliance) override {
        Record("SetViewType" + Args({S(N(type)), S(alliance)}));
    }
    void SetWindowForResources(std::int32_t resource, std::uint32_t quantity) override {
        Record("SetWindowForResources" + Args({S(resource), S(quantity)}));
    }
    void SetWindowForItems(ItemCategoryTypeNames category, std::uint32_t quantity) override {
        Record("SetWindowForItems" + Args({S(N(category)), S(quantity)}));
    }
    void SetActiveEvent(GameEvent::EventScope scope, std::shared_ptr<GameEvent> e) override {
        Record("SetActiveEvent" + Args({S(N(scope)), L(e)}));
    }
    void SetRally(std::shared_ptr<Rally> rally) override { Record("SetRally" + Args({L(rally)})); }
    void SetEventCalendar() override { Record("SetEventCalendar()"); }
    void Set() override { Record("Set()"); }
    void Set(std::shared_ptr<CommanderSupplyItem> owned, std::shared_ptr<SupplyItem> item) override {
        Record("Set" + Args({L(owned), L(item)}));
    }
    void Set(std::shared_ptr<CommanderEquipmentItem> owned, std::shared_ptr<EquipmentItem> item) override {
        Record("Set" + Args({L(owned), L(item)}));
    }
    void Set(std::shared_ptr<AllianceMember> member) override { Record("Set" + Args({L(member)})); }
    void Setup(std::shared_ptr<Commander> cmd, CommanderItemType view,
               CommanderPurpose::PurposeType purpose) override {
        Record("Setup" + Args({L(cmd), S(N(view)), S(N(purpose))}));
    }
    void SetupForIncreaseRank(std::shared_ptr<Commander> cmd) override {
        Record("SetupForIncreaseRank" + Args({L(cmd)}));
    }
    void SetupForIncreaseLevel(std::shared_ptr<Commander> cmd) override {
        Record("SetupForIncreaseLevel" + Args({L(cmd)}));
    }
    void Setup(PopupType type, std::shared_ptr<Commander> cmd, std::int32_t slot, std::int32_t previous,
               std::int32_t unlocked) override {
        Record("Setup" + Args({S(N(type)), L(cmd), S(slot), S(previous), S(unlocked)}));
    }
};

// The controller's event, written down with the screens' calls so that the order shows.
struct RecordingController : GameControllerPort {
    void FireCommanderRefreshedEvent(std::uint32_t id) override {
        Calls().push_back("CommanderRefreshed(" + std::to_string(id) + ")");
    }
};

template <typename T>
std::shared_ptr<T> Labelled(const std::string& label) {
    auto record = std::make_shared<T>();
    Labels()[record.get()] = label;
    return record;
}

class ScreenOpenersTest : public CanvasUiTest {
  protected:
    void SetUp() override {
        AddScreen("Modal - Welcome Back");
        AddScreen("Modal - Popup", LayerPriority::Popup, false);
        StartManager();
        for (const std::string& name : ScreenNames::LoadedOnDemand()) {
            ScreenBuilders::Instance().Register(name, [this, name](SceneObject& parent) {
                ++builds_[name];
                return &testing::BuildScreen<RecordingScreen>(parent, name + "(Clone)")->Object();
            });
        }
        Ports::Provide<GameControllerPort>(controller_);
        texts::SetTermLookup([](std::string_view key, bool) { return "T:" + std::string(key); });
        Game::Instance().AvAEvent = Labelled<AvAGameEvent>("duel");
        Calls().clear();
    }
    void TearDown() override {
        Ports::Withdraw<GameControllerPort>(controller_);
        texts::SetTermLookup(nullptr);
        Game::Instance().AvAEvent = nullptr;
        RecordingScreen::failSetUp = false;
        RecordingScreen::lastAction = nullptr;
        Labels().clear();
        Calls().clear();
        UrlOpener::Instance().Clear();
        ClientContext::SetProductInfoSource({});
    }
    // The load's frame, and one more for the openers that wait a frame.
    void LoadFrames() { Frames(2, 0.02); }
    bool Below(const std::string& name) const { return Names().find(name) != std::string::npos; }

    RecordingController controller_;
    std::map<std::string, int> builds_;
};

TEST_F(ScreenOpenersTest, EveryOpenerOpensItsScreenAndSetsItUp) {
    using HowItWorks = UIModalHowItWorksSetup::ModalType;
    using Rewards = UIModalEventRewardsSetup::RewardType;
    using Inventory = UIWindowInventorySetup::WindowType;
    using Tab = UIWindowMissionsSetup::MissionsTab;
    const auto event = Labelled<GameEvent>("event");
    const auto cmd = Labelled<Commander>("cmd");
    const auto item = Labelled<Item>("item");
    const auto profile = Labelled<PlayerProfile>("profile");
    const auto rally = Labelled<Rally>("rally");
    const auto member = Labelled<AllianceMember>("member");
    const auto supply = Labelled<CommanderSupplyItem>("supply");
    const auto supplyItem = Labelled<SupplyItem>("supplyItem");
    const auto equipment = Labelled<CommanderEquipmentItem>("equipment");
    const auto equipmentItem = Labelled<EquipmentItem>("equipmentItem");
    const std::function<void()> action = [] {};
    bool hidden = false;

    struct Case {
        const char* what;
        std::function<void(ScreenManager&)> open;
        std::string screen;
        bool keepsCurrentBelow;
        std::vector<std::string> calls;
    };
    const std::string how = "Modal - How It Works: ";
    const std::string troops = "Window - Select Troops: ";
    const std::string profileWindow = "Window - Player Profile: ";
    const std::string commanders = "Window - Commanders: ";
    const std::string inventory = "Window - Inventory: ";
    const std::string members = "Modal - Alliance Members: ";
    const std::string resources = "Window - Resources: ";
    const std::string upgrade = "Modal - Commander Equipment Upgrade: ";
    const std::vector<Case> cases = {
        {"event how it works",
         [&](ScreenManager& m) { m.OpenEventModalHowItWorks(event, "killTroops", action, "Go"); },
         "Modal - How It Works",
         true,
         {how + "Set(event, killTroops, action, Go)"}},
        {"mini wonders",
         [&](ScreenManager& m) { m.OpenEventModalHowItWorks(event, "miniWonders", action, "Go"); },
         "Modal - How It Works",
         true,
         {how + "SetMiniWonderEvent()"}},
        {"ava",
         [&](ScreenManager& m) { m.OpenEventModalHowItWorks(event, "ava", nullptr, "Go"); },
         "Modal - How It Works",
         true,
         {how + "Set(duel, ava, action, T:MoreInformation)"}},
        {"how: event",
         [](ScreenManager& m) { m.OpenModalHowItWorks(HowItWorks::Event, ""); },
         "Modal - How It Works",
         true,
         {}},
        {"how: monument",
         [](ScreenManager& m) { m.OpenModalHowItWorks(HowItWorks::MonumentGather, ""); },
         "Modal - How It Works",
         true,
         {how + "SetMonumentGather()"}},
        {"how: monster",
         [](ScreenManager& m) { m.OpenModalHowItWorks(HowItWorks::Monster, ""); },
         "Modal - How It Works",
         true,
         {how + "SetMonsterModal()"}},
        {"how: mini wonder",
         [](ScreenManager& m) { m.OpenModalHowItWorks(HowItWorks::NormalMiniWonder, "Fort"); },
         "Modal - How It Works",
         true,
         {how + "SetNormalMiniWonder(Fort)"}},
        {"how: ava building",
         [](ScreenManager& m) { m.OpenModalHowItWorks(HowItWorks::AvABuilding, ""); },
         "Modal - How It Works",
         true,
         {how + "SetAvABuilding()"}},
        {"how: super mini wonder",
         [](ScreenManager& m) { m.OpenModalHowItWorks(HowItWorks::SuperMiniWonder, ""); },
         "Modal - How It Works",
         true,
         {how + "SetSuperMiniWonder()"}},
        {"how: expertise",
         [](ScreenManager& m) { m.OpenModalHowItWorks(HowItWorks::AllianceExpertise, ""); },
         "Modal - How It Works",
         true,
         {how + "SetAllianceExpertise()"}},
        {"how: line-up",
         [](ScreenManager& m) { m.OpenModalHowItWorks(HowItWorks::CommanderLineUp, ""); },
         "Modal - How It Works",
         true,
         {how + "SetCommandersLineUp()"}},
        {"points",
         [&](ScreenManager& m) { m.OpenModalEventHowToGetPoints(event); },
         "Modal - Event How To Get Points",
         true,
         {"Modal - Event How To Get Points: Set(event)"}},
        {"referral rewards",
         [](ScreenManager& m) {
             m.OpenModalEventRewards(Rewards::Referral, {3, 9});
         },
         "Modal - Event Rewards",
         true,
         {"Modal - Event Rewards: SetAsReferral()"}},
        {"event rewards",
         [](ScreenManager& m) {
             m.OpenModalEventRewards(Rewards::Event, {3, 9});
         },
         "Modal - Event Rewards",
         true,
         {"Modal - Event Rewards: SetAsEvent(3, 9)"}},
        {"troops: preset",
         [](ScreenManager& m) {
             m.OpenWindowSelectTroops(March::Type::Gather, {10, 20}, 5000, false, true, 700, 60, 2, true,
                                      false);
         },
         "Window - Select Troops",
         false,
         {troops + "SetPresetsState(2)"}},
        {"troops: specific march",
         [](ScreenManager& m) {
             m.OpenWindowSelectTroops(March::Type::Gather, {10, 20}, 5000, false, true, 700, 60, 255, true,
                                      false);
         },
         "Window - Select Troops",
         false,
         {troops + "SetSpecificMarchDetails(3, 10, 20, 5000, 0, 1, 700, 60, 1, 0)"}},
        {"convert talent",
         [&](ScreenManager& m) { m.OpenModalConvertCommanderTalent(cmd, 1); },
         "Modal - Convert Commander Talent",
         false,
         {"Modal - Convert Commander Talent: Setup(cmd, 1)"}},
        {"boosters", [](ScreenManager& m) { m.OpenWindowBoosters(0); }, "Window - Boosters", true, {}},
        {"profile with a modal",
         [](ScreenManager& m) { m.OpenWindowPlayerProfile(42, static_cast<PlayerProfileModal>(8)); },
         "Window - Player Profile",
         false,
         {profileWindow + "Set(42)", profileWindow + "OpenModal(8)"}},
        {"profile",
         [](ScreenManager& m) { m.OpenWindowPlayerProfile(42, std::nullopt); },
         "Window - Player Profile",
         false,
         {profileWindow + "Set(42)"}},
        {"rankings list",
         [](ScreenManager& m) {
             m.OpenModalRankingsList(static_cast<RankingsScopeType>(1), static_cast<RankingsFilterType>(2));
         },
         "Modal - Rankings List",
         true,
         {"Modal - Rankings List: Set(1, 2)"}},
        {"profile modal",
         [&](ScreenManager& m) { m.OpenModalPlayerProfile(profile); },
         "Modal - Player Profile",
         true,
         {"Modal - Player Profile: Set(profile)"}},
        {"events", [](ScreenManager& m) { m.OpenEventsWindow(0); }, "Window - Events", true, {}},
        {"events: id",
         [](ScreenManager& m) { m.OpenEventsWindow(17); },
         "Window - Events",
         true,
         {"Window - Events: OpenEventViewWithEventId(17)"}},
        {"events: type",
         [](ScreenManager& m) { m.OpenEventsWindow(static_cast<EventListingType>(19)); },
         "Window - Events",
         true,
         {"Window - Events: OpenEventView(19)"}},
        {"skills",
         [](ScreenManager& m) { m.OpenCommanderSkillsWindow(std::nullopt); },
         "Window - Commander Skills",
         true,
         {}},
        {"skills: preset",
         [](ScreenManager& m) { m.OpenCommanderSkillsWindow(2); },
         "Window - Commander Skills",
         true,
         {"Window - Commander Skills: OnEnablePresets(2)"}},
        {"unequip",
         [&](ScreenManager& m) { m.OpenCommanderUnequipModal("Unequip", {equipmentItem}, action); },
         "Modal - Commander Unequip",
         true,
         {"Modal - Commander Unequip: SetupItems(Unequip, 1, ok)"}},
        {"unequip: no title",
         [&](ScreenManager& m) { m.OpenCommanderUnequipModal("", {equipmentItem}, action); },
         "Modal - Commander Unequip",
         true,
         {}},
        {"commanders",
         [&](ScreenManager& m) { m.OpenCommandersWindow(7, true, static_cast<ItemRarity>(3), item); },
         "Window - Commanders",
         true,
         {"CommanderRefreshed(7)", commanders + "SetSkillPoints()",
          commanders + "SetFirstUnlockedCommander(3)", commanders + "SetFirstUnlockedCommander(item)"}},
        {"commanders: nothing",
         [](ScreenManager& m) { m.OpenCommandersWindow(0, false, static_cast<ItemRarity>(99), nullptr); },
         "Window - Commanders",
         true,
         {}},
        {"tavern", [](ScreenManager& m) { m.OpenTavernWindow(); }, "Window - Tavern", true, {}},
        {"inventory: no view",
         [](ScreenManager& m) { m.OpenInventoryWindow(static_cast<Inventory>(0)); },
         "Window - Inventory",
         true,
         {}},
        {"inventory: gold shop",
         [](ScreenManager& m) { m.OpenInventoryWindow(static_cast<Inventory>(2)); },
         "Window - Inventory",
         true,
         {inventory + "SetStartWindow(2)"}},
        {"inventory: item",
         [&](ScreenManager& m) { m.OpenInventoryWindow(item, static_cast<Inventory>(1)); },
         "Window - Inventory",
         true,
         {inventory + "ScrollToItem(item, 1)"}},
        {"ava minimap",
         [](ScreenManager& m) { m.OpenAvaMiniMapWindow(5, static_cast<KingdomType>(20)); },
         "Window - AvA MiniMap",
         true,
         {"Window - AvA MiniMap: Set(5, 20)"}},
        {"missions: no tab",
         [](ScreenManager& m) { m.OpenMissionsWindow(Tab::None); },
         "Window - Missions",
         true,
         {}},
        {"missions: town",
         [](ScreenManager& m) { m.OpenMissionsWindow(Tab::Town); },
         "Window - Missions",
         true,
         {"Window - Missions: ForceAndSetTab(1)"}},
        {"members: no type",
         [](ScreenManager& m) { m.OpenAllianceMembersModal(static_cast<AllianceWindowType>(0)); },
         "Modal - Alliance Members",
         true,
         {}},
        {"members: type",
         [](ScreenManager& m) { m.OpenAllianceMembersModal(static_cast<AllianceWindowType>(5)); },
         "Modal - Alliance Members",
         true,
         {members + "SetViewTypeField(5)"}},
        {"members: alliance",
         [](ScreenManager& m) { m.OpenAllianceMembersModal(static_cast<AllianceWindowType>(5), 77); },
         "Modal - Alliance Members",
         true,
         {members + "SetViewType(5, 77)"}},
        {"resources",
         [](ScreenManager& m) { m.OpenResourcesWindow(3, 500u); },
         "Window - Resources",
         true,
         {resources + "SetWindowForResources(3, 500)"}},
        {"resource items",
         [](ScreenManager& m) { m.OpenResourcesWindow(static_cast<ItemCategoryTypeNames>(4), 20u); },
         "Window - Resources",
         true,
         {resources + "SetWindowForItems(4, 20)"}},
        {"event rankings",
         [&](ScreenManager& m) { m.OpenEventRankingsModal(GameEvent::EventScope::AllianceEvent, event); },
         "Modal - Event Rankings",
         true,
         {"Modal - Event Rankings: SetActiveEvent(2, event)"}},
        {"ava details",
         [](ScreenManager& m) { m.OpenAvaEventDetailsModal(); },
         "Modal - AvA Event Details",
         true,
         {}},
        {"rally",
         [&](ScreenManager& m) { m.OpenRallyDetailsWindow(rally); },
         "Window - Rally Details",
         true,
         {"Window - Rally Details: SetRally(rally)"}},
        {"calendar",
         [](ScreenManager& m) { m.OpenEventCalendarWindow(); },
         "Window - Event Calendar",
         true,
         {"Window - Event Calendar: SetEventCalendar()"}},
        {"black market",
         [](ScreenManager& m) { m.OpenBlackMarketWindow(); },
         "Window - Black Market Items",
         true,
         {"Window - Black Market Items: Set()"}},
        {"supply upgrade",
         [&](ScreenManager& m) { m.OpenCommanderEquipmentUpgradeModal(supply, supplyItem); },
         "Modal - Commander Equipment Upgrade",
         true,
         {upgrade + "Set(supply, supplyItem)"}},
        {"equipment upgrade",
         [&](ScreenManager& m) {
             m.OpenCommanderEquipmentUpgradeModal(equipment, equipmentItem,
                                                  [&hidden](BaseScreen*) { hidden = true; });
         },
         "Modal - Commander Equipment Upgrade",
         true,
         {upgrade + "Set(equipment, equipmentItem)"}},
        {"send resources",
         [&](ScreenManager& m) { m.OpenSendResourcesModal(member); },
         "Modal - Send Resources",
         true,
         {"Modal - Send Resources: Set(member)"}},
        {"auto-equip",
         [&](ScreenManager& m) {
             m.OpenCommanderAutoEquipWindow(cmd, UIWindowCommanderAutoEquipSetup::CommanderItemType::Supply,
                                            CommanderPurpose::PurposeType::Skill);
         },
         "Window - Commander AutoEquip",
         true,
         {"Window - Commander AutoEquip: Setup(cmd, 2, 2)"}},
        {"upgrade: rank",
         [&](ScreenManager& m) { m.OpenCommanderUpgradeWindow(cmd, true); },
         "Window - Commander Upgrade",
         true,
         {"Window - Commander Upgrade: SetupForIncreaseRank(cmd)"}},
        {"upgrade: level",
         [&](ScreenManager& m) { m.OpenCommanderUpgradeWindow(cmd, false); },
         "Window - Commander Upgrade",
         true,
         {"Window - Commander Upgrade: SetupForIncreaseLevel(cmd)"}},
        {"promote result",
         [&](ScreenManager& m) {
             m.OpenCommanderPromoteResult(UIWindowCommanderPromoteResultSetup::PopupType::CommandePromote,
                                          cmd, 0, 4, 2);
         },
         "Window - Commander Promote Result",
         true,
         {"Window - Commander Promote Result: Setup(1, cmd, 0, 4, 2)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager_->HideAll();
        Tick(3);
        manager_->Show("Modal - Welcome Back");
        Tick(3);
        ASSERT_EQ(CurrentName(), "Modal - Welcome Back");
        Calls().clear();
        c.open(*manager_);
        LoadFrames();
        Tick(3);
        EXPECT_EQ(CurrentName(), c.screen);
        EXPECT_EQ(Calls(), c.calls);
        EXPECT_EQ(Below("Modal - Welcome Back"), c.keepsCurrentBelow) << Names();
    }
    for (const auto& [name, count] : builds_) EXPECT_EQ(count, 1) << name << " is loaded once and kept";

    // The equipment upgrade's hide callback replaced the screen's own.
    manager_->HideAll();
    Tick(3);
    Screen("Modal - Commander Equipment Upgrade")->onHide(nullptr);
    EXPECT_TRUE(hidden);
}

TEST_F(ScreenOpenersTest, ASecondCallWhileTheFirstLoadRunsFailsAndOnlyTheFirstSetsUp) {
    LogCapture log;
    manager_->OpenResourcesWindow(1, 10u);
    manager_->OpenResourcesWindow(2, 20u);  // the same screen, still loading
    LoadFrames();
    Tick(3);
    EXPECT_EQ(CurrentName(), "Window - Resources");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Window - Resources: SetWindowForResources(1, 10)"}));
    EXPECT_EQ(builds_["Window - Resources"], 1);
    EXPECT_NE(log.Text().find(
                  "ScreenManager: LoadScreen failed. Screen 'Window - Resources' is already being loaded."),
              std::string::npos)
        << log.Text();

    // Once loaded, another call sets it up again.
    manager_->OpenResourcesWindow(2, 20u);
    EXPECT_EQ(Calls().back(), "Window - Resources: SetWindowForResources(2, 20)");
}

TEST_F(ScreenOpenersTest, ReopeningAShownScreenRepeatsOnlyTheSetUp) {
    manager_->OpenResourcesWindow(1, 10u);
    LoadFrames();
    Tick(3);
    ASSERT_EQ(CurrentName(), "Window - Resources");
    const std::string queue = Names();

    // The current screen: set up at once, nothing shown again.
    manager_->OpenResourcesWindow(2, 20u);
    EXPECT_EQ(Calls().back(), "Window - Resources: SetWindowForResources(2, 20)");
    EXPECT_FALSE(manager_->IsChangePending());
    Tick(3);
    EXPECT_EQ(Names(), queue);

    // Visible beneath a popup that does not hide it: not raised above the popup.
    manager_->Show("Modal - Popup");
    Tick(3);
    ASSERT_EQ(CurrentName(), "Modal - Popup");
    manager_->OpenResourcesWindow(3, 30u);
    EXPECT_EQ(Calls().back(), "Window - Resources: SetWindowForResources(3, 30)");
    Tick(3);
    EXPECT_EQ(CurrentName(), "Modal - Popup");
    EXPECT_EQ(Names(), queue + ",Modal - Popup");
    EXPECT_EQ(Calls().size(), 3u);
    EXPECT_EQ(builds_["Window - Resources"], 1);
}

TEST_F(ScreenOpenersTest, TheCommandersAndProfileWindowsWaitAFrameBeforeTheirSetUp) {
    manager_->OpenCommandersWindow(0, true, static_cast<ItemRarity>(99), nullptr);
    manager_->OpenWindowPlayerProfile(42, static_cast<PlayerProfileModal>(8));
    LoadFrames();
    Tick(3);
    Calls().clear();

    // Both registered now: the commanders' set-up waits a frame, the profile's modal too.
    manager_->OpenCommandersWindow(0, true, static_cast<ItemRarity>(99), nullptr);
    manager_->OpenWindowPlayerProfile(42, static_cast<PlayerProfileModal>(8));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Window - Player Profile: Set(42)"}));
    Frames(1, 0.02);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Window - Player Profile: Set(42)",
                                                 "Window - Commanders: SetSkillPoints()",
                                                 "Window - Player Profile: OpenModal(8)"}));
}

TEST_F(ScreenOpenersTest, TheAllianceDuelsRulesOpenOnTheSupportSite) {
    ClientContext::SetProductInfoSource([] {
        ProductInfo product;
        product.SupportSite = "https://support.ironhollow.example/";
        return product;
    });
    bool callersAction = false;
    manager_->OpenEventModalHowItWorks(
        Labelled<GameEvent>("event"), "ava", [&] { callersAction = true; }, "Go");
    LoadFrames();
    ASSERT_EQ(Calls(),
              (std::vector<std::string>{"Modal - How It Works: Set(duel, ava, action, T:MoreInformation)"}));
    ASSERT_TRUE(RecordingScreen::lastAction);
    RecordingScreen::lastAction();
    EXPECT_FALSE(callersAction);
    EXPECT_EQ(UrlOpener::Instance().Opened(),
              (std::vector<std::string>{"https://support.ironhollow.example/support/solutions/articles/"
                                        "8000107354-alliance-duel-event-rules"}));

    // Without a support site the button opens nothing.
    UrlOpener::Instance().Clear();
    ClientContext::SetProductInfoSource({});
    RecordingScreen::lastAction();
    EXPECT_TRUE(UrlOpener::Instance().Opened().empty());
}

TEST_F(ScreenOpenersTest, APlaceholderIsShownAndItsSetUpLogged) {
    ScreenBuilders::Instance().Unregister("Window - Resources");
    PlaceholderScreen::RegisterMissing();
    LogCapture log;
    manager_->OpenResourcesWindow(3, 500u);
    LoadFrames();
    Tick(3);
    EXPECT_NE(dynamic_cast<PlaceholderScreen*>(manager_->Current.Get()), nullptr);
    EXPECT_NE(log.Text().find("\"Window - Resources\" has no set-up of its own yet; not applied: "
                              "SetWindowForResources(3, 500)"),
              std::string::npos)
        << log.Text();
}

TEST_F(ScreenOpenersTest, AFailingSetUpIsReportedAndTheCallerCarriesOn) {
    RecordingScreen::failSetUp = true;
    LogCapture log;
    EXPECT_NO_THROW(manager_->OpenBlackMarketWindow());
    LoadFrames();
    Tick(3);
    EXPECT_EQ(CurrentName(), "Window - Black Market Items") << "shown; only its set-up failed";
    EXPECT_NE(log.Text().find("a task failed and nobody awaited it: the set-up broke"), std::string::npos)
        << log.Text();

    // A name without a screen fails the same way.
    ScreenBuilders::Instance().Unregister("Window - Tavern");
    EXPECT_NO_THROW(manager_->OpenTavernWindow());
    LoadFrames();
    EXPECT_NE(log.Text().find("Resource 'Window - Tavern' could not be loaded."), std::string::npos)
        << log.Text();
}

}  // namespace
}  // namespace bluegray
