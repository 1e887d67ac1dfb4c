/*
 * Turns a tap into a refusal message, a question or an opened window, with the functions returning
 * at the first check that fails. A teleport runs from StartTeleport through ConfirmStartTeleport
 * to ConfirmLimitTeleport, which hands it to the items port; a popup may sit between the steps. A
 * scout ends in ScoutLastChecks, reached directly or from a popup's confirm button. No state is
 * kept here: the target comes from the map port, the player's data from Game, and the action to
 * run after the windows close is stored behind the game controller port.
 */
#include "marches/core/military_manager.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "items/ports/march_items_port.hpp"
#include "map/ports/map_targets_port.hpp"
#include "marches/core/march_recall.hpp"
#include "marches/core/march_slots.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event.hpp"
#include "model/state/incoming_march.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/store/settings.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::MilitaryManager {
namespace {

using Target = MapTargetsPort::Target;

// A wonder with this status refuses both the attack and the scout, before the alliance is looked
// at.
constexpr std::int32_t kWonderProtected = 0;
// Index into Game's m_Researches; ScoutLastChecks needs a level above 0 there.
constexpr std::int32_t kMilitaryScout = 10;

// Without a notification widget the message is dropped, but the callers still return, so a refusal
// holds even when nothing can be shown.
void Toast(const std::string& title, const std::string& text) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, "error_icon");
}

void ToastTerms(const char* title, const char* text) {
    Toast(texts::Term(title), texts::Term(text));
}

void GeneralModal(const std::string& title, const std::string& description) {
    InterfaceBlocking::Instance().ShowGeneralModal(title, "", description, false);
}

// Empty when there is no active target. StartTeleport and ShowAttackWindow then stop, while
// ShowRallyWindow and StartScout skip their target checks and go on.
std::optional<Target> ActiveTarget() {
    return Ports::Get<MapTargetsPort>().ActiveTarget();
}

void SetAfterHide(QueueAction action) {
    Ports::Get<GameControllerPort>().SetExecuteAfterHideAll(action);
}

void HideOlderModals() {
    if (UIModal* modals = UIModal::Instance()) modals->HideAll();
}

void HideTopScreen() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

// A missing user counts as not being in an alliance, so the wonder checks refuse instead of
// reading through a null pointer.
bool InAlliance() {
    const auto& user = Game::Instance().m_User;
    return user && user->IsInAlliance();
}

// Replaces each placeholder in the translated term. The search resumes behind the inserted name,
// so a name that itself held the placeholder could not loop forever: in "Join {BUILDING_NAME} now"
// with "Keep", the match is at 5 and the next search starts at 9.
std::string WithBuildingName(const char* term, const std::string& name) {
    std::string text = texts::Term(term);
    const std::string placeholder = "{BUILDING_NAME}";
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + name.size())) {
        text.replace(at, placeholder.size(), name);
    }
    return text;
}

// Takes the text by value and edits that copy, with the same resume-behind-the-insert rule as
// WithBuildingName. A text without the placeholder comes back unchanged.
std::string WithTime(std::string text, const std::string& time) {
    const std::string placeholder = "{TIME}";
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + time.size())) {
        text.replace(at, placeholder.size(), time);
    }
    return text;
}

// The kind is a pointer to a Booster member function, so one loop serves both the peace shield and
// the war frenzy. A boost still listed with no time left does not count, and null entries are
// skipped.
bool HasActiveBoost(bool (Booster::*kind)() const) {
    for (const auto& boost : Game::Instance().ActiveBoosts) {
        if (boost && ((*boost).*kind)() && boost->TimeLeft() > 0) return true;
    }
    return false;
}

std::string WarFrenzyDurationText() {
    const Game& game = Game::Instance();
    const auto level = static_cast<std::uint32_t>(march_slots::CastleLevel(game));
    const auto duration = game.WarFrenzyDurations.find(level);
    // A castle level without an entry gives the text for 0 seconds; find is used because the const
    // map offers no inserting lookup.
    const float seconds =
        duration != game.WarFrenzyDurations.end() ? static_cast<float>(duration->second) : 0.0f;
    return Utils::FormatTimeFriendlyWithSeconds(seconds);
}

