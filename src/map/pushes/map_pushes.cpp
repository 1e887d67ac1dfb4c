/*
 * Turns the map's server pushes into changes of the map cache, the live grid, the march list and a
 * few fields of Game. A handler reads the JSON on arrival and gives each scheduled task its own
 * copy, so no task depends on the body outliving the call. The tasks build or refresh cache
 * records first and then have KingdomGridHandler show the tile, since the tile is drawn from the
 * record. Single objects are updated in place where possible, while the items of a zone are added
 * as fresh records.
 */
#include "map/pushes/map_pushes.hpp"

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/cache/map_cache_store.hpp"
#include "map/definitions/monsters.hpp"
#include "map/ports/map_event_terms_port.hpp"
#include "map/ports/map_marches_port.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "platform/log/log.hpp"
#include "platform/store/settings.hpp"

namespace bluegray::map_pushes {

namespace {

namespace tj = tolerant_json;

// A missing key, a JSON null, an array and an empty object {} all count as having no members, so
// callers need no check of their own before asking.
bool HasMembers(const JsonNode* node) {
    return node != nullptr && node->is_object() && !node->as_object().empty();
}

// A fresh record of `Kind` from `json` added to the cache; false (logged) when it cannot be built.
template <typename Kind>
bool AddNew(const JsonNode& json, std::string_view kind) {
    // The try covers building, caching and showing the record. An exception from any of the three
    // ends here as a log line and false, which lets the loop over a zone's items go on to the next
    // one.
    try {
        auto record = MapCacheResource::Create<Kind>(json);
        MapCacheStore::AddMapCacheResource(record);
        KingdomGridHandler::RefreshTileFor(record);
        return true;
    } catch (const std::exception& e) {
        log::Warn("[map] a {} the server sent cannot be read ({}): {}", kind, e.what(),
                  boost::json::serialize(json));
        return false;
    }
}

// The cached record at the object's position refreshed in place, or a new one added.
template <typename Kind>
void Upsert(const JsonNode& json, std::string_view kind) {
    // False from the update sends the object to AddNew, which shows the tile itself; the early
    // return avoids a second refresh.
    if (!MapCacheStore::UpdateMapCacheResource<Kind>(json)) {
        AddNew<Kind>(json, kind);
        return;
    }
    // The record refreshed in place: its tile shows it anew.
    const JsonNode* x = tj::Member(json, "x");
    const JsonNode* y = tj::Member(json, "y");
    // Without both coordinates there is no position to look up, so the record stays updated but
    // its tile is not redrawn.
    if (x == nullptr || y == nullptr) return;
    KingdomGridHandler::RefreshTileFor(MapCacheStore::GetMapCachedResourceForGridPosition(
        {static_cast<float>(tj::Int(x, "x")), static_cast<float>(tj::Int(y, "y"))}));
}

// Queues one upsert for `key`. A missing key queues nothing, whatever `evenWhenEmpty` says; that
// flag only lets a present but empty value through. The node and the key are copied into the task
// because `key` is a view and `node` points into the caller's body.
template <typename Kind>
void ScheduleUpsert(const JsonNode& body, std::string_view key, bool evenWhenEmpty) {
    const JsonNode* node = tj::Member(body, key);
    if (node == nullptr || (!evenWhenEmpty && !HasMembers(node))) return;
    GameManager::ScheduleTask([json = *node, kind = std::string(key)] { Upsert<Kind>(json, kind); });
}

// The record of an "items" element's kind name built from `item` and added; false for an unknown
// kind or a record that cannot be built.
bool AddItem(const std::string& type, const JsonNode& item) {
    // The name picks the record class and also serves as the kind in AddNew's log line. Names must
    // match exactly, and no update of an existing record is tried on this path.
    if (type == "castle") return AddNew<CastleCacheResource>(item, type);
    if (type == "wonder") return AddNew<WonderCacheResource>(item, type);
    if (type == "resource") return AddNew<GatherPointCacheResource>(item, type);
    if (type == "gathering") return AddNew<GatheringCacheResource>(item, type);
    if (type == "monster") return AddNew<MonsterCacheResource>(item, type);
    if (type == "fort") return AddNew<MonsterFortCacheResource>(item, type);
    if (type == "wagon") return AddNew<WagonCacheResource>(item, type);
    if (type == "resourceCenter") return AddNew<ResourceCenterCacheResource>(item, type);
    return false;
}

// Anything but an array counts as no marches, so a zone without the key still has its items
// applied.
void AddMarches(const JsonNode* marches) {
    if (marches == nullptr || !marches->is_array()) return;
    for (const JsonNode& march : marches->as_array()) Ports::Get<MapMarchesPort>().AddMarch(march);
}

// Applies one subscribed cell: marches, then items, then the loaded mark. An element without
// "item" is skipped, and AddItem's result is ignored so that one failure does not hold back the
// mark. A zone without "zoneId" still applies its content but marks nothing.
void ApplyZone(const JsonNode& zone) {
    AddMarches(tj::Member(zone, "marches"));
    if (const JsonNode* items = tj::Member(zone, "items"); items != nullptr && items->is_array()) {
        for (const JsonNode& element : items->as_array()) {
            const JsonNode* item = tj::Member(element, "item");
            if (item == nullptr) continue;
            AddItem(tj::Text(tj::Member(element, "type")), *item);
        }
    }
    if (const JsonNode* zoneId = tj::Member(zone, "zoneId")) {
        if (GameManager::HasInstance()) {
            GameManager::Instance()->ZoneMapStatus[tj::Int(zoneId, "zoneId")] = true;
        }
    }
}

// Drops the cached record before the tile goes back to terrain, so the two agree by the time the
// tutorial hears of it.
void ClearTile(GridVector position) {
    MapCacheStore::RemoveMapCacheResourceFromGridPosition(position);
    KingdomGridHandler::ResetTileToTerrain(position);
    // The tutorial's monster leaves its tile when the tutorial's attack on it is over.
    TutorialPort& tutorial = Ports::Get<TutorialPort>();
    if (tutorial.IsTutorialActive()) tutorial.MonsterAttackStepDone();
}

}  // namespace

// The keys are independent: one body may carry several, and each adds its own task. "emptyTile" is
// handled last, so in a body that also carries an object the tile is cleared after that object was
// upserted.
void OnRefreshTile(const JsonNode& body) {
    ScheduleUpsert<CastleCacheResource>(body, "castle", true);
    ScheduleUpsert<WonderCacheResource>(body, "wonder", true);
    ScheduleUpsert<GatherPointCacheResource>(body, "resource", false);
    ScheduleUpsert<GatheringCacheResource>(body, "gathering", false);

    if (tj::Text(tj::Member(body, "type")) == "monster" && tj::Bool(tj::Member(body, "onboarding"))) {
        // These values come from the top level of the body, not from the nested "monster" object.
        // A missing one reads as 0.
        const auto read = [&](std::string_view key) {
            const JsonNode* node = tj::Member(body, key);
            return node != nullptr ? tj::Int(node, key) : 0;
        };
        const std::int32_t x = read("x");
        const std::int32_t y = read("y");
        const std::int32_t k = read("k");
        GameManager::ScheduleTask([x, y, k] {
            Settings& settings = Settings::Instance();
            settings.SetInt("OnboardingMonsterSpanedX", x);
            settings.SetInt("OnboardingMonsterSpanedY", y);
            settings.SetInt("OnboardingMonsterSpanedK", k);
        });
        // Set here rather than in the task above, so the position is already known when the
        // monster's upsert, queued below, runs.
        Game::Instance().ClosestLowLevelMonsterPosition =
            KingdomsHandler::GetGridPositionFromRealKingdom(static_cast<float>(x), static_cast<float>(y), k);
    }

    ScheduleUpsert<MonsterCacheResource>(body, "monster", false);
    ScheduleUpsert<MonsterFortCacheResource>(body, "fort", false);
    ScheduleUpsert<WagonCacheResource>(body, "wagon", false);
    ScheduleUpsert<ResourceCenterCacheResource>(body, "resourceCenter", false);

    if (const JsonNode* empty = tj::Member(body, "emptyTile"); HasMembers(empty)) {
        // A missing coordinate becomes -1 here, not 0: {"x": 7} gives the position (7, -1) and
        // leaves (7, 0) alone.
        const auto coordinate = [&](std::string_view key) {
            const JsonNode* node = tj::Member(empty, key);
            return node != nullptr ? static_cast<float>(tj::Int(node, key)) : -1.0F;
        };
        const GridVector position{coordinate("x"), coordinate("y")};
        GameManager::ScheduleTask([position] { ClearTile(position); });
    }
}

void OnMap(const JsonNode& body) {
    if (GameManager::isOnboardingActive) ++GameManager::onboardingCellsSubscriptionNr;
    const JsonNode* zone = tj::Member(body, "zoneSubscribe");
    const JsonNode* march = tj::Member(body, "refreshMarch");
    // Shared pointers let the inner task reuse the march without copying its JSON again; a null
    // pointer stands for an absent key.
    GameManager::ScheduleTask([zone = zone != nullptr ? std::make_shared<JsonNode>(*zone) : nullptr,
                               march = march != nullptr ? std::make_shared<JsonNode>(*march) : nullptr] {
        if (zone) ApplyZone(*zone);
        if (march) {
            // Queued from inside the zone's task, so the march refresh comes after the zone's own
            // marches. The event follows AddMarch so that its listeners find the march already
            // added.
            GameManager::ScheduleTask([march] {
                Ports::Get<MapMarchesPort>().AddMarch(*march);
                GameManager::UpdateIncomingMarches.Invoke();
            });
        }
    });
}

void OnRefreshKilledMonster(const JsonNode& body) {
    const JsonNode* levelNode = tj::Member(body, "level");
    if (levelNode == nullptr) return;
    const std::int32_t level = tj::Int(levelNode, "killed monster level");
    Game& game = Game::Instance();
    // Without a user the kill counts as one in a normal kingdom.
    const bool superKingdom = game.m_User && KingdomsHandler::IsSuperKingdom(game.m_User->KingdomId);
    if (!game.Monsters) game.Monsters = std::make_shared<Monsters>();
    game.Monsters->SetLastKilledMonsterLevel(
        level, static_cast<std::int32_t>(superKingdom ? KingdomsHandler::MonsterKingdomType::Super
                                                      : KingdomsHandler::MonsterKingdomType::Normal));
    // The level is tested for being negative before the cast, because -1 would turn into
    // 4294967295 as an unsigned key. The flag is only ever raised here; a kill that does not
    // qualify leaves it as it was.
    if (Ports::Get<MapEventTermsPort>().IsMonsterGrowthEventActive() &&
        !GameManager::playerHasMonsterGrowthFundPack && !superKingdom && level >= 0 &&
        Game::MonsterGrowthFundLevelDefinition.contains(static_cast<std::uint32_t>(level))) {
        Game::ShouldShowMonsterGrowthFundNotification = true;
    }
    // Raised from a task, after the level and the flag are stored, so listeners read the new
    // values.
    GameManager::ScheduleTask([] { GameManager::OnRefreshLastKilledMonsterLevel.Invoke(); });
}

}  // namespace bluegray::map_pushes
