// The older kit's side button: a component on a widget-kit button that the side choice of the older
// screens marks as chosen (switched off and faded to half) or offers again (switched on and shown
// in full). Its two operations are bound in the scene; nothing in the code calls them. Main thread
// only.
#pragma once

#include "platform/scene/component.hpp"

namespace bluegray::tutorial {

class UISelectPlayerSideButton final : public Component {
  public:
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr float kSelectedAlpha = 0.5f;

    // The button takes no more taps and fades to half over 0.1 s.
    void SetSelected();
    // The button takes taps again and fades back in full over 0.1 s.
    void SetActive();

  private:
    void Show(bool enabled, float alpha);
};

}  // namespace bluegray::tutorial
