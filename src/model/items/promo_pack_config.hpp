// The art-and-text asset of a bundle pack, found at the bundle's name + "/config.asset": whether
// the offer shows as one-time only or with a purchase limit, whether its art and texts depend on
// the player's side, and its localised texts, each a list of entries of language name and text.
// The store's pack cards and the mail's purchase reports read it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

// One localised text of a promo pack asset: `key` is the language's name.
struct LocalDictionary {
    std::string key;
    std::string value;
};

struct PromoPackConfig {
    // The purchase limit a card shows with showLimit.
    enum class LimitType : std::int32_t { None = 0, Daily = 1, Lifetime = 2 };

    bool showOneTimeOnly = false;
    bool showLimit = false;
    LimitType limitType = LimitType::None;
    bool hasSide = false;
    std::vector<LocalDictionary> specialTitle;
    std::vector<LocalDictionary> specialTitleDescription;
    std::vector<LocalDictionary> titleNorth;
    std::vector<LocalDictionary> titleSouth;
    std::vector<LocalDictionary> descriptionNorth;
    std::vector<LocalDictionary> descriptionSouth;

    // The first entry of `list` for `language`; none when the list has none.
    static std::optional<std::string> TextFor(const std::vector<LocalDictionary>& list,
                                              std::string_view language) {
        for (const LocalDictionary& entry : list)
            if (entry.key == language) return entry.value;
        return std::nullopt;
    }
};

}  // namespace bluegray
