#include "quests/ui/achievements/ui_modal_achievements.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "core/game/game_manager_events.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "quests/collection/quest_requests.hpp"
#include "quests/ui/achievements/achievement_pulse.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using ModalScreen = AchievementsScreen;

constexpr float kAchievementRowHeight = 200;
constexpr float kMilestoneChestPitch = 190;
constexpr float kMilestoneViewWidth = 960;
constexpr float kTabPitch = 248;
constexpr float kTabStripWidth = 1000;
constexpr int kFavouriteSlots = 3;
// Frames a modal is waited for after its show was asked.
constexpr int kModalWaitFrames = 600;

const std::shared_ptr<AchievementsData>& ModalAchievements() {
    return Game::Instance().m_AchievementsData;
}

UIModalAchievements* ShownAchievementsModal() {
    return UIModalAchievements::Find();
}

ModalScreen ModalCurrentScreen() {
    const UIModalAchievements* modal = ShownAchievementsModal();
    return modal != nullptr ? modal->CurrentActiveScreenTypeSection : ModalScreen::Default;
}

std::shared_ptr<Achievement> ModalFindAchievement(AchievementCategory category, std::int32_t id) {
    const auto& data = ModalAchievements();
    const AchievementCategoryData* categoryData = data ? data->FindCategory(category) : nullptr;
    if (categoryData == nullptr) return nullptr;
    for (const auto& achievement : categoryData->CategoryAchievementsList)
        if (achievement && achievement->Id == id) return achievement;
    return nullptr;
}

std::string ModalReplyText(const Response& response) {
    const JsonNode& message = response.Message();
    if (const auto* text = message.if_string()) return std::string(text->c_str());
    if (message.is_object())
        if (const auto* inner = message.as_object().if_contains("errorMessage"); inner && inner->is_string())
            return std::string(inner->as_string().c_str());
    return message.is_null() ? std::string() : boost::json::serialize(message);
}

}  // namespace

// ---- one chest

void UIAchievementsChestProgress::Set(std::shared_ptr<AchievementThreshold> achievementThreshold,
                                      std::int64_t lastAchievementThresholdPoints,
                                      std::int64_t currentPointsForCategory, AchievementCategory category) {
    _achievementThreshold = std::move(achievementThreshold);
    _lastAchievementThresholdPoints = lastAchievementThresholdPoints;
    _currentPointsForCategory = currentPointsForCategory;
    _category = category;
    if (!_achievementThreshold) return;
    AchievementThreshold& threshold = *_achievementThreshold;
    _thresholdValue = threshold.ThresholdPoints;
    if (currentPointsForCategory < threshold.ThresholdPoints) {
        threshold.CanBeCollected = false;
        _canCollect = false;
    } else {
        threshold.CanBeCollected = !threshold.IsCollected;
        _canCollect = !threshold.IsCollected;
    }
    if (Image* image = _chestImage.Get())
        image->spriteName =
            threshold.IsCollected ? "achievement_threshold_chest_open" : "achievement_threshold_chest";
    views::Show(_glow, _canCollect);
    ShowTooltip(false);
    achievements::SetPulse(_tweenScale.Get(), _canCollect);
    if (Button* button = _claimButton.Get()) {
        button->onClick.RemoveAllListeners();
        Weak<UIAchievementsChestProgress> self(this);
        if (_canCollect) {
            button->onClick.AddListener([self] {
                if (auto* chest = self.Get()) chest->CollectThresholdReward();
            });
        } else {
            button->onClick.AddListener([self] {
                if (auto* chest = self.Get()) chest->ShowTooltip(true);
            });
        }
    }
    SetMilestoneProgressBar(currentPointsForCategory, lastAchievementThresholdPoints,
                            threshold.ThresholdPoints);
}

void UIAchievementsChestProgress::SetMilestoneProgressBar(std::int64_t currentPoints,
                                                          std::int64_t lastMilestoneAsMinPoints,
                                                          std::int64_t currentMilestoneMaxPoints) {
    const achievements::ChestBar bar =
        achievements::ChestBarOf(currentPoints, lastMilestoneAsMinPoints, currentMilestoneMaxPoints);
    if (Slider* slider = _progressBar.Get()) {
        slider->minValue = bar.min;
        slider->maxValue = bar.max;
        slider->SetValueWithoutNotify(bar.value);
    }
    views::SetText(_progressPointsLabel, std::to_string(currentMilestoneMaxPoints));
}

void UIAchievementsChestProgress::ShowTooltip(bool showTooltip) {
    Button* button = _claimButton.Get();
    if (button == nullptr || !_achievementThreshold) return;
    std::string title =
        _achievementThreshold->IsCollected ? texts::Term("DailyTasksChestCollected") : texts::Term("Rewards");
    if (const auto at = title.find("{AMOUNT}"); at != std::string::npos)
        title.replace(at, 8, std::to_string(_thresholdValue));
    TooltipTrigger& trigger = SetRewardsTooltip(
        button->Object(), _tooltipStyle, TooltipTriggerItemsListingHelper::TooltipTypes::Achievements,
        _achievementThreshold->Items ? *_achievementThreshold->Items : JsonArray{}, title);
    trigger.SetText("TitleText", title);
    trigger.options.blocking = false;
    trigger.options.position = TooltipPosition::Below;
    trigger.options.alignment = TooltipAlignment::Middle;
    trigger.options.maxTextWidth = 300;
    trigger.options.staysOpen = true;
    trigger.options.openedByCode = true;
    if (showTooltip && !_canCollect) trigger.ShowTooltip();
}

