/*
 * Checks, cleans and measures a typed player name, counting its length in UTF-8 code points while
 * the blank and control tests look at single bytes.
 */
#include "profile/window/player_name_rules.hpp"

#include <string>

#include "profile/window/profile_text.hpp"

namespace bluegray::profile {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::string NameError(std::string_view text, std::string_view currentName) {
    // The empty test comes first because front() and back() need at least one character.
    if (text.empty() || IsBlank(text.front()) || IsBlank(text.back())) return "UserChangeNameDescription";
    const std::size_t length = CharacterCount(text);
    if (length < kNameMinLength || length > kNameMaxLength) return "UserChangeNameDescription";
    if (text == currentName) return "ChangeNameErrorMessageDifferent";
    return {};
}

std::string StripControlCharacters(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of a multi-byte UTF-8 character are 0x80 or more, so dropping these never splits
        // one; the unsigned cast keeps them from comparing as negative.
        if (byte < 0x20 || byte == 0x7F) continue;
        kept.push_back(c);
    }
    return kept;
}

std::string NameLengthLabel(std::string_view text) {
    return std::to_string(CharacterCount(text)) + "/" + std::to_string(kNameMaxLength);
}

}  // namespace bluegray::profile
