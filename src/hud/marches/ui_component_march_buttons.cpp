/*
 * Turns march and rally data into two HUD buttons, each in a canvas version and an older
 * widget-kit version. The free functions hold the shared decisions: whether there is a threat,
 * which icon stands for it, and how the watchtower tile and window are reached. The
 * incoming-marches buttons listen to the controller's march, rally and reinforcement events while
 * shown, and each event runs UpdateView, which hides the button once the threat is gone. The march
 * count is pushed in by a caller instead.
 */
#include "hud/marches/ui_component_march_buttons.hpp"

#include "city/ports/city_buildings_port.hpp"
#include "city/ports/city_view_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "items/ports/item_marches_port.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {
namespace {

// Null when no controller exists; callers must test the result.
GameManager* MarchController() {
    return GameManager::HasInstance() ? GameManager::Instance() : nullptr;
}

// Hands out a pointer to the controller's own list, not a copy, so use it at once and do not store
// it. Null means there is no controller, which differs from an empty list.
const std::vector<std::shared_ptr<IncomingMarch>>* IncomingMarches() {
    GameManager* controller = MarchController();
    return controller != nullptr ? &controller->PlayerIncomingMarches() : nullptr;
}

// Compares the registered object with self first, so a button destroyed after its replacement has
// registered leaves the new entry alone.
template <typename T>
void UnregisterMarchButton(T* self) {
    if (ServiceLocator::Has<T>() && ServiceLocator::Get<T>() == self) ServiceLocator::Unregister<T>();
}

}  // namespace

// ---- march menu

UIComponentMarchMenuButton* UIComponentMarchMenuButton::Find() {
    return ServiceLocator::Has<UIComponentMarchMenuButton>()
               ? ServiceLocator::Get<UIComponentMarchMenuButton>()
               : nullptr;
}

void UIComponentMarchMenuButton::Awake() {
    ServiceLocator::Register<UIComponentMarchMenuButton>(this);
}

void UIComponentMarchMenuButton::Start() {
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
    if (Button* button = _button.Get()) button->onClick.AddListener([this] { OpenMarchMenu(); });
}

void UIComponentMarchMenuButton::OnDestroy() {
    UnregisterMarchButton(this);
}

bool UIComponentMarchMenuButton::IsShown() const {
    const Canvas* canvas = _canvas.Get();
    return canvas != nullptr && canvas->Enabled();
}

// A count below 1 hides the button and leaves the old text in place; this is harmless because the
// label is rewritten before the canvas is enabled again. One march with a capacity of 2 gives "1 /
// 2".
void UIComponentMarchMenuButton::UpdateButtonState(int activeMarches) {
    Canvas* canvas = _canvas.Get();
    if (activeMarches < 1) {
        if (canvas != nullptr) canvas->SetEnabled(false);
        return;
    }
    // More marches than slots is written as it stands.
    if (Text* label = _label.Get()) {
        label->text =
            std::to_string(activeMarches) + " / " + std::to_string(Game::Instance().m_ActiveMarchesCapacity);
    }
    if (canvas != nullptr) canvas->SetEnabled(true);
}

void UIComponentMarchMenuButton::OpenMarchMenu() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Show(kMarchMenuScreen);
}

// Writes the count without spaces ("1/2") and never hides anything: a count of 0 reads "0/2".
void UIWidgetMarchMenuButton::SetMarchesCount(int activeMarches) {
    if (WidgetLabel* label = _label.Get()) {
        label->text =
            std::to_string(activeMarches) + "/" + std::to_string(Game::Instance().m_ActiveMarchesCapacity);
    }
}

// ---- incoming marches

bool DefensiveRalliesOnUser() {
    // Only a rally aimed at the player's own city, or at a wonder the player reinforces, threatens
    // the player: the alliance's other defensive rallies are aimed at its other members.
    return Ports::Get<ItemMarchesPort>().DefensiveRalliesOnUser();
}

// A non-empty list is a threat whatever kinds it holds, so this can be true while
// IncomingMarchIcon finds no icon for them.
bool HasIncomingThreat() {
    const auto* marches = IncomingMarches();
    return (marches != nullptr && !marches->empty()) || DefensiveRalliesOnUser();
}

// An attack or a rally in the list ends the walk at once, and whichever comes first decides. The
// milder kinds only set flags, because a worse march may still follow: for a scout and then an
// attack the result is the attack icon.
std::string IncomingMarchIcon() {
    const bool rallyOnPlayer = DefensiveRalliesOnUser();
    bool scout = false, reinforce = false, rallyJoin = false, trade = false;
    if (const auto* marches = IncomingMarches()) {
        for (const auto& march : *marches) {
            if (march == nullptr) continue;
            switch (march->MarchType) {
                case March::Type::Attack:
                    // With a rally on the player as well, an attack march takes the rally icon, as
                    // the rally ranks higher.
                    return rallyOnPlayer ? "watchtower_offensive_rally_icon" : "watchtower_attack_icon";
                case March::Type::Rally:
                    return "watchtower_offensive_rally_icon";
                case March::Type::Scout:
                    scout = true;
                    break;
                case March::Type::Reinforce:
                    reinforce = true;
                    break;
                case March::Type::RallyJoin:
                    rallyJoin = true;
                    break;
                case March::Type::Trade:
                    trade = true;
                    break;
                default:
                    break;
            }
        }
    }
    // The order of these tests is the ranking of the remaining kinds. A trade and a scout together
    // give the scout icon, and a rally on the player outranks both even when the march list is
    // empty.
    if (rallyOnPlayer) return "watchtower_offensive_rally_icon";
    if (scout) return "watchtower_scout_icon";
    if (reinforce) return "watchtower_reinforcements";
    if (rallyJoin) return "watchtower_defensive_rally_icon";
    if (trade) return "watchtower_trade_icon";
    return "";
}

