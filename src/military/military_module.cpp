#include "military/military_module.hpp"

#include "military/research/research_operations.hpp"
#include "military/research/research_table.hpp"

namespace bluegray::military {
namespace {

void InstallResearch(DomainContext& context) {
    context.HandlePush(ResearchOperations::RefreshResearchesRoute,
                       [](const JsonNode& body) { ResearchOperations::OnRefreshResearches(body); });
    // One pass over the two queues, each handler bound to its queue.
    for (std::int32_t queue = 1; queue <= Game::MAX_RESEARCHES; ++queue) {
        context.HandlePush(ResearchOperations::RefreshTimerRoute(queue),
                           [queue](const JsonNode& body) { ResearchOperations::OnRefreshResearchTimer(queue, body); });
        context.HandlePush(ResearchOperations::FinishTimerRoute(queue),
                           [queue](const JsonNode&) { ResearchOperations::OnFinishResearchTimer(queue); });
    }
}

}  // namespace

void MilitaryModule::Install(DomainContext& context) {
    context.Keep(context.Lifecycle().ConfigData.Subscribe(
        [](const JsonNode& config) { ResearchTable::LoadDataFromConfig(config); }));
    context.Keep(context.Lifecycle().Reset.Subscribe([] { ResearchOperations::OnReset(); }));
    context.Provide<ResearchPort>(research_);
    context.Provide<ResearchNamesPort>(research_);
    context.Provide<CityResearchPort>(research_);
    InstallResearch(context);
}

}  // namespace bluegray::military
