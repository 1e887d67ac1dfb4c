// The daily tasks' status at the top of the missions window's daily tab: the activity points on a
// bar and one chest per points threshold (20 to 100). A reached chest glows and a tap claims it (its
// rewards toast at once, then "collectThresholdChest"); a chest not ready shows its threshold and
// rewards in a tooltip; an opened chest is drawn open and faded.
//
// Points of attention:
// - Only a reply of code 200 confirms the claim (the chest is redrawn and attributed); any other
//   code, 0 included, shows the error toast and leaves the chest ready. The opened mark itself
//   comes with the push "onCollectThresholdChest".
// - The claim runs on the main-scene controller, so a window closed meanwhile loses no reply.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/state/quest_records.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class Slider;
class Text;

class UIDailyTaskChest : public Component {
  public:
    Weak<Image> _image;
    Weak<SceneObject> _glow;
    Weak<Button> _button;
    Weak<SceneObject> _tooltipStyle;
    std::int32_t _thresholdValue = 0;
    bool _canCollect = false;
    std::shared_ptr<DailyTaskThreshold> _chest;
    std::vector<DailyTaskThresholdReward> _rewards;

    // Binds the chest to threshold `index` and rebuilds its rewards.
    void Set(int index);
    // Redraws its state.
    void Set();
    void ShowTooltip(bool showTooltip);
    void CollectTaskReward();
    static Routine ICollectThresholdChest(Weak<UIDailyTaskChest> chest, std::int32_t threshold);

    // The toast's lines of the threshold's item rewards, keyed by icon.
    static std::vector<std::pair<std::string, std::string>> ToastLines(const JsonArray& rewards);
    // The tooltip title the chest would show now.
    std::string TooltipTitle() const;
    bool IsCollected() const { return _chest && _chest->IsCollected; }
};

class UIDailyTasksStatus : public Component {
  public:
    Weak<Slider> _slider;
    Weak<Text> _sliderDescription;
    Weak<SceneObject> _chestsHolder;
    std::vector<Weak<UIDailyTaskChest>> _chests;

    void Set();

    static UIDailyTasksStatus* Build(SceneObject& parent, float y);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription _thresholds, _points;
};

}  // namespace bluegray
