// The tap of a quests' reward chest (the daily tasks' chests, the achievements' thresholds): it
// claims the chest when it can be collected, and otherwise shows the chest's tooltip. Main thread
// only.
#pragma once

#include "platform/scene/engine_object.hpp"
#include "platform/widgets/controls.hpp"

namespace bluegray::quests {

// Sets the button's one action for `chest`: `collect` when `canCollect`, else its tooltip.
template <typename Chest>
void SetChestClaimAction(Button& button, Chest& chest, bool canCollect, void (Chest::*collect)()) {
    button.onClick.RemoveAllListeners();
    Weak<Chest> self(&chest);
    if (canCollect) {
        button.onClick.AddListener([self, collect] {
            if (auto* target = self.Get()) (target->*collect)();
        });
    } else {
        button.onClick.AddListener([self] {
            if (auto* target = self.Get()) target->ShowTooltip(true);
        });
    }
}

}  // namespace bluegray::quests
