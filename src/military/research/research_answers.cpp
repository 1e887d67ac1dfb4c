/*
 * Forwards questions about research to the level table, the type list, the queue view and the
 * running game, and converts the results to the types that the ports declare. The class adds no
 * fields of its own, so an answer reflects the state at the moment of the call. Questions with an
 * optional result keep "no such record" apart from an empty record, while those with a plain
 * result fold the two together. The two starts are handed to ResearchOperations, whose routines
 * wait for the server, so their return says nothing yet about success.
 */
#include "military/research/research_answers.hpp"

#include <string>

#include "military/research/research_operations.hpp"
#include "military/research/research_queues.hpp"
#include "military/research/research_table.hpp"
#include "military/research/research_types.hpp"

#include "city/ports/city_screens.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "military/city_tiles.hpp"
#include "military/ui/ui_window_college.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::military {
namespace {

const ResearchRequirementsData& Table() {
    return ResearchTable::Current();
}

std::optional<CityResearchPort::IntMap> Copy(const std::optional<ResearchRequirementsData::IntPairs>& found) {
    // A missing record stays nullopt and a found but empty list becomes an empty map, so callers
    // can tell "unknown level" from "nothing needed".
    return found ? std::optional<CityResearchPort::IntMap>(ResearchRequirementsData::ToMap(*found))
                 : std::nullopt;
}

// Valid types run from 0 to Count - 1. Zero passes here, although the search by string id below
// starts at 1.
bool IsKnownType(std::int32_t type) {
    return type >= 0 && type < ResearchTypes::Count;
}

}  // namespace

int ResearchAnswers::AvailableResearchesQueues() const {
    return ResearchQueues::Of().AvailableResearchesQueues();
}

bool ResearchAnswers::OpenCollegeWindow() {
    const auto tile = city_tiles::GetBuildingTileId(city_tiles::UNIVERSITY);
    ScreenManager* screens = ScreenManager::Find();
    // Both the tile and the screen manager are checked before anything changes, so a false return
    // leaves the open screens and the active tile as they were.
    if (!tile || screens == nullptr) return false;
    screens->HideAll();
    // Must come before the show: the building details window opens on the active tile, so setting
    // it afterwards would open the window on the previously chosen building.
    GameManager::activeTileId = *tile;
    screens->HideAllAndShow(city_screens::BuildingDetails);
    return true;
}

ResearchPort::CollegeTreePaths ResearchAnswers::CollegeTreeItemPaths(std::int32_t category,
                                                                     std::int32_t type) const {
    // Has is asked before Get because the college window may not be registered. Without the
    // window, its scroll view or the scroll's content there is no path to build, and all three
    // paths come back empty.
    if (!ServiceLocator::Has<UIWindowCollege>()) return {};
    const UIWindowCollege* college = ServiceLocator::Get<UIWindowCollege>();
    const ScrollRect* scroll = college->_scrollRect.Get();
    const RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return {};
    const ToggleGroup* tabs = college->_toggleGroup.Get();
    // The item's path is composed and not looked up: the content's path, then the category's tree
    // name, then the type's name, joined by "/". It is right only while the tree's objects carry
    // those same names. A missing tab group empties the third path alone.
    return {content->Object().Path() + "/" +
                UIWindowCollege::TreeName(static_cast<ResearchTypes::Category>(category)) + "/" +
                std::string(ResearchTypes::Name(type)),
            scroll->Object().Path(), tabs != nullptr ? tabs->Object().Path() : std::string()};
}

std::string ResearchAnswers::ResearchName(std::int32_t researchType) const {
    return ResearchTypes::names(researchType);
}

std::string ResearchAnswers::ResearchNameByStringId(const std::string& stringId) const {
    // Stops here so that an empty id cannot match a type whose own string id is empty.
    if (stringId.empty()) return {};
    // Type 0 is left out of the search, and the lowest matching type wins. An id that matches none
    // gives an empty name.
    for (std::int32_t type = 1; type < ResearchTypes::Count; ++type) {
        if (ResearchTypes::stringId(type) == stringId) return ResearchTypes::names(type);
    }
    return {};
}

ResearchNamesPort::TypeAndCategory ResearchAnswers::ResearchTypeOfKey(const std::string& key) const {
    const ResearchTypes::Type type = ResearchTypes::GetResearchType(key);
    // The category is derived from the type just found, so the two parts of the answer belong
    // together.
    return {static_cast<std::int32_t>(type), static_cast<std::int32_t>(ResearchTypes::GetCategory(type))};
}

