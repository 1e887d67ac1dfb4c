/*
 * Keeps the troop rows of one march and fits their counts to the march limit. BuildRows comes
 * first, setting type, limit and rows; SetInitialValues then fills in the counts. Later changes by
 * the player go through OnUserChangedTroopCount and OnClearButtonPressed. These methods all update
 * selectedMarchSize, which the clear button reads to decide between emptying and filling.
 * MarchArgs and RallyArgs finally pack the counts into a request.
 */
#include "marches/ui/select_troops_state.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/state/troops_data.hpp"

namespace bluegray::select_troops {

void TroopRow::SetTroopCount(std::int64_t count) {
    // Clamped while still 64 bits wide and signed: with 500 available, -5 becomes 0 and 700
    // becomes 500. Narrowing first would turn -5 into a huge count.
    CurrentTroopCount = static_cast<std::uint32_t>(std::clamp<std::int64_t>(count, 0, MaxTroopsAvailable));
}

std::uint32_t PresetCounts::CountOf(std::uint32_t tier, std::uint32_t type) const {
    for (const TroopRow& row : troops) {
        if (row.TroopTier == tier && row.TroopType == type) return row.CurrentTroopCount;
    }
    // A troop kind the preset doesn't list counts as 0, so its row is emptied when the preset is
    // applied.
    return 0;
}

std::uint32_t MaxTroopsInMarch(std::uint32_t realMarchSize, std::uint32_t openerLimit) {
    // An opener limit of 0 or above the real size is ignored: for a march of 8000, a limit of 5000
    // gives 5000 and 9000 gives 8000.
    return openerLimit >= 1 && openerLimit <= realMarchSize ? openerLimit : realMarchSize;
}

std::int64_t GatherPointLoadNeeded(std::int64_t quantity, std::int32_t resourceType) {
    // A tenth more than the quantity, with the fraction cut off: 1005 gives 1105. For gold the
    // modifier is applied after the cut.
    const auto load = static_cast<std::int64_t>(static_cast<double>(quantity) * 1.1);
    return resourceType == kGoldKvKResource ? load * GOLD_TILE_RESOURCE_MODIFIER : load;
}

std::int64_t ResourceCenterLoadNeeded(std::int64_t amountLeft) {
    return static_cast<std::int64_t>(static_cast<double>(std::max<std::int64_t>(amountLeft, 0)) * 1.1);
}

// Gathering puts low tiers first, other marches high tiers first, with the lower type number first
// within a tier. When gathering compares siege with another type, the higher type number leads
// whatever the tiers. Equal rows return false both ways, as std::stable_sort requires.
bool TroopSortFunc(March::Type type, const TroopRow& x, const TroopRow& y) {
    if (type == March::Type::Gather) {
        if (x.TroopType != kSiege && y.TroopType != kSiege) {
            if (x.TroopTier != y.TroopTier) return x.TroopTier < y.TroopTier;
            return x.TroopType < y.TroopType;
        }
        if (x.TroopType == y.TroopType) return x.TroopTier < y.TroopTier;
        return x.TroopType > y.TroopType;
    }
    if (x.TroopTier != y.TroopTier) return x.TroopTier > y.TroopTier;
    return x.TroopType < y.TroopType;
}

void SelectTroopsState::BuildRows(March::Type type, std::uint32_t maxTroops,
                                  const std::vector<TroopRow>& troopsAtHome) {
    marchType = type;
    maxTroopsInMarch = maxTroops;
    visibleTroopList.clear();
    for (const TroopRow& entry : troopsAtHome) {
        TroopRow row;
        row.TroopType = entry.TroopType;
        row.TroopTier = entry.TroopTier;
        row.totalTroopCount = entry.totalTroopCount;
        // A negative home count is raised to 0 before the cast; -1 would otherwise become a huge
        // number and offer the whole march limit. 300 at home under a limit of 200 gives 200.
        row.MaxTroopsAvailable = std::min<std::uint32_t>(
            static_cast<std::uint32_t>(std::max(entry.totalTroopCount, 0)), maxTroops);
        visibleTroopList.push_back(row);
    }
    std::stable_sort(visibleTroopList.begin(), visibleTroopList.end(),
                     [type](const TroopRow& x, const TroopRow& y) { return TroopSortFunc(type, x, y); });
    // Records the display order, since RebuildGatherWorkingOrder may rearrange the list later and
    // a row's position then no longer tells its place on screen.
    for (std::size_t i = 0; i < visibleTroopList.size(); ++i) visibleTroopList[i].ScreenIndex = i;
    selectedMarchSize = 0;
}

// Puts siege last and higher tiers first within each part. SetInitialValues walks the result
// backwards, so it starts with the lowest siege tier and reaches the highest tier of the other
// troops last.
void SelectTroopsState::RebuildGatherWorkingOrder() {
    std::stable_sort(visibleTroopList.begin(), visibleTroopList.end(),
                     [](const TroopRow& x, const TroopRow& y) {
                         const bool xSiege = x.TroopType == kSiege;
                         const bool ySiege = y.TroopType == kSiege;
                         if (xSiege != ySiege) return !xSiege;
                         return x.TroopTier > y.TroopTier;
                     });
}

std::uint32_t SelectTroopsState::SumOfRows() const {
    // Summed in 64 bits and capped, so that large rows can't wrap round to a small total.
    std::uint64_t sum = 0;
    for (const TroopRow& row : visibleTroopList) sum += row.CurrentTroopCount;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, UINT32_MAX));
}

