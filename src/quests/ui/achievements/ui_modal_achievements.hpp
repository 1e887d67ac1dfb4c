// "Modal - Achievements": the player's achievements over the current screen. Its default screen
// shows the overall milestone strip and the four category tiles; a tile opens the category's
// details (its strip, header and claim list; the back button returns); the wall shows the favourite
// slots, the category tabs and the list to pick favourites from. Opened for another player (guest)
// it shows that player's favourites and completed counts on the default screen, and never the wall.
//
// Points of attention:
// - The modal registers itself in the ServiceLocator when created; `achievements::Open` waits
//   (frame by frame, bounded) for it before `Set`.
// - Sections show by the visibility map: the screens each shows on and whether it shows to guests.
// - A strip chest claim counts only on code 200 (the chest turns open); any other answer keeps the
//   chest collectable, and a 500 shows its message.
// - The strip and the wall's tabs lay their row out (left to right from the start, the content as
//   wide as its row) and scroll to the start one frame after they show; the strip then centres
//   its first unclaimed chest half a second after it was built when that chest is the fifth or
//   later and some chest is ready.
// - The list section holds one subscription while shown (the wall's removals or the details'
//   updates), the one it made, and drops exactly that one when hidden.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/state/achievement_records.hpp"
#include "model/state/user.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "quests/ui/achievements/achievements_rules.hpp"
#include "quests/ui/achievements/ui_achievement_rows.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Image;
class ScaleButton;
class ScrollRect;
class ScrollRectEnsureVisible;
class UIAchievementPulse;
class Slider;
class Text;
class ToggleGroup;

// One chest of the milestone strip.
class UIAchievementsChestProgress final : public Component {
  public:
    Weak<Image> _chestImage;
    Weak<Text> _progressPointsLabel;
    Weak<Slider> _progressBar;
    Weak<SceneObject> _glow;
    Weak<Button> _claimButton;
    Weak<SceneObject> _tooltipStyle;
    // The pulse of a collectable chest, on the chest's picture.
    Weak<UIAchievementPulse> _tweenScale;
    Weak<RectTransform> _rectTransform;
    std::shared_ptr<AchievementThreshold> _achievementThreshold;
    std::int32_t _thresholdValue = 0;
    bool _canCollect = false;
    std::int64_t _currentPointsForCategory = 0;
    std::int64_t _lastAchievementThresholdPoints = 0;
    AchievementCategory _category = AchievementCategory::None;

    void Set(std::shared_ptr<AchievementThreshold> achievementThreshold,
             std::int64_t lastAchievementThresholdPoints, std::int64_t currentPointsForCategory,
             AchievementCategory category);
    void ShowTooltip(bool showTooltip);
    void SetMilestoneProgressBar(std::int64_t currentPoints, std::int64_t lastMilestoneAsMinPoints,
                                 std::int64_t currentMilestoneMaxPoints);
    void CollectThresholdReward();

    static UIAchievementsChestProgress* Build(SceneObject& parent, const std::string& name);

  private:
    static Routine ICollect(Weak<UIAchievementsChestProgress> self);
};

// The milestone strip: the overall chests on the default screen, a category's on its details.
class UIAchievementsMilestonesSection final : public Component {
  public:
    Weak<SceneObject> _milestonesHolder;
    Weak<ScrollRect> _milestonesScrollRect;
    Weak<ScrollRectEnsureVisible> _milestonesEnsureVisible;
    Weak<Text> _milestonePointsText;
    Weak<SceneObject> _tooltipStyle;
    std::vector<std::pair<Weak<UIAchievementsChestProgress>, std::shared_ptr<AchievementThreshold>>>
        _achievementsMilestones;
    // The chest the last auto-scroll centred, by its place in the strip.
    std::optional<std::size_t> _centred;

    void Set(AchievementCategory category);
    void ScrollToFirstUnclaimedReward(std::int32_t points);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Clear();
    void AddChests(const std::vector<std::shared_ptr<AchievementThreshold>>& thresholds, std::int64_t points,
                   AchievementCategory category);
    static Routine IResetScrollRectPosition(Weak<UIAchievementsMilestonesSection> self);
    Subscription points_;
    Subscription chests_;
    Subscription scroll_;
};

class UIAchievementsBigCategorySection final : public Component {
  public:
    Weak<SceneObject> _categoriesHolder;
    void Set();
    void SetForGuest(const PlayerProfile& playerProfile);

  private:
    void Clear();
};

class UIAchievementsCategoryDescriptionSection final : public Component {
  public:
    Weak<UIAchievementBigCategory> _bigVerticalCategory;
    AchievementCategoryData* _categoryData = nullptr;
    void Set(AchievementCategoryData& categoryData);
};