void SetWatchtowerWarning(bool on) {
    const std::int32_t tile = Ports::Get<CityBuildingsPort>().GetWatchtowerTileId();
    if (tile == -1) return;
    // The index is checked before the tile list is read; the negative test comes first because the
    // cast would turn a negative number into a huge one.
    if (tile < 0 || static_cast<std::size_t>(tile) >= GameManager::cityTiles.size()) return;
    if (GameManager::cityTiles[static_cast<std::size_t>(tile)].Get() == nullptr) return;
    Ports::Get<CityViewPort>().SetWatchtowerFX(tile, on);
}

void OpenWatchtowerWindow() {
    const std::int32_t tile = Ports::Get<CityBuildingsPort>().GetWatchtowerTileId();
    if (tile == -1) return;
    if (GameManager* controller = MarchController()) {
        controller->LogMetric("tapCityIncomingMarchesButton",
                              {{"location", controller->IsCityViewActive() ? "city" : "map"}});
    }
    // The active tile is set before the screen is shown, so whatever reads it while the screen
    // opens finds the watchtower. A missing controller skips the metric but not the window.
    GameManager::activeTileId = tile;
    if (ScreenManager* screens = ScreenManager::Find()) {
        screens->ShowScreen(UIComponentIncomingMarchesButton::kBuildingDetailsScreen, true);
    }
}

UIComponentIncomingMarchesButton* UIComponentIncomingMarchesButton::Find() {
    return ServiceLocator::Has<UIComponentIncomingMarchesButton>()
               ? ServiceLocator::Get<UIComponentIncomingMarchesButton>()
               : nullptr;
}

void UIComponentIncomingMarchesButton::Awake() {
    ServiceLocator::Register<UIComponentIncomingMarchesButton>(this);
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
}

void UIComponentIncomingMarchesButton::Start() {
    if (Button* button = _button.Get()) button->onClick.AddListener([this] { OpenWatchtower(); });
}

void UIComponentIncomingMarchesButton::OnDestroy() {
    whileShown_.clear();
    UnregisterMarchButton(this);
}

bool UIComponentIncomingMarchesButton::IsShown() const {
    const Canvas* canvas = _canvas.Get();
    return canvas != nullptr && canvas->Enabled();
}

// Keeps canvas and subscriptions in step. The empty() test makes repeated calls with true
// harmless: without it each Show would add three more subscriptions and UpdateView would run
// several times per event.
void UIComponentIncomingMarchesButton::SetShown(bool shown) {
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(shown);
    if (!shown) {
        whileShown_.clear();
    } else if (whileShown_.empty()) {
        whileShown_.push_back(GameManager::UpdateIncomingMarches.Subscribe([this] { UpdateView(); }));
        whileShown_.push_back(GameManager::UpdateRally.Subscribe([this] { UpdateView(); }));
        whileShown_.push_back(GameManager::UpdateReinforcements.Subscribe([this] { UpdateView(); }));
    }
}

// The icon is chosen before the canvas is enabled, so the button does not appear with an earlier
// threat's sprite.
void UIComponentIncomingMarchesButton::Show() {
    UpdateView();
    SetShown(true);
}

void UIComponentIncomingMarchesButton::Hide() {
    SetShown(false);
    SetWatchtowerWarning(false);
}

void UIComponentIncomingMarchesButton::UpdateView() {
    if (!HasIncomingThreat()) {
        Hide();
        return;
    }
    if (Image* icon = _icon.Get()) {
        icon->spriteName = IncomingMarchIcon();
        icon->atlasName = "GameAtlas";
    }
}

void UIComponentIncomingMarchesButton::OpenWatchtower() {
    OpenWatchtowerWindow();
}

void UIIncomingMarchesButton::OnEnable() {
    whileShown_.push_back(GameManager::UpdateIncomingMarches.Subscribe([this] { UpdateView(); }));
    whileShown_.push_back(GameManager::UpdateRally.Subscribe([this] { UpdateView(); }));
    whileShown_.push_back(GameManager::UpdateReinforcements.Subscribe([this] { UpdateView(); }));
    UpdateView();
    SetWatchtowerWarning(true);
}

void UIIncomingMarchesButton::OnDisable() {
    whileShown_.clear();
    SetWatchtowerWarning(false);
}

void UIIncomingMarchesButton::UpdateView() {
    if (!HasIncomingThreat()) {
        // Deactivating the object brings on OnDisable, which drops the subscriptions. No later
        // event reaches this button then, so it has to be activated from outside to appear again.
        Object().SetActive(false);
        return;
    }
    const std::string sprite = IncomingMarchIcon();
    if (sprite.empty()) return;  // kinds outside the table keep the icon shown
    if (WidgetSprite* sprite_ = icon.Get()) sprite_->spriteName = sprite;
}

void UIIncomingMarchesButton::OnClick() {
    OpenWatchtowerWindow();
}

}  // namespace bluegray