// Attack and both rallies pass 0 as maxTroops, while a reinforcement passes the capacity its
// caller gave. The rallies also pass a default-constructed target, so the window gets no tapped
// position from them.
void OpenSelectTroops(March::Type type, GridVector target, std::uint32_t maxTroops, bool isRallyFort) {
    SelectTroopsArgs args;
    args.type = type;
    args.target = target;
    args.maxTroops = maxTroops;
    args.isRallyFort = isRallyFort;
    marches_windows::OpenWindowSelectTroops(args);
}

// Attack, scout and rally against a castle outside the ±10 levels.
bool WithinLevelLimit(const Target& target, March::Type type) {
    if (march_slots::CanAttackTargetBasedOnLevelLimit(Game::Instance(), target.castleLevel, type))
        return true;
    // The toast is shown here, so callers just return on false and must not add a message of their
    // own.
    ToastTerms("AttackLimitPopupTitle", "AttackLimitPopupText");
    return false;
}

// Handed to the screen manager as a screen name, not looked up as a text term, so it must stay as
// the screen is registered.
constexpr const char* kSuperKingdomTeleportError = "Super Kingdom Teleport Error";

// The kingdom-versus-kingdom event that allows the jump, or, without one, a jump back home.
bool KingdomEventAllowsMove(std::int32_t homeKingdom, std::int32_t destinationKingdom, const User& user) {
    // The first active event of the KVKEvent scope decides alone, because the loop returns from
    // inside; later ones are not looked at. The return after the loop is reached only when there
    // is no such event.
    for (const auto& event : Game::Instance().m_GameEvents) {
        if (!event || event->GameEventScope != GameEvent::EventScope::KVKEvent ||
            event->State() != BasicEvent::EventState::Active) {
            continue;
        }
        const auto* kvk = dynamic_cast<const KvKGameEvent*>(event.get());
        // An event of another class gives an empty list, which leaves the home kingdom as the one
        // destination that can pass. With home 5 and others {7, 9}, a Kill event lets 7 and 5
        // through and refuses 8.
        const std::vector<std::int32_t> others =
            kvk != nullptr ? kvk->OtherKingdoms() : std::vector<std::int32_t>{};
        const auto lists = [&others](std::int32_t kingdom) {
            return std::find(others.begin(), others.end(), kingdom) != others.end();
        };
        // The player's own events: their own kingdom is the player's home kingdom.
        return event->Type == GameEvent::EventServerType::Kill &&
               (destinationKingdom == homeKingdom || lists(destinationKingdom));
    }
    // Without an event this allows the way back only: the home kingdom must differ from the user's
    // KingdomId and also be the destination.
    return homeKingdom != user.KingdomId && destinationKingdom == homeKingdom;
}

}  // namespace

