// The screen manager's openers: each loads and shows one screen by its name and then sets it up
// through the screen's set-up interface, as one task that the caller does not see.
#include <string_view>
#include <type_traits>

#include "foundation/engine/ports.hpp"
#include "foundation/text/client_context.hpp"
#include "foundation/text/links.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {
namespace {

// ---- the log line of a set-up that found no screen to take it ----

std::string Describe(const std::string& text) {
    // The quotes keep an empty text visible in the log line, as "" between the commas.
    return "\"" + text + "\"";
}
// A bool also satisfies the arithmetic template below; this non-template overload wins on an exact
// match, so flags read as true or false, not 1 or 0. A bare string literal would land here too,
// because pointer to bool is a standard conversion and beats the user-defined one to std::string,
// so text arguments have to be std::string objects.
std::string Describe(bool value) {
    return value ? "true" : "false";
}
// std::to_string has no overload for the small integer types, so they are promoted to int: a
// std::uint8_t preset index of 3 is logged as "3", not as a control character.
template <typename T>
requires std::is_arithmetic_v<T> std::string Describe(T value) {
    return std::to_string(value);
}
// Logs the number, since the language offers no enumerator names here. It also works for the
// enumerations that are declared opaque, because their underlying type is fixed: an ItemRarity of
// 99 gives "99".
template <typename E>
requires std::is_enum_v<E> std::string Describe(E value) {
    return std::to_string(static_cast<std::int64_t>(value));
}
// x = 12 and y = 40 give "(12, 40)". The overload for the components has to be declared above this
// one, as an ordinary function sees just the earlier declarations.
std::string Describe(const GridVector& at) {
    return "(" + Describe(at.x) + ", " + Describe(at.y) + ")";
}
// Tells whether there is a record and never looks inside it, so it also compiles for types that
// are merely forward-declared, such as PlayerProfile.
template <typename T>
std::string Describe(const std::shared_ptr<T>& record) {
    return record ? "<record>" : "<none>";
}
// Three entries give "<3 items>"; the entries themselves are not described, so the element type
// needs no Describe of its own.
template <typename T>
std::string Describe(const std::vector<T>& list) {
    return "<" + std::to_string(list.size()) + " items>";
}
// A callable has no printable content, so the log shows whether one was handed in.
template <typename F>
std::string Describe(const std::function<F>& action) {
    return action ? "<action>" : "<none>";
}

// Builds the text from the arguments as they are at the call: StepText("SetWindowForResources", 2,
// 500u) gives "SetWindowForResources(2, 500)", and no arguments give "Set()". A new Describe
// overload belongs above this template: argument-dependent lookup does not reach into the unnamed
// namespace, so one declared further down would not be found.
template <typename... Args>
std::string StepText(std::string_view operation, const Args&... args) {
    std::string text(operation);
    text += "(";
    // The comma fold below runs left to right, so the arguments keep their order. This flag leaves
    // the separator out before the first one and is cleared after it; with an empty pack the fold
    // does nothing.
    bool first = true;
    ((text += (first ? "" : ", ") + Describe(args), first = false), ...);
    return text + ")";
}

// ---- the steps of an opener's task ----

// Applies one set-up step to the screen's set-up of type S; a screen without it (a placeholder)
// gets the step logged instead.
template <typename S, typename F>
void SetUp(BaseScreen* screen, const std::string& name, const std::string& step, F&& apply) {
    // The null test comes first, so a missing screen and a screen without the interface end in the
    // same log line below, and neither is dereferenced.
    S* setup = screen != nullptr ? screen->Object().GetComponent<S>() : nullptr;
    if (setup == nullptr) {
        // Logged as information, not as a failure: the screen stays open, just without its set-up.
        log::Info("[ui] \"{}\" has no set-up of its own yet; not applied: {}", name, step);
        return;
    }
    // Runs before SetUp returns, which is why callers that stay in their own coroutine frame may
    // pass lambdas that capture by reference.
    apply(*setup);
}

// Load and show, then one set-up step.
template <typename S, typename F>
Task<> LoadAndSetUp(ScreenManager* manager, std::string name, bool hideCurrent, std::string step, F apply) {
    // The parameters are taken by value, so they live in the coroutine frame while the load is
    // suspended; references to the opener's arguments would dangle by then. The name is copied
    // into the call, not moved, because the log line of the set-up may still need it. If the load
    // fails, the exception leaves here and apply is not called.
    BaseScreen* screen = co_await manager->LoadAndShowScreen<BaseScreen>(name, hideCurrent);
    SetUp<S>(screen, name, step, apply);
}

// Drops the screen pointer the load returns, since no step follows. For the same reason the name
// can be moved into the call.
Task<> LoadOnly(ScreenManager* manager, std::string name, bool hideCurrent) {
    co_await manager->LoadAndShowScreen<BaseScreen>(std::move(name), hideCurrent);
}

// After a frame wait: the screen, unless it was destroyed meanwhile (logged).
BaseScreen* StillThere(const Weak<BaseScreen>& screen, const std::string& name) {
    // Callers continue with the pointer returned here, not with one they held before the wait,
    // which may point to a destroyed screen.
    BaseScreen* live = screen.Get();
    if (live == nullptr) log::Warn("[ui] \"{}\" was closed before its set-up; nothing applied", name);
    return live;
}

// The alliance duel's rules on the support site, in the system browser.
void OpenAllianceDuelRules() {
    // A copy, because the loop below shortens it. The loop tests for empty first, as back() on an
    // empty string is undefined; a site that ends in "//" loses both slashes.
    std::string site = ClientContext::Product().SupportSite;
    while (!site.empty() && site.back() == '/') site.pop_back();
    // Tested after the trimming, so a setting made of slashes alone counts as not set as well.
    if (site.empty()) {
        log::Warn("[ui] the alliance duel's rules cannot open: no support site is set");
        return;
    }
    // The two parts are joined as they are; no separator is put in between.
    Utils::OpenURL(site + ScreenManager::kAllianceDuelRulesPath);
}

// The task is a by-value parameter and so lives in this routine's frame, which lasts as long as
// the wait; that keeps the lambda's reference to it valid. The routine asks whether the task has
// completed and does not await it, so a failure inside the task is not rethrown here.
Routine KeepUntilDone(Task<> task) {
    co_await WaitUntil{[&task] { return task.IsCompleted(); }};
}  // the task goes here; a failure nobody looked at is reported as it goes

// These names serve twice: the manager loads the screen by them, and the log lines quote them.
// They must match the screens' registered names exactly, including the "Modal - " or "Window - "
// prefix, which is all that separates the two player profile screens.
constexpr const char* kHowItWorks = "Modal - How It Works";
constexpr const char* kEventHowToGetPoints = "Modal - Event How To Get Points";
constexpr const char* kEventRewards = "Modal - Event Rewards";
constexpr const char* kSelectTroops = "Window - Select Troops";
constexpr const char* kConvertCommanderTalent = "Modal - Convert Commander Talent";
constexpr const char* kBoosters = "Window - Boosters";
constexpr const char* kPlayerProfileWindow = "Window - Player Profile";
constexpr const char* kRankingsList = "Modal - Rankings List";
constexpr const char* kPlayerProfileModal = "Modal - Player Profile";
constexpr const char* kEvents = "Window - Events";
constexpr const char* kCommanderSkills = "Window - Commander Skills";
constexpr const char* kCommanderUnequip = "Modal - Commander Unequip";
constexpr const char* kCommanders = "Window - Commanders";
constexpr const char* kTavern = "Window - Tavern";
constexpr const char* kInventory = "Window - Inventory";
constexpr const char* kAvaMiniMap = "Window - AvA MiniMap";
constexpr const char* kMissions = "Window - Missions";
constexpr const char* kAllianceMembers = "Modal - Alliance Members";
constexpr const char* kResources = "Window - Resources";
constexpr const char* kEventRankings = "Modal - Event Rankings";
constexpr const char* kAvaEventDetails = "Modal - AvA Event Details";
constexpr const char* kRallyDetails = "Window - Rally Details";
constexpr const char* kEventCalendar = "Window - Event Calendar";
constexpr const char* kBlackMarket = "Window - Black Market Items";
constexpr const char* kCommanderEquipmentUpgrade = "Modal - Commander Equipment Upgrade";
constexpr const char* kSendResources = "Modal - Send Resources";
constexpr const char* kCommanderAutoEquip = "Window - Commander AutoEquip";
constexpr const char* kCommanderUpgrade = "Window - Commander Upgrade";
constexpr const char* kCommanderPromoteResult = "Window - Commander Promote Result";

// A coroutine of its own because it has two set-up steps with a frame between them: the user id
// goes in right after the show, the sub-dialog is opened a frame later, which gives the manager's
// tick a chance to activate the window first.
Task<> PlayerProfileTask(ScreenManager* manager, std::uint64_t userId,
                         std::optional<PlayerProfileModal> modal) {
    const std::string name = kPlayerProfileWindow;
    BaseScreen* screen = co_await manager->LoadAndShowScreen<BaseScreen>(name, false);
    SetUp<UIWindowPlayerProfileSetup>(screen, name, StepText("Set", userId), [&](auto& s) { s.Set(userId); });
    // Taken before the wait, because the raw pointer says nothing about a screen that is destroyed
    // during that frame.
    const Weak<BaseScreen> held(screen);
    co_await NextFrame{};
    screen = StillThere(held, name);
    // Without a requested sub-dialog the task ends with the user id applied. Past this line the
    // optional holds a value, so reading it below is valid.
    if (screen == nullptr || !modal) co_return;
    SetUp<UIWindowPlayerProfileSetup>(screen, name, StepText("OpenModal", *modal),
                                      [&](auto& s) { s.OpenModal(*modal); });
}

// Shows the window, waits a frame and then runs up to four independent steps in a fixed order.
// Each has an argument value that turns it off: commander 0, false, rarity 99 and a null item.
// With all four the window is just shown. With both a rarity and an item, the item's call comes
// last.
Task<> CommandersTask(ScreenManager* manager, std::uint32_t commanderId, bool setSkillPoints,
                      ItemRarity rarity, std::shared_ptr<Item> item) {
    using S = UIWindowCommandersFullscreenSetup;
    const std::string name = kCommanders;
    // The result goes straight into a weak handle, so no raw pointer is carried across the frame
    // wait.
    const Weak<BaseScreen> held(co_await manager->LoadAndShowScreen<BaseScreen>(name, false));
    co_await NextFrame{};
    BaseScreen* screen = StillThere(held, name);
    if (screen == nullptr) co_return;
    // This goes through the game controller port and not through the screen's interface, so it
    // also happens for a placeholder screen. A window closed during the wait has already ended the
    // task, and no event is fired.
    if (commanderId != 0) Ports::Get<GameControllerPort>().FireCommanderRefreshedEvent(commanderId);
    if (setSkillPoints)
        SetUp<S>(screen, name, StepText("SetSkillPoints"), [](auto& s) { s.SetSkillPoints(); });
    // 99 is the rarity's None. The enumeration is declared opaque, so its enumerators cannot be
    // named here and the value is cast. Zero is an ordinary rarity in this test and is passed on.
    if (rarity != static_cast<ItemRarity>(99)) {
        SetUp<S>(screen, name, StepText("SetFirstUnlockedCommander", rarity),
                 [&](auto& s) { s.SetFirstUnlockedCommander(rarity); });
    }
    // The shared pointer selects the overload that takes an item; the step's text has the same
    // operation name but shows "<record>" where the rarity's shows a number.
    if (item) {
        SetUp<S>(screen, name, StepText("SetFirstUnlockedCommander", item),
                 [&](auto& s) { s.SetFirstUnlockedCommander(item); });
    }
}

}  // namespace

