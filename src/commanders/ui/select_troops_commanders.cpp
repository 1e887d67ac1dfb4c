/*
 * Supplies the troop selection window with commander cards, march figures, avatar buttons, talent
 * slots and a picker. Cards add up a commander's own bonuses and the skill equivalents, while
 * march size, load and speed go through the current Bonuses object. The picker is kept under its
 * parent and found by name, so showing it again reuses the popup. Its one live choice callback is
 * held in pickerChoice_ until the picker is hidden or shown anew.
 */
#include "commanders/ui/select_troops_commanders.hpp"

#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/model/hero_skill_types.hpp"
#include "commanders/ui/commander_popup.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "commanders/ui/commander_talent_widgets.hpp"
#include "model/items/bonuses.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

// The bonus types the window's choice adds up.
constexpr std::int32_t kSelectTroopsTroopLoad = 8;
constexpr std::int32_t kSelectTroopsMarchSpeed = 9;
constexpr std::int32_t kSelectTroopsGathering = 10;
constexpr std::int32_t kSelectTroopsGatheringMarchSpeed = 30;
constexpr std::int32_t kSelectTroopsFasterRallyPreparation = 60;

constexpr const char* kSelectTroopsPickerName = "Commander Popup";
constexpr float kSelectTroopsButtonSize = 120;
constexpr float kSelectTroopsTalentSize = 70;
constexpr float kSelectTroopsPickerWidth = 1000;

// Searches the parent's direct children and passes over one that has the name but no
// CommanderPopup, so a namesake cannot hide the real picker.
CommanderPopup* SelectTroopsPicker(SceneObject& parent) {
    for (SceneObject* child : parent.Children()) {
        if (child->Name() != kSelectTroopsPickerName) continue;
        if (auto* popup = child->GetComponent<CommanderPopup>()) return popup;
    }
    return nullptr;
}

float SelectTroopsSkillBonus(const Commander& commander, std::int32_t type) {
    // The lookup takes one byte, so an unchecked 256 would wrap to 0 and read another bonus type.
    // Types outside 0 to 255 count as no bonus.
    if (type < 0 || type > 255) return 0;
    return HeroSkillTypes::GetBonusEquivalentValue(commander, static_cast<std::uint8_t>(type));
}

}  // namespace

std::vector<SelectTroopsCommandersPort::CommanderCard> SelectTroopsCommanders::Commanders(
    std::int32_t resourceBonusType) const {
    std::vector<CommanderCard> cards;
    for (const auto& commander : CommandersHandler::Instance().commanders) {
        // Empty entries are skipped, but commanders that are not owned still get a card.
        if (!commander) continue;
        CommanderCard card;
        card.id = commander->CommanderID;
        card.level = commander->playerData.Level;
        card.rarity = static_cast<std::int32_t>(commander->staticData.CommanderRarity);
        // Resting is reported only for an owned commander, whatever status the player data of
        // another one holds.
        card.resting =
            commander->IsUnlocked() && commander->playerData.CommanderStatus == Commander::Status::Resting;
        card.name = commander->Name();
        card.power = commander->GetCommanderPower();
        // General gathering, the resource's own bonus and the gathering skill are summed: 5, 3 and
        // 2 give 10. The skill lookup covers type 10 only, not the resource's type.
        card.gathering = commander->GetBonusValue(kSelectTroopsGathering) +
                         commander->GetBonusValue(resourceBonusType) +
                         SelectTroopsSkillBonus(*commander, kSelectTroopsGathering);
        // The gathering march speed and the general march speed both count, with the skill part
        // taken from the general type alone.
        card.marchSpeed = commander->GetBonusValue(kSelectTroopsGatheringMarchSpeed) +
                          commander->GetBonusValue(kSelectTroopsMarchSpeed) +
                          SelectTroopsSkillBonus(*commander, kSelectTroopsMarchSpeed);
        card.load = commander->GetBonusValue(kSelectTroopsTroopLoad) +
                    SelectTroopsSkillBonus(*commander, kSelectTroopsTroopLoad);
        card.fasterRallyPreparation = commander->GetBonusValue(kSelectTroopsFasterRallyPreparation);
        cards.push_back(std::move(card));
    }
    return cards;
}

