#include "city/model/city_config.hpp"

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "city/model/build_requirements_data.hpp"
#include "city/model/buildings_types.hpp"
#include "city/model/instant_build_costs.hpp"
#include "city/model/requirements.hpp"
#include "model/config/config_tables.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/sorted_pairs.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log.hpp"
#include "platform/memory/heap_shares.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray::city_config {
namespace {

void Report(const std::string& text) {
    log::Error("{}", text);
    CrashReporter::Instance().RecordException(text);
}

// The building level table, read a building type at a time; empty when absent, or when the table
// is not an object (logged).
BuildRequirementsData BuildingLevels(const ConfigDocument& config) {
    if (!config.Has("buildings")) return BuildRequirementsData();
    BuildRequirementsData::Builder builder;
    const bool object = config.ForEachMember(
        "buildings", [&](std::string_view key, const JsonNode& type) { builder.Add(key, type); });
    if (!object) log::Error("the configuration's \"buildings\" is not an object: no building levels");
    return builder.Finish();
}

// The research levels by type, each kept as its text in the document and decoded only when read
// (the research subsystem keeps records of its own made from them); none when absent, or when the
// table is not an object or has a key that is not a number (reported).
ResearchRequirementsData ResearchLevelsByType(const ConfigDocument& config) {
    ResearchRequirementsData research;
    if (!config.Has("researches")) return research;
    try {
        std::vector<std::pair<std::int32_t, JsonRef>> levels;
        const bool object = config.ForEachMemberAndText(
            "researches", [&](std::string_view key, const JsonNode&, std::string_view text) {
                levels.emplace_back(ConvertJson::ToInt32(JsonNode(key)), config.KeptText(text));
            });
        if (!object) Report("the configuration's \"researches\": \"researches\" is not an object");
        research.Researches = SortedPairs<std::int32_t, JsonRef>::FromEntries(std::move(levels));
    } catch (const std::exception& e) {
        research.Researches.clear();
        Report(std::string("the configuration's \"researches\": ") + e.what());
    }
    return research;
}

}  // namespace

void LoadDataFromConfig(Game& game, const ConfigDocument& config) {
    if (!config.IsObject()) return;  // the shared loader has reported it
    HeapShares::Part("instantBuild", [&] {
        if (const JsonNode prices = config.Table("instantBuild"); !prices.is_null()) {
            if (prices.is_array()) {
                game.m_InstantBuildCosts = std::make_shared<InstantBuildCosts>(prices);
            } else {
                Report("the configuration's \"instantBuild\" is not an array; the previous prices stay");
            }
        }
    });
    BuildRequirementsData build;
    HeapShares::Part("buildings", [&] { build = BuildingLevels(config); });
    ResearchRequirementsData research;
    HeapShares::Part("researches", [&] { research = ResearchLevelsByType(config); });
    Game::constructionMaxLevel = build.GetMaxLevel(BuildingsTypes::CASTLE);
    game.m_Requirements = std::make_shared<Requirements>(std::move(build), std::move(research));
}

}  // namespace bluegray::city_config