// Picks the teleport item, applies the rules for changing kingdom, then asks for confirmation if
// marches are on their way to the city. Both kingdoms are worked out from positions, the player's
// own from the city's X and Y.
void StartTeleport() {
    const std::optional<Target> target = ActiveTarget();
    const auto& user = Game::Instance().m_User;
    if (!target || !user) return;
    Game& game = Game::Instance();
    const std::int32_t myKingdom = KingdomsHandler::GetRealKingdomId(
        GridVector{static_cast<float>(user->X), static_cast<float>(user->Y)});
    const std::int32_t destinationKingdom = KingdomsHandler::GetRealKingdomId(target->position);
    // With no super kingdom loaded, -1 keeps intoSuperKingdom false for any destination id other
    // than -1.
    const std::int32_t superKingdom = game.SuperKingdom ? game.SuperKingdom->RealKingdomID : -1;
    // A move within the super kingdom is not a move into it: it uses the ordinary teleport item
    // and skips the event and permission checks below.
    const bool intoSuperKingdom = myKingdom != superKingdom && destinationKingdom == superKingdom;
    const bool avaTarget = KingdomsHandler::GetKingdomType(target->position) == KingdomType::AvA;
    const std::int32_t homeKingdom = user->MyOrOriginalRealKingdom();

    MarchItemsPort& items = Ports::Get<MarchItemsPort>();
    // The battlefield test comes first and wins over the super kingdom. The item may be null: that
    // refuses a move into the super kingdom, while other moves carry the null on to
    // ConfirmStartTeleport.
    std::shared_ptr<Item> item = avaTarget          ? items.GetAvATeleportItem()
                                 : intoSuperKingdom ? items.GetSuperTeleportItem()
                                                    : items.GetTeleportItem();
    if (intoSuperKingdom) {
        const bool eventRunning =
            game.SuperWonderEvent && game.SuperWonderEvent->State() == BasicEvent::EventState::Active;
        // The null test must stand before Amount, which dereferences the item. All four reasons
        // lead to the same error screen.
        if (!Ports::Get<MapTargetsPort>().IsUserAllowedInSuperKingdom() || !eventRunning || !item ||
            items.Amount(*item) == 0) {
            if (ScreenManager* screens = ScreenManager::Find())
                screens->HideAllAndShow(kSuperKingdomTeleportError);
            return;
        }
    } else if (!items.AreBeginnerTeleportsAvailable() && myKingdom != superKingdom &&
               !KingdomEventAllowsMove(homeKingdom, destinationKingdom, *user) &&
               destinationKingdom != homeKingdom && !avaTarget) {
        // Reached only when nothing excuses the jump: no beginner teleports, a city outside the
        // super kingdom, no event that allows it, a destination other than home and no battlefield
        // target. A city at home in 5 with no event is refused kingdom 8 but may move within 5.
        GeneralModal(texts::Term("Teleport"),
                     texts::Term("CantTeleportToOtherKingdomsWithoutBeginnerTeleport"));
        return;
    }
    // Marches on a wonder the player holds do not come at the city that moves: they ask nothing.
    bool marchesIncoming = false;
    // Without a controller no incoming march is known, so the teleport goes on without the
    // question.
    if (GameManager* controller = GameManager::Instance()) {
        const auto& incoming = controller->PlayerIncomingMarches();
        marchesIncoming = std::any_of(incoming.begin(), incoming.end(),
                                      [](const auto& march) { return march && !march->IsWonderMarch; });
    }
    if (!marchesIncoming) {
        ConfirmStartTeleport(item, myKingdom, destinationKingdom);
        return;
    }
    // The popup answers after this function has returned, so the item and both kingdom ids are
    // captured by value; the shared pointer keeps the item alive until then.
    UIWindowGeneralPopup::ShowGeneral(
        [item, myKingdom, destinationKingdom] { ConfirmStartTeleport(item, myKingdom, destinationKingdom); },
        [] { HideTopScreen(); }, texts::Term("Teleport"), texts::Term("AreYouSureTeleportPopUp"));
}

// A null item means the player has none to use: the item-needed window then offers the ordinary
// teleport's definition, and its callback goes on with buyAndUse set to true. An owned item goes
// straight on with false.
void ConfirmStartTeleport(std::shared_ptr<Item> itemTeleport, std::int32_t myKingdom,
                          std::int32_t destinationKingdom) {
    if (itemTeleport) {
        ConfirmLimitTeleport(myKingdom, destinationKingdom, std::move(itemTeleport), false);
        return;
    }
    MarchItemsPort& items = Ports::Get<MarchItemsPort>();
    std::shared_ptr<Item> definition = items.GetTeleportItemDefinition();
    items.ShowItemNeeded(
        [definition, myKingdom, destinationKingdom] {
            ConfirmLimitTeleport(myKingdom, destinationKingdom, definition, true);
        },
        texts::Term("YouDoNotHaveATeleportItem"), definition);
}

// Both ways, the owned item and the bought one, meet here and differ only in buyAndUse.
void ConfirmLimitTeleport(std::int32_t myKingdom, std::int32_t destinationKingdom,
                          std::shared_ptr<Item> itemTeleport, bool buyAndUse) {
    Ports::Get<MarchItemsPort>().ConfirmLimitTeleport(myKingdom, destinationKingdom, std::move(itemTeleport),
                                                      buyAndUse);
}

bool CheckMarchSlots() {
    if (march_slots::NrOfAvailableMarchesLeft() >= 1) return true;
    GeneralModal(texts::Term("MaxMarchCapacityReached"), texts::Term("MaxMarchCapacityReachedDescription"));
    return false;
}

