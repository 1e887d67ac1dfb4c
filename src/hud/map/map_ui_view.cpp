/*
 * Wires the map buttons in Awake and answers each tap from the game model, the build switches and
 * the events cached by SetButtonStates. A jump centres the map through HudMapPort and flashes the
 * target on the coordinates strip, while the minimap openers settle on a kingdom before they show
 * the window. OnSwitchView drives SetButtonStates, so GetMiniMapKingdom works from the events of
 * its last run outside the battlefield, whereas JumpEvent searches the list anew. The two march
 * handlers at the end share a subscription helper and hold their subscriptions while enabled.
 */
#include "hud/map/map_ui_view.hpp"

#include <fmt/format.h>
#include <cmath>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "hud/map/ui_component_coordinates_notification.hpp"
#include "hud/marches/ui_component_march_buttons.hpp"
#include "hud/ports/hud_events_port.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using ZOLT::GameSwitcher::GameSwitcherSettings;
using Scope = GameEvent::EventScope;
using State = GameEvent::EventState;

constexpr KingdomType kNormalKingdom{1};
constexpr KingdomType kSuperKingdom{10};
constexpr KingdomType kAvAKingdom{20};
constexpr const char* kJumpToKingdomModal = "Jump to Kingdom Modal";
constexpr const char* kMiniMapWindow = "MiniMap Window";

// Set by the first layer to awake and cleared by that same layer in OnDestroy; a further layer
// leaves it alone while the first lives.
Weak<MapUIView> live;

// Asks HasInstance before Instance, so without a game manager the result is null: LogMetric then
// drops the metric and Hostile finds no marches.
GameManager* MapController() {
    return GameManager::HasInstance() ? GameManager::Instance() : nullptr;
}

void LogMetric(const std::string& name, const JsonObject& parameters = {}) {
    if (GameManager* controller = MapController()) controller->LogMetric(name, parameters);
}

using views::Show;

bool InBattlefield() {
    const auto& user = Game::Instance().m_User;
    return user != nullptr && user->IsInAvABattlefield();
}

std::int32_t HomeKingdom() {
    const auto& user = Game::Instance().m_User;
    return user != nullptr ? user->MyOrOriginalDisplayKingdom() : 0;
}

// Map calls here take real kingdom ids, the strip and the minimap display ids. Until the kingdom
// table exists the real id stands in for the display id.
std::int32_t DisplayKingdom(std::int32_t realKingdom) {
    const auto& kingdoms = Game::Instance().m_Kingdoms;
    return kingdoms ? kingdoms->GetDisplayKingdomId(realKingdom) : realKingdom;
}

// Gives -1 while no super kingdom is known; callers pass that value on unchecked to the map port
// or the minimap.
std::int32_t SuperKingdomDisplay() {
    const auto& super = Game::Instance().SuperKingdom;
    return super ? super->DisplayKingdomID : -1;
}

// The default number format: whole numbers without decimals.
std::string NumberText(double value) {
    // The 1e15 bound keeps the cast within the integer's range and sends infinity, which equals
    // its own floor, to the general format. 256.0 gives "256" and 12.5 gives "12.5".
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return std::to_string(static_cast<std::int64_t>(value));
    return fmt::format("{}", value);
}

// Takes the first match in list order and skips null entries. The filter is a plain function
// pointer, so a lambda passed here cannot capture anything.
std::shared_ptr<GameEvent> FirstEvent(Scope scope, bool (*accept)(const GameEvent&)) {
    for (const auto& event : Game::Instance().m_GameEvents) {
        if (event != nullptr && event->GameEventScope == scope && accept(*event)) return event;
    }
    return nullptr;
}

// The event a kingdom-versus-kingdom jump goes to: a kill event that is not over, else any that is
// not over.
std::shared_ptr<GameEvent> JumpEvent() {
    // Two passes over the list, so a kill event standing late in it still wins over an earlier
    // event of another kind.
    if (auto kill = FirstEvent(Scope::KVKEvent, [](const GameEvent& e) {
            return e.IsKillEvent() && e.State() != State::Finished;
        })) {
        return kill;
    }
    return FirstEvent(Scope::KVKEvent, [](const GameEvent& e) { return e.State() != State::Finished; });
}

