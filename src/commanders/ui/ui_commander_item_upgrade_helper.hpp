// The bar of a running equipment upgrade on an item row (`UICommanderItemUpgradeHelper`): the target
// level, the time left and the progress, ticking once a second, with the speed-up button, or the
// help request while the player is in an alliance and has not asked yet. When the upgrade ends the
// row is told its piece changed. Main thread only.
#pragma once

#include <cstdint>

#include "commanders/ui/ui_commander_item_avatar.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Button;
class SceneObject;
class Slider;
class Text;

class UICommanderItemUpgradeHelper : public Component {
  public:
    Weak<SceneObject> _sliderContainer;
    Weak<Slider> _slider;
    Weak<Text> _sliderDescription, _sliderTimer;
    Weak<Button> _upgradeSpeedUpButton, _upgradeRequestHelpButton;
    std::int32_t _equipmentItemId = 0;

    void Set(std::int32_t equipmentItemId);
    void Stop();

    static UICommanderItemUpgradeHelper* Build(SceneObject& parent, Vector2 at);

  protected:
    void OnDisable() override { Stop(); }

  private:
    void Check();
    HeldSubscription _upgradeDisposable;
};

}  // namespace bluegray