void UIAchievementsChestProgress::CollectThresholdReward() {
    if (!_canCollect) return;
    achievements::Start(ICollect(Weak<UIAchievementsChestProgress>(this)), "the milestone chest claim");
}

Routine UIAchievementsChestProgress::ICollect(Weak<UIAchievementsChestProgress> self) {
    UIAchievementsChestProgress* chest = self.Get();
    if (chest == nullptr || !chest->_achievementThreshold) co_return;
    const std::shared_ptr<AchievementThreshold> threshold = chest->_achievementThreshold;
    const AchievementCategory category = chest->_category;
    const std::int32_t points = chest->_thresholdValue;
    if (threshold->Items) Utils::ShowRewardsInNotification(*threshold->Items);
    if (Button* button = chest->_claimButton.Get()) button->interactable = false;
    Response response;
    if (category != AchievementCategory::None) {
        achievements::Metric(
            "tapClaimCategoryMilestoneReward",
            JsonObject{{"category", achievements::LowerName(category)}, {"threshold", points}});
        co_await QuestRequests::CollectAchievementThreshold(response, points,
                                                            static_cast<std::int32_t>(category));
    } else {
        achievements::Metric("tapClaimTotalProgressMilestoneReward", JsonObject{{"threshold", points}});
        co_await QuestRequests::CollectAchievementOverallThreshold(response, points);
    }
    chest = self.Get();
    if (response.Code() == 500) {
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("Error"), ModalReplyText(response), "error_icon");
    } else if (response.Code() == Response::OK) {
        // The model's chest of those points (the category's, or the overall ones) is collected.
        const auto& data = ModalAchievements();
        const AchievementCategoryData* categoryData = data ? data->FindCategory(category) : nullptr;
        std::vector<std::shared_ptr<AchievementThreshold>> list;
        if (data)
            list = category == AchievementCategory::None || categoryData == nullptr
                       ? data->TotalAchievementThresholds
                       : categoryData->AchievementThresholds;
        for (const auto& entry : list)
            if (entry && entry->ThresholdPoints == points) entry->UpdateStatus();
        threshold->UpdateStatus();
        if (chest != nullptr)
            chest->Set(threshold, chest->_lastAchievementThresholdPoints, chest->_currentPointsForCategory,
                       category);
        GameManagerEvents::OnRefreshAchievementNotifications.Invoke();
    }
    if (chest != nullptr)
        if (Button* button = chest->_claimButton.Get()) button->interactable = true;
}

UIAchievementsChestProgress* UIAchievementsChestProgress::Build(SceneObject& parent,
                                                                const std::string& name) {
    using namespace views;
    SceneObject* root = MakeRect(name, &parent, {170, 220});
    auto* chest = root->AddComponent<UIAchievementsChestProgress>();
    Image* glow = Picture("Glow", root, {150, 150}, {0, 30}, "dailytask_threshold_glow");
    glow->color.a = 0.5f;
    chest->_glow = Weak<SceneObject>(&glow->Object());
    SceneObject* button = MakeRect("Chest", root, {130, 130}, {0, 30});
    Image* image = button->AddComponent<Image>();
    auto* claim = button->AddComponent<Button>();
    claim->targetGraphic = Weak<Graphic>(image);
    chest->_chestImage = Weak<Image>(image);
    chest->_claimButton = Weak<Button>(claim);
    auto* pulse = button->AddComponent<UIAchievementPulse>();
    pulse->SetEnabled(false);
    chest->_tweenScale = Weak<UIAchievementPulse>(pulse);
    chest->_rectTransform = Weak<RectTransform>(root->GetComponent<RectTransform>());
    Slider* bar = MakeSlider("Bar", root, {160, 20}, {0, -60});
    bar->interactable = false;
    chest->_progressBar = Weak<Slider>(bar);
    chest->_progressPointsLabel = Weak<Text>(Label("Points", root, {160, 34}, {0, -92}, 22));
    return chest;
}

// ---- the strip

void UIAchievementsMilestonesSection::OnEnable() {
    Weak<UIAchievementsMilestonesSection> self(this);
    const auto rebuild = [self](AchievementCategory category) {
        if (auto* section = self.Get()) section->Set(category);
    };
    points_ = GameManagerEvents::OnRefreshCategoryThresholdPoints.Subscribe(rebuild);
    chests_ = GameManagerEvents::OnCollectAchievementThresholdChest.Subscribe(rebuild);
    StartRoutine(IResetScrollRectPosition(self));
}

Routine UIAchievementsMilestonesSection::IResetScrollRectPosition(
    Weak<UIAchievementsMilestonesSection> self) {
    co_await NextFrame{};
    UIAchievementsMilestonesSection* section = self.Get();
    ScrollRect* scroll = section != nullptr ? section->_milestonesScrollRect.Get() : nullptr;
    if (scroll == nullptr) co_return;
    if (RectTransform* content = scroll->content.Get())
        achievements::LayOutRow(*content, kMilestoneChestPitch, kMilestoneViewWidth);
    scroll->SetHorizontalNormalizedPosition(0);
}

