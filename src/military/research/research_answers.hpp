// The research subsystem's answers to the layers below: the interface's research queue count, the
// model's research names (the research timer's description), and the city's questions about the
// research level table, the research types, the player's levels and queues, and starting a research
// (the requirements facade and the building windows ask them). Main thread only.
#pragma once

#include "city/ports/city_research_port.hpp"
#include "items/ports/item_research_port.hpp"
#include "model/ports/research_names_port.hpp"
#include "ui/ports/research_port.hpp"

namespace bluegray::military {

class ResearchAnswers : public ResearchPort,
                        public ResearchNamesPort,
                        public CityResearchPort,
                        public ItemResearchPort {
  public:
    // ResearchPort
    int AvailableResearchesQueues() const override;
    bool OpenCollegeWindow() override;
    CollegeTreePaths CollegeTreeItemPaths(std::int32_t category, std::int32_t type) const override;
    // ResearchNamesPort and CityResearchPort
    std::string ResearchName(std::int32_t researchType) const override;
    // ResearchNamesPort
    std::string ResearchNameByStringId(const std::string& stringId) const override;
    TypeAndCategory ResearchTypeOfKey(const std::string& key) const override;

    // CityResearchPort: the level table
    std::optional<IntMap> GetResourcesNeeded(std::int32_t type, std::int32_t level) const override;
    std::optional<IntMap> GetBuildingsNeeded(std::int32_t type, std::int32_t level) const override;
    std::optional<IntMap> GetResearchesNeeded(std::int32_t type, std::int32_t level) const override;
    std::int32_t GetTimeNeeded(std::int32_t type, std::int32_t level) const override;
    std::optional<std::map<std::string, float>> GetRewards(std::int32_t type,
                                                           std::int32_t level) const override;
    std::uint32_t GetRewardPower(std::int32_t type, std::int32_t level) const override;
    std::optional<IntMap> GetRewardItems(std::int32_t type, std::int32_t level) const override;
    std::optional<std::map<std::string, std::int32_t>> GetBonuses(std::int32_t type,
                                                                  std::int32_t level) const override;
    float GetBenefits(std::int32_t type, std::int32_t level) const override;
    float GetTotalBenefits(std::int32_t type, std::int32_t level) const override;
    float GetBonus(std::int32_t type, std::int32_t level) const override;
    float GetTotalBonus(std::int32_t type, std::int32_t level) const override;
    std::vector<std::uint32_t> GetCommanders(std::int32_t type, std::int32_t level) const override;
    std::vector<LevelTotals> Levels(std::int32_t type) const override;

    // CityResearchPort (and ItemResearchPort: the instant research item's texts): the types and the
    // player's levels
    std::string ResearchIcon(std::int32_t type) const override;
    std::string ResearchStringId(std::int32_t type) const override;
    std::int32_t CurrentLevel(std::int32_t type) const override;

    // CityResearchPort: the queues and the starts
    bool IsResearchInProgress() const override;
    std::int32_t GetIdleResearchQueuesCount() const override;
    std::shared_ptr<QueueTimer> GetFastestResearchTimer() const override;
    bool IsResearching(std::int32_t type, std::int32_t level) const override;
    void StartResearch(std::int32_t type, std::int32_t level) override;
    void StartInstantResearch(std::int32_t type, std::int32_t level, std::int32_t gold) override;
};

}  // namespace bluegray::military
