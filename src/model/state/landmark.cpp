/*
 * Builds one landmark from its JSON entry: reads the position inside the kingdom, converts it to
 * the global grid through KingdomsHandler and stores the localised name found by id.
 */
#include "model/state/landmark.hpp"

#include <limits>

#include "model/config/tolerant_json.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"

namespace bluegray {

Landmark::Landmark(std::uint32_t kingdom, std::uint32_t id, const JsonNode& node) : Kingdom(kingdom), ID(id) {
    DisplayCoordinates = {
        static_cast<float>(tolerant_json::Int(tolerant_json::Member(node, "x"), "landmark x")),
        static_cast<float>(tolerant_json::Int(tolerant_json::Member(node, "y"), "landmark y"))};
    // A kingdom id beyond the int range is no kingdom: the grid's origin, as for a negative id.
    const std::int32_t real = kingdom <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())
                                  ? static_cast<std::int32_t>(kingdom)
                                  : -1;
    // Reads DisplayCoordinates, so it has to follow their assignment; x 76 and y 52 in kingdom 66
    // give (1100, 2100).
    Coordinates =
        KingdomsHandler::GetGridPositionFromRealKingdom(DisplayCoordinates.x, DisplayCoordinates.y, real);
    // Resolved once, here: a later change of language leaves Name as it was.
    Name = GetLandmarkName(id);
}

std::string Landmark::GetLandmarkNameKey(std::uint32_t id) {
    switch (id) {
        case 1:
            return "SherwoodForest";
        case 2:
            return "Camelot";
        case 3:
            return "Excalibur";
        case 4:
            return "Stonehenge";
        default:
            return {};
    }
}

std::string Landmark::GetLandmarkName(std::uint32_t id) {
    const std::string key = GetLandmarkNameKey(id);
    // An unknown id never reaches texts::Term.
    return key.empty() ? std::string() : texts::Term(key);
}

}  // namespace bluegray
