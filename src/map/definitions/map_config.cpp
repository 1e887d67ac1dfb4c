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

void ReadMonsters(Game& game, const ConfigDocument& config) {
    if (!game.Monsters) game.Monsters = std::make_shared<Monsters>();
    if (const JsonNode newMonsters = config.Table("newMonsters"); !newMonsters.is_null()) {
        Row("newMonsters", [&] {
            Object(newMonsters, "\"newMonsters\"");
            if (const JsonNode* normal = tj::Member(newMonsters, "1")) game.Monsters->InitDefault(*normal);
            if (const JsonNode* super = tj::Member(newMonsters, "2")) game.Monsters->InitSuperWonder(*super);
        });
        return;
    }
    if (const JsonNode older = config.Table("monsters"); !older.is_null()) {
        Row("monsters", [&] {
            Object(older, "\"monsters\"");
            game.Monsters->InitDefault(older);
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

void LoadDataFromConfig(Game& game, const ConfigDocument& config) {
    // Each table decoded for its row alone. A key whose value is JSON null counts as absent.
    const auto row = [&config](std::string_view key, auto&& read) {
        const JsonNode table = config.Table(key);
        if (!table.is_null()) Row(key, [&] { read(table); });
    };
    // The lists that each configuration fills afresh.
    game.Wonders.clear();
    game.WonderTiles.clear();

    ReadMonsters(game, config);
    if (!game.Forts) game.Forts = std::make_shared<FortsHandler>();
    row("newForts", [&](const JsonNode& forts) {
        game.Forts = std::make_shared<FortsHandler>(Object(forts, "\"newForts\""));
    });
    row("newKingdomTitles", [&](const JsonNode& titles) { ReadTitles(titles); });
    row("resourceTiles", [&](const JsonNode& tiles) {
        game.ResourceTilesConfig = std::make_shared<ResourceTilesConfig>(Object(tiles, "\"resourceTiles\""));
    });
    row("wonders", [&](const JsonNode& wonders) { ReadWonders(game, wonders); });
    row("wonderTilesPerKingdomType", [&](const JsonNode& tiles) { ReadWonderTiles(game, tiles); });
    game.SearchMapConfig = std::make_shared<SearchMapConfig>();
    row("searchMonster", [&](const JsonNode& search) {
        game.SearchMapConfig = std::make_shared<SearchMapConfig>(Object(search, "\"searchMonster\""));
    });
    row("superKingdom", [&](const JsonNode& super) {
        SuperKingdomHelper::ReadArenaRadius(Object(super, "\"superKingdom\""));
    });
}

}  // namespace bluegray::map_config
