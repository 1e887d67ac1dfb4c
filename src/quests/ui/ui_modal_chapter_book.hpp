// "Modal - Chapter Book": the current chapter's header (its number and title, north or south art
// for a chapter with sides), its tasks as rows ("ChapterBook-<chapter>-Task-<n>": the task text
// with its counter, a go, claim or claimed state and the reward cells) and the chapter chest with
// its title. The go button hands the task to the quest guide, the claim buttons start the chapter
// claims (QuestCollection); the modal itself sends nothing and redraws on UpdateChapterBookData.
//
// Points of attention:
// - The chest of a chapter not done, or already claimed, only tells what it holds (the chest's
//   reward line under it); a done chapter's chest is claimed.
// - A task claim keeps its row until the server's answer: a refused claim leaves the row as it
//   was, ready to be tapped again.
// - While the new-player tutorial runs the task list does not scroll.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class CanvasGroup;
class Image;
class ScrollRect;
class Text;
struct ItemModel;

namespace quests {
class ChapterBook;
class ChapterBookTask;
}  // namespace quests

// One reward cell of a task row: the icon and the amount; a tap tells what it is (a tooltip with
// the item's or resource's name and what it gives).
class UIChapterBookMissionRewardListing final : public Component {
  public:
    Weak<Text> _amount;
    Weak<Image> _image;
    Weak<Button> _itemButton;
    void Set(const ItemModel& item);
    void Set(const std::string& resId, std::int32_t resAmount);
    // The cell's tooltip: a clean card with a title, at the cell's top-right corner, opened by code
    // and left open until another one or the modal closes it.
    void SetTooltip(SceneObject& object, const std::string& title, const std::string& description);
    void ShowTooltip();
    static UIChapterBookMissionRewardListing* Build(SceneObject& parent, float x);
};

// One task row.
class UIChapterBookMissionListing final : public Component {
  public:
    Weak<Text> _title;
    Weak<Button> _goButton, _claimButton;
    Weak<SceneObject> _rewardsContainer, _particlesAnimationHolder, _claimedStatus;
    Weak<CanvasGroup> _taskCanvasGroup;
    Weak<Image> _background;
    std::shared_ptr<quests::ChapterBookTask> _chapterBookTask;

    void Set(std::shared_ptr<quests::ChapterBookTask> task, bool hasAnimation);
    std::string GetTaskDescription() const;
    static std::string GetTextColor(bool counterDone);
    void OnGoClick();
    void OnClaimClick();
    static UIChapterBookMissionListing* Build(SceneObject& parent, float y);
};

class UIModalChapterBook final : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Chapter Book";

    Weak<ScrollRect> _scroller;
    Weak<SceneObject> _headerContainer;
    Weak<Text> _headerTitle, _headerChapterNumber;
    Weak<Image> _headerImage;
    Weak<Text> _rewardTitleLabel, _rewardDescriptionLabel;
    Weak<SceneObject> _tooltipStyle;
    Weak<SceneObject> _rewardParticles, _chestAnimation;
    Weak<Button> _chestButton, _closeButton;
    quests::ChapterBook* _currentChapterBook = nullptr;

    void SetData();
    void SetChapterData();
    void ListChapterTasks();
    // The chest's contents under it; shown on a tap while the chest cannot be claimed.
    void ShowTooltip(bool setAndShow);
    void HideTooltip();
    void OnChestClick();
    std::string GetChapterChestTitle() const;
    void OnEnableGameTutorial(bool isOn);

    static UIModalChapterBook* Find();
    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

  private:
    Subscription _onData;
    Subscription _onTutorial;
    int _localizeListener = -1;
};

}  // namespace bluegray
