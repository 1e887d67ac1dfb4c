// The speed-up window ("SpeedUps"): one running timer at the top (UISpeedupQueueTimer) and below it a
// recycling list (UISpeedUpItemsHelper with its rows UISpeedUpItem) of the ways to shorten it: the
// free speed-up of a building upgrade, finishing at once for gold, a rewarded video, and the
// speed-up items that suit the timer, owned ones to use and store ones to buy and use. Every opener
// stores the timer in UIWindowSpeedup::TimerPressed (through the items port) and then shows the
// screen. Main thread only.
//
// Points of attention:
// - After an owned item is used, each timer push offers the same item several at a time, as many
//   as fit in the time left (beyond the free allowance of a building upgrade), capped at the count
//   owned.
// - Finishing at once asks first at 5,000 gold or more, or when the price is not below 90 % of the
//   gold held; buy-and-use buys one whatever the count.
// - A row whose item is used up turns into a buy-and-use row when the gold store sells the item,
//   and leaves the list when it does not.
// - The window closes itself when the timer's elapsed time reaches its whole time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/ui/use_items_helper.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Button;
class CanvasGroup;
class Image;
class Item;
class ItemDisplay;
class QueueTimer;
class ScrollRect;
class Slider;
class Text;

// The free speed-up allowance in seconds: 5 minutes, or the VIP level's minutes while VIP is active.
std::int32_t FreeSpeedUpAllowance();

class UISpeedupQueueTimer : public Component {
  public:
    Weak<Slider> _queueTimerProgressBar;
    Weak<Image> _queueTimerIcon;
    Weak<Text> _queueTimerDescriptionLabel;
    Weak<Text> _queueTimerTimeLeftLabel;
    Weak<SceneObject> _speedUpFx;
    std::shared_ptr<QueueTimer> _queueTimer;

    void DisplayTimer(std::shared_ptr<QueueTimer> timer);
    void UpdateIcon();
    void UpdateTimer();
    void FinishTimer();

  protected:
    void OnDisable() override { ticker_.Dispose(); }

  private:
    Subscription ticker_;
};

class UISpeedUpItem : public RecyclingCellView {
  public:
    Weak<UIItemForUse> _base;
    Weak<Button> getAndUseButton;
    Weak<Text> getAndUseButtonLabel;
    Weak<Button> useButton;
    Weak<Button> normalStateFreeButton;
    Weak<ItemDisplay> _itemDisplay;
    Weak<CanvasGroup> _canvasGroup;
    Weak<SceneObject> _normalState, _freeSpeedUpState, _videoAdState, _instantCompleteState;
    Weak<SceneObject> _speedUpEffect;
    Vector2 _speedupEffectInitialLocalPosition{300, 0};
    Weak<Text> _instantCompleteTitle, _instantCompleteDescription, _instantCompleteCost;
    Weak<Button> _instantCompleteButton;
    Weak<Text> _freeSpeedUpDescription;
    Weak<Button> _useFreeSpeedUp;
    Weak<Text> _watchAdTitle, _watchAdDescription, _watchAdButtonLabel;
    Weak<Button> _watchVideoAd;
    std::shared_ptr<Item> _item;

    void Setup(std::shared_ptr<Item> item);
    void RefreshCellView() override;
    void ToggleInteraction(bool interactable);
    void OnGetAndUsePressed();
    void OnWatchVideoAd();
    void ShowSpeedUpEffect(Vector2 target);
    void UpdateAmount(std::int32_t amount);
    void SetInstantCompleteCost();
    void CheckTimer();
    UIItemForUse* Base() const { return _base.Get(); }

    static UISpeedUpItem* Build(SceneObject& parent);

  protected:
    void OnDisable() override { ticker_.Dispose(); }

  private:
    void Wire();
    void StartTimer();
    Subscription ticker_;
    std::vector<Weak<SceneObject>> _speedupEffectCacheList;
};

class UISpeedUpItemsHelper : public Component, public IRecyclingListSource {
  public:
    Weak<RecyclingList> _scroller;
    Weak<ScrollRect> _scrollRect;
    Weak<CanvasGroup> _canvasGroup;
    float _rowHeight = 230;
    ItemUseEvent OnUseItem;
    std::vector<std::shared_ptr<Item>> _data;
    bool _stickToTop = true;

    void Populate(const std::vector<std::shared_ptr<Item>>& list);
    void AddFreeSpeedUpItem(const std::shared_ptr<QueueTimer>& timer);
    void AddInstantCompleteItem(const std::shared_ptr<QueueTimer>& timer);
    void AddVideoSpeedUpItem(const std::shared_ptr<QueueTimer>& timer);
    void RemoveVideoAddSpeedUpItem();
    void RemoveInstantComplete();
    void RemoveItem(const std::shared_ptr<Item>& item);
    UISpeedUpItem* GetCell(const std::shared_ptr<Item>& item) const;
    std::vector<UISpeedUpItem*> ShownRows() const;
    void EnableMultipleUse(const std::shared_ptr<Item>& item, std::int32_t count);
    void UseItem(std::shared_ptr<Item> item, std::int32_t count) { OnUseItem.Invoke(std::move(item), count); }
    void Reload();
    void RefreshVisibleRows();

    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    Subscription refreshItems_, speedupWindow_, tutorial_;
    // From the first time the list is up: half a second after each change of the tutorial's active
    // flag, scrolling follows it.
    void FollowTutorial();
    // The tutorial's active flag, and the scroll switch it waits for.
    Subscription tutorialFlag_, tutorialScroll_;
    bool followingTutorial_ = false;
    bool started_ = false;
};

class UIWindowSpeedup : public BaseScreen {
  public:
    static constexpr const char* kScreenName = items_screens::SpeedUps;

    static std::shared_ptr<QueueTimer>& timerPressed() { return TimerPressed; }
    static void SetTimerPressed(std::shared_ptr<QueueTimer> timer) { TimerPressed = std::move(timer); }
    static void SetAsReinforcement() { _isReinforcementMarch = true; }
    static bool IsReinforcementMarch() { return _isReinforcementMarch; }

    Weak<Text> _windowTitle;
    Weak<UISpeedUpItemsHelper> _uiSpeedUpItemsHelper;
    Weak<UISpeedupQueueTimer> TimerDisplay;
    Weak<SceneObject> _fxTarget;
    bool _multipleUseEnabled = false;
    std::shared_ptr<Item> _lastUsedItem;
    bool _scrolledToTop = false;
    std::int32_t _oldTimer = 0;

    UISpeedUpItemsHelper* UiSpeedUpItemsHelper() const { return _uiSpeedUpItemsHelper.Get(); }
    void RefreshItems();
    void RefreshTimer() { CheckActiveTimers(); }
    void UseItem(std::shared_ptr<Item> item, std::int32_t count);
    void OnUseItem(const std::shared_ptr<Item>& item);
    void SetupMultipleUse();
    void CheckTimeLeft();
    void CheckActiveTimers();
    void SetItems();

    void OnShow() override;
    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    static inline std::shared_ptr<QueueTimer> TimerPressed;
    static inline bool _isReinforcementMarch = false;
    Subscription updateWindow_, useItem_, ticker_, refresh_;
};

}  // namespace bluegray
