// The pieces of the achievements modal: the category tile (icon, completed/total bar, badge; a tap
// opens the category's details), the wall's category tab, the achievement item (an achievement's
// framed icon with its points: inside a row, as a favourite slot on the wall, and as a slot on a
// profile) and the achievement row of a category's list, which claims its reward or, on the wall,
// pins the achievement to a favourite slot or takes it out again.
//
// Points of attention:
// - Only a claim answered with code 200 counts: any other answer restores the row from the
//   achievement's status (its claim button back for a claimable one), and the model stays as it was.
// - A full wall shows "AchievementsWallFullMessage" and sends nothing; a favourite request answered
//   false shows "AchievementsSelectError" or "AchievementsDeselectError" and changes nothing.
// - Rows and items reach the open modal through the ServiceLocator; without it they only draw.
// - A claimable row's reward cell pulses; a claim that lands punches the row, which then takes
//   the collected look. The reward cell is the items' cell: a tap on it shows the item's tooltip
//   while the achievement is not claimable.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "model/state/achievement_records.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/loop/task.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Button;
class Image;
class RectTransform;
class ScaleButton;
class SceneObject;
class Slider;
class Text;
class Toggle;
class UIAchievementPulse;
class UIComponentRedDot;

using AchievementCategory = AchievementCategoryData::Category;

// The completed/total bar of a category with its icon.
class UIAchievementCategoryItem final : public Component {
  public:
    Weak<Image> _categoryIcon;
    Weak<Slider> _categoryProgressBar;
    Weak<Text> _progressLabel;
    AchievementCategoryData* _categoryData = nullptr;
    AchievementCategory _category = AchievementCategory::None;

    void SetCategoryTabInfo(AchievementCategoryData& categoryData);
    void SetCategoryTabInfoForGuest(AchievementCategory category, std::int32_t completedAchievements);
    void SetProgressBar(std::int32_t completedAchievements, std::int32_t totalAchievements);
    void UpdateCategoryPoints(AchievementCategory category);

    static UIAchievementCategoryItem* Build(SceneObject& parent, float width, float x, float y);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription points_;
};

// A category tile of the default screen (and, vertical, the details header).
class UIAchievementBigCategory final : public Component {
  public:
    Weak<Button> _button;
    Weak<Text> _categoryTitle;
    Weak<Text> _categoryDescription;
    Weak<UIAchievementCategoryItem> _categoryItem;
    Weak<UIComponentRedDot> _redDot;
    AchievementCategoryData* _categoryData = nullptr;
    bool _isVerticalDescription = false;

    void SetCategoryInfo(AchievementCategoryData& categoryData, bool isVerticalDescription);
    void SetCategoryInfoForGuest(AchievementCategory category, std::int32_t completedAchievements);
    void OpenAndSetCategory(AchievementCategory category);
    void RefreshNotification();
    // The badge rule: a claimable achievement, or a chest available at the category's points.
    static bool HasNotification(const AchievementCategoryData& categoryData);

    static UIAchievementBigCategory* Build(SceneObject& parent, const std::string& name, float y);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription notifications_;
};

// One tab of the wall.
class UIAchievementTabCategory final : public Component {
  public:
    Weak<Toggle> _toggle;
    Weak<Text> _categoryTitle;
    Weak<UIAchievementCategoryItem> _categoryItem;
    AchievementCategoryData* _categoryData = nullptr;

    Toggle* Toogle() const;
    void SetCategoryInfo(AchievementCategoryData& categoryData);

    static UIAchievementTabCategory* Build(SceneObject& parent, float x);
};

// An achievement's framed icon with its points.
class UIAchievementItem final : public Component {
  public:
    enum class DisplayType : std::int32_t { Listing = 0, Edit = 1, View = 2 };

    Weak<ScaleButton> _removeButton;
    Weak<ScaleButton> _button;
    Weak<Text> _achievementMilestonePoints;
    Weak<SceneObject> _achievementMilestonePointsHolder;
    Weak<Image> _achievementImage;
    Weak<SceneObject> _plusImage;
    Weak<Image> _emptyFrame;
    Weak<Image> _selectedFrame;
    std::map<AchievementCategory, std::string> _achievementFrameIcons;
    DisplayType AchievementDisplayType = DisplayType::Listing;
    std::int32_t SlotNumber = 0;
    bool _isEmpty = true;
    std::shared_ptr<Achievement> _achievement;

