// What both tavern windows (the older UIWindowTavern and UIWindowTavernNew) do alike with their own
// fields: the one-second tick of their chests' timers while shown, and the player's keys with their
// counts in the window's texts. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/format/number_format.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "store/tavern/tavern_keys.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::tavern {

// The window's UpdateTimers at once and then every second, while the window is enabled.
template <typename W>
Subscription TickEverySecond(W& window) {
    const Weak<W> self(&window);
    TimerOptions options;
    options.tickAtStart = true;
    options.owner = &window.Object();
    options.stopOnDisable = true;
    return Interval(
        1.0,
        [self](std::int64_t) {
            if (W* shown = self.Get()) shown->UpdateTimers();
        },
        options);
}

// The player's first key of each kind and its amount on the window, the amounts in its key texts.
template <typename W>
void ShowOwnedKeys(W& window) {
    window._silverKeyItem.reset();
    window._goldKeyItem.reset();
    const OwnedKeys keys = FindOwnedKeys();
    window._silverKeyItem = keys.silver;
    window._silverKeys = keys.silverCount;
    window._goldKeyItem = keys.gold;
    window._goldKeys = keys.goldCount;
    views::SetText(window._secretKeysText, Utils::FormatNumber(window._silverKeys));
    views::SetText(window._misteryKeysText, Utils::FormatNumber(window._goldKeys));
}

}  // namespace bluegray::tavern
