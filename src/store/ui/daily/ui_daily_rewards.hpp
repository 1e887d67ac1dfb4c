// The daily login reward's panel in the store window: the day's reward item with its collect and
// watch-video buttons and a red dot while it can be collected; once collected, the reward at the
// panel's right edge and no buttons. Watching a video collects with the video flag (when no video
// is ready the reward is collected at once with it). Main thread only.
#pragma once

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Image;
class SceneObject;
class ScaleButton;
class Text;

class UIDailyRewards final : public Component {
  public:
    static constexpr const char* kVideoPlacement = "DailyReward";

    Weak<Text> _description, _itemName, _collectedLabel;
    Weak<Image> _itemDisplay, _redDot;
    Weak<ScaleButton> _collectButton, _watchAdButton;

    static UIDailyRewards* Find();
    void UpdateView();
    void CollectDailyReward();
    void ShowVideoAd();
    void CollectDailyRewardFromVideoAd();

    static UIDailyRewards* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void Collect(bool videoAd);
    Subscription videoRewarded_;
};

}  // namespace bluegray
