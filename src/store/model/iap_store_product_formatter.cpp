/*
 * Turns the three kinds of pack content into display lines, looking names, icons and texts up in
 * the item catalogue, the bonus types and the perks. The three parsers share one shape: a node of
 * the wrong JSON type gives empty lists, and the completion, when there is one, is called exactly
 * once, at the end. The lasting effect outside those lists is in ParseItems, which can record
 * temporary boosts in BoosterCatalogue's shared maps.
 */
#include "store/model/iap_store_product_formatter.hpp"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/base_item.hpp"
#include "model/items/bonus_types.hpp"
#include "model/items/booster_catalogue.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/perks.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "store/model/store_json.hpp"

namespace bluegray::store {
namespace {

using Kind = StoreProductDisplay::TypeException;

// The catalogue's item of a pack entry's text id; none for an id it lacks or one that is no number.
std::shared_ptr<Item> PackItem(const std::string& id) {
    // ParseItems starts from an empty id, so an entry that comes before the first given id is
    // passed over here without a warning.
    if (id.empty()) return nullptr;
    try {
        return Ports::Get<ItemCataloguePort>().GetItem(std::string_view(id));
    } catch (const std::exception& e) {
        // The exception stops here so that one bad id costs its own line and not the rest of the
        // pack.
        log::Warn("[store] a pack names the item \"{}\", which is no item id ({})", id, e.what());
        return nullptr;
    }
}

// The boost name of a boost item; empty for any other item.
std::string BoostNameOf(const Item& item) {
    const auto* boost = dynamic_cast<const BaseItemBoost*>(item.itemData.get());
    return boost != nullptr ? boost->BoostName : std::string();
}

// Items that carry no boost, or a boost outside the temporary list, leave the maps untouched. Both
// maps are keyed by the item's number as text, so when two packs hold the same boost item, the one
// read last is the pack on record.
void RecordPackBoost(const Item& item, const std::string& packProductId) {
    const std::string boost = BoostNameOf(item);
    if (boost.empty()) return;
    const auto& temporary = BoosterCatalogue::TemporaryBoosts();
    if (std::find(temporary.begin(), temporary.end(), boost) == temporary.end()) return;
    const std::string id = std::to_string(item.IntegerId());
    BoosterCatalogue::BoostsInActiveStorePacks()[id] = boost;
    BoosterCatalogue::PromoPacksWithTempBoosts()[id] = packProductId;
}

// The fraction is dropped, not rounded: 12.9 shows as "12%".
std::string GroupedPercent(float value) {
    return Utils::FormatNumber(WholeNumber(value)) + "%";
}

}  // namespace

void IAPStoreProductFormatter::ParseItems(const JsonNode& items, std::int32_t days, bool activateBoosts,
                                          const std::string& packProductId, bool isSubscription,
                                          const std::function<void(Lines)>& completion) {
    Lines lines;
    // Both values live outside the loop so that an entry can inherit them. With the entries {"id":
    // "5", "amount": 3} and {"id": "7"}, the second line shows 3 of item 7. A null member counts
    // as absent and inherits as well.
    std::string id;
    std::int64_t amount = 0;
    if (const JsonArray* entries = items.if_array()) {
        for (const JsonNode& entry : *entries) {
            if (const JsonNode* node = PackMember(entry, "id")) id = PackText(node);
            if (const JsonNode* node = PackMember(entry, "amount")) amount = PackInt(node, "amount");
            const std::shared_ptr<Item> item = PackItem(id);
            // The id and amount just read stay in force for the next entry, even though this one
            // adds no line.
            if (!item) continue;
            if (activateBoosts) RecordPackBoost(*item, packProductId);
            // A subscription shows the total over its days: 2 a day for 30 days shows 60. The
            // product is taken in 64 bits, since two large 32-bit factors would overflow.
            const std::int64_t shown = isSubscription ? static_cast<std::int64_t>(days) * amount : amount;
            lines.emplace_back(item->GetTitle(), Utils::FormatNumberKilo(shown), item->GetIconSpriteName(),
                               std::string(), false, item->IntegerId(), Kind::None,
                               item->GetStoreTypeDisplay(), -1.0f);
        }
    }
    // Calling an empty std::function throws, hence the test.
    if (completion) completion(std::move(lines));
}

void IAPStoreProductFormatter::ParseBonuses(const JsonNode& bonuses,
                                            const std::function<void(Lines, Lines)>& completion) {
    Lines all;
    Lines monthly;
    if (const JsonObject* table = bonuses.if_object()) {
        for (const auto& [key, bonus] : *table) {
            // The bonus type is the member's key, not a field of its value.
            const std::int32_t type = tolerant_json::KeyInt(key);
            const auto read = [&bonus](std::string_view name) {
                const JsonNode* node = PackMember(bonus, name);
                // -1 marks an absent member and is passed on to the line as it is. A member that
                // is there but cannot be read as a number gives 0 instead.
                return node != nullptr ? PackFloat(node, name) : -1.0f;
            };
            const float value = read("value");
            const float increase = read("increase");
            const float cap = read("cap");
            const std::string name = BonusTypes::GetBonusLocalizedName(type);
            // The growth text is composed for each bonus, including those without an increase,
            // because the line of the full list carries it too.
            std::string monthlyText = texts::Term("autoRenewableSubscriptionAdditionalBuffs");
            monthlyText =
                Utils::ReplaceAll(std::move(monthlyText), "{BUFF_PERCENT}", GroupedPercent(increase));
            monthlyText = Utils::ReplaceAll(std::move(monthlyText), "{BUFF_NAME}", name);
            monthlyText =
                Utils::ReplaceAll(std::move(monthlyText), "{BUFF_CAP_PERCENT}", GroupedPercent(cap));
            const auto image = BonusTypes::GetBonusImageDetails(type);
            StoreProductDisplay line(name, std::string(), image ? image->ImageName : std::string(), "%",
                                     false, type, std::move(monthlyText), value, increase, cap, Kind::Bonus,
                                     std::string());
            // An absent increase is -1 and an unreadable one 0, so neither gets into the monthly
            // list. The copy has to be taken before the next line moves `line` away.
            if (increase > 0) monthly.push_back(line);
            all.push_back(std::move(line));
        }
    }
    if (completion) completion(std::move(all), std::move(monthly));
}

void IAPStoreProductFormatter::ParsePerks(const JsonNode& perks,
                                          const std::function<void(Lines)>& completion) {
    Lines lines;
    if (const JsonArray* entries = perks.if_array()) {
        for (const JsonNode& entry : *entries) {
            // The checks and lookups below all use the formatted name, so they agree on which perk
            // is meant.
            const std::string name = Perks::FormatString(Perks::ElementText(entry));
            if (!Perks::IsPerk(name)) {
                // The id -1 marks a line that stands for no known perk; its title is the formatted
                // text itself.
                lines.emplace_back(name, std::string(), std::string(), std::string(), true, -1, Kind::None,
                                   std::string(), -1.0f);
                continue;
            }
            const Perks::Type type = Perks::GetType(name);
            // The second research and second builder perks get a kind of their own; other perks
            // share None and are told apart by their type number.
            const Kind kind = type == Perks::Type::secondResearch  ? Kind::SecondResearch
                              : type == Perks::Type::secondBuilder ? Kind::SecondBuilder
                                                                   : Kind::None;
            const auto image = Perks::GetPerkImageDetails(name);
            lines.emplace_back(Perks::GetPerkLocalizedName(name), std::string(),
                               image ? image->ImageName : std::string(), std::string(), true,
                               static_cast<std::int32_t>(type), kind, std::string(), -1.0f);
        }
    }
    if (completion) completion(std::move(lines));
}

}  // namespace bluegray::store