// Takes over a task that is already running. If it is still suspended, ownership moves into a
// routine, because the parameter itself ends with this call. The tasks hold the manager as a raw
// pointer, so nothing here extends the manager's lifetime.
void ScreenManager::StartOpener(Task<> task) {
    if (task.IsCompleted()) return;  // ends here; a failure is reported as the task goes
    Engine::Current().StartRoutine(KeepUntilDone(std::move(task)), {});
}

// The event type chooses among three set-ups of the same modal. The comparison is exact and
// case-sensitive; a type other than the two special ones, the empty text included, takes the
// general branch with all four arguments.
void ScreenManager::OpenEventModalHowItWorks(std::shared_ptr<GameEvent> gameEvent, std::string eventType,
                                             std::function<void()> action, std::string buttonLabel) {
    using S = UIModalHowItWorksSetup;
    if (eventType == "ava") {
        // The duel's own rules: the event, action and label handed in are not used.
        StartOpener(LoadAndSetUp<S>(this, kHowItWorks, false,
                                    "Set(<the alliance duel>, \"ava\", <rules>, MoreInformation)", [](S& s) {
                                        // The duel and the label are read when the screen takes
                                        // its set-up, not when the opener is called, so a duel
                                        // replaced during the load is handed over in its newer
                                        // state. That is also why the step's text above is fixed
                                        // and does not describe real values.
                                        s.Set(
                                            Game::Instance().AvAEvent, "ava", [] { OpenAllianceDuelRules(); },
                                            texts::Term("MoreInformation"));
                                    }));
    } else if (eventType == "miniWonders") {
        // This set-up takes no arguments, so the event, action and label handed in are not used
        // here either.
        StartOpener(LoadAndSetUp<S>(this, kHowItWorks, false, StepText("SetMiniWonderEvent"),
                                    [](S& s) { s.SetMiniWonderEvent(); }));
    } else {
        std::string step = StepText("Set", gameEvent, eventType, action, buttonLabel);
        StartOpener(LoadAndSetUp<S>(this, kHowItWorks, false, std::move(step),
                                    [gameEvent, eventType, action, buttonLabel](S& s) {
                                        // The lambda holds its own copies, so the event stays
                                        // alive until the load is over, even if the caller has let
                                        // go of it.
                                        s.Set(gameEvent, eventType, action, buttonLabel);
                                    }));
    }
}

