// The city's surroundings in the art of the player's side: the background, the two middle-ground
// and two foreground pictures and the waving foreground flag (UICityBackgroundComponent), and the
// small looping scenes that may stand in the city (UICityViewEnvironmentAnimationComponent).
//
// Points of attention:
// - The side's atlas may arrive after the side is known: the pictures are set as soon as the
//   resources helper hands it over; a later side replaces the wait.
// - A side of None gets the north art, flag included.
// - A picture or scene with nothing to show is not drawn (no placeholder fill over the city).
// Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "foundation/text/player_side.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Image;
class SpriteAtlasCacher;
class UIImageAnimator;

class UICityBackgroundComponent final : public Component {
  public:
    static constexpr int FlagFrames = 16;

    Weak<Image> _cityBg;
    Weak<Image> _cityFgLeft;
    Weak<Image> _cityFgRight;
    Weak<Image> _cityMgLeft;
    Weak<Image> _cityMgRight;
    Weak<UIImageAnimator> _cityFgFlagImageAnimator;
    PlayerSide _playerSide = PlayerSide::None;

    // Stores the side; the south gets the south art, any other side the north art.
    void Set(PlayerSide side);
    void SetNorth();
    void SetSouth();
    // The five pictures from the atlas (none: nothing changes), then the flag.
    void SetBackgrounds(SpriteAtlasCacher* cacher);
    // The flag's 16 frames from the side's atlas; a frame the atlas lacks stays without a sprite.
    void SetFlags();

  protected:
    void OnDestroy() override { atlasArrival_.Dispose(); }

  private:
    void SetSide(bool north);
    Subscription atlasArrival_;
};

class UICityViewEnvironmentAnimationComponent final : public Component {
  public:
    enum class AnimationType {
        SoldiersAnimation = 0,
        TrainSoldierAnimation = 1,
        TrainConductorAnimation = 2,
        BuildersAnimation = 3,
        FarmersAnimation = 4,
    };
    // The frame name prefix of a scene; empty for a value outside the list.
    static std::string_view Prefix(AnimationType type);

    Weak<UIImageAnimator> _imageAnimator;
    AnimationType _animationType = AnimationType::SoldiersAnimation;

    // The frames: every sprite of the building-animation atlas whose name holds the prefix, by the
    // number in its name; then it plays.
    void SetSprite(std::string_view namePrefix);
    // One frame later the scene plays again.
    void RefreshAnimations();

  protected:
    void OnEnable() override;

  private:
    Routine PlayNextFrame();
};

}  // namespace bluegray
