// Placeholder rows for long widget-kit lists: once the container has rows, it adds one placeholder
// per row, of the row's size and at the row's place, and each placeholder switches its row on while
// it lies on the screen and off while it does not. Main thread only.
//
// Points of attention:
// - The screen is world y from -1 to 1 in the widget kit: the kit's root scales pixels so.
// - Placeholders are ordinary children of the container added after the rows were placed; a grid
//   that lays the container out again must be cleared first (ClearExistingCachedObjects).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class SceneObject;
class Widget;

class DummyListItem : public Component {
  public:
    Weak<SceneObject> realSceneObject;
    Weak<Widget> selfWidget;

    // Takes the row's size and place and starts following whether it lies on the screen.
    void SetRealObject(Widget* row);
    // On the screen: a corner inside it, or the widget spanning it from below to above.
    static bool IsOnScreen(float bottom, float top);

  private:
    Routine Follow();
    RoutineHandle follow_;
};

class ContainerLoadOptimizer : public Component {
  public:
    static constexpr const char* kDummyItemPath = "Assets/Resources/UI/Grids/Dummy List Item";
    // Loads an interface template by resource path; set by the resource layer. None gives none.
    static inline std::function<SceneObject*(const std::string& path)> LoadTemplate;

    Weak<SceneObject> dummyPrefabItem;
    std::vector<Weak<Widget>> listOfWidgetElements;

    // Restarts the wait for the container's first row: first after 0.001 s, then every 0.1 s.
    void GenerateCachedObjects();
    // When the container has a child: ends the wait and starts collecting the rows. True then.
    bool CheckIfContainerHasChildren();
    // Removes every placeholder below the container and switches every row back on.
    void ClearExistingCachedObjects();

  protected:
    void Awake() override;
    void OnEnable() override { GenerateCachedObjects(); }

  private:
    Routine WaitForChildren();
    Routine Collect();
    RoutineHandle check_;
    RoutineHandle collect_;
    bool checking_ = false;
};

}  // namespace bluegray
