// The tavern gifts modal "Modal - Tavern Gifts" (UIWindowTavernGifts): the items a loot chest gave,
// one cell each in a row that scrolls sideways, and the collect button that closes it. When it hides
// after a tavern opening it refreshes the older tavern window. Main thread only.
#pragma once

#include <vector>

#include "model/state/item_model.hpp"
#include "platform/loop/routine.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class ScrollRect;
class SceneObject;

class UIWindowTavernGifts final : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = store_screens::TavernGifts;
    static constexpr float kCellWidth = 180;

    Weak<ScrollRect> _rewardsScrollRect;
    Weak<SceneObject> _rewardsRoot;
    Weak<Button> _collectButton;
    std::vector<Weak<SceneObject>> _instancedRewards;
    std::vector<ItemModel> _rewards;
    bool ShowTavernOnHide = true;

    void SetupRewards(const std::vector<ItemModel>& rewards, bool showTavernOnHide);

    static SceneObject* Build(SceneObject& parent);

    void OnShow() override;
    void OnHide() override;

  private:
    Routine IScrollToStart();
};

}  // namespace bluegray
