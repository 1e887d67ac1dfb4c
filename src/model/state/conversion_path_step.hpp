// The conversion path's step records: a configured step of the offer path (its target, the gold
// value its title names and its reward items) and the player's current step, which the server sends
// after the login and replaces by push (its Amount the player's progress, and whether the path is
// completed). Game::CurrentConversionPathStep holds the current one; the store reads both kinds and
// keeps the current one in step with the server. Plain data; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray {

// What a step asks for: any purchase, or a recharge of a gold amount.
enum class ConversionPathStepType : std::int32_t { None = 0, Purchase = 1, BuyGold = 2 };

// One step of the path. In a configured step Amount is the target; in the player's current step it
// is the progress towards it.
struct ConversionPathStepRecord {
    ConversionPathStepType StepType = ConversionPathStepType::None;
    // The step's number, 1 for the first configured step.
    std::uint8_t Step = 0;
    std::int32_t Amount = 0;
    std::int32_t GoldValue = 0;
    // The reward items by their id text, with their counts, in the order read.
    std::vector<std::pair<std::string, std::uint32_t>> Rewards;
};

// The player's current step: a step record and whether the whole path is completed.
struct CurrentConversionPathStep : ConversionPathStepRecord {
    bool Completed = false;
};

// The type a step's "type" names: "purchase" or "buyGold" (its first letter in either case); None
// for anything else.
ConversionPathStepType ConversionPathStepTypeOf(std::string_view text);
// Reads what a configured and a current step share: "type", "goldValue", "amount" and the
// "rewards" (each {"id", "amount"}; an entry without an id, or with an empty one, is left out). A
// key that is absent leaves its field; a value of the wrong kind is logged and read as 0.
void ReadConversionPathStep(const JsonNode& node, ConversionPathStepRecord& step);

}  // namespace bluegray
