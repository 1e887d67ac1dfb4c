// The chain promotion's rules, pure: where a link stands against the event's points (taken below
// them, current at them, locked above), the row template and look of each link (lock, alpha, label,
// ribbon, the action a tap takes), the link the list centres, and whether the chain is done. The
// store's chain promotion section reads them; tests give the links directly.
//
// Points of attention:
// - After the last link is taken the points stand one above its threshold, so the chain is done
//   only once the points exceed the last link's: while the last link is current it can still be
//   taken.
// - A link whose unlock kind is none of the known ones gets no action.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/state/game_event_component.hpp"

namespace bluegray::store::chain_promo {

enum class Place { Taken, Current, Locked };
Place PlaceOf(std::int64_t pointsNeeded, std::int64_t points);

// The row template a link is built from.
enum class Template { Free, Purchase, VideoAd, Claimed };
Template TemplateOf(const GameEventPrize& link, std::int64_t points);

enum class Action { None, Claim, Buy, WatchVideo };

struct LinkLook {
    bool locked = false;
    float alpha = 1;
    bool interactable = true;
    Action action = Action::None;
    // The button's caption: a term key, or (for a bought link) the pack's price as it stands.
    std::string labelTerm;
    std::string labelText;
    // The ribbon: shown with the bonus text (a bought link) and/or a term after it.
    bool ribbonShown = false;
    std::string ribbonPrefix;
    std::string ribbonTerm;
};
// `packPrice` is the price of the pack that unlocks a bought link (empty when it is not offered).
LinkLook LookOf(const GameEventPrize& link, std::int64_t points, const std::string& packPrice);

// The index of the first link whose threshold is at least the points (the link to centre).
std::optional<std::size_t> FirstUnclaimed(const std::vector<GameEventPrize>& links, std::int64_t points);

// Every link taken (none to show when there are no links).
bool ChainDone(const std::vector<GameEventPrize>& links, std::int64_t points);

}  // namespace bluegray::store::chain_promo
