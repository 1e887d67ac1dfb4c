// The trail map: a full-screen page of the trail screen showing the map section the party travels
// in, its path filled up to the party's place, a panel for the landmark behind the party and one
// for the landmark ahead (the time to reach it and, when the castle is too low for it, a lock),
// and a mini map marking the sections done and the current one. The bottom menu's map button
// opens and closes it.
//
// Points of attention:
// - While the page shows, the trail is paused and the engine's time scale is 0; closing it sets
//   the scale back to 1 and resumes the walk (which stays paused at a locked landmark). Its own
//   animations run on real time for that reason.
// - The map button reads "back to the trail" while the page shows; with a locked landmark ahead it
//   is hidden, so the page is left by the fort.
// - Registered in the service locator while it exists; `IsVisible` while its object is active.
// Main thread only.
#pragma once

#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "trail/model/map_sections.hpp"
#include "trail/model/trail_records.hpp"

namespace bluegray::ZOLT::Veldtrek {

// One landmark's panel on the map.
class UIVTMapLandmarkInfo : public Component {
  public:
    Weak<Text> _title;
    Weak<Text> _reachTime;
    Weak<Text> _lock;
    Weak<CanvasGroup> _titleContainer;
    Weak<SceneObject> _reachTimeContainer;
    Weak<SceneObject> _progressContainer;
    Weak<SceneObject> _highlight;
    // The panel's button, faded in a moment after the map opens.
    Weak<CanvasGroup> _buttonContainer;
    bool _isLandmarkClaimed = false;
    std::int32_t LandmarkIndex = -1;
    // The landmark the panel stands for, and whether a tap opens its rewards (the trail's start
    // opens nothing).
    VeldtrekLandmark _landmark;
    bool _opensRewards = false;

    // Opens the rewards modal of the panel's landmark.
    void ShowRewardsModal();

    // Fills the panel for the landmark ahead (`isLandmarkClaimed` false) or the one behind it.
    void Setup(const VeldtrekLandmark& landmark, bool isLandmarkClaimed);

    static UIVTMapLandmarkInfo* Build(SceneObject& parent, const char* name);
};

class UIVTMiniMap;

class UIVTTrailMap : public Component {
  public:
    static constexpr const char* kScreenName = "Page - VT Map";

    Weak<Image> _background;
    Weak<Image> _path;
    Weak<Image> _pathFill;
    Weak<Image> _landmarks;
    Weak<UIVTMapLandmarkInfo> _previousLandmarkInfo;
    Weak<UIVTMapLandmarkInfo> _nextLandmarkInfo;
    Weak<UIVTMiniMap> _miniMap;
    MapSection ActiveMapSection;
    // The fill the path heads for (its tween ends there).
    float TargetFill = 0;

    bool IsVisible() const;
    void UpdateView();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Routine ShowMiniMapLater();
};

}  // namespace bluegray::ZOLT::Veldtrek
