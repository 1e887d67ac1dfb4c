// Tolerant conversion of JSON nodes (and of plain values) to numbers, texts and booleans.
//
// Points of attention:
// - A JSON node is converted through its text: a number's decimal form, a string's content, "true" or
//   "false", and the empty text for null, objects and arrays. That text is read with the
//   decimal-point-only style: digits with at most one "." between or after them, nothing else. So a
//   node holding -1 reads as 0, and so does a string with a blank around the digits.
// - A double node's text is its shortest round-trip form, written with an exponent only below
//   1e-6; such a text also reads as 0. From 1e21 on it is written as plain digits, so an integer
//   conversion of such a value raises its out-of-range error like any other too large value.
// - Anything that is not a JSON node takes the standard conversion: numbers convert numerically,
//   texts are parsed with sign, exponent, group separators and surrounding blanks allowed (invariant
//   culture), nothing gives 0, false or the empty text.
// - Integer results round half to even; a value outside the target range raises std::overflow_error
//   (ToInt32 and ToInt64 wrap every failure in an ArgumentError for parameter "obj").
// Stateless; safe from any thread.
#pragma once

#include "foundation/json/argument_error.hpp"
#include "platform/json/json.hpp"
#include "platform/json/json_ref.hpp"

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace bluegray {

// A text that the standard conversion cannot read as the target type.
class FormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ConvertJson {
  public:
    // The argument of every conversion: a JSON node, a plain number, text or boolean, or nothing.
    class Arg {
      public:
        Arg() = default;
        Arg(std::nullptr_t) {}
        Arg(const JsonNode* node) {
            if (node != nullptr) value_ = node;
        }
        Arg(const JsonNode& node) : value_(&node) {}
        Arg(const JsonRef& node) : value_(&node.get()) {}
        Arg(std::string_view text) : value_(text) {}
        Arg(const char* text) : value_(std::string_view(text)) {}
        Arg(const std::string& text) : value_(std::string_view(text)) {}
        Arg(bool value) : value_(value) {}
        Arg(double value) : value_(value) {}
        Arg(float value) : value_(static_cast<double>(value)) {}
        template <std::signed_integral T>
        requires(!std::same_as<T, bool>) Arg(T value) : value_(static_cast<std::int64_t>(value)) {}
        template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>) Arg(T value) : value_(static_cast<std::uint64_t>(value)) {}

        using Value = std::variant<std::monostate, const JsonNode*, std::string_view, bool, std::int64_t,
                                   std::uint64_t, double>;
        const Value& value() const { return value_; }

      private:
        Value value_;
    };

    static double ToDouble(Arg obj);
    static float ToFloat(Arg obj);
    static std::int32_t ToInt32(Arg obj);
    static std::int64_t ToInt64(Arg obj);
    static std::int16_t ToInt16(Arg obj);
    static std::uint32_t ToUInt32(Arg obj);
    static std::uint16_t ToUInt16(Arg obj);
    // The strict reader for identifiers: a fraction other than zeros, a sign or an exponent raises
    // std::runtime_error "Cannot parse <text> to ulong".
    static std::uint64_t ToUInt64(Arg _obj);
    // The reader for large amounts that may carry a fraction or an exponent; bad text raises
    // FormatError, a value outside the range std::overflow_error.
    static std::uint64_t To_UInt64(Arg obj);
    static std::uint8_t ToByte(Arg obj);
    static bool ToBoolean(Arg obj);
    static std::string ToString(Arg obj);
    static bool HasChildNodes(Arg obj);
    static bool HasEmptyValue(Arg obj, bool checkIfValueIsNull = false);
};

}  // namespace bluegray
