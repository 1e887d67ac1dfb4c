#include "quests/ui/achievements/ui_achievement_rows.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "quests/achievements/achievement_operations.hpp"
#include "quests/collection/quest_requests.hpp"
#include "quests/ui/achievements/achievement_pulse.hpp"
#include "quests/ui/achievements/achievements_rules.hpp"
#include "quests/ui/achievements/ui_modal_achievements.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace achievements {

void Start(Routine routine, const char* what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[quests] {}: no routine host (no main-scene controller)", what);
        return;
    }
    host->StartRoutine(std::move(routine));
}

void Toast(const std::string& term) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show("", texts::Term(term), "_empty");
}

void Metric(const std::string& name, JsonObject parameters) {
    if (GameManager* controller = GameManager::Instance()) controller->LogMetric(name, std::move(parameters));
}

}  // namespace achievements

namespace {

const std::shared_ptr<AchievementsData>& RowsAchievements() {
    return Game::Instance().m_AchievementsData;
}

AchievementCategoryData* RowsCategoryOf(AchievementCategory category) {
    const auto& data = RowsAchievements();
    return data ? data->FindCategory(category) : nullptr;
}

UIAchievementsSelectorSection* RowsSelector() {
    UIModalAchievements* modal = UIModalAchievements::Find();
    return modal != nullptr ? modal->SelectorSection.Get() : nullptr;
}

UIAchievementItem* RowsSlotHolding(const Achievement& achievement) {
    UIAchievementsSelectorSection* selector = RowsSelector();
    if (selector == nullptr) return nullptr;
    for (const auto& weak : selector->_achievementsSelected) {
        UIAchievementItem* item = weak.Get();
        if (item != nullptr && !item->IsEmpty() && item->AchievementId() == achievement.Id &&
            item->GetAchievementCategory() == achievement.AchievementCategory())
            return item;
    }
    return nullptr;
}

JsonObject RowsMetricOf(const Achievement& achievement) {
    return JsonObject{{"category", achievements::LowerName(achievement.AchievementCategory())},
                      {"achievementId", achievement.Id}};
}

void RowsShowRewards(const std::optional<JsonArray>& items) {
    if (items) Utils::ShowRewardsInNotification(*items);
}

Image* RowsFrame(SceneObject& parent, const std::string& name, float size, Color color) {
    Image* image = views::Picture(name, &parent, {size, size}, {}, "achievement_frame");
    image->color = color;
    return image;
}

}  // namespace

// ---- category item

void UIAchievementCategoryItem::OnEnable() {
    Weak<UIAchievementCategoryItem> self(this);
    points_ =
        GameManagerEvents::OnRefreshCategoryThresholdPoints.Subscribe([self](AchievementCategory category) {
            if (auto* item = self.Get()) item->UpdateCategoryPoints(category);
        });
}

void UIAchievementCategoryItem::OnDisable() {
    points_.Dispose();
}

void UIAchievementCategoryItem::SetCategoryTabInfo(AchievementCategoryData& categoryData) {
    _categoryData = &categoryData;
    _category = categoryData.AchievementCategory;
    if (Image* icon = _categoryIcon.Get())
        icon->spriteName = "achievement_category_" + achievements::LowerName(_category);
    SetProgressBar(categoryData.CompletedAchievements(), categoryData.TotalAmountOfAchievements());
}

void UIAchievementCategoryItem::SetCategoryTabInfoForGuest(AchievementCategory category,
                                                           std::int32_t completedAchievements) {
    _category = category;
    if (Image* icon = _categoryIcon.Get())
        icon->spriteName = "achievement_category_" + achievements::LowerName(category);
    // The total is the viewer's own: without that category the bar stays as it was.
    if (const AchievementCategoryData* own = RowsCategoryOf(category))
        SetProgressBar(completedAchievements, own->TotalAmountOfAchievements());
}

void UIAchievementCategoryItem::SetProgressBar(std::int32_t completedAchievements,
                                               std::int32_t totalAchievements) {
    const std::int32_t shown = std::min(completedAchievements, totalAchievements);
    if (Slider* bar = _categoryProgressBar.Get()) {
        bar->minValue = 0;
        bar->maxValue = static_cast<float>(std::max(totalAchievements, 0));
        bar->SetValueWithoutNotify(static_cast<float>(shown));
    }
    views::SetText(_progressLabel, std::to_string(shown) + "/" + std::to_string(totalAchievements));
}

void UIAchievementCategoryItem::UpdateCategoryPoints(AchievementCategory category) {
    if (UIModalAchievements::IsGuest || category != _category) return;
    if (AchievementCategoryData* data = RowsCategoryOf(category)) SetCategoryTabInfo(*data);
}