void UIAchievementsMilestonesSection::OnDisable() {
    points_.Dispose();
    chests_.Dispose();
    scroll_.Dispose();
}

void UIAchievementsMilestonesSection::Clear() {
    if (SceneObject* holder = _milestonesHolder.Get())
        for (SceneObject* old : holder->Children()) Destroy(old);
    _achievementsMilestones.clear();
    _centred.reset();
}

void UIAchievementsMilestonesSection::AddChests(
    const std::vector<std::shared_ptr<AchievementThreshold>>& thresholds, std::int64_t points,
    AchievementCategory category) {
    SceneObject* holder = _milestonesHolder.Get();
    if (holder == nullptr) return;
    std::int64_t previous = 0;
    for (const auto& threshold : thresholds) {
        if (!threshold) continue;
        UIAchievementsChestProgress* chest = UIAchievementsChestProgress::Build(
            *holder, "Chest " + std::to_string(threshold->ThresholdPoints));
        // Inside the strip's mask (a chest of 220 in the strip's 230), which clips its touches too.
        if (auto* rect = chest->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {0, -5};
        chest->_tooltipStyle = _tooltipStyle;
        chest->Object().SetActive(true);
        chest->Set(threshold, previous, points, category);
        _achievementsMilestones.emplace_back(Weak<UIAchievementsChestProgress>(chest), threshold);
        previous = threshold->ThresholdPoints;
    }
    // The chests destroyed by the clear above leave the holder at the end of the frame.
    std::vector<SceneObject*> made;
    for (const auto& [chest, threshold] : _achievementsMilestones)
        if (chest.Get() != nullptr) made.push_back(&chest.Get()->Object());
    if (auto* rect = holder->GetComponent<RectTransform>()) {
        const float width =
            std::max(kMilestoneViewWidth, kMilestoneChestPitch * static_cast<float>(made.size()));
        rect->sizeDelta = {width, 220};
        float x = -width / 2 + kMilestoneChestPitch / 2;
        for (SceneObject* object : made) {
            if (auto* chestRect = object->GetComponent<RectTransform>()) chestRect->anchoredPosition.x = x;
            x += kMilestoneChestPitch;
        }
    }
}

void UIAchievementsMilestonesSection::Set(AchievementCategory category) {
    const auto& data = ModalAchievements();
    const ModalScreen screen = ModalCurrentScreen();
    std::int32_t points = 0;
    if (screen == ModalScreen::Default && category == AchievementCategory::None) {
        Clear();
        if (!data) return;
        points = data->TotalPoints;
        const auto& chests = data->TotalAchievementThresholds;
        views::SetText(_milestonePointsText,
                       achievements::MilestoneHeader(
                           texts::Term("AchievementsOverallThresholdProgress"), points,
                           chests.empty() || !chests.back() ? 0 : chests.back()->ThresholdPoints));
        AddChests(chests, points, AchievementCategory::None);
    } else if (screen == ModalScreen::DefaultDetails && category == AchievementCategory::None) {
        return;
    } else {
        Clear();
        const AchievementCategoryData* categoryData = data ? data->FindCategory(category) : nullptr;
        if (categoryData == nullptr || categoryData->AchievementThresholds.empty()) return;
        points = categoryData->Points;
        const auto& chests = categoryData->AchievementThresholds;
        views::SetText(_milestonePointsText,
                       achievements::MilestoneHeader(categoryData->GetTitle(), points,
                                                     chests.back() ? chests.back()->ThresholdPoints : 0));
        AddChests(chests, points, category);
    }
    ScrollToFirstUnclaimedReward(points);
}

void UIAchievementsMilestonesSection::ScrollToFirstUnclaimedReward(std::int32_t points) {
    if (_achievementsMilestones.empty()) return;
    std::vector<std::shared_ptr<AchievementThreshold>> chests;
    for (const auto& [chest, threshold] : _achievementsMilestones) chests.push_back(threshold);
    const bool collectable = std::any_of(
        chests.begin(), chests.end(), [points](const auto& t) { return t && t->AvailableToCollect(points); });
    if (!collectable) return;
    Weak<UIAchievementsMilestonesSection> self(this);
    scroll_ = After(0.5, [self, points] {
        UIAchievementsMilestonesSection* section = self.Get();
        if (section == nullptr) return;
        std::vector<std::shared_ptr<AchievementThreshold>> listed;
        for (const auto& [chest, threshold] : section->_achievementsMilestones) listed.push_back(threshold);
        const auto at = achievements::ChestToCentre(listed, points);
        if (!at || *at >= section->_achievementsMilestones.size()) return;
        section->_centred = at;
        UIAchievementsChestProgress* chest = section->_achievementsMilestones[*at].first.Get();
        if (ScrollRectEnsureVisible* centring = section->_milestonesEnsureVisible.Get();
            centring != nullptr && chest != nullptr)
            centring->CenterOnItem(chest->_rectTransform.Get());
    });
}

// ---- the category tiles

void UIAchievementsBigCategorySection::Clear() {
    if (SceneObject* holder = _categoriesHolder.Get())
        for (SceneObject* old : holder->Children()) Destroy(old);
}

void UIAchievementsBigCategorySection::Set() {
    Clear();
    SceneObject* holder = _categoriesHolder.Get();
    const auto& data = ModalAchievements();
    if (holder == nullptr || !data) return;
    float y = 360;
    for (const auto& category : data->AchievementCategoriesData) {
        if (!category) continue;
        UIAchievementBigCategory* tile = UIAchievementBigCategory::Build(
            *holder, "Category " + std::string(CategoryName(category->AchievementCategory)), y);
        tile->SetCategoryInfo(*category, false);
        y -= 240;
    }
}

void UIAchievementsBigCategorySection::SetForGuest(const PlayerProfile& playerProfile) {
    Clear();
    SceneObject* holder = _categoriesHolder.Get();
    if (holder == nullptr) return;
    float y = 360;
    for (const auto& [category, completed] : playerProfile.CompletedAchievements) {
        UIAchievementBigCategory* tile =
            UIAchievementBigCategory::Build(*holder, "Category " + std::string(CategoryName(category)), y);
        tile->SetCategoryInfoForGuest(category, completed);
        y -= 240;
    }
}

void UIAchievementsCategoryDescriptionSection::Set(AchievementCategoryData& categoryData) {
    _categoryData = &categoryData;
    if (UIAchievementBigCategory* header = _bigVerticalCategory.Get())
        header->SetCategoryInfo(categoryData, true);
}

// ---- the list

void UIAchievementsListSection::OnEnable() {
    Weak<UIAchievementsListSection> self(this);
    if (ModalCurrentScreen() == ModalScreen::Wall) {
        removals_ =
            GameManagerEvents::OnRemoveFavoriteAchievement.Subscribe([self](std::shared_ptr<Achievement> a) {
                if (auto* section = self.Get()) section->OnRemoveAchievement(a);
            });
    } else if (ModalCurrentScreen() == ModalScreen::DefaultDetails) {
        updates_ = GameManagerEvents::OnUpdateAchievements.Subscribe(
            [self](AchievementCategory category, std::int32_t id, bool reload) {
                if (auto* section = self.Get()) section->OnUpdateAchievement(category, id, reload);
            });
    }
}

void UIAchievementsListSection::OnDisable() {
    removals_.Dispose();
    updates_.Dispose();
}

void UIAchievementsListSection::Set(AchievementCategoryData& categoryData) {
    _categoryData = &categoryData;
    const bool wall = ModalCurrentScreen() == ModalScreen::Wall;
    _listingType = wall ? UIAchievementListing::ListingType::Edit : UIAchievementListing::ListingType::Claim;
    categoryData.OrderAchievementsList(wall);
    _data = categoryData.CategoryAchievementsList;
    if (RecyclingList* list = _list.Get()) {
        list->Delegate = this;
        list->ReloadData(0);
    }
}

std::int32_t UIAchievementsListSection::GetNumberOfCells(RecyclingList& /*list*/) {
    return static_cast<std::int32_t>(_data.size());
}

float UIAchievementsListSection::GetCellViewSize(RecyclingList& /*list*/, std::int32_t /*dataIndex*/) {
    return kAchievementRowHeight;
}

RecyclingCellView* UIAchievementsListSection::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    RecyclingCellView* view = list.GetCellView(&UIAchievementListing::Build);
    auto* row = dynamic_cast<UIAchievementListing*>(view);
    if (row == nullptr || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _data.size()) return view;
    row->Object().SetName("Cell " + std::to_string(dataIndex));
    row->Set(_data[static_cast<std::size_t>(dataIndex)], _listingType);
    return row;
}

