// Number texts shown to the player: amounts with group separators, short amounts (k, M, B),
// badge counters and indicators. Every text follows the localisation service's current culture.
// Main thread only (reads the localisation service).
#pragma once

#include <cstdint>
#include <string>

namespace bluegray::Utils {

// "n0": group separators, no decimals.
std::string FormatNumber(std::uint64_t num);
std::string FormatNumber(std::int64_t num);
inline std::string FormatNumber(int num) {
    return FormatNumber(static_cast<std::int64_t>(num));
}
// "n0" of a decimal number: a half rounds away from zero.
std::string FormatNumber(float num);
// "n<decimals>": group separators and exactly `decimals` decimals.
std::string FormatNumberDecimal(float num, unsigned decimals);
// Below `limit`: "#,0"; otherwise limit - 1 followed by "+" (100 shows 99+).
std::string FormatNumberWithLimit(std::int64_t num, int limit);
// The short amount: "#,0" below 10000, then k, M and B with up to two decimals.
std::string FormatNumberKilo(std::int64_t num);
// Throws std::overflow_error for a value above the signed 64-bit range.
std::string FormatNumberKilo(std::uint64_t num);
std::string FormatNumberKiloSmall(std::int64_t num);
std::string FormatNumberKiloPlus(std::int64_t num);
std::string FormatNumberIndicator(std::int64_t num);
bool IsInteger(double number);

}  // namespace bluegray::Utils
