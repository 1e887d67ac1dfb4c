/*
 * Answers the rest of the program's questions about events by passing them on to the code that
 * knows: the loader, the windows and modals, the global buffs in force and the special event
 * themes. The class works as a thin layer, so callers need not include those parts. Themes,
 * monster types and pages arrive as plain integers and become enums here. Buff questions look up
 * the current buffs at each call and have a neutral answer when there are none. Creators and hooks
 * given to the setters are kept by the loader and the event listing, not here.
 */
#include "events/events_answers.hpp"

#include "events/ui/events_screens.hpp"

#include "events/special_event_handler.hpp"

#include "core/game/game_manager.hpp"
#include "events/loading/event_loading.hpp"
#include "events/model/game_event_global_buff.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/model/game_event_reader.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_modal_event_rankings.hpp"
#include "events/variants/kvk/kvk_event_kind.hpp"
#include "events/variants/pass/ui/ui_modal_purchase_battle_pass.hpp"
#include "events/variants/piggy/event_video_ads.hpp"
#include "events/variants/piggy/ui/ui_window_piggy_bank_event.hpp"
#include "events/variants/superwonder/super_wonder_event_kind.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {
namespace {

// The pointer is borrowed from the game state and is null when no buffs are in force. Callers test
// it and use it within the one call; keeping it longer would risk outliving the object.
const GameEventGlobalBuff* InForce() {
    return Game::Instance().EventGlobalBuff.get();
}

}  // namespace

Task<> EventsAnswers::LoadEvents() {
    return GameEventLoading::LoadEvents();
}

void EventsAnswers::OpenEventsWindow(std::int32_t eventId) {
    events_windows::OpenEventsWindow(eventId);
}

void EventsAnswers::UpdateEventsInterface() {
    GameEventLoading::UpdateEventsInterface();
}

bool EventsAnswers::IsBattlePassEventDetailsOpen() const {
    // Has is asked before Get because the details panel need not be registered yet; a missing
    // panel counts as closed.
    if (!ServiceLocator::Has<UIEventDetails>()) return false;
    const UIEventDetails* panel = ServiceLocator::Get<UIEventDetails>();
    // Both halves matter: the same panel serves other event types, and its type alone does not
    // tell whether it is on screen.
    return panel->Object().ActiveInHierarchy() && panel->Type() == EventListingType::BattlePass;
}

// Goes through the rankings modal, which gets the button as well. Without a registered modal the
// claim is only logged and no request is made; ClaimEventLeaderboard below claims by event id and
// needs no modal.
void EventsAnswers::ClaimEventLeaderBoard(const std::string& kvkScope, SceneObject* button) {
    if (!ServiceLocator::Has<UIModalEventRankings>()) {
        log::Info("[events] no rankings modal to claim the {} leaderboard reward from", kvkScope);
        return;
    }
    // An empty or missing scope is the solo board's.
    ServiceLocator::Get<UIModalEventRankings>()->ClaimEventLeaderBoard(kvkScope, button);
}

bool EventsAnswers::CanUseGlobalBuffs() const {
    const GameEventGlobalBuff* buffs = InForce();
    return buffs != nullptr && buffs->CanUseGlobalBuffs();
}

// Builds a new list at each call, so a caller may change it without touching the buffs in force.
// No buffs give an empty list.
std::vector<GlobalBuffsPort::Buff> EventsAnswers::GlobalBuffs() const {
    std::vector<Buff> list;
    if (const GameEventGlobalBuff* buffs = InForce())
        for (const auto& [name, details] : buffs->GlobalBuffs)
            list.push_back({name, details.TypeId, details.BonusValue});
    return list;
}

// Without buffs the caller's value comes back unchanged, so 1.5 stays 1.5 and callers can apply
// this without asking HasGlobalBuffs first.
float EventsAnswers::GetGlobalBuffsValue(std::string_view bonusName, float current) const {
    const GameEventGlobalBuff* buffs = InForce();
    return buffs != nullptr ? buffs->GetGlobalBuffsValue(bonusName, current) : current;
}

bool EventsAnswers::HasGlobalBuffs() const {
    const GameEventGlobalBuff* buffs = InForce();
    return buffs != nullptr && buffs->HasGlobalBuffs();
}