UIAchievementCategoryItem* UIAchievementCategoryItem::Build(SceneObject& parent, float width, float x,
                                                            float y) {
    using namespace views;
    SceneObject* root = MakeRect("Category Item", &parent, {width, 90}, {x, y});
    auto* item = root->AddComponent<UIAchievementCategoryItem>();
    item->_categoryIcon = Weak<Image>(Picture("Icon", root, {80, 80}, {-width / 2 + 40, 0}));
    item->_categoryProgressBar = Weak<Slider>(MakeSlider("Bar", root, {width - 120, 26}, {50, -10}));
    if (Slider* bar = item->_categoryProgressBar.Get()) bar->interactable = false;
    item->_progressLabel = Weak<Text>(Label("Progress", root, {width - 120, 36}, {50, 25}, 24));
    return item;
}

// ---- category tile

void UIAchievementBigCategory::OnEnable() {
    Weak<UIAchievementBigCategory> self(this);
    notifications_ = GameManagerEvents::OnRefreshAchievementNotifications.Subscribe([self] {
        if (auto* tile = self.Get()) tile->RefreshNotification();
    });
}

void UIAchievementBigCategory::OnDisable() {
    notifications_.Dispose();
}

bool UIAchievementBigCategory::HasNotification(const AchievementCategoryData& categoryData) {
    const bool claimable = std::any_of(categoryData.CategoryAchievementsList.begin(),
                                       categoryData.CategoryAchievementsList.end(),
                                       [](const auto& a) { return a && a->IsAvailableForCollect(); });
    const bool chest = std::any_of(
        categoryData.AchievementThresholds.begin(), categoryData.AchievementThresholds.end(),
        [&categoryData](const auto& t) { return t && t->AvailableToCollect(categoryData.Points); });
    return claimable || chest;
}

void UIAchievementBigCategory::SetCategoryInfo(AchievementCategoryData& categoryData,
                                               bool isVerticalDescription) {
    _categoryData = &categoryData;
    _isVerticalDescription = isVerticalDescription;
    Button* button = _button.Get();
    if (button != nullptr) button->onClick.RemoveAllListeners();
    if (UIModalAchievements::IsGuest || isVerticalDescription) {
        if (button != nullptr) button->interactable = false;
    } else {
        if (button != nullptr) {
            const AchievementCategory category = categoryData.AchievementCategory;
            Weak<UIAchievementBigCategory> self(this);
            button->onClick.AddListener([self, category] {
                if (auto* tile = self.Get()) tile->OpenAndSetCategory(category);
            });
            button->interactable = true;
        }
        if (UIComponentRedDot* dot = _redDot.Get())
            dot->ToggleVisibility(HasNotification(categoryData), "", false, true);
    }
    views::SetText(_categoryTitle, categoryData.GetTitle());
    views::SetText(_categoryDescription, categoryData.GetDescription());
    if (UIAchievementCategoryItem* item = _categoryItem.Get()) item->SetCategoryTabInfo(categoryData);
}

void UIAchievementBigCategory::SetCategoryInfoForGuest(AchievementCategory category,
                                                       std::int32_t completedAchievements) {
    _isVerticalDescription = false;
    _categoryData = nullptr;
    if (Button* button = _button.Get()) {
        button->onClick.RemoveAllListeners();
        button->interactable = false;
    }
    if (UIComponentRedDot* dot = _redDot.Get()) dot->Hide();
    const std::string key = "AchievementsCategory" + std::to_string(static_cast<int>(category)) +
                            std::string(CategoryName(category));
    views::SetText(_categoryTitle, texts::Term(key + "Title"));
    views::SetText(_categoryDescription, texts::Term(key + "Description"));
    if (UIAchievementCategoryItem* item = _categoryItem.Get())
        item->SetCategoryTabInfoForGuest(category, completedAchievements);
}

void UIAchievementBigCategory::OpenAndSetCategory(AchievementCategory category) {
    achievements::Metric("tapOnOpenAchievementCategoryButton",
                         JsonObject{{"category", achievements::LowerName(category)}});
    if (UIModalAchievements* modal = UIModalAchievements::Find()) {
        modal->EnableSections(AchievementsScreen::DefaultDetails);
        modal->SetDefaultDetailsScreen(category);
    }
}

void UIAchievementBigCategory::RefreshNotification() {
    if (UIModalAchievements::IsGuest || _isVerticalDescription || _categoryData == nullptr) return;
    if (UIComponentRedDot* dot = _redDot.Get())
        dot->ToggleVisibility(HasNotification(*_categoryData), "", false, true);
}

