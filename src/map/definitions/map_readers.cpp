/*
 * Moves landmarks and last-killed monster levels from the login data into the Game model.
 * Landmarks first rebuilds the per-kingdom lists in Game::m_Landmarks, then refills the fixed
 * slots of Game::KingdomLandmarks from the list of the player's own kingdom, so m_User has to be
 * set before it runs for those slots to get real landmarks. The killed-level readers check their
 * value with Level and both end in LastKilledMonsterLevel, which stores it in the monster set of
 * the matching kind.
 */
#include "map/definitions/map_readers.hpp"

#include <charconv>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "map/definitions/monsters.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"

namespace bluegray::map_readers {
namespace {

namespace tj = tolerant_json;

// A key of the landmarks is a decimal number; anything else is an error of that kingdom.
std::uint32_t KeyNumber(std::string_view key) {
    std::uint32_t value = 0;
    const auto* end = key.data() + key.size();
    // The whole key has to be consumed: "12a" parses as 12 but stops at the "a" and is refused. A
    // number beyond 32 bits sets ec and is refused too.
    const auto [ptr, ec] = std::from_chars(key.data(), end, value);
    if (key.empty() || ec != std::errc{} || ptr != end) {
        throw std::runtime_error("key \"" + std::string(key) + "\" is not a number");
    }
    return value;
}

// A level read strictly: a value that is no number is reported for the key, naming `name`.
JsonNode Level(const JsonNode& node, std::string_view name) {
    try {
        if (node.is_object() || node.is_array())
            throw LoginShapeError(std::string("expected a single value, found ") + JsonKindName(node));
        return JsonNode(ConvertJson::ToInt32(node));
    } catch (const std::exception& e) {
        throw std::runtime_error("\"" + std::string(name) + "\": " + e.what());
    }
}

}  // namespace

void Landmarks(const LoginValue& value) {
    Game& game = Game::Instance();
    if (const JsonObject* kingdoms = value.Value().if_object()) {
        for (const auto& kingdomMember : *kingdoms) {
            try {
                const std::uint32_t kingdom = KeyNumber(kingdomMember.key());
                // The key is parsed before the list is touched, so a bad key clears nothing. An id
                // that throws ends its kingdom there: with ids 5, x, 7 in that order the list
                // holds 5 alone, and the next kingdom is still read.
                auto& list = game.m_Landmarks[kingdom];
                list.clear();
                if (const JsonObject* ids = kingdomMember.value().if_object()) {
                    for (const auto& idMember : *ids) {
                        const std::uint32_t id = KeyNumber(idMember.key());
                        list.push_back(std::make_shared<bluegray::Landmark>(kingdom, id, idMember.value()));
                    }
                }
            } catch (const std::exception& e) {
                value.Report(e.what());
            }
        }
    }
    Game::KingdomLandmarks.assign(KingdomLandmarkCount, nullptr);
    // One new object per slot; filling through assign with a single pointer would make all slots
    // share one landmark.
    for (auto& slot : Game::KingdomLandmarks) slot = std::make_shared<bluegray::Landmark>();
    if (!game.m_User) return;
    // Uses find, because the [] operator would add an empty list for a kingdom that has none.
    const auto own = game.m_Landmarks.find(static_cast<std::uint32_t>(game.m_User->KingdomId));
    if (own == game.m_Landmarks.end()) return;
    const auto& landmarks = own->second;
    if (landmarks.size() > KingdomLandmarkCount) {
        value.Report(std::to_string(landmarks.size()) + " landmarks in the player's kingdom; only " +
                     std::to_string(KingdomLandmarkCount) + " kept");
    }
    // The slots share their objects with the kingdom's list. With two landmarks, slots 0 and 1 are
    // replaced and 2 and 3 keep their empty ones.
    for (std::size_t i = 0; i < landmarks.size() && i < KingdomLandmarkCount; ++i)
        Game::KingdomLandmarks[i] = landmarks[i];
}

void KilledMonsterLevelByType(const LoginValue& value) {
    const JsonObject& byType = value.Object();
    if (const JsonNode* level = byType.if_contains("1")) LastKilledMonsterLevel(Level(*level, "1"), false);
    if (const JsonNode* level = byType.if_contains("2")) LastKilledMonsterLevel(Level(*level, "2"), true);
}

void KilledMonsterLevel(const LoginValue& value) {
    if (value.Message().contains("killedMonsterLevelByType")) return;
    LastKilledMonsterLevel(Level(value.Value(), "killedMonsterLevel"), false);
}

void LastKilledMonsterLevel(const JsonNode& level, bool superWonder) {
    Game& game = Game::Instance();
    // The login data may be read before a configuration has made the tables; ReadMonsters keeps an
    // object that already exists.
    if (!game.Monsters) game.Monsters = std::make_shared<Monsters>();
    game.Monsters->SetLastKilledMonsterLevel(
        tj::Int(&level, "killed monster level"),
        static_cast<std::int32_t>(superWonder ? KingdomsHandler::MonsterKingdomType::Super
                                              : KingdomsHandler::MonsterKingdomType::Normal));
}

}  // namespace bluegray::map_readers
