// Frame-by-frame animation of a canvas image: a list of sprites, each shown for a fixed number of
// frames, looping with an optional pause after each pass or ending with the object's destruction.
// Owners read and write the fields directly (CanPlay above all). Main thread only.
//
// Points of attention:
// - Nothing plays until an owner calls Restart or sets CanPlay; waking clears CanPlay.
// - Right after Rewind or Restart the first sprite, already shown, is shown again after
//   spriteDuration frames, so it stays twice as long in the first pass.
// - The playing loop is one routine step per frame while the object is enabled; disabling ends it,
//   enabling starts a fresh one (never two at once).
#pragma once

#include <string>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Image;

class UIImageAnimator : public Component {
  public:
    std::vector<std::string> sprites;  // sprite names, in playing order
    int spriteDuration = 6;            // frames each sprite is shown
    bool loop = true;
    float loopDelay = 0;  // seconds of game time after each pass
    bool destroyOnEnd = false;
    int index = 0;  // next sprite to show
    Weak<Image> image;
    int frame = 0;  // frames counted towards the next sprite
    bool RePlayOnEnable = false;
    bool CanPlay = false;
    float loopTime = -1;  // game time before which no sprite changes
    bool isRunning = false;

    void Rewind();
    void Restart();
    void GoToLast();
    // Starts the playing loop (ending one already running); it runs while isRunning stays set.
    void StartAnimationLoop();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine PlayLoop();
    void StepFrame();
    void ShowSprite(int at);

    RoutineHandle loop_;
};

}  // namespace bluegray