// Maps each type to one operation of the modal's interface. The parameter is used for
// NormalMiniWonder; the other types ignore it.
void ScreenManager::OpenModalHowItWorks(UIModalHowItWorksSetup::ModalType type, std::string param) {
    using S = UIModalHowItWorksSetup;
    using M = S::ModalType;
    // Called at once in the switch below, so capturing this is enough. The step to apply is a
    // generic parameter because each lambda has a type of its own.
    auto open = [this](std::string step, auto apply) {
        StartOpener(LoadAndSetUp<S>(this, kHowItWorks, false, std::move(step), std::move(apply)));
    };
    // There is no default case: a number outside the enumeration drops out of the switch and
    // reaches the plain load below it.
    switch (type) {
        case M::MonumentGather:
            return open(StepText("SetMonumentGather"), [](S& s) { s.SetMonumentGather(); });
        case M::Monster:
            return open(StepText("SetMonsterModal"), [](S& s) { s.SetMonsterModal(); });
        case M::NormalMiniWonder:
            return open(StepText("SetNormalMiniWonder", param),
                        [param](S& s) { s.SetNormalMiniWonder(param); });
        case M::AvABuilding:
            return open(StepText("SetAvABuilding"), [](S& s) { s.SetAvABuilding(); });
        case M::SuperMiniWonder:
            return open(StepText("SetSuperMiniWonder"), [](S& s) { s.SetSuperMiniWonder(); });
        case M::AllianceExpertise:
            return open(StepText("SetAllianceExpertise"), [](S& s) { s.SetAllianceExpertise(); });
        case M::CommanderLineUp:
            return open(StepText("SetCommandersLineUp"), [](S& s) { s.SetCommandersLineUp(); });
        case M::Event:
            // No event record is available in this opener, so there is nothing to set;
            // OpenEventModalHowItWorks is the one that carries a record.
            break;
    }
    StartOpener(LoadOnly(this, kHowItWorks, false));  // an event's modal, or a type it does not know
}

