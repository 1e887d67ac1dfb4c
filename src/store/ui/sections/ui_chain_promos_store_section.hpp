// The store's chain promotion tab "ChainPromo": the first "chainPromo" event's links in chain order,
// each with its reward items, a lock until it is reached and one action by its unlock kind (claim a
// free link, buy a link's pack, watch a rewarded video), and the countdown to the event's end. A
// claim goes to the events; a bought or watched link advances by the server's event push, which
// rebuilds the list while the tab shows and lists the items received in a reward toast. The section
// registers itself in the service locator while it exists. Main thread only.
//
// Points of attention:
// - Only a player event ("chainPromo" read as a player's own event) is shown; otherwise the list is
//   empty and no countdown runs.
// - While a claim is in flight the whole section ignores input.
// - A link's ribbon fades in over 0.3 s.
// - The watch-video button is re-checked every 2 s for at most 10 s after the row is set, and no
//   longer once a video is ready.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/state/game_event.hpp"
#include "model/state/game_event_component.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class CanvasGroup;
class Image;
class Item;
class RectTransform;
class SceneObject;
class ScaleButton;
class ScrollRectEnsureVisible;
class Text;

// One link of the chain. Its reward items are listed in a recycling list of store product rows of
// 110; an entry whose item the catalogue does not know is left out (logged).
class UIComponentChainPromoListing final : public Component, public IRecyclingListSource {
  public:
    static constexpr float kCellSize = 110;
    static constexpr float kItemsWidth = 620;
    // Two rows show at once; more scroll.
    static constexpr float kItemsHeight = 2 * kCellSize + 10;

    Weak<RecyclingList> _scroller;
    Weak<ScaleButton> _actionButton;
    Weak<Image> _lock;
    Weak<CanvasGroup> _canvasGroup;
    Weak<Text> _ribbon;
    GameEventPrize Prize;
    std::shared_ptr<GameEvent> _userGameEvent;

    // Fills the row for `link` of `event` at the event's points now.
    void Set(std::shared_ptr<GameEvent> event, const GameEventPrize& link, std::int64_t points);
    void ClaimAction();
    void BuyAction();
    void ShowAd();
    // The price of the first offered pack with this back-end id; empty when none is offered.
    static std::string GetPackPrice(const std::string& id);
    void ToggleWatchAdButtStateAsync(int attempt);

    // The item list's source: one row of 110 per reward item.
    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

    static UIComponentChainPromoListing* Build(SceneObject& parent, const std::string& name, float y);

  private:
    struct RewardItem {
        std::shared_ptr<Item> item;
        std::uint32_t amount = 0;
    };
    void FillItems();
    std::vector<RewardItem> items_;
    Subscription adPoll_;
    bool locked_ = false;
};

class UIChainPromosStoreSection final : public Component {
  public:
    static constexpr const char* SectionName = "ChainPromo";
    static constexpr float kRowStep = 300;

    std::shared_ptr<GameEvent> _userGameEvent;
    Weak<RectTransform> _scroller;
    Weak<ScrollRectEnsureVisible> _ensureVisible;
    Weak<Text> _timeLeft;
    Weak<CanvasGroup> _canvasGroup;
    Weak<ScaleButton> _howItWorksButton;
    std::vector<Weak<UIComponentChainPromoListing>> _chainPromoListings;

    // The tab shows: listens to the event pushes and builds the list.
    void OnShown();
    void RefreshEvent();
    void ToggleInteraction(bool interactionEnabled);
    void SetTimer();
    void ScrollToFirstUnclaimedReward();

    static UIChainPromosStoreSection* Build(SceneObject& holder);

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Subscription pointsUpdated_;
    Subscription itemsShown_;
    Subscription timer_;
    Subscription scrollWait_;
};

}  // namespace bluegray
