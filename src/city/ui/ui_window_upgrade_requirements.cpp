/*
 * Draws the window that tells what a building or research level needs and what it gives. A Show
 * call records the request and runs LoadData, which sets up the status helper, reads the selected
 * type and level back from it and hands them to the requirements, stats and rewards helpers. The
 * requirements and rewards helpers gather row data at once but draw it only when forced or when
 * enabled. After drawing, the requirements helper stores the result of its check in the window and
 * has the status helper update the buttons. While shown, the window reloads when items are bought
 * or used.
 */
#include "city/ui/ui_window_upgrade_requirements.hpp"

#include <algorithm>
#include <cctype>

#include "city/model/buildings_types.hpp"
#include "city/model/city_items.hpp"
#include "city/model/game_buildings.hpp"
#include "city/ports/city_research_port.hpp"
#include "city/ui/building_window_actions.hpp"
#include "city/ui/ui_upgrade_requirements_status_helper.hpp"
#include "city/ui/ui_upgrade_stats_helper.hpp"
#include "city/view/building_indicators.hpp"
#include "core/accounts/ui_modal_connect.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/ports/accounts_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "items/ports/items_windows.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using RowType = UIUpgradeRequirementsHelper::RequirementRowType;
using RequirementType = Requirements::RequirementType;
namespace bw = building_windows;

// Takes a pointer to member, so one lookup serves whichever atlas the caller names. The result
// points into the ResourcesHelper found in the scene and is valid only while that object lives; it
// is null when there is none.
const WidgetAtlas* Atlas(WidgetAtlas ResourcesHelper::*which) {
    ResourcesHelper* resources = FindObjectOfType<ResourcesHelper>();
    return resources != nullptr ? &(resources->*which) : nullptr;
}

// Example: the name "Farm" and level 3 give "Farm Level 3" where the localized term reads "Level".
std::string LevelLine(const std::string& name, std::int32_t level) {
    return name + " " + texts::Term("Level") + " " + std::to_string(level);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is required: std::tolower is undefined for negative values other
    // than EOF, and a plain char can be negative for bytes above 127.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Research and item rows share one name, and so do special and timer rows, so two types can meet
// under one name and only the numbering in AddRequirementRow tells them apart. Null leaves the
// copy with the name it has.
const char* RowName(RowType type) {
    switch (type) {
        case RowType::Research:
        case RowType::Item:
            return "0002";
        case RowType::Building:
            return "0003";
        case RowType::Resource:
            return "0004";
        case RowType::Special:
        case RowType::TimerInProgress:
            return "0001";
        default:
            return nullptr;
    }
}

// The rows stand one below the other from the top of their container.
void StackRow(SceneObject& row, std::size_t index) {
    RectTransform* rect = row.GetComponent<RectTransform>();
    const RectTransform* parent =
        row.Parent() != nullptr ? row.Parent()->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return;
    // Positions count from the parent's centre, so half its height is its top edge. Without a
    // parent rect the stack starts at the centre instead.
    const float top = parent != nullptr ? parent->sizeDelta.y / 2 : 0;
    // The half step places the row's centre, not its edge. In a container 540 high with rows of
    // 90, top is 270: row 0 is centred at 225, row 1 at 135 and row 5 at -225, which fills the
    // container exactly. A seventh row would lie below it.
    rect->anchoredPosition = {0, top - rect->sizeDelta.y * (static_cast<float>(index) + 0.5f)};
}

void DestroyRows(std::vector<Weak<SceneObject>>& rows) {
    for (const auto& row : rows) {
        // Inactive first: a row's ticker stops at once, before the row's record goes.
        if (SceneObject* object = row.Get()) {
            object->SetActive(false);
            Destroy(object);
        }
    }
    rows.clear();
}

}  // namespace

// ---- UIUpgradeRequirementsHelperComponent ----

void UIUpgradeRequirementsHelperComponent::OnEnable() {
    // Draws what SetRequirements gathered earlier. A load without forceRefresh gets its rows on
    // this path.
    LoadRequirements();
}

void UIUpgradeRequirementsHelperComponent::OnDisable() {
    // The gathered data stays in _data, so enabling again can redraw the rows without a new
    // SetRequirements.
    RemoveRows();
}

void UIUpgradeRequirementsHelperComponent::RemoveRows() {
    DestroyRows(rows_);
}

void UIUpgradeRequirementsHelperComponent::SetRequirements(RequirementType type, std::int32_t selectedType,
                                                           std::int32_t selectedTypeLevel,
                                                           bool forceRefresh) {
    // The rows go before the data: clearing _data releases the records, and a running row may
    // still be using its own.
    RemoveRows();
    _data.clear();
    _requirementType = type;
    _selectedType = selectedType;
    _selectedTypeLevel = selectedTypeLevel;
    _forceRefreshRequirements = forceRefresh;
    GetRequirements();
}

void UIUpgradeRequirementsHelperComponent::GetRequirements() {
    // With None nothing is gathered and nothing is redrawn, even when a refresh is forced.
    if (_requirementType == RequirementType::None) return;
    if (_requirementType == RequirementType::Research) AddResearchRequirement();
    // The order of these calls decides the order of the rows on screen among those of equal
    // status, because LoadRequirements sorts stably and by status alone.
    AddBuildingRequirement();
    AddItemRequirement();
    AddResourceRequirement();
    AddSpecialRequirements();
    // Needed when the component is already enabled, since OnEnable will not run again to draw the
    // new data.
    if (_forceRefreshRequirements) LoadRequirements();
}

