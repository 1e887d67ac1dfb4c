// The leader or the target block of a rally row (UIRallyListItemPlayer): avatar and frame, name,
// coordinates and distance from the player's city, and a tap on the coordinates moves the map to
// the block's position. What it shows is decided by marches/rallies/rally_details_rules.hpp.
// Players' names and alliance tags are escaped there before they meet the rich text. Main thread
// only.
#pragma once

#include <cstdint>
#include <string>

#include "marches/rallies/rally_details_rules.hpp"
#include "model/state/rally.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class Text;

class UIRallyListItemPlayer : public Component {
  public:
    Weak<Text> _name;
    Weak<Image> _avatar;
    Weak<Image> _frame;
    Weak<Image> _recommendedTroop;
    Weak<Text> _coordinates;
    Weak<Text> _distance;
    Weak<Button> _goToCoordinates;
    rally_details::SideBlock _shown;

    void SetRallyOwner(const RallySideLeader& leader, std::int32_t recommendedTroops);
    void SetRallyTarget(const RallyTarget& target);
    // Moves the map to the block's position.
    void GoToCoordinates() const;

    static UIRallyListItemPlayer* Build(SceneObject& parent, const std::string& name, Vector2 at);

  private:
    void Draw();
};

}  // namespace bluegray
