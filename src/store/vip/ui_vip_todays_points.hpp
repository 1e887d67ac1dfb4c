// The VIP window's panel of today's and tomorrow's VIP points and the login streak, over the
// window on a full-screen shade. Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Text;

class UIVipTodaysPoints final : public Component {
  public:
    Weak<Text> _todayPoints, _tomorrowPoints, _daysInaRow, _todayPointsLabel, _tomorrowPointsLabel,
        _daysInaRowLabel;
    Weak<Button> _closeButton;

    void Set();
    void OpenWindow();
    void CloseWindow();

  protected:
    void Start() override;
};

}  // namespace bluegray
