// What the events' prize rows ask of the items' small item display: one built under a row, and an
// item shown in it. Provided by the items subsystem; without it no display is built and a row shows
// only its label. Main thread only.
#pragma once

#include <memory>
#include <string>

namespace bluegray {

class Component;
class Item;
class SceneObject;

class MiniItemDisplayPort {
  public:
    virtual ~MiniItemDisplayPort() = default;
    // UIMiniItemDisplay::Build: a new display named `name` under `parent`, inactive; none without
    // the items.
    virtual Component* BuildMiniItemDisplay(SceneObject& /*parent*/, const std::string& /*name*/) {
        return nullptr;
    }
    // UIMiniItemDisplay::Set: shows `item` in a display built above (without its amount when
    // `hideAmount`).
    virtual void ShowItem(Component& /*display*/, const std::shared_ptr<Item>& /*item*/,
                          bool /*hideAmount*/) {}
};

}  // namespace bluegray