// Tells only where the buffs come from. It does not look at the event's state, as
// ShowsSuperKingdomButton does.
bool EventsAnswers::IsSuperWonderBuffs() const {
    const GameEventGlobalBuff* buffs = InForce();
    return buffs != nullptr && buffs->IsSwEvent;
}

bool EventsAnswers::ShowsSuperKingdomButton() const {
    const GameEventGlobalBuff* buffs = InForce();
    // The buffs can be present without their event, so Event() is tested before its state is read
    // below.
    if (buffs == nullptr || !buffs->IsSwEvent || buffs->Event() == nullptr) return false;
    // The button needs a running event and a player who is elsewhere; inside the super wonder
    // kingdom it stays hidden.
    return buffs->Event()->State() == BasicEvent::EventState::Active &&
           !super_wonder::UserIsLocatedInSuperWonderKingdom();
}

bool EventsAnswers::UserIsLocatedInSuperWonderKingdom() const {
    return super_wonder::UserIsLocatedInSuperWonderKingdom();
}

// True if either kind of event says so. A kingdom that is foreign only under KvK gives true here
// and false from IsSuperWonderOutlander, so the two are not interchangeable.
bool EventsAnswers::IsOutlander(std::int32_t realKingdomId) const {
    return KvKEventKind::IsOutlander(realKingdomId) || super_wonder::IsOutlander(realKingdomId);
}

bool EventsAnswers::IsSuperWonderOutlander(std::int32_t realKingdomId) const {
    return super_wonder::IsOutlander(realKingdomId);
}

// Only the super wonder rule is consulted; a true answer says nothing about KvK.
bool EventsAnswers::CanTeleportInto(std::int32_t realKingdomId) const {
    return super_wonder::CanTeleport(realKingdomId);
}

// The page number is cast without a range check, so callers must pass a value of
// how_it_works::ModalType. Renumbering that enum changes which page their integers open.
void EventsAnswers::OpenModalHowItWorks(std::int32_t page, const std::string& param) {
    events_screens::OpenModalHowItWorks(static_cast<how_it_works::ModalType>(page), param);
}

bool EventsAnswers::IsInvolvedInKvK(std::int32_t realKingdomId) const {
    return KvKEventKind::IsInvolvedInKvK(realKingdomId);
}

bool EventsAnswers::HasTeleportBuff() const {
    const GameEventGlobalBuff* buffs = InForce();
    return buffs != nullptr && buffs->HasTeleportBuff();
}

bool EventsAnswers::HasNoForestSlowBuff() const {
    const GameEventGlobalBuff* buffs = InForce();
    return buffs != nullptr && buffs->HasNoForestSlowBuff();
}

// The theme crosses this interface as an integer and is cast unchecked, here and in the other
// methods that take eventTheme. The numbers callers hold must therefore stay in step with
// EventTheme.
std::string EventsAnswers::MonsterTermTranslation(const std::string& baseText, std::int32_t eventTheme,
                                                  bool isSuperKingdom) const {
    return SpecialEventHandler::GetMonsterTermTranslation(baseText, static_cast<EventTheme>(eventTheme),
                                                          isSuperKingdom);
}

std::string EventsAnswers::MonsterName(std::int32_t eventTheme, bool isSuperKingdom) const {
    return SpecialEventHandler::GetMonsterName(static_cast<EventTheme>(eventTheme), isSuperKingdom);
}

// Three integers in a row are cast to three different enums, so the compiler cannot notice swapped
// arguments at the call: theme, monster type, kingdom type is the order to keep.
std::string EventsAnswers::MonsterPicture(std::int32_t eventTheme, std::int32_t monsterType,
                                          std::int32_t monsterKingdomType) const {
    return SpecialEventHandler::GetReportSpriteName(
        static_cast<EventTheme>(eventTheme), static_cast<SpecialEventHandler::MonsterType>(monsterType),
        static_cast<SpecialEventHandler::MonsterKingdomType>(monsterKingdomType));
}

namespace {

// Joins an animation name with a placement. The braces fill FigureLook by position, so its fields
// must keep the order animation, x, y, scale.
MapEventTermsPort::FigureLook FigureAt(std::string animation, SpecialEventHandler::Placement placement) {
    return {std::move(animation), placement.x, placement.y, placement.scale};
}

}  // namespace

