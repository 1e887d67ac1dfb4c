// A panel that closes itself: its close button deactivates the panel's own object instead of hiding
// the current canvas screen. Main thread only.
#pragma once

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/copy_references.hpp"

namespace bluegray {

class UICloseWindowButton;

class InstantiatedScreen final : public Component, public ICopyRetargetable {
  public:
    Weak<UICloseWindowButton> _closeButton;

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  protected:
    void Start() override;

  private:
    // The close button sets its default action in its own Start; this one comes after it.
    Routine WireCloseButton();
};

}  // namespace bluegray