void GoToSuperKingdomWarZone() {
    Ports::Get<MapPort>().GoToMapCoordinates(MapUIView::kWarZoneX, MapUIView::kWarZoneY,
                                             SuperKingdomDisplay());
}

void HideAllModals() {
    if (UIModal* modals = UIModal::Instance()) modals->HideAll();
}

}  // namespace

MapUIView* MapUIView::Instance() {
    return live.Get();
}

void MapUIView::Awake() {
    if (live.Get() == nullptr) live = Weak<MapUIView>(this);
    ServiceLocator::Register<MapUIView>(this);
    // The main view is looked up just this once, so it must exist before this layer awakes for
    // city switches to reach OnSwitchView.
    if (MainUIView* hud = MainUIView::Find()) {
        hud->InCityViewRx().Subscribe([this](const bool& inCity) { OnSwitchView(inCity); }).AddTo(*this);
    }
    // The table points at the weak button members; an unassigned button is skipped. Buttons have
    // to be assigned before Awake, since this class attaches no listeners later.
    const std::pair<Weak<Button>*, void (MapUIView::*)()> wiring[] = {
        {&_jumpToKvKButton, &MapUIView::JumpToKvk},
        {&_openMiniMapAvAButton, &MapUIView::OpenAvAMiniMap},
        {&_jumpToWarzoneButton, &MapUIView::JumpToWarZone},
        {&_jumpToLandmarksButton, &MapUIView::JumpToLandmark},
        {&_bookmarksButton, &MapUIView::OpenBookmarksWindow},
        {&_fullscreenToggleButton, &MapUIView::ToggleFullscreen},
    };
    for (const auto& [button, action] : wiring) {
        if (Button* b = button->Get()) b->onClick.AddListener([this, action] { (this->*action)(); });
    }
    // These two share one method and differ in its argument, which the table's parameterless
    // member pointers cannot carry.
    if (Button* b = _openMiniMapKvKButton.Get()) b->onClick.AddListener([this] { OpenMiniMap(true); });
    if (Button* b = _openMiniMapOriginalKingdomButton.Get())
        b->onClick.AddListener([this] { OpenMiniMap(false); });
    if (ScaleButton* b = _searchCoordinates.Get()) b->onClick.AddListener([this] { OpenCoordinatesModal(); });
}

// Each registration is withdrawn only if it still names this layer, so destroying one layer leaves
// another's entry in place.
void MapUIView::OnDestroy() {
    if (ServiceLocator::Has<MapUIView>() && ServiceLocator::Get<MapUIView>() == this)
        ServiceLocator::Unregister<MapUIView>();
    if (live.Get() == this) live.Reset();
}

void MapUIView::OnSwitchView(bool inCityView) {
    for (const Weak<SceneObject>& canvas : _cityViewHiddenCanvases) {
        if (SceneObject* object = canvas.Get()) {
            // An object with a canvas has just that canvas switched and stays active itself; one
            // without is activated or deactivated whole.
            if (Canvas* c = object->GetComponent<Canvas>()) {
                c->SetEnabled(!inCityView);
            } else {
                object->SetActive(!inCityView);
            }
        }
    }
    if (!inCityView) SetButtonStates();
}

