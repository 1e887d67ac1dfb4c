// The perks a subscription grants (a second builder, a second research queue): the set that is
// active for the player, with each perk's display name and icon. The game model owns one set
// (Game::m_Perks), made empty at every reset before a login; the subscription records fill and
// empty it, the pack content lines name perks by it, and the city and research count their builders
// and queues by it. Main thread only.
//
// Points of attention:
// - A perk array's element arrives as the JSON text of a string, quotes included: every name is read
//   with its surrounding double quotes removed, then matches the member names exactly (letter case
//   too). A name that names no perk is skipped.
// - The display names are read once, the first time they are asked for, in the language of that
//   moment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/items/bonus_types.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class Perks {
  public:
    enum class Type : std::int32_t { None = 0, secondBuilder = 1, secondResearch = 2 };
    using ImageDetails = BonusTypes::BonusImageDetails;

    // The active perks, each at most once, in the order they were added.
    std::vector<Type> _availablePerks;

    // The display name by type value ("" for None), and one icon record per type in the game-items
    // atlas.
    static const std::vector<std::string>& Names();
    static const std::vector<ImageDetails>& perksImageDetails();

    void Clear() { _availablePerks.clear(); }
    // Adds (removes) each named perk of the array that is not (is) in the set; nothing for no array.
    void Add(const JsonNode* perks);
    void Remove(const JsonNode* perks);
    bool IsPerkAvailable(std::string_view name) const;

    static bool IsPerk(std::string_view name);
    // None for a name that names no perk.
    static Type GetType(std::string_view name);
    static std::string GetPerkLocalizedName(std::string_view name);
    // The first icon record of the id; none for a negative id or one without a record.
    static std::optional<ImageDetails> GetPerkImageDetails(std::int32_t id);
    static std::optional<ImageDetails> GetPerkImageDetails(std::string_view name);
    static Type GetPerkType(std::int32_t id) { return static_cast<Type>(id); }
    // The text with its leading and trailing double quotes removed.
    static std::string FormatString(std::string_view text);
    // An array element's text: a string's content, any other value's JSON text.
    static std::string ElementText(const JsonNode& element);
};

}  // namespace bluegray