void UIUpgradeRequirementsHelperComponent::Add(RowType type, UpgradeRequirementRowData data) {
    if (data.Status) data.Callback = nullptr;  // met rows have no tap action
    // The shared pointer keeps each record at one address while the vector grows and is sorted;
    // the rows are set up from a reference to that record.
    _data.emplace_back(type, std::make_shared<UpgradeRequirementRowData>(std::move(data)));
}

void UIUpgradeRequirementsHelperComponent::AddResearchRequirement() {
    const CityResearchPort& research = Ports::Get<CityResearchPort>();
    const auto needed = research.GetResearchesNeeded(_selectedType, _selectedTypeLevel);
    // No entry means that nothing is required, so no row is added.
    if (!needed) return;
    Weak<UIUpgradeRequirementsHelperComponent> self(this);
    for (const auto& [type, level] : *needed) {
        UpgradeRequirementRowData data;
        data.Status = research.CurrentLevel(type) >= level;
        data.Text = bw::Coloured(data.Status, LevelLine(research.ResearchName(type), level));
        data.IconName = research.ResearchIcon(type);
        data.Atlas = Atlas(&ResourcesHelper::ResearchAtlas);
        // Tapping an unmet research turns this same window to that research. The component is held
        // weakly, as the row's callback must not assume that it still exists.
        data.Callback = [self, type = type] {
            if (auto* helper = self.Get()) helper->OpenRequiredResearchWindow(type);
        };
        Add(RowType::Research, std::move(data));
    }
}

void UIUpgradeRequirementsHelperComponent::AddBuildingRequirement() {
    // Without a requirements table the lookup yields nullopt, the same as a level that needs
    // nothing. The item and resource lookups below follow the same pattern.
    const auto& requirements = Game::Instance().m_Requirements;
    const auto needed =
        requirements ? requirements->GetBuildingsNeeded(_requirementType, _selectedType, _selectedTypeLevel)
                     : std::nullopt;
    if (!needed) return;
    const auto& best = Game::Instance().m_BuildingsMaxLevel;
    for (const auto& [type, level] : *needed) {
        const auto found = best.find(type);
        UpgradeRequirementRowData data;
        // A type missing from the map counts as not built, so it fails whatever level is asked
        // for. With level 5 recorded, a need of 5 is met and a need of 6 is not.
        data.Status = found != best.end() && found->second >= level;
        // The range check guards the index into the name table. A type outside it still gets a
        // row, with an empty name, and still counts in the final check.
        const std::string name = BuildingsTypes::IsType(type)
                                     ? BuildingsTypes::names()[static_cast<std::size_t>(type)]
                                     : std::string();
        data.Text = bw::Coloured(data.Status, LevelLine(name, level));
        const std::string_view id =
            BuildingsTypes::IsType(type) ? BuildingsTypes::stringId()[static_cast<std::size_t>(type)] : "";
        // Joins the lower-cased id and the icon step for the needed level, which need not equal
        // the level itself: an id "Farm" with step 2 gives "farm_2".
        data.IconName = Lower(id) + "_" + std::to_string(Utils::GetBuildingLevelIcon(level, type));
        // The captures are written as initializers because a structured binding cannot be captured
        // by its plain name before C++20. They are copies, so the callback does not depend on the
        // loop's data.
        data.Callback = [type = type, level = level] { GuideToBuildingOnMap(type, level); };
        Add(RowType::Building, std::move(data));
    }
}

void UIUpgradeRequirementsHelperComponent::AddItemRequirement() {
    const auto& requirements = Game::Instance().m_Requirements;
    const auto needed =
        requirements ? requirements->GetItemsNeeded(_requirementType, _selectedType, _selectedTypeLevel)
                     : std::nullopt;
    if (!needed) return;
    for (const auto& [id, amount] : *needed) {
        const std::shared_ptr<Item> item = Ports::Get<ItemCataloguePort>().GetItem(id);
        const std::int32_t owned = city_items::GetItemsNoOwned(id);
        UpgradeRequirementRowData data;
        // Owning 3 of 5 is unmet and reads "3 / 5"; owning exactly 5 is met.
        data.Status = owned >= amount;
        // An id the catalogue does not know is named by its number, so the row still says what is missing.
        // The title is the server's text: escaped before it meets the row's colour markup.
        const std::string title = item ? Utils::EscapeRichText(item->GetTitle()) : "#" + std::to_string(id);
        data.Text = bw::Coloured(
            data.Status, title + " " + Utils::FormatNumber(owned) + " / " + Utils::FormatNumber(amount));
        data.IconName = item ? item->GetIconSpriteName() : std::string();
        data.Atlas = Atlas(&ResourcesHelper::GameItems);
        // Passes the full amount needed, not the shortfall, unlike the resource rows. The callback
        // shares ownership of the item; for an id unknown to the catalogue the pointer is null.
        data.Callback = [item, amount = amount] { OpenItemsWindow(item, amount); };
        Add(RowType::Item, std::move(data));
    }
}