// Visibility lasts between runs, so each branch resets what the other changed. One exception is
// _jumpToKvKButton: the battlefield branch hides it, and the normal branch leaves it to
// UpdateKvKButton to show it again.
void MapUIView::SetButtonStates() {
    const bool brv = GameSwitcherSettings::IsBrv();
    const bool dsk = GameSwitcherSettings::IsDsk();
    if (!InBattlefield()) {
        if (RectTransform* holder = _componentsHolder.Get()) holder->SetOffsetMin({holder->offsetMin().x, 0});
        Show(SearchMapButton, true);
        Show(_bookmarksButton, true);
        Show(_searchCoordinates, false);
        _isAvAMiniMap = false;
        Show(_openMiniMapAvAButton, false);
        // Picks by state before list order: active, then announced, then whatever is there. A list
        // of finished, announced and active events gives the active one; a lone finished event is
        // still taken and makes _hasSwOrKvk true.
        _kVkEvent =
            FirstEvent(Scope::KVKEvent, [](const GameEvent& e) { return e.State() == State::Active; });
        if (!_kVkEvent)
            _kVkEvent =
                FirstEvent(Scope::KVKEvent, [](const GameEvent& e) { return e.State() == State::Announced; });
        if (!_kVkEvent) _kVkEvent = FirstEvent(Scope::KVKEvent, [](const GameEvent&) { return true; });
        _superWonderEvent = FirstEvent(Scope::SuperWonder, [](const GameEvent&) { return true; });
        _hasSwOrKvk = _kVkEvent != nullptr || _superWonderEvent != nullptr;
        Show(_jumpToWarzoneButton, !brv && !dsk);
        Show(_openMiniMapKvKButton, false);
        // An IsEbf build keeps the kingdom-versus-kingdom minimap hidden and offers the own
        // kingdom's only during an active super wonder. Other builds always offer the latter and
        // leave the landmarks button as it was.
        if (GameSwitcherSettings::IsEbf()) {
            Show(_openMiniMapOriginalKingdomButton,
                 _superWonderEvent != nullptr && _superWonderEvent->State() == State::Active);
            Show(_jumpToLandmarksButton, true);
        } else {
            Show(_openMiniMapOriginalKingdomButton, true);
            Show(_openMiniMapKvKButton, _hasSwOrKvk);
        }
        Show(_avAStatus, false);
        return;
    }
    if (RectTransform* holder = _componentsHolder.Get()) {
        // Sets the holder's lower offset to 200 and keeps its horizontal one; the normal branch
        // puts it back to 0.
        holder->SetOffsetMin({holder->offsetMin().x, kBattlefieldBottomOffset});
    }
    for (const Weak<Button>* button :
         {&_jumpToKvKButton, &_jumpToWarzoneButton, &_openMiniMapKvKButton,
          &_openMiniMapOriginalKingdomButton, &_jumpToLandmarksButton, &_bookmarksButton}) {
        Show(*button, false);
    }
    Show(SearchMapButton, false);
    Show(_searchCoordinates, true);
    Show(_avAStatus, true);
    Ports::Get<HudEventsPort>().StartAvAStatusTimer();
    const auto& ava = Game::Instance().AvAEvent;
    Show(_openMiniMapAvAButton, ava != nullptr && ava->CurrentStage() == AvAStages::Type::Battle);
    // Set even when the button above stays hidden. OpenAvAMiniMap reads it to choose the
    // battlefield event's kingdom over the home kingdom.
    _isAvAMiniMap = true;
}

void MapUIView::UpdateKvKButton() {
    // The state test matches the second pass of JumpEvent, so a tap on the shown button finds an
    // event unless the list has changed since.
    const bool shown = !GameSwitcherSettings::IsBrv() && !GameSwitcherSettings::IsDsk() &&
                       FirstEvent(Scope::KVKEvent,
                                  [](const GameEvent& e) { return e.State() != State::Finished; }) != nullptr;
    Show(_jumpToKvKButton, shown);
}

void MapUIView::RefreshAvAStatus() {
    if (Game::Instance().AvAEvent != nullptr && InBattlefield())
        Ports::Get<HudEventsPort>().RefreshAvAStatus();
}

