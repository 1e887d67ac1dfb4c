// The commanders' tour stops: each commander screen that shows a commander, a piece or a supply
// opens on the first owned commander (its helmet slot, its first owned piece, the first supply in
// stock), as the commanders screen's buttons open it.
#include <algorithm>
#include <memory>
#include <string>

#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_items_windows.hpp"
#include "commanders/ui/commander_talent_windows.hpp"
#include "commanders/ui/ui_modal_commander_item_set_details.hpp"
#include "commanders/ui/ui_modal_commander_item_upgrade.hpp"
#include "commanders/ui/ui_modal_supply.hpp"
#include "commanders/ui/ui_window_commander_auto_equip.hpp"
#include "commanders/ui/ui_window_commander_description.hpp"
#include "commanders/ui/ui_window_commander_items.hpp"
#include "commanders/ui/ui_window_commander_popup.hpp"
#include "commanders/ui/ui_window_commander_presets.hpp"
#include "commanders/ui/ui_window_commander_promote_result.hpp"
#include "commanders/ui/ui_window_commander_skills.hpp"
#include "commanders/ui/ui_window_commander_talent_convert.hpp"
#include "commanders/ui/ui_window_commander_talent_upgrade.hpp"
#include "commanders/ui/ui_window_commander_talents_how_to_get.hpp"
#include "commanders/ui/ui_window_commander_upgrade.hpp"
#include "integration/tour/tour_stops.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray::integration::tour {
namespace {

// The result can be null. Every opener that uses it turns null into false, so a stop reports that
// it could not open instead of asking for a window without a commander.
std::shared_ptr<Commander> FirstOwnedCommander() {
    const CommandersHandler& handler = CommandersHandler::Instance();
    return handler.GetCommander(handler.GetFirstUnlockedCommanderId());
}

// The commander is handed over as an argument, so this function does not set SelectedCommander.
// True means only that the open call was made; UpgradeShown tells whether the window came up.
bool OpenUpgradeForFirstOwned() {
    const std::shared_ptr<Commander> commander = FirstOwnedCommander();
    if (!commander) return false;
    OpenCommanderUpgradeWindow(commander, commander_upgrade::PopupType::IncreaseLevel);
    return true;
}

// The cast yields null when another kind of screen is current. AttachedCommander must be filled
// too, so a window that is up but has no commander yet does not count as shown.
bool UpgradeShown() {
    ScreenManager* screens = ScreenManager::Find();
    const auto* window =
        screens != nullptr ? dynamic_cast<const UIWindowCommanderUpgrade*>(screens->Current.Get()) : nullptr;
    return window != nullptr && window->AttachedCommander && !window->IsTransitioning();
}

// Asks for the result screen directly: no promotion is carried out here first.
bool OpenPromoteResultForFirstOwned() {
    const std::shared_ptr<Commander> commander = FirstOwnedCommander();
    if (!commander) return false;
    OpenCommanderPromoteResult(UIWindowCommanderPromoteResult::PopupType::CommandePromote, commander, 0, 0,
                               -1);
    return true;
}

// The same test as UpgradeShown, for the promotion result: right type, a commander attached and no
// transition running.
bool PromoteResultShown() {
    ScreenManager* screens = ScreenManager::Find();
    const auto* result = screens != nullptr
                             ? dynamic_cast<const UIWindowCommanderPromoteResult*>(screens->Current.Get())
                             : nullptr;
    return result != nullptr && result->AttachedCommander && !result->IsTransitioning();
}

// The item screens shown on their own open on the first owned commander's first owned piece, as
// its helmet slot, the piece's upgrade and set, and the first supply in stock would open them.
template <typename T>
bool ItemScreenShown() {
    // A weaker test than the two above: only the screen's type and its transition are looked at,
    // not whether it holds a commander. Unlike CurrentIs, it also ignores a pending screen change.
    ScreenManager* screens = ScreenManager::Find();
    const auto* shown = screens != nullptr ? dynamic_cast<const T*>(screens->Current.Get()) : nullptr;
    return shown != nullptr && !shown->IsTransitioning();
}

// Null entries and pieces without a definition are passed over, so a piece returned here had a
// definition when it was found. With no such piece the result is null.
std::shared_ptr<CommanderEquipmentItem> FirstOwnedPiece() {
    const auto& pieces = Game::Instance().CommanderEquipmentItems;
    const auto found = std::find_if(pieces.begin(), pieces.end(), [](const auto& piece) {
        return piece && piece->GetItemDefinition() != nullptr;
    });
    return found != pieces.end() ? *found : nullptr;
}

// Only stacks with SlotId 0 qualify, so a supply in a slot is skipped even when it comes first:
// slot ids 2, 0, 0 give the second stack.
std::shared_ptr<CommanderSupplyItem> FirstStockSupply() {
    for (const auto& stack : Game::Instance().CommanderSupplyItems)
        if (stack && stack->SlotId == 0 && stack->GetItemDefinition() != nullptr) return stack;
    return nullptr;
}

// Writes the shared selection before testing it, so a failure leaves SelectedCommander null and
// not at its former value. On success the selection stays in place after the stop, as nothing here
// restores it.
bool SelectFirstOwned() {
    CommandersHandler::Instance().SelectedCommander = FirstOwnedCommander();
    return CommandersHandler::Instance().SelectedCommander != nullptr;
}

// The call names a slot but no commander, so the selection has to be made before it.
bool OpenItemsForFirstOwned() {
    if (!SelectFirstOwned()) return false;
    commander_items_windows::OpenItemsForEquipment("helmet", 1, commander_item_rules::ItemsView::Equipment);
    return true;
}

// The piece is tested first: when there is none, the short-circuit leaves the current selection
// alone.
bool OpenUpgradeForFirstPiece() {
    const auto piece = FirstOwnedPiece();
    if (!piece || !SelectFirstOwned()) return false;
    commander_items_windows::OpenEquipmentUpgrade(piece, FindEquipmentItemDefinition(piece->ItemId), {});
    return true;
}

bool OpenUnequipForFirstPiece() {
    const auto piece = FirstOwnedPiece();
    if (!piece) return false;
    // The flag is set on a copy, so the looked-up definition keeps its own IsEquipped value.
    auto definition = std::make_shared<EquipmentItem>(*FindEquipmentItemDefinition(piece->ItemId));
    definition->IsEquipped = true;
    // The warning gets a list of one item and a callback that does nothing, so no equipment
    // changes through that callback. This opener needs no owned commander and leaves the selection
    // as it is.
    commander_items_windows::OpenUnequipWarning(texts::Term("Warning"), {definition}, [] {});
    return true;
}

// Needs both a supply in stock and an owned commander. The stack is tested first, so without one
// the selection is not replaced.
bool OpenEquipSupplyForFirstStock() {
    const auto stack = FirstStockSupply();
    if (!stack || !SelectFirstOwned()) return false;
    commander_items_windows::OpenEquipSupply(stack, 1);
    return true;
}

bool OpenSupplyTypesForFirstOwned() {
    if (!SelectFirstOwned()) return false;
    commander_items_windows::OpenSelectSupplyType(1);
    return true;
}

bool OpenSetDetailsForFirstSetPiece() {
    const auto& pieces = Game::Instance().CommanderEquipmentItems;
    for (const auto& piece : pieces) {
        const EquipmentItem* definition = piece ? piece->GetItemDefinition() : nullptr;
        // Set 0 is treated as belonging to no set: pieces with sets 0, 0 and 7 lead to set 7 being
        // opened.
        if (definition == nullptr || definition->Set == 0) continue;
        // A missing commander ends the search at once, since it does not depend on the piece and
        // the next one would fail the same way. Selecting only here keeps the selection untouched
        // when no piece has a set.
        if (!SelectFirstOwned()) return false;
        commander_items_windows::OpenSetDetails(definition->Set);
        return true;
    }
    return false;
}

// The talent windows shown on their own open on the first owned commander's first talent.
bool OpenTalentUpgradeForFirstOwned() {
    // This window is told the commander by id, while the two talent openers below pass the object
    // itself.
    const std::shared_ptr<Commander> commander = FirstOwnedCommander();
    if (!commander) return false;
    commander_talent_windows::OpenTalentUpgrade(commander->CommanderID, 0);
    return true;
}

bool OpenConvertTalentForFirstOwned() {
    const std::shared_ptr<Commander> commander = FirstOwnedCommander();
    if (!commander) return false;
    commander_talent_windows::OpenConvertTalent(commander, 0);
    return true;
}

bool OpenTalentHowToGetForFirstOwned() {
    const std::shared_ptr<Commander> commander = FirstOwnedCommander();
    if (!commander) return false;
    commander_talent_windows::OpenTalentHowToGet(commander, 0);
    return true;
}

// The skill tree shown on its own works on the first owned commander; the assign dialog on its
// first configured skill.
bool OpenSkillsForFirstOwned() {
    // The window call carries no commander, so the selection comes first.
    if (!SelectFirstOwned()) return false;
    commander_skills::OpenCommanderSkillsWindow(0);
    return true;
}

bool OpenAssignSkillsForFirstOwned() {
    if (!SelectFirstOwned()) return false;
    // The dereference relies on SelectFirstOwned having just returned true, which means the
    // selection is not null. The reference does not keep the commander alive; the selection does.
    const Commander& commander = *CommandersHandler::Instance().SelectedCommander;
    const auto& skills = commander.staticData.SkillsDefinition;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        // An entry with maxlevels of 0 or less does not count as configured. Skill numbers start
        // at 1 while the list starts at 0: with maxlevels 0, 0, 5 the loop stops at i = 2 and
        // opens skill 3.
        if (skills[i].maxlevels <= 0) continue;
        const auto skill = static_cast<std::int32_t>(i + 1);
        // The requirement check gets the same skill, flag and last number as the dialog, so its
        // answer fits what the dialog is opened for. Keep the two argument lists in step.
        commander_skills::OpenAssignSkills(
            skill, commander_skills::RequirementsMet(commander, skill, false, 0), false, 0);
        return true;
    }
    return false;
}