void ScreenManager::OpenModalEventHowToGetPoints(std::shared_ptr<GameEvent> gameEvent) {
    using S = UIModalEventHowToScorePointsSetup;
    StartOpener(LoadAndSetUp<S>(this, kEventHowToGetPoints, false, StepText("Set", gameEvent),
                                [gameEvent](S& s) { s.Set(gameEvent); }));
}

// The pair holds the player's rank first and the alliance's second, so (5, 12) becomes
// SetAsEvent(5, 12). For a referral the pair is ignored.
void ScreenManager::OpenModalEventRewards(UIModalEventRewardsSetup::RewardType rewardType,
                                          std::pair<std::uint32_t, std::uint32_t> positions) {
    using S = UIModalEventRewardsSetup;
    switch (rewardType) {
        case S::RewardType::Referral:
            return StartOpener(LoadAndSetUp<S>(this, kEventRewards, false, StepText("SetAsReferral"),
                                               [](S& s) { s.SetAsReferral(); }));
        case S::RewardType::Event:
            return StartOpener(LoadAndSetUp<S>(
                this, kEventRewards, false, StepText("SetAsEvent", positions.first, positions.second),
                [positions](S& s) { s.SetAsEvent(positions.first, positions.second); }));
    }
    // Reached for a value outside the two enumerators; the modal is then shown without a set-up.
    StartOpener(LoadOnly(this, kEventRewards, false));
}

