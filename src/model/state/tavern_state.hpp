// The tavern's two chests as the server sends them (the player data's "lootCrates", the push
// "onUpdateLootCrate" and the free opening's reply): per chest when its next free opening comes,
// how many free openings were used today and how many a day allows. Several domains read it live
// through Game::TavernState (the queue display, the city's tavern button, the tavern windows).
// Main thread only.
//
// Points of attention:
// - A chest record never changes: each update replaces the kind's record whole. `TimeLeft` is the
//   wait at the record's making; whoever needs the wait now asks `IsAvailableFree` or `SecondsLeft`.
// - A chest object without keys is a secret chest available at once with a daily count of 0, so
//   it is not free. A "type" text that names no kind (names match exactly) gives kind 0.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// The chest kinds, named as TavernState::ChestKind (there is no kind 0).
struct TavernChestKinds {
    enum class ChestKind : std::int32_t { Secret = 1, Mystery = 2 };
};

struct TavernChestState {
    TavernChestState(Clock::TimePoint availableDate, std::int32_t claimed, std::int32_t dailyCount,
                     TavernChestKinds::ChestKind kind);

    Clock::TimePoint AvailableDate = kMinDateTime;
    std::int32_t OpenedCount = 0;
    std::int32_t DailyCount = 0;
    // Seconds from the record's making to AvailableDate on the server-corrected clock, at least 0.
    std::int32_t TimeLeft = 0;
    TavernChestKinds::ChestKind Kind = TavernChestKinds::ChestKind::Secret;

    // Seconds from now (server-corrected) to AvailableDate, 0 when that lies in the past.
    std::int32_t SecondsLeft() const;
    // The wait is over and fewer free openings than the daily count were used.
    bool IsAvailableFree() const;
    // The length the queue display shows progress against: 300 s for the secret chest, a day for
    // the mystery chest, the record's own wait for any other kind.
    std::int32_t FullWait() const;
};

struct TavernState : TavernChestKinds {
    // Both kinds, each without state yet.
    TavernState();
    // The same, then every element of a JSON array in order.
    explicit TavernState(const JsonNode& json);

    // Reads a chest object and stores a new record under its kind, replacing any earlier one.
    // Returns the stored record.
    const TavernChestState& UpdateChest(const JsonNode& crate);
    // The kind's record; none while no chest object of that kind was received.
    const TavernChestState* Chest(ChestKind kind) const;

    std::map<ChestKind, std::optional<TavernChestState>> Chests;
};

// "Secret"/"Mystery" or "1"/"2"; 0 for any other text.
TavernState::ChestKind ParseChestKind(std::string_view text);
// "Secret", "Mystery", or the number of another kind.
std::string ChestKindName(TavernState::ChestKind kind);

}  // namespace bluegray