UIAchievementListing* UIAchievementsListSection::VisibleRowOf(AchievementCategory category,
                                                              std::int32_t id) const {
    const RecyclingList* list = _list.Get();
    if (list == nullptr) return nullptr;
    for (RecyclingCellView* view : list->ActiveCellViews()) {
        auto* row = dynamic_cast<UIAchievementListing*>(view);
        if (row != nullptr && row->AchievementId() == id && row->GetAchievementCategory() == category)
            return row;
    }
    return nullptr;
}

void UIAchievementsListSection::OnRemoveAchievement(const std::shared_ptr<Achievement>& achievement) {
    if (!achievement || _categoryData == nullptr ||
        achievement->AchievementCategory() != _categoryData->AchievementCategory)
        return;
    if (UIAchievementListing* row = VisibleRowOf(achievement->AchievementCategory(), achievement->Id))
        row->Set(row->_achievement, UIAchievementListing::ListingType::Edit);
}

void UIAchievementsListSection::OnUpdateAchievement(AchievementCategory category, std::int32_t achievementId,
                                                    bool shouldReloadData) {
    if (shouldReloadData) {
        if (RecyclingList* list = _list.Get()) list->ReloadData(0);
        return;
    }
    if (_categoryData == nullptr || category != _categoryData->AchievementCategory) return;
    if (UIAchievementListing* row = VisibleRowOf(category, achievementId))
        if (auto achievement = ModalFindAchievement(category, achievementId))
            row->Set(achievement, UIAchievementListing::ListingType::Claim);
}

// ---- the favourite slots