MapEventTermsPort::FigureLook EventsAnswers::MonsterFigure(std::int32_t monsterType,
                                                           bool isSuperKingdom) const {
    using Type = SpecialEventHandler::MonsterType;
    // A new monster type needs its own case here; without one it falls through to the default
    // look, as None and numbers outside the enum do.
    switch (static_cast<Type>(monsterType)) {
        case Type::Wraith:
            return FigureAt(SpecialEventHandler::GetWraithAnimation(isSuperKingdom),
                            SpecialEventHandler::WraithPositionAndScale(isSuperKingdom));
        case Type::Ogre:
            return FigureAt(SpecialEventHandler::GetOgreAnimation(isSuperKingdom),
                            SpecialEventHandler::OgrePositionAndScale(isSuperKingdom));
        // The dragon has one look for all kingdoms, so isSuperKingdom is not used in this case.
        case Type::Dragon:
            return FigureAt(SpecialEventHandler::GetDragonAnimation(),
                            SpecialEventHandler::DragonPositionAndScale());
        case Type::None:
            break;
    }
    return {};
}

// Guardian and monument have a placement but no animation name; the empty braces leave that field
// blank.
MapEventTermsPort::FigureLook EventsAnswers::GuardianFigure() const {
    return FigureAt({}, SpecialEventHandler::GuardianPositionAndScale());
}

MapEventTermsPort::FigureLook EventsAnswers::MonumentFigure() const {
    return FigureAt({}, SpecialEventHandler::MonumentPositionAndScale());
}

// Uses the theme current at the time of the call and not one from the caller, so a name for
// something recorded under an earlier theme belongs to MonsterName, which takes the theme.
std::string EventsAnswers::MonsterNameByLevel(std::int32_t level) const {
    return SpecialEventHandler::GetMonsterNameByLevel(level, SpecialEventHandler::CurrentTheme(), false);
}

void EventsAnswers::SetCreator(std::string_view scope, Creator creator) {
    // The scope is copied into a string of its own, since a string_view does not keep the caller's
    // text alive.
    GameEventLoading::Creators.Set(std::string(scope), std::move(creator));
}

void EventsAnswers::SetLeaderboardPrizeHook(std::string_view scope, LeaderboardPrizeHook hook) {
    // The scope's text is turned into the enum that keys the hooks. None marks a text with no
    // prize scope; it is logged and the hook dropped, so nothing is ever stored under None from
    // here.
    const GameEvent::EventScope kind = GameEventLoading::LeaderboardPrizeScope(scope);
    if (kind == GameEvent::EventScope::None) {
        log::Error("[events] no leaderboard prize hook for the scope \"{}\"", scope);
        return;
    }
    GameEventLoading::LeaderboardPrizeHooks.Set(kind, std::move(hook));
}

void EventsAnswers::SetPartsHook(GameEvent::EventScope scope, PartsHook hook) {
    // The scope is already an enum here, so there is no text to translate and no None check as in
    // SetLeaderboardPrizeHook.
    UIEventListing::PartsHooks.Set(scope, std::move(hook));
}

void EventsAnswers::SetInterfaceRefreshHook(std::function<void()> hook) {
    // One hook for the whole interface, not one per scope.
    GameEventLoading::InterfaceRefresh.Set(std::move(hook));
}

void EventsAnswers::ReadGameEvent(GameEvent& event, const JsonNode& entry) {
    // The namespace must be written out: a plain ReadGameEvent would find this member first and
    // call itself without end.
    bluegray::ReadGameEvent(event, entry);
}

Task<bool> EventsAnswers::ClaimEventReward(std::int32_t eventId, std::int32_t prizeId, std::string kvkType) {
    return GameEventLoading::ClaimEventReward(eventId, prizeId, std::move(kvkType));
}

Task<bool> EventsAnswers::ClaimEventLeaderboard(std::int32_t eventId, std::string kvkType,
                                                bool markAsClaimed) {
    return GameEventLoading::ClaimEventLeaderboard(eventId, std::move(kvkType), markAsClaimed);
}

void EventsAnswers::OnClaimedGameEventRewards() {
    GameEventLoading::OnClaimedGameEventRewards();
}

