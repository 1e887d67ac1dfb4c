// "Battle Pass Modal": the purchase of an event-pass event's pass, a store pack bought with real
// money. It shows the event's highest rewards, the pack's price from the platform store and, when
// the last reward is a commander's talent part, that commander's picture, which loads while a
// circle turns.
//
// Points of attention:
// - Without the pack's store product the modal shows no price and no rewards, and the unlock
//   button answers with the purchase-not-completed toast.
// - The pass itself arrives with the server's next event data after the store purchase.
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
class Text;

class UIModalPurchaseBattlePass final : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "Battle Pass Modal";
    static constexpr std::size_t kMaxRewards = 5;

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

    static SceneObject* Build(SceneObject& parent);

  private:
    Routine ILoadCommanderImage(std::string address);

    IAPStoreProduct _product;
    bool _hasProduct = false;
    RoutineHandle _commanderLoad;
};

}  // namespace bluegray