// The level limit is tested for plain attacks only; other types passed in skip it. The shield and
// wonder checks hold for all types.
void ShowAttackWindow(March::Type type) {
    const std::optional<Target> target = ActiveTarget();
    if (!target) return;
    bool reopenPopup = false;
    if (target->kind == Target::Kind::Castle) {
        if (type == March::Type::Attack && !WithinLevelLimit(*target, March::Type::Attack)) return;
        if (target->castleHasShield) {
            ToastTerms("CantAttackUserHasShieldTitle", "CantAttackUserHasShieldDescription");
            return;
        }
        // Only a castle asks for the tile popup to reopen; for a wonder or another target the
        // action stays cleared after HideOlderModals.
        reopenPopup = true;
    } else if (target->kind == Target::Kind::Wonder) {
        if (target->wonderStatus == kWonderProtected) {
            Toast(texts::Term("CantScoutUserHasShieldTitle") + "*",
                  texts::Term("CantScoutUserHasShieldDescription"));
            return;
        }
        if (!InAlliance()) {
            GeneralModal(texts::Term("Error"),
                         WithBuildingName("WonderNoticeNoAllianceAttack", target->wonderName));
            return;
        }
    }
    // Slots come after the target's own checks, so a shielded castle gives the shield message even
    // when no march is free.
    if (!CheckMarchSlots()) return;
    // Closing the older modals forgets the after-hide action, so it is set after them, once
    // every check has passed: a refusal leaves the popup's reopening as it was.
    HideOlderModals();
    if (reopenPopup) SetAfterHide(QueueAction::OpenTilePopup);
    OpenSelectTroops(type, target->position, 0, false);
}

// Reads no tapped target: position and capacity come from the caller. It also leaves the
// after-hide action untouched.
void ShowReinforceWindow(GridVector targetCoordinates, std::uint32_t targetEmbasyCapacity) {
    if (!CheckMarchSlots()) return;
    OpenSelectTroops(March::Type::Reinforce, targetCoordinates, targetEmbasyCapacity, false);
}

void ShowRallyWindow() {
    const std::optional<Target> target = ActiveTarget();
    // The castle's shield plays no part in a rally.
    if (target && target->kind == Target::Kind::Castle && !WithinLevelLimit(*target, March::Type::Rally))
        return;
    if (!CheckMarchSlots()) return;
    // No older modals are closed here, so nothing in this function clears the action again before
    // the window opens.
    SetAfterHide(QueueAction::OpenTilePopup);
    OpenSelectTroops(March::Type::RallyStart, {}, 0, false);
}

// The fort's level plays no part in the checks; isRallyFort and the march type are what tell the
// window this is a fort rally.
void ShowRallyFortWindow(std::int32_t /*fortLevel*/) {
    if (!CheckMarchSlots()) return;
    SetAfterHide(QueueAction::OpenTilePopup);
    OpenSelectTroops(March::Type::RallyFortStart, {}, 0, true);
}

// Works in three stages: the target may refuse, the player's own shield or the war frenzy may
// raise a question, and ScoutLastChecks finishes. A popup ends this call, and its confirm button
// resumes at the last stage without repeating the target checks.
void StartScout() {
    const std::optional<Target> target = ActiveTarget();
    if (target && target->kind == Target::Kind::Castle) {
        if (!WithinLevelLimit(*target, March::Type::Scout)) return;
        if (target->castleHasShield) {
            ToastTerms("CantScoutUserHasShieldTitle", "CantScoutUserHasShieldDescription");
            return;
        }
    } else if (target && target->kind == Target::Kind::Wonder) {
        if (target->wonderStatus == kWonderProtected) {
            ToastTerms("CantScoutUserHasShieldTitle", "CantScoutUserHasShieldDescription");
            return;
        }
        if (!InAlliance()) {
            GeneralModal(texts::Term("Error"),
                         WithBuildingName("WonderNoticeNoAllianceScout", target->wonderName));
            return;
        }
    }
    // This is the player's own shield, unlike castleHasShield above, which belongs to the target.
    const bool shielded = HasActiveBoost(&Booster::IsPeaceShield);
    const GameManager* controller = GameManager::Instance();
    const bool warFrenzyOn = controller != nullptr && controller->IsWarFrenzyOn.Value();
    const PopupAction confirm = [] { ScoutLastChecks(true); };
    const PopupAction cancel = [] { HideTopScreen(); };
    if (warFrenzyOn) {
        HideOlderModals();
        const bool frenzied = HasActiveBoost(&Booster::IsWarFrenzy);
        // The shield question comes before the frenzy one, so a shielded player sees it even with
        // a frenzy boost already active, and never both in one pass.
        if (shielded) {
            UIWindowGeneralPopup::ShowGeneral(
                confirm, cancel, texts::Term("ActiveShieldPopUp"),
                texts::Term("ActiveShieldPopUpDescription1") + "\n\n" +
                    WithTime(texts::Term("ActiveShieldPopUpDescription2"), WarFrenzyDurationText()));
            return;
        }
        const Settings& settings = Settings::Instance();
        // The warning shows while the setting is missing or 0; any other value goes straight on to
        // ScoutLastChecks. A player already in frenzy is not warned.
        if (!frenzied &&
            (!settings.HasKey(kShowWarFrenzyPopup) || settings.GetInt(kShowWarFrenzyPopup) == 0)) {
            UIWindowGeneralPopupToggle::ShowGeneralToggle(
                confirm, cancel, texts::Term("ActivateWarFrenzyPopUp"),
                WithTime(texts::Term("ActivateWarFrenzyPopUpDescription1"), WarFrenzyDurationText()) +
                    "\n\n" + texts::Term("ContinueQuestion"),
                kShowWarFrenzyPopup, "", false);
            return;
        }
    } else if (shielded) {
        // The shield's question closes the popup for good: nothing to reopen after it.
        SetAfterHide(QueueAction::None);
        // Passes false so that the last checks do not set the reopening that was just cleared.
        UIWindowGeneralPopup::ShowGeneral([] { ScoutLastChecks(false); }, cancel,
                                          texts::Term("ActiveShieldPopUp"),
                                          texts::Term("ActiveShieldPopUpDescription"));
        return;
    }
    ScoutLastChecks(true);
}