// Has two modes. Any preset index other than kNoPreset (255) opens the presets and drops all the
// march arguments; 0 is therefore a real preset, not an absent one. Both modes hide the current
// screen.
void ScreenManager::OpenWindowSelectTroops(March::Type type, GridVector target, std::uint32_t maxTroops,
                                           bool isRallyFort, bool isMonumentGather, std::int32_t neededLoad,
                                           std::int32_t timeLeft, std::uint8_t presetIndex,
                                           bool closeAllOnDisable, bool isResourceCenterGather) {
    using S = UIWindowSelectTroopsSetup;
    if (presetIndex != S::kNoPreset) {
        StartOpener(LoadAndSetUp<S>(this, kSelectTroops, true, StepText("SetPresetsState", presetIndex),
                                    [presetIndex](S& s) { s.SetPresetsState(presetIndex); }));
        return;
    }
    // The preset index is left out, since it is known to be kNoPreset here.
    std::string step =
        StepText("SetSpecificMarchDetails", type, target, maxTroops, isRallyFort, isMonumentGather,
                 neededLoad, timeLeft, closeAllOnDisable, isResourceCenterGather);
    // Copies the parameters, which outlive this call inside the task; no member is named, so the
    // manager is not captured.
    StartOpener(LoadAndSetUp<S>(this, kSelectTroops, true, std::move(step), [=](S& s) {
        // The order has to follow SetSpecificMarchDetails exactly: neighbouring flags and numbers
        // convert into one another, so a swapped pair would still compile.
        s.SetSpecificMarchDetails(type, target, maxTroops, isRallyFort, isMonumentGather, neededLoad,
                                  timeLeft, closeAllOnDisable, isResourceCenterGather);
    }));
}

// Passes true for hideCurrent, like the troop selection and unlike the other openers here.
void ScreenManager::OpenModalConvertCommanderTalent(std::shared_ptr<Commander> cmd, std::int32_t slotIndex) {
    using S = UIWindowCommanderTalentConvertSetup;
    StartOpener(LoadAndSetUp<S>(this, kConvertCommanderTalent, true, StepText("Setup", cmd, slotIndex),
                                [cmd, slotIndex](S& s) { s.Setup(cmd, slotIndex); }));
}

void ScreenManager::OpenWindowBoosters(std::int32_t /*selectedTab*/) {
    StartOpener(LoadOnly(this, kBoosters, false));
}

// HideAll has to come before the task is created: a task runs at once and may have shown the
// profile by the time StartOpener receives it, so hiding afterwards could take the new window down
// too.
void ScreenManager::OpenWindowPlayerProfile(std::uint64_t userId, std::optional<PlayerProfileModal> modal) {
    HideAll();
    StartOpener(PlayerProfileTask(this, userId, modal));
}

void ScreenManager::OpenModalRankingsList(RankingsScopeType type, RankingsFilterType filterType) {
    using S = UIModalRankingsListSetup;
    StartOpener(LoadAndSetUp<S>(this, kRankingsList, false, StepText("Set", type, filterType),
                                [type, filterType](S& s) { s.Set(type, filterType); }));
}

// Takes a profile record that the caller already has, whereas OpenWindowPlayerProfile passes on a
// user id.
void ScreenManager::OpenModalPlayerProfile(std::shared_ptr<PlayerProfile> playerProfile) {
    using S = UIModalPlayerProfileSetup;
    StartOpener(LoadAndSetUp<S>(this, kPlayerProfileModal, false, StepText("Set", playerProfile),
                                [playerProfile](S& s) { s.Set(playerProfile); }));
}

void ScreenManager::OpenEventsWindow(std::int32_t eventId) {
    using S = UIWindowEventsSetup;
    // Id 0 stands for no particular event and leaves the window on its own start view. Other
    // values, negative ones included, are passed on unchecked.
    if (eventId == 0) return StartOpener(LoadOnly(this, kEvents, false));
    StartOpener(LoadAndSetUp<S>(this, kEvents, false, StepText("OpenEventViewWithEventId", eventId),
                                [eventId](S& s) { s.OpenEventViewWithEventId(eventId); }));
}