void MapUIView::ToggleFullscreen() {
    MainUIView* hud = MainUIView::Find();
    if (hud == nullptr) return;
    const bool battlefield = InBattlefield();
    if (hud->IsVisible()) {
        // The status panel is switched separately from the main view, and its timer is started
        // again each time the panel comes back.
        if (battlefield) Show(_avAStatus, false);
        hud->Hide();
    } else {
        if (battlefield) {
            Show(_avAStatus, true);
            Ports::Get<HudEventsPort>().StartAvAStatusTimer();
        }
        hud->Show();
    }
    // IsVisible is asked again after the switch, so the metric carries the view's state at this
    // point and not the one the branch tested.
    LogMetric("tapMapFullscreenButton", {{"state", hud->IsVisible()}});
}

void MapUIView::OpenCoordinatesModal() {
    Ports::Get<HudMapPort>().OpenGoToCoordinates();
}

void MapUIView::OpenBookmarksWindow() {
    LogMetric("tapMapBookmarksButton");
    Ports::Get<HudMapPort>().OpenSavedBookmarks();
}

void MapUIView::ShowStrip(std::int32_t displayKingdom, const std::string& x, const std::string& y) {
    if (UIComponentCoordinatesNotification* strip = CoordinatesNotification.Get()) {
        strip->ShowCoordinatesNotification(std::to_string(displayKingdom), x, y);
    }
}

void MapUIView::CenterOnCastle() {
    // Logged before the user check, so a tap counts even when there is no castle to go to;
    // JumpToWarZone logs last and counts completed jumps alone.
    LogMetric("tapMapHomeButton");
    const auto& user = Game::Instance().m_User;
    if (user == nullptr) return;
    // The map is moved by the user's raw X and Y, while the strip shows DisplayCoordinates; keep
    // the two apart when changing either.
    Ports::Get<HudMapPort>().CenterGridPosition(static_cast<float>(user->X), static_cast<float>(user->Y));
    const GridVector display = user->DisplayCoordinates();
    ShowStrip(user->DisplayKingdomId(), NumberText(display.x), NumberText(display.y));
}

void MapUIView::JumpToWarZone() {
    HideAllModals();
    const auto& user = Game::Instance().m_User;
    if (user == nullptr) return;
    // The map port gets the real kingdom, the strip the display kingdom of the same user.
    Ports::Get<HudMapPort>().CenterOnWarZone(user->MyOrOriginalRealKingdom());
    ShowStrip(user->MyOrOriginalDisplayKingdom(), NumberText(kWarZoneX), NumberText(kWarZoneY));
    LogMetric("tapMapWonderButton");
}

void MapUIView::JumpToLandmark() {
    HideAllModals();
    const auto& landmarks = Game::KingdomLandmarks;
    // Without landmarks there is nowhere to go (the index would run past the table's end).
    if (landmarks.empty()) return;
    // Wraps here and not at the increment, which also covers a table that has shrunk. With three
    // landmarks, taps visit 0, 1 and 2 and leave the index at 3; the next tap starts at 0 again.
    if (_focusedLandmarkIndex >= landmarks.size()) _focusedLandmarkIndex = 0;
    const auto& landmark = landmarks[_focusedLandmarkIndex];
    const auto& user = Game::Instance().m_User;
    if (landmark != nullptr && user != nullptr) {
        const GridVector at = landmark->DisplayCoordinates;
        Ports::Get<HudMapPort>().CenterGridPosition(
            static_cast<std::int32_t>(at.x), static_cast<std::int32_t>(at.y), user->DisplayKingdomId());
        ShowStrip(user->DisplayKingdomId(), NumberText(at.x), NumberText(at.y));
    }
    // Moves on even when the entry was null, so an empty slot costs one tap and does not block the
    // landmarks after it.
    ++_focusedLandmarkIndex;
}