void UIUpgradeRequirementsHelperComponent::AddResourceRequirement() {
    const auto& requirements = Game::Instance().m_Requirements;
    const auto needed =
        requirements ? requirements->GetResourcesNeeded(_requirementType, _selectedType, _selectedTypeLevel)
                     : std::nullopt;
    if (!needed) return;
    for (const auto& [type, amount] : *needed) {
        const auto resource = Game::Instance().getResource(type);
        // A resource the game has no record of counts as 0 held, so its row is unmet for a
        // positive amount.
        const std::int64_t have = resource ? static_cast<std::int64_t>(resource->Amount()) : 0;
        UpgradeRequirementRowData data;
        data.Status = have >= amount;
        // The icon follows the map-gather type that belongs to this resource, not the type itself.
        // A negative value turns into a huge index through the cast, so the single size check
        // below catches both ends of the range and falls back to an empty id.
        const auto gather = static_cast<std::size_t>(ResourcesTypes::GetMapGatherResourceType(type));
        const std::string_view id =
            gather < ResourcesTypes::stringId.size() ? ResourcesTypes::stringId[gather] : "";
        data.IconName = Lower(id) + "_l";
        data.Atlas = Atlas(&ResourcesHelper::GameItems);
        // No text is set for this row type; the type and the needed amount travel in this record
        // instead.
        data.ResourceRowData = ResourceRowData{type, amount};
        // Example: needing 500 and having 320 leaves 180. When more is held than needed the
        // difference is negative and is raised to 0.
        const auto missing = static_cast<std::int32_t>(std::max<std::int64_t>(0, amount - have));
        data.Callback = [type = type, missing] { OpenRequiredResourcesWindow(type, missing); };
        Add(RowType::Resource, std::move(data));
    }
}

void UIUpgradeRequirementsHelperComponent::AddSpecialRequirements() {
    // Applies to the gold mine at every level, since only the type is tested. The row is met once
    // the account is connected to Facebook.
    if (_requirementType == RequirementType::Construction && _selectedType == BuildingsTypes::GOLD_MINE) {
        UpgradeRequirementRowData data;
        data.Status = Ports::Get<AccountsPort>().IsFbAuthenticated();
        data.Text = bw::Coloured(data.Status, texts::Term("ConnectToFacebook"));
        data.IconName = "fb_menu_icon";
        data.Atlas = Atlas(&ResourcesHelper::GameAtlas);
        data.Callback = [] { OpenConnectToFacebookModal(); };
        Add(RowType::Special, std::move(data));
    }
    // With no free builder the row informs and offers a speed-up, but does not hold the buttons
    // back: AddRequirementRow marks timer rows so that the check passes over them. The research
    // part below works in the same way.
    if (_requirementType == RequirementType::Construction && GameBuildings::Of().GetFreeBuilder() == 0) {
        const auto fastest = GameBuildings::Of().GetFastestBuildTimer();
        UpgradeRequirementRowData data;
        data.Text = texts::Term("BuildingInProgress");
        data.IconName = "construction_icon";
        data.Atlas = Atlas(&ResourcesHelper::GameAtlas);
        // For timer rows the first field is 0 and the second carries the time left when the data
        // was gathered, or 0 when no timer is running.
        data.ResourceRowData = ResourceRowData{0, fastest ? fastest->TimeLeft() : 0};
        data.Callback = [] { OpenBuildingSpeedUpWindow(); };
        Add(RowType::TimerInProgress, std::move(data));
    }
    // Tests for idle queues, so the row appears only when every research queue is taken; one idle
    // queue is enough to leave it out.
    if (_requirementType == RequirementType::Research &&
        Ports::Get<CityResearchPort>().GetIdleResearchQueuesCount() == 0) {
        const auto fastest = Ports::Get<CityResearchPort>().GetFastestResearchTimer();
        UpgradeRequirementRowData data;
        data.Text = texts::Term("ResearchInProgress");
        data.IconName = "research_icon";
        data.Atlas = Atlas(&ResourcesHelper::GameAtlas);
        data.ResourceRowData = ResourceRowData{0, fastest ? fastest->TimeLeft() : 0};
        data.Callback = [] { OpenResearchSpeedUpWindow(); };
        Add(RowType::TimerInProgress, std::move(data));
    }
}

void UIUpgradeRequirementsHelperComponent::LoadRequirements() {
    if (SceneObject* title = _title.Get()) title->SetActive(!_data.empty());
    // A forced load can be followed by OnEnable, and both end up here. Removing the rows first
    // keeps the second pass from adding them twice.
    RemoveRows();
    // Sorts unmet before met and keeps the gathering order within each group: met A, unmet B, met
    // C, unmet D becomes B, D, A, C.
    std::stable_sort(_data.begin(), _data.end(),
                     [](const Row& a, const Row& b) { return !a.second->Status && b.second->Status; });
    for (auto& [type, data] : _data) AddRequirementRow(type, *data);
    // Has to come after the rows are added, because AddRequirementRow sets IgnoreStatus on the
    // timer records and the check reads it.
    CheckIfRequirementsAreMet();
}

