/*
 * Turns a purchase entry into pack contents, kind flags and the texts and art shown for it. The
 * constructor parses the fields first, then derives the flags, and last either fills the
 * observable values itself (a gift, a plain gold pack) or starts LoadBundle, which depends on
 * those flags. LoadBundle chains two loads, the texts and then the picture, and writes their
 * results through the shared looks_ block rather than through the report. The text methods compose
 * their answer on each call from the flags and the values present at that moment, so a bundle's
 * texts can differ before and after its load ends.
 */
#include "mail/reports/report_store_pack.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "mail/reports/report_reads.hpp"
#include "model/items/item.hpp"
#include "model/items/promo_pack_config.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"

namespace bluegray {
namespace {

std::string ReplacedIn(std::string text, std::string_view what, std::string_view with) {
    return Utils::ReplaceAll(std::move(text), what, with);
}

// A null item gives empty text, so a placeholder filled from it simply disappears from the
// sentence.
std::string PackStoreText(const std::shared_ptr<Item>& item) {
    return item ? item->GetStoreTypeDisplay() : std::string();
}

// Ids below 1 stand for no item and do not reach the catalogue. The constructor overwrites Amount
// on the result, so it relies on GetItem handing out an object of its own.
std::shared_ptr<Item> CatalogueCopy(std::int32_t id) {
    return id >= 1 ? Ports::Get<ItemCataloguePort>().GetItem(id) : nullptr;
}

// The shared interface atlas's sprite; headless builds without the atlas keep its record.
SpritePtr InterfaceSprite(std::string_view name) {
    // Instance() is reached only once a helper is known to exist. A name the atlas does not hold
    // also falls through to the plain record below, so the caller gets a non-null sprite either
    // way.
    if (FindObjectOfType<ResourcesHelper>() != nullptr && ResourcesHelper::Instance()->UIAtlas.HasAtlas())
        if (SpritePtr sprite = ResourcesHelper::Instance()->UIAtlas.GetSprite(name)) return sprite;
    return std::make_shared<Sprite>(Sprite{std::string(name), "UIAtlas", false});
}

}  // namespace

ReportStorePack::ReportStorePack(const JsonNode& entry) : MailThreadReport(entry) {
    using report_reads::Member;
    const JsonNode* details = report_reads::Object(&entry, "details");
    // An entry without a details object keeps the member defaults: no flag set, no title, and no
    // load started.
    if (details == nullptr) return;

    PackName = report_reads::Text(details, "bundleName");
    StoreSection = report_reads::Text(details, "storeSection");
    // The keys' presence decides, not their values: a bundleName next to a storeSection is not a
    // bundle and takes the gold banner branch below.
    IsBundlePack =
        details->as_object().contains("bundleName") && !details->as_object().contains("storeSection");

    if (const JsonNode* loot = report_reads::Object(details, "loot")) {
        if (const JsonNode* items = Member(loot, "items"); items != nullptr && items->is_array())
            PackItems = items->as_array();
        if (const JsonNode* perks = Member(loot, "perks"); perks != nullptr && perks->is_array()) {
            // The list is kept whole, even when empty. That matters further down, where the perks
            // count as present once the array itself was there.
            PackPerks = perks->as_array();
            for (const JsonNode& perk : *PackPerks) {
                // An entry that is not a string is passed over here but stays in PackPerks.
                if (!perk.is_string()) continue;
                if (perk.as_string() == "secondBuilder")
                    AddException(StorePackReportLootExceptions::SecondBuilder, 1);
                if (perk.as_string() == "secondResearch")
                    AddException(StorePackReportLootExceptions::SecondResearch, 1);
            }
        }
        GoldAmount = report_reads::Int(loot, "gold");
        // Gold is not a catalogue item, so a positive amount is also listed among the exceptions;
        // zero or less adds no entry.
        if (GoldAmount > 0) AddException(StorePackReportLootExceptions::Gold, GoldAmount);
        Days = report_reads::Int(loot, "days");
        GiftId = report_reads::Int(loot, "giftType");
        IsBuyForAFriendPack = report_reads::Bool(loot, "buyForAFriend");
        GoldWorth = report_reads::UInt(loot, "goldWorth");
        OneTimeGoldAmount = report_reads::Int(report_reads::Object(loot, "oneTime"), "gold");
        if (OneTimeGoldAmount > 0)
            AddException(StorePackReportLootExceptions::OneTimeGold, OneTimeGoldAmount);
        if (const JsonNode* bonuses = report_reads::Object(loot, "bonuses")) {
            for (const auto& member : bonuses->as_object()) {
                std::int32_t type = 0;
                // Bonuses are keyed by their type written as a number: a member "12" with value 5
                // becomes the pair (12, 5). A key that does not parse is skipped.
                if (!report_reads::KeyNumber(member.key(), type)) continue;
                PackBonuses.emplace_back(static_cast<std::uint32_t>(type),
                                         report_reads::UInt(bonuses, member.key()));
            }
        }
        WebShopExtraGold = report_reads::Bool(loot, "webshopExtraGold");
        // The friend's items sit beside the loot, not in it, yet they are read only when a loot
        // object exists. Just the first element is used, and the checks for an empty list and for
        // an object must precede front() and its reading.
        if (const JsonNode* gifts = Member(details, "itemsForAFriend");
            gifts != nullptr && gifts->is_array() && !gifts->as_array().empty() &&
            gifts->as_array().front().is_object()) {
            const JsonNode& first = gifts->as_array().front();
            BuyForAFriendItem = CatalogueCopy(report_reads::Int(&first, "id"));
            if (BuyForAFriendItem) BuyForAFriendItem->Amount = report_reads::Int(&first, "amount");
        }
    }
    if (Member(details, "packGameTokenReceived") != nullptr) {
        PackGameTokenIdReceived = report_reads::Int(details, "packGameTokenReceived");
        JsonObject token;
        token["id"] = PackGameTokenIdReceived;
        token["amount"] = 1;
        // A received token replaces whatever items the loot listed, so PackItems then holds this
        // single entry with amount 1.
        PackItems = JsonArray{JsonNode(std::move(token))};
    }
    PackGameTokenIdSpent = report_reads::Int(details, "packGameTokenSpent");
    _friendName = report_reads::Text(details, "friendName");

    // The kinds follow from bonuses, perks and days together. With neither bonuses nor perks, Days
    // 0 gives a standard pack and Days 30 a standard subscription; with both, the pack is
    // auto-renewable whatever its days. A pack with only one of the two gets none of these three
    // flags, and GetBody then ends at its last return.
    const bool noBonuses = PackBonuses.empty();
    const bool noPerks = !PackPerks.has_value();
    IsStandardPack = noBonuses && noPerks && Days == 0;
    IsStandardSubscription = noBonuses && noPerks && Days > 0;
    IsAutoRenewableSubscription = !noBonuses && !noPerks;
    IsPackGameTokenReceived = PackGameTokenIdReceived != 0;
    IsPackGameTokenSpent = PackGameTokenIdSpent != 0;

    // A gift wins over a bundle: it gets its title from a term, loads no asset, and leaves
    // description and sprite none.
    if (IsBuyForAFriendPack) {
        looks_->title.SetValue(texts::Term("GiftPack"));
    } else if (!IsBundlePack) {
        looks_->sprite.SetValue(InterfaceSprite("goldBanner"));
        // The one-time gold stands in when there is no regular gold: gold 0 with one-time gold 500
        // makes a title starting with 500.
        const std::int32_t gold = GoldAmount < 1 ? OneTimeGoldAmount : GoldAmount;
        looks_->title.SetValue(Utils::FormatNumber(gold) + " " + texts::Term("Gold"));
        // Set to an empty string rather than left none; ListingSubtitle treats both alike and
        // returns nothing.
        looks_->description.SetValue(std::string());
    } else {
        // Runs after the flags are set because LoadBundle reads IsStandardSubscription.
        LoadBundle();
    }
}

void ReportStorePack::AddException(StorePackReportLootExceptions kind, std::int32_t amount) {
    // One entry per kind: a perk named twice counts once.
    const bool listed = std::any_of(PackExceptions.begin(), PackExceptions.end(),
                                    [kind](const auto& held) { return held.first == kind; });
    // For a repeated kind the first amount stays and the later one is dropped.
    if (!listed) PackExceptions.emplace_back(kind, amount);
}

// Starts the load of the bundle's config and returns at once; the completion handler fills title
// and description, then asks for the picture. A refused name returns before loading is raised, so
// nobody waits for it.
void ReportStorePack::LoadBundle() {
    if (!IsSafeName(PackName, "the purchase report's bundle")) return;
    const AssetLoadHandle load =
        Addressables::Instance().LoadAssetAsync<PromoPackConfig>(PackName + "/config.asset");
    // The handler may run after the report is destroyed, so it captures copies and a weak pointer
    // to the looks and must not touch a member through this.
    const std::weak_ptr<Looks> weakLooks = looks_;
    const std::string name = PackName;
    // Zeroed for a standard subscription so that the handler takes the config's own description.
    // ListingSubtitle later fills the days and gold placeholders of that text.
    const std::uint32_t goldWorth = IsStandardSubscription ? 0 : GoldWorth;
    // The load holds itself while it runs; its handler holds it weakly, so a load that never ends
    // (the engine stops first) leaves nothing behind.
    const std::weak_ptr<AssetLoad> heldLoad(load);
    // Raised before the handler is attached, so the handler's false comes last however early it
    // runs.
    looks_->loading.SetValue(true);
    load->AddCompleted([heldLoad, weakLooks, name, goldWorth](AssetLoad& done) {
        const auto config = done.Result<PromoPackConfig>();
        const auto looks = weakLooks.lock();
        Addressables::Release(heldLoad.lock());
        if (!config || !looks) {
            if (!config)
                log::Warn("[mail] the bundle \"{}\" has no art asset; its report keeps no art", name);
            // A failed load must lower the flag too, or observers would go on waiting for texts.
            if (looks) looks->loading.SetValue(false);
            return;
        }
        const std::string& language = Localization::Instance().CurrentLanguage();
        std::string image = name + "/image.png";
        std::optional<std::string> title;
        std::optional<std::string> description;
        // A config with sides has one title, description and picture per side; north picks
        // image1.png, otherwise image2.png. The gold worth plays no part in this branch.
        if (config->hasSide) {
            // No side counts as the South.
            const bool north = report_reads::OwnSide() == 1;
            image = name + "/image" + std::string(north ? "1" : "2") + ".png";
            title = PromoPackConfig::TextFor(north ? config->titleNorth : config->titleSouth, language);
            description = PromoPackConfig::TextFor(
                north ? config->descriptionNorth : config->descriptionSouth, language);
        } else {
            title = PromoPackConfig::TextFor(config->specialTitle, language);
            // A gold worth above zero replaces the config's description with the general term, its
            // number formatted; zero falls back to the config's text.
            description = goldWorth != 0
                              ? ReplacedIn(texts::Term("ReportGoldWorthDescription"), "{GOLD_VALUE}",
                                           Utils::FormatNumber(static_cast<std::uint64_t>(goldWorth)))
                              : PromoPackConfig::TextFor(config->specialTitleDescription, language);
        }
        // A text that is missing leaves the observable value as it was instead of overwriting it
        // with none.
        if (title) looks->title.SetValue(std::move(title));
        if (description) looks->description.SetValue(std::move(description));
        // Lowered after both texts are set, so an observer of loading finds them in place. The
        // picture is still to come and is not covered by this flag.
        looks->loading.SetValue(false);
        const AssetLoadHandle art = Addressables::Instance().LoadAssetAsync<Sprite>(image);
        const std::weak_ptr<AssetLoad> heldArt(art);
        art->AddCompleted([heldArt, weakLooks](AssetLoad& arrived) {
            Addressables::Release(heldArt.lock());
            const auto sprite = arrived.Result<Sprite>();
            // If the report is gone or the picture did not load, nothing is written and the sprite
            // stays as it was.
            if (const auto held = weakLooks.lock(); held && sprite) held->sprite.SetValue(sprite);
        });
    });
}

std::string ReportStorePack::BuyForAFriendItemString() const {
    return PackStoreText(BuyForAFriendItem);
}

std::shared_ptr<Item> ReportStorePack::PackGameTokenItem() const {
    if (PackGameTokenIdReceived >= 1) return CatalogueCopy(PackGameTokenIdReceived);
    if (PackGameTokenIdSpent >= 1) return CatalogueCopy(PackGameTokenIdSpent);
    return nullptr;
}

// The order of the tests sets the priority: a gift first, then a token, then the pack's kind. A
// token report can also carry IsStandardPack, so testing that earlier would hide the token text.
std::string ReportStorePack::GetBody() const {
    // While a bundle's title is still none, the pack title placeholder is replaced by nothing;
    // calling again after the load gives the full sentence.
    const std::string title = ReportTitleValue().value_or(std::string());
    if (IsBuyForAFriendPack) {
        std::string body = ReplacedIn(texts::Term("GiftFriendPurchasedReportMessage"), "{PACK_TITLE}", title);
        body = ReplacedIn(std::move(body), "{PLAYER_NAME}", _friendName);
        return ReplacedIn(std::move(body), "{AMOUNT}", BuyForAFriendItemString());
    }
    if (IsPackGameTokenSpent || IsPackGameTokenReceived) {
        std::string body = texts::Term(IsPackGameTokenSpent ? "GameTokenExchangedReportMessage"
                                                            : "GameTokenReceivedReportMessage");
        body = ReplacedIn(std::move(body), "{AMOUNT}", PackStoreText(PackGameTokenItem()));
        return ReplacedIn(std::move(body), "{PACK_TITLE}", title);
    }
    if (IsStandardPack) return texts::Term("ReportPackRegularDescription");
    if (IsStandardSubscription) return texts::Term("ReportPackNonRenewableSubsDescription");
    return texts::Term("ReportPackAutoRenewableSubsDescription");
}

// Gift and token titles come from terms and are ready at once; only an ordinary purchase has to
// wait for the pack's title and stays empty until then.
std::string ReportStorePack::ListingTitle() const {
    if (IsBuyForAFriendPack) return texts::Term("GiftFriendPurchasedReportTitle");
    if (IsPackGameTokenSpent || IsPackGameTokenReceived)
        return ReplacedIn(texts::Term(IsPackGameTokenSpent ? "GameTokenExchangedReportTitle"
                                                           : "GameTokenReceivedReportTitle"),
                          "{AMOUNT}", PackStoreText(PackGameTokenItem()));
    const OptionalText& title = ReportTitleValue();
    if (!title || title->empty()) return {};
    return ReplacedIn(texts::Term("PackPurchasedReportTitle"), "{PACK_TITLE}", *title);
}

std::string ReportStorePack::ListingSubtitle() const {
    const OptionalText& description = ReportDescriptionValue();
    // This test precedes the token one, so a received token without a description has an empty
    // subtitle in the listing, while HeaderSubtitle still names it.
    if (!description || description->empty()) return {};
    if (IsPackGameTokenReceived) return texts::Term("GameTokenReceivedReportSubtitle");
    if (!IsStandardSubscription) return *description;
    std::string text = ReplacedIn(*description, "{DAYS}", std::to_string(Days));
    // The total over the whole term: 30 days at 100 gold gives 3000. The factors are widened first
    // because 30 times 100,000,000 already exceeds 32 bits.
    text =
        ReplacedIn(std::move(text), "{GOLD_VALUE1}",
                   std::to_string(static_cast<std::int64_t>(Days) * static_cast<std::int64_t>(GoldAmount)));
    return ReplacedIn(std::move(text), "{GOLD_VALUE2}", std::to_string(GoldWorth));
}

// Gifts and received tokens are answered before ListingSubtitle is asked, since that one returns
// nothing while the description is none.
std::string ReportStorePack::HeaderSubtitle() const {
    if (IsBuyForAFriendPack) return texts::Term("GiftFriendPurchasedReportSubtitle");
    if (IsPackGameTokenReceived) return texts::Term("GameTokenReceivedReportSubtitle");
    return ListingSubtitle();
}

}  // namespace bluegray