// Fills the rows in one of three ways: a gather march by the load needed, otherwise the preset's
// counts, otherwise as many as fit. A gather march without an applied preset ignores the preset
// even if one is passed.
void SelectTroopsState::SetInitialValues(const PresetCounts* preset, bool presetApplied,
                                         std::int64_t loadNeeded, const RealTroopLoad& realLoad) {
    std::int64_t remaining = maxTroopsInMarch;
    const bool gathering = marchType == March::Type::Gather && !presetApplied;
    if (gathering) {
        RebuildGatherWorkingOrder();
        for (auto it = visibleTroopList.rbegin(); it != visibleTroopList.rend(); ++it) {
            TroopRow& row = *it;
            // Without a load function each troop carries 0, so a gather march starts with no
            // troops selected.
            const double perTroop = realLoad ? realLoad(row) : 0.0;
            // The smallest count whose load reaches what is still needed; a troop that carries
            // nothing is not sent for the load.
            const std::int64_t need =
                loadNeeded > 0 && perTroop > 0
                    ? static_cast<std::int64_t>(std::ceil(static_cast<double>(loadNeeded) / perTroop))
                    : 0;
            // Needing 1000 at 12 per troop takes 84. With 50 available the row carries 600, and
            // the next row, at 10 per troop, has to bring 40 for the other 400.
            const std::int64_t take =
                std::min({static_cast<std::int64_t>(row.MaxTroopsAvailable), need, remaining});
            row.SetTroopCount(take);
            loadNeeded -= static_cast<std::int64_t>(perTroop * static_cast<double>(row.CurrentTroopCount));
            // Subtracts what the row really took after clamping, not what was asked for, so the
            // next rows can use the difference.
            remaining -= row.CurrentTroopCount;
        }
    } else if (preset != nullptr) {
        // Earlier rows are served first when the limit is tight: a preset of 80 and 50 under a
        // limit of 100 becomes 80 and 20.
        for (TroopRow& row : visibleTroopList) {
            row.SetTroopCount(
                std::min<std::int64_t>(preset->CountOf(row.TroopTier, row.TroopType), remaining));
            remaining -= row.CurrentTroopCount;
        }
    } else {
        for (TroopRow& row : visibleTroopList) {
            row.SetTroopCount(std::min<std::int64_t>(row.MaxTroopsAvailable, remaining));
            remaining -= row.CurrentTroopCount;
        }
    }
    selectedMarchSize = SumOfRows();
}