UIAchievementBigCategory* UIAchievementBigCategory::Build(SceneObject& parent, const std::string& name,
                                                          float y) {
    using namespace views;
    SceneObject* root = MakeRect(name, &parent, {960, 230}, {0, y});
    auto* background = root->AddComponent<Image>();
    background->spriteName = "achievement_category_background";
    background->color = Color{0.22f, 0.25f, 0.34f, 1};
    auto* button = root->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(background);
    auto* tile = root->AddComponent<UIAchievementBigCategory>();
    tile->_button = Weak<Button>(button);
    Text* title = Label("Title", root, {560, 50}, {120, 75}, 32);
    title->alignment = Text::Alignment::Left;
    tile->_categoryTitle = Weak<Text>(title);
    Text* description = Label("Description", root, {560, 70}, {120, 20}, 22);
    description->alignment = Text::Alignment::Left;
    description->enableAutoSizing = true;
    description->fontSizeMin = 14;
    description->fontSizeMax = 22;
    tile->_categoryDescription = Weak<Text>(description);
    tile->_categoryItem =
        Weak<UIAchievementCategoryItem>(UIAchievementCategoryItem::Build(*root, 760, 60, -60));
    SceneObject* badge = MakeRect("Badge", root, {44, 44}, {455, 90});
    badge->AddComponent<Canvas>();
    badge->AddComponent<Image>()->spriteName = "red_dot";
    auto* dot = badge->AddComponent<UIComponentRedDot>();
    dot->_rectTransform = Weak<RectTransform>(badge->GetComponent<RectTransform>());
    dot->_canvas = Weak<Canvas>(badge->GetComponent<Canvas>());
    Text* count = Label("Count", badge, {44, 44}, {}, 22);
    count->alignment = Text::Alignment::Center;
    dot->_label = Weak<Text>(count);
    badge->SetActive(false);
    tile->_redDot = Weak<UIComponentRedDot>(dot);
    return tile;
}

// ---- category tab

Toggle* UIAchievementTabCategory::Toogle() const {
    return _toggle.Get();
}

void UIAchievementTabCategory::SetCategoryInfo(AchievementCategoryData& categoryData) {
    _categoryData = &categoryData;
    views::SetText(_categoryTitle, categoryData.GetTitle());
    if (UIAchievementCategoryItem* item = _categoryItem.Get()) item->SetCategoryTabInfo(categoryData);
}

UIAchievementTabCategory* UIAchievementTabCategory::Build(SceneObject& parent, float x) {
    using namespace views;
    Toggle* toggle = MakeToggle("Tab", &parent, {300, 190}, {x, 0}, std::string());
    SceneObject& root = toggle->Object();
    auto* tab = root.AddComponent<UIAchievementTabCategory>();
    tab->_toggle = Weak<Toggle>(toggle);
    if (Text* caption = root.Find("Text") ? root.Find("Text")->GetComponent<Text>() : nullptr) {
        caption->fontSize = 24;
        if (auto* rect = caption->Object().GetComponent<RectTransform>()) {
            rect->sizeDelta = {280, 50};
            rect->anchoredPosition = {0, 55};
        }
        tab->_categoryTitle = Weak<Text>(caption);
    }
    tab->_categoryItem = Weak<UIAchievementCategoryItem>(UIAchievementCategoryItem::Build(root, 280, 0, -30));
    return tab;
}

// ---- achievement item

void UIAchievementItem::Awake() {
    Weak<UIAchievementItem> self(this);
    if (ScaleButton* remove = _removeButton.Get())
        remove->onClick.AddListener([self] {
            if (auto* item = self.Get()) item->RemoveAchievements();
        });
}

std::string UIAchievementItem::GetAchievementFrameByCategory(AchievementCategory category) const {
    const auto found = _achievementFrameIcons.find(category);
    return found != _achievementFrameIcons.end() ? found->second : std::string();
}

