/*
 * Reads loosely typed report JSON in layers: Member finds a usable value, Number turns it into a
 * non-negative whole double, and ReportReadBounded narrows that to the caller's integer type.
 * Absent or unreadable input falls back to zero, false, an empty text or null, while RequireObject
 * and the bounds check throw ReportFormatError. Returned node pointers and references point into
 * the caller's JSON, which must outlive them.
 */
#include "model/state/report_reads.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "model/state/game.hpp"
#include "model/state/user.hpp"

namespace bluegray::report_reads {

double Number(const JsonNode* value) {
    if (value == nullptr) return 0;
    if (value->is_uint64()) return static_cast<double>(value->get_uint64());
    if (value->is_int64()) return value->get_int64() < 0 ? 0 : static_cast<double>(value->get_int64());
    if (value->is_double()) return value->get_double() < 0 ? 0 : std::floor(value->get_double());
    if (value->is_string()) {
        const std::string_view text = value->get_string();
        // Keeps out forms that from_chars would accept, such as "-5", "1e3" or "inf".
        const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= '0' && c <= '9') || c == '.';
        });
        if (!digits) return 0;
        double parsed = 0;
        // Several points pass the character test, so the parse must also reach the end of the
        // text: "12.9" gives 12, but "1.2.3" stops after "1.2" and gives 0.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        return error == std::errc{} && end == text.data() + text.size() ? std::floor(parsed) : 0;
    }
    return 0;
}

const JsonNode* Member(const JsonNode* node, std::string_view key) {
    // Accepting a null node lets the result of one lookup be passed straight to the next.
    if (node == nullptr || !node->is_object()) return nullptr;
    const JsonNode* found = node->get_object().if_contains(key);
    return found != nullptr && !found->is_null() ? found : nullptr;
}

namespace {

template <typename T>
T ReportReadBounded(const JsonNode* node, std::string_view key) {
    const double value = Number(Member(node, key));
    // Checked before the cast, since converting an out-of-range double to an integer is undefined.
    // For Int, 2147483647 passes and 2147483648 throws. Number gives nothing below 0, so there is
    // no lower check.
    if (value > static_cast<double>(std::numeric_limits<T>::max()))
        throw ReportFormatError("\"" + std::string(key) + "\" is too large");
    return static_cast<T>(value);
}

}  // namespace

std::int32_t Int(const JsonNode* node, std::string_view key) {
    return ReportReadBounded<std::int32_t>(node, key);
}

std::uint32_t UInt(const JsonNode* node, std::string_view key) {
    return ReportReadBounded<std::uint32_t>(node, key);
}

std::int64_t Int64(const JsonNode* node, std::string_view key) {
    return ReportReadBounded<std::int64_t>(node, key);
}

std::int32_t IntOrZero(const JsonNode* node, std::string_view key) {
    try {
        return Int(node, key);
    } catch (const ReportFormatError&) {
        return 0;
    }
}

bool Bool(const JsonNode* node, std::string_view key) {
    const JsonNode* value = Member(node, key);
    if (value == nullptr) return false;
    if (value->is_bool()) return value->get_bool();
    if (value->is_string()) return value->get_string() == "true" || value->get_string() == "True";
    // Number floors and drops negatives first, so 1 is true while 0.5 and -1 are false.
    return value->is_number() && Number(value) != 0;
}

std::string Text(const JsonNode* node, std::string_view key) {
    const JsonNode* value = Member(node, key);
    return value != nullptr && value->is_string() ? std::string(value->get_string()) : std::string();
}

const JsonNode& RequireObject(const JsonNode* node, std::string_view key) {
    const JsonNode* value = Member(node, key);
    if (value == nullptr || !value->is_object())
        throw ReportFormatError("no \"" + std::string(key) + "\" object");
    return *value;
}

const JsonNode* Object(const JsonNode* node, std::string_view key) {
    const JsonNode* value = Member(node, key);
    return value != nullptr && value->is_object() ? value : nullptr;
}

bool KeyNumber(std::string_view key, std::int32_t& number) {
    // A leading minus is accepted, a plus or a space is not. Use `number` only after true: "12a"
    // returns false yet leaves 12 in it.
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    return error == std::errc{} && end == key.data() + key.size();
}

std::int32_t OwnSide() {
    const auto& user = Game::Instance().m_User;
    return user ? static_cast<std::int32_t>(user->GetPlayerSide()) : 0;
}

std::uint64_t OwnId() {
    const auto& user = Game::Instance().m_User;
    return user ? user->Id : 0;
}

}  // namespace bluegray::report_reads