// A scoped enumeration does not convert to an integer, so the argument's type alone decides
// between this overload and the one by id. No value is singled out here; 0 is passed on as well.
void ScreenManager::OpenEventsWindow(EventListingType eventType) {
    using S = UIWindowEventsSetup;
    StartOpener(LoadAndSetUp<S>(this, kEvents, false, StepText("OpenEventView", eventType),
                                [eventType](S& s) { s.OpenEventView(eventType); }));
}

void ScreenManager::OpenCommanderSkillsWindow(std::optional<std::int32_t> presetSlot) {
    using S = UIWindowCommanderSkillsSetup;
    // An empty optional, not slot 0, means that no preset is wanted: slot 0 still calls
    // OnEnablePresets(0).
    if (!presetSlot) return StartOpener(LoadOnly(this, kCommanderSkills, false));
    const std::int32_t slot = *presetSlot;
    StartOpener(LoadAndSetUp<S>(this, kCommanderSkills, false, StepText("OnEnablePresets", slot),
                                [slot](S& s) { s.OnEnablePresets(slot); }));
}

void ScreenManager::OpenCommanderUnequipModal(std::string title,
                                              std::vector<std::shared_ptr<EquipmentItem>> toBeUnEquippedItems,
                                              std::function<void()> okAction) {
    using S = UIWindowCommanderUnequipWarningSetup;
    // The warning needs both a title and an action to confirm; if either is missing the modal
    // opens without a set-up. An empty item list does not count as missing and is logged as "<0
    // items>".
    if (title.empty() || !okAction) return StartOpener(LoadOnly(this, kCommanderUnequip, false));
    std::string step = StepText("SetupItems", title, toBeUnEquippedItems, okAction);
    StartOpener(LoadAndSetUp<S>(this, kCommanderUnequip, false, std::move(step),
                                [title, toBeUnEquippedItems, okAction](S& s) {
                                    s.SetupItems(title, toBeUnEquippedItems, okAction);
                                }));
}

void ScreenManager::OpenCommandersWindow(std::uint32_t commanderId, bool setSkillPoints, ItemRarity rarity,
                                         std::shared_ptr<Item> item) {
    // The "do nothing" values of the arguments are tested inside the task, after its frame wait,
    // not here.
    StartOpener(CommandersTask(this, commanderId, setSkillPoints, rarity, std::move(item)));
}

void ScreenManager::OpenTavernWindow() {
    StartOpener(LoadOnly(this, kTavern, false));
}

void ScreenManager::OpenInventoryWindow(UIWindowInventorySetup::WindowType showWindow) {
    using S = UIWindowInventorySetup;
    // Without a view the window keeps the one it would start on anyway.
    if (showWindow == S::kNoWindow) return StartOpener(LoadOnly(this, kInventory, false));
    StartOpener(LoadAndSetUp<S>(this, kInventory, false, StepText("SetStartWindow", showWindow),
                                [showWindow](S& s) { s.SetStartWindow(showWindow); }));
}

// Unlike the overload without an item, this one does not test for kNoWindow: a real item with that
// view gives "ScrollToItem(<record>, 0)", and a null item is passed on too.
void ScreenManager::OpenInventoryWindow(std::shared_ptr<Item> item,
                                        UIWindowInventorySetup::WindowType showWindow) {
    using S = UIWindowInventorySetup;
    StartOpener(LoadAndSetUp<S>(this, kInventory, false, StepText("ScrollToItem", item, showWindow),
                                [item, showWindow](S& s) { s.ScrollToItem(item, showWindow); }));
}

// Kingdom 17 of the AvA type is logged as "Set(17, 20)".
void ScreenManager::OpenAvaMiniMapWindow(std::int32_t kingdomId, KingdomType kingdomType) {
    using S = UIWindowAvAMiniMapSetup;
    StartOpener(LoadAndSetUp<S>(this, kAvaMiniMap, false, StepText("Set", kingdomId, kingdomType),
                                [kingdomId, kingdomType](S& s) { s.Set(kingdomId, kingdomType); }));
}

void ScreenManager::OpenMissionsWindow(UIWindowMissionsSetup::MissionsTab tab) {
    using S = UIWindowMissionsSetup;
    // None keeps the tab the window chooses itself; DailyTasks, for example, is applied as
    // "ForceAndSetTab(2)".
    if (tab == S::MissionsTab::None) return StartOpener(LoadOnly(this, kMissions, false));
    StartOpener(LoadAndSetUp<S>(this, kMissions, false, StepText("ForceAndSetTab", tab),
                                [tab](S& s) { s.ForceAndSetTab(tab); }));
}