// The moved row keeps its count and the others make room. With a limit of 100 and rows 60 (moved),
// 50 and 4, the excess is 14 and the share 7: the others drop to 43 and 0, and the second pass
// takes the last 3, leaving 60, 40 and 0.
void SelectTroopsState::OnUserChangedTroopCount(std::size_t movedRow) {
    if (movedRow >= visibleTroopList.size()) return;
    const std::uint64_t sum = SumOfRows();
    if (sum <= maxTroopsInMarch) {
        selectedMarchSize = static_cast<std::uint32_t>(sum);
        return;
    }
    selectedMarchSize = maxTroopsInMarch;
    std::uint64_t excess = sum - maxTroopsInMarch;
    std::vector<std::size_t> givers;
    for (std::size_t i = 0; i < visibleTroopList.size(); ++i) {
        // Empty rows have nothing to give and would only make the share smaller.
        if (i != movedRow && visibleTroopList[i].CurrentTroopCount > 0) givers.push_back(i);
    }
    // The lower bound of 1 avoids dividing by zero when no other row has troops.
    const std::uint64_t share = excess / std::max<std::uint64_t>(givers.size(), 1);
    const auto giveUp = [&](std::size_t index, std::uint64_t most) {
        TroopRow& row = visibleTroopList[index];
        // Bounded by the row's count and by the excess, so neither unsigned subtraction below can
        // wrap.
        const std::uint64_t given = std::min<std::uint64_t>({row.CurrentTroopCount, most, excess});
        row.CurrentTroopCount -= static_cast<std::uint32_t>(given);
        excess -= given;
    };
    for (std::size_t index : givers) {
        if (excess == 0) break;
        giveUp(index, share);
    }
    // Collects what the even share left over, from the division's remainder or from rows smaller
    // than the share, taking as much as possible from the first rows.
    for (std::size_t index : givers) {
        if (excess == 0) break;
        giveUp(index, excess);
    }
    // The other rows are all at 0 by now, so the moved row alone is above the limit and gives up
    // the rest.
    if (excess > 0) giveUp(movedRow, excess);
}

// With troops selected it empties the rows; with none it fills them up to the limit, without
// regard to the load a gather march needs.
void SelectTroopsState::OnClearButtonPressed(bool presetApplied) {
    if (selectedMarchSize > 0) {
        for (TroopRow& row : visibleTroopList) row.SetTroopCount(0);
        selectedMarchSize = 0;
        return;
    }
    // Fills through a list of indices, so that the rows themselves keep their order.
    std::vector<std::size_t> order(visibleTroopList.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Matches the backward walk in SetInitialValues, which left the list in gathering order.
    if (marchType == March::Type::Gather && !presetApplied) std::reverse(order.begin(), order.end());
    std::int64_t remaining = maxTroopsInMarch;
    for (std::size_t index : order) {
        TroopRow& row = visibleTroopList[index];
        row.SetTroopCount(std::min<std::int64_t>(row.MaxTroopsAvailable, remaining));
        remaining -= row.CurrentTroopCount;
    }
    selectedMarchSize = SumOfRows();
}

// Writes the rows in their present order and passes on those with a count of 0 as well.
JsonObject SelectTroopsState::GetSelectedTroopsAsJSON() const {
    std::vector<TroopsData::TroopData> rows;
    rows.reserve(visibleTroopList.size());
    for (const TroopRow& row : visibleTroopList) {
        rows.emplace_back(row.TroopTier, row.TroopType, static_cast<std::int32_t>(row.CurrentTroopCount));
    }
    return TroopsData::WriteJson(rows);
}

march_requests::StartMarchArgs SelectTroopsState::MarchArgs(GridVector finish, float marchTime,
                                                            std::uint32_t commanderId,
                                                            bool isResourceCenterGather,
                                                            bool onboarding) const {
    march_requests::StartMarchArgs args;
    args.finish = finish;
    args.type = marchType;
    args.marchTime = marchTime;
    args.troops = GetSelectedTroopsAsJSON();
    // The commander id is sent even when it is 0.
    args.extra = {{"useCommander", JsonNode(commanderId)},
                  {"isResourceCenter", JsonNode(isResourceCenterGather)}};
    args.onboarding = onboarding;
    return args;
}

march_requests::StartRallyArgs SelectTroopsState::RallyArgs(std::int32_t minutes, GridVector target,
                                                            std::uint32_t commanderId,
                                                            std::int32_t recommendedTroops) const {
    march_requests::StartRallyArgs args;
    args.minutes = minutes;
    args.troops = GetSelectedTroopsAsJSON();
    args.target = target;
    args.extra = {{"useCommander", JsonNode(commanderId)}};
    // The recommendation goes out when a rally is being opened and the number is not 0; for any
    // other march type it is left out.
    const bool newRally = marchType == March::Type::RallyStart || marchType == March::Type::RallyFortStart;
    if (recommendedTroops != 0 && newRally)
        args.extra.push_back({"recommendedTroops", JsonNode(recommendedTroops)});
    return args;
}

}  // namespace bluegray::select_troops
