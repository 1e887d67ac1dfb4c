/*
 * Passes each question from the items, the HUD and the store on to the tavern's functions, its
 * windows or the game's chest records, and keeps no state of its own. A call meant for a window
 * does nothing when that window is not found, so callers need not check first.
 */
#include "store/tavern/tavern_answers.hpp"

#include "model/state/game.hpp"
#include "store/tavern/tavern_chests.hpp"
#include "store/tavern/ui_tavern_button.hpp"
#include "store/tavern/ui_window_tavern.hpp"
#include "store/tavern/ui_window_tavern_gifts.hpp"
#include "store/tavern/ui_window_tavern_new.hpp"

namespace bluegray::tavern {

void TavernAnswers::SetupTavernGifts(BaseScreen& modal, const std::vector<ItemModel>& rewards,
                                     bool showTavernWhenHidden) {
    // A screen of another type fails the cast and is left as it is.
    if (auto* gifts = dynamic_cast<UIWindowTavernGifts*>(&modal))
        gifts->SetupRewards(rewards, showTavernWhenHidden);
}

void TavernAnswers::StartOpenChest(const std::shared_ptr<Item>& key) {
    if (NewTavernEnabled()) {
        if (UIWindowTavernNew* window = UIWindowTavernNew::Find()) window->StartOpenChest(key, true);
    } else if (UIWindowTavern* window = UIWindowTavern::Find()) {
        window->StartOpenChest(key);
    }
}

void TavernAnswers::SetRewardsToShow(const JsonNode& loot) {
    HandOverLoot(loot);
}

bool TavernAnswers::HasTavernChests() const {
    const Game& game = Game::Instance();
    if (!game.TavernState) return false;
    // Looks at the records and not at the map's size: entries that hold no record do not count as
    // chests.
    for (const auto& [kind, chest] : game.TavernState->Chests)
        if (chest) return true;
    return false;
}

bool TavernAnswers::IsTavernChestAvailableFree(TavernState::ChestKind kind) const {
    const Game& game = Game::Instance();
    const TavernChestState* chest = game.TavernState ? game.TavernState->Chest(kind) : nullptr;
    return chest != nullptr && chest->IsAvailableFree();
}

bool TavernAnswers::NewTavernEnabled() const {
    // The qualified name reaches the free function; without it the member would call itself
    // without end.
    return tavern::NewTavernEnabled();
}

void TavernAnswers::OpenTavernWindow() {
    tavern::OpenTavernWindow();
}

bool SetupTavernButton(SceneObject& building) {
    return UITavernButton::Attach(building) != nullptr;
}

void RefreshTavernWindow() {
    if (UIWindowTavern* window = UIWindowTavern::Find()) window->ShowUIData();
}

}  // namespace bluegray::tavern
