// The commander block of the rally details (UIRallyCommander): the rally's commander for a rally
// of the player's alliance, else the target's defender's: its avatar button (built by the
// commanders), the leader's and the commander's names; hidden when the commanders know no such
// commander. Main thread only.
#pragma once

#include <memory>

#include "model/state/rally.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;
class Text;

class UIRallyCommander : public Component {
  public:
    static constexpr float kAvatarSize = 100;

    Weak<Text> _rallyLeaderlayerName;
    Weak<Text> _rallyCommanderName;
    // Holds the commander's avatar button, which the commanders build.
    Weak<SceneObject> _commanderPopupButton;
    std::shared_ptr<Rally> _rally;

    void Set(std::shared_ptr<Rally> rally);

    static UIRallyCommander* Build(SceneObject& parent, Vector2 at);
};

}  // namespace bluegray
