// What both tavern windows (the older UIWindowTavern and UIWindowTavernNew) do alike with their own
// fields: finding the window, keeping a chest's rewards to show, the one-second tick of their
// chests' timers while shown, and the player's keys with their counts in the window's texts. Main
// thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/format/number_format.hpp"
#include "platform/json/json.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "store/tavern/tavern_keys.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::tavern {

// The window of that type among the screen manager's screens; none without it.
template <typename W>
W* FindWindow() {
    const ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return nullptr;
    const auto found = screens->Screens().find(W::kScreenName);
    return found != screens->Screens().end() ? dynamic_cast<W*>(found->second.Get()) : nullptr;
}

// The rewards of a chest's answer for the window to show once its chest opened; none when the
// answer holds no list.
inline void KeepRewardsToShow(std::optional<JsonArray>& pending, const JsonNode& rewards) {
    if (const JsonArray* array = rewards.if_array()) {
        pending = *array;
    } else {
        pending.reset();
    }
}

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
