// The super-kingdom teleport error modal.
#include "map/popups/ui_modal_super_kingdom_error.hpp"

#include <fmt/format.h>

#include "foundation/engine/ports.hpp"
#include "items/ports/march_items_port.hpp"
#include "map/geometry/super_kingdom_helper.hpp"
#include "map/popups/map_teleport.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace super_kingdom_error {

// Checks the three requirements for a teleport into the super kingdom, paints a check or cross for
// each and offers a purchase when the missing item is the last obstacle. OnShow collects the
// player's state, runs it through Describe and keeps the store's item in _superTeleportItem.
// Purchase reads that same member on a later click, so it depends on an earlier OnShow. Build
// creates the widgets that OnShow fills and wires the buttons that lead to Purchase or hide the
// screen.
Marks Describe(bool levelMet, bool eventActive, std::int64_t superTeleportsOwned, bool sold) {
    Marks marks;
    marks.level = levelMet;
    marks.event = eventActive;
    marks.item = superTeleportsOwned > 0;
    // Gold cannot buy a castle level or start the event, so both must already hold. With level and
    // event met, 0 owned and the item sold, the button shows; with 1 owned, or with the event
    // over, it stays hidden.
    marks.buyButton = !marks.item && levelMet && eventActive && sold;
    return marks;
}

const char* MarkSprite(bool met) {
    return met ? "mark_check" : "mark_x";
}

}  // namespace super_kingdom_error

void UIModalSuperKingdomError::OnShow() {
    BaseScreen::OnShow();
    MarchItemsPort& items = Ports::Get<MarchItemsPort>();
    // Kept in the member because the price label below and the later click on the buy button must
    // refer to the same item. It is null when the store has no such entry.
    _superTeleportItem = items.GetGoldStoreItem(super_kingdom_error::kSuperTeleportStoreId);
    const Game& game = Game::Instance();
    // Without an event record the requirement counts as unmet; the first operand also guards the
    // call to State().
    const bool eventActive =
        game.SuperWonderEvent && game.SuperWonderEvent->State() == BasicEvent::EventState::Active;
    const std::shared_ptr<Item> owned = items.GetSuperTeleportItem();
    // A null owned item counts as an amount of 0, which Describe turns into a cross.
    const super_kingdom_error::Marks marks =
        super_kingdom_error::Describe(SuperKingdomHelper::IsUserAllowed(), eventActive,
                                      owned ? items.Amount(*owned) : 0, _superTeleportItem != nullptr);
    const auto mark = [](const Weak<Image>& icon, bool met) {
        if (Image* image = icon.Get()) image->spriteName = super_kingdom_error::MarkSprite(met);
    };
    mark(_levelStatusIcon, marks.level);
    mark(_eventStatusIcon, marks.event);
    mark(_itemStatusIcon, marks.item);
    views::Show(_button, marks.buyButton);
    // The price follows the store alone, so it can be visible while the buy button is hidden, for
    // example when the player already owns a teleport.
    views::Show(_priceLabel, _superTeleportItem != nullptr);
    if (_superTeleportItem) views::SetText(_priceLabel, fmt::format("{}", _superTeleportItem->GoldCost));
}

void UIModalSuperKingdomError::Purchase() {
    if (!_superTeleportItem) return;
    ScreenManager* screens = ScreenManager::Find();
    // Gold equal to the cost is enough: at a cost of 500, a player with 500 goes on to the
    // confirmation and one with 499 is led to the store.
    if (static_cast<std::int64_t>(Game::Instance().m_GoldAmount) < _superTeleportItem->GoldCost) {
        if (screens != nullptr) screens->HideAll();
        UIWindow::ClearHistory();
        UIWindowGeneralPopup::ShowGoToStore();
        return;
    }
    // The confirmation may be answered after this modal is gone or shown again, so its callback
    // holds its own reference to the item and does not capture this.
    const std::shared_ptr<Item> item = _superTeleportItem;
    UIWindowGeneralPopup::ShowGeneral(
        [item] {
            map_teleport::StartTeleport(item, true);
            if (ScreenManager* s = ScreenManager::Find()) s->HideAll();
            // Screens and modals are held by separate managers, so hiding the screens alone would
            // leave the modals up.
            if (UIModal* modals = UIModal::Instance()) modals->HideAll();
        },
        [] {
            if (ScreenManager* s = ScreenManager::Find()) s->Hide();
        },
        texts::Term("BuyAndUse"), texts::Term("GoldSpendConfirmationPopupText"));
}

SceneObject* UIModalSuperKingdomError::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    auto* modal = root->AddComponent<UIModalSuperKingdomError>();
    SceneObject* panel = MakeRect("Panel", root, {1000, 900}, {0, 0});
    panel->AddComponent<Image>()->spriteName = "modal_background";
    Localize(Label("Title", panel, {900, 70}, {0, 380}, 36), "SuperKingdomTeleportErrorTitle");
    Localize(Label("Text", panel, {900, 120}, {0, 270}, 26), "SuperKingdomTeleportErrorText");
    // Every row starts with the cross, so a requirement reads as unmet until OnShow sets its mark.
    // The returned handle is weak because the scene owns the picture.
    const auto row = [panel](const char* name, const char* term, float y) {
        SceneObject* line = MakeRect(name, panel, {900, 80}, {0, y});
        Localize(Label("Text", line, {760, 70}, {60, 0}, 26), term);
        return Weak<Image>(Picture("Mark", line, {60, 60}, {-420, 0}, "mark_x"));
    };
    modal->_levelStatusIcon = row("Level", "SuperKingdomRequirementLevel", 140);
    modal->_eventStatusIcon = row("Event", "SuperKingdomRequirementEvent", 50);
    modal->_itemStatusIcon = row("Item", "SuperKingdomRequirementItem", -40);
    modal->_priceLabel = Weak<Text>(Label("Price", panel, {300, 60}, {0, -170}, 30));
    Button* buy = MakeButton("Buy", panel, {320, 100}, {-180, -300}, TermKey{"BuyAndUse"});
    // The click listener captures a weak handle, so a click that arrives after the modal is
    // destroyed does nothing.
    const Weak<UIModalSuperKingdomError> self(modal);
    buy->onClick.AddListener([self] {
        if (UIModalSuperKingdomError* m = self.Get()) m->Purchase();
    });
    modal->_button = Weak<Button>(buy);
    Button* close = MakeButton("Close", panel, {320, 100}, {180, -300}, TermKey{"Close"});
    close->onClick.AddListener([] {
        if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
    });
    return root;
}

}  // namespace bluegray
