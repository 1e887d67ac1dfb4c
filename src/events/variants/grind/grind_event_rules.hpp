// The figures of a grind event's action panel: where the points stand between the milestone
// prizes, the art level of the event's pictures, how many tokens a points gain stands for, which
// feeds may be offered, and the lines of the rewards a feed brought.
//
// Points of attention:
// - The gold feeds are offered when the player holds at least their price, the same rule as the
//   gold check that buying with gold goes through.
// - A feed's rewards list each reward item once, by its icon, with its amount times the tokens of
//   the last feed.
// Main thread only (reads the catalogue).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/state/item_model.hpp"

namespace bluegray {

class GameEvent;
class GameEventComponent;
enum class PlayerSide : std::int32_t;

namespace grind_event {

inline constexpr std::int32_t kFeedMultiplier = 100;  // the most tokens one multiple feed uses
inline constexpr std::int32_t kGoldMultiplier = 10;   // the tokens one multiple gold feed buys

// The level bar: the current prize's step, its span and the progress into it, the level reached
// (the prize count once the last prize is reached) and the number of prizes.
struct LevelDetails {
    std::int32_t step = 0;
    std::int64_t span = 0;
    std::int64_t progress = 0;
    std::int32_t level = 0;
    std::int32_t prizes = 0;
};
// None for a part without prizes.
std::optional<LevelDetails> LevelOf(const GameEventComponent& part);
// 1 for levels 0 to 5, 2 for 6 to 11, 3 for 12 to 17, 4 for 18 to 24, 5 from 25 on.
std::int32_t ArtLevel(std::int32_t level);

// Tokens may be fed while the last prize is not reached and the event is active or finished.
bool CanUseTokens(const GameEvent& event, const GameEventComponent& part);
// The tokens a points gain stands for (at least 1); none for no gain or no points per token.
std::optional<std::int32_t> TokensOfGain(std::int64_t gain, float pointsPerToken);
// The multiple feed's token count for `owned` tokens; none when it is not offered.
std::optional<std::int32_t> MultipleFeedCount(std::int32_t owned, bool fedOnce, bool canUseTokens);
// The gold feed of `tokens` tokens at `price` gold each is affordable with `gold`.
bool GoldFeedAffordable(std::uint32_t gold, std::int32_t price, std::int32_t tokens);

// The event icon "event-icon-<Type>-<theme>-lvl<n>" and the alliance panel's background
// "event-bg-<Type>-<theme>[-<Side>]-lvl<n>" (the side only for an event with sides).
std::string IconSprite(const GameEvent& event, std::int32_t artLevel);
std::string AllianceBackgroundSprite(const GameEvent& event, PlayerSide side, std::int32_t artLevel);

// The rewards toast's lines (icon sprite, amount text) for the reward items among `changedIds`.
std::vector<std::pair<std::string, std::string>> FeedRewardLines(const std::vector<ItemModel>& rewards,
                                                                 const std::vector<std::string>& changedIds,
                                                                 std::int32_t usedMultiplier);

}  // namespace grind_event
}  // namespace bluegray
