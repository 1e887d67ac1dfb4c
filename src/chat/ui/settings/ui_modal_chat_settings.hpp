// The chat-bubble list of the chat settings: a sample line in each bubble the player may use (the
// default one first), the one in use marked; a pick sends the choice, and the list is rebuilt with
// the new mark once the server took it. Hosted by the options sub-modal (through chat's ports).
// Main thread only.
#pragma once

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class ScrollRect;
class SceneObject;

namespace chat {

class UIModalChatSettings final : public Component {
  public:
    static UIModalChatSettings* Build(SceneObject& parent);
    void OnEnable() override;
    void OnDisable() override;
    void Set();

    Weak<ScrollRect> _scroller;

  private:
    Subscription refreshed_;
};

}  // namespace chat
}  // namespace bluegray
