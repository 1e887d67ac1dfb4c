// ICU behind the Culture interface: number patterns, separators, date patterns, the device zone.
#include "platform/localization/culture.hpp"

#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace bluegray {

namespace {

// toUTF8String appends to the string it is given, so the result starts out empty.
std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The length goes to ICU with the pointer, so the view needs no closing null byte. Ill-formed
// UTF-8 does not fail: ICU puts U+FFFD in its place.
icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// Latin digits in every culture: the game never shows native digit shapes.
icu::Locale WithLatinDigits(icu::Locale locale) {
    // The locale is a copy, so the caller's own stays without the keyword. FromLanguageCode relies
    // on this: it takes the culture's name from the untouched locale and gets "de", not
    // "de@numbers=latn".
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status);
    return locale;
}

// ICU makes a Locale even from a code it has no data for, so the language is looked up here: it
// needs an ISO three-letter code and an entry among the available locales. Only the language part
// is compared, so the region of a code such as "de_XX" is not checked.
bool LanguageHasData(const icu::Locale& locale) {
    if (locale.isBogus() || std::string_view(locale.getISO3Language()).empty()) return false;
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) {
        if (std::string_view(available[i].getLanguage()) == locale.getLanguage()) return true;
    }
    return false;
}

// UDate is a double of milliseconds since 1970: 1,234,567 microseconds become 1234.567.
UDate ToUDate(DateTime t) {
    return static_cast<UDate>(
               std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count()) /
           1000.0;
}

// `suffix` is a view into the parsed pattern, so a Pattern must not outlive that text.
// FormatCustom copies the suffix into its result.
struct Pattern {
    bool grouping = false;
    int minFraction = 0;
    int maxFraction = 0;
    std::string_view suffix;
};

// Reads left to right and does not fail on odd input. "#,0.0#k" gives grouping on, 1 to 2 decimals
// and the suffix "k"; an empty pattern gives no grouping, no decimals and no suffix.
Pattern ParsePattern(std::string_view pattern) {
    Pattern p;
    std::size_t i = 0;
    // Only the "," leaves a trace: the number of "#" and "0" is not kept, so it sets no least
    // count of integer digits.
    while (i < pattern.size() && (pattern[i] == '#' || pattern[i] == ',' || pattern[i] == '0')) {
        if (pattern[i] == ',') p.grouping = true;
        ++i;
    }
    if (i < pattern.size() && pattern[i] == '.') {
        ++i;
        while (i < pattern.size() && pattern[i] == '0') {
            ++p.minFraction;
            ++i;
        }
        // The optional decimals count on from the required ones: "0.0##" gives a minimum of 1 and
        // a maximum of 3.
        p.maxFraction = p.minFraction;
        while (i < pattern.size() && pattern[i] == '#') {
            ++p.maxFraction;
            ++i;
        }
    }
    // At the end of the pattern this is the empty view. A "%" here is plain text and scales
    // nothing.
    p.suffix = pattern.substr(i);
    return p;
}

// The text has at most `significant` digits and may carry an exponent (1e20 gives "1e+20"), which
// ICU's decimal parser reads. The buffer has ample room for the 15 or 17 digits used here.
std::string DoubleDigits(double value, int significant) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.*g", significant, value);
    return digits;
}

// The number formatters of one culture, by grouping and fraction digits, each made the first time
// it is asked for: making one loads the locale's data, most of the cost of a number text. ICU's
// formatters are immutable and may be used from any thread; the table only grows.
class NumberFormatters {
  public:
    explicit NumberFormatters(const icu::Locale& locale) : locale_(locale) {}

    const icu::number::LocalizedNumberFormatter& Get(bool grouping, int minFraction, int maxFraction) const {
        using namespace icu::number;
        // The lock is held while a formatter is made, so threads asking for the same one make it
        // once. The reference returned stays valid after the unlock, because entries are neither
        // erased nor replaced.
        const std::lock_guard lock(mutex_);
        // A new key gets a null pointer here, which is how the first request is told from later
        // ones.
        auto& formatter = formatters_[std::make_tuple(grouping, minFraction, maxFraction)];
        if (!formatter) {
            // HALFUP rounds by magnitude (2.5 to 3, -2.5 to -3). ON_ALIGNED groups from 1000 up
            // even in locales that by default leave four-digit numbers whole, such as Spanish.
            formatter = std::make_unique<const LocalizedNumberFormatter>(
                NumberFormatter::withLocale(locale_)
                    .precision(Precision::minMaxFraction(minFraction, maxFraction))
                    .roundingMode(UNUM_ROUND_HALFUP)
                    .grouping(grouping ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF));
        }
        return *formatter;
    }

  private:
    const icu::Locale locale_;
    mutable std::mutex mutex_;
    mutable std::map<std::tuple<bool, int, int>, std::unique_ptr<const icu::number::LocalizedNumberFormatter>>
        formatters_;
};

// Takes the number as decimal text, not as a double, so that a 64-bit integer keeps its digits:
// 9007199254740993 would lose its last one in a double.
std::string FormatDigits(const NumberFormatters& formatters, const std::string& digits, bool grouping,
                         int minFraction, int maxFraction) {
    // These are the texts snprintf writes for values that are not finite. They are answered before
    // ICU parses the digits, and read the same in each culture.
    if (digits == "nan" || digits == "-nan") return "NaN";
    if (digits == "inf") return "\u221E";
    if (digits == "-inf") return "-\u221E";
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text = formatters.Get(grouping, minFraction, maxFraction)
                                  .formatDecimal(icu::StringPiece(digits.c_str()), status)
                                  .toString(status);
    // When ICU fails, the plain digits are returned, so the caller still has a number to show.
    if (U_FAILURE(status)) return digits;
    return ToUtf8(text);
}

}  // namespace