void ScreenManager::OpenAllianceMembersModal(AllianceWindowType type) {
    using S = UIModalAllianceMembersSetup;
    // 0 is the None page, cast because the enumeration is opaque here. Other pages set just the
    // modal's field; the overload with an alliance id runs the full SetViewType.
    if (type == static_cast<AllianceWindowType>(0))
        return StartOpener(LoadOnly(this, kAllianceMembers, false));
    StartOpener(LoadAndSetUp<S>(this, kAllianceMembers, false, StepText("SetViewTypeField", type),
                                [type](S& s) { s.SetViewTypeField(type); }));
}

// Here None is not treated apart: the type and the id go to SetViewType as they are.
void ScreenManager::OpenAllianceMembersModal(AllianceWindowType type, std::int32_t allianceId) {
    using S = UIModalAllianceMembersSetup;
    StartOpener(LoadAndSetUp<S>(this, kAllianceMembers, false, StepText("SetViewType", type, allianceId),
                                [type, allianceId](S& s) { s.SetViewType(type, allianceId); }));
}

// The two overloads open the same window and differ in the set-up they call: an integer selects a
// resource, the scoped enumeration an item category.
void ScreenManager::OpenResourcesWindow(std::int32_t selectedResource, std::uint32_t preselectedQuantity) {
    using S = UIWindowResourcesSetup;
    StartOpener(LoadAndSetUp<S>(this, kResources, false,
                                StepText("SetWindowForResources", selectedResource, preselectedQuantity),
                                [selectedResource, preselectedQuantity](S& s) {
                                    s.SetWindowForResources(selectedResource, preselectedQuantity);
                                }));
}

void ScreenManager::OpenResourcesWindow(ItemCategoryTypeNames itemCategory,
                                        std::uint32_t preselectedQuantity) {
    using S = UIWindowResourcesSetup;
    StartOpener(LoadAndSetUp<S>(this, kResources, false,
                                StepText("SetWindowForItems", itemCategory, preselectedQuantity),
                                [itemCategory, preselectedQuantity](S& s) {
                                    s.SetWindowForItems(itemCategory, preselectedQuantity);
                                }));
}

void ScreenManager::OpenEventRankingsModal(GameEvent::EventScope eventScope,
                                           std::shared_ptr<GameEvent> gameEvent) {
    using S = UIModalEventRankingsSetup;
    StartOpener(LoadAndSetUp<S>(this, kEventRankings, false,
                                StepText("SetActiveEvent", eventScope, gameEvent),
                                [eventScope, gameEvent](S& s) { s.SetActiveEvent(eventScope, gameEvent); }));
}

void ScreenManager::OpenAvaEventDetailsModal() {
    StartOpener(LoadOnly(this, kAvaEventDetails, false));
}

// SetRally fills the field the window draws from when it shows, so this depends on the set-up
// running before the manager's tick activates the window.
void ScreenManager::OpenRallyDetailsWindow(std::shared_ptr<Rally> rally) {
    using S = UIWindowRallyDetailsSetup;
    StartOpener(LoadAndSetUp<S>(this, kRallyDetails, false, StepText("SetRally", rally),
                                [rally](S& s) { s.SetRally(rally); }));
}

void ScreenManager::OpenEventCalendarWindow() {
    using S = UIWindowEventCalendarSetup;
    // The set-up has no arguments but is still a step of its own; a plain load would show the
    // window without SetEventCalendar being called.
    StartOpener(LoadAndSetUp<S>(this, kEventCalendar, false, StepText("SetEventCalendar"),
                                [](S& s) { s.SetEventCalendar(); }));
}

void ScreenManager::OpenBlackMarketWindow() {
    using S = UIWindowBlackMarketSetup;
    StartOpener(LoadAndSetUp<S>(this, kBlackMarket, false, StepText("Set"), [](S& s) { s.Set(); }));
}

// Both overloads open the same modal; the record types pick the matching Set of its interface.
void ScreenManager::OpenCommanderEquipmentUpgradeModal(
    std::shared_ptr<CommanderSupplyItem> commanderSupplyItem, std::shared_ptr<SupplyItem> supplyItem) {
    using S = UIModalCommanderItemUpgradeSetup;
    StartOpener(LoadAndSetUp<S>(
        this, kCommanderEquipmentUpgrade, false, StepText("Set", commanderSupplyItem, supplyItem),
        [commanderSupplyItem, supplyItem](S& s) { s.Set(commanderSupplyItem, supplyItem); }));
}