// The automatic equip window shown on its own equips the first owned commander.
bool OpenAutoEquipForFirstOwned() {
    // The commander is both selected and passed on; the selection step also serves as the null
    // check for the argument.
    if (!SelectFirstOwned()) return false;
    commander_auto_equip::OpenCommanderAutoEquipWindow(CommandersHandler::Instance().SelectedCommander,
                                                       commander_item_rules::ItemsView::Equipment,
                                                       CommanderPurpose::Type::Equipment);
    return true;
}

// The presets window shown on its own lists the first owned commander's presets.
bool OpenPresetsForFirstOwned() {
    // The opener receives the screen's name but no commander, so SelectedCommander has to be set
    // beforehand.
    if (!SelectFirstOwned()) return false;
    screen_opener::Open(UIWindowCommanderPresets::kScreenName, false);
    return true;
}

// The picker as the castle's mayor card opens it, and the first owned commander's description.
bool OpenPickerOnTheMayor() {
    // Having no mayor is not a failure here: id 0 is passed instead. The result is the picker's
    // own, unlike the other openers, which return true once their call is made.
    const auto mayor = CommandersHandler::Instance().GetMayor();
    return OpenCastleLeaderPicker(mayor ? mayor->CommanderID : 0, {});
}

bool OpenDescriptionForFirstOwned() {
    const std::shared_ptr<Commander> commander = FirstOwnedCommander();
    if (!commander) return false;
    OpenCommanderDescription(commander);
    return true;
}

}  // namespace

