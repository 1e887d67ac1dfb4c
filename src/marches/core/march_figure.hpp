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
// - The figure's animation is the north variant for the second product or a northern player's
//   march, else the south one.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "marches/core/march_cache_resource.hpp"
#include "marches/core/march_travel.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Animator;
class BoxCollider;
class Image;
class LineRenderer;
struct LineMaterial;
class RectTransform;

namespace march_figures {

// The line colours by march type; a figure template may set others.
struct MarchLineColors {
    Color defaultColor{1, 0, 0, 1};
    Color gatherColor{1, 0.92156863f, 0.015686275f, 1};
    Color tradeColor{0, 1, 1, 1};
    Color reinforceColor{0.1254902f, 0.45882353f, 1, 1};
    Color rallyColor{1, 0.2901961f, 0.1254902f, 1};
    Color returningAttackColor{1, 0, 0, 1};
    Color Of(bluegray::March::Type type) const;
};

// The animation controllers of the march figures, by name (UIAnimations): a north and a south one
// for each kind of figure.
struct UIAnimations {
    std::string scoutAnimator = "scoutAnimator";
    std::string scoutAnimatorOverride = "scoutAnimatorOverride";
    std::string armyMarchAnimator = "armyMarchAnimator";
    std::string armyMarchAnimatorOverride = "armyMarchAnimatorOverride";
    std::string gatherMarchAnimator = "gatherMarchAnimator";
    std::string gatherAnimatorOverride = "gatherAnimatorOverride";
    std::string rallyMarchAnimator = "rallyMarchAnimator";
    std::string rallyMarchAnimatorOverride = "rallyMarchAnimatorOverride";
    static UIAnimations& Instance();
};

// A figure's animation: its controller and its sprite's scale (k, k, 0).
struct FigureAnimation {
    std::string controller;
    float scale = 0;
    bool operator==(const FigureAnimation&) const = default;
};
// The north controller on the north variant, else the south one; the larger scale for the third
// product (`dsk`).
FigureAnimation AnimationFor(bluegray::March::Type type, bool north, bool dsk,
                             const UIAnimations& animations = UIAnimations::Instance());

class MarchLine : public Component {
  public:
    // The default colours' choice.
    static Color ColourOf(bluegray::March::Type type);

    // The render queue of a figure's line, over the map's tiles and under its figures.
    static constexpr int kLineRenderQueue = 3410;

    MarchLineColors colors;
    // The material the line is drawn with: the template's until the first SetLine, which replaces
    // it by the line's own copy (its texture scrolls, and the template's stays as it was).
    std::shared_ptr<LineMaterial> lineMaterial;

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
    // Plays the figure's animation, whose "Direction" parameter is the facing.
    Weak<Animator> marchAnimator;
    // The controller and sprite scale SetAnimator chose last. This engine draws the figure at its
    // frame's size, as the controller's frame for the facing ("<controller>_<direction>").
    std::string animatorController;
    Vector3 spriteScale;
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

  protected:
    void OnEnable() override;

  private:
    void Place(GridVector position);
    void SetAnimator();
};

}  // namespace march_figures
}  // namespace bluegray
