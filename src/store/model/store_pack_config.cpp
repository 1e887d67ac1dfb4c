/*
 * Fills a pack's configuration fields from one JSON object, and reads the short facts of a
 * configured pack without building the pack. SetConfigData can run more than once on the same
 * pack, as it does for the configuration entry and then the server's object, so most fields change
 * only when their key is present. Its steps depend on one another: the ids come before the items,
 * the gold before the content lines, and the amounts before the bonus percentage. Content lines
 * come from IAPStoreProductFormatter, whose completions run before the parser returns.
 */
#include "store/model/store_pack_config.hpp"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "model/ports/alliance_gift_looks_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/standins/in_app_store.hpp"
#include "store/model/iap_store_product_formatter.hpp"
#include "store/model/store_json.hpp"

namespace bluegray::store {
namespace {

using Kind = StoreProductDisplay::TypeException;

// The array size has to match the rows. A row too many does not compile; a row too few leaves an
// entry with an empty name, which an empty text would then match.
constexpr std::array<std::pair<std::string_view, StoreSection>, 10> kSectionTexts{{
    {"promos", StoreSection::Promos},
    {"goldPacks", StoreSection::GoldPacks},
    {"subscriptions", StoreSection::Subscriptions},
    {"resources", StoreSection::Resources},
    {"dailyDeals", StoreSection::DailyDeals},
    {"midweekMadness", StoreSection::MidweekMadness},
    {"vip", StoreSection::VIP},
    {"beginnerPacks", StoreSection::BeginnerPacks},
    {"welcomeBackPacks", StoreSection::WelcomeBackPacks},
    {"resourceTrove", StoreSection::ResourceTrove},
}};

std::string GoldWord() {
    return texts::Term("Gold");
}

// FN(n), a space and "Gold".
std::string GoldText(std::int64_t gold) {
    return Utils::FormatNumber(gold) + " " + GoldWord();
}

// `text` and `amount` are what the line shows; the gold itself goes in twice more, as a shortened
// text and as a number. The id is -1 because gold is no catalogue item.
StoreProductDisplay GoldLine(std::string text, std::string amount, std::int32_t gold) {
    return StoreProductDisplay(std::move(text), std::move(amount), "gold_l", std::string(), false, -1,
                               Kind::Gold, Utils::FormatNumberKilo(static_cast<std::int64_t>(gold)),
                               static_cast<float>(gold));
}

// Only 2 to 4 are taken over as they are: 3 stays 3, while 1, 5 or an unreadable value becomes
// Common. This keeps the cast from making a rarity out of an arbitrary number.
ItemRarity RarityOf(std::int32_t value) {
    return value >= 2 && value <= 4 ? static_cast<ItemRarity>(value) : ItemRarity::Common;
}

// `from` is taken by value, so its elements can be moved out without touching a list the caller
// still holds. Existing lines stay in front and the order is kept.
template <typename List>
void Append(List& to, List from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// A "default" entry wins, and the player's store group is asked only when there is none. With
// neither, the result is null and the caller leaves the duration alone.
const JsonNode* FakeTimerEntry(const JsonNode& fakeTimer) {
    if (const JsonNode* fallback = PackMember(fakeTimer, "default")) return fallback;
    const std::optional<std::string>& group = Game::Instance().StoreGroup;
    return group ? PackMember(fakeTimer, *group) : nullptr;
}

}  // namespace

const char* ProductIdKey() {
    return InAppStore::Instance().IsAlternativeStore() ? "udp" : "android";
}

// The match is exact, including case; a text that is not in the table falls back to the gold
// packs.
StoreSection SectionFromText(std::string_view text) {
    for (const auto& [name, section] : kSectionTexts) {
        if (name == text) return section;
    }
    return StoreSection::GoldPacks;
}

void SetConfigData(IAPStoreProductConfig& pack, const JsonNode& json) {
    // 1-3: the ids, and a first name.
    if (const JsonNode* internalId = PackMember(json, "internalId"))
        pack.ProductBackEndId = PackText(internalId);
    // The product id sits one level down, under the key of the running store. An object without
    // "externalId", or without that key, leaves the id as it was.
    if (const JsonNode* externalId = PackMember(PackMember(json, "externalId"), ProductIdKey()))
        pack.ProductId = PackText(externalId);
    // Fills in a name only where none is set, so a later pass keeps the earlier one unless its
    // gold gives a new name below.
    if (pack.PackName.empty()) pack.PackName = pack.ProductId;
    // 4-7
    if (const JsonNode* section = PackMember(json, "storeSection"))
        pack.StoreSection = SectionFromText(PackText(section));
    if (const JsonNode* bundle = PackMember(json, "bundleName")) pack.BundleName = PackText(bundle);
    if (const JsonNode* rarity = PackMember(json, "rarity"))
        pack.Rarity = RarityOf(PackInt(rarity, "rarity"));
    ReadPackField(json, "streakExtension", pack.StreakExtension, PackInt);

    // 8: daily rewards make a subscription; an item list a special pack.
    bool subscription = false;
    std::int32_t days = 0;
    const JsonNode* itemList = nullptr;
    // "dailyRewards" takes precedence: when it is there, the top-level "items" are not looked at
    // and the item list comes from inside the rewards.
    if (const JsonNode* rewards = PackMember(json, "dailyRewards")) {
        subscription = true;
        const auto read = [rewards](std::string_view key, std::int32_t fallback) {
            const JsonNode* node = PackMember(rewards, key);
            return node != nullptr ? PackInt(node, key) : fallback;
        };
        const std::int32_t gold = read("gold", 0);
        days = read("days", 0);
        // -1 stands for no growth and no cap. It has to differ from 0, because the subscription's
        // gold line is chosen by comparing the increase with -1.
        pack.GoldIncrease = read("increase", -1);
        pack.GoldCap = read("cap", -1);
        pack.GoldAmount = gold;
        pack.DaysSubscription = days;
        // The name shows the gold of the whole term: 100 a day for 30 days is 3000. The cast makes
        // the product 64-bit.
        pack.PackName = GoldText(static_cast<std::int64_t>(gold) * days);
        pack.PackType = PackTypeEnum::Subscription;
        itemList = PackMember(rewards, "items");
        // Lines from an earlier pass go only when this object brings a list of its own; rewards
        // without "items" leave them standing.
        if (itemList != nullptr) pack.ProductOffering.clear();
    } else if (const JsonNode* items = PackMember(json, "items")) {
        pack.ProductOffering.clear();
        pack.PackType = PackTypeEnum::Special;
        itemList = items;
    }

    // 9-10: the gold in front, the gold bonus after it.
    if (const JsonNode* goldNode = PackMember(json, "gold")) {
        const std::int32_t gold = PackInt(goldNode, "gold");
        // The gold goes to the front and the items are appended further down, so the offering
        // reads gold, gold bonus, items. This has to follow the clearing above, which would
        // otherwise remove the line.
        pack.ProductOffering.insert(pack.ProductOffering.begin(), GoldLine(GoldText(gold), "1", gold));
        pack.PackName = GoldText(gold);
        pack.GoldAmount = gold;
    }
    if (const JsonNode* bonusNode = PackMember(json, "goldBonus")) {
        const std::int32_t bonus = PackInt(bonusNode, "goldBonus");
        pack.GoldBonus = bonus;
        // A subscription's bonus line shows its number of days as the amount; other packs show 1.
        pack.ProductOffering.push_back(GoldLine(
            GoldText(bonus) + " Bonus", subscription ? std::to_string(days) : std::string("1"), bonus));
    }

    // 11-14: items, bonuses, perks and the alliance gift.
    if (itemList != nullptr) {
        // The product id must be set by now, because it is recorded with each temporary boost in
        // the items. The completion runs during the call, so capturing the pack by reference is
        // enough.
        IAPStoreProductFormatter::ParseItems(*itemList, days, true, pack.ProductId, subscription,
                                             [&pack](IAPStoreProductFormatter::Lines lines) {
                                                 Append(pack.ProductOffering, std::move(lines));
                                             });
    }
    if (const JsonNode* bonuses = PackMember(json, "bonuses"); bonuses != nullptr && bonuses->is_object()) {
        // Both lists are emptied together, as one parse fills both. An object without "bonuses"
        // keeps the lines of the pass before.
        pack.PermanentBuffsOffering.clear();
        pack.MonthlyDynamic.clear();
        IAPStoreProductFormatter::ParseBonuses(
            *bonuses, [&pack](IAPStoreProductFormatter::Lines all, IAPStoreProductFormatter::Lines monthly) {
                Append(pack.PermanentBuffsOffering, std::move(all));
                Append(pack.MonthlyDynamic, std::move(monthly));
            });
    }
    if (const JsonNode* perks = PackMember(json, "perks"); perks != nullptr && perks->is_array()) {
        pack.PerksOffering.clear();
        IAPStoreProductFormatter::ParsePerks(*perks, [&pack](IAPStoreProductFormatter::Lines lines) {
            Append(pack.PerksOffering, std::move(lines));
        });
    }
    if (const JsonNode* giftNode = PackMember(json, "giftType")) {
        const std::int32_t giftId = PackInt(giftNode, "giftType");
        // A gift type without a look adds no line.
        if (const std::optional<AllianceGiftLook> gift =
                Ports::Get<AllianceGiftLooksPort>().GiftLook(giftId)) {
            pack.ProductOffering.emplace_back(gift->Name, "1", gift->Icon, std::string(), false, giftId,
                                              Kind::AllianceGift, std::string(), -1.0f, gift->Rarity);
        }
    }

    // 15-18
    if (const JsonNode* title = PackMember(json, "specialTitle")) pack.SpecialTitle = PackText(title);
    ReadPackField(json, "position", pack.Position, PackInt);
    if (const JsonNode* limit = PackMember(json, "limit")) {
        pack.Limit = PackInt(limit, "limit");
        // A purchase limit rules out the unique offer mark; MakeOfferedPack sets it again for a
        // pack with a countdown.
        pack.IsUniqueOffer = false;
    }
    ReadPackField(json, "icon", pack.IconTypeIndex, PackInt);
    ReadPackField(json, "tierType", pack.TierType, PackInt);
    if (const JsonNode* featured = PackMember(json, "isFeatured")) pack.IsFeatured = PackBool(featured);
    if (const JsonNode* show = PackMember(json, "showBonus")) pack.ShowBonus = PackBool(show);
    ReadPackField(json, "goldWorth", pack.GoldWorth, PackInt);

    // 19: the bonus bubble, the worth over the gold as a percentage of the gold.
    if (pack.ShowBonus) {
        // With 1000 gold, a bonus of 200 and a worth of 600, the total is 1200 and the bubble
        // shows (1200 + 600) * 100 / 1200 = 150. The division drops the fraction, and a worth of 0
        // gives 100. A subscription counts its daily gold times its days.
        const std::int64_t total =
            static_cast<std::int64_t>(pack.GoldBonus) +
            static_cast<std::int64_t>(pack.GoldAmount) * (subscription ? static_cast<std::int64_t>(days) : 1);
        // A pack without gold would divide by zero, so it shows "0".
        pack.BonusAmount =
            total == 0 ? std::string("0") : Utils::FormatNumber((total + pack.GoldWorth) * 100 / total);
    }

    // 20-25
    if (const JsonNode* replaced = PackMember(json, "packToReplace")) {
        pack.PackToReplace = PackInt(replaced, "packToReplace");
    } else if (pack.PackToReplace == 0) {
        // Without the key, a 0 becomes -1 so that it does not name pack 0. Another number, such as
        // a 7 from the pass before, stays.
        pack.PackToReplace = -1;
    }
    if (const JsonNode* node = PackMember(json, "showPlayerName")) pack.ShowPlayerName = PackBool(node);
    if (const JsonNode* node = PackMember(json, "shownOnce")) pack.ShowOnce = PackBool(node);
    if (const JsonNode* node = PackMember(json, "isHidden")) pack.IsHidden = PackBool(node);
    if (const JsonNode* welcome = PackMember(json, "welcomeScreen");
        welcome != nullptr && welcome->is_object()) {
        if (const JsonNode* show = PackMember(welcome, "show")) pack.IsWelcomeScreen = PackBool(show);
        ReadPackField(*welcome, "castleLevel", pack.WelcomeScreenCastleLevel, PackInt);
    }
    if (const JsonNode* popup = PackMember(json, "showPopup")) pack.IsShowPopup = PackBool(popup);
    if (const JsonNode* children = PackMember(json, "childList");
        children != nullptr && children->is_array()) {
        for (const JsonNode& child : children->get_array())
            pack.ChildPackIds.push_back(PackInt(&child, "childList"));
    }
    if (const JsonNode* fakeTimer = PackMember(json, "fakeTimer");
        fakeTimer != nullptr && fakeTimer->is_object()) {
        if (const JsonNode* minutes = FakeTimerEntry(*fakeTimer))
            pack.FakeTimerDuration = PackInt(minutes, "fakeTimer");
    }
    // 26
    if (pack.PackType == PackTypeEnum::None) pack.PackType = PackTypeEnum::Normal;
}

StorePackFacts ReadStorePackInfo(const JsonNode& json) {
    StorePackFacts info;
    if (const JsonNode* internalId = PackMember(json, "internalId")) {
        info.InternalId = PackInt(internalId, "internalId");
        // The id is kept both as a number and as text; an id that is no number gives 0 in the
        // first and its own text in the second.
        info.ProductBackEndId = PackText(internalId);
    }
    if (const JsonNode* bundle = PackMember(json, "bundleName")) info.BundleName = PackText(bundle);
    if (const JsonNode* title = PackMember(json, "specialTitle")) {
        std::string term = PackText(title);
        // Title terms end in "Title" by convention here: "Starter" is looked up as "StarterTitle",
        // while a text that already contains the word is used unchanged.
        if (term.find("Title") == std::string::npos) term += "Title";
        info.PackName = texts::Term(term);
    } else {
        // Uses the gold as the entry writes it, without the number formatting that GoldText
        // applies.
        info.PackName = PackText(PackMember(json, "gold")) + " " + GoldWord();
    }
    return info;
}

// Read without keeping a tree of the pack: its entry stays as text until a screen reads it.
StorePackFacts ReadStorePackInfo(const StorePackInfo& info) {
    StorePackFacts facts;
    // Hands the entry to the overload above and keeps only the facts it returns, so nothing here
    // refers to the node after the call.
    info.Peek([&facts](const JsonNode& json) { facts = ReadStorePackInfo(json); });
    return facts;
}

}  // namespace bluegray::store
