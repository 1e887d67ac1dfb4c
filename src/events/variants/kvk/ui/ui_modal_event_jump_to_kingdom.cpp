/*
 * Lets the player pick one of the other kingdoms of an event from a popup. Build creates the
 * frame, the texts and an inactive button template; Set, called with the event, picks the title
 * and fills the row through the shared FillKvkKingdomButtons. The modal registers itself when it
 * awakes, and its close button hides the current screen through the screen manager.
 */
#include "events/variants/kvk/ui/ui_modal_event_jump_to_kingdom.hpp"

#include "events/ui/ui_event_kvk_kingdom_button_listing.hpp"
#include "events/variants/kvk/kvk_event_kind.hpp"
#include "events/variants/kvk/ui/ui_kvk_competing_states.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {
// Step between button centres. Three buttons take 780 of the row's 900 units.
constexpr float kJumpButtonWidth = 260;
}  // namespace

// Makes the modal available from the service locator under its own class.
void UIModalEventJumpToKingdom::Awake() {
    ServiceLocator::Register<UIModalEventJumpToKingdom>(this);
}

// The description does not depend on the event, so it is written at each enable rather than in
// Set.
void UIModalEventJumpToKingdom::OnEnable() {
    views::SetText(_description, texts::Term("EventKillKvKGoToForeignKingdomPopupText"));
}

// A null event is ignored entirely: the title, the buttons and the active event stay as they were.
// Otherwise the modal shares ownership of the event and replaces the whole row, so calling it
// again does not pile up buttons.
void UIModalEventJumpToKingdom::Set(std::shared_ptr<KvKGameEvent> gameEvent, bool openMiniMap) {
    if (!gameEvent) return;
    _activeEvent = std::move(gameEvent);
    // Only the flag chooses the title, not the number of kingdoms in the event.
    views::SetText(_title, texts::Term(openMiniMap ? "EventMultiKvKGoToForeignKingdomPopupTitle"
                                                   : "EventKillKvKGoToForeignKingdomPopupTitle"));
    if (SceneObject* holder = _buttonsHolder.Get())
        FillKvkKingdomButtons(*holder, _buttonPrefab.Get(),
                              KvkDisplayNumbersAscending(_activeEvent->OtherKingdoms()), openMiniMap,
                              kJumpButtonWidth);
}

// Skips the inactive template, which sits in the same holder, and copies already switched off by a
// refill.
std::vector<UIEventKvkKingdomButtonListing*> UIModalEventJumpToKingdom::KingdomButtons() const {
    std::vector<UIEventKvkKingdomButtonListing*> buttons;
    if (SceneObject* holder = _buttonsHolder.Get())
        for (SceneObject* child : holder->Children())
            if (auto* button = child->GetComponent<UIEventKvkKingdomButtonListing>();
                button != nullptr && child->ActiveSelf())
                buttons.push_back(button);
    return buttons;
}

SceneObject* UIModalEventJumpToKingdom::Build(SceneObject& parent) {
    using namespace views;
    auto* modal = BuildPopupRoot<UIModalEventJumpToKingdom>(parent);
    SceneObject* root = &modal->Object();
    SceneObject* body = MakeRect("Body", root, {960, 640});
    body->AddComponent<Image>()->color = Utils::HexToColor("2A241B");
    Text* title = Label("Title", body, {760, 70}, {0, 260}, 34, Utils::HexToColor("FFCE54"));
    title->enableAutoSizing = true;
    title->fontSizeMin = 16;
    title->fontSizeMax = 34;
    // A starting text; Set replaces it once the flag is known.
    title->text = texts::Term("EventKillKvKGoToForeignKingdomPopupTitle");
    modal->_title = Weak<Text>(title);
    Button* close = MakeButton("Close", body, {90, 90}, {425, 265}, "X");
    modal->_closeButton = Weak<Button>(close);
    // The listener holds a weak reference, so a tap after the modal is gone does nothing instead
    // of reaching a dead object.
    Weak<UIModalEventJumpToKingdom> self(modal);
    close->onClick.AddPersistentListener([self] {
        UIModalEventJumpToKingdom* m = self.Get();
        // The inner conditional gives null for a lost modal as well as for a missing manager, so
        // one test covers both.
        if (ScreenManager* screens = m ? m->screenManager.Get() : nullptr) screens->Hide();
    });
    Text* description = Label("Description", body, {880, 180}, {0, 110}, 26);
    description->enableAutoSizing = true;
    description->fontSizeMin = 12;
    description->fontSizeMax = 26;
    description->text = texts::Term("EventKillKvKGoToForeignKingdomPopupText");
    modal->_description = Weak<Text>(description);
    SceneObject* holder = MakeRect("Kingdoms", body, {900, 110}, {0, -150});
    modal->_buttonsHolder = Weak<SceneObject>(holder);
    // The template is 240 wide, 20 less than the step, and stays inactive; FillKvkKingdomButtons
    // activates only the copies.
    SceneObject* prefabObject = MakeRect("Kingdom Button", holder, {kJumpButtonWidth - 20, 90});
    prefabObject->SetActive(false);
    auto* listing = prefabObject->AddComponent<UIEventKvkKingdomButtonListing>();
    Button* button = MakeButton("Button", prefabObject, {kJumpButtonWidth - 20, 90}, {}, std::string(), 26);
    // The button and its caption are linked on the template so that each copy made with references
    // gets its own pair.
    listing->_button = Weak<Button>(button);
    listing->_label = Weak<Text>(Caption(button));
    modal->_buttonPrefab = Weak<UIEventKvkKingdomButtonListing>(listing);
    return root;
}

}  // namespace bluegray
