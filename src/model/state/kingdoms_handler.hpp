// The kingdom geometry of the shared map: every kingdom lies on one global grid of 512 x 1024 grid
// units a kingdom and 32 kingdoms a row, its real id following from its place (column + 32 x row).
// KingdomsHandler converts between global grid positions, positions inside a kingdom and the 1-D
// position number (x + 16384 y), maps real ids to the displayed numbers and names of the
// configuration's kingdom list, and writes the three text forms of a position:
//   kingdom text form  "[S:7  X:12  Y:34]"  (kingdom letter, displayed number, in-kingdom x and y)
//   short text form    "[X:12  Y:34]"
//   chat link form     "~#7:12:34~"         (what the clipboard and chat messages carry)
// The queue timers, the player record and the domains all convert through it.
//
// Points of attention:
// - The kingdom list is static: building a KingdomsHandler from a "kingdoms" node replaces it for
//   the process (each configuration does, through Game::m_Kingdoms). Before any configuration the
//   list is empty and every kingdom shows its real id.
// - Real ids above 511 are battlefield kingdoms: never in the list, shown as their id, named
//   "Duel Town*", always defined, of type AvA.
// - The super kingdom (Game::SuperKingdom, when its real id is not negative) is appended to the list
//   when the list is built; before "superKingdom" has been read no super-kingdom comparison matches.
// - A displayed number that resolves to nothing logs "kingdom not found : N" and gives -1; a
//   position built from it is (0, 0).
// - Positions are whole numbers in practice; conversions truncate toward zero, and a value beyond
//   the int range (bad data) is held at its end rather than overflowing.
// Main thread only, like the model.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/state/compact_text.hpp"
#include "model/state/grid_vector.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// What kind of kingdom a position lies in.
enum class KingdomType : std::int32_t { Normal = 1, Super = 10, AvA = 20 };

// A row of the kingdom list: 24 bytes, a name past 15 bytes in a copy of its own.
struct KingdomData {
    KingdomData() = default;
    KingdomData(std::int32_t realKingdomId, std::int32_t displayKingdomId, std::string_view name)
        : RealKingdomID(realKingdomId), DisplayKingdomID(displayKingdomId), Name(name) {}
    std::int32_t RealKingdomID = 0;
    std::int32_t DisplayKingdomID = 0;
    CompactText Name;
    // "[KingdomData] realKId: 5, displayKId: 7, name: North"
    std::string ToString() const;
};

// A map position as the server sends it: a real kingdom id and the position inside it.
struct Coordinates {
    Coordinates() = default;
    // The optional members "k", "x" and "y", each read only when present; DisplayedK only with "k".
    explicit Coordinates(const JsonNode& node);
    // A position without its kingdom: K and DisplayedK stay 0.
    Coordinates(std::int32_t x, std::int32_t y) : X(x), Y(y) {}
    std::int32_t K = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    // K itself above 511, else the displayed number of K.
    std::int32_t DisplayedK = 0;
    GridVector Vector;  // not filled by the constructors
    // The global grid position of (X, Y) inside real kingdom k.
    GridVector Get2DCoordinates(std::int32_t k) const;
    // "Coordinates: X: 12, Y: 34"
    std::string ToString() const;
};

class KingdomsHandler {
  public:
    // Which monster table applies.
    enum class MonsterKingdomType : std::int32_t { Normal = 1, Super = 2 };

    static constexpr std::int32_t KingdomWidth = 512;
    static constexpr std::int32_t KingdomHeight = 1024;
    static constexpr std::int32_t KingdomsOnX = 32;
    // The row length of the 1-D position.
    static constexpr std::uint64_t GridRowLength = 16384;
    // Real ids above this are battlefield kingdoms.
    static constexpr std::int32_t LastKingdomId = 511;

    // An empty list (with the super kingdom, when one is configured).
    KingdomsHandler();
    // The "kingdoms" node: real id (decimal text) -> {"displayedId", "name"}, rows in key order; a
    // row whose value is not an object is skipped and logged. Replaces the static list.
    explicit KingdomsHandler(const JsonNode& kingdomsJson);

    static const std::vector<KingdomData>& Kingdoms() { return kingdoms; }

    // "S" for the first product, "F" for the other two; another product value throws
    // std::out_of_range.
    static std::string KingdomLetter();

    static std::int32_t GetRealKingdomId(GridVector gridPosition);
    // The real id of a displayed number (the list, then a battlefield id, then the super kingdom);
    // -1, with the warning "kingdom not found : N", for none.
    static std::int32_t GetRealKingdomId(std::int32_t displayKingdomId);
    static std::int32_t GetDisplayKingdomId(std::int32_t realKingdomId);
    static std::int32_t GetDisplayKingdomId(GridVector gridPosition);
    static std::int32_t GetDisplayKingdomId(float x, float y) {
        return GetDisplayKingdomId(GridVector{x, y});
    }
    static std::string GetDisplayKingdomName(std::int32_t realKingdomId);
    static std::string GetDisplayKingdomName(GridVector gridPosition);
    static bool IsKingdomDefined(std::int32_t realKingdomId);
    static bool IsKingdomDefined(GridVector gridPosition);
    static bool IsKingdomDefinedUsingDisplayKingdomId(std::int32_t displayKingdomId);
    static bool IsSuperKingdom(std::int32_t realKingdomId);
    static KingdomType GetKingdomType(GridVector gridPosition);
    static bool IsOnKingdomBorder(GridVector gridPosition);

    // The position inside its kingdom: (x mod 512, y mod 1024).
    static GridVector GetDisplayGridPosition(GridVector gridPosition);
    static GridVector GetDisplayGridPosition(float x, float y) {
        return GetDisplayGridPosition(GridVector{x, y});
    }
    static GridVector GetKingdomDisplayGridPosition(GridVector gridPosition) {
        return GetDisplayGridPosition(gridPosition);
    }
    static GridVector GetKingdomDisplayGridPosition(float x, float y) {
        return GetDisplayGridPosition(GridVector{x, y});
    }
    // Displayed x and y inside the kingdom shown as `displayKingdomId`; (0, 0) when that number
    // resolves to no kingdom.
    static GridVector GetGridPosition(float displayX, float displayY, std::int32_t displayKingdomId);
    // In-kingdom x and y of real kingdom k; (0, 0) for a negative k.
    static GridVector GetGridPositionFromRealKingdom(float x, float y, std::int32_t realKingdomId);
    static std::uint64_t GetGridPositionAsInt(GridVector gridPosition);
    static GridVector GetGridPostionAsVector2(std::uint64_t position1D);

    static GridVector3 GetDisplayCoordinatesWithKingdomVector(GridVector gridPosition);
    static GridVector3 GetVectorDisplayCoordinatesFrom1D(std::uint64_t position1D);
    // The kingdom text form.
    static std::string GetDisplayCoordinatesWithKingdomString(GridVector gridPosition);
    static std::string GetDisplayCoordinatesWithKingdomString(float x, float y) {
        return GetDisplayCoordinatesWithKingdomString(GridVector{x, y});
    }
    static std::string GetDisplayCoordinatesWithKingdomString(const Coordinates& coordinates);
    static std::string GetDisplayCoordinatesFrom1D(std::uint64_t position1D);
    // The short text form.
    static std::string GetDisplayCoordinatesString(GridVector gridPosition);
    static std::string GetDisplayCoordinatesString(float x, float y) {
        return GetDisplayCoordinatesString(GridVector{x, y});
    }
    // The chat link form.
    static std::string Get3DCoordinatesForChat(GridVector gridPosition);

  private:
    static inline std::vector<KingdomData> kingdoms;
};

}  // namespace bluegray
