/*
 * Sends marches, trades, scouts and gathering recalls as requests, and opens the select-troops
 * window or tells the player why it stays shut. The public functions hand a coroutine to the
 * controller's routine host and return before the reply is known; the coroutine awaits it, then
 * applies the effects of success or turns the refusal into notifications. No state is kept here:
 * the peace shield, boosters and selected rally live in the Game singleton, where the shield is
 * dropped before the request and the war frenzy booster added after a 200.
 */
#include "marches/core/march_start.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/game/game_manager.hpp"
#include "core/net/response.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "map/ports/map_targets_port.hpp"
#include "marches/core/march_slots.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/rally.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::march_start {
namespace {

using Type = March::Type;

constexpr std::int32_t kCastleLevelWithoutCommanderLimit = 24;
constexpr const char* kWarFrenzyBooster = "warFrenzyBooster";

void MarchStartToast(const std::string& title, const std::string& text, const char* icon) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term(title), texts::Term(text), icon);
}

// Without a routine host the request is never started and only the log tells of it; `what` serves
// that log text alone.
void MarchStartRoutine(Routine routine, const char* what) {
    if (Component* host = Ports::Get<GameControllerPort>().RoutineHost()) {
        host->StartRoutine(std::move(routine));
    } else {
        log::Error("[marches] {} not sent: no routine host", what);
    }
}

// Game::SelectedRally aims at a fort.
bool FortRallySelected() {
    const auto& rally = Game::Instance().SelectedRally;
    return rally && rally->Target && rally->Target->Type == ReportTargetType::Fort;
}

void LogKingdomMetric(const char* selector, Type type) {
    log::Debug("[marches] kingdom view: {}, March {}", selector, MarchTypeName(type));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// IStartMarch calls this on its OK branch only, so a refused start earns no booster. Nothing
// happens while war frenzy is off, and a join to a fort rally gets no booster while a join to
// another rally does.
void AddWarFrenzyBooster(Type type, bool isRallyFort) {
    const GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    if (controller == nullptr || !controller->IsWarFrenzyOn.Value()) return;
    const bool frenzied = type == Type::Attack || type == Type::Scout || type == Type::Reinforce ||
                          (type == Type::RallyJoin && !isRallyFort);
    if (frenzied) {
        Game& game = Game::Instance();
        // The castle level is the key of the duration table. A level without an entry adds no
        // booster; a city without a castle looks up level 0.
        const auto level = static_cast<std::uint32_t>(march_slots::CastleLevel(game));
        const auto duration = game.WarFrenzyDurations.find(level);
        if (duration != game.WarFrenzyDurations.end()) {
            game.AddActiveBoostWarFrenzy(std::make_shared<Booster>(duration->second, game.WarFrenzyBonusValue,
                                                                   kWarFrenzyBooster, false));
        }
    }
    // Joins and reinforcements refresh the rally window even when no booster was added, as after a
    // fort rally join.
    if (type == Type::RallyJoin || type == Type::Reinforce) GameManager::OnUpdateRallyWindow.Invoke();
}

void OpenSelectTroopsForSlot(SelectTroopsArgs args) {
    marches_windows::OpenWindowSelectTroops(args);
}

void NoCommanderNotice() {
    MarchStartToast("NoCommanderAvailableErrorTitle", "NoCommanderAvailableErrorText", "_empty");
}

void MaxCapacityModal() {
    InterfaceBlocking::Instance().ShowGeneralModal(texts::Term("MaxMarchCapacityReached"), "",
                                                   texts::Term("MaxMarchCapacityReachedDescription"), false);
}

}  // namespace

// There is no default label, so a compiler can warn about a type added without a name. A value
// outside the enumeration gives "None" here, where march_slots::MarchTypeName gives its number.
std::string_view MarchTypeName(March::Type type) {
    switch (type) {
        case Type::RallyFortStart:
            return "RallyFortStart";
        case Type::RallyStart:
            return "RallyStart";
        case Type::None:
            return "None";
        case Type::Attack:
            return "Attack";
        case Type::Return:
            return "Return";
        case Type::Gather:
            return "Gather";
        case Type::Scout:
            return "Scout";
        case Type::ScoutReturn:
            return "ScoutReturn";
        case Type::ReturningAttack:
            return "ReturningAttack";
        case Type::Trade:
            return "Trade";
        case Type::ReturningTrade:
            return "ReturningTrade";
        case Type::AttackMonster:
            return "AttackMonster";
        case Type::ReturningAttackMonster:
            return "ReturningAttackMonster";
        case Type::Reinforce:
            return "Reinforce";
        case Type::ReturningReinforce:
            return "ReturningReinforce";
        case Type::RallyJoin:
            return "RallyJoin";
        case Type::Rally:
            return "Rally";
    }
    return "None";
}

