/*
 * Converts map positions between the global grid, a kingdom's own x and y and a single number, and
 * resolves kingdom numbers against one static list. A position first yields its real id by
 * whole-number division, and that id then finds the row with the displayed number or name; the way
 * back resolves the displayed number and adds the kingdom's offset. The constructors fill the list
 * and the static methods read it, so results depend on the handler built last. The super kingdom
 * is copied into the list at that moment, while the super-kingdom tests ask Game afresh.
 */
#include "model/state/kingdoms_handler.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "model/config/game_switcher_settings.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

using Handler = KingdomsHandler;

// A grid coordinate as a whole number, truncated toward zero and held within the int range (NaN
// reads as 0), so that bad data never overflows a conversion.
std::int64_t Whole(float value) {
    if (std::isnan(value)) return 0;
    // The bound is 64 times the int32 maximum, 137438953408: exact in a double and far inside
    // int64, so the casts below are defined even for infinity. ToInt does the narrowing to int32.
    constexpr double kLimit = static_cast<double>(std::numeric_limits<std::int32_t>::max()) * 64.0;
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated > kLimit) return static_cast<std::int64_t>(kLimit);
    if (truncated < -kLimit) return static_cast<std::int64_t>(-kLimit);
    return static_cast<std::int64_t>(truncated);
}

// A y at the bound of Whole gives row 134217727, and 32 times that is 4294967264, past int32; it
// is held at 2147483647 instead of wrapping.
std::int32_t ToInt(std::int64_t value) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < kMin ? kMin : value > kMax ? kMax : value);
}

// The super kingdom of the configuration; none before "superKingdom" was read (the model's
// placeholder has a negative id).
const KingdomData* SuperKingdom() {
    const auto& super = Game::Instance().SuperKingdom;
    return super && super->RealKingdomID >= 0 ? super.get() : nullptr;
}

// The first match wins, and the super kingdom's row comes last, so a listed row with the same id
// hides it. The pointer leads into the static list and is dead once another handler is built.
const KingdomData* RowOfRealId(std::int32_t realKingdomId) {
    for (const KingdomData& row : Handler::Kingdoms()) {
        if (row.RealKingdomID == realKingdomId) return &row;
    }
    return nullptr;
}

const KingdomData* RowOfDisplayId(std::int32_t displayKingdomId) {
    for (const KingdomData& row : Handler::Kingdoms()) {
        if (row.DisplayKingdomID == displayKingdomId) return &row;
    }
    return nullptr;
}

std::string Number(float value) {
    return std::to_string(Whole(value));
}

std::string KingdomForm(std::int32_t displayKingdomId, float x, float y) {
    return fmt::format("[{}:{}  X:{}  Y:{}]", Handler::KingdomLetter(), displayKingdomId, Number(x),
                       Number(y));
}

}  // namespace

std::string KingdomData::ToString() const {
    return fmt::format("[KingdomData] realKId: {}, displayKId: {}, name: {}", RealKingdomID, DisplayKingdomID,
                       Name.view());
}

Coordinates::Coordinates(const JsonNode& node) {
    if (const JsonNode* k = tolerant_json::Member(node, "k")) {
        K = tolerant_json::Int(k, "coordinates k");
        // Looked up now, not on use: the kingdom list has to be built before, or DisplayedK is
        // just K. A later list does not change it.
        DisplayedK = K > KingdomsHandler::LastKingdomId ? K : KingdomsHandler::GetDisplayKingdomId(K);
    }
    if (const JsonNode* x = tolerant_json::Member(node, "x")) X = tolerant_json::Int(x, "coordinates x");
    if (const JsonNode* y = tolerant_json::Member(node, "y")) Y = tolerant_json::Int(y, "coordinates y");
}

GridVector Coordinates::Get2DCoordinates(std::int32_t k) const {
    return KingdomsHandler::GetGridPositionFromRealKingdom(static_cast<float>(X), static_cast<float>(Y), k);
}

std::string Coordinates::ToString() const {
    return fmt::format("Coordinates: X: {}, Y: {}", X, Y);
}

KingdomsHandler::KingdomsHandler() {
    kingdoms.clear();
    if (const KingdomData* super = SuperKingdom()) kingdoms.push_back(*super);
}

