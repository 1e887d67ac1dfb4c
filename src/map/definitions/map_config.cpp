#include "map/definitions/map_config.hpp"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "map/definitions/forts_handler.hpp"
#include "map/definitions/monsters.hpp"
#include "map/definitions/resource_tiles_config.hpp"
#include "map/definitions/search_map_config.hpp"
#include "map/definitions/wonders.hpp"
#include "map/geometry/super_kingdom_helper.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/sorted_pairs.hpp"
#include "platform/log/log.hpp"
#include "platform/memory/heap_shares.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray::map_config {
namespace {

namespace tj = tolerant_json;

const JsonObject& Object(const JsonNode& node, std::string_view what) {
    if (!node.is_object()) throw std::invalid_argument(std::string(what) + " is not an object");
    return node.get_object();
}

// One key: a failure is reported and leaves the key's table as it was. What the reading keeps counts
// as the key's own part of the map's share of the configuration (the decoded table is gone by then).
template <typename Read>
void Row(std::string_view key, Read read) {
    HeapShares::Part(key, [&] {
        try {
            read();
        } catch (const std::exception& error) {
            log::Error("[config] \"{}\" could not be read and keeps its previous table: {}", key,
                       error.what());
            CrashReporter::Instance().RecordException("map configuration \"" + std::string(key) +
                                                      "\": " + error.what());
        }
    });
}

void ReadMonsters(Game& game, const ConfigDocument& config) {
    if (!game.Monsters) game.Monsters = std::make_shared<Monsters>();
    if (config.Has("newMonsters")) {
        Row("newMonsters", [&] {
            // Member by member: only the two sets are read, and only they are decoded at a time.
            const bool object =
                config.ForEachMember("newMonsters", [&](std::string_view key, const JsonNode& set) {
                    if (key == "1") game.Monsters->InitDefault(set);
                    if (key == "2") game.Monsters->InitSuperWonder(set);
                });
            if (!object) throw std::invalid_argument("\"newMonsters\" is not an object");
        });
        return;
    }
    if (config.Has("monsters")) {
        Row("monsters", [&] {
            const JsonNode older = config.Table("monsters");
            Object(older, "\"monsters\"");
            game.Monsters->InitDefault(older);
        });
    }
}

// Type by type, each decoded alone (a live world's table is large), then sorted once.
void ReadForts(Game& game, const ConfigDocument& config) {
    std::vector<std::pair<std::int32_t, FortDetails>> types;
    const bool object = config.ForEachMember("newForts", [&](std::string_view key, const JsonNode& value) {
        types.emplace_back(tj::KeyInt(key), FortDetails());
        types.back().second.UpdateDetails(value);
    });
    if (!object) throw std::invalid_argument("\"newForts\" is not an object");
    auto forts = std::make_shared<FortsHandler>();
    forts->forts = SortedPairs<std::int32_t, FortDetails>::FromEntries(std::move(types));
    game.Forts = std::move(forts);
}

void ReadTitles(const JsonNode& node) {
    Object(node, "\"newKingdomTitles\"");
    for (const auto& [key, superWonder] : {std::pair{"1", false}, std::pair{"2", true}}) {
        const JsonNode* titles = tj::Member(node, key);
        if (titles == nullptr) continue;
        const JsonObject& ids = Object(*titles, std::string("wonder titles ") + key);
        std::unordered_map<std::uint32_t, std::shared_ptr<WonderTitle>> table;
        table.reserve(ids.size());
        for (const auto& [id, bonuses] : ids) {
            table.insert_or_assign(static_cast<std::uint32_t>(tj::KeyInt(id)),
                                   std::make_shared<WonderTitle>(bonuses));
        }
        Game::GetWonderTitles(superWonder) = std::move(table);
    }
}

void ReadWonders(Game& game, const JsonNode& node) {
    if (!node.is_array()) throw std::invalid_argument("\"wonders\" is not an array");
    // The definitions in one block that each entry of the list shares (an allocation per definition
    // would cost as much as its numbers).
    const JsonArray& elements = node.get_array();
    auto block = std::make_shared<std::vector<Wonder>>();
    block->reserve(elements.size());
    for (const JsonNode& element : elements) block->emplace_back(element);
    Game::List<Wonder> wonders;
    wonders.reserve(block->size());
    for (Wonder& wonder : *block) wonders.emplace_back(block, &wonder);
    game.Wonders = std::move(wonders);
}

void ReadWonderTiles(Game& game, const JsonNode& node) {
    // In one block that the list's entries share, like the definitions.
    auto block = std::make_shared<std::vector<WonderTile>>();
    const JsonObject& types = Object(node, "\"wonderTilesPerKingdomType\"");
    std::size_t count = 0;
    for (const auto& [kingdomType, elements] : types) {
        if (const JsonArray* array = elements.if_array()) count += array->size();
    }
    block->reserve(count);
    for (const auto& [kingdomType, elements] : types) {
        // A kingdom type whose value is not an array has no tiles.
        if (!elements.is_array()) continue;
        const std::int32_t type = tj::KeyInt(kingdomType);
        for (const JsonNode& element : elements.get_array()) block->emplace_back(type, element);
    }
    Game::List<WonderTile> tiles;
    tiles.reserve(block->size());
    for (WonderTile& tile : *block) tiles.emplace_back(block, &tile);
    game.WonderTiles = std::move(tiles);
}

}  // namespace

void LoadDataFromConfig(Game& game, const ConfigDocument& config) {
    // Each table decoded for its row alone, inside its part. A key whose value is JSON null counts as
    // absent.
    const auto row = [&config](std::string_view key, auto&& read) {
        if (config.Has(key)) Row(key, [&] { read(config.Table(key)); });
    };
    // The lists that each configuration fills afresh.
    game.Wonders.clear();
    game.WonderTiles.clear();

    ReadMonsters(game, config);
    if (!game.Forts) game.Forts = std::make_shared<FortsHandler>();
    if (config.Has("newForts")) Row("newForts", [&] { ReadForts(game, config); });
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