// Passes false, so the after-hide action stays as it stands.
void CheckResearchAndMarches() {
    ScoutLastChecks(false);
}

void ScoutLastChecks(bool reopenPopup) {
    // Tested here and not in StartScout, so the count is the one at the moment of confirming; a
    // slot used while a popup was open is noticed.
    if (!CheckMarchSlots()) return;
    // A null research entry counts as not researched and ends in the conditions message.
    const auto& research = Game::Instance().m_Researches[kMilitaryScout];
    if (research && research->level > 0) {
        // Set once every check has passed, so that a refusal leaves the popup's reopening as it was.
        if (reopenPopup) SetAfterHide(QueueAction::OpenTilePopup);
        if (ScreenManager* screens = ScreenManager::Find())
            screens->HideAllAndShow(marches_screens::ScoutModal);
        return;
    }
    GeneralModal(texts::Term("ConditionsNotMet"), texts::Term("ResearchScoutingDescription"));
}

// Asks first, then recalls with an owned item or offers one from the store. The alliance flag
// picks the question's wording and is handed on to the recall.
void HandleMarchRecallModal(std::uint64_t marchId, bool isAllianceMarch) {
    const PopupAction confirm = [marchId, isAllianceMarch] {
        MarchItemsPort& items = Ports::Get<MarchItemsPort>();
        // The item is looked up when the player confirms, not when the popup opens, so the choice
        // between using and buying fits the inventory of that moment.
        if (auto owned = items.GetMarchRecallItem()) {
            march_recall::StartMarchRecall(owned, marchId, false, isAllianceMarch);
            return;
        }
        auto storeItem = items.GetMarchRecallStoreItem();
        items.ShowItemNeededOnTop(
            [storeItem, marchId, isAllianceMarch] {
                const std::int64_t cost = storeItem ? Ports::Get<MarchItemsPort>().GoldCost(*storeItem) : 0;
                // Gold is read at the tap on buy. With a cost of 600, 600 gold goes on to the
                // recall, while 599 opens the way to the store and sends nothing.
                if (static_cast<std::int64_t>(Game::Instance().m_GoldAmount) < cost) {
                    UIWindowGeneralPopup::ShowGoToStore();
                    return;
                }
                march_recall::StartMarchRecall(storeItem, marchId, true, isAllianceMarch);
                HideOlderModals();
                HideTopScreen();
            },
            texts::Term("YouDoNotHaveAMarchRecallItem"), storeItem);
    };
    UIWindowGeneralPopup::ShowGeneral(
        confirm, [] { HideTopScreen(); }, texts::Term("MarchRecall"),
        texts::Term(isAllianceMarch ? "GarrisonSendIncomingMarchHome" : "AreYouSureMarchRecallPopUp"));
}

}  // namespace bluegray::MilitaryManager
