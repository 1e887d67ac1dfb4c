// The march presets: unlocked slots, slot states and the reset of a slot.
#include "marches/presets/march_presets.hpp"

#include <algorithm>

#include "city/ports/city_research_port.hpp"
#include "core/net/request_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "items/ports/march_items_port.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "model/state/march_preset.hpp"
#include "platform/log/log.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray::march_presets {
namespace {

// Serves both as the index into the game's researches and as the research number handed to the
// benefits query, so the two lookups have to stay on the same number.
constexpr std::int32_t kMarchPresetResearch = 41;

}  // namespace

// The slot count is the research's total benefit at its current level. A research the game does
// not hold counts as level 0 instead of failing.
std::int32_t UnlockedMarchPresets() {
    const auto& research = Game::Instance().m_Researches[kMarchPresetResearch];
    const std::int32_t level = research ? research->level : 0;
    return static_cast<std::int32_t>(
        Ports::Get<CityResearchPort>().GetTotalBenefits(kMarchPresetResearch, level));
}

// Scans in list order and skips null entries. The returned shared pointer keeps the preset alive
// even if the list changes afterwards; null means the slot is not set.
std::shared_ptr<MarchPreset> FirstOf(const Game::List<MarchPreset>& presets, std::uint8_t slot) {
    for (const auto& preset : presets)
        if (preset && preset->PresetIndex == slot) return preset;
    return nullptr;
}

// The lock is tested first, so a stored preset in a locked slot still reads as Locked. Slots count
// from 1: with 3 unlocked, slot 3 passes and slot 4 is Locked.
PresetState StateOf(std::uint8_t index, std::int32_t unlocked, const Game::List<MarchPreset>& presets,
                    bool presetIndexKeyPresent) {
    if (index > unlocked) return PresetState::Locked;
    if (!FirstOf(presets, index)) return PresetState::NotSet;
    return presetIndexKeyPresent ? PresetState::Selected : PresetState::Active;
}

// Takes out duplicates as well, since a second entry left behind would become the one FirstOf
// finds.
void RemoveSlot(Game::List<MarchPreset>& presets, std::uint8_t slot) {
    std::erase_if(presets, [slot](const auto& preset) { return preset && preset->PresetIndex == slot; });
}

JsonObject ResetBody(const std::string& itemId, std::int32_t slot) {
    JsonObject body;
    body["id"] = itemId;
    body["slot"] = slot;
    return body;
}

Routine ResetMarchPreset(std::shared_ptr<Item> item, std::int32_t slot) {
    if (UIModal* modals = UIModal::Instance()) modals->HideAll();
    // The block spans the whole wait for the server, and the unblock below has to pass the same
    // name.
    InterfaceBlocking::Instance().BlockUI("resetMarchPreset");
    const std::string itemId = item ? Ports::Get<MarchItemsPort>().ItemId(*item) : std::string();
    auto response = std::make_shared<Response>();
    co_await RequestManager::Instance().Send(kUseItem, ResetBody(itemId, slot), *response);
    // Looked up only after the wait, because the screen manager may have changed or gone in the
    // meantime.
    ScreenManager* screens = ScreenManager::Find();
    // The range test comes before the narrowing casts: without it slot 257 would wrap to 1 and
    // empty the wrong preset.
    if (response->Code() == Response::OK && slot >= 0 && slot <= 255) {
        RemoveSlot(Game::Instance().MarchPresetsList, static_cast<std::uint8_t>(slot));
        log::Info("[presets] march preset slot {} reset", slot);
        if (screens != nullptr) screens->HideAll();
        // The emptied slot opens to be filled anew.
        SelectTroopsArgs args;
        // The other arguments keep their defaults, so the window is not told that it came from the
        // presets panel.
        args.presetIndex = static_cast<std::uint8_t>(slot);
        marches_windows::OpenWindowSelectTroops(args);
    } else {
        log::Warn("[presets] the reset of march preset slot {} was refused: {}", slot, response->Code());
        if (screens != nullptr) screens->Hide();
    }
    InterfaceBlocking::Instance().UnBlockUI("resetMarchPreset");
    UIWindow::GoBack();
}

}  // namespace bluegray::march_presets
