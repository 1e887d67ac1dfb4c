// One march figure on the kingdom map (March) and the coloured line under it (MarchLine): the
// figure places itself along its line from the march's start and finish times, slowed inside the
// war-zone forest, faces one of eight directions, and has a tap collider that the map's hit test
// switches on for its duration.
//
// Points of attention:
// - TimeLeft counts down on the device's clock from the moment the march's JSON arrived; a march
//   without "time_left" is over at once.
// - The forest is solved once per SetMarch; every frame only multiplies.
// - The line's colour is that of its first march type; later calls only move its points.
// Main thread only.
#pragma once

#include <memory>

#include "marches/core/march_cache_resource.hpp"
#include "marches/core/march_travel.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class BoxCollider;
class Image;
class LineRenderer;
class RectTransform;

namespace march_figures {

class MarchLine : public Component {
  public:
    static Color ColourOf(bluegray::March::Type type);

    Weak<LineRenderer> line;
    void SetLine(GridVector start, GridVector finish, bluegray::March::Type type);

  protected:
    void Update() override;

  private:
    bool made_ = false;
};

class March : public Component {
  public:
    static constexpr const char* kTag = "KingdomMarch";

    Weak<Image> marchSprite;
    Weak<RectTransform> animator;  // the moving part
    Weak<BoxCollider> marchCollider;
    Weak<MarchLine> marchLine;
    std::shared_ptr<MarchCacheResource> cacheResource;
    bool IsActive = false;
    march_travel::Direction direction = march_travel::Direction::South;
    march_travel::MarchDetails m_MarchDetails;

    // The slow factor of the forest: 1 while an event lifts the slow-down.
    static float forestSlowFactor();
    // The travel time in seconds between two global grid positions at `speed`: each measured from
    // the war-zone centre of its own kingdom, slowed in the forest (by forestSlowFactor) unless the
    // end lies in an alliance-versus-alliance kingdom.
    static double GetMarchTotalTimePreview(GridVector start, GridVector end, double speed);

    void SetMarch(RectTransform& parent, std::shared_ptr<MarchCacheResource> record);
    void StartMarch();
    void UpdateMarch();
    void MarchCompleted();
    void SetColliderState(bool on);

    double TimeLeft() const;
    float TotalTime() const { return cacheResource ? cacheResource->RealTime : 0; }
    // Where the moving part stands, in view units of the container.
    Vector2 AnimatedPosition() const;

  private:
    void Place(GridVector position);
    void SetAnimator();
};

}  // namespace march_figures
}  // namespace bluegray
