// The few operations of the neighbouring records that the model uses.
#include "model/state/neighbour_records.hpp"

#include <string_view>

#include "foundation/format/date_format.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"

namespace bluegray {

// The empty first entry lets the type number index the table directly. Type 4 reads "SiegeTroops",
// while 0, -1 and 5 fail the range test and give an empty string.
std::string TroopTypes::Name(std::int32_t type) {
    static constexpr std::string_view kTerms[] = {"", "InfantryTroops", "RangedTroops", "CavalryTroops",
                                                  "SiegeTroops"};
    return type > 0 && type < static_cast<std::int32_t>(std::size(kTerms)) ? texts::Term(kTerms[type])
                                                                           : std::string();
}

namespace {

// Both kingdom methods compare against this displayed number, not a real id. It is 0 while there
// is no player record.
std::int32_t KvkPlayerDisplayKingdom() {
    const auto& user = Game::Instance().m_User;
    return user ? user->MyOrOriginalDisplayKingdom() : 0;
}

}  // namespace

std::int32_t KvKGameEvent::MyKingdom() const {
    const std::int32_t mine = KvkPlayerDisplayKingdom();
    for (std::int32_t kingdom : AllKingdoms)
        if (KingdomsHandler::GetDisplayKingdomId(kingdom) == mine) return kingdom;
    // Real ids in AllKingdoms are translated for the comparison only, so callers get the real id
    // back.
    return 0;
}

std::vector<std::int32_t> KvKGameEvent::OtherKingdoms() const {
    const std::int32_t mine = KvkPlayerDisplayKingdom();
    std::vector<std::int32_t> others;
    // Without a player record, a kingdom is left out only if its displayed number is 0.
    for (std::int32_t kingdom : AllKingdoms)
        if (KingdomsHandler::GetDisplayKingdomId(kingdom) != mine) others.push_back(kingdom);
    return others;
}

}  // namespace bluegray