void UIUpgradeRequirementsHelperComponent::AddRequirementRow(RowType type, UpgradeRequirementRowData& data) {
    UIComponentDynamicValuesRow* templateRow = _upgradeRequirementRow.Get();
    SceneObject* parent = _requirementScrollRect.Get();
    // Without a template or a container no row is drawn, but the data stays in _data and the check
    // still runs over it.
    if (templateRow == nullptr || parent == nullptr) return;
    SceneObject* copy = InstantiateWithReferences(templateRow->Object(), parent);
    // Rows of one type share the type's name: the later ones are numbered, so a path names each.
    if (const char* name = RowName(type)) views::NameUniquely(*copy, name);
    // The size is the index of this row only because the copy joins rows_ afterwards.
    StackRow(*copy, rows_.size());
    // The template is kept inactive, so its copy has to be switched on.
    copy->SetActive(true);
    rows_.emplace_back(copy);
    // What the running timer's first tick does as it is drawn: a busy builder or research queue
    // never blocks the buttons, also before the row's ticker has run.
    if (type == RowType::TimerInProgress) data.IgnoreStatus = true;
    if (auto* row = copy->GetComponent<UIComponentDynamicValuesRow>())
        row->SetForUpgradeRequirement(type, data);
}

void UIUpgradeRequirementsHelperComponent::CheckIfRequirementsAreMet() {
    // A record blocks only when it is unmet and not ignored, so an empty list counts as met. A met
    // building row with an ignored timer row gives true; adding an unmet resource row gives false.
    const bool met = std::none_of(_data.begin(), _data.end(), [](const Row& row) {
        return !row.second->Status && !row.second->IgnoreStatus;
    });
    UIWindowUpgradeRequirements* window = _window.Get();
    if (window == nullptr) return;
    // Stored before the buttons are updated, so that whatever reads the flag during
    // SetButtonsStatus finds the new result.
    window->AreRequirementsMet = met;
    if (auto* status = window->_uiUpgradeRequirementsStatusHelper.Get()) status->SetButtonsStatus();
}

// Follows the drawing order, unmet rows first. Destroyed rows are left out, while a live copy
// without the component yields a null entry.
std::vector<UIComponentDynamicValuesRow*> UIUpgradeRequirementsHelperComponent::Rows() const {
    std::vector<UIComponentDynamicValuesRow*> rows;
    for (const auto& row : rows_) {
        if (SceneObject* object = row.Get())
            rows.push_back(object->GetComponent<UIComponentDynamicValuesRow>());
    }
    return rows;
}

// The refresh is forced because the window is already open: its helpers are enabled and would not
// draw the new data by themselves.
void UIUpgradeRequirementsHelperComponent::OpenRequiredResearchWindow(std::int32_t researchType) {
    if (UIWindowUpgradeRequirements* window = _window.Get())
        window->ShowResearchRequirements(researchType, true);
}

void UIUpgradeRequirementsHelperComponent::GuideToBuildingOnMap(std::int32_t buildingType,
                                                                std::int32_t level) {
    // The windows are hidden first, since they would cover the building that the player is being
    // led to. The city view is opened only if it is not active yet, and the guide starts after
    // that.
    bw::HideAll();
    if (GameManager* controller = GameManager::Instance();
        controller != nullptr && !controller->IsCityViewActive()) {
        controller->OpenCityView();
    }
    building_indicators::GuideBuildingUpgrade(buildingType, level);
}

void UIUpgradeRequirementsHelperComponent::OpenItemsWindow(const std::shared_ptr<Item>& item,
                                                           std::int32_t amount) {
    if (bw::Screens() == nullptr) return;
    // The lower bound protects the conversion: -1 cast to a 32-bit unsigned type would ask for
    // 4294967295 items.
    items_windows::OpenSpecificInventory(static_cast<std::uint32_t>(std::max(amount, 0)), item);
}

void UIUpgradeRequirementsHelperComponent::OpenRequiredResourcesWindow(std::int32_t resourceType,
                                                                       std::int32_t missingAmount) {
    // Nothing is opened while there is no screen manager.
    if (bw::Screens() != nullptr) {
        items_windows::OpenResourcesWindow(resourceType,
                                           static_cast<std::uint32_t>(std::max(missingAmount, 0)));
    }
}

void UIUpgradeRequirementsHelperComponent::OpenConnectToFacebookModal() {
    bw::ShowScreen(UIModalFacebookConnect::kScreenName, false);
}

void UIUpgradeRequirementsHelperComponent::OpenBuildingSpeedUpWindow() {
    // The timer is looked up at the tap and not taken from the row, since the one that was fastest
    // when the row was made may have ended meanwhile.
    bw::OpenSpeedUps(GameBuildings::Of().GetFastestBuildTimer(), false);
}

void UIUpgradeRequirementsHelperComponent::OpenResearchSpeedUpWindow() {
    bw::OpenSpeedUps(Ports::Get<CityResearchPort>().GetFastestResearchTimer(), false);
}

// ---- Rewards ----

void UIUpgradeRewardRow::Set(const UpgradeRewardRowData& data) {
    if (Image* icon = _rewardIcon.Get()) {
        icon->spriteName = data.IconName;
        // Without a ResourcesHelper in the scene there is no atlas, and the icon gets an empty
        // atlas name.
        icon->atlasName = data.Atlas != nullptr ? data.Atlas->name : std::string();
    }
    views::SetText(_rewardNameLabel, data.Text);
    views::SetText(_valueLabel, Utils::FormatNumberKiloSmall(static_cast<std::int64_t>(data.Value)));
}