void ScreenManager::OpenCommanderEquipmentUpgradeModal(
    std::shared_ptr<CommanderEquipmentItem> commanderEquipmentItem,
    std::shared_ptr<EquipmentItem> equipmentItem, std::function<void(BaseScreen*)> onHide) {
    using S = UIModalCommanderItemUpgradeSetup;
    // The coroutine lambda captures nothing on purpose of lifetime: captures would live in this
    // closure, which is gone once the opener returns, while the task may still be waiting for the
    // load. Parameters are moved into the coroutine's frame and stay valid.
    auto task = [](ScreenManager* manager, std::shared_ptr<CommanderEquipmentItem> commanderItem,
                   std::shared_ptr<EquipmentItem> item, std::function<void(BaseScreen*)> hide) -> Task<> {
        const std::string name = kCommanderEquipmentUpgrade;
        // The raw pointer is enough here, as nothing is awaited between the load and its last use.
        BaseScreen* screen = co_await manager->LoadAndShowScreen<BaseScreen>(name, false);
        // The log step names the two records but not the hide callback, which is assigned
        // separately below. An empty callback is assigned too and replaces the one the screen had.
        SetUp<S>(screen, name, StepText("Set", commanderItem, item),
                 [&](S& s) { s.Set(commanderItem, item); });
        // The caller's hide callback is the screen's own, whatever screen stands there.
        if (screen != nullptr) screen->onHide = std::move(hide);
    };
    StartOpener(task(this, std::move(commanderEquipmentItem), std::move(equipmentItem), std::move(onHide)));
}

void ScreenManager::OpenSendResourcesModal(std::shared_ptr<AllianceMember> allianceMember) {
    using S = UIModalSendResourcesSetup;
    StartOpener(LoadAndSetUp<S>(this, kSendResources, false, StepText("Set", allianceMember),
                                [allianceMember](S& s) { s.Set(allianceMember); }));
}

void ScreenManager::OpenCommanderAutoEquipWindow(std::shared_ptr<Commander> selectedCommander,
                                                 UIWindowCommanderAutoEquipSetup::CommanderItemType viewType,
                                                 CommanderPurpose::PurposeType commanderPurposeType) {
    using S = UIWindowCommanderAutoEquipSetup;
    StartOpener(LoadAndSetUp<S>(this, kCommanderAutoEquip, false,
                                StepText("Setup", selectedCommander, viewType, commanderPurposeType),
                                [selectedCommander, viewType, commanderPurposeType](S& s) {
                                    s.Setup(selectedCommander, viewType, commanderPurposeType);
                                }));
}

// The flag picks the operation and is not passed on; both branches load the same window for the
// same commander.
void ScreenManager::OpenCommanderUpgradeWindow(std::shared_ptr<Commander> commander,
                                               bool setupForIncreaseRank) {
    using S = UIWindowCommanderUpgradeSetup;
    if (setupForIncreaseRank) {
        StartOpener(LoadAndSetUp<S>(this, kCommanderUpgrade, false,
                                    StepText("SetupForIncreaseRank", commander),
                                    [commander](S& s) { s.SetupForIncreaseRank(commander); }));
    } else {
        StartOpener(LoadAndSetUp<S>(this, kCommanderUpgrade, false,
                                    StepText("SetupForIncreaseLevel", commander),
                                    [commander](S& s) { s.SetupForIncreaseLevel(commander); }));
    }
}

void ScreenManager::OpenCommanderPromoteResult(UIWindowCommanderPromoteResultSetup::PopupType type,
                                               std::shared_ptr<Commander> cmd, std::int32_t talentSlotIndex,
                                               std::int32_t previousLevel, std::int32_t talentUnlockedSlot) {
    using S = UIWindowCommanderPromoteResultSetup;
    // The slot index, previous level and unlocked slot share one type, so the text, the call and
    // the interface must keep the same order; the compiler would accept a swap.
    StartOpener(LoadAndSetUp<S>(
        this, kCommanderPromoteResult, false,
        StepText("Setup", type, cmd, talentSlotIndex, previousLevel, talentUnlockedSlot),
        [=](S& s) { s.Setup(type, cmd, talentSlotIndex, previousLevel, talentUnlockedSlot); }));
}

}  // namespace bluegray
