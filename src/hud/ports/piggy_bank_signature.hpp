// The piggy-bank rewards' seen signature, which the HUD's events button and bubbles, the event rows
// and the piggy-bank window all read and write in one form under one settings key. Implemented by
// the HUD (hud/events/events_button.cpp). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/event.hpp"

namespace bluegray {

class GameEvent;

namespace events_button {

inline constexpr const char* kPiggyBankKey = "piggyBankNotification";

// "{player id}-{piggy-bank level}-{order-sensitive hash of the event list}".
std::string PiggySignature(std::uint64_t userId, const GameEvent& piggyBank,
                           const std::vector<std::shared_ptr<GameEvent>>* events);
// The seen check: false when the stored signature equals the current one after the piggy-bank
// window was seen; otherwise the signature is stored (and the store saved) and true.
bool PiggyRewardsAreNew(const std::string& signature);
// UIWindowPiggyBankEvent::OnOpenPiggyWindow: raised when the piggy-bank window is shown and after a
// purchase made while it is shown; the events button and bubbles recount on it.
inline Event<> OnOpenPiggyWindow;

}  // namespace events_button
}  // namespace bluegray