// Matching is by substring, case included. The join and reinforce branches each add exactly one
// notice, and the checks after them can add more for any type. A join refused with "Event not
// active" shows PleaseTryAgainLater and then SuperWonderEventEndedError; an attack refused with
// that text shows the second alone.
std::vector<Notice> StartMarchNotices(March::Type type, std::string_view message) {
    std::vector<Notice> notices;
    const auto add = [&notices](const char* title, const char* text) { notices.push_back({title, text}); };
    if (type == Type::RallyJoin) {
        if (Contains(message, "March size is bigger than troops capacity"))
            add("MarchSizeBiggerThanCapacityTitle", "MarchSizeBiggerThanCapacityMessage");
        else if (Contains(message, "ER_DUP_ENTRY"))
            add("OneRallyMarchTitle", "OneRallyMarchMessage");
        else
            add("ActionNotCompleted", "PleaseTryAgainLater");
    } else if (type == Type::Reinforce) {
        // The reinforcement's text says "troop", singular.
        if (Contains(message, "March size is bigger than troop capacity"))
            add("MarchSizeBiggerThanCapacityTitle", "MarchSizeBiggerThanCapacityMessage");
        else if (Contains(message, "ER_DUP_ENTRY") || Contains(message, "Already sent"))
            add("ActionNotCompleted", "OneReinforceMarchMessage");
        else
            add("ActionNotCompleted", "PleaseTryAgainLater");
    }
    if (Contains(message, "Cannot modify active marches amount"))
        add("ActionNotCompleted", "PleaseTryAgainLater");
    if (Contains(message, "Target is not in the same kingdom"))
        add("ActionNotCompleted", "SendResourcesErrorNotSameKingdom");
    if (Contains(message, "Event not active")) add("ActionNotCompleted", "SuperWonderEventEndedError");
    if (Contains(message, "Target is not in the same kingdom"))
        add("ActionNotCompleted", "SendMarchNotSameKingdom");
    // A refusal none of the texts names is still told.
    if (notices.empty()) add("ActionNotCompleted", "PleaseTryAgainLater");
    return notices;
}

// Gathering, trade, monster attacks, the returns and RallyFortStart fall to the default and keep
// the shield. A new hostile type has to be listed here, or CheckForShield passes it over.
bool DropsShield(March::Type type) {
    switch (type) {
        case Type::RallyStart:
        case Type::Attack:
        case Type::Scout:
        case Type::Reinforce:
        case Type::RallyJoin:
        case Type::Rally:
            return true;
        default:
            return false;
    }
}

void CheckForShield(March::Type type) {
    if (!DropsShield(type)) return;
    auto& boosts = Game::Instance().ActiveBoosts;
    // Empty pointers in the list are stepped over and kept. The modals below are hidden whether or
    // not a shield was found.
    boosts.erase(std::remove_if(boosts.begin(), boosts.end(),
                                [](const std::shared_ptr<Booster>& b) { return b && b->IsPeaceShield(); }),
                 boosts.end());
    if (UIModal* modals = UIModal::Instance()) modals->HideAll();
}

// `isRallyFort` is not part of the request: it travels with the routine and only bears on the
// booster after success. The shield depends on the selected rally instead.
void StartMarch(GridVector target, March::Type type, float duration, JsonObject troops, bool usedQueueMax,
                bool lordInMarch, bool isRallyFort, march_requests::ExtraParams extra) {
    // This comes before the send, so the shield is already gone when the reply arrives. With a
    // fort rally selected the whole call is skipped, which also leaves open modals alone.
    if (!FortRallySelected()) CheckForShield(type);
    march_requests::StartMarchArgs args;
    args.finish = target;
    args.type = type;
    args.marchTime = duration;
    args.troops = std::move(troops);
    args.usedAutoSelect = usedQueueMax;
    args.useHero = lordInMarch;
    args.extra = std::move(extra);
    args.onboarding = Ports::Get<TutorialPort>().IsTutorialActive();
    JsonObject body = march_requests::StartMarchBody(args);
    LogKingdomMetric("Troop Selector", type);
    MarchStartRoutine(IStartMarch(std::move(body), type, isRallyFort), "the march");
}

// Trade is not among the types of DropsShield, so no shield check is needed. Coordinates, time and
// type go into the body as text.
void StartTradeMarch(GridVector target, float duration, JsonObject resources) {
    JsonObject body;
    body["resources"] = std::move(resources);
    body["finishCoordinateX"] = march_requests::NumberText(target.x);
    body["finishCoordinateY"] = march_requests::NumberText(target.y);
    body["marchTime"] = march_requests::NumberText(duration);
    body["type"] = march_requests::NumberText(static_cast<std::int64_t>(Type::Trade));
    LogKingdomMetric("Resource Selector", Type::Trade);
    MarchStartRoutine(IStartMarch(std::move(body), Type::Trade, false), "the trade march");
}

// The body carries neither march time nor troops. `type` also decides about the shield and, after
// a 200, about the booster.
void StartScout(GridVector target, March::Type type) {
    CheckForShield(type);
    JsonObject body;
    body["finishCoordinateX"] = march_requests::NumberText(target.x);
    body["finishCoordinateY"] = march_requests::NumberText(target.y);
    body["type"] = march_requests::NumberText(static_cast<std::int64_t>(type));
    LogKingdomMetric("Troop Selector", type);
    MarchStartRoutine(IStartMarch(std::move(body), type, false), "the scout");
}