void UIAchievementItem::Set(DisplayType displayType, std::shared_ptr<Achievement> achievement, bool isEmpty) {
    AchievementDisplayType = displayType;
    _achievement = std::move(achievement);
    _isEmpty = isEmpty;
    const bool edit = displayType == DisplayType::Edit;
    views::Show(_removeButton, edit && !isEmpty);
    views::Show(_plusImage, edit && isEmpty);
    ScaleButton* button = _button.Get();
    if (button != nullptr) {
        button->onClick.RemoveAllListeners();
        button->interactable = edit && !isEmpty;
        button->Object().SetActive(displayType == DisplayType::Listing || !isEmpty);
    }
    views::Show(_achievementMilestonePointsHolder, displayType == DisplayType::Listing);
    if (displayType == DisplayType::Listing && _achievement)
        views::SetText(_achievementMilestonePoints,
                       Utils::FormatNumberKilo(static_cast<std::int64_t>(_achievement->Points())));
    const bool filled = displayType == DisplayType::Listing || !isEmpty;
    views::Show(_selectedFrame, filled);
    views::Show(_achievementImage, filled);
    if (Image* icon = _achievementImage.Get(); icon != nullptr && _achievement && !isEmpty)
        icon->spriteName = _achievement->GetSpriteName();
    if (edit && !isEmpty && button != nullptr) {
        OnShowTooltip(false, false);
        Weak<UIAchievementItem> self(this);
        button->onClick.AddListener([self] {
            if (auto* item = self.Get()) item->OnShowTooltip(true, false);
        });
    }
    views::Show(_emptyFrame, isEmpty);
    if (Image* frame = _selectedFrame.Get())
        frame->spriteName =
            GetAchievementFrameByCategory(isEmpty ? AchievementCategory::None : GetAchievementCategory());
}

void UIAchievementItem::SetForPlayerProfile(DisplayType displayType, std::shared_ptr<Achievement> achievement,
                                            bool isEmpty, bool ownProfile) {
    AchievementDisplayType = displayType;
    _achievement = std::move(achievement);
    _isEmpty = isEmpty;
    views::Show(_removeButton, false);
    views::Show(_achievementImage, !isEmpty);
    views::Show(_selectedFrame, !isEmpty);
    views::Show(_achievementMilestonePointsHolder, false);
    views::Show(_emptyFrame, isEmpty);
    if (Image* frame = _selectedFrame.Get())
        frame->spriteName = GetAchievementFrameByCategory(
            isEmpty || !_achievement ? AchievementCategory::None : GetAchievementCategory());
    if (!isEmpty && _achievement) {
        if (Image* icon = _achievementImage.Get()) icon->spriteName = _achievement->GetSpriteName();
        views::SetText(_achievementMilestonePoints,
                       Utils::FormatNumberKilo(static_cast<std::int64_t>(_achievement->Points())));
    }
    ScaleButton* button = _button.Get();
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    Weak<UIAchievementItem> self(this);
    views::Show(_plusImage, ownProfile && isEmpty);
    button->Object().SetActive(ownProfile || !isEmpty);
    button->interactable = ownProfile || !isEmpty;
    if (!isEmpty) {
        OnShowTooltip(false, true);
        button->onClick.AddListener([self] {
            if (auto* item = self.Get()) item->OnShowTooltip(true, true);
        });
    } else if (ownProfile) {
        button->onClick.AddListener([] { OpenAchievementsWindow(); });
    }
}

void UIAchievementItem::OnShowTooltip(bool showTooltip, bool showTooltipAtBottom) {
    Button* button = _button.Get();
    if (button == nullptr) return;
    auto* trigger = button->Object().GetComponent<TooltipTrigger>();
    if (trigger == nullptr) trigger = button->Object().AddComponent<TooltipTrigger>();
    trigger->options.styleName = "CleanSimpleJustTitle";
    trigger->SetText("TitleText", _achievement ? _achievement->GetTitle() : std::string());
    trigger->options.blocking = false;
    trigger->options.maxTextWidth = 300;
    trigger->options.staysOpen = true;
    trigger->options.openedByCode = true;
    trigger->options.alignment = TooltipAlignment::Middle;
    trigger->options.position = showTooltipAtBottom ? TooltipPosition::Below : TooltipPosition::Above;
    if (showTooltip) trigger->ShowTooltip();
}

void UIAchievementItem::RemoveAchievements() {
    if (_isEmpty || !_achievement) return;
    achievements::Metric("tapOnRemoveAchievementAsFavoriteRedButton", RowsMetricOf(*_achievement));
    achievements::Start(IRemove(Weak<UIAchievementItem>(this)), "the favourite removal");
}

Routine UIAchievementItem::IRemove(Weak<UIAchievementItem> self) {
    UIAchievementItem* item = self.Get();
    if (item == nullptr) co_return;
    const std::shared_ptr<Achievement> achievement = item->_achievement;
    const std::int32_t slot = item->SlotNumber;
    const bool removed = co_await quests::AchievementOperations::RemoveFavoriteAchievement(slot);
    if (!removed) {
        achievements::Toast("AchievementsDeselectError");
        co_return;
    }
    if (const auto& data = RowsAchievements()) data->RemoveFavoriteAchievement(slot);
    if (UIAchievementsSelectorSection* selector = RowsSelector())
        selector->RemoveSelectedAchievement(achievement);
    quests::AchievementOperations::FireOnRemoveAchievement(achievement);
}

