// The daily login reward's panel in the store window: the day's reward item with its collect and
// watch-video buttons and a red dot while it can be collected; once collected, a copy of the
// reward at twice its size at the panel's right edge and no buttons. Watching a video (the outside
// services' rewarded video of placement "DailyReward") collects with the video flag once it was
// watched to the end; with no video ready it collects with the video flag at once (the server
// decides what the flag gives). A video that ends while the panel is hidden still collects, with
// the flag. Main thread only.
#pragma once

#include <memory>
#include <random>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Sequence;
class Image;
class SceneObject;
class ScaleButton;
class Text;

class UIDailyRewards final : public Component {
  public:
    static constexpr const char* kVideoPlacement = "DailyReward";

    Weak<Text> _description, _itemName, _collectedLabel;
    Weak<Image> _itemDisplay, _redDot;
    // The event theme's decoration (a decorated theme only).
    Weak<Image> _themeDecoration;
    Weak<ScaleButton> _collectButton, _watchAdButton;
    // The enlarged copy of the reward shown once it is collected; none while it can be.
    Weak<SceneObject> _clone;

    static UIDailyRewards* Find();
    void UpdateView();
    void CollectDailyReward();
    void ShowVideoAd();
    void CollectDailyRewardFromVideoAd();
    // The collection's animation: the reward's copy (two for a doubled reward) flies to the
    // panel's middle, grows, shakes, and then shrinks away; at its end the panel shows the reward
    // collected and the store is set up again.
    void AnimateCollect(bool doubleReward);
    // Half a second after the panel shows: the decoration of the game's event theme fades in, for
    // a theme the events decorate the store for; otherwise it stays hidden.
    void HandleEventDecoration();
    // The copies flying while the animation plays.
    std::vector<Weak<SceneObject>> _flyingCopies;

    static UIDailyRewards* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void Collect(bool videoAd);
    void ShowCollectedCopy();
    std::shared_ptr<Sequence> collectAnimation_, cloneAnimation_;
    Subscription decorationTimer_;
    std::minstd_rand random_{std::random_device{}()};
};

}  // namespace bluegray
