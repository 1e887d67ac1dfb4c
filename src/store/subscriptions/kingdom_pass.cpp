/*
 * Turns a kingdom pass push into boosts on the game model. The pass is stored on the user first,
 * then the boosts are derived from it and from the super-wonder facts gathered at that moment.
 * Boosts are added and removed by name, so the pass's boost and the event's buffs are handled
 * apart.
 */
#include "store/subscriptions/kingdom_pass.hpp"

#include <memory>

#include "foundation/engine/ports.hpp"
#include "foundation/format/date_format.hpp"
#include "items/ports/item_events_port.hpp"
#include "model/ports/global_buffs_port.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event.hpp"
#include "model/state/user.hpp"

namespace bluegray::store {

void KingdomPass::OnRefreshKingdomPass(const JsonNode& body) {
    Game& game = Game::Instance();
    // This has to precede ApplyBoosts, which reads the stored pass. Without a user the push still
    // goes on, and the pass's boost is removed.
    if (game.m_User) game.m_User->SetKingdomPass(body);
    ApplyBoosts(game, LiveSuperWonder());
}

void KingdomPass::ApplyBoosts(Game& game, const SuperWonder& superWonder) {
    const std::string passBooster(Booster::Name(Booster::CustomBoosters::kingdomPassBooster));
    if (game.m_User && game.m_User->KingdomPass.IsActive) {
        const std::uint32_t left = Utils::GetTimeLeft(game.m_User->KingdomPass.ExpireAt);
        game.AddActiveBoost(std::make_shared<Booster>(left, 0u, passBooster, false));
    } else {
        game.RemoveActiveBooster(passBooster);
    }
    if (!superWonder.running) return;
    for (const EventBuff& buff : superWonder.buffs) {
        if (superWonder.castleInSuperKingdom) {
            game.AddActiveBoost(
                std::make_shared<Booster>(superWonder.secondsToFinish, buff.bonusValue, buff.name, true));
        } else {
            game.RemoveActiveBooster(buff.name);
        }
    }
}

KingdomPass::SuperWonder KingdomPass::LiveSuperWonder() {
    SuperWonder facts;
    const Game& game = Game::Instance();
    const auto& event = game.SuperWonderEvent;
    if (!event) return facts;
    const Clock::TimePoint now = Clock::ServerNow();
    // The start is exclusive and the finish inclusive: for an event from 10:00 to 12:00, exactly
    // 10:00 does not count as running, while exactly 12:00 does.
    facts.running = now > event->StartDate && now <= event->FinishDate;
    if (!facts.running) return facts;
    facts.secondsToFinish = Utils::GetTimeLeft(event->FinishDate);
    for (const GlobalBuffsPort::Buff& buff : Ports::Get<GlobalBuffsPort>().GlobalBuffs())
        facts.buffs.push_back({buff.Name, buff.BonusValue});
    facts.castleInSuperKingdom = Ports::Get<ItemEventsPort>().UserIsLocatedInSuperWonderKingdom();
    return facts;
}

}  // namespace bluegray::store
