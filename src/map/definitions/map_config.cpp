#include "map/definitions/map_config.hpp"

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "map/definitions/forts_handler.hpp"
#include "map/definitions/monsters.hpp"
#include "map/definitions/resource_tiles_config.hpp"
#include "map/definitions/search_map_config.hpp"
#include "map/definitions/wonders.hpp"
#include "map/geometry/super_kingdom_helper.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray::map_config {
namespace {

namespace tj = tolerant_json;

const JsonObject& Object(const JsonNode& node, std::string_view what) {
    if (!node.is_object()) throw std::invalid_argument(std::string(what) + " is not an object");
    return node.get_object();
}

// One key: a failure is reported and leaves the key's table as it was.
template <typename Read>
void Row(std::string_view key, Read read) {
    try {
        read();
    } catch (const std::exception& error) {
        log::Error("[config] \"{}\" could not be read and keeps its previous table: {}", key, error.what());
        CrashReporter::Instance().RecordException("map configuration \"" + std::string(key) +
                                                  "\": " + error.what());
    }
}

void ReadMonsters(Game& game, const JsonObject& config, const std::shared_ptr<const JsonNode>& shared) {
    if (!game.Monsters) game.Monsters = std::make_shared<Monsters>();
    const JsonNode* newMonsters = config.if_contains("newMonsters");
    if (newMonsters != nullptr && !newMonsters->is_null()) {
        Row("newMonsters", [&] {
            Object(*newMonsters, "\"newMonsters\"");
            if (const JsonNode* normal = tj::Member(*newMonsters, "1"))
                game.Monsters->InitDefault(*normal, shared);
            if (const JsonNode* super = tj::Member(*newMonsters, "2"))
                game.Monsters->InitSuperWonder(*super, shared);
        });
        return;
    }
    if (const JsonNode* older = config.if_contains("monsters"); older != nullptr && !older->is_null()) {
        Row("monsters", [&] {
            Object(*older, "\"monsters\"");
            game.Monsters->InitDefault(*older, shared);
        });
    }
}

void ReadTitles(const JsonNode& node) {
    Object(node, "\"newKingdomTitles\"");
    for (const auto& [key, superWonder] : {std::pair{"1", false}, std::pair{"2", true}}) {
        const JsonNode* titles = tj::Member(node, key);
        if (titles == nullptr) continue;
        std::unordered_map<std::uint32_t, std::shared_ptr<WonderTitle>> table;
        for (const auto& [id, bonuses] : Object(*titles, std::string("wonder titles ") + key)) {
            table.insert_or_assign(static_cast<std::uint32_t>(tj::KeyInt(id)),
                                   std::make_shared<WonderTitle>(bonuses));
        }
        Game::GetWonderTitles(superWonder) = std::move(table);
    }
}

void ReadWonders(Game& game, const JsonNode& node) {
    if (!node.is_array()) throw std::invalid_argument("\"wonders\" is not an array");
    Game::List<Wonder> wonders;
    for (const JsonNode& element : node.get_array()) wonders.push_back(std::make_shared<Wonder>(element));
    game.Wonders = std::move(wonders);
}

void ReadWonderTiles(Game& game, const JsonNode& node) {
    Game::List<WonderTile> tiles;
    for (const auto& [kingdomType, elements] : Object(node, "\"wonderTilesPerKingdomType\"")) {
        // A kingdom type whose value is not an array has no tiles.
        if (!elements.is_array()) continue;
        const std::int32_t type = tj::KeyInt(kingdomType);
        for (const JsonNode& element : elements.get_array())
            tiles.push_back(std::make_shared<WonderTile>(type, element));
    }
    game.WonderTiles = std::move(tiles);
}

}  // namespace

void LoadDataFromConfig(Game& game, const JsonNode& config, const std::shared_ptr<const JsonNode>& shared) {
    static const JsonObject kEmpty;
    const JsonObject& document = config.is_object() ? config.get_object() : kEmpty;
    // A key whose value is JSON null counts as absent.
    const auto get = [&document](std::string_view key) -> const JsonNode* {
        const JsonNode* value = document.if_contains(key);
        return value == nullptr || value->is_null() ? nullptr : value;
    };
    // The lists that each configuration fills afresh.
    game.Wonders.clear();
    game.WonderTiles.clear();

    ReadMonsters(game, document, shared);
    if (!game.Forts) game.Forts = std::make_shared<FortsHandler>();
    if (const JsonNode* forts = get("newForts")) {
        Row("newForts", [&] { game.Forts = std::make_shared<FortsHandler>(Object(*forts, "\"newForts\"")); });
    }
    if (const JsonNode* titles = get("newKingdomTitles"))
        Row("newKingdomTitles", [&] { ReadTitles(*titles); });
    if (const JsonNode* tiles = get("resourceTiles")) {
        Row("resourceTiles", [&] {
            game.ResourceTilesConfig =
                std::make_shared<ResourceTilesConfig>(Object(*tiles, "\"resourceTiles\""));
        });
    }
    if (const JsonNode* wonders = get("wonders")) Row("wonders", [&] { ReadWonders(game, *wonders); });
    if (const JsonNode* tiles = get("wonderTilesPerKingdomType"))
        Row("wonderTilesPerKingdomType", [&] { ReadWonderTiles(game, *tiles); });
    game.SearchMapConfig = std::make_shared<SearchMapConfig>();
    if (const JsonNode* search = get("searchMonster")) {
        Row("searchMonster", [&] {
            game.SearchMapConfig = std::make_shared<SearchMapConfig>(Object(*search, "\"searchMonster\""));
        });
    }
    if (const JsonNode* super = get("superKingdom")) {
        Row("superKingdom", [&] { SuperKingdomHelper::ReadArenaRadius(Object(*super, "\"superKingdom\"")); });
    }
}

}  // namespace bluegray::map_config
