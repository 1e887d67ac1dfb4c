#include "city/model/city_config.hpp"

#include <exception>

#include "city/model/build_requirements_data.hpp"
#include "city/model/buildings_types.hpp"
#include "city/model/instant_build_costs.hpp"
#include "city/model/requirements.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray::city_config {
namespace {

void Report(const std::string& text) {
    log::Error("{}", text);
    CrashReporter::Instance().RecordException(text);
}

}  // namespace

void LoadDataFromConfig(Game& game, const ConfigDocument& config) {
    if (!config.IsObject()) return;  // the shared loader has reported it
    if (const JsonNode prices = config.Table("instantBuild"); !prices.is_null()) {
        if (prices.is_array()) {
            game.m_InstantBuildCosts = std::make_shared<InstantBuildCosts>(prices);
        } else {
            Report("the configuration's \"instantBuild\" is not an array; the previous prices stay");
        }
    }
    BuildRequirementsData build;
    if (const JsonNode buildings = config.Table("buildings"); !buildings.is_null())
        build = BuildRequirementsData(buildings);
    ResearchRequirementsData research;
    if (const JsonNode researches = config.Table("researches"); !researches.is_null()) {
        try {
            research = ResearchRequirementsData(researches);
        } catch (const std::exception& e) {
            Report(std::string("the configuration's \"researches\": ") + e.what());
        }
    }
    Game::constructionMaxLevel = build.GetMaxLevel(BuildingsTypes::CASTLE);
    game.m_Requirements = std::make_shared<Requirements>(std::move(build), std::move(research));
}

}  // namespace bluegray::city_config
