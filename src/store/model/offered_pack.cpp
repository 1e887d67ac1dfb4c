/*
 * Builds a pack on offer by laying the server's object over the configuration entry of the same
 * internal id, and answers questions of time and subscription about the result. MakeOfferedPack
 * lets SetConfigData read the shared keys of both objects and then reads the keys that come from
 * the server alone. The subscription's gold line needs the merged gold values and the streak, so
 * it is added after them. The time operations rely on kMinDateTime as the mark of a time that was
 * not given.
 */
#include "store/model/offered_pack.hpp"

#include <algorithm>
#include <chrono>
#include <string>

#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "store/model/store_json.hpp"
#include "store/model/store_pack_config.hpp"

namespace bluegray::store {
namespace {

using Kind = StoreProductDisplay::TypeException;

// The subscription's gold: a plain daily gold line without growth, or the month's grown gold.
void AddSubscriptionGold(IAPStoreProduct& pack) {
    // Appended rather than " " + term: g++ 12 at -O3 warns wrongly about the copy that form inlines.
    std::string gold(" ");
    gold += texts::Term("Gold");
    // An increase of -1 means that the rewards name no growth, so the daily amount is shown as it
    // is.
    if (pack.GoldIncrease == -1 && pack.GoldAmount > 0) {
        pack.ProductOffering.emplace_back(
            Utils::FormatNumber(static_cast<std::int64_t>(pack.GoldAmount)) + gold, "0", "gold_l",
            std::string(), false, -1, Kind::Gold,
            Utils::FormatNumberKilo(static_cast<std::int64_t>(pack.GoldAmount)),
            static_cast<float>(pack.GoldAmount));
        return;
    }
    if (pack.GoldIncrease == -1) return;
    // The streak adds one increase per step, up to the cap: 100 gold, an increase of 10 and a
    // streak of 5 give 150, which a cap of 130 holds to 130. A negative streak counts as 0, and
    // the 64-bit arithmetic keeps increase times streak from overflowing.
    const std::int64_t month =
        std::min(static_cast<std::int64_t>(pack.GoldAmount) +
                     static_cast<std::int64_t>(pack.GoldIncrease) * std::max<std::int64_t>(pack.Streak, 0),
                 static_cast<std::int64_t>(pack.GoldCap));
    // A cap left at its -1 fallback makes the month -1 as well, so no line is added then.
    if (month <= 0) return;
    std::string monthly = texts::Term("autoRenewableSubscriptionAdditionalGold");
    monthly = Utils::ReplaceAll(std::move(monthly), "{GOLD_VALUE}",
                                Utils::FormatNumber(static_cast<std::int64_t>(pack.GoldIncrease)));
    monthly = Utils::ReplaceAll(std::move(monthly), "{GOLD_CAP}",
                                Utils::FormatNumber(static_cast<std::int64_t>(pack.GoldCap)));
    StoreProductDisplay line(Utils::FormatNumber(month) + gold, "0", "gold_l", std::string(), false, -1,
                             std::move(monthly), static_cast<float>(pack.GoldAmount),
                             static_cast<float>(pack.GoldIncrease), static_cast<float>(pack.GoldCap),
                             Kind::Gold, Utils::FormatNumberKilo(static_cast<std::int64_t>(pack.GoldAmount)));
    // The same line goes into both lists; the first push copies it so that the second can move it.
    pack.ProductOffering.push_back(line);
    pack.MonthlyDynamic.push_back(std::move(line));
}

}  // namespace

const JsonNode* ConfiguredPack(const std::string& internalId) {
    const std::optional<StorePackInfo> found = Game::Instance().m_storePacksInfo.Find(internalId);
    return found ? &found->Json() : nullptr;
}

std::shared_ptr<IAPStoreProduct> MakeOfferedPack(const JsonNode& serverPack, bool assetBundle) {
    std::shared_ptr<IAPStoreProduct> pack =
        assetBundle ? std::make_shared<IAPStoreProductAssetBundle>() : std::make_shared<IAPStoreProduct>();
    // The id is read ahead of SetConfigData because the configuration entry is looked up by it.
    if (const JsonNode* internalId = PackMember(serverPack, "internalId"))
        pack->ProductBackEndId = PackText(internalId);
    if (const JsonNode* configured = ConfiguredPack(pack->ProductBackEndId))
        SetConfigData(*pack, *configured);
    // The second pass overwrites just the keys the server sends; the other values stay as
    // configured.
    SetConfigData(*pack, serverPack);
    // Replaces the name SetConfigData may have made from the gold amount with the store's product
    // id.
    pack->PackName = pack->ProductId;
    // The streak must be in place before AddSubscriptionGold, which multiplies the increase by it.
    // That call in turn follows both SetConfigData passes, since a pass with "bonuses" clears
    // MonthlyDynamic.
    ReadPackField(serverPack, "streak", pack->Streak, PackInt);
    AddSubscriptionGold(*pack);
    ReadPackField(serverPack, "packGameTokenId", pack->PackGameTokenId, PackInt);
    if (const JsonNode* date = PackMember(serverPack, "lastSubscriptionDate"))
        pack->LastSubscriptionDate = PackDate(date).value_or(kMinDateTime);
    if (const JsonNode* timeLeft = PackMember(serverPack, "timeLeft")) {
        pack->HasTimer = true;
        // This comes after SetConfigData on purpose: a "limit" there sets the flag to false, and a
        // countdown from the server sets it again.
        pack->IsUniqueOffer = true;
        // Held to some 300 years either way, so that an absurd count never overflows the clock.
        const std::int64_t seconds =
            std::clamp<std::int64_t>(PackInt64(timeLeft, "timeLeft"), -10'000'000'000, 10'000'000'000);
        pack->EndDate = Clock::ServerNow() + std::chrono::seconds(seconds);
    } else {
        pack->EndDate = kMinDateTime;
    }
    pack->ExpireTime = PackDate(PackMember(serverPack, "endAt")).value_or(kMinDateTime);
    ReadPackField(serverPack, "timesPurchased", pack->PurchasedCount, PackInt);
    // The text is compared, so the number 1 and the string "1" both switch it on, while a JSON
    // true reads as "true" and does not.
    if (const JsonNode* notify = PackMember(serverPack, "notify")) pack->NotifyUser = PackText(notify) == "1";
    // The key's presence alone turns the discount mark on, whatever its value.
    if (const JsonNode* discount = PackMember(serverPack, "discountValue")) {
        pack->ShowDiscount = true;
        pack->DiscountAmount = PackText(discount);
    }
    // The server's figure replaces the percentage that SetConfigData worked out.
    if (const JsonNode* bonus = PackMember(serverPack, "bonusAmount")) pack->BonusAmount = PackText(bonus);
    // Replaces the type SetConfigData chose, going by the server's object alone.
    if (assetBundle) {
        pack->PackType = PackMember(serverPack, "dailyRewards") != nullptr ? PackTypeEnum::Subscription
                                                                           : PackTypeEnum::SpecialCustom;
    }
    return pack;
}

std::int32_t IAPStoreProductExtensions::GetTimeLeft(const IAPStoreProduct& pack) {
    // A pack without "timeLeft" has no end and reports 0, the same as one whose time has run out.
    if (pack.EndDate == kMinDateTime) return 0;
    const double seconds = std::chrono::duration<double>(pack.EndDate - Clock::ServerNow()).count();
    // Clamping before the cast keeps the value within 32 bits. The fraction is dropped, so 59.9
    // seconds left count as 59, and an end already passed gives 0.
    return static_cast<std::int32_t>(std::clamp(seconds, 0.0, 1'000'000'000.0));
}

bool IAPStoreProductExtensions::TimerHasExpired(const IAPStoreProduct& pack) {
    // The test is strict, so a pack is not yet expired at the exact moment of its end. Without a
    // readable "endAt" the time is kMinDateTime, which counts as expired.
    return pack.ExpireTime < Clock::ServerNow();
}

bool IAPStoreProductExtensions::IsAutoRenewableSubscription(const IAPStoreProduct& pack) {
    for (const auto& entry : Game::Instance().GameStorePacks) {
        // The first entry with this product id decides; a product the list lacks is no such
        // subscription.
        if (entry.ExternalId == pack.ProductId) return entry.IsAutoRenewableSubscription;
    }
    return false;
}

}  // namespace bluegray::store