    bool IsEmpty() const { return _isEmpty; }
    std::int32_t AchievementId() const { return _achievement ? _achievement->Id : -1; }
    AchievementCategory GetAchievementCategory() const {
        return _achievement ? _achievement->AchievementCategory() : AchievementCategory::None;
    }
    void Set(DisplayType displayType, std::shared_ptr<Achievement> achievement, bool isEmpty);
    // The profile's slots: `ownProfile` false for another player's profile.
    void SetForPlayerProfile(DisplayType displayType, std::shared_ptr<Achievement> achievement, bool isEmpty,
                             bool ownProfile);
    std::string GetAchievementFrameByCategory(AchievementCategory category) const;
    void OnShowTooltip(bool showTooltip, bool showTooltipAtBottom);
    // The slot's remove button: takes its favourite out.
    void RemoveAchievements();
    // Opens the modal on the wall.
    static void OpenAchievementsWindow();

    static UIAchievementItem* Build(SceneObject& parent, const std::string& name, Vector2 at,
                                    float size = 140);

  protected:
    void Awake() override;

  private:
    static Routine IRemove(Weak<UIAchievementItem> self);
};

// An achievement row of a category's list (a cell of the recycling list).
class UIAchievementListing final : public RecyclingCellView {
  public:
    enum class ListingType : std::int32_t { Claim = 0, Edit = 1 };

    Weak<Text> _achievementTitle;
    Weak<Text> _achievementDescription;
    Weak<Text> _achievementRarity;
    Weak<Text> _notCompletedText;
    Weak<Text> _completedText;
    Weak<Text> _progress;
    Weak<ScaleButton> _claimButton;
    // The items' cell of the first reward (none without the items subsystem).
    Weak<SceneObject> _itemDisplay;
    Weak<SceneObject> _toggle;
    Weak<UIAchievementItem> _achievementItem;
    Weak<SceneObject> _claimedStatusObject;
    Weak<SceneObject> _notAvailableClaimObject;
    Weak<SceneObject> _claimTypeHolder;
    Weak<SceneObject> _editTypeHolder;
    Weak<ScaleButton> _selectAsFavoriteButton;
    Weak<SceneObject> _selectedCheckmarkObject;
    Weak<SceneObject> _glow;
    // The pulse of a claimable row, on the reward cell's transform.
    Weak<UIAchievementPulse> _tweenScale;
    Weak<RectTransform> _itemRectTransform;
    Weak<Image> _darkBackground;
    Achievement::Status ClaimedStatus = Achievement::Status::Unavailable;
    ListingType AchievementListingType = ListingType::Claim;
    std::shared_ptr<Achievement> _achievement;

    std::int32_t AchievementId() const { return _achievement ? _achievement->Id : -1; }
    AchievementCategory GetAchievementCategory() const {
        return _achievement ? _achievement->AchievementCategory() : AchievementCategory::None;
    }
    void Set(std::shared_ptr<Achievement> achievement, ListingType listingType);
    void SetProgress();
    void DisplayReward(const JsonNode& itemData);
    void ChangeAchievementsPrizeClaimedStatus();
    bool IsSelected() const;
    void SetCompleted();
    void SetCollected();
    // A punch of the whole row, then the collected (claim) or the completed look.
    void AnimateClaim();
    void AnimateCompleted();
    // The claim button's metric of the achievement's requirement.
    void OnClaimClick();
    void OnSelectAsFavorite();
    void RemoveAchievements();

    static RecyclingCellView* Build(SceneObject& parent);

  private:
    void Punch(bool collected);
    static Routine IClaim(Weak<UIAchievementListing> self, std::shared_ptr<Achievement> achievement);
    static Routine ISelect(Weak<UIAchievementListing> self, std::shared_ptr<Achievement> achievement,
                           std::int32_t slot);
    static Routine IRemove(Weak<UIAchievementListing> self, std::shared_ptr<Achievement> achievement,
                           std::int32_t slot);
};

namespace achievements {
// Starts the routine on the main-scene controller (logged without one).
void Start(Routine routine, const char* what);
// An empty-titled toast with the term's text and the "_empty" icon.
void Toast(const std::string& term);
// Logs a metric through the controller.
void Metric(const std::string& name, JsonObject parameters);
}  // namespace achievements

}  // namespace bluegray
