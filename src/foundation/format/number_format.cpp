/*
 * Turns amounts into display text by picking a scale from the size of the number, rounding the
 * quotient, then handing it to the current culture with a pattern. The short forms test their
 * thresholds from one end, so the order of the checks decides the result. Negative amounts fall
 * into the first, unscaled branch of the kilo and indicator forms and are written in full.
 */
#include "foundation/format/number_format.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/localization/localization.hpp"

namespace bluegray::Utils {

namespace {

const Culture& Current() {
    return Localization::Instance().CurrentCulture();
}

// Rounds to `decimals` places, a half going to the even neighbour.
double RoundHalfEven(double value, int decimals) {
    // Rounding happens before formatting so the pattern has no further digits to round: 12125
    // gives 12.125, scaled 1212.5, to even 1212, hence 12.12. Relies on the default floating-point
    // rounding mode.
    double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

}  // namespace

std::string FormatNumber(std::uint64_t num) {
    return Current().FormatN(num);
}
std::string FormatNumber(std::int64_t num) {
    return Current().FormatN(num);
}
std::string FormatNumber(float num) {
    return Current().FormatN(static_cast<double>(num), 0);
}

std::string FormatNumberDecimal(float num, unsigned decimals) {
    return Current().FormatN(static_cast<double>(num), static_cast<int>(decimals));
}

std::string FormatNumberWithLimit(std::int64_t num, int limit) {
    if (num < limit) return Current().FormatCustom(num, "#,0");
    // Widened before the subtraction, so the smallest int limit cannot overflow.
    return std::to_string(static_cast<std::int64_t>(limit) - 1) + "+";
}

std::string FormatNumberKilo(std::int64_t num) {
    const Culture& culture = Current();
    double n = static_cast<double>(num);
    if (num < 10000) return culture.FormatCustom(num, "#,0");
    if (num < 100000) return culture.FormatCustom(RoundHalfEven(n / 1000.0, 2), "0.##k");
    if (num <= 999949) return culture.FormatCustom(RoundHalfEven(n / 1000.0, 1), "0.#k");
    // One-decimal rounding here would reach 1000 (999999 / 1000 = 999.999), so the text is fixed
    // below the next unit; the 999.9M case works alike.
    if (num <= 999999) return "999.9K";
    if (num < 100000000) return culture.FormatCustom(RoundHalfEven(n / 1000000.0, 2), "0.##M");
    if (num <= 999949999) return culture.FormatCustom(RoundHalfEven(n / 1000000.0, 1), "0.#M");
    if (num <= 999999999) return "999.9M";
    if (num <= 99999999999) return culture.FormatCustom(RoundHalfEven(n / 1000000000.0, 2), "0.##B");
    return culture.FormatCustom(RoundHalfEven(n / 1000000000.0, 1), "0.#B");
}

std::string FormatNumberKilo(std::uint64_t num) {
    // Must precede the cast: a larger value would turn negative and be printed in full by the
    // signed overload.
    if (num > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        throw std::overflow_error("Value was either too large or too small for an Int64.");
    }
    return FormatNumberKilo(static_cast<std::int64_t>(num));
}

std::string FormatNumberKiloSmall(std::int64_t num) {
    if (num < 1000) return Current().FormatCustom(num, "#,0");
    if (num <= 9999) {
        return Current().FormatCustom(RoundHalfEven(static_cast<double>(num) / 1000.0, 1), "0.#k");
    }
    return FormatNumberKilo(num);
}

std::string FormatNumberKiloPlus(std::int64_t num) {
    if (num > 999999999) return "1B+";
    if (num > 999999) return "1M+";
    if (num > 999) return "1K+";
    return Current().FormatCustom(num, "#,0");
}

std::string FormatNumberIndicator(std::int64_t num) {
    double n = static_cast<double>(num);
    double quotient;
    if (num < 1000) return Current().FormatCustom(num, "#,0");
    if (num <= 99999) {
        quotient = n / 1000.0;
    } else if (num <= 999999) {
        quotient = n / 10000.0;
    } else {
        quotient = n / 1000000.0;
    }
    // A half goes to the even neighbour: 2500 shows 2, 3500 shows 4.
    return Current().FormatCustom(std::nearbyint(quotient), "0");
}

bool IsInteger(double number) {
    // Infinities count as integers; NaN does not, as it never equals itself.
    return number == std::trunc(number);
}

}  // namespace bluegray::Utils
