/*
 * Keeps the latest state of each tavern chest by kind and works out when one can be opened free.
 * The JSON constructor first seeds both known kinds with empty slots, then passes each crate to
 * UpdateChest, which replaces that kind's slot. Waiting times are measured against the server
 * clock.
 */
#include "model/state/tavern_state.hpp"

#include <chrono>
#include <string>

#include "model/config/tolerant_json.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

std::int32_t SecondsUntil(Clock::TimePoint date) {
    const Clock::TimePoint now = Clock::ServerNow();
    // A date already reached, including the zero date, means no wait.
    if (date <= now) return 0;
    // Fractions are cut off, so with less than a second to go the result is already 0.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(date - now).count();
    return seconds > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(seconds);
}

}  // namespace

TavernState::ChestKind ParseChestKind(std::string_view text) {
    if (text == "Secret" || text == "1") return TavernState::ChestKind::Secret;
    if (text == "Mystery" || text == "2") return TavernState::ChestKind::Mystery;
    return static_cast<TavernState::ChestKind>(0);
}

std::string ChestKindName(TavernState::ChestKind kind) {
    switch (kind) {
        case TavernState::ChestKind::Secret:
            return "Secret";
        case TavernState::ChestKind::Mystery:
            return "Mystery";
    }
    return std::to_string(static_cast<std::int32_t>(kind));
}

TavernState::TavernState() {
    Chests.emplace(ChestKind::Secret, std::nullopt);
    Chests.emplace(ChestKind::Mystery, std::nullopt);
}

TavernState::TavernState(const JsonNode& json) : TavernState() {
    if (const JsonArray* crates = json.if_array()) {
        // When two crates share a kind, the later one wins.
        for (const JsonNode& crate : *crates) UpdateChest(crate);
    }
}

const TavernChestState& TavernState::UpdateChest(const JsonNode& crate) {
    // A crate without a "type" counts as Secret.
    ChestKind kind = ChestKind::Secret;
    if (const JsonNode* type = tj::Member(crate, "type")) kind = ParseChestKind(tj::Text(type));
    Clock::TimePoint available = kMinDateTime;
    if (const JsonNode* at = tj::Member(crate, "availableAt"))
        available = Clock::TimePoint(std::chrono::seconds(tj::Int64(at, "chest availableAt")));
    const std::int32_t claimed = tj::Int(tj::Member(crate, "claimed"), "chest claimed");
    const std::int32_t daily = tj::Int(tj::Member(crate, "dailyCount"), "chest dailyCount");
    auto& slot = Chests[kind];
    // Builds a new state in place of the old one, so TimeLeft is measured afresh.
    slot.emplace(available, claimed, daily, kind);
    return *slot;
}

const TavernChestState* TavernState::Chest(ChestKind kind) const {
    const auto found = Chests.find(kind);
    // Null both for an unknown kind and for a seeded slot that no crate has filled yet.
    return found != Chests.end() && found->second ? &*found->second : nullptr;
}

TavernChestState::TavernChestState(Clock::TimePoint availableDate, std::int32_t claimed,
                                   std::int32_t dailyCount, TavernState::ChestKind kind)
    : AvailableDate(availableDate),
      OpenedCount(claimed),
      DailyCount(dailyCount),
      TimeLeft(SecondsUntil(availableDate)),
      Kind(kind) {}

// Recomputed on each call, unlike TimeLeft, which stays as it was at construction.
std::int32_t TavernChestState::SecondsLeft() const {
    return SecondsUntil(AvailableDate);
}

bool TavernChestState::IsAvailableFree() const {
    // Both conditions count: with a daily count of 3, a chest opened 3 times is not free even when
    // its wait is over.
    return SecondsLeft() == 0 && OpenedCount < DailyCount;
}

std::int32_t TavernChestState::FullWait() const {
    switch (Kind) {
        case TavernState::ChestKind::Secret:
            return 300;
        case TavernState::ChestKind::Mystery:
            return 86400;
    }
    // Other kinds have no fixed wait, so the seconds left at construction stand in.
    return TimeLeft;
}

}  // namespace bluegray
