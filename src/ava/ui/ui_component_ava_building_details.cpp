/*
 * Turns a building's data into the texts and picture of one card. Set and SetInjure write to the
 * widgets, while the static methods only compose strings and can be used without a card. Details
 * and InjureDetails join lines made by the Add methods; each of those returns either a complete
 * line with its own line break or nothing, so the callers can append them without checks. Labels
 * come from texts::Term and are read at each call, so a card shows a change of language only after
 * it is filled again.
 */
#include "ava/ui/ui_component_ava_building_details.hpp"

#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/ava_map_data.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"

namespace bluegray {
namespace {

constexpr const char* kAvACardAtlas = "KingdomMapAtlas2";

// Used inside sprite names and one term key, so these spellings must match the assets and texts.
// The switch has no default; a value outside the list falls through to an empty name, and the
// sprite name becomes "ava-".
std::string_view AvACardTypeName(AvABuildingType type) {
    switch (type) {
        case AvABuildingType::TownHall:
            return "TownHall";
        case AvABuildingType::Stables:
            return "Stables";
        case AvABuildingType::Saloon:
            return "Saloon";
        case AvABuildingType::BlockHouse:
            return "BlockHouse";
        case AvABuildingType::Bank:
            return "Bank";
        case AvABuildingType::GeneralStore:
            return "GeneralStore";
        case AvABuildingType::TrainStation:
            return "TrainStation";
        case AvABuildingType::BlacksmithWagon:
            return "BlacksmithWagon";
    }
    return {};
}

// Takes 64 bits so that the unsigned requirements, the signed bonuses and the injure points all
// fit without loss.
std::string AvACardNumber(std::int64_t value) {
    return Utils::FormatNumber(value);
}

}  // namespace

// The blacksmith's wagon has a term keyed by its type name. The other types use the number of
// their enumerator, so renumbering AvABuildingType would show the wrong names.
std::string UIComponentAvABuildingDetails::BuildingName(AvABuildingType type) {
    if (type == AvABuildingType::BlacksmithWagon)
        return texts::Term(fmt::format("AvaBuildingName{}", AvACardTypeName(type)));
    return texts::Term(fmt::format("WonderName{}", static_cast<std::int32_t>(type)));
}

// The bank's picture carries a colour suffix, "ava-Bank-blue"; the others are plain, such as
// "ava-Saloon".
std::string UIComponentAvABuildingDetails::BuildingSprite(AvABuildingType type) {
    if (type == AvABuildingType::Bank) return fmt::format("ava-{}-blue", AvACardTypeName(type));
    return fmt::format("ava-{}", AvACardTypeName(type));
}

std::string UIComponentAvABuildingDetails::AddRequirement(const std::string& text, std::uint32_t value,
                                                          const std::string& suffix) {
    if (value == 0) return {};
    return fmt::format("{} {}: <b>{} {}</b>\n", kBullet, text, AvACardNumber(value), suffix);
}

// The lines follow the map's order, which is alphabetical by bonus name and not the order in which
// the data lists them.
std::string UIComponentAvABuildingDetails::AddBonus(const std::map<std::string, std::int32_t>& bonuses) {
    std::string lines;
    for (const auto& [name, value] : bonuses) {
        std::string capitalised = name;
        // Term keys have a capital after the prefix, so a name such as "marchSpeed" looks up
        // "AvaBonusesMarchSpeed". The cast to unsigned char is needed because toupper is undefined
        // for negative char values, and the test protects the first character of an empty name.
        if (!capitalised.empty())
            capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
        const std::string key = "AvaBonuses" + capitalised;
        const std::string text = texts::Term(key);
        if (text.empty()) {
            log::Warn("[ava] the bonus term \"{}\" has no text: its line is left out", key);
            continue;
        }
        // The unit depends on the name as given, before capitalising, and the search is
        // case-sensitive: a name containing "OccupationTimer" is counted in seconds, the rest in
        // percent.
        const std::string unit =
            name.find("OccupationTimer") != std::string::npos ? texts::Term("Seconds") : std::string("%");
        lines += fmt::format("{} {}: <b>{} {}</b>\n", kBullet, text, AvACardNumber(value), unit);
    }
    return lines;
}

// Takes no unit, so the label has to say what is counted and over what time.
std::string UIComponentAvABuildingDetails::AddTeleport(const std::string& text, std::uint32_t value) {
    if (value == 0 || text.empty()) return {};
    return fmt::format("{} {}: <b>{}</b>\n", kBullet, text, AvACardNumber(value));
}

std::int64_t UIComponentAvABuildingDetails::InjurePoints(float value) {
    // The product must stay in float. The float nearest to 0.0125 is slightly larger than it, so a
    // double product would be just above 12.5 and round to 13; in float it comes out as exactly
    // 12.5 and goes to the even 12.
    const float product = value * 1000.0f;
    return static_cast<std::int64_t>(std::nearbyint(product));  // the default rounding: halves to even
}

// The tier is what is left of the key without its prefix: "injureTier5" gives "5". The bold tag
// opens inside the text put in for {POINTS} and closes after the unit at the end of the line, so
// the term must contain {POINTS} for the tags to pair, and the words after it become bold too.
std::string UIComponentAvABuildingDetails::AddInjureRequirement(const std::string& key, float value) {
    if (value == 0 || key.empty()) return {};
    const std::string tier = Utils::ReplaceAll(key, "injureTier", "");
    std::string text = Utils::ReplaceAll(texts::Term("AvAEventInjureForeignerTier"), "{TROOP_TIER}", tier);
    text = Utils::ReplaceAll(std::move(text), "{POINTS}", "<b>" + AvACardNumber(InjurePoints(value)));
    return fmt::format("{} {} {}</b> \n", kBullet, text, texts::Term("AvaPoints"));
}

std::string UIComponentAvABuildingDetails::Details(const AvABuilding& building,
                                                   const AvABuildingRequirement* requirement) {
    // The order of the calls is the order on the card: requirements, bonuses, teleports.
    std::string details;
    if (requirement != nullptr) {
        const std::string points = texts::Term("AvaPoints");
        details += AddRequirement(texts::Term("AvaHowToEarnPointsFirstOccupationBonus"),
                                  requirement->FirstOccupationBonus, points);
        details += AddRequirement(texts::Term("AvaHowToEarnPointsOccupationPointsPerMinute"),
                                  requirement->PointPerMinute, points + " " + texts::Term("AvaPerMinute"));
        details +=
            AddRequirement(texts::Term("AvaHowToEarnPointsTroopsRequired"), requirement->TroopsRequired, "");
        details += AddRequirement(texts::Term("AvaHowToEarnPointsMaxPoints"), requirement->MaxPoints, "");
    }
    // The heading depends on the building having bonuses at all, not on how many lines follow it.
    // The teleports below work the same way.
    if (building.Bonuses) {
        details += fmt::format("<b>{}</b>\n", texts::Term("Bonuses"));
        details += AddBonus(building.Bonuses->FirstOccupation);
        details += AddBonus(building.Bonuses->Occupation);
        details += AddBonus(building.Bonuses->SuccessiveOccupation);
    }
    if (building.Teleports) {
        details += fmt::format("<b>{}</b>\n", texts::Term("Benefits"));
        details +=
            AddTeleport(texts::Term("AvaFirstOccupationExtraTeleports"), building.Teleports->FirstOccupation);
        details += AddTeleport(texts::Term("AvaOccupationExtraTeleports"), building.Teleports->Occupation);
        details +=
            AddTeleport(texts::Term("AvaPerMinuteExtraTeleports"), building.Teleports->SuccessiveOccupation);
    }
    return details;
}

// The tiers keep the order of the vector. Each line already ends with a break, so the extra one
// leaves a blank line before the notice; with no tiers the text is an empty line and the notice.
std::string UIComponentAvABuildingDetails::InjureDetails(
    const std::vector<std::pair<std::string, float>>& requirements) {
    std::string details;
    for (const auto& [key, value] : requirements) details += AddInjureRequirement(key, value);
    return details + "\n" + texts::Term("AvaEventInjureTroopsNotice");
}

// Each widget is checked by itself, so a card that lacks one still fills the others.
void UIComponentAvABuildingDetails::Set(const AvABuilding& building,
                                        const AvABuildingRequirement* requirement) {
    if (Text* name = _buildingName.Get()) name->text = BuildingName(building.BuildingType);
    if (Image* picture = _buildingImage.Get()) {
        picture->atlasName = kAvACardAtlas;
        picture->spriteName = BuildingSprite(building.BuildingType);
    }
    if (Text* details = _buildingDetails.Get()) details->text = Details(building, requirement);
}

void UIComponentAvABuildingDetails::SetInjure(
    const std::vector<std::pair<std::string, float>>& requirements) {
    // The atlas is replaced together with the sprite, as in Set, so one card can be filled either
    // way in turn.
    if (Image* picture = _buildingImage.Get()) {
        picture->atlasName = "UIAtlas";
        picture->spriteName = "ava_heal_troops";
    }
    if (Text* name = _buildingName.Get()) name->text = texts::Term("InjuredTroops");
    if (Text* details = _buildingDetails.Get()) details->text = InjureDetails(requirements);
}

}  // namespace bluegray
