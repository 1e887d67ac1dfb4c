/*
 * Turns game events into changes of the running boosts and of what the HUD shows about them. A
 * gathered tile's bonus type is looked up in the monument table and becomes a new Booster in the
 * game's list. A used peace shield leaves the list alone here: it clears incoming marches, then
 * schedules the interface work. The two push handlers edit the list by booster name.
 */
#include "items/bonuses/active_boosts.hpp"

#include <algorithm>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "items/bonuses/boost_dialogs.hpp"
#include "items/ports/item_marches_port.hpp"
#include "model/items/booster_catalogue.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "ui/ports/hud_port.hpp"

namespace bluegray {

bool ActiveBoosts::AddActiveBoostMonument(Game& game, const TileBooster& tileBonus) {
    const std::optional<std::string> name = BoosterCatalogue::MonumentBoosterOf(tileBonus.BonusType);
    if (!name) return false;
    // The lookup comes first so that an unknown type leaves the old bonus running. With type 72, a
    // running monumentTroopAttack goes and monumentTroopHealth is the one monument booster left.
    std::erase_if(game.ActiveBoosts, [](const auto& booster) {
        return booster && booster->BoosterName.find("monument") != std::string::npos;
    });
    game.ActiveBoosts.push_back(
        std::make_shared<Booster>(tileBonus.BonusDuration, tileBonus.BonusValue, *name, false));
    return true;
}

void ActiveBoosts::AddPieceShield(const std::shared_ptr<Item>& /*item*/) {
    // The count is captured by value, while the rallies are asked for only when the task runs.
    const std::size_t stillComing = Ports::Get<ItemMarchesPort>().RemoveIncomingAttacksAndScouts();
    GameManager::ScheduleTask([stillComing] {
        BoostDialogs::Current().ShowToast(texts::Term("ShieldActivatedNotificationTitle"),
                                          texts::Term("ShieldActivatedNotificationText"), "peaceShield");
        const bool ralliesComing = Ports::Get<ItemMarchesPort>().DefensiveRalliesOnUser();
        if ((stillComing > 0 || ralliesComing) && Game::Instance().hasWatchtowerBuilding)
            Ports::Get<HudPort>().ShowIncomingMarchesButton();
        GameManager::UpdateIncomingMarches.Invoke();
    });
}

void ActiveBoosts::OnPeaceShieldExpired(Game& game) {
    game.RemoveActiveBooster(Booster::Name(Booster::CustomBoosters::peaceShield));
}

void ActiveBoosts::OnRefreshCastleState(Game& game, const JsonNode& body) {
    game.RemoveActiveBooster(Booster::Name(Booster::CustomBoosters::warFrenzyBooster));
    // The flag is kept apart from the list, so both are cleared; without a GameManager only the
    // list changes.
    if (GameManager* manager = GameManager::Instance()) manager->IsWarFrenzyOn.SetValue(false);
    game.AddActiveBoost(
        std::make_shared<Booster>(body, std::string(Booster::Name(Booster::CustomBoosters::peaceShield))));
}

}  // namespace bluegray
