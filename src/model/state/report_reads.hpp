// The reads every report record makes of a report entry's JSON: whole numbers that read a sign, a
// fraction's part after the point or a non-number as 0, members that treat a JSON null as absent,
// texts and required objects. The mail's report kinds and the records several domains read (a
// rally member's part of a report) share them.
//
// Points of attention:
// - A value too large for its field is a format error (ReportFormatError): the report is not
//   built, and the mail's thread factory logs and skips the entry.
// - A required object that is missing or of another type is a format error too.
// Main thread only (OwnSide and OwnId read the logged-in player).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/json/json.hpp"

namespace bluegray {

class ReportFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace report_reads {

// A whole number: a number, or a text of digits with a decimal point allowed; a sign, an exponent
// or anything else reads as 0, and so does a negative number.
double Number(const JsonNode* value);
// The member of an object; none for no object, no member or a JSON null.
const JsonNode* Member(const JsonNode* node, std::string_view key);
// The member's whole number; a value above the field's range throws ReportFormatError.
std::int32_t Int(const JsonNode* node, std::string_view key);
std::uint32_t UInt(const JsonNode* node, std::string_view key);
std::int64_t Int64(const JsonNode* node, std::string_view key);
// The same, a value too large leaving 0.
std::int32_t IntOrZero(const JsonNode* node, std::string_view key);
bool Bool(const JsonNode* node, std::string_view key);
std::string Text(const JsonNode* node, std::string_view key);
// The member, which must be an object: ReportFormatError otherwise.
const JsonNode& RequireObject(const JsonNode* node, std::string_view key);
// The member when it is an object; none otherwise.
const JsonNode* Object(const JsonNode* node, std::string_view key);
// An object key that is a whole decimal number; none otherwise.
bool KeyNumber(std::string_view key, std::int32_t& number);

// The logged-in player's side and id; 0 before a login.
std::int32_t OwnSide();
std::uint64_t OwnId();

}  // namespace report_reads
}  // namespace bluegray