void UIAchievementItem::OpenAchievementsWindow() {
    achievements::Open(false, AchievementsScreen::Wall, nullptr);
}

UIAchievementItem* UIAchievementItem::Build(SceneObject& parent, const std::string& name, Vector2 at,
                                            float size) {
    using namespace views;
    SceneObject* root = MakeRect(name, &parent, {size, size}, at);
    root->SetActive(false);
    auto* item = root->AddComponent<UIAchievementItem>();
    item->_achievementFrameIcons = {{AchievementCategory::None, "achievement_frame_none"},
                                    {AchievementCategory::Warfare, "achievement_frame_warfare"},
                                    {AchievementCategory::Coalition, "achievement_frame_coalition"},
                                    {AchievementCategory::Administration, "achievement_frame_administration"},
                                    {AchievementCategory::Community, "achievement_frame_community"}};
    item->_emptyFrame = Weak<Image>(RowsFrame(*root, "Empty Frame", size, Color{0.4f, 0.4f, 0.45f, 1}));
    item->_selectedFrame = Weak<Image>(RowsFrame(*root, "Frame", size, Color{0.75f, 0.6f, 0.3f, 1}));
    item->_achievementImage = Weak<Image>(Picture("Icon", root, {size * 0.75f, size * 0.75f}, {}));
    Image* plus = Picture("Plus", root, {size * 0.4f, size * 0.4f}, {}, "plus_icon");
    item->_plusImage = Weak<SceneObject>(&plus->Object());
    // The whole item takes the taps (a tooltip, or the wall from an empty own slot).
    SceneObject* hit = MakeRect("Button", root, {size, size});
    auto* hitImage = hit->AddComponent<Image>();
    hitImage->color = Color{1, 1, 1, 0};
    auto* button = hit->AddComponent<ScaleButton>();
    button->targetGraphic = Weak<Graphic>(hitImage);
    item->_button = Weak<ScaleButton>(button);
    SceneObject* points = MakeRect("Points", root, {size, 36}, {0, -size / 2 + 18});
    points->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    points->GetComponent<Image>()->raycastTarget = false;
    item->_achievementMilestonePointsHolder = Weak<SceneObject>(points);
    item->_achievementMilestonePoints = Weak<Text>(Label("Text", points, {size, 36}, {}, 22));
    item->_removeButton = Weak<ScaleButton>(
        MakeButton<ScaleButton>("Remove", root, {56, 56}, {size / 2 - 10, size / 2 - 10}, "X", 26));
    root->SetActive(true);
    return item;
}

// ---- achievement row

void UIAchievementListing::Set(std::shared_ptr<Achievement> achievement, ListingType listingType) {
    _achievement = std::move(achievement);
    AchievementListingType = listingType;
    if (!_achievement) return;
    const Achievement& a = *_achievement;
    Weak<UIAchievementListing> self(this);
    if (ScaleButton* favourite = _selectAsFavoriteButton.Get()) {
        favourite->onClick.RemoveAllListeners();
        favourite->onClick.AddListener([self] {
            if (auto* row = self.Get()) row->OnSelectAsFavorite();
        });
    }
    if (UIAchievementItem* item = _achievementItem.Get())
        item->Set(UIAchievementItem::DisplayType::Listing, _achievement, false);
    views::Show(_claimTypeHolder, listingType == ListingType::Claim);
    views::Show(_editTypeHolder, listingType == ListingType::Edit);
    views::SetText(_achievementTitle, a.GetTitle());
    views::SetText(_achievementDescription, a.GetDescription());
    views::SetText(_achievementRarity,
                   achievements::RarityText(texts::Term("AchievementsRarity"), a.Rarity()));
    views::SetText(_completedText, "(" + texts::Term("AchievementsCompleted") + ")");
    views::SetText(_notCompletedText, texts::Term("AchievementsNotCompleted"));
    views::Show(_darkBackground, !a.IsAvailableForCollect() && !a.IsCollected());
    if (listingType == ListingType::Edit) {
        views::Show(_completedText, false);
        views::Show(_notCompletedText, a.IsAvailableToProgress());
        views::Show(_toggle, a.IsAvailableForCollect() || a.IsCollected());
        views::Show(_selectedCheckmarkObject, IsSelected());
        return;
    }
    if (ScaleButton* claim = _claimButton.Get()) {
        claim->onClick.RemoveAllListeners();
        claim->onClick.AddListener([self] {
            UIAchievementListing* row = self.Get();
            if (row == nullptr || !row->_achievement) return;
            if (ScaleButton* button = row->_claimButton.Get()) button->interactable = false;
            row->OnClaimClick();
            achievements::Metric("tapClaimAchievementTaskReward", RowsMetricOf(*row->_achievement));
            achievements::Start(IClaim(self, row->_achievement), "the achievement claim");
        });
    }
    views::Show(_completedText, a.IsAvailableForCollect());
    views::Show(_notCompletedText, false);
    views::Show(_toggle, false);
    SetProgress();
    if (a.Items && !a.Items->empty()) DisplayReward((*a.Items)[0]);
    ChangeAchievementsPrizeClaimedStatus();
}