void StartScout() {
    // Reset before the send, because the scout goes on to CheckForShield, which hides all modals
    // while any earlier action would still be set.
    Ports::Get<GameControllerPort>().SetExecuteAfterHideAll(QueueAction::None);
    if (SoundManager* sounds = SoundManager::Existing()) sounds->PlayScoutingSound();
    const auto target = Ports::Get<MapTargetsPort>().ActiveTarget();
    if (!target) {
        log::Warn("[marches] a scout without a tapped tile is not sent");
        return;
    }
    StartScout(target->position, Type::Scout);
}

void StartScout(bool areCostsMet) {
    if (areCostsMet) {
        StartScout();
        return;
    }
    InterfaceBlocking::Instance().ShowGeneralModal(texts::Term("NotEnoughSilver"), "",
                                                   texts::Term("NotEnoughSilverDescription"), false);
}

void ShowSelectMarchTroopsWindowUIButton(March::Type type, bool closeAllOnDisable,
                                         bool isResourceCenterGather) {
    // One snapshot serves both the decision and the reason given, so the two cannot disagree. The
    // slots left can be below 0, hence the test against 1.
    const march_slots::SlotCounts counts = march_slots::CurrentSlotCounts();
    if (march_slots::NrOfAvailableMarchesLeft(counts) >= 1) {
        SelectTroopsArgs args;
        args.type = type;
        args.closeAllOnDisable = closeAllOnDisable;
        args.isResourceCenterGather = isResourceCenterGather;
        OpenSelectTroopsForSlot(args);
        return;
    }
    // With capacity 3, 3 marches out and 2 commanders free, the slots left are 0: a level 23
    // castle gets the capacity modal, a level 24 castle the commander notice.
    if (counts.availableCommanders < 1 ||
        march_slots::CastleLevel(Game::Instance()) >= kCastleLevelWithoutCommanderLimit) {
        NoCommanderNotice();
        return;
    }
    MaxCapacityModal();
}

// Unlike ShowSelectMarchTroopsWindowUIButton, this hides the open modals before the window opens,
// and the castle level plays no part in the refusal: full slots with a commander free give the
// capacity modal at every level.
void ShowSelectMarchForMonumentGathering(March::Type type, std::int32_t neededLoad, std::int32_t timeLeft) {
    const march_slots::SlotCounts counts = march_slots::CurrentSlotCounts();
    if (march_slots::NrOfAvailableMarchesLeft(counts) >= 1) {
        if (UIModal* modals = UIModal::Instance()) modals->HideAll();
        SelectTroopsArgs args;
        args.type = type;
        args.isMonumentGather = true;
        args.neededLoad = neededLoad;
        args.timeLeft = timeLeft;
        OpenSelectTroopsForSlot(args);
        return;
    }
    if (counts.availableCommanders < 1) {
        NoCommanderNotice();
        return;
    }
    MaxCapacityModal();
}

void StartGatheringRecall(std::uint64_t gatheringId) {
    MarchStartRoutine(IStartGatheringRecall(gatheringId), "the gathering recall");
}

// The coroutine outlives the call that made it, so its parameters are taken by value; a reference
// to a caller's local would dangle once the routine is suspended.
Routine IStartMarch(JsonObject body, March::Type type, bool isRallyFort) {
    auto response = std::make_shared<Response>();
    co_await march_requests::StartMarch(std::move(body), *response);
    if (response->Code() == Response::OK) {
        Ports::Get<ServicesPort>().TrackAttributionEvent("startMarch");
        AddWarFrenzyBooster(type, isRallyFort);
        co_return;
    }
    // The serialized JSON keeps its quotes and any field names, so only a substring search can
    // match it, not a comparison with the whole text.
    const std::string message = boost::json::serialize(response->Message());
    log::Warn("[marches] the start of a {} march was refused ({}): {}", MarchTypeName(type), response->Code(),
              message);
    for (const Notice& notice : StartMarchNotices(type, message))
        MarchStartToast(notice.title, notice.text, "error_icon");
}

Routine IStartGatheringRecall(std::uint64_t gatheringId) {
    // Blocked before the request and released after either outcome. An early co_return added in
    // between would have to unblock as well, or the interface stays blocked.
    InterfaceBlocking::Instance().BlockUI("");
    auto response = std::make_shared<Response>();
    co_await march_requests::StartGatheringRecall(gatheringId, *response);
    if (response->Code() != Response::OK) {
        log::Warn("[marches] gathering {} was not called home: code {}", gatheringId, response->Code());
        MarchStartToast("ActionNotCompleted", "PleaseTryAgainLater", "error_icon");
    }
    InterfaceBlocking::Instance().UnBlockUI("");
}

}  // namespace bluegray::march_start