// Each entry ties a screen name to its opener and to the test that it is shown. The type given to
// ItemScreenShown must belong to the same entry's screen name, or the test waits for a screen the
// opener does not show. The closing empty braces mean the screen has no sub-states.
std::vector<ScreenStops> CommandersStops() {
    return {
        {UIWindowCommanderUpgrade::kScreenName, {&OpenUpgradeForFirstOwned, &UpgradeShown}, {}},
        {UIWindowCommanderPromoteResult::kScreenName,
         {&OpenPromoteResultForFirstOwned, &PromoteResultShown},
         {}},
        {UIWindowCommanderItems::kScreenName,
         {&OpenItemsForFirstOwned, &ItemScreenShown<UIWindowCommanderItems>},
         {}},
        {UIModalCommanderItemUpgrade::kScreenName,
         {&OpenUpgradeForFirstPiece, &ItemScreenShown<UIModalCommanderItemUpgrade>},
         {}},
        {UIWindowCommanderUnequipWarning::kScreenName,
         {&OpenUnequipForFirstPiece, &ItemScreenShown<UIWindowCommanderUnequipWarning>},
         {}},
        {UIModalEquipSupply::kScreenName,
         {&OpenEquipSupplyForFirstStock, &ItemScreenShown<UIModalEquipSupply>},
         {}},
        {UIModalSelectSupplyType::kScreenName,
         {&OpenSupplyTypesForFirstOwned, &ItemScreenShown<UIModalSelectSupplyType>},
         {}},
        {UIModalCommanderItemSetDetails::kScreenName,
         {&OpenSetDetailsForFirstSetPiece, &ItemScreenShown<UIModalCommanderItemSetDetails>},
         {}},
        {UIWindowCommanderTalentUpgrade::kScreenName,
         {&OpenTalentUpgradeForFirstOwned, &ItemScreenShown<UIWindowCommanderTalentUpgrade>},
         {}},
        {UIWindowCommanderTalentConvert::kScreenName,
         {&OpenConvertTalentForFirstOwned, &ItemScreenShown<UIWindowCommanderTalentConvert>},
         {}},
        {UIWindowCommanderTalentsHowToGet::kScreenName,
         {&OpenTalentHowToGetForFirstOwned, &ItemScreenShown<UIWindowCommanderTalentsHowToGet>},
         {}},
        {UIWindowCommanderSkills::kScreenName,
         {&OpenSkillsForFirstOwned, &ItemScreenShown<UIWindowCommanderSkills>},
         {}},
        {UIWindowCommanderAssignSkills::kScreenName,
         {&OpenAssignSkillsForFirstOwned, &ItemScreenShown<UIWindowCommanderAssignSkills>},
         {}},
        {UIWindowCommanderPresets::kScreenName,
         {&OpenPresetsForFirstOwned, &ItemScreenShown<UIWindowCommanderPresets>},
         {}},
        {UIWindowCommanderPopup::kScreenName,
         {&OpenPickerOnTheMayor, &ItemScreenShown<UIWindowCommanderPopup>},
         {}},
        {UIWindowCommanderDescription::kScreenName,
         {&OpenDescriptionForFirstOwned, &ItemScreenShown<UIWindowCommanderDescription>},
         {}},
        {UIWindowCommanderAutoEquip::kScreenName,
         {&OpenAutoEquipForFirstOwned, &ItemScreenShown<UIWindowCommanderAutoEquip>},
         {}},
    };
}

// The object receives the address of CommandersStops and not a finished list, so this line itself
// reads no game state.
const StopsRegistration kCommandersStopsJoin("commanders", &CommandersStops);

}  // namespace bluegray::integration::tour
