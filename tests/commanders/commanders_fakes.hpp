// The neighbours the commanders' definitions read, as the tests set them: the item catalogue, the
// city's buildings and pictures, and the research table, each provided while the fake lives, and a
// term lookup that answers a few templates and otherwise the key itself.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "city/ports/city_research_port.hpp"
#include "foundation/engine/ports.hpp"
#include "model/ports/buildings_port.hpp"
#include "model/state/texts.hpp"
#include "platform/store/settings.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/city_port.hpp"
#include "ui/ports/items_port.hpp"

namespace bluegray::testing {

struct FakeNeighbours : ItemsPort, CityResearchPort, CityPort, BuildingsPort {
    std::map<std::int32_t, CatalogueEntry> items;
    std::map<std::int32_t, std::string> buildingNames{{1, "Fort"}, {11, "University"}};
    std::map<std::int32_t, std::pair<std::string, std::string>> researches;  // name, icon
    std::map<std::int32_t, std::int32_t> researchLevels;
    std::map<std::string, std::string, std::less<>> terms{
        {"CommanderSourceTextItem", "Collect {AMOUNT} of {ITEM_NAME}"},
        {"CommanderSourceTextBuilding", "Raise {BUILDING_NAME} to level {LEVEL}"},
        {"CommanderSourceTextResearch", "Finish {RESEARCH_NAME}"},
    };

    FakeNeighbours() {
        texts::SetTermLookup([this](std::string_view key, bool) {
            const auto found = terms.find(key);
            return found != terms.end() ? found->second : std::string(key);
        });
    }
    ~FakeNeighbours() override { texts::SetTermLookup({}); }
    FakeNeighbours(const FakeNeighbours&) = delete;

    void AddPart(std::int32_t id, std::int32_t owned, std::uint32_t icon) {
        items[id] = CatalogueEntry{"Part " + std::to_string(id), "commanderTalent" + std::to_string(icon),
                                   owned, icon};
    }

    std::optional<CatalogueEntry> DescribeItem(std::int32_t id) const override {
        const auto found = items.find(id);
        return found == items.end() ? std::nullopt : std::optional<CatalogueEntry>(found->second);
    }
    std::string ResearchName(std::int32_t type) const override {
        const auto found = researches.find(type);
        return found == researches.end() ? std::string() : found->second.first;
    }
    std::string ResearchIcon(std::int32_t type) const override {
        const auto found = researches.find(type);
        return found == researches.end() ? std::string() : found->second.second;
    }
    std::int32_t CurrentLevel(std::int32_t type) const override {
        const auto found = researchLevels.find(type);
        return found == researchLevels.end() ? 0 : found->second;
    }
    std::string BuildingName(std::int32_t type) const override {
        const auto found = buildingNames.find(type);
        return found == buildingNames.end() ? std::string() : found->second;
    }
    // As the city names its pictures: the type's id in lower case and a stage of the level; nothing
    // for a number that is no building type.
    std::string BuildingSpriteName(std::int32_t type, std::int32_t level) const override {
        if (!buildingNames.contains(type)) return {};
        return (type == 1 ? "castle_" : "university_") + std::to_string(level);
    }

    // The benefit of research 39 (the second accessory place) at any level.
    float equipmentSlotBenefit = 0;
    float GetTotalBenefits(std::int32_t type, std::int32_t /*level*/) const override {
        return type == 39 ? equipmentSlotBenefit : 0;
    }
    // The received-items popups shown: supplies or not, then (name, amount) per line.
    std::vector<std::pair<bool, std::vector<std::pair<std::string, std::int32_t>>>> received;
    void ShowCommanderItemsReceived(
        bool supplies, const std::vector<std::pair<ReceivedItem, std::int32_t>>& lines) override {
        std::vector<std::pair<std::string, std::int32_t>> shown;
        for (const auto& [item, amount] : lines) shown.emplace_back(item.Name, amount);
        received.emplace_back(supplies, std::move(shown));
    }

    ScopedPort<ItemsPort> itemsPort{*this};
    ScopedPort<CityResearchPort> researchPort{*this};
    ScopedPort<CityPort> cityPort{*this};
    ScopedPort<BuildingsPort> buildingsPort{*this};
};

// A settings store of its own in a fresh folder for the test's life.
class ScopedSettings {
  public:
    ScopedSettings() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("bluegray-commanders-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(folder_);
        SetDataFolder(folder_);
        Settings::ResetInstance();
    }
    ~ScopedSettings() {
        Settings::ResetInstance();
        SetDataFolder({});
        std::filesystem::remove_all(folder_);
    }
    ScopedSettings(const ScopedSettings&) = delete;

  private:
    std::filesystem::path folder_;
};

}  // namespace bluegray::testing
