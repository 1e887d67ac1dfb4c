// "Battle Pass Modal": the purchase of an event-pass event's pass, a store pack bought with real
// money. It shows the event's highest rewards, the pack's price from the platform store and, when
// the last reward is a commander's talent part, that commander's picture, which loads while a
// circle turns. The rewards lie in one row that scrolls sideways when it is wider than its frame.
//
// Points of attention:
// - Without the pack's store product the modal shows no price and no rewards, and the unlock
//   button answers with the purchase-not-completed toast.
// - The pass itself arrives with the server's next event data after the store purchase.
// - Each time the modal is shown, one frame later the row is laid out again and scrolled to its
//   left end.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "model/state/item_model.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/loop/routine.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class ScrollRect;
class Text;

class UIModalPurchaseBattlePass final : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "Battle Pass Modal";

    Weak<ScrollRect> _rewardsScrollRect;
    Weak<SceneObject> _rewardsRoot;
    Weak<Button> _unlockButton, _collectButton;
    Weak<Text> _price, _buyButtonLabel, _windowDescription, _windowTitle;
    Weak<Image> _commanderImage, _chestImage;

    void Setup(const std::vector<ItemModel>& rewards, const std::string& promoPackId);
    void OnUnlockClick();
    void OnCollectClick();

    bool HasProduct() const { return _hasProduct; }
    const IAPStoreProduct& Product() const { return _product; }
    std::vector<SceneObject*> RewardCells() const;
    bool CommanderImageLoading() const { return _commanderLoad.IsRunning(); }
    // Places the rewards side by side in the row, which is at least as wide as its frame (fewer
    // rewards are centred in it).
    void LayoutRewards();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnEnable() override;

  private:
    Routine ILoadCommanderImage(std::string address);
    Routine IScrollRewardsToStart();

    IAPStoreProduct _product;
    bool _hasProduct = false;
    RoutineHandle _commanderLoad;
    RoutineHandle _rewardsLayout;
};

}  // namespace bluegray
