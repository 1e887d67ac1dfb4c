// What the city asks of research and troops: the research level table (what a research level
// needs and gives, for the requirements facade, the requirements window and the stats modal), the
// research queues (running, idle, the fastest timer) and starting a research. Provided by the
// research and troops subsystem; without it the table has no research, no research runs, no queue
// is idle and starting one does nothing. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bluegray {

class QueueTimer;

class CityResearchPort {
  public:
    using IntMap = std::map<std::int32_t, std::int32_t>;
    // One level of a research as the stats modal lists it, in the table's order.
    struct LevelTotals {
        std::int32_t Level = 0;
        float TotalBonus = 0;
        float TotalBenefits = 0;
    };

    virtual ~CityResearchPort() = default;

    // ResearchRequirementsData, by research type and level.
    virtual std::optional<IntMap> GetResourcesNeeded(std::int32_t /*type*/, std::int32_t /*level*/) const {
        return std::nullopt;
    }
    virtual std::optional<IntMap> GetBuildingsNeeded(std::int32_t /*type*/, std::int32_t /*level*/) const {
        return std::nullopt;
    }
    virtual std::optional<IntMap> GetResearchesNeeded(std::int32_t /*type*/, std::int32_t /*level*/) const {
        return std::nullopt;
    }
    virtual std::int32_t GetTimeNeeded(std::int32_t /*type*/, std::int32_t /*level*/) const { return 0; }
    virtual std::optional<std::map<std::string, float>> GetRewards(std::int32_t /*type*/,
                                                                   std::int32_t /*level*/) const {
        return std::nullopt;
    }
    virtual std::uint32_t GetRewardPower(std::int32_t /*type*/, std::int32_t /*level*/) const { return 0; }
    virtual std::optional<IntMap> GetRewardItems(std::int32_t /*type*/, std::int32_t /*level*/) const {
        return std::nullopt;
    }
    // One entry: the research's details text with the level's bonus; none below 1.
    virtual std::optional<std::map<std::string, std::int32_t>> GetBonuses(std::int32_t /*type*/,
                                                                          std::int32_t /*level*/) const {
        return std::nullopt;
    }
    virtual float GetBenefits(std::int32_t /*type*/, std::int32_t /*level*/) const { return 0; }
    virtual float GetTotalBenefits(std::int32_t /*type*/, std::int32_t /*level*/) const { return 0; }
    virtual float GetBonus(std::int32_t /*type*/, std::int32_t /*level*/) const { return 0; }
    virtual float GetTotalBonus(std::int32_t /*type*/, std::int32_t /*level*/) const { return 0; }
    virtual std::vector<std::uint32_t> GetCommanders(std::int32_t /*type*/, std::int32_t /*level*/) const {
        return {};
    }
    virtual std::vector<LevelTotals> Levels(std::int32_t /*type*/) const { return {}; }

    // ResearchTypes: the localised name, the icon sprite, the string id and the details text.
    virtual std::string ResearchName(std::int32_t /*type*/) const { return {}; }
    virtual std::string ResearchIcon(std::int32_t /*type*/) const { return {}; }
    virtual std::string ResearchStringId(std::int32_t /*type*/) const { return {}; }
    // The player's current level of the research.
    virtual std::int32_t CurrentLevel(std::int32_t /*type*/) const { return 0; }

    // The queues: a research runs, how many queues are idle, the fastest running timer, and
    // whether the running ones include this type at this level.
    virtual bool IsResearchInProgress() const { return false; }
    virtual std::int32_t GetIdleResearchQueuesCount() const { return 0; }
    virtual std::shared_ptr<QueueTimer> GetFastestResearchTimer() const { return nullptr; }
    virtual bool IsResearching(std::int32_t /*type*/, std::int32_t /*level*/) const { return false; }
    virtual void StartResearch(std::int32_t /*type*/, std::int32_t /*level*/) {}
    virtual void StartInstantResearch(std::int32_t /*type*/, std::int32_t /*level*/, std::int32_t /*gold*/) {}
};

}  // namespace bluegray