std::uint32_t SelectTroopsCommanders::RealMarchSize(std::uint32_t size, std::uint32_t commanderId) const {
    const auto bonuses = Bonuses::Current();
    const auto commander = CommandersHandler::Instance().GetCommander(commanderId);
    // Without current bonuses the size comes back unchanged, so 5000 stays 5000. The load and
    // speed methods below follow the same rule.
    return bonuses ? bonuses->GetRealMarchSize(size, commander.get()) : size;
}

double SelectTroopsCommanders::RealTroopLoad(std::int32_t load, std::uint32_t commanderId) const {
    const auto bonuses = Bonuses::Current();
    const auto commander = CommandersHandler::Instance().GetCommander(commanderId);
    return bonuses ? bonuses->GetRealTroopLoad(load, commander.get()) : load;
}

float SelectTroopsCommanders::CommanderMarchRealSpeed(float speed, std::uint32_t commanderId,
                                                      March::Type type, bool wonderMarch) const {
    const auto bonuses = Bonuses::Current();
    const auto commander = CommandersHandler::Instance().GetCommander(commanderId);
    return bonuses ? bonuses->GetCommanderMarchRealSpeed(speed, commander.get(), type, wonderMarch) : speed;
}

SceneObject* SelectTroopsCommanders::BuildCommanderButton(SceneObject& parent, std::uint32_t commanderId,
                                                          std::function<void()> onTap) {
    auto commander = CommandersHandler::Instance().GetCommander(commanderId);
    if (!commander) return nullptr;
    CommanderPopupButton* button = CommanderPopupButton::Build(parent, kSelectTroopsButtonSize);
    button->Setup(std::move(commander));
    // An empty callback is not registered, since calling an empty std::function throws.
    if (onTap) {
        if (auto* tap = button->Object().GetComponent<Button>()) tap->onClick.AddListener(std::move(onTap));
    }
    return &button->Object();
}

SceneObject* SelectTroopsCommanders::BuildCommanderTalents(SceneObject& parent, std::uint32_t commanderId) {
    auto commander = CommandersHandler::Instance().GetCommander(commanderId);
    if (!commander) return nullptr;
    CommanderWindowTalentsHelper* talents =
        CommanderWindowTalentsHelper::Build(parent, kSelectTroopsTalentSize);
    // Set ahead of Setup, so the arrow choice is already known when the slots are filled.
    talents->showUpgradeArrow = false;
    // A slot past the commander's talents is hidden, as on the commanders screen, not left blank.
    for (CommanderWindowTalentSlot* slot : talents->TalentsList())
        slot->Object().SetActive(commander->TalentAt(slot->SlotIndex()) != nullptr);
    // Must stay after the loop: the move empties the local pointer, which the loop dereferences
    // for each slot.
    talents->Setup(std::move(commander));
    return &talents->Object();
}

bool SelectTroopsCommanders::ShowCommanderPicker(SceneObject& parent, std::uint32_t selectedId,
                                                 std::function<void(std::uint32_t)> onSelected) {
    CommanderPopup* popup = SelectTroopsPicker(parent);
    if (popup == nullptr) {
        popup = CommanderPopup::Build(parent, kSelectTroopsPickerWidth);
        // Over the lower half of the window, above its commander line.
        auto* rect = popup->Object().GetComponent<RectTransform>();
        // Equal anchors at (0.5, 0) pin the popup to the bottom centre of its parent, so the 650
        // below counts upwards from that edge. This placement runs only for a new popup; a reused
        // one keeps its position.
        rect->anchorMin = rect->anchorMax = {0.5f, 0};
        rect->anchoredPosition = {0, 650};
    }
    // Assigned on each show, so a reused popup reports to the latest caller's callback.
    pickerChoice_ = popup->onItemSelected.Subscribe(std::move(onSelected));
    // The selection is stored before Setup, so the popup can take it into account while it is
    // filled.
    popup->SelectedCommanderId = selectedId;
    popup->Object().SetActive(true);
    popup->Setup(true);
    return true;
}

void SelectTroopsCommanders::HideCommanderPicker(SceneObject& parent) {
    // Ends the callback whether or not a popup exists. The popup stays under the parent, inactive,
    // for the next show.
    pickerChoice_.Dispose();
    if (CommanderPopup* popup = SelectTroopsPicker(parent)) popup->Object().SetActive(false);
}

}  // namespace bluegray
