// A reinforcement read from its JSON object.
#include "marches/reinforcements/active_reinforcement.hpp"

#include <fmt/format.h>

#include "model/config/tolerant_json.hpp"
#include "model/state/kingdoms_handler.hpp"

namespace bluegray {
namespace {

// The war zone's centre inside a kingdom, where its main wonder stands.
constexpr std::uint32_t kMainWonderX = 256;
constexpr std::uint32_t kMainWonderY = 512;

}  // namespace

ActiveReinforcement::ActiveReinforcement(const JsonNode& json) {
    namespace tj = tolerant_json;
    // The tag is framed even when it is empty.
    _playerName = fmt::format("<{}>{}", tj::Text(tj::Member(json, "allianceAcronym")),
                              tj::Text(tj::Member(json, "player")));
    _playerId = tj::Int(tj::Member(json, "playerId"), "a reinforcement's player");
    const std::int32_t display =
        KingdomsHandler::GetDisplayKingdomId(tj::Int(tj::Member(json, "k"), "a reinforcement's kingdom"));
    _displayK = display > 0 ? static_cast<std::uint32_t>(display) : 0u;
    _displayX = tj::UInt(tj::Member(json, "x"), "a reinforcement's x");
    _displayY = tj::UInt(tj::Member(json, "y"), "a reinforcement's y");
    _troops = tj::UInt(tj::Member(json, "troopCount"), "a reinforcement's troops");
    if (const JsonNode* commander = tj::Member(json, "commanderId"))
        _commanderId = tj::UInt(commander, "a reinforcement's commander");
    if (_displayX == kMainWonderX && _displayY == kMainWonderY) _playerId = -_playerId;
}

}  // namespace bluegray
