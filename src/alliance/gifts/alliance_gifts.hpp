// The alliance gifts: reading a gift record, the fixed look of the known gift types, the player's
// gift list and level as the login, the two gift pushes and the collect and clear replies change
// them, and the four gift requests with what each reply does to the list. Main thread only.
//
// Points of attention:
// - A pushed gift whose id is already listed replaces that gift (a gift pushed twice is listed
//   once).
// - Only code 200 is success; a failure leaves the list as it was.
// - Names from the server (the purchasing member) are escaped before they reach rich text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/state/neighbour_records.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {

struct AllianceGiftItem;

namespace alliance_gifts {

// AllianceGift(obj): "id", "giftType", "status", "playerName", "packId", "reward", "expireAt".
std::shared_ptr<AllianceGift> ReadGift(const JsonNode& record);

// Writes every listed gift's reward text again from its reward record, in the terms now loaded.
void RefreshRewardTexts();

// The fixed presentation of a gift type; other types take the configured "name" and no icon.
struct GiftLook {
    std::string Name;
    std::string Icon;
    std::int32_t Rarity = 0;  // ItemRarity: Common 1 .. Legendary 4
};
GiftLook LookOf(std::int32_t type, const AllianceGiftItem* configured);
// The definition of the gift's type, or none.
const AllianceGiftItem* Definition(std::int32_t type);
// What a row shows: its title, the purchaser line and the status text ("" while it counts down).
std::string GiftTitle(const AllianceGift& gift);
std::string PurchaserLine(const AllianceGift& gift);
std::string CollectedStatus(const AllianceGift& gift);
std::string ExpiredStatus();
std::string CountdownStatus(const AllianceGift& gift, Clock::TimePoint now);
// The gift is used up: collected or expired (by its flag, or by the clock).
bool UsedUp(const AllianceGift& gift, Clock::TimePoint now);
// The list the page shows: the available gifts first, each group in list order.
std::vector<std::shared_ptr<AllianceGift>> PageOrder(const std::vector<std::shared_ptr<AllianceGift>>& gifts);
// The collect-all toast's summary: the rewards of at most the first five gifts, ", " between.
std::string CollectAllSummary(const std::vector<std::shared_ptr<AllianceGift>>& collected);
// How many gifts wait to be collected (the bottom menu's badge).
std::int32_t AvailableCount();

// The login's gifts, each appended to the player's (the list keeps what it holds).
void ReadLoginGifts(const JsonArray& elements);
// The pushes.
void OnRefreshAllianceGift(const JsonNode& body);
void OnRefreshAllianceGiftLevel(const JsonNode& body);

// What collect-all may do for the player's VIP: collect, ask to activate the VIP, or explain.
enum class CollectAllRight { Collect, ActivateVip, NoPrivilege };
CollectAllRight CollectAllRightNow();

// The requests and their replies' effect on the list; `done(success)` runs after the list changed.
Routine ICollectAllianceGift(std::shared_ptr<AllianceGift> gift, std::function<void(bool)> done);
Routine IClearAllianceGift(std::shared_ptr<AllianceGift> gift, std::function<void(bool)> done);
// Collect-all works on the page's list: its available gifts leave, the collected ones come in.
Routine ICollectAllAllianceGifts(std::vector<std::shared_ptr<AllianceGift>> shown,
                                 std::function<void(bool)> done);
Routine IClearOpenedAndExpiredGifts(std::function<void(bool)> done);

// The error toast of a failed gift request.
void GiftErrorToast();

}  // namespace alliance_gifts
}  // namespace bluegray
