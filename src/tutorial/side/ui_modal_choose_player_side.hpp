// "Choose Player Side - Modal": a later change of the player's side, paid with the change-side
// item. It shows the side the player may change to: its button when a change-side item is owned,
// else the get-and-use button with the offer's gold price (and the item text in red). A player
// without a side yet chooses here as on the full-screen selector.
//
// Points of attention:
// - Using the owned item closes the windows and screens; the confirmation toast waits for the
//   server's word: it shows when the player's side changes ("onRefreshUser"), never before.
// - Buying and using shows the toast on the purchase's 200 only.
// - While a choice or a use waits for its reply the side buttons are disabled: a double tap sends
//   one request.
// - Without a store offer the get-and-use button does nothing and its price reads "-".
// Main thread only.
#pragma once

#include <memory>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Item;
class SceneObject;
class Text;

namespace tutorial {

class UIModalChoosePlayerSide : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "Choose Player Side - Modal";
    // The gold shop's store item of the change-side kind.
    static constexpr std::int32_t kStoreItemId = 398;
    static constexpr const char* kItemCategory = "changeSide";

    Weak<Button> _changeNorthSideButton;
    Weak<Button> _changeSouthSideButton;
    Weak<Button> _getAndUseButton;
    Weak<Button> _closeButton;
    Weak<Text> _title;
    Weak<Text> _changeSideItemText;
    Weak<Text> _getAndUseLabel;
    Weak<SceneObject> _northSideImageBackground;
    Weak<SceneObject> _southSideImageBackground;

    void SetPlayerSideNorth();
    void SetPlayerSideSouth();
    void GetAndUse();
    void HandleUseItem();
    void ShowBuyItem();
    void OnSetPlayerSide(bool success);
    // Refreshes the view from the player's side and items.
    void SetSide();
    bool CheckAvailableChangeSideItems() const;
    void SetPlayerFortFlag();
    // Whether a use waits for the server's side change.
    bool AwaitingSideChange() const { return awaitingSideChange_; }

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void OnSideButton(std::int32_t side);
    void ShowConfirmation();
    std::shared_ptr<Item> OwnedItem() const;
    static std::shared_ptr<Item> StoreOffer();

    Subscription sideChanged_;
    bool awaitingSideChange_ = false;
};

}  // namespace tutorial
}  // namespace bluegray
