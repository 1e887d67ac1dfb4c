// The piggy-bank rewards' seen signature, which the HUD's events button and bubbles, the event rows
// and the piggy-bank window all read and write in one form under one settings key. Implemented by
// the HUD (hud/events/events_button.cpp). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

}  // namespace events_button
}  // namespace bluegray
