// The arithmetic of sending resources to an ally: how much raw resource fits a trade march's
// capacity after the trade tax, the tax and load of a choice, and taking an overflow back from the
// other sliders.
//
// Points of attention:
// - A tax of 100 % or more leaves nothing to send: the gross limit is 0, never a division by zero,
//   and a negative tax counts as none.
// - Taking back shares the overflow evenly; the remainder comes one unit each from the last sliders
//   in list order. When the sliders hold less than the overflow, all of them drop to 0.
// Pure functions; any thread.
#pragma once

#include <cstdint>
#include <vector>

namespace bluegray::send_resources {

// The most raw resources whose load after a tax of `taxPercent` still fits `capacity`.
std::int64_t GrossLimit(std::uint32_t capacity, float taxPercent);
// The tax taken from `sum` chosen resources, rounded up.
std::int64_t TotalTax(std::int64_t sum, float taxPercent);
// A slider's maximum: the player's amount, at most the gross limit of the city's tax.
std::uint64_t SliderMaximum(std::uint64_t owned, std::uint32_t capacity, float cityTaxPercent);

// Takes `diff` units back from `values` (the other sliders' amounts, in list order), in place.
void HandleOverflow(std::vector<std::int64_t*> values, std::int64_t diff);

}  // namespace bluegray::send_resources