void UIAchievementsSelectorSection::Set() {
    const auto& data = ModalAchievements();
    for (std::size_t i = 0; i < _achievementsSelected.size(); ++i) {
        UIAchievementItem* item = _achievementsSelected[i].Get();
        if (item == nullptr) continue;
        const auto slot = static_cast<std::int32_t>(i + 1);
        std::shared_ptr<Achievement> shown;
        if (data) {
            for (const auto& favourite : data->FavouriteAchievements) {
                if (favourite.Slot != slot) continue;
                shown = ModalFindAchievement(static_cast<AchievementCategory>(favourite.CategoryId),
                                             favourite.AchievementId);
                break;
            }
        }
        if (shown) {
            item->Set(UIAchievementItem::DisplayType::Edit, shown, false);
        } else {
            item->Set(UIAchievementItem::DisplayType::Edit, std::make_shared<Achievement>(true), true);
        }
    }
}

void UIAchievementsSelectorSection::SetForGuest(const PlayerProfile& playerProfile) {
    for (std::size_t i = 0; i < _achievementsSelected.size(); ++i) {
        UIAchievementItem* item = _achievementsSelected[i].Get();
        if (item == nullptr) continue;
        const auto slot = static_cast<std::int32_t>(i + 1);
        std::shared_ptr<Achievement> shown;
        for (const auto& favourite : playerProfile.FavouriteAchievements) {
            if (favourite.Slot != slot) continue;
            shown = ModalFindAchievement(static_cast<AchievementCategory>(favourite.CategoryId),
                                         favourite.TaskId);
            break;
        }
        if (shown) {
            item->SetForPlayerProfile(UIAchievementItem::DisplayType::View, shown, false, false);
        } else {
            item->SetForPlayerProfile(UIAchievementItem::DisplayType::View,
                                      std::make_shared<Achievement>(true), true, false);
        }
    }
}

std::map<std::int32_t, bool> UIAchievementsSelectorSection::GetAchievementSlots() const {
    std::map<std::int32_t, bool> slots;
    for (const auto& weak : _achievementsSelected)
        if (const UIAchievementItem* item = weak.Get()) slots[item->SlotNumber] = item->IsEmpty();
    return slots;
}

void UIAchievementsSelectorSection::UpdateSelectedAchievements(
    const std::shared_ptr<Achievement>& achievement) {
    for (const auto& weak : _achievementsSelected) {
        UIAchievementItem* item = weak.Get();
        if (item == nullptr || !item->IsEmpty()) continue;
        item->Set(UIAchievementItem::DisplayType::Edit, achievement, false);
        return;
    }
}

void UIAchievementsSelectorSection::RemoveSelectedAchievement(
    const std::shared_ptr<Achievement>& achievement) {
    if (!achievement) return;
    for (const auto& weak : _achievementsSelected) {
        UIAchievementItem* item = weak.Get();
        if (item == nullptr || item->IsEmpty() || item->AchievementId() != achievement->Id ||
            item->GetAchievementCategory() != achievement->AchievementCategory())
            continue;
        item->Set(UIAchievementItem::DisplayType::Edit, std::make_shared<Achievement>(true), true);
        return;
    }
}

// ---- the wall's tabs

void UIAchievementsTabCategorySection::Awake() {
    Weak<UIAchievementsTabCategorySection> self(this);
    for (const auto& weak : _tabCategories) {
        Toggle* toggle = weak.Get() ? weak.Get()->Toogle() : nullptr;
        if (toggle == nullptr) continue;
        toggle->onValueChanged.AddListener([self](bool isOn) {
            if (auto* section = self.Get()) section->OnSelectToggle(isOn);
        });
    }
}

void UIAchievementsTabCategorySection::OnEnable() {
    Set();
    StartRoutine(ITabs(Weak<UIAchievementsTabCategorySection>(this)));
    StartRoutine(IResetScrollRectPosition(Weak<UIAchievementsTabCategorySection>(this)));
}

Routine UIAchievementsTabCategorySection::IResetScrollRectPosition(
    Weak<UIAchievementsTabCategorySection> self) {
    co_await NextFrame{};
    UIAchievementsTabCategorySection* section = self.Get();
    ScrollRect* scroll = section != nullptr ? section->_tabCategoryScrollRect.Get() : nullptr;
    if (scroll == nullptr) co_return;
    if (RectTransform* content = scroll->content.Get())
        achievements::LayOutRow(*content, kTabPitch, kTabStripWidth);
    scroll->SetHorizontalNormalizedPosition(0);
}

void UIAchievementsTabCategorySection::Set() {
    _toggleList.clear();
    SelectedCategory = AchievementCategory::Warfare;
    // A tab shows only with a category of the player's to list.
    for (const auto& tab : _tabCategories) views::Show(tab, false);
    const auto& data = ModalAchievements();
    if (!data) return;
    for (std::size_t i = 0; i < data->AchievementCategoriesData.size() && i < _tabCategories.size(); ++i) {
        AchievementCategoryData* category = data->AchievementCategoriesData[i].get();
        UIAchievementTabCategory* tab = _tabCategories[i].Get();
        if (category == nullptr || tab == nullptr) continue;
        tab->SetCategoryInfo(*category);
        tab->Object().SetActive(true);
        _toggleList.emplace_back(category, _tabCategories[i], tab->_toggle);
    }
}

