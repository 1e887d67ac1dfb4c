// The view the rally page shows in place of an empty list (UIWindowRallyEmptyScreen): outside an
// alliance a title asking to join one and a join button; in an alliance the tab's "no rallies"
// title and its hint. The page's own join button carries the action. Main thread only.
#pragma once

#include "model/state/rally.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class SceneObject;
class Text;

class UIWindowRallyEmptyScreen : public Component {
  public:
    Weak<Text> _title;
    Weak<Text> _subTitle;
    Weak<Button> _joinAllianceButton;

    // Shows the view when the list is empty (`isEnabled`), with the texts of the tab.
    void Setup(bool isEnabled, Rally::RallyType rallyType);

    // The view under `parent`, hidden; its button is the one the page gives its action to.
    static UIWindowRallyEmptyScreen* Build(SceneObject& parent);
};

}  // namespace bluegray