// The result points into the event passed in, so it is valid only as long as that event lives.
// Events that are not a UserGameEvent fail the cast and give null, which callers must test.
const GameEventComponent* EventsAnswers::UserEventDetails(const GameEvent& event) const {
    const auto* user = dynamic_cast<const UserGameEvent*>(&event);
    return user != nullptr ? &user->Details : nullptr;
}

void EventsAnswers::ShowEventVideoAd(std::int32_t eventId, std::string eventType) {
    event_video_ads::ShowEventVideoAd(eventId, eventType);
}

bool EventsAnswers::AreEventAdsAvailable() const {
    return event_video_ads::AreAdsAvailable();
}

void EventsAnswers::OpenEventModalHowItWorks(std::shared_ptr<GameEvent> gameEvent, std::string eventType,
                                             std::function<void()> action, std::string buttonLabel) {
    events_screens::OpenEventModalHowItWorks(std::move(gameEvent), std::move(eventType), std::move(action),
                                             std::move(buttonLabel));
}

void EventsAnswers::OpenEventRankingsModal(GameEvent::EventScope eventScope,
                                           std::shared_ptr<GameEvent> gameEvent) {
    events_screens::OpenEventRankingsModal(eventScope, std::move(gameEvent));
}

std::string EventsAnswers::ShopEventReportTitle(const std::optional<ReportToken>& common,
                                                const std::optional<ReportToken>& rare) const {
    // Converts between the two token types and keeps "no token" apart from an amount: a common
    // token of 5 and no rare one arrive as {item, 5} and nullopt, not as a rare amount of 0.
    auto token =
        [](const std::optional<ReportToken>& held) -> std::optional<SpecialEventHandler::TokenAmount> {
        if (!held) return std::nullopt;
        return SpecialEventHandler::TokenAmount{held->item, held->amount};
    };
    return SpecialEventHandler::GetShopEventReportTitle(token(common), token(rare));
}

std::string EventsAnswers::ShopEventReportSubtitle(std::string_view source, std::int32_t eventTheme,
                                                   std::string_view itemTitle, bool isSuperKingdom) const {
    return SpecialEventHandler::GetShopEventReportSubtitle(source, static_cast<EventTheme>(eventTheme),
                                                           itemTitle, isSuperKingdom);
}

bool EventsAnswers::ShopEventSourceHasSpecialSuffix(std::string_view source) const {
    return SpecialEventHandler::HasSpecialSuffix(source);
}

std::string EventsAnswers::StoreDecoration(std::int32_t eventTheme, bool wide) const {
    const auto theme = static_cast<EventTheme>(eventTheme);
    // A theme without decorations gives an empty text before either picture is looked up;
    // StoreBackground has no such test and passes each theme on.
    if (!SpecialEventHandler::CanShowDecorations(theme)) return {};
    return wide ? SpecialEventHandler::GetWideDecoration(theme) : SpecialEventHandler::GetDecoration(theme);
}

std::string EventsAnswers::StoreBackground(std::int32_t eventTheme) const {
    return SpecialEventHandler::GetShopBackground(static_cast<EventTheme>(eventTheme));
}

namespace {

// The screen of that name while it shows; none otherwise.
BaseScreen* ShownScreen(const char* name) {
    // Three things can be missing, and each gives null: the manager, an entry of that name, and
    // the screen behind the weak entry. A screen that exists but is not visible is treated the
    // same way.
    const ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return nullptr;
    const auto found = screens->Screens().find(name);
    BaseScreen* screen = found != screens->Screens().end() ? found->second.Get() : nullptr;
    return screen != nullptr && screen->isVisible ? screen : nullptr;
}

}  // namespace

void EventsAnswers::CloseEventPassPurchaseAfterPurchase() {
    // Hide() below takes no screen name, so this check is what keeps a purchase finished elsewhere
    // from closing some other screen.
    if (ShownScreen(UIModalPurchaseBattlePass::kScreenName) == nullptr) return;
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

void EventsAnswers::RefreshPiggyBankAfterPurchase() {
    if (ShownScreen(UIWindowPiggyBankEvent::kScreenName) == nullptr) return;
    // Cleared before the event is invoked, so that handlers reading the flag already find the
    // window marked as not seen. Nothing changes while the piggy bank window is not showing.
    GameManager::hasSeenPiggyWindow = false;
    UIWindowPiggyBankEvent::OnOpenPiggyWindow.Invoke();
}

}  // namespace bluegray