void UIAchievementsTabCategorySection::SetTabs() {
    for (const auto& [category, tab, toggle] : _toggleList)
        if (Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(false);
    for (const auto& [category, tab, toggle] : _toggleList)
        if (Toggle* t = toggle.Get(); t != nullptr && category != nullptr)
            t->SetIsOnWithoutNotify(category->AchievementCategory == SelectedCategory);
}

Routine UIAchievementsTabCategorySection::ITabs(Weak<UIAchievementsTabCategorySection> self) {
    if (auto* section = self.Get()) section->SetTabs();
    for (int frame = 0; frame < kModalWaitFrames; ++frame) {
        auto* section = self.Get();
        if (section == nullptr) co_return;
        const bool anyOn =
            std::any_of(section->_toggleList.begin(), section->_toggleList.end(), [](const auto& entry) {
                const Toggle* t = std::get<2>(entry).Get();
                return t != nullptr && t->isOn();
            });
        if (anyOn) {
            section->OnSelectToggle(true);
            co_return;
        }
        co_await NextFrame{};
    }
}

void UIAchievementsTabCategorySection::OnSelectToggle(bool isOn) {
    const auto on = std::find_if(_toggleList.begin(), _toggleList.end(), [](const auto& entry) {
        const Toggle* t = std::get<2>(entry).Get();
        return t != nullptr && t->isOn();
    });
    if (on == _toggleList.end()) {
        if (!isOn) return;
        return;
    }
    if (!isOn) return;
    AchievementCategoryData* category = std::get<0>(*on);
    if (Toggle* t = std::get<2>(*on).Get()) Utils::ScaleTarget(t->Object());
    if (category == nullptr) return;
    SelectedCategory = category->AchievementCategory;
    if (UIModalAchievements* modal = ShownAchievementsModal())
        if (UIAchievementsListSection* list = modal->AchievementsListSection.Get()) list->Set(*category);
}

// ---- the modal

void UIModalAchievements::Awake() {
    BaseScreen::Awake();
    if (!ServiceLocator::Has<UIModalAchievements>()) ServiceLocator::Register<UIModalAchievements>(this);
    Weak<UIModalAchievements> self(this);
    if (ScaleButton* back = _backButton.Get())
        back->onClick.AddListener([self] {
            if (auto* modal = self.Get()) {
                modal->EnableSections(ModalScreen::Default);
                modal->SetDefaultScreen();
            }
        });
}

void UIModalAchievements::OnDestroy() {
    if (ServiceLocator::Has<UIModalAchievements>() && ServiceLocator::Get<UIModalAchievements>() == this)
        ServiceLocator::Unregister<UIModalAchievements>();
    BaseScreen::OnDestroy();
}

UIModalAchievements* UIModalAchievements::Find() {
    return ServiceLocator::Has<UIModalAchievements>() ? ServiceLocator::Get<UIModalAchievements>() : nullptr;
}

void UIModalAchievements::Set(bool isGuest, ScreenTypeSection screen,
                              std::shared_ptr<PlayerProfile> playerProfile) {
    IsGuest = isGuest;
    if (isGuest) {
        EnableSections(ModalScreen::Default);
        if (playerProfile) SetDefaultScreenForGuest(*playerProfile);
        return;
    }
    EnableSections(screen);
    if (screen == ModalScreen::Wall) {
        SetAchievementWallScreen();
    } else if (screen == ModalScreen::Default) {
        SetDefaultScreen();
    }
}

void UIModalAchievements::EnableSections(ScreenTypeSection section) {
    if (section == ModalScreen::Wall && IsGuest) return;
    CurrentActiveScreenTypeSection = section;
    views::SetText(_screenTitle,
                   texts::Term(section == ModalScreen::Wall ? "AchievementsWall" : "Achievements"));
    for (const auto& [key, entry] : _achievementsScreenSection)
        for (const auto& object : entry.ScreenContent)
            if (SceneObject* o = object.Get()) o->SetActive(false);
    for (const auto& [key, entry] : _achievementsScreenSection) {
        const bool active = achievements::SectionActive(entry.content, section, IsGuest);
        for (const auto& object : entry.ScreenContent)
            if (SceneObject* o = object.Get()) o->SetActive(active);
    }
    ShowBackButton();
}

void UIModalAchievements::SetDefaultScreen() {
    if (UIAchievementsMilestonesSection* strip = MilestonesSection.Get())
        strip->Set(AchievementCategory::None);
    if (UIAchievementsBigCategorySection* tiles = BigCategorySection.Get()) tiles->Set();
    SetBackground();
}

void UIModalAchievements::SetDefaultScreenForGuest(const PlayerProfile& playerProfile) {
    if (UIAchievementsSelectorSection* slots = SelectorSection.Get()) slots->SetForGuest(playerProfile);
    if (UIAchievementsBigCategorySection* tiles = BigCategorySection.Get()) tiles->SetForGuest(playerProfile);
    SetBackground();
}

void UIModalAchievements::SetDefaultDetailsScreen(AchievementCategory category) {
    CurrentActiveCategory = category;
    if (UIAchievementsMilestonesSection* strip = MilestonesSection.Get()) strip->Set(category);
    const auto& data = ModalAchievements();
    if (AchievementCategoryData* categoryData = data ? data->FindCategory(category) : nullptr) {
        if (auto* header = CategoryDescriptionSection.Get()) header->Set(*categoryData);
        if (auto* list = AchievementsListSection.Get()) list->Set(*categoryData);
    }
    SetBackground();
}

void UIModalAchievements::SetAchievementWallScreen() {
    if (UIAchievementsSelectorSection* slots = SelectorSection.Get()) slots->Set();
    SetBackground();
}

void UIModalAchievements::ShowBackButton() {
    views::Show(_backButton, !IsGuest && CurrentActiveScreenTypeSection == ModalScreen::DefaultDetails);
}

void UIModalAchievements::SetBackground() {
    if (Image* header = _headerBackground.Get())
        header->spriteName = CurrentActiveScreenTypeSection == ModalScreen::Wall
                                 ? "achievement_background_wall"
                                 : "achievement_background_default";
}

SceneObject* UIModalAchievements::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->SetActive(false);
    auto* modal = root->AddComponent<UIModalAchievements>();
    modal->layerPriority = LayerPriority::Popup;
    modal->hideCurrent = false;
    Stretched("Background", root)->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    SceneObject* body = MakeRect("Body", root, {1020, 1760});
    body->AddComponent<Image>()->spriteName = "popup_background";
    body->GetComponent<Image>()->color = Color{0.16f, 0.18f, 0.26f, 1};

    SceneObject* header = MakeRect("Header", body, {1000, 140}, {0, 800});
    modal->_headerBackground =
        Weak<Image>(Picture("Art", header, {1000, 140}, {}, "achievement_background_default"));
    Text* title = Label("Title", header, {640, 70}, {0, 0}, 42);
    title->alignment = Text::Alignment::Center;
    modal->_screenTitle = Weak<Text>(title);
    modal->_backButton =
        Weak<ScaleButton>(MakeButton<ScaleButton>("Back", header, {100, 100}, {-430, 0}, "<"));
    Button* close = MakeButton<ScaleButton>("Close", header, {100, 100}, {430, 0}, "X");
    Weak<UIModalAchievements> self(modal);
    close->onClick.AddListener([self] {
        auto* live = self.Get();
        if (ScreenManager* screens = live ? live->screenManager.Get() : nullptr) screens->Hide();
    });
    SceneObject* style =
        BuildRewardsTooltipStyle(*root, TooltipTriggerItemsListingHelper::TooltipTypes::Achievements);

    // The favourite slots.
    SceneObject* slots = MakeRect("Favourites", body, {1000, 200}, {0, 600});
    auto* selector = slots->AddComponent<UIAchievementsSelectorSection>();
    for (int i = 0; i < kFavouriteSlots; ++i) {
        UIAchievementItem* item = UIAchievementItem::Build(
            *slots, "Slot " + std::to_string(i + 1), {-260.0f + 260.0f * static_cast<float>(i), 0}, 160);
        item->SlotNumber = i + 1;
        selector->_achievementsSelected.emplace_back(item);
    }
    modal->SelectorSection = Weak<UIAchievementsSelectorSection>(selector);

    // The milestone strip.
    SceneObject* strip = MakeRect("Milestones", body, {1000, 300}, {0, 560});
    auto* milestones = strip->AddComponent<UIAchievementsMilestonesSection>();
    Text* points = Label("Points", strip, {960, 50}, {0, 120}, 30);
    points->richText = true;
    milestones->_milestonePointsText = Weak<Text>(points);
    ScrollRect* chests = MakeVerticalScroll("Chests", strip, {960, 230}, {0, -25}, 960);
    chests->vertical = false;
    chests->horizontal = true;
    if (RectTransform* content = chests->content.Get()) content->sizeDelta = {960, 220};
    milestones->_milestonesScrollRect = Weak<ScrollRect>(chests);
    milestones->_milestonesEnsureVisible =
        Weak<ScrollRectEnsureVisible>(chests->Object().AddComponent<ScrollRectEnsureVisible>());
    milestones->_milestonesHolder =
        Weak<SceneObject>(chests->content.Get() ? &chests->content.Get()->Object() : nullptr);
    milestones->_tooltipStyle = Weak<SceneObject>(style);
    modal->MilestonesSection = Weak<UIAchievementsMilestonesSection>(milestones);

    // The category tiles.
    SceneObject* tiles = MakeRect("Categories", body, {1000, 1000}, {0, -80});
    auto* big = tiles->AddComponent<UIAchievementsBigCategorySection>();
    big->_categoriesHolder = Weak<SceneObject>(tiles);
    modal->BigCategorySection = Weak<UIAchievementsBigCategorySection>(big);

    // The wall's tabs, in a horizontal strip.
    SceneObject* tabs = MakeRect("Tabs", body, {kTabStripWidth, 200}, {0, 370});
    tabs->AddComponent<ToggleGroup>();
    auto* tabSection = tabs->AddComponent<UIAchievementsTabCategorySection>();
    tabSection->_toggleGroup = Weak<ToggleGroup>(tabs->GetComponent<ToggleGroup>());
    ScrollRect* tabStrip = MakeVerticalScroll("Strip", tabs, {kTabStripWidth, 200}, {}, kTabStripWidth);
    tabStrip->vertical = false;
    tabStrip->horizontal = true;
    RectTransform* tabContent = tabStrip->content.Get();
    tabContent->sizeDelta = {kTabStripWidth, 200};
    tabSection->_tabCategoryScrollRect = Weak<ScrollRect>(tabStrip);
    for (int i = 0; i < 4; ++i) {
        UIAchievementTabCategory* tab = UIAchievementTabCategory::Build(tabContent->Object(), 0);
        if (auto* rect = tab->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {0, 0};
        if (auto* rect = tab->Object().GetComponent<RectTransform>()) rect->sizeDelta = {240, 190};
        if (Toggle* toggle = tab->Toogle()) toggle->SetGroup(tabs->GetComponent<ToggleGroup>());
        views::NameUniquely(tab->Object(), "Tab " + std::to_string(i + 1));
        tabSection->_tabCategories.emplace_back(tab);
    }
    modal->AchievementsTabCategorySection = Weak<UIAchievementsTabCategorySection>(tabSection);

    // The details header.
    SceneObject* description = MakeRect("Description", body, {1000, 240}, {0, 280});
    auto* descriptionSection = description->AddComponent<UIAchievementsCategoryDescriptionSection>();
    descriptionSection->_bigVerticalCategory =
        Weak<UIAchievementBigCategory>(UIAchievementBigCategory::Build(*description, "Category", 0));
    modal->CategoryDescriptionSection = Weak<UIAchievementsCategoryDescriptionSection>(descriptionSection);

    // The list: below the header on the details screen, below the tabs on the wall.
    SceneObject* listArea = MakeRect("List", body, {1000, 1000}, {0, -360});
    auto* listSection = listArea->AddComponent<UIAchievementsListSection>();
    ScrollRect* scroll = MakeVerticalScroll("Scroll", listArea, {960, 1000}, {}, 940);
    auto* recycling = scroll->Object().AddComponent<RecyclingList>();
    recycling->content = scroll->content;
    recycling->viewportHeight = 1000;
    listSection->_list = Weak<RecyclingList>(recycling);
    modal->AchievementsListSection = Weak<UIAchievementsListSection>(listSection);

    using achievements::AchievementsScreenContent;
    const auto on = [](std::initializer_list<std::pair<ModalScreen, bool>> screens) {
        std::vector<achievements::ScreenTypeSectionContent> contents;
        for (const auto& [screen, guestOnly] : screens) contents.push_back({screen, guestOnly});
        return contents;
    };
    modal->_achievementsScreenSection = {
        {UIModalAchievements::Section::ChosenAchievementsSection,
         {AchievementsScreenContent{true, on({{ModalScreen::Wall, false}, {ModalScreen::Default, true}})},
          {Weak<SceneObject>(slots)}}},
        {UIModalAchievements::Section::MilestonesSection,
         {AchievementsScreenContent{
              false, on({{ModalScreen::Default, false}, {ModalScreen::DefaultDetails, false}})},
          {Weak<SceneObject>(strip)}}},
        {UIModalAchievements::Section::BigCategorySection,
         {AchievementsScreenContent{true, on({{ModalScreen::Default, false}})}, {Weak<SceneObject>(tiles)}}},
        {UIModalAchievements::Section::SmallCategorySection,
         {AchievementsScreenContent{false, on({{ModalScreen::Wall, false}})}, {Weak<SceneObject>(tabs)}}},
        {UIModalAchievements::Section::CategoryDescriptionSection,
         {AchievementsScreenContent{false, on({{ModalScreen::DefaultDetails, false}})},
          {Weak<SceneObject>(description)}}},
        {UIModalAchievements::Section::AchievementsListSection,
         {AchievementsScreenContent{false,
                                    on({{ModalScreen::DefaultDetails, false}, {ModalScreen::Wall, false}})},
          {Weak<SceneObject>(listArea)}}},
    };
    for (SceneObject* part : {slots, strip, tiles, tabs, description, listArea}) part->SetActive(false);
    return root;
}

// ---- the opener

namespace achievements {

void LayOutRow(RectTransform& content, float pitch, float minWidth) {
    std::vector<RectTransform*> row;
    for (SceneObject* child : content.Object().Children())
        if (child != nullptr && child->ActiveSelf())
            if (auto* rect = child->GetComponent<RectTransform>()) row.push_back(rect);
    const float width = std::max(minWidth, pitch * static_cast<float>(row.size()));
    content.sizeDelta.x = width;
    float x = -width / 2 + pitch / 2;
    for (RectTransform* rect : row) {
        rect->anchoredPosition.x = x;
        x += pitch;
    }
}

namespace {

Routine IOpenAchievements(bool guest, AchievementsScreen screen, std::shared_ptr<PlayerProfile> profile,
                          std::string metric, JsonObject metricParameters) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) {
        log::Warn("[quests] no screen manager to open the achievements on");
        co_return;
    }
    co_await screens->LoadAndShowScreen<BaseScreen>(UIModalAchievements::kScreenName, false);
    UIModalAchievements* modal = nullptr;
    for (int frame = 0; frame < kModalWaitFrames && (modal = UIModalAchievements::Find()) == nullptr; ++frame)
        co_await NextFrame{};
    if (modal == nullptr) {
        log::Error("[quests] the achievements modal did not register itself");
        co_return;
    }
    if (!metric.empty()) Metric(metric, std::move(metricParameters));
    modal->Set(guest, screen, std::move(profile));
}

}  // namespace

void Open(bool guest, AchievementsScreen screen, std::shared_ptr<PlayerProfile> profile,
          const std::string& metric, JsonObject metricParameters) {
    Start(IOpenAchievements(guest, screen, std::move(profile), metric, std::move(metricParameters)),
          "opening the achievements");
}

}  // namespace achievements

}  // namespace bluegray
