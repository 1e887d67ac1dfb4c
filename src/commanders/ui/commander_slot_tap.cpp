// The rules of a tap on a commander's item slot.
#include "commanders/ui/commander_slot_tap.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "city/ports/city_university_port.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_extra_item_slot.hpp"
#include "commanders/ui/commander_item_rules.hpp"
#include "commanders/ui/commander_items_windows.hpp"
#include "foundation/engine/ports.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/engine.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::commander_slot_tap {
namespace {

// The research categories of the university's view that unlock the slots.
constexpr std::int32_t kSlotCombatResearch = 3;
constexpr std::int32_t kSlotSupplyResearch = 4;

// The title and text are term keys looked up here, while the icon name is passed on unchanged.
// Without a notification instance nothing is shown.
void SlotTapToast(const char* title, const char* text, const char* icon) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term(title), texts::Term(text), icon);
}

std::string SlotTypeKey(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for bytes outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Without a university the player learns where the research is done, over the screen beneath.
Routine SlotNoUniversity() {
    // Hiding the screen and showing the toast wait for the next frame, so they do not run inside
    // the popup's own button handler.
    co_await NextFrame{};
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
    SlotTapToast("NoCollegeTitle", "NoCollegeDescription", "advisor_circle");
}

// Continue opens the university at the category for this kind of slot; Cancel does nothing.
void SlotAskForResearch(const std::string& lockedText, bool supply) {
    const std::int32_t category = supply ? kSlotSupplyResearch : kSlotCombatResearch;
    UIWindowGeneralPopup::ShowGeneralWithCustomButtons(
        [category] {
            // A false result is taken to mean there is no university, and the routine then
            // explains that to the player.
            if (!Ports::Get<CityUniversityPort>().OpenUniversityResearch(category))
                Engine::Current().StartRoutine(SlotNoUniversity(), {});
        },
        [] {}, texts::Term("Warning"), lockedText, texts::Term("Continue"), texts::Term("Cancel"));
}

}  // namespace

// SlotClick makes the decision from plain values, and this switch only carries it out, so a change
// to when a slot opens belongs in the rule and not here.
void OnSlotTapped(const Commander& commander, CommanderExtraItemSlot& slot) {
    // The slot's class tells supply from equipment; this picks both the rule's outcome and the
    // research category.
    const bool supply = dynamic_cast<CommanderSupplySlot*>(&slot) != nullptr;
    using commander_item_rules::SlotAction;
    switch (commander_item_rules::SlotClick(commander.IsUnlocked(), static_cast<std::int32_t>(slot.State),
                                            slot.IsUnlocked(), supply, Game::Instance().HasNewSupplies)) {
        case SlotAction::CommanderLocked:
            SlotTapToast("Error", "CommanderIsLockedError", "advisor_circle");
            break;
        case SlotAction::ComingSoon:
            InterfaceBlocking::Instance().ShowComingSoonNotification();
            break;
        case SlotAction::AskForResearch:
            SlotAskForResearch(slot.GetLockedText(), supply);
            break;
        case SlotAction::OpenEquipment:
            // The slot type is lowered to form the key, so "Helmet" is passed as "helmet".
            commander_items_windows::OpenItemsForEquipment(SlotTypeKey(slot.SlotType), slot.SlotID,
                                                           commander_item_rules::ItemsView::Equipment);
            break;
        case SlotAction::OpenSupplies:
            commander_items_windows::OpenItemsForSupplies(slot.SlotID);
            break;
        case SlotAction::HideTop:
            if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
            break;
    }
}

}  // namespace bluegray::commander_slot_tap
