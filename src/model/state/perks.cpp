/*
 * Turns perk names from JSON arrays or callers into Type values and keeps the player's active set
 * of them. Add and Remove walk an array through one shared helper, and each name is stripped of
 * outer quotes, tested with IsPerk and then mapped by GetType. The lookups for a localised name
 * and an icon go through the same mapping, so they accept quoted names too. The name table, the
 * Type values, the localised names and the icon records must stay in the same order.
 */
#include "model/state/perks.hpp"

#include <algorithm>

#include "model/state/texts.hpp"

namespace bluegray {
namespace {

// GetType casts the position in this table to Type, so position 1 must stay secondBuilder. "None"
// is a known name here, so IsPerk accepts it.
constexpr std::string_view kPerkNames[] = {"None", "secondBuilder", "secondResearch"};

// Each element's name of a perk array, quotes removed; nothing for no array.
template <typename Each>
void EachPerkName(const JsonNode* perks, Each each) {
    if (perks == nullptr || !perks->is_array()) return;
    for (const JsonNode& element : perks->get_array()) each(Perks::FormatString(Perks::ElementText(element)));
}

}  // namespace

const std::vector<std::string>& Perks::Names() {
    // Read anew at each call: the first call may come before the terms arrive, and the language
    // may change. Main thread only.
    static std::vector<std::string> names;
    // The vector is shared and refilled, so a reference kept by a caller shows the texts of the
    // latest call.
    names = {std::string(), texts::Term("2ndBuilderName"), texts::Term("2ndResearchName")};
    return names;
}

const std::vector<Perks::ImageDetails>& Perks::perksImageDetails() {
    static const std::vector<ImageDetails> details{
        {0, BonusTypes::Atlas::GameItems, ""},
        {1, BonusTypes::Atlas::GameItems, "second_construction_icon"},
        {2, BonusTypes::Atlas::GameItems, "second_research_icon"},
    };
    return details;
}

void Perks::Add(const JsonNode* perks) {
    EachPerkName(perks, [this](const std::string& name) {
        // GetType also answers None for an unknown name, so only this test keeps such a name from
        // being added as None.
        if (!IsPerk(name)) return;
        const Type type = GetType(name);
        if (std::find(_availablePerks.begin(), _availablePerks.end(), type) == _availablePerks.end())
            _availablePerks.push_back(type);
    });
}

void Perks::Remove(const JsonNode* perks) {
    EachPerkName(perks, [this](const std::string& name) {
        if (!IsPerk(name)) return;
        std::erase(_availablePerks, GetType(name));
    });
}

bool Perks::IsPerkAvailable(std::string_view name) const {
    const std::string perk = FormatString(name);
    if (!IsPerk(perk)) return false;
    return std::find(_availablePerks.begin(), _availablePerks.end(), GetType(perk)) != _availablePerks.end();
}

bool Perks::IsPerk(std::string_view name) {
    const std::string perk = FormatString(name);
    return std::find(std::begin(kPerkNames), std::end(kPerkNames), perk) != std::end(kPerkNames);
}

Perks::Type Perks::GetType(std::string_view name) {
    const std::string perk = FormatString(name);
    for (std::size_t i = 0; i < std::size(kPerkNames); ++i) {
        if (kPerkNames[i] == perk) return static_cast<Type>(i);
    }
    return Type::None;
}

std::string Perks::GetPerkLocalizedName(std::string_view name) {
    // An unknown name becomes index 0 and so gives the empty text.
    const auto index = static_cast<std::size_t>(GetType(name));
    const auto& names = Names();
    return index < names.size() ? names[index] : std::string();
}

std::optional<Perks::ImageDetails> Perks::GetPerkImageDetails(std::int32_t id) {
    if (id < 0) return std::nullopt;
    for (const ImageDetails& details : perksImageDetails()) {
        if (details.BonusId == id) return details;
    }
    return std::nullopt;
}

std::optional<Perks::ImageDetails> Perks::GetPerkImageDetails(std::string_view name) {
    // An unknown name becomes id 0 and gets that id's record, whose icon name is empty, rather
    // than no record.
    return GetPerkImageDetails(static_cast<std::int32_t>(GetType(name)));
}

std::string Perks::FormatString(std::string_view text) {
    while (!text.empty() && text.front() == '"') text.remove_prefix(1);
    while (!text.empty() && text.back() == '"') text.remove_suffix(1);
    return std::string(text);
}

std::string Perks::ElementText(const JsonNode& element) {
    if (const auto* text = element.if_string()) return std::string(*text);
    // A number 5 becomes the text "5", which matches no perk name and is skipped by Add and
    // Remove.
    return boost::json::serialize(element);
}

}  // namespace bluegray