void MapUIView::JumpToKvk() {
    HideAllModals();
    const std::shared_ptr<GameEvent> event = JumpEvent();
    if (event == nullptr) return;
    LogMetric("tapMapKvkWonderButton");
    const auto kvk = std::dynamic_pointer_cast<KvKGameEvent>(event);
    if (kvk == nullptr) return;
    // With several kingdoms in play the modal takes over, and the map does not move here. The
    // false flag marks a jump; OpenMiniMap opens the same modal with true.
    if (kvk->IsMultiKvkEvent) {
        ScreenManager* screens = ScreenManager::Find();
        BaseScreen* modal = screens != nullptr ? screens->Show(kJumpToKingdomModal) : nullptr;
        if (auto* setup = dynamic_cast<UIModalJumpToKingdomSetup*>(modal)) setup->Set(kvk, false);
        return;
    }
    // An event without another kingdom has nowhere to jump to.
    const std::vector<std::int32_t> others = kvk->OtherKingdoms();
    if (others.empty()) return;
    const std::int32_t realKingdom = others.front();
    Ports::Get<HudMapPort>().CenterOnWarZone(realKingdom);
    ShowStrip(DisplayKingdom(realKingdom), NumberText(kWarZoneX), NumberText(kWarZoneY));
}

// Returns a display id. A super wonder goes before a kingdom-versus-kingdom event: with no super
// wonder and other kingdoms {42, 57}, the result is the display id of 42. With a false argument it
// is the home kingdom.
std::int32_t MapUIView::GetMiniMapKingdom(bool notUserOriginalKingdom) const {
    if (notUserOriginalKingdom && _superWonderEvent != nullptr) return SuperKingdomDisplay();
    if (notUserOriginalKingdom && _kVkEvent != nullptr) {
        const auto kvk = std::dynamic_pointer_cast<KvKGameEvent>(_kVkEvent);
        // An event without another kingdom opens the player's own.
        const std::vector<std::int32_t> others =
            kvk != nullptr ? kvk->OtherKingdoms() : std::vector<std::int32_t>{};
        if (!others.empty()) return DisplayKingdom(others.front());
    }
    return HomeKingdom();
}

KingdomType MapUIView::GetKingdomType(bool notUserOriginalKingdom) const {
    return notUserOriginalKingdom && _superWonderEvent != nullptr ? kSuperKingdom : kNormalKingdom;
}

void MapUIView::OpenMiniMap(bool notUserOriginalKingdom) {
    // Builds with neither IsBrv nor IsDsk go to the super kingdom's war zone instead of opening a
    // minimap, and the argument plays no part.
    if (!GameSwitcherSettings::IsBrv() && !GameSwitcherSettings::IsDsk()) {
        GoToSuperKingdomWarZone();
        LogMetric("tapMapSuperWonderButton");
        return;
    }
    ScreenManager* screens = ScreenManager::Find();
    // The cast gives null both for no event and for one of another class, so the check below
    // covers both.
    const auto kvk = std::dynamic_pointer_cast<KvKGameEvent>(JumpEvent());
    if (kvk != nullptr && notUserOriginalKingdom && kvk->IsMultiKvkEvent && kvk->IsKillEvent()) {
        BaseScreen* modal = screens != nullptr ? screens->Show(kJumpToKingdomModal) : nullptr;
        if (auto* setup = dynamic_cast<UIModalJumpToKingdomSetup*>(modal)) setup->Set(kvk, true);
        return;
    }
    const std::int32_t kingdom = GetMiniMapKingdom(notUserOriginalKingdom);
    if (screens != nullptr) {
        // The window is fetched from the screen table instead of from Show's result, because its
        // kingdom must be set before it is shown.
        const auto found = screens->Screens().find(kMiniMapWindow);
        BaseScreen* window = found != screens->Screens().end() ? found->second.Get() : nullptr;
        if (auto* setup = dynamic_cast<UIWindowMiniMapSetup*>(window)) setup->SetKingdomId(kingdom);
        screens->Show(kMiniMapWindow);
    }
    LogMetric("tapMiniMapButton", {{"KvkOrSwButton", notUserOriginalKingdom}, {"kingdom", kingdom}});
}