class UIAchievementsListSection final : public Component, public IRecyclingListSource {
  public:
    Weak<RecyclingList> _list;
    AchievementCategoryData* _categoryData = nullptr;
    std::vector<std::shared_ptr<Achievement>> _data;
    UIAchievementListing::ListingType _listingType = UIAchievementListing::ListingType::Claim;

    void Set(AchievementCategoryData& categoryData);
    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;
    void OnRemoveAchievement(const std::shared_ptr<Achievement>& achievement);
    void OnUpdateAchievement(AchievementCategory category, std::int32_t achievementId, bool shouldReloadData);
    // The subscriptions it holds now (0 or 1).
    int Subscriptions() const { return (removals_.IsActive() ? 1 : 0) + (updates_.IsActive() ? 1 : 0); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    UIAchievementListing* VisibleRowOf(AchievementCategory category, std::int32_t id) const;
    Subscription removals_;
    Subscription updates_;
};

class UIAchievementsSelectorSection final : public Component {
  public:
    std::vector<Weak<UIAchievementItem>> _achievementsSelected;
    void Set();
    void SetForGuest(const PlayerProfile& playerProfile);
    std::map<std::int32_t, bool> GetAchievementSlots() const;
    void UpdateSelectedAchievements(const std::shared_ptr<Achievement>& achievement);
    void RemoveSelectedAchievement(const std::shared_ptr<Achievement>& achievement);
};

class UIAchievementsTabCategorySection final : public Component {
  public:
    Weak<ToggleGroup> _toggleGroup;
    std::vector<Weak<UIAchievementTabCategory>> _tabCategories;
    Weak<ScrollRect> _tabCategoryScrollRect;
    std::vector<std::tuple<AchievementCategoryData*, Weak<UIAchievementTabCategory>, Weak<Toggle>>>
        _toggleList;
    AchievementCategory SelectedCategory = AchievementCategory::Warfare;

    void Set();
    void SetTabs();
    void OnSelectToggle(bool isOn);

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    static Routine ITabs(Weak<UIAchievementsTabCategorySection> self);
    static Routine IResetScrollRectPosition(Weak<UIAchievementsTabCategorySection> self);
};

class UIModalAchievements final : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Achievements";
    using ScreenTypeSection = AchievementsScreen;
    using Section = achievements::AchievementSection;

    // The visibility map: each section's content and the objects that make it up.
    struct SectionEntry {
        achievements::AchievementsScreenContent content;
        std::vector<Weak<SceneObject>> ScreenContent;
    };
    std::map<Section, SectionEntry> _achievementsScreenSection;
    ScreenTypeSection CurrentActiveScreenTypeSection = ScreenTypeSection::Default;
    AchievementCategory CurrentActiveCategory = AchievementCategory::None;
    Weak<Image> _headerBackground;
    Weak<UIAchievementsSelectorSection> SelectorSection;
    Weak<UIAchievementsBigCategorySection> BigCategorySection;
    Weak<UIAchievementsMilestonesSection> MilestonesSection;
    Weak<UIAchievementsCategoryDescriptionSection> CategoryDescriptionSection;
    Weak<UIAchievementsListSection> AchievementsListSection;
    Weak<UIAchievementsTabCategorySection> AchievementsTabCategorySection;
    static inline bool IsGuest = false;
    Weak<Text> _screenTitle;
    Weak<ScaleButton> _backButton;

    void Set(bool isGuest, ScreenTypeSection screen, std::shared_ptr<PlayerProfile> playerProfile);
    void EnableSections(ScreenTypeSection section);
    void SetDefaultScreen();
    void SetDefaultScreenForGuest(const PlayerProfile& playerProfile);
    void SetDefaultDetailsScreen(AchievementCategory category);
    void SetAchievementWallScreen();
    void ShowBackButton();
    void SetBackground();

    // The registered modal, or none.
    static UIModalAchievements* Find();
    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnDestroy() override;
};

namespace achievements {
// The layout pass of a horizontal strip: the content's active children side by side from its left
// edge, `pitch` apart, each keeping its height; the content as wide as the row, and at least
// `minWidth`.
void LayOutRow(RectTransform& content, float pitch, float minWidth);
// Shows the modal over the current screen, waits until it registered itself and sets it up; the
// opener's metric first when `metric` is not empty.
void Open(bool guest, AchievementsScreen screen, std::shared_ptr<PlayerProfile> profile,
          const std::string& metric = {}, JsonObject metricParameters = {});
}  // namespace achievements

}  // namespace bluegray
