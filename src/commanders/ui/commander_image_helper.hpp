// The commander portrait of the commanders screen (CommanderImageHelper): loaded by its address
// through the asset catalogue while a loading circle turns over the transparent picture, then shown
// in its own colour with the glow of the commander's rarity. CommanderImageHelperLight loads the
// same portrait for a chosen side, without the glow (the profile's line-up). Main thread only.
//
// Points of attention:
// - A newer set-up wins: a load that ends after another commander was set up is dropped.
// - A portrait that cannot be loaded leaves the circle over the transparent picture and a log line.
#pragma once

#include <memory>
#include <string>

#include "foundation/text/player_side.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Commander;
class Image;

class CommanderImageHelper : public Component {
  public:
    Weak<Image> commanderFullmage;
    Weak<SceneObject> loadingCircle;
    Weak<SceneObject> commanderRarityGlowCommon, commanderRarityGlowRare, commanderRarityGlowEpic,
        commanderRarityGlowLegendary;
    std::shared_ptr<Commander> commander;

    // Starts the load and returns at once.
    void Setup(std::shared_ptr<Commander> cmd);
    // Each glow is shown exactly when `turnOn` is set and it is the commander's rarity.
    void TurnGlowOnOff(const Commander* cmd, bool turnOn);
    bool Loading() const { return loading_; }

  protected:
    void OnDestroy() override;

  private:
    Routine SetupAsync(std::shared_ptr<Commander> cmd, unsigned generation);

    unsigned generation_ = 0;
    bool loading_ = false;
    Color restColor_ = Color::White();
    bool colorKept_ = false;
};

class CommanderImageHelperLight : public Component {
  public:
    Weak<Image> _commanderImage;

    // Starts the load of the side's portrait (the side-less one for None) and returns at once; on
    // an inactive picture the load starts when it is shown.
    void Setup(std::shared_ptr<Commander> cmd, PlayerSide side);
    bool Loading() const { return loading_; }

  protected:
    void OnEnable() override;

  private:
    Routine SetupAsync(std::string address, unsigned generation);

    std::string address_;
    bool loaded_ = false;
    unsigned generation_ = 0;
    bool loading_ = false;
    Weak<SceneObject> spinner_;
    Color restColor_ = Color::White();
    bool colorKept_ = false;
};

}  // namespace bluegray