void MapUIView::OpenAvAMiniMap() {
    // Narrower than the test in OpenMiniMap: an IsDsk build that is not IsBrv takes the war-zone
    // path here.
    if (!GameSwitcherSettings::IsBrv()) {
        GoToSuperKingdomWarZone();
        LogMetric("tapMapSuperWonderButton");
        return;
    }
    std::int32_t kingdom = HomeKingdom();
    if (_isAvAMiniMap && Game::Instance().AvAEvent != nullptr)
        kingdom = static_cast<std::int32_t>(Game::Instance().AvAEvent->KingdomId);
    if (ScreenManager* screens = ScreenManager::Find()) {
        Ports::Get<HudMapPort>().OpenAvaMiniMap(kingdom);
        screens->Show(kMiniMapWindow);
    }
    LogMetric("tapMiniMapButton", {{"KvkOrSwButton", true}, {"kingdom", kingdom}});
}

// ---- incoming-march handlers

namespace {

// One hostile march is enough, and gathering marches count as hostile. UpdateView calls this after
// HasIncomingThreat has held, so false means blue, not an empty list.
bool Hostile() {
    if (DefensiveRalliesOnUser()) return true;
    GameManager* controller = MapController();
    if (controller == nullptr) return false;
    for (const auto& march : controller->PlayerIncomingMarches()) {
        if (march == nullptr) continue;
        switch (march->MarchType) {
            case March::Type::Attack:
            case March::Type::Gather:
            case March::Type::Scout:
            case March::Type::Rally:
                return true;
            default:
                break;
        }
    }
    return false;
}

// The callbacks keep a bare pointer to the handler, so the subscriptions must not outlive it; both
// handlers store them in a member and drop them in OnDisable.
void SubscribeToMarchEvents(std::vector<Subscription>& into, void (*update)(void*), void* self) {
    into.push_back(GameManager::UpdateIncomingMarches.Subscribe([update, self] { update(self); }));
    into.push_back(GameManager::UpdateRally.Subscribe([update, self] { update(self); }));
    into.push_back(GameManager::UpdateReinforcements.Subscribe([update, self] { update(self); }));
}

}  // namespace

void UIIncomingMarchFrameHandler::OnEnable() {
    SubscribeToMarchEvents(
        whileShown_, [](void* self) { static_cast<UIIncomingMarchFrameHandler*>(self)->UpdateView(); }, this);
    // Shows a march that was already under way before this handler was enabled, without waiting
    // for the next event.
    UpdateView();
}

void UIIncomingMarchFrameHandler::OnDisable() {
    // Dropping the subscriptions also keeps the next OnEnable from adding a second set beside the
    // first.
    whileShown_.clear();
}

void UIIncomingMarchFrameHandler::UpdateView() {
    SceneObject* sprite = frame.Get();
    if (sprite == nullptr) return;
    if (!HasIncomingThreat()) {
        sprite->SetActive(false);
        return;
    }
    sprite->SetActive(true);
    // The frame's widget and its edges take the colour.
    const Color colour = Hostile() ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
    for (Widget* widget : sprite->GetComponentsInChildren<Widget>(true)) widget->color = colour;
}

void UIIncomingMarchButtonHandler::OnEnable() {
    // The handler pointer goes unused because the update is static. Enabling does not refresh the
    // button; that waits for the next march event or a direct call.
    SubscribeToMarchEvents(
        whileShown_, [](void*) { ActivateIncomingMarchButton(); }, this);
}

void UIIncomingMarchButtonHandler::OnDisable() {
    whileShown_.clear();
}

void UIIncomingMarchButtonHandler::ActivateIncomingMarchButton() {
    UIComponentIncomingMarchesButton* button = UIComponentIncomingMarchesButton::Find();
    if (button == nullptr) return;
    // Both conditions are read afresh, so losing either the threat or the watchtower hides the
    // button at the next update.
    if (HasIncomingThreat() && Game::Instance().hasWatchtowerBuilding) {
        button->Show();
    } else {
        button->Hide();
    }
}

}  // namespace bluegray