KingdomsHandler::KingdomsHandler(const JsonNode& kingdomsJson) {
    std::vector<KingdomData> rows;
    if (const JsonObject* object = kingdomsJson.if_object()) {
        // Exactly as many rows as the list has, and the super kingdom: kept for the whole run.
        rows.reserve(object->size() + 1);
        for (const auto& [key, value] : *object) {
            if (!value.is_object()) {
                log::Warn("[kingdoms] the row of kingdom \"{}\" is not an object; skipped",
                          std::string_view(key));
                continue;
            }
            rows.emplace_back(tolerant_json::KeyInt(key),
                              tolerant_json::Int(tolerant_json::Member(value, "displayedId"), "displayedId"),
                              tolerant_json::Text(tolerant_json::Member(value, "name")));
        }
    } else {
        log::Warn("[kingdoms] the kingdom list is not an object; no kingdom is listed");
    }
    if (const KingdomData* super = SuperKingdom()) rows.push_back(*super);
    rows.shrink_to_fit();
    // The rows are collected aside and moved in last, so an exception while reading leaves the
    // former list whole.
    kingdoms = std::move(rows);
}

std::string KingdomsHandler::KingdomLetter() {
    using ZOLT::GameSwitcher::GameSwitcherSettings;
    switch (static_cast<int>(GameSwitcherSettings::Instance().ActiveGame)) {
        case 0:
            return "S";
        case 1:
        case 2:
            return "F";
        default:
            throw std::out_of_range(
                "KingdomLetter: no product has the value " +
                std::to_string(static_cast<int>(GameSwitcherSettings::Instance().ActiveGame)));
    }
}

// For (1100, 2100): 1100 / 512 = 2 and 2100 / 1024 = 2, so the id is 2 + 32 * 2 = 66.
std::int32_t KingdomsHandler::GetRealKingdomId(GridVector gridPosition) {
    return ToInt(Whole(gridPosition.x) / KingdomWidth +
                 KingdomsOnX * (Whole(gridPosition.y) / KingdomHeight));
}

std::int32_t KingdomsHandler::GetRealKingdomId(std::int32_t displayKingdomId) {
    // The list goes first: a row with real id 5 shown as 600 makes 600 resolve to 5, not to
    // battlefield 600.
    if (const KingdomData* row = RowOfDisplayId(displayKingdomId)) return row->RealKingdomID;
    if (displayKingdomId > LastKingdomId) return displayKingdomId;
    // Matters when Game received its super kingdom after the list was built, so that no row holds
    // it yet.
    if (const KingdomData* super = SuperKingdom();
        super != nullptr && super->DisplayKingdomID == displayKingdomId)
        return super->RealKingdomID;
    log::Warn("kingdom not found : {}", displayKingdomId);
    return -1;
}

std::int32_t KingdomsHandler::GetDisplayKingdomId(std::int32_t realKingdomId) {
    const KingdomData* row = RowOfRealId(realKingdomId);
    return row != nullptr ? row->DisplayKingdomID : realKingdomId;
}

std::int32_t KingdomsHandler::GetDisplayKingdomId(GridVector gridPosition) {
    return GetDisplayKingdomId(GetRealKingdomId(gridPosition));
}

std::string KingdomsHandler::GetDisplayKingdomName(std::int32_t realKingdomId) {
    // A listed row wins even if its name is empty; an unlisted id up to 511 is shown as its
    // digits, 40 as "40".
    if (const KingdomData* row = RowOfRealId(realKingdomId)) return row->Name.str();
    if (realKingdomId > LastKingdomId) return "Duel Town*";
    return std::to_string(realKingdomId);
}

std::string KingdomsHandler::GetDisplayKingdomName(GridVector gridPosition) {
    return GetDisplayKingdomName(GetRealKingdomId(gridPosition));
}

bool KingdomsHandler::IsKingdomDefined(std::int32_t realKingdomId) {
    return RowOfRealId(realKingdomId) != nullptr || realKingdomId > LastKingdomId;
}

bool KingdomsHandler::IsKingdomDefined(GridVector gridPosition) {
    return IsKingdomDefined(GetRealKingdomId(gridPosition));
}

// Asks only the list and the battlefield range, and unlike GetRealKingdomId logs nothing for an
// unknown number.
bool KingdomsHandler::IsKingdomDefinedUsingDisplayKingdomId(std::int32_t displayKingdomId) {
    return RowOfDisplayId(displayKingdomId) != nullptr || displayKingdomId > LastKingdomId;
}

bool KingdomsHandler::IsSuperKingdom(std::int32_t realKingdomId) {
    const KingdomData* super = SuperKingdom();
    return super != nullptr && super->RealKingdomID == realKingdomId;
}

KingdomType KingdomsHandler::GetKingdomType(GridVector gridPosition) {
    const std::int32_t real = GetRealKingdomId(gridPosition);
    // Tested first, so a super kingdom whose id is above 511 counts as Super and not as AvA.
    if (IsSuperKingdom(real)) return KingdomType::Super;
    if (real > LastKingdomId) return KingdomType::AvA;
    return KingdomType::Normal;
}

