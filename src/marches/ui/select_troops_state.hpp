// The select-troops window's troop rows as plain state: the rows of the player's troops at home,
// their order by march kind, the automatic first selection (a gathering loads just what the tile
// holds plus a tenth, an attack takes the highest tiers first, a preset its own counts), the
// linking of the rows to the march size when the player moves one, and the clear and max button.
// The window binds its sliders to these rows; the rules here need no scene.
//
// Points of attention:
// - The selected total never exceeds the march size: a row moved past it takes the excess back
//   from the other rows first (an even share each, then in list order), and only then from itself.
// - A row's count stays within 0 .. its maximum (the smaller of the troops at home and the march
//   size).
// - A gathering's first selection rebuilds the working order (siege last, each group from the high
//   tier down) and walks it from the last row: the lowest siege tier first. The rows keep their
//   places on screen (ScreenIndex).
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "marches/core/march_requests.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/json/json.hpp"

namespace bluegray::select_troops {

inline constexpr std::uint32_t kSiege = 4;
// A gold tile's quantity counts in thousands.
inline constexpr std::int64_t GOLD_TILE_RESOURCE_MODIFIER = 1000;
inline constexpr std::int32_t kGoldKvKResource = 6;

struct TroopRow {
    std::uint32_t TroopType = 0;
    std::uint32_t TroopTier = 0;
    std::uint32_t CurrentTroopCount = 0;
    std::uint32_t MaxTroopsAvailable = 0;
    std::int32_t totalTroopCount = 0;  // the player's troops of this tier and type at home
    std::size_t ScreenIndex = 0;       // its place on screen, which the working order leaves alone
    // The troops idle at home while this row holds its count.
    std::int64_t IdleCount() const { return static_cast<std::int64_t>(totalTroopCount) - CurrentTroopCount; }
    // Clamped to 0 .. MaxTroopsAvailable.
    void SetTroopCount(std::int64_t count);
};

// A preset's counts by tier and type.
struct PresetCounts {
    std::vector<TroopRow> troops;  // TroopTier, TroopType and CurrentTroopCount used
    std::uint32_t CountOf(std::uint32_t tier, std::uint32_t type) const;
};

// What a gathering's first selection needs to know of the troops' loads (with the commander's and
// the player's bonuses): the real load one troop of a row carries.
using RealTroopLoad = std::function<double(const TroopRow& row)>;

// The march size in force: the real march size, or the opener's limit when it lies in 1 .. that.
std::uint32_t MaxTroopsInMarch(std::uint32_t realMarchSize, std::uint32_t openerLimit);
// A gather point's quantity + 10 % (in thousands on a gold tile); an alliance resource centre's
// amount left + 10 %.
std::int64_t GatherPointLoadNeeded(std::int64_t quantity, std::int32_t resourceType);
std::int64_t ResourceCenterLoadNeeded(std::int64_t amountLeft);

// TroopSortFunc: true when `x` comes before `y` for this march kind.
bool TroopSortFunc(March::Type type, const TroopRow& x, const TroopRow& y);

class SelectTroopsState {
  public:
    // One row per entry at home (tier, type, count) in entry order, then ordered for the kind.
    void BuildRows(March::Type type, std::uint32_t maxTroopsInMarch,
                   const std::vector<TroopRow>& troopsAtHome);
    // SetInitialValues: the first selection. `preset` is the applied preset (or the edited slot's);
    // `loadNeeded` the gathering's (0 otherwise); `realLoad` is read for a gathering only.
    void SetInitialValues(const PresetCounts* preset, bool presetApplied, std::int64_t loadNeeded,
                          const RealTroopLoad& realLoad);
    // OnUserChangedTroopCount: the row the player moved (already at its new count).
    void OnUserChangedTroopCount(std::size_t movedRow);
    // OnClearButtonPressed: everything back to 0 with a selection, else every row filled in turn.
    void OnClearButtonPressed(bool presetApplied);
    // "ClearButton" while troops are selected, else "MaxButton".
    const char* ClearButtonTerm() const { return selectedMarchSize > 0 ? "ClearButton" : "MaxButton"; }

    // GetSelectedTroopsAsJSON: the rows' counts in the troops JSON (tiers ascending, zeros left out).
    JsonObject GetSelectedTroopsAsJSON() const;
    // What the march button hands on for a march: the end, the kind, the previewed time, the troops,
    // no auto-selection, no hero, then "useCommander" (a number) and "isResourceCenter".
    march_requests::StartMarchArgs MarchArgs(GridVector finish, float marchTime, std::uint32_t commanderId,
                                             bool isResourceCenterGather, bool onboarding) const;
    // For a rally: the preparation minutes, the troops, the target, "useCommander", and
    // "recommendedTroops" when one was chosen for a new rally (RallyStart, RallyFortStart).
    march_requests::StartRallyArgs RallyArgs(std::int32_t minutes, GridVector target,
                                             std::uint32_t commanderId, std::int32_t recommendedTroops) const;

    std::vector<TroopRow>& Rows() { return visibleTroopList; }
    const std::vector<TroopRow>& Rows() const { return visibleTroopList; }
    std::uint32_t SelectedMarchSize() const { return selectedMarchSize; }
    std::uint32_t MaxTroops() const { return maxTroopsInMarch; }
    std::uint32_t SumOfRows() const;

  private:
    // A gathering's working order: non-siege rows before siege rows, each group by tier from high
    // to low, rows of equal standing keeping their order.
    void RebuildGatherWorkingOrder();

    March::Type marchType = March::Type::None;
    std::uint32_t maxTroopsInMarch = 0;
    std::uint32_t selectedMarchSize = 0;
    std::vector<TroopRow> visibleTroopList;
};

}  // namespace bluegray::select_troops
