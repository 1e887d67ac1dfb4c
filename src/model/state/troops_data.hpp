// Troop counts by tier and troop type: the one record that the player's troops at home, rally
// members, reinforcements, monsters, wonders and reports share. It keeps the single counts, their
// sums per troop type and per tier and an observable grand total, reads the troops JSON the server
// sends, writes the form the select-troops window and the march presets send, and shares a number
// of figures out over a list of counts for the map's formations. Main thread only.
//
// Points of attention:
// - The three lists keep the order of first addition; the displays and the share-out (whose
//   remainder goes to the first entries) depend on it. Entries are found by linear search.
// - The invariants (one entry per tier and type, sums equal to their entries, the total equal to
//   the sum) hold only while entries come through the merging AddTroop(tier, type, count), which
//   UpdateFromJson uses; AddTroop(troopData) appends the very object and touches nothing else.
// - Reading skips what it cannot read: an outer key that is not an unsigned 32-bit number drops its
//   whole tier, an inner key that is not one or a count whose text is not a signed 32-bit integer
//   drops that count. Negative counts are added as they come; a count of 0 creates its entries.
// - The share-out never gives a negative count: each entry's cap is held at 0 or above.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/json/json.hpp"
#include "platform/reactive/reactive_property.hpp"

namespace bluegray {

class TroopsData {
  public:
    struct TroopData {
        TroopData() = default;
        TroopData(std::uint32_t tier, std::uint32_t type, std::int32_t count)
            : tier(tier), type(type), count(count) {}
        std::shared_ptr<TroopData> Clone() const { return std::make_shared<TroopData>(tier, type, count); }
        std::uint32_t tier = 0;
        std::uint32_t type = 0;
        std::int32_t count = 0;
    };
    // A troop type or a tier (by the list that holds it) with its count.
    struct ToupleHelper {
        ToupleHelper() = default;
        ToupleHelper(std::uint32_t id, std::int32_t count) : id(id), count(count) {}
        ToupleHelper(const ToupleHelper& other) = default;
        ToupleHelper& operator=(const ToupleHelper& other) = default;
        std::uint32_t id = 0;
        std::int32_t count = 0;
    };

    TroopsData() = default;
    TroopsData(const TroopsData&) = delete;
    TroopsData& operator=(const TroopsData&) = delete;

    // A new record, filled from the node when there is one.
    static std::shared_ptr<TroopsData> Create(const JsonNode* troopsJSON);
    // Replaces the whole content by the node's troops; none leaves the record empty.
    void UpdateFromJson(const JsonNode* troopsJSON);
    void UpdateFromJson(const JsonNode& troopsJSON) { UpdateFromJson(&troopsJSON); }
    void Reset();
    // The merging addition: the entry of the tier and type, its type's and its tier's sums and the
    // total each grow by `count`; missing entries are appended first.
    void AddTroop(std::uint32_t tier, std::uint32_t type, std::int32_t count);
    // Appends that very object to `troops` only: no merge, sums and total untouched.
    void AddTroop(std::shared_ptr<TroopData> troopData);
    // For every entry of the type, in entry order, a new pair (its tier, its count).
    std::vector<std::shared_ptr<ToupleHelper>> GetTroopTiers(std::uint32_t type) const;
    // The counts of `orig` shared out anew over `totalCount`, in proportion; see the header comment
    // for the cap.
    static std::vector<std::shared_ptr<ToupleHelper>> GetNewListWithCount(
        const std::vector<std::shared_ptr<ToupleHelper>>& orig, std::int32_t totalCount);

    // The troops JSON of a selection: `rows` are the window's troop rows (tier, type, selected count)
    // in row order. Tiers ascending from 1 to the highest tier among the rows, within a tier the
    // types in row order, only counts other than 0, a tier only with at least one of them, counts as
    // JSON numbers; an empty selection is the empty object.
    static JsonObject WriteJson(const std::vector<TroopData>& rows);

    std::vector<std::shared_ptr<TroopData>> troops;
    std::vector<std::shared_ptr<ToupleHelper>> troopsPerType;
    std::vector<std::shared_ptr<ToupleHelper>> troopsPerTier;
    ReactiveProperty<std::int32_t> totalTroopsCount{0};
};

}  // namespace bluegray