void UIUpgradeRewardsHelper::OnEnable() {
    // LoadRewards only appends, and a forced SetRewards may already have drawn rows, so they are
    // cleared here to avoid showing each reward twice.
    ClearRewards();
    LoadRewards();
}

void UIUpgradeRewardsHelper::OnDisable() {
    ClearRewards();
}

void UIUpgradeRewardsHelper::SetRewards(RequirementType type, std::int32_t selectedType,
                                        std::int32_t selectedTypeLevel, bool forceRefresh) {
    // Only the data is replaced at this point. Rows already drawn stay until GetRewards redraws
    // them or the component is enabled or disabled; they were filled by Set and do not refer to
    // _data.
    _data.clear();
    _requirementType = type;
    _selectedType = selectedType;
    _selectedTypeLevel = selectedTypeLevel;
    _forceRefreshRewards = forceRefresh;
    GetRewards();
}

void UIUpgradeRewardsHelper::GetRewards() {
    AddPowerItem();
    AddXpItem();
    // Without the refresh the data waits for OnEnable, as it does for the requirements.
    if (_forceRefreshRewards) {
        ClearRewards();
        LoadRewards();
    }
}

void UIUpgradeRewardsHelper::AddPowerItem() {
    const auto& requirements = Game::Instance().m_Requirements;
    const std::uint32_t power =
        requirements ? requirements->GetRewardPower(_requirementType, _selectedType, _selectedTypeLevel) : 0;
    // Zero power, which is also the result without a requirements table, adds no row.
    if (power == 0) return;
    _data.push_back({"power_s", texts::Term("Power"), power, Atlas(&ResourcesHelper::GameItems)});
}

// Adds a row for each reward item in the table that the catalogue knows, whatever kind of item it
// is.
void UIUpgradeRewardsHelper::AddXpItem() {
    const auto& requirements = Game::Instance().m_Requirements;
    const auto items = requirements
                           ? requirements->GetRewardItems(_requirementType, _selectedType, _selectedTypeLevel)
                           : std::nullopt;
    if (!items) return;
    for (const auto& [id, amount] : *items) {
        const std::shared_ptr<Item> item = Ports::Get<ItemCataloguePort>().GetItem(id);
        // An unknown reward is left out, whereas an unknown required item is shown by its number.
        // No check depends on the rewards, so the omission affects only the display.
        if (!item) continue;
        // A negative amount is raised to 0 before it becomes unsigned, where it would turn into a
        // huge number.
        _data.push_back({item->GetIconSpriteName(), item->GetTitle(),
                         static_cast<std::uint32_t>(std::max(amount, 0)),
                         Atlas(&ResourcesHelper::GameItems)});
    }
}

void UIUpgradeRewardsHelper::LoadRewards() {
    if (SceneObject* title = _title.Get()) title->SetActive(!_data.empty());
    for (const UpgradeRewardRowData& data : _data) AddRewardRow(data);
}

void UIUpgradeRewardsHelper::ClearRewards() {
    DestroyRows(rows_);
}

void UIUpgradeRewardsHelper::AddRewardRow(const UpgradeRewardRowData& data) {
    UIUpgradeRewardRow* templateRow = _uiUpgradeRewardRow.Get();
    SceneObject* parent = _verticalLayoutGroup.Get();
    if (templateRow == nullptr || parent == nullptr) return;
    // This is a plain copy, so the references to its label, value and icon are set by hand below
    // before Set writes to them.
    SceneObject* copy = Instantiate(templateRow->Object(), parent);
    StackRow(*copy, rows_.size());
    copy->SetActive(true);
    rows_.emplace_back(copy);
    if (auto* row = copy->GetComponent<UIUpgradeRewardRow>()) {
        // The template's parts, found again in the copy by name.
        row->_rewardNameLabel =
            Weak<Text>(copy->Find("Name") ? copy->Find("Name")->GetComponent<Text>() : nullptr);
        row->_valueLabel =
            Weak<Text>(copy->Find("Value") ? copy->Find("Value")->GetComponent<Text>() : nullptr);
        row->_rewardIcon =
            Weak<Image>(copy->Find("Icon") ? copy->Find("Icon")->GetComponent<Image>() : nullptr);
        row->Set(data);
    }
}

// ---- UIWindowUpgradeRequirements ----

UIWindowUpgradeRequirements* UIWindowUpgradeRequirements::Find() {
    ScreenManager* screens = bw::Screens();
    if (screens == nullptr) return nullptr;
    // The result is null when the name is not registered, when the screen has been destroyed,
    // since dynamic_cast of a null pointer gives null, and when the screen is of another type.
    const auto found = screens->Screens().find(kScreenName);
    return found != screens->Screens().end() ? dynamic_cast<UIWindowUpgradeRequirements*>(found->second.Get())
                                             : nullptr;
}

// The selection is kept in the status helper alone and read from there each time, so the window
// holds no second copy that could differ. The result is 0 without a helper.
std::int32_t UIWindowUpgradeRequirements::_selectedType() const {
    auto* status = _uiUpgradeRequirementsStatusHelper.Get();
    return status != nullptr ? status->GetSelectedType() : 0;
}

std::int32_t UIWindowUpgradeRequirements::_selectedTypeLevel() const {
    auto* status = _uiUpgradeRequirementsStatusHelper.Get();
    return status != nullptr ? status->GetSelectedTypeLevel() : 0;
}

