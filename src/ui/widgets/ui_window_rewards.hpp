// The rewards modal ("Modal - Rewards"): a grid of item cells for a batch of rewards received at
// once (a chest, a chapter, an event prize), 25 to a page; closing a page opens the next. It also
// remembers where the batch came from: closing a chapter-book batch moves the chapter book on, and
// closing the last page of a tavern batch refreshes the tavern window. Main thread only.
//
// Points of attention:
// - The caller shows the screen by name and then calls SetupRewards on it.
// - Every page after the first is set up as a tavern batch, so a chapter-book batch moves the
//   chapter book on once, when its first page closes.
// - The frame grows by 165 per row of five from six rewards on, by the size of the whole batch,
//   up to four rows.
// - With `isTimer` set in the template, a bar fills in 3 seconds and then closes the modal once.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "model/state/item_model.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Image;
class ScrollRect;

class UIWindowRewards : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Rewards";
    static constexpr std::size_t kPageSize = 25;
    static constexpr float kAutoCloseSeconds = 3.0f;

    Weak<ScrollRect> _rewardsScrollRect;
    Weak<SceneObject> _rewardsContent;
    Weak<RectTransform> _rewardContainer;
    Weak<Image> _rewardProgress;
    // The item cell template: an object with a component that is an IItemCell.
    Weak<SceneObject> _rewardPrefab;
    // Builds one tile under the content when set; item cells that hold parts which cannot be
    // copied are built fresh instead of copied from the template.
    std::function<SceneObject*(SceneObject& content)> _buildRewardCell;
    int _rewardContainerInitialHeight = 330;
    bool isTimer = false;

    void SetupRewards(const std::vector<ItemModel>& itemModels, bool isTavern, bool isEvent);
    void OnCloseModal();
    void OnHide() override;

    const std::vector<ItemModel>& NextUpItems() const { return _nextUpItems; }
    bool HasItemsNextUp() const { return _hasItemsNextUp; }
    bool HasBeenHidden() const { return hasBeenHidden; }
    float Progress() const { return progress; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    static Routine ShowNextPage(Weak<UIWindowRewards> modal);

    bool hasBeenHidden = false;
    float progress = 0;
    int _rewardProgressInitialWidth = 0;
    std::vector<ItemModel> _nextUpItems;
    bool _hasItemsNextUp = false;
    bool _isTavern = false;
    bool _isEvent = false;
};

}  // namespace bluegray
