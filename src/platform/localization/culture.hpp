// A culture: how numbers and dates are written in one language (group separator, decimal mark,
// minus sign, month names). Built on ICU; digits are always the Latin 0-9, as the game shows them in
// every language. Copies are cheap and immutable; any thread may use a Culture it holds.
#pragma once

#include <chrono>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include "platform/clock/clock.hpp"

namespace bluegray {

// A moment as a clock shows it: the calendar date and time of day, held in a clock time point
// read as UTC. Whether those clock values are UTC or device local is up to the caller.
using DateTime = Clock::TimePoint;

// Raised for a language code that no culture exists for.
class CultureNotFoundError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

class Culture {
  public:
    // The culture-neutral one: "," groups, "." marks decimals, English month names.
    static Culture Invariant();
    // The culture of a language code such as "en", "de", "pt-BR" or "zh_CN".
    // Throws CultureNotFoundError when the code names no known language.
    static Culture FromLanguageCode(std::string_view code);

    // "" for the invariant culture, else the normalised code ("de", "pt_BR").
    const std::string& Name() const;

    // The standard "n<decimals>" form: group separators and exactly `decimals` decimals; a half
    // rounds away from zero.
    std::string FormatN(double value, int decimals) const;
    // "n0" of a whole number, exact over the whole 64-bit range.
    std::string FormatN(std::int64_t value) const;
    std::string FormatN(std::uint64_t value) const;

    // A custom pattern of the forms the client uses: an integer part of "#", "," and "0" (a ","
    // turns group separators on), an optional "." followed by "0"s (decimals always shown) and
    // "#"s (decimals shown when not zero), then literal text that is appended as it stands
    // ("#,0", "0", "0.#", "0.##k"). As the platform's formatter does, the value is first taken to
    // 15 significant digits; a half then rounds away from zero.
    std::string FormatCustom(double value, std::string_view pattern) const;
    std::string FormatCustom(std::int64_t value, std::string_view pattern) const;

    // Case mapping by this culture's rules (Turkish dotted i, for one).
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;
    // The culture's text order: negative, 0 or positive as `a` sorts before, with or after `b`.
    int Compare(std::string_view a, std::string_view b) const;

    std::string DecimalSeparator() const;
    std::string GroupSeparator() const;
    std::string MinusSign() const;
    std::string PlusSign() const;

    // Formats clock values (read as they stand, no zone conversion) with an ICU date pattern
    // ("d MMM - HH:mm", "d MMM yyyy", "HH:mm").
    std::string FormatDate(DateTime clockValues, std::string_view pattern) const;

  private:
    struct Impl;
    explicit Culture(std::shared_ptr<const Impl> impl);
    std::shared_ptr<const Impl> impl_;
};

}  // namespace bluegray