// Returns false when the status helper is missing or does not accept the level; the rows and the
// title are then left as they were. On success the data is gathered but not drawn, so the caller
// can still decide to show the window.
bool UIWindowUpgradeRequirements::ShowConstructionRequirements(std::int32_t buildingLevel) {
    _requirementType = RequirementType::Construction;
    _buildingLevel = buildingLevel;
    return LoadData(false);
}

// Unlike the construction variant it reports no result; for research, LoadData fails only when the
// status helper is missing.
void UIWindowUpgradeRequirements::ShowResearchRequirements(std::int32_t researchType, bool forceRefresh) {
    _requirementType = RequirementType::Research;
    _researchType = researchType;
    LoadData(forceRefresh);
}

bool UIWindowUpgradeRequirements::LoadData(bool forceRefresh) {
    auto* status = _uiUpgradeRequirementsStatusHelper.Get();
    if (status == nullptr) return false;
    if (_requirementType == RequirementType::Construction) {
        // Stops before the other helpers are touched, so they do not mix a refused request with
        // the current selection.
        if (!status->SetupConstruction(_buildingLevel)) return false;
    } else {
        status->SetupResearch(_researchType);
    }
    // Read back only after the setup, which settles the selection. For construction the window
    // passes just a level, so the building type is known from here alone.
    const std::int32_t type = status->GetSelectedType();
    const std::int32_t level = status->GetSelectedTypeLevel();
    if (auto* requirements = _uiUpgradeRequirementsHelper.Get())
        requirements->SetRequirements(_requirementType, type, level, forceRefresh);
    if (auto* stats = _uiUpgradeStatsHelper.Get())
        stats->SetStats(_requirementType, type, level, forceRefresh);
    if (auto* rewards = _uiUpgradeRewardsHelper.Get())
        rewards->SetRewards(_requirementType, type, level, forceRefresh);
    // Comes after the setup as well, because the title is made from the type that the status
    // helper reports.
    SetWindowSpecificTexts();
    return true;
}

void UIWindowUpgradeRequirements::SetWindowSpecificTexts() {
    const std::int32_t type = _selectedType();
    // Stays empty for a building type outside the table, so a title from an earlier load is
    // overwritten and does not linger.
    std::string title;
    if (_requirementType == RequirementType::Research) {
        title = Ports::Get<CityResearchPort>().ResearchName(type);
    } else if (BuildingsTypes::IsType(type)) {
        title = BuildingsTypes::names()[static_cast<std::size_t>(type)];
    }
    views::SetText(_windowTitleLabel, title);
}

void UIWindowUpgradeRequirements::OnShow() {
    BaseScreen::OnShow();
    // A row whose status changes while the window is shown re-runs the check and so the buttons.
    Weak<UIUpgradeRequirementsHelperComponent> helper = _uiUpgradeRequirementsHelper;
    // The callback is a static member shared by all rows, so it serves one window at a time:
    // showing sets it and hiding clears it.
    UIComponentDynamicValuesRow::RequirementsChanged = [helper] {
        if (auto* h = helper.Get()) h->CheckIfRequirementsAreMet();
    };
    // Items bought and used change what the player holds: the open window is drawn again.
    itemsUsed_ = GameManagerEvents::OnBuyUseItemAmountAction.Subscribe([this] { LoadData(true); });
    // So do the items bought in the specific inventory that an item row opens over this window: the
    // window comes back when the inventory closes and is drawn again then.
    inventoryClosed_.Dispose();
    // The flag is set when the inventory closed while this window was still inactive. It is reset
    // before the load, so one closing leads to one redraw.
    if (reloadWhenShown_) {
        reloadWhenShown_ = false;
        LoadData(true);
    }
}

void UIWindowUpgradeRequirements::OnHide() {
    // Cleared so that rows changing elsewhere do not run the check of a hidden window.
    UIComponentDynamicValuesRow::RequirementsChanged = nullptr;
    itemsUsed_.Dispose();
    // Hidden under the specific inventory, the window waits for it to close.
    inventoryClosed_ = items_windows::SpecificInventoryClosed.Subscribe([this] {
        // The inventory may close before or after this window is active again. If it is already
        // active the data is redrawn now; otherwise the redraw is left to OnShow.
        if (Object().ActiveInHierarchy()) {
            LoadData(true);
        } else {
            reloadWhenShown_ = true;
        }
    });
}

// ---- The view ----

