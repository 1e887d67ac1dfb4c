/*
 * Shows which kingdoms compete in an event and, for a kill event, lays out a row of buttons to the
 * other kingdoms. SetCompetingStatesInfo casts the event to the kingdom-versus-kingdom model,
 * writes the texts and hands the sorted numbers to FillKvkKingdomButtons, which is a free function
 * because the jump modal fills its row the same way. The buttons are copies of an inactive
 * template that lives under the same holder, so both clearing and listing have to tell the
 * template from its copies.
 */
#include "events/variants/kvk/ui/ui_kvk_competing_states.hpp"

#include "events/ui/ui_event_custom_actions.hpp"
#include "events/ui/ui_event_kvk_kingdom_button_listing.hpp"
#include "events/variants/kvk/kvk_event_kind.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

constexpr float kCompetingButtonWidth = 230;

// Clears the old copies, then places new ones centred on the holder. A null prefab still clears
// the row but adds nothing. `openMinimap` is only passed on to each button.
void FillKvkKingdomButtons(SceneObject& holder, const UIEventKvkKingdomButtonListing* prefab,
                           const std::vector<std::int32_t>& displayNumbers, bool openMinimap,
                           float buttonWidth) {
    for (SceneObject* child : holder.Children()) {
        // The template is a child of the holder too; destroying it would leave nothing to copy at
        // the next fill.
        if (prefab != nullptr && child == &prefab->Object()) continue;
        // Destruction is not immediate, so the old button is switched off first and neither shows
        // nor counts in KingdomButtons meanwhile.
        child->SetActive(false);
        Destroy(child);
    }
    if (prefab == nullptr) return;
    // Centre of the first button. With width 230 and three numbers it is -345 + 115 = -230, so the
    // buttons stand at -230, 0 and 230; a single one stands at 0.
    const float start = -buttonWidth * static_cast<float>(displayNumbers.size()) / 2 + buttonWidth / 2;
    for (std::size_t i = 0; i < displayNumbers.size(); ++i) {
        SceneObject* copy = InstantiateWithReferences(prefab->Object(), &holder);
        copy->SetName("Kingdom " + std::to_string(displayNumbers[i]));
        // The copy takes over the template's inactive state and must be switched on.
        copy->SetActive(true);
        if (auto* rect = copy->GetComponent<RectTransform>())
            rect->anchoredPosition = {start + buttonWidth * static_cast<float>(i), 0};
        copy->GetComponent<UIEventKvkKingdomButtonListing>()->Set(displayNumbers[i], openMinimap);
    }
}

// A null event, or one of another kind, is accepted: the title is then built from an empty list of
// kingdoms. The title names all kingdoms, the player's own included, while the buttons cover only
// the others.
void UIKvkCompetingStates::SetCompetingStatesInfo(std::shared_ptr<GameEvent> gameEvent) {
    _gameEvent = std::move(gameEvent);
    const auto* kvk = dynamic_cast<const KvKGameEvent*>(_gameEvent.get());
    views::SetText(
        _title, UIEventCustomActions::KvkTitle(kvk != nullptr ? KvkDisplayNumbersAscending(kvk->AllKingdoms)
                                                              : std::vector<std::int32_t>{}));
    SceneObject* holder = _buttonsHolder.Get();
    if (_gameEvent && _gameEvent->IsKillEvent()) {
        views::SetText(_description, texts::Term("KvkDescriptionKill"));
        if (holder != nullptr) {
            holder->SetActive(true);
            FillKvkKingdomButtons(*holder, _buttonPrefab.Get(),
                                  kvk != nullptr ? KvkDisplayNumbersAscending(kvk->OtherKingdoms())
                                                 : std::vector<std::int32_t>{},
                                  false, kCompetingButtonWidth);
        }
    } else {
        views::SetText(_description, texts::Term("KvkDescription"));
        // The holder is hidden but not emptied; its buttons are replaced at the next kill event.
        if (holder != nullptr) holder->SetActive(false);
    }
    Object().SetActive(true);
}

// The active test leaves out the template and any old button still waiting for destruction.
std::vector<UIEventKvkKingdomButtonListing*> UIKvkCompetingStates::KingdomButtons() const {
    std::vector<UIEventKvkKingdomButtonListing*> buttons;
    if (SceneObject* holder = _buttonsHolder.Get())
        for (SceneObject* child : holder->Children())
            if (auto* button = child->GetComponent<UIEventKvkKingdomButtonListing>();
                button != nullptr && child->ActiveSelf())
                buttons.push_back(button);
    return buttons;
}

// Offsets are from the block's centre. At height 400 the title sits at 160, the description at 60
// and the button row at -140.
UIKvkCompetingStates* UIKvkCompetingStates::Build(SceneObject& parent, float width, float height) {
    using namespace views;
    SceneObject* object = MakeRect("Kvk Competing States", &parent, {width, height});
    auto* block = object->AddComponent<UIKvkCompetingStates>();
    block->_title = Weak<Text>(
        Label("Title", object, {width - 40, 60}, {0, height / 2 - 40}, 32, Utils::HexToColor("FFCE54")));
    Text* description = Label("Description", object, {width - 40, 120}, {0, height / 2 - 140}, 24);
    description->enableAutoSizing = true;
    description->fontSizeMin = 12;
    description->fontSizeMax = 24;
    block->_description = Weak<Text>(description);
    SceneObject* holder = MakeRect("Kingdoms", object, {width - 40, 90}, {0, -height / 2 + 60});
    block->_buttonsHolder = Weak<SceneObject>(holder);
    // Built 20 narrower than the step between buttons, which leaves a gap of 20 between
    // neighbours.
    SceneObject* prefabObject = MakeRect("Kingdom Button", holder, {kCompetingButtonWidth - 20, 80});
    prefabObject->SetActive(false);
    auto* listing = prefabObject->AddComponent<UIEventKvkKingdomButtonListing>();
    Button* button =
        MakeButton("Button", prefabObject, {kCompetingButtonWidth - 20, 80}, {}, std::string(), 24);
    listing->_button = Weak<Button>(button);
    listing->_label = Weak<Text>(Caption(button));
    block->_buttonPrefab = Weak<UIEventKvkKingdomButtonListing>(listing);
    return block;
}

}  // namespace bluegray
