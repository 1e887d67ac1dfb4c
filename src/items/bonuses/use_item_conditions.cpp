/*
 * Decides whether a boost may be used and tells the player why when it may not. The conditions are
 * tried one after another and the first that fails ends the check, so at most one message appears
 * per call.
 */
#include "items/bonuses/use_item_conditions.hpp"

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "items/bonuses/boost_dialogs.hpp"
#include "items/bonuses/item_boost.hpp"
#include "items/ports/item_marches_port.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

// Returns false so that a condition can show its message and end the check in one return
// statement.
bool Refuse(const char* textTerm) {
    BoostDialogs::Current().ShowInformation(texts::Term("ItemPeaceShield"), texts::Term(textTerm));
    return false;
}

bool WarFrenzyOn() {
    const GameManager* manager = GameManager::Instance();
    return manager != nullptr && manager->IsWarFrenzyOn.Value();
}

}  // namespace

bool UseItemConditions::CanUseBoost(const ItemBoost& item) {
    if (!item.IsPeaceShield()) return true;
    if (WarFrenzyOn()) {
        // The flag alone does not refuse: a war frenzy boost with time left must also be found, so
        // an expired entry still in the list lets the shield pass.
        for (const auto& booster : Game::Instance().ActiveBoosts) {
            if (booster && booster->IsWarFrenzy() && booster->TimeLeft() > 0)
                return Refuse("ItemPeaceShieldWarFrenzyActive");
        }
    }
    const ItemMarchesPort& marches = Ports::Get<ItemMarchesPort>();
    if (marches.MarchesForbiddingShield() >= 1) return Refuse("ItemPeaceShieldMarchesActive");
    // Tried before IsKing, so a player who is both gets the super kingdom's message.
    if (marches.IsSuperKingdomKing()) return Refuse("SuperWonderErrorWonderKingCannotShield");
    if (marches.IsKing()) return Refuse("ErrorWonderKingCannotShield");
    return true;
}

}  // namespace bluegray
