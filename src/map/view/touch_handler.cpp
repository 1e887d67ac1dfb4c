/*
 * Turns raw finger events into taps on map tiles and marches. While enabled, the component listens
 * to down, move and up: down records where the touch began and whether it may count, move marks it
 * as a drag, and up decides and acts on the hit object. The three share down_, _startTouchPosition
 * and the static moveIsHappening, so they rely on arriving in that order. Each event looks up the
 * grid and the screen manager anew, since either may be missing.
 */
#include "map/view/touch_handler.hpp"

#include <cmath>

#include "core/game/game_manager.hpp"
#include "foundation/engine/pinch_zoom.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "map/ports/map_marches_port.hpp"
#include "map/ports/map_targets_port.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/world_tile.hpp"
#include "model/state/game.hpp"
#include "platform/input/finger_events.hpp"
#include "platform/scene/layers.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_modal_button.hpp"

namespace bluegray {
namespace {

// Climbs from the hit object to the root. Meeting the map on the way means a map object; reaching
// the root without it means interface. A null object gives false, so a touch that hits nothing
// counts as a touch on the map.
bool OnInterfaceLayer(const SceneObject* object, const SceneObject* map) {
    // An object of the map's own view is no interface, whatever its layer.
    for (const SceneObject* at = object; at != nullptr; at = at->Parent()) {
        if (at == map) return false;
    }
    return object != nullptr;
}

void PlayTap() {
    if (SoundManager* sound = SoundManager::Existing()) sound->PlayTapSound();
}

}  // namespace

void TouchHandler::OnEnable() {
    // What a tap at a point lands on, as OnFingerUp decides it: the tile or march there while the
    // open map takes taps.
    FingerEvents::SetProbe(this, [this](Vector2 p) -> SceneObject* {
        KingdomGridHandler* handler = grid.Get();
        ScreenManager* screens = ScreenManager::Find();
        if (!ViewActive() || handler == nullptr || (screens != nullptr && screens->GetActiveWindows() != 0))
            return nullptr;
        return handler->CheckForKingdomCollision(p);
    });
    // The callbacks hold a bare this pointer, so OnDisable has to dispose of them before the
    // component goes away.
    subscriptions_.list.push_back(FingerEvents::Down().Subscribe([this](Vector2 p) { OnFingerDown(p); }));
    subscriptions_.list.push_back(FingerEvents::Move().Subscribe([this](Vector2 p) { OnFingerMove(p); }));
    subscriptions_.list.push_back(FingerEvents::Up().Subscribe([this](Vector2 p) { OnFingerUp(p); }));
}

void TouchHandler::OnDisable() {
    FingerEvents::ClearProbe(this);
    for (Subscription& subscription : subscriptions_.list) subscription.Dispose();
    subscriptions_.list.clear();
    // A touch still held when the component is disabled is forgotten, so its release after a later
    // enable is no tap.
    down_ = false;
}

// The view must exist and be active together with all its parents; without a game manager the map
// counts as closed.
bool TouchHandler::ViewActive() const {
    const GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    const SceneObject* view = controller != nullptr ? controller->uiWindows.kingdomView.Get() : nullptr;
    return view != nullptr && view->ActiveInHierarchy();
}

void TouchHandler::OnFingerDown(Vector2 position) {
    moveIsHappening = false;
    // Only a touch that starts on the open map may end as a tap on it: the release of a window's
    // button that closes the window would otherwise land on the tile under the button.
    ScreenManager* screens = ScreenManager::Find();
    down_ = screens == nullptr || screens->GetActiveWindows() == 0;
    _startTouchPosition = position;
    KingdomGridHandler* handler = grid.Get();
    if (ViewActive() && handler != nullptr) {
        SceneObject* hit = handler->CheckForKingdomCollision(position);
        // A miss also passes this test, so touching empty map closes the open modals too.
        if (!OnInterfaceLayer(hit, &handler->Object())) {
            if (UIModal* modals = UIModal::Instance()) modals->HideAll();
        }
    }
    // A touch on the map answers the chapter book's nudge: its arrow goes (and its reminder starts).
    QuestsPort& quests = Ports::Get<QuestsPort>();
    if (Game::Instance().GameLoaded && quests.IsChapterBookWidgetArrowActive())
        quests.SetChapterBookWidgetArrow(false);
}

void TouchHandler::OnFingerMove(Vector2 position) {
    if (!down_) return;
    // Each axis is tested by itself, and exactly 10 still counts as a tap: a move of (10, 10)
    // stays a tap, while (11, 0) is a drag. Once set, the flag holds until the next down or up, so
    // coming back to the start does not undo a drag.
    if (std::fabs(position.x - _startTouchPosition.x) > 10 ||
        std::fabs(position.y - _startTouchPosition.y) > 10)
        moveIsHappening = true;
}

void TouchHandler::OnFingerUp(Vector2 position) {
    const bool wasDown = down_;
    // Cleared before any test, so one press can give at most one tap whichever way this method
    // ends.
    down_ = false;
    KingdomGridHandler* handler = grid.Get();
    ScreenManager* screens = ScreenManager::Find();
    const UIZoomControl* zoom = _panAndZoomComponent.Get();
    // A zoom needs two different fingers; -1 marks a free finger slot.
    const bool zooming = zoom != nullptr && zoom->fingerOneId != -1 && zoom->fingerTwoId != -1 &&
                         zoom->fingerOneId != zoom->fingerTwoId;
    if (wasDown && ViewActive() && handler != nullptr &&
        (screens == nullptr || screens->GetActiveWindows() == 0) && !moveIsHappening && !zooming) {
        SceneObject* hit = handler->CheckForKingdomCollision(position);
        if (hit != nullptr && !OnInterfaceLayer(hit, &handler->Object())) {
            if (hit->CompareTag(WorldTile::kTag)) {
                PlayTap();
                if (WorldTile* tile = hit->GetComponent<WorldTile>()) {
                    // The active tile is set before the click, so code that runs inside OnClick
                    // already finds the tapped position.
                    activeKingdomTile = hit;
                    Ports::Get<MapTargetsPort>().SetActiveKingdomTile(tile->GetGridPosition());
                    if (UIModalButton* button = tile->modalButton.Get();
                        button != nullptr && button->Enabled())
                        button->OnClick();
                    tile->HighlightTile(1);
                }
            } else if (hit->CompareTag("KingdomMarch")) {
                PlayTap();
                // The screen opens only if the port accepted the march as selected.
                if (Ports::Get<MapMarchesPort>().SelectMarch(*hit) && screens != nullptr)
                    screens->Show(MapMarchesPort::kMarchDetailsScreen);
            }
        }
    }
    moveIsHappening = false;
}

}  // namespace bluegray