// Members are initialised in the order declared: `symbols` and `numbers` are built from the member
// `locale`, which carries the Latin digits keyword, so it must stay above them.
struct Culture::Impl {
    std::string name;
    icu::Locale locale;
    icu::DecimalFormatSymbols symbols;
    NumberFormatters numbers;

    Impl(std::string n, const icu::Locale& l, UErrorCode& status)
        : name(std::move(n)), locale(WithLatinDigits(l)), symbols(locale, status), numbers(locale) {}

    std::string Symbol(icu::DecimalFormatSymbols::ENumberFormatSymbol which) const {
        return ToUtf8(symbols.getSymbol(which));
    }
};

Culture::Culture(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}

Culture Culture::Invariant() {
    // Built on the first call, which the language makes thread safe for a local static; later
    // calls share the same Impl.
    static const auto invariant = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::make_shared<const Impl>("", icu::Locale::getRoot(), status);
    }();
    return Culture(invariant);
}

Culture Culture::FromLanguageCode(std::string_view code) {
    // ICU's Locale needs a null-terminated string, which a view does not promise, and the usual
    // separator in its names is "_": "pt-BR" becomes "pt_BR".
    std::string normalised(code);
    for (char& c : normalised) {
        if (c == '-') c = '_';
    }
    icu::Locale locale(normalised.c_str());
    // The empty code is refused, although "" is the invariant culture's name: that one comes from
    // Invariant() only.
    if (normalised.empty() || !LanguageHasData(locale)) {
        throw CultureNotFoundError("Culture is not supported: '" + std::string(code) + "'");
    }
    UErrorCode status = U_ZERO_ERROR;
    // getName gives ICU's own spelling of the code, so "PT-br" is stored as "pt_BR".
    auto impl = std::make_shared<const Impl>(locale.getName(), locale, status);
    if (U_FAILURE(status)) {
        throw CultureNotFoundError("Culture is not supported: '" + std::string(code) + "'");
    }
    return Culture(std::move(impl));
}

const std::string& Culture::Name() const {
    return impl_->name;
}

std::string Culture::FormatN(double value, int decimals) const {
    // The standard form rounds the exact value; 17 digits keep it.
    return FormatDigits(impl_->numbers, DoubleDigits(value, 17), true, decimals, decimals);
}

std::string Culture::FormatN(std::int64_t value) const {
    return FormatDigits(impl_->numbers, std::to_string(value), true, 0, 0);
}

std::string Culture::FormatN(std::uint64_t value) const {
    return FormatDigits(impl_->numbers, std::to_string(value), true, 0, 0);
}

// With the pattern "0.00", 1.005 is first written as "1.005" and rounds to "1.01"; FormatN with 2
// decimals sees "1.0049999999999999" and gives "1.00". The suffix is also added after "NaN" and
// infinity.
std::string Culture::FormatCustom(double value, std::string_view pattern) const {
    Pattern p = ParsePattern(pattern);
    return FormatDigits(impl_->numbers, DoubleDigits(value, 15), p.grouping, p.minFraction, p.maxFraction) +
           std::string(p.suffix);
}

// The digits are exact, with no cut to 15. Required decimals still show: 5 with "0.0" reads "5.0"
// in the invariant culture.
std::string Culture::FormatCustom(std::int64_t value, std::string_view pattern) const {
    Pattern p = ParsePattern(pattern);
    return FormatDigits(impl_->numbers, std::to_string(value), p.grouping, p.minFraction, p.maxFraction) +
           std::string(p.suffix);
}

// The result may be longer than the input: "ß" becomes "SS".
std::string Culture::ToUpper(std::string_view text) const {
    return ToUtf8(FromUtf8(text).toUpper(impl_->locale));
}

int Culture::Compare(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(impl_->locale, status));
    // Without a collator the order falls back to comparing bytes, which is still a consistent
    // order to sort by.
    if (U_FAILURE(status) || !collator) return a < b ? -1 : (b < a ? 1 : 0);
    const UCollationResult result = collator->compare(FromUtf8(a), FromUtf8(b), status);
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

std::string Culture::ToLower(std::string_view text) const {
    return ToUtf8(FromUtf8(text).toLower(impl_->locale));
}

// The separators and signs come from the same locale, Latin digits keyword included, as the number
// formatters use.
std::string Culture::DecimalSeparator() const {
    return impl_->Symbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
}
std::string Culture::GroupSeparator() const {
    return impl_->Symbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
}
std::string Culture::MinusSign() const {
    return impl_->Symbol(icu::DecimalFormatSymbols::kMinusSignSymbol);
}
std::string Culture::PlusSign() const {
    return impl_->Symbol(icu::DecimalFormatSymbols::kPlusSignSymbol);
}

std::string Culture::FormatDate(DateTime clockValues, std::string_view pattern) const {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(FromUtf8(pattern), impl_->locale, status);
    // A pattern that ICU rejects gives the empty text.
    if (U_FAILURE(status)) return {};
    // A new format uses the default time zone, which would shift the hours. With GMT, a clock
    // value of 13:05 prints as 13:05.
    format.setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString out;
    format.format(ToUDate(clockValues), out);
    return ToUtf8(out);
}

}  // namespace bluegray