namespace {

UIComponentDynamicValuesRow* MakeRequirementRowTemplate(SceneObject* parent) {
    SceneObject* object = views::MakeRect("Requirement Row", parent, {900, 90});
    // Inactive, so the template itself is not shown; AddRequirementRow activates the copies.
    object->SetActive(false);
    // The row is a light plate: its names and amounts are written in the dark met colour and the
    // red unmet one.
    auto* plate = object->AddComponent<Image>();
    plate->spriteName = "requirement_row";
    plate->raycastTarget = false;
    auto* row = object->AddComponent<UIComponentDynamicValuesRow>();
    // The tap area lies beneath the parts, which let touches through.
    SceneObject* area = views::Stretched("Tap", object);
    // The image is fully transparent: it gives the button a surface to be touched without covering
    // the plate.
    area->AddComponent<Image>()->color = Color{1, 1, 1, 0};
    row->_actionArea = Weak<Button>(area->AddComponent<Button>());
    row->_icon = Weak<Image>(views::Picture("Icon", object, {80, 80}, {-400, 0}));
    // Lies exactly where the other icon does, so showing both would draw one over the other.
    row->_iconBuilding = Weak<Image>(views::Picture("Building Icon", object, {80, 80}, {-400, 0}));
    constexpr Color kInk{0.07f, 0.07f, 0.07f, 1};
    constexpr Color kGreen{0.25f, 0.57f, 0.07f, 1};
    // Offsets count from the row's centre. The name is 480 wide at -100 and spans -340 to 140,
    // between the icon, which ends at -360, and the amounts, which begin at 150.
    Text* name = views::Label("Name", object, {480, 80}, {-100, 0}, 28, kInk);
    name->alignment = Text::Alignment::Left;
    row->_itemName = Weak<Text>(name);
    row->_normalText = Weak<Text>(views::Label("Normal", object, {200, 80}, {250, 0}, 28, kInk));
    row->_greenText = Weak<Text>(views::Label("Green", object, {200, 80}, {350, 0}, 28, kGreen));
    row->_arrowIcon =
        Weak<SceneObject>(&views::Picture("Arrow", object, {40, 40}, {300, 0}, "arrow")->Object());
    row->_statusIcon = Weak<Image>(views::Picture("Status", object, {50, 50}, {410, 0}));
    return row;
}

// A statistic of the next level in the narrow statistics column: its name, the value now, an
// arrow and the value after.
UIComponentDynamicValuesRow* MakeStatRowTemplate(SceneObject* parent) {
    SceneObject* object = views::MakeRect("Stat Row", parent, {440, 56});
    object->SetActive(false);
    auto* row = object->AddComponent<UIComponentDynamicValuesRow>();
    Text* name = views::Label("Name", object, {230, 56}, {-100, 0}, 24);
    name->alignment = Text::Alignment::Left;
    row->_itemName = Weak<Text>(name);
    // The current value spans 25 to 115, the arrow 120 to 144, and the next value begins at 144.
    // Aligning the first to the right and the second to the left keeps both numbers close to the
    // arrow, whatever their length.
    Text* before = views::Label("Normal", object, {90, 56}, {70, 0}, 24);
    before->alignment = Text::Alignment::Right;
    row->_normalText = Weak<Text>(before);
    row->_arrowIcon =
        Weak<SceneObject>(&views::Picture("Arrow", object, {24, 24}, {132, 0}, "arrow")->Object());
    Text* after = views::Label("Green", object, {80, 56}, {184, 0}, 24, Color{0.55f, 0.9f, 0.4f, 1});
    after->alignment = Text::Alignment::Left;
    row->_greenText = Weak<Text>(after);
    return row;
}

UIUpgradeRewardRow* MakeRewardRowTemplate(SceneObject* parent) {
    SceneObject* object = views::MakeRect("Reward Row", parent, {420, 70});
    object->SetActive(false);
    auto* row = object->AddComponent<UIUpgradeRewardRow>();
    // AddRewardRow finds these parts in a copy by the names "Icon", "Name" and "Value". Renaming
    // one here without changing the search leaves that part of each row empty.
    row->_rewardIcon = Weak<Image>(views::Picture("Icon", object, {60, 60}, {-170, 0}));
    row->_rewardNameLabel = Weak<Text>(views::Label("Name", object, {240, 60}, {0, 0}, 26));
    row->_valueLabel = Weak<Text>(views::Label("Value", object, {100, 60}, {160, 0}, 26));
    return row;
}

}  // namespace