void UIAchievementListing::SetProgress() {
    if (!_achievement) return;
    const bool claimable = _achievement->IsAvailableForCollect();
    views::Show(_claimButton, claimable);
    if (ScaleButton* claim = _claimButton.Get()) claim->interactable = claimable;
    views::Show(_claimedStatusObject, false);
    views::Show(_notAvailableClaimObject, true);
    views::Show(_progress, achievements::ShowsProgress(*_achievement));
    views::SetText(_progress, achievements::ProgressText(*_achievement));
}

void UIAchievementListing::DisplayReward(const JsonNode& itemData) {
    // The server sends the id as a number or as its text.
    std::string id = tolerant_json::Text(tolerant_json::Member(itemData, "id"));
    if (id.empty())
        id = std::to_string(tolerant_json::Int(tolerant_json::Member(itemData, "id"), "reward id"));
    const std::int64_t amount =
        tolerant_json::Int(tolerant_json::Member(itemData, "amount"), "reward amount");
    SceneObject* cellObject = _itemDisplay.Get();
    IItemCell* cell = cellObject != nullptr ? cellObject->GetComponent<IItemCell>() : nullptr;
    if (cell == nullptr) return;
    const bool claimable = _achievement && _achievement->IsAvailableForCollect();
    cell->SetData(Ports::Get<ItemsPort>().GetItem(id), true, !claimable, false);
    cell->UpdateAmount(static_cast<int>(std::clamp<std::int64_t>(amount, 0, INT32_MAX)));
    cellObject->SetActive(true);
}

void UIAchievementListing::ChangeAchievementsPrizeClaimedStatus() {
    if (!_achievement) return;
    ClaimedStatus = _achievement->CurrentStatus();
    views::Show(_glow, false);
    achievements::SetPulse(_tweenScale.Get(), ClaimedStatus == Achievement::Status::Completed);
    switch (ClaimedStatus) {
        case Achievement::Status::Completed:
            SetCompleted();
            break;
        case Achievement::Status::Collected:
            SetCollected();
            break;
        default:
            SetProgress();
            break;
    }
}

bool UIAchievementListing::IsSelected() const {
    return _achievement && RowsSlotHolding(*_achievement) != nullptr;
}

void UIAchievementListing::SetCompleted() {
    views::Show(_claimButton, true);
    if (ScaleButton* claim = _claimButton.Get()) claim->interactable = true;
    views::Show(_claimedStatusObject, false);
    views::Show(_notAvailableClaimObject, false);
    views::Show(_progress, false);
}

void UIAchievementListing::SetCollected() {
    views::Show(_claimButton, false);
    if (ScaleButton* claim = _claimButton.Get()) claim->interactable = false;
    views::Show(_glow, false);
    achievements::SetPulse(_tweenScale.Get(), false);
    views::Show(_claimedStatusObject, true);
    views::Show(_notAvailableClaimObject, true);
    views::Show(_progress, false);
}

Routine UIAchievementListing::IClaim(Weak<UIAchievementListing> self,
                                     std::shared_ptr<Achievement> achievement) {
    Response response;
    co_await QuestRequests::CollectAchievementQuest(
        response, achievement->Id, static_cast<std::int32_t>(achievement->AchievementCategory()));
    UIAchievementListing* row = self.Get();
    const bool same = row != nullptr && row->_achievement == achievement;
    // Only a 200 is a claim: any other answer puts the row back as its status stands.
    if (response.Code() != Response::OK) {
        if (same) row->ChangeAchievementsPrizeClaimedStatus();
        co_return;
    }
    achievement->UpdateStatus(Achievement::Status::Collected);
    RowsShowRewards(achievement->Items);
    if (same) row->AnimateClaim();
    if (const auto& data = RowsAchievements())
        data->OrderAchievementsListForCategory(static_cast<std::int32_t>(achievement->AchievementCategory()));
    GameManagerEvents::OnRefreshAchievementNotifications.Invoke();
}

