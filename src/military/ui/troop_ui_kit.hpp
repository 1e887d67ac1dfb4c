// The small building blocks that the troop windows (barracks, hospital, prison camp, the stats and
// upgrade modals) make their views from in code beside the shared view builders: a troop cell, a
// resource requirement row, and the screen manager's hide. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {
class Button;
class Image;
class SceneObject;
class ScreenManager;
class Slider;
class Text;
class UIComponentTimerProgress;
}  // namespace bluegray

namespace bluegray::military {

class UIBarracksTroopItem;
class UIResourceHelper;

namespace kit {

inline constexpr Color kBadColor{1, 0, 0, 1};

// The screen manager of the main scene, or none.
ScreenManager* Screens();
// Hides the current screen (the popup or modal on top), when there is a screen manager.
void HideCurrent();
// The OK of the "training in progress" question: the held training timer becomes the speed-up
// screen's and that screen opens; without a held timer the question only closes.
void OfferSpeedUpOfTraining();
// The "training in progress" question of a train or upgrade asked while the barracks is busy, named
// after what the held timer does (a training or an upgrade): speed it up, or wait.
void AskSpeedUpOfTraining();

// A vertical list that scrolls inside a frame of `size` at `at` (its rows are clipped to the
// frame): the rows go into the returned content, which StackRows sizes.
SceneObject* MakeScrolledList(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at);
// The bar of a running timer (training, heal) across the top of a troop window's content: its
// slider, description, time left, icon and speed-up or help button; Set(timer) fills it and hides
// it while no timer runs.
UIComponentTimerProgress* MakeTimerBar(const std::string& name, SceneObject* parent, Vector2 at);
// Lays the content's rows from its top down, `step` pixels apart, and makes the content hold them.
void StackRows(SceneObject& content, float step);

// A troop cell (picture, name, count, lock overlay, upgrade arrow), with a toggle when asked.
UIBarracksTroopItem* MakeTroopCell(const std::string& name, SceneObject* parent, Vector2 at, bool withToggle);
// A resource requirement row of resource `type` (1 stone .. 5 silver), pressable: it opens the
// resources window on its resource.
UIResourceHelper* MakeResourceRow(const std::string& name, SceneObject* parent, std::int32_t type,
                                  Vector2 at);

// The resource names of ids 1 to 5, for the rows' object names.
const char* ResourceName(std::int32_t id);

}  // namespace kit
}  // namespace bluegray::military