SceneObject* UIWindowUpgradeRequirements::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* window = root->AddComponent<UIWindowUpgradeRequirements>();
    // The background catches the touches that would otherwise reach the interface beneath.
    views::Picture("Background", root, {1000, 1800}, {0, 0}, "window_background")->raycastTarget = true;
    window->_windowTitleLabel = Weak<Text>(views::Label("Title", root, {800, 90}, {0, 840}, 44));
    Button* close = views::MakeButton("Close", root, {100, 100}, {440, 840}, "X");
    close->onClick.AddListener([] { building_windows::HideTop(); });

    // The requirements, unmet first.
    SceneObject* requirementsPart = views::MakeRect("Requirements", root, {940, 620}, {0, 420});
    auto* requirements = requirementsPart->AddComponent<UIUpgradeRequirementsHelperComponent>();
    Text* requirementsTitle = views::Label("Title", requirementsPart, {900, 60}, {0, 280}, 32);
    views::Localize(requirementsTitle, "Requirements");
    // The helper switches this heading off when there are no requirements to list.
    requirements->_title = Weak<SceneObject>(&requirementsTitle->Object());
    SceneObject* scroll = views::MakeRect("Scroll View", requirementsPart, {940, 540}, {0, -30});
    requirements->_requirementScrollRect = Weak<SceneObject>(views::MakeRect("Content", scroll, {940, 540}));
    requirements->_upgradeRequirementRow =
        Weak<UIComponentDynamicValuesRow>(MakeRequirementRowTemplate(requirementsPart));
    // The way back from the helper: through it the check stores its result and a research row
    // redirects the window. The references are weak in both directions, so neither side keeps the
    // other alive.
    requirements->_window = Weak<UIWindowUpgradeRequirements>(window);
    window->_uiUpgradeRequirementsHelper = Weak<UIUpgradeRequirementsHelperComponent>(requirements);

    // The statistics of the next level.
    SceneObject* statsPart = views::MakeRect("Stats", root, {460, 400}, {-240, -60});
    auto* stats = statsPart->AddComponent<UIUpgradeStatsHelper>();
    stats->_currentLevelLabel =
        Weak<Text>(views::Label("Current Level", statsPart, {200, 50}, {-120, 170}, 28));
    stats->_nextLevelLabel = Weak<Text>(views::Label("Next Level", statsPart, {200, 50}, {120, 170}, 28));
    stats->_rowsParent = Weak<SceneObject>(views::MakeRect("Rows", statsPart, {460, 320}, {0, -20}));
    stats->_infoButton = Weak<Button>(views::MakeButton("Info", statsPart, {60, 60}, {200, 170}, "i"));
    stats->_uiUpgradeStatRow = Weak<UIComponentDynamicValuesRow>(MakeStatRowTemplate(statsPart));
    window->_uiUpgradeStatsHelper = Weak<UIUpgradeStatsHelper>(stats);

    // The rewards.
    SceneObject* rewardsPart = views::MakeRect("Rewards", root, {460, 400}, {240, -60});
    auto* rewards = rewardsPart->AddComponent<UIUpgradeRewardsHelper>();
    Text* rewardsTitle = views::Label("Title", rewardsPart, {440, 50}, {0, 170}, 30);
    views::Localize(rewardsTitle, "Rewards");
    rewards->_title = Weak<SceneObject>(&rewardsTitle->Object());
    // Reward rows are 70 high, so four take 280 of the 320 and a fifth would reach below the
    // container.
    rewards->_verticalLayoutGroup =
        Weak<SceneObject>(views::MakeRect("Rows", rewardsPart, {440, 320}, {0, -20}));
    rewards->_uiUpgradeRewardRow = Weak<UIUpgradeRewardRow>(MakeRewardRowTemplate(rewardsPart));
    window->_uiUpgradeRewardsHelper = Weak<UIUpgradeRewardsHelper>(rewards);

    // The times, the price and the buttons; a guide finds the start buttons at
    // "Content/Info/Top/Upgrade Status/Action Button" (or "Free Action Button").
    SceneObject* top = views::Stretched("Top", views::Stretched("Info", views::Stretched("Content", root)));
    // Each object name on this path, from "Content" down to the buttons, is part of the lookup;
    // renaming or inserting a level breaks it.
    SceneObject* statusPart = views::MakeRect("Upgrade Status", top, {940, 520}, {0, -560});
    auto* status = statusPart->AddComponent<UIUpgradeRequirementsStatusHelper>();
    status->_window = Weak<UIWindowUpgradeRequirements>(window);
    status->_typeImage = Weak<Image>(views::Picture("Research Icon", statusPart, {140, 140}, {-380, 160}));
    status->_typeImageBuilding =
        Weak<Image>(views::Picture("Building Icon", statusPart, {140, 140}, {-380, 160}));
    // The times are written in dark ink (the original time's figure in black) on a light plate.
    SceneObject* times =
        &views::Picture("Times Plate", statusPart, {620, 130}, {80, 160}, "times_plate")->Object();
    constexpr Color kTimesInk{0.07f, 0.07f, 0.07f, 1};
    status->_originalTimeLabel =
        Weak<Text>(views::Label("Original Time", times, {600, 50}, {0, 30}, 26, kTimesInk));
    status->_realTimeLabel = Weak<Text>(views::Label("Real Time", times, {600, 50}, {0, -30}, 30, kTimesInk));
    // The caption starts out empty, and its label is handed to the status helper below.
    Button* action = views::MakeButton("Action Button", statusPart, {400, 120}, {-220, -60}, "");
    status->_actionButton = Weak<Button>(action);
    status->_actionButtonLabel = Weak<Text>(views::Caption(action));
    Button* instant = views::MakeButton("Instant", statusPart, {400, 120}, {220, -60}, "");
    status->_instantActionButton = Weak<Button>(instant);
    status->_instantActionButtonLabel = Weak<Text>(views::Caption(instant));
    // The cost label is a child of the instant button, so it moves and is hidden together with it.
    status->_instantActionCostLabel =
        Weak<Text>(views::Label("Cost", &instant->Object(), {300, 40}, {0, -40}, 26));
    // Spans -200 to 200 on the same line as the action button, at -420 to -20, and the instant
    // button, at 20 to 420. It overlaps both, so it is not meant to be visible beside them.
    Button* free = views::MakeButton("Free Action Button", statusPart, {400, 120}, {0, -60}, "");
    status->_freeActionButton = Weak<Button>(free);
    status->_freeActionButtonLabel = Weak<Text>(views::Caption(free));
    status->_speedUpButton = Weak<Button>(
        views::MakeButton("Speed Up", statusPart, {400, 120}, {0, -200}, views::TermKey{"SpeedUp"}));
    // LoadData depends on this reference: without it every load returns false before any helper
    // receives data.
    window->_uiUpgradeRequirementsStatusHelper = Weak<UIUpgradeRequirementsStatusHelper>(status);
    return root;
}

}  // namespace bluegray