std::optional<CityResearchPort::IntMap> ResearchAnswers::GetResourcesNeeded(std::int32_t type,
                                                                            std::int32_t level) const {
    return Copy(Table().GetResourcesNeeded(type, level));
}
std::optional<CityResearchPort::IntMap> ResearchAnswers::GetBuildingsNeeded(std::int32_t type,
                                                                            std::int32_t level) const {
    return Copy(Table().GetBuildingsNeeded(type, level));
}
std::optional<CityResearchPort::IntMap> ResearchAnswers::GetResearchesNeeded(std::int32_t type,
                                                                             std::int32_t level) const {
    return Copy(Table().GetResearchesNeeded(type, level));
}
std::int32_t ResearchAnswers::GetTimeNeeded(std::int32_t type, std::int32_t level) const {
    // This is the table's time before the research-speed bonus.
    // ResearchOperations::NewResearchRealTime turns it into the time that the player really waits.
    return Table().GetTimeNeeded(type, level);
}
std::optional<std::map<std::string, float>> ResearchAnswers::GetRewards(std::int32_t type,
                                                                        std::int32_t level) const {
    return Table().GetRewards(type, level);
}
std::uint32_t ResearchAnswers::GetRewardPower(std::int32_t type, std::int32_t level) const {
    return Table().GetRewardPower(type, level);
}
std::optional<CityResearchPort::IntMap> ResearchAnswers::GetRewardItems(std::int32_t type,
                                                                        std::int32_t level) const {
    return Copy(Table().GetRewardItems(type, level));
}
std::optional<std::map<std::string, std::int32_t>> ResearchAnswers::GetBonuses(std::int32_t type,
                                                                               std::int32_t level) const {
    return Table().GetBonuses(type, level);
}
float ResearchAnswers::GetBenefits(std::int32_t type, std::int32_t level) const {
    // The port declares float, so the table's number is converted explicitly, here and in the
    // three getters that follow.
    return static_cast<float>(Table().GetBenefits(type, level));
}
float ResearchAnswers::GetTotalBenefits(std::int32_t type, std::int32_t level) const {
    return static_cast<float>(Table().GetTotalBenefits(type, level));
}
float ResearchAnswers::GetBonus(std::int32_t type, std::int32_t level) const {
    return static_cast<float>(Table().GetBonus(type, level));
}
float ResearchAnswers::GetTotalBonus(std::int32_t type, std::int32_t level) const {
    return static_cast<float>(Table().GetTotalBonus(type, level));
}
std::vector<std::uint32_t> ResearchAnswers::GetCommanders(std::int32_t type, std::int32_t level) const {
    const auto found = Table().GetCommanders(type, level);
    // Unlike the optional answers above, a missing record gives an empty list here, so the caller
    // cannot tell it from a level without commanders.
    return found ? std::vector<std::uint32_t>(found->begin(), found->end()) : std::vector<std::uint32_t>{};
}

std::vector<CityResearchPort::LevelTotals> ResearchAnswers::Levels(std::int32_t type) const {
    std::vector<LevelTotals> levels;
    for (const ResearchRequirementLevel& record : Table().Levels(type)) {
        // The level number is taken from the record and not from its position, so callers should
        // look for the Level value and not index by it.
        levels.push_back(
            {record.Level, static_cast<float>(record.TotalBonus), static_cast<float>(record.TotalBenefits)});
    }
    return levels;
}

std::string ResearchAnswers::ResearchIcon(std::int32_t type) const {
    // The range is checked first so that a number outside the known types yields an empty string
    // and never reaches the type list. The string id below follows the same rule.
    return IsKnownType(type) ? ResearchTypes::Icons(type) : std::string();
}
std::string ResearchAnswers::ResearchStringId(std::int32_t type) const {
    return IsKnownType(type) ? ResearchTypes::stringId(type) : std::string();
}
std::int32_t ResearchAnswers::CurrentLevel(std::int32_t type) const {
    return ResearchTable::CurrentLevel(Game::Instance(), type);
}

bool ResearchAnswers::IsResearchInProgress() const {
    return ResearchQueues::Of().IsResearchInProgress();
}
std::int32_t ResearchAnswers::GetIdleResearchQueuesCount() const {
    return ResearchQueues::Of().GetIdleResearchQueuesCount();
}
std::shared_ptr<QueueTimer> ResearchAnswers::GetFastestResearchTimer() const {
    return ResearchQueues::Of().GetFastestResearchTimer();
}

bool ResearchAnswers::IsResearching(std::int32_t type, std::int32_t level) const {
    const ResearchQueues queues = ResearchQueues::Of();
    // Queues are numbered from 1, and only those now available to the player are looked at. A
    // timer counts while it has time left and both type and level match: with type 5, level 3 and
    // 40 left in queue 2, the answer is true for (5, 3) but false for (5, 2), and false for both
    // once the time reaches 0.
    for (std::int32_t queue = 1; queue <= queues.AvailableResearchesQueues(); ++queue) {
        const auto timer = queues.Timer(queue);
        if (timer && timer->TimeLeft() > 0 && timer->TypeId == type && timer->Level == level) return true;
    }
    return false;
}

void ResearchAnswers::StartResearch(std::int32_t type, std::int32_t level) {
    // The level is the one to be reached, not the one held now.
    ResearchOperations::StartResearch(type, level);
}
void ResearchAnswers::StartInstantResearch(std::int32_t type, std::int32_t level, std::int32_t gold) {
    ResearchOperations::StartInstantResearch(type, level, gold);
}

}  // namespace bluegray::military