// Only the first column and the first row of a kingdom count: x = 512 is on the border whatever y
// is, x = 511 is not by itself.
bool KingdomsHandler::IsOnKingdomBorder(GridVector gridPosition) {
    return Whole(gridPosition.x) % KingdomWidth == 0 || Whole(gridPosition.y) % KingdomHeight == 0;
}

GridVector KingdomsHandler::GetDisplayGridPosition(GridVector gridPosition) {
    // fmod keeps the fraction and the sign: an x of 1100.5 gives 76.5, and -10 stays -10.
    return {std::fmod(gridPosition.x, static_cast<float>(KingdomWidth)),
            std::fmod(gridPosition.y, static_cast<float>(KingdomHeight))};
}

GridVector KingdomsHandler::GetGridPosition(float displayX, float displayY, std::int32_t displayKingdomId) {
    const std::int32_t real = GetRealKingdomId(displayKingdomId);
    if (real == -1) return {};
    return GetGridPositionFromRealKingdom(displayX, displayY, real);
}

// Reverses the id formula: id 66 is column 2, row 2, so (76, 52) becomes (1100, 2100). x and y are
// not held within the kingdom. The height product needs int64, since 1024 * 67108863 for the
// greatest id overflows int32.
GridVector KingdomsHandler::GetGridPositionFromRealKingdom(float x, float y, std::int32_t realKingdomId) {
    if (realKingdomId < 0) return {};
    return {x + static_cast<float>(KingdomWidth * (realKingdomId % KingdomsOnX)),
            y + static_cast<float>(static_cast<std::int64_t>(KingdomHeight) * (realKingdomId / KingdomsOnX))};
}

// (1100, 2100) gives 1100 + 16384 * 2100 = 34407500. GetGridPostionAsVector2 can undo this only
// while x is within 0..16383; a larger x runs into the next row.
std::uint64_t KingdomsHandler::GetGridPositionAsInt(GridVector gridPosition) {
    // A negative position (never a real one) wraps as the unsigned number does.
    return static_cast<std::uint64_t>(Whole(gridPosition.x)) +
           GridRowLength * static_cast<std::uint64_t>(Whole(gridPosition.y));
}

GridVector KingdomsHandler::GetGridPostionAsVector2(std::uint64_t position1D) {
    // A float holds every whole number only up to 16777216, so a y beyond that may be rounded; x
    // stays below 16384 and is exact.
    return {static_cast<float>(position1D % GridRowLength), static_cast<float>(position1D / GridRowLength)};
}

GridVector3 KingdomsHandler::GetDisplayCoordinatesWithKingdomVector(GridVector gridPosition) {
    const GridVector inside = GetDisplayGridPosition(gridPosition);
    return {inside.x, inside.y, static_cast<float>(GetDisplayKingdomId(gridPosition))};
}

GridVector3 KingdomsHandler::GetVectorDisplayCoordinatesFrom1D(std::uint64_t position1D) {
    return GetDisplayCoordinatesWithKingdomVector(GetGridPostionAsVector2(position1D));
}

std::string KingdomsHandler::GetDisplayCoordinatesWithKingdomString(GridVector gridPosition) {
    // With real kingdom 66 shown as 7 and the letter S, (1100, 2100) is written "[S:7  X:76
    // Y:52]".
    const GridVector inside = GetDisplayGridPosition(gridPosition);
    return KingdomForm(GetDisplayKingdomId(gridPosition), inside.x, inside.y);
}

// Uses the stored DisplayedK without a lookup; coordinates built from x and y alone print kingdom
// 0.
std::string KingdomsHandler::GetDisplayCoordinatesWithKingdomString(const Coordinates& coordinates) {
    return KingdomForm(coordinates.DisplayedK, static_cast<float>(coordinates.X),
                       static_cast<float>(coordinates.Y));
}

std::string KingdomsHandler::GetDisplayCoordinatesFrom1D(std::uint64_t position1D) {
    return GetDisplayCoordinatesWithKingdomString(GetGridPostionAsVector2(position1D));
}

std::string KingdomsHandler::GetDisplayCoordinatesString(GridVector gridPosition) {
    const GridVector inside = GetDisplayGridPosition(gridPosition);
    return "[X:" + Number(inside.x) + "  Y:" + Number(inside.y) + "]";
}

std::string KingdomsHandler::Get3DCoordinatesForChat(GridVector gridPosition) {
    const GridVector inside = GetDisplayGridPosition(gridPosition);
    // The link carries the displayed number, so turning it back into a position takes
    // GetGridPosition, not GetGridPositionFromRealKingdom.
    return "~#" + std::to_string(GetDisplayKingdomId(gridPosition)) + ":" + Number(inside.x) + ":" +
           Number(inside.y) + "~";
}

}  // namespace bluegray