void UIAchievementListing::Punch(bool collected) {
    RectTransform* rect = Object().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    TweenRunner::Instance().KillTweensOf(rect);
    rect->localScale = Vector3::One();
    const Weak<UIAchievementListing> self(this);
    const std::shared_ptr<Achievement> shown = _achievement;
    PunchScale(*rect, {0.2f, 0.2f, 0.2f}, 0.5f, 10, 1)
        ->SetEase(Ease::OutCirc)
        .OnComplete([self, shown, collected] {
            UIAchievementListing* row = self.Get();
            if (row == nullptr) return;
            if (auto* r = row->Object().GetComponent<RectTransform>()) r->localScale = Vector3::One();
            // A row recycled meanwhile was drawn again for what it shows now.
            if (row->_achievement != shown) return;
            if (collected) {
                row->SetCollected();
            } else {
                row->SetCompleted();
            }
        });
}

void UIAchievementListing::AnimateClaim() {
    Punch(true);
}

void UIAchievementListing::AnimateCompleted() {
    Punch(false);
}

void UIAchievementListing::OnClaimClick() {
    if (!_achievement) return;
    const AchievementRequirements* requirement = _achievement->AchievementQuestRequirements();
    achievements::Metric("tapAchievementQuestClaimButton",
                         JsonObject{{"type", requirement && requirement->Type ? *requirement->Type : ""},
                                    {"what", requirement && requirement->What ? *requirement->What : ""},
                                    {"id", _achievement->Id}});
}

void UIAchievementListing::OnSelectAsFavorite() {
    if (!_achievement) return;
    UIAchievementsSelectorSection* selector = RowsSelector();
    if (selector == nullptr) return;
    if (RowsSlotHolding(*_achievement) != nullptr) {
        RemoveAchievements();
        return;
    }
    std::optional<std::int32_t> slot;
    for (const auto& [number, empty] : selector->GetAchievementSlots())
        if (empty && !slot) slot = number;
    if (!slot) {
        achievements::Toast("AchievementsWallFullMessage");
        return;
    }
    achievements::Metric("tapOnSelectAchievementAsFavorite", RowsMetricOf(*_achievement));
    achievements::Start(ISelect(Weak<UIAchievementListing>(this), _achievement, *slot),
                        "the favourite choice");
}

Routine UIAchievementListing::ISelect(Weak<UIAchievementListing> self,
                                      std::shared_ptr<Achievement> achievement, std::int32_t slot) {
    const auto category = static_cast<std::int32_t>(achievement->AchievementCategory());
    const bool pinned =
        co_await quests::AchievementOperations::SetFavoriteAchievements(achievement->Id, category, slot);
    if (!pinned) {
        achievements::Toast("AchievementsSelectError");
        co_return;
    }
    if (const auto& data = RowsAchievements())
        data->UpdateOrAddFavoriteAchievement(achievement->Id, category, slot);
    if (UIAchievementsSelectorSection* selector = RowsSelector())
        selector->UpdateSelectedAchievements(achievement);
    if (UIAchievementListing* row = self.Get(); row != nullptr && row->_achievement == achievement)
        row->Set(achievement, ListingType::Edit);
    quests::AchievementOperations::FireOnAddFavoriteAchievement(achievement);
}

void UIAchievementListing::RemoveAchievements() {
    if (!_achievement) return;
    achievements::Metric("tapOnRemoveAchievementAsFavoriteListingButton", RowsMetricOf(*_achievement));
    UIAchievementItem* slot = RowsSlotHolding(*_achievement);
    if (slot == nullptr) {
        achievements::Toast("AchievementsDeselectError");
        return;
    }
    achievements::Start(IRemove(Weak<UIAchievementListing>(this), _achievement, slot->SlotNumber),
                        "the favourite removal");
}

Routine UIAchievementListing::IRemove(Weak<UIAchievementListing> /*self*/,
                                      std::shared_ptr<Achievement> achievement, std::int32_t slot) {
    const bool removed = co_await quests::AchievementOperations::RemoveFavoriteAchievement(slot);
    if (!removed) {
        achievements::Toast("AchievementsDeselectError");
        co_return;
    }
    if (const auto& data = RowsAchievements()) data->RemoveFavoriteAchievement(slot);
    if (UIAchievementsSelectorSection* selector = RowsSelector())
        selector->RemoveSelectedAchievement(achievement);
    quests::AchievementOperations::FireOnRemoveAchievement(achievement);
}

