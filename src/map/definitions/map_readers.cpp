#include "map/definitions/map_readers.hpp"

#include <memory>

#include "map/definitions/monsters.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"

namespace bluegray::map_readers {
namespace {

namespace tj = tolerant_json;

}  // namespace

void Landmark(const JsonNode& node) {
    Game& game = Game::Instance();
    const std::uint32_t kingdom = tj::UInt(tj::Member(node, "kingdom"), "landmark kingdom");
    const auto list = game.m_Landmarks.find(kingdom);
    if (list == game.m_Landmarks.end() || list->second.empty() || !list->second.back()) {
        log::Warn("[map] a landmark of kingdom {} has no entry to fill; skipped", kingdom);
        return;
    }
    const auto id = static_cast<std::uint32_t>(tj::UInt(tj::Member(node, "id"), "landmark id"));
    const JsonNode* landmark = tj::Member(node, "landmark");
    static const JsonNode kNone;
    *list->second.back() = bluegray::Landmark(kingdom, id, landmark != nullptr ? *landmark : kNone);
}

void LastKilledMonsterLevel(const JsonNode& level, bool superWonder) {
    Game& game = Game::Instance();
    if (!game.Monsters) game.Monsters = std::make_shared<Monsters>();
    game.Monsters->SetLastKilledMonsterLevel(
        tj::Int(&level, "killed monster level"),
        static_cast<std::int32_t>(superWonder ? KingdomsHandler::MonsterKingdomType::Super
                                              : KingdomsHandler::MonsterKingdomType::Normal));
}

}  // namespace bluegray::map_readers
