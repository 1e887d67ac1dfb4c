// What the march tests read of the march menu's rows. Main thread only.
#pragma once

#include <cstddef>

#include "marches/ui/ui_window_march_menu.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/controls.hpp"

namespace bluegray::integration {

// The row's shown "SpeedUp" button, or none.
inline Button* SpeedUpButtonOf(const UIMarchMenuEntry& entry) {
    Button* speedUp = nullptr;
    for (std::size_t i = 0; i < entry.buttons.size(); ++i)
        if (entry.buttons[i].Get()->Object().ActiveSelf() &&
            entry.buttonslabels[i].Get()->text == texts::Term("SpeedUp"))
            speedUp = entry.buttons[i].Get();
    return speedUp;
}

}  // namespace bluegray::integration