RecyclingCellView* UIAchievementListing::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Cell", &parent, {940, 190});
    auto* row = root->AddComponent<UIAchievementListing>();
    auto* background = root->AddComponent<Image>();
    background->color = Color{0.2f, 0.23f, 0.31f, 1};
    background->raycastTarget = false;
    Image* dark = Picture("Dark", root, {940, 190}, {});
    dark->color = Color{0, 0, 0, 0.35f};
    row->_darkBackground = Weak<Image>(dark);
    Image* glow = Picture("Glow", root, {940, 190}, {}, "row_glow");
    glow->color = Color{1, 0.85f, 0.3f, 0.25f};
    row->_glow = Weak<SceneObject>(&glow->Object());
    row->_achievementItem = Weak<UIAchievementItem>(UIAchievementItem::Build(*root, "Item", {-380, 0}, 150));
    Text* title = Label("Title", root, {360, 44}, {-80, 60}, 28);
    title->alignment = Text::Alignment::Left;
    title->enableAutoSizing = true;
    title->fontSizeMin = 18;
    title->fontSizeMax = 28;
    row->_achievementTitle = Weak<Text>(title);
    Text* description = Label("Description", root, {360, 60}, {-80, 10}, 20);
    description->alignment = Text::Alignment::Left;
    description->enableAutoSizing = true;
    description->fontSizeMin = 14;
    description->fontSizeMax = 20;
    row->_achievementDescription = Weak<Text>(description);
    Text* rarity = Label("Rarity", root, {360, 34}, {-80, -40}, 20);
    rarity->alignment = Text::Alignment::Left;
    row->_achievementRarity = Weak<Text>(rarity);
    Text* progress = Label("Progress", root, {240, 34}, {-140, -72}, 22);
    progress->alignment = Text::Alignment::Left;
    row->_progress = Weak<Text>(progress);

    SceneObject* claim = MakeRect("Claim", root, {360, 190}, {280, 0});
    row->_claimTypeHolder = Weak<SceneObject>(claim);
    // The reward cell: the items' cell at 0.6 of its size inside a holder that pulses.
    SceneObject* reward = MakeRect("Reward", claim, {120, 120}, {-110, 0});
    row->_itemRectTransform = Weak<RectTransform>(reward->GetComponent<RectTransform>());
    auto* pulse = reward->AddComponent<UIAchievementPulse>();
    pulse->SetEnabled(false);
    row->_tweenScale = Weak<UIAchievementPulse>(pulse);
    SceneObject* cells = MakeRect("Cells", reward, {200, 200});
    cells->GetComponent<RectTransform>()->localScale = {0.6f, 0.6f, 1};
    // Built while hidden: the cell binds its tap when it first wakes, after it is put together.
    cells->SetActive(false);
    row->_itemDisplay = Weak<SceneObject>(Ports::Get<RewardCellsPort>().BuildPrizeItemCell(*cells, "Item"));
    cells->SetActive(true);
    row->_completedText = Weak<Text>(Label("Completed", claim, {220, 34}, {60, 60}, 20));
    row->_claimButton = Weak<ScaleButton>(
        MakeButton<ScaleButton>("Claim Button", claim, {200, 70}, {60, -20}, TermKey{"Claim"}, 26));
    Image* claimed = Picture("Claimed", claim, {70, 70}, {60, -20}, "checkmark");
    row->_claimedStatusObject = Weak<SceneObject>(&claimed->Object());
    Image* unavailable = Picture("Not Available", claim, {200, 8}, {60, -70});
    unavailable->color = Color{0, 0, 0, 0.3f};
    row->_notAvailableClaimObject = Weak<SceneObject>(&unavailable->Object());

    SceneObject* edit = MakeRect("Edit", root, {240, 190}, {340, 0});
    row->_editTypeHolder = Weak<SceneObject>(edit);
    row->_notCompletedText = Weak<Text>(Label("Not Completed", edit, {230, 60}, {0, 0}, 22));
    SceneObject* choice = MakeRect("Favourite", edit, {220, 120}, {0, -10});
    row->_toggle = Weak<SceneObject>(choice);
    row->_selectAsFavoriteButton = Weak<ScaleButton>(
        MakeButton<ScaleButton>("Select", choice, {200, 70}, {0, -20}, TermKey{"AchievementsSelect"}, 24));
    Image* check = Picture("Selected", choice, {60, 60}, {0, 40}, "checkmark");
    row->_selectedCheckmarkObject = Weak<SceneObject>(&check->Object());
    edit->SetActive(false);
    return row;
}

}  // namespace bluegray
