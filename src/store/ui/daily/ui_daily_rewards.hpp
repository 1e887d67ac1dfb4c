// The daily login reward's panel in the store window: the day's reward item with its collect and
// watch-video buttons and a red dot while it can be collected; once collected, the reward at the
// panel's right edge and no buttons. Watching a video (the outside services' rewarded video of
// placement "DailyReward") collects with the video flag once it was watched to the end; with no
// video ready nothing is claimed. Main thread only.
#pragma once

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
};

}  // namespace bluegray
