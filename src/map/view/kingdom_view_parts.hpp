// Keeps the kingdom view's parts through the view switch: leaving the map deactivates the kingdom
// view together with every object below it, and entering it activates the view object alone. The
// first child's guard notes which parts were active the moment the view starts to go (before any
// other part is touched; the builder notes the parts as built), and the view's own component turns those
// parts on again when the view is shown; the tiles are then filled anew (KingdomGridHandler), so nothing the
// map changed meanwhile is shown stale. Main thread only.
#pragma once

#include <utility>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class KingdomViewParts : public Component {
  public:
    // Notes the active state of every object below the view.
    void Snapshot();
    std::size_t Noted() const { return states_.size(); }

  protected:
    void OnEnable() override;

  private:
    std::vector<std::pair<Weak<SceneObject>, bool>> states_;
};

// On the view's first child: its disabling comes first when the view goes.
class KingdomViewPartsGuard : public Component {
  public:
    Weak<KingdomViewParts> parts;

  protected:
    void OnDisable() override;
};

}  // namespace bluegray
