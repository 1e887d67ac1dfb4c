// The block of the older widget kit that lists one rally member's troops in a battle report
// (UIRallyMemberTroopDetails): the member's name ("YourArmy" on a light green ground for the
// player's own part), one line a troop (UIRallyMemberTroopListing: its name, killed and survived
// counts), a marker when the member brought no troops, and a totals line each for the enemy troops
// the member killed and wounded (UIRallyMemberTroopTotals). No screen of the game places it: the
// mail's troop details modal lists the members with the canvas widgets.
//
// Points of attention:
// - The troops, killed and survived sets are the report member's AllTroops, TroopsKilled and
//   TroopsRemaining, which keep the order of the report's JSON objects: the lines follow it
//   within a tier.
// - An arena report lists no troop lines; a fort report has no killed total.
// - Set again empties the block first: it never shows the lines of an earlier member.
// Main thread only.
#pragma once

#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class RallyMemberReport;
class SceneObject;
class WidgetGrid;
class WidgetLabel;
class WidgetSprite;

// One troop line: the troop's name and the member's killed and survived troops of it.
class UIRallyMemberTroopListing : public Component {
  public:
    Weak<WidgetLabel> troopName;
    Weak<WidgetLabel> troopsKilled;
    Weak<WidgetLabel> troopsSurvived;

    static UIRallyMemberTroopListing* Build(SceneObject& parent);
};

// One totals line: a caption and its number on a coloured ground.
class UIRallyMemberTroopTotals : public Component {
  public:
    Weak<WidgetLabel> displayText;
    Weak<WidgetSprite> backgroundColor;

    static UIRallyMemberTroopTotals* Build(SceneObject& parent);
};

class UIRallyMemberTroopDetails : public Component {
  public:
    // The name ground of the player's own part, and the grounds of the two totals lines.
    static constexpr Color kOwnNameColor{156 / 255.0f, 255 / 255.0f, 109 / 255.0f, 1};
    static constexpr Color kKilledTotalColor{128 / 255.0f, 24 / 255.0f, 24 / 255.0f, 1};
    static constexpr Color kInjuredTotalColor{174 / 255.0f, 75 / 255.0f, 40 / 255.0f, 1};

    Weak<WidgetLabel> memberName;
    Weak<WidgetGrid> grid;
    Weak<SceneObject> anchorGuide;
    Weak<WidgetSprite> nameBackground;
    Weak<SceneObject> noTroopsIndicator;
    Weak<WidgetLabel> troopsKilledText;
    Weak<WidgetLabel> troopsInjuredText;

    void Set(const RallyMemberReport& report, bool isArenaReport, bool isFortReport);

    // The lines the block shows, in order.
    std::vector<UIRallyMemberTroopListing*> Lines() const;
    std::vector<UIRallyMemberTroopTotals*> Totals() const;

    // The block under `parent`, `width` pixels wide.
    static UIRallyMemberTroopDetails* Build(SceneObject& parent, int width);

  protected:
    void OnEnable() override;

  private:
    // Ties the line's left and right edges to the anchor guide's.
    void Stretch(SceneObject& line) const;
};

}  // namespace bluegray
