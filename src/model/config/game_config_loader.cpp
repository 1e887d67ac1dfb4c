/*
 * Fills the game state from a configuration document, one table at a time, and returns the keys
 * that failed. LoadDataFromConfig hands one key after another to its local function row, whose
 * reader as a rule builds the result in local variables and stores it at the end; an exception is
 * reported for that key and the next row goes on. Small tables are decoded whole through get,
 * large ones are walked through members or textMembers. Some results go to static members of Game
 * or to the controller's optional callbacks.
 */
#include "model/config/game_config_loader.hpp"

#include <deque>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "foundation/format/date_format.hpp"
#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/game.hpp"
#include "model/state/referral_gold.hpp"
#include "platform/json/json_decoder.hpp"
#include "platform/log/log.hpp"
#include "platform/memory/heap_shares.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/store/settings.hpp"

namespace bluegray {
namespace {

using Type = MapCacheResource::ResourceType;

template <typename T>
using Ref = std::shared_ptr<T>;

// Inside a row the throw rejects the whole table, so readers that want to skip a wrong shape test
// is_object themselves. The reference points into the node and lasts no longer than it does.
const JsonObject& Object(const JsonNode& node, std::string_view what) {
    if (!node.is_object()) throw std::invalid_argument(std::string(what) + " is not an object");
    return node.get_object();
}

const JsonArray& Array(const JsonNode& node, std::string_view what) {
    if (!node.is_array()) throw std::invalid_argument(std::string(what) + " is not an array");
    return node.get_array();
}

// The values of an array or of an object's members, in document order (some tables arrive in
// either shape).
std::vector<const JsonNode*> Values(const JsonNode& node, std::string_view what) {
    // The pointers lead into the node passed in, so they have to be used before the row ends and
    // its decoded table is released.
    std::vector<const JsonNode*> values;
    if (const JsonArray* array = node.if_array()) {
        for (const JsonNode& element : *array) values.push_back(&element);
    } else if (const JsonObject* object = node.if_object()) {
        for (const auto& member : *object) values.push_back(&member.value());
    } else {
        throw std::invalid_argument(std::string(what) + " is neither an array nor an object");
    }
    return values;
}

// Keys that hold numbers are read as the configuration's numbers are: a non-numeric key reads as 0.
std::int32_t KeyInt(std::string_view key) {
    // Wrapping the key in a string node selects the JSON reading instead of the standard parse
    // that a plain text argument would get. So "12" gives 12, "2.5" rounds half to even to 2, and
    // "-1" gives 0 where plain text would give -1. Different keys can therefore end at the same
    // number.
    return ConvertJson::ToInt32(JsonNode(key));
}
std::uint32_t KeyUInt(std::string_view key) {
    return ConvertJson::ToUInt32(JsonNode(key));
}

// Gives null for an absent member. Callers either test for it, to keep an old value, or pass it
// straight to ConvertJson, which reads a null pointer as nothing: 0, false or the empty text.
const JsonNode* Field(const JsonNode& node, std::string_view key) {
    return DictionaryExtensions::GetValue(node, key);
}

void Report(std::string_view key, const std::exception& error) {
    log::Error("[config] \"{}\" could not be read and keeps its default: {}", key, error.what());
    CrashReporter::Instance().RecordException("GameConfigLoader \"" + std::string(key) +
                                              "\": " + error.what());
}

// The level table of a growth fund: each level maps to the value of the last member of its object.
std::unordered_map<std::uint32_t, std::uint32_t> GrowthFundLevels(const JsonNode& levels) {
    // The table is complete before it is returned, so a bad level never leaves the caller with
    // half a table. For example {"3": {"a": 10, "b": 250}} gives 3 -> 250, the last member in
    // document order; an empty object gives 0, as it has no last member to read.
    std::unordered_map<std::uint32_t, std::uint32_t> table;
    for (const auto& [level, members] : Object(levels, "\"levels\"")) {
        const JsonObject& object = Object(members, "growth-fund level " + std::string(level));
        // The member names are not looked at: the amount is the last member's value.
        table.insert_or_assign(KeyUInt(level),
                               object.empty() ? 0u : ConvertJson::ToUInt32((object.end() - 1)->value()));
    }
    return table;
}

struct GrowthFund {
    const char* key;
    std::unordered_map<std::uint32_t, std::uint32_t>& levels;
    std::optional<std::string>& packId;
};

}  // namespace

// Delegates with a default Controller. The callbacks are tested before they are called, so a
// loader built this way fills the game state and skips the steps outside it.
GameConfigLoader::GameConfigLoader(Game& game, Settings& localSettings)
    : GameConfigLoader(game, localSettings, Controller()) {}

GameConfigLoader::GameConfigLoader(Game& game, Settings& localSettings, Controller controller)
    : game_(game), settings_(localSettings), controller_(std::move(controller)) {}

// Builds one record per member in a local vector, with the key as level number, so the
// resourceCenter row can collect all its lists before it replaces one.
std::vector<ResourceCenterLevel> GameConfigLoader::GetLevels(const JsonNode& jsonNode) {
    std::vector<ResourceCenterLevel> levels;
    for (const auto& [level, value] : Object(jsonNode, "resource centre levels"))
        levels.emplace_back(KeyInt(level), value);
    return levels;
}

// Runs the rows in a fixed order and collects the keys whose reader threw. A missing key is not a
// failure, except for "buildings" and "researches", which are required. When a second document is
// loaded, a value it lacks stays from the load before, unless the table is emptied up front or its
// row resets it.
std::vector<std::string> GameConfigLoader::LoadDataFromConfig(const ConfigDocument& document) {
    Game& game = game_;
    std::vector<std::string> failed;
    // A record's node: a copy of its own (the decoded table goes when its row ends).
    const auto ref = [](const JsonNode& node) { return JsonRef(node); };
    // A document of the wrong shape is reported but does not end the load: the resets and the rows
    // below still run, and "(document)" comes first in the result.
    if (!document.IsObject()) {
        Report("(document)", std::invalid_argument("the configuration is not an object"));
        failed.emplace_back("(document)");
    }
    // The tables of the row being read, decoded when first asked for and released when the row
    // ends. A key whose value is JSON null counts as absent.
    std::deque<std::pair<std::string_view, JsonNode>> decoded;
    // The store is a deque because emplace_back leaves earlier elements where they are, so a
    // pointer returned for one table stays good when the same row asks for another. The key is
    // kept as a view, so its characters must last until the row ends, which string literals do.
    const auto get = [&document, &decoded](std::string_view key) -> const JsonNode* {
        if (!document.Has(key)) return nullptr;
        for (auto& [table, node] : decoded) {
            if (table == key) return &node;
        }
        return &decoded.emplace_back(key, document.Table(key)).second;
    };
    // One key: its reader commits only when it finishes; a failure is reported and `absent` runs.
    // What it keeps counts as its table's part of the loader's heap share.
    const auto row = [&failed, &decoded](std::string_view key, auto&& read, auto&& absent) {
        HeapShares::Part(key, [&] {
            // Catching here is what keeps the keys independent of each other. Only std::exception
            // and its descendants are caught; anything else thrown would end the load.
            try {
                read();
            } catch (const std::exception& error) {
                Report(key, error);
                failed.emplace_back(key);
                // Runs only after a throw. A missing key does not come here, so a row that must
                // fall back to a default in that case sets it in its reader too, as
                // "rateMyAppVersion" does.
                absent();
            }
            // Reached after success and failure alike, since the catch block swallows the
            // exception. From here on the pointers from get are dead, so what a reader keeps has
            // to be a copy or a record of its own.
            decoded.clear();
        });
    };
    // For rows where a failure leaves the target alone. This relies on the reader storing nothing
    // that it would have to take back if a later step throws.
    const auto unchanged = [] {};
    // The same giving each member's text too, for records that keep it as text.
    const auto textMembers = [&document](std::string_view key, auto&& each) {
        // Absence is the result false, a wrong shape is an exception: the caller keeps its old
        // table in the first case, and the row reports the second.
        if (!document.Has(key)) return false;
        if (document.Kind(key) != boost::json::kind::object)
            throw std::invalid_argument("\"" + std::string(key) + "\" is not an object");
        document.ForEachMemberAndText(key, each);
        return true;
    };
    // A large object table, a member at a time (its whole tree never made): false when absent.
    const auto members = [&document](std::string_view key, auto&& each) {
        if (!document.Has(key)) return false;
        if (document.Kind(key) != boost::json::kind::object)
            throw std::invalid_argument("\"" + std::string(key) + "\" is not an object");
        document.ForEachMember(key, each);
        return true;
    };

    // The tables that are only appended to start empty at every load.
    game.m_storePacksInfo.Unlist();
    // Emptied before the rows and not inside them, so a key that is missing or fails leaves an
    // empty table here. Other tables, such as SupplyItemsDefinitions, keep the content of the load
    // before.
    game.m_AppsFlyerEvents.clear();
    game.ExcludedMetrics.clear();
    Game::ConversionPathSteps.clear();
    game.CommanderSetsBonuses.clear();
    Game::LandmarkBonuses.clear();

    // 1
    row(
        "chapters",
        [&] {
            // Filled aside and moved into the game after the last member, so an exception part-way
            // leaves the old chapters. Keys that read as the same number, such as "12" and "12.0",
            // share one entry and the later one stays.
            std::unordered_map<std::int32_t, Ref<ChapterBook>> table;
            // Kept as text: a chapter is decoded when the quests first read it.
            const bool present = textMembers(
                "chapters", [&](std::string_view chapter, const JsonNode&, std::string_view text) {
                    table.insert_or_assign(KeyInt(chapter),
                                           std::make_shared<ChapterBook>(document.KeptText(text)));
                });
            if (present) game.ChapterBookDefinitions = std::move(table);
        },
        unchanged);
    // 2
    row(
        "expireBeginnerTeleport",
        [&] {
            // Set before the key is looked up, so a document without the key clears the date of
            // the load before.
            game.BeginnerTeleportStartTime = kMinDateTime;
            const JsonNode* node = get("expireBeginnerTeleport");
            if (node == nullptr) return;
            // A text that does not parse gives an empty optional and so kMinDateTime; that is not
            // an exception, and the key is not listed as failed.
            game.BeginnerTeleportStartTime =
                Utils::ParseExactUtc(ConvertJson::ToString(node), "yyyy-MM-dd'T'HH:mm:ss.fff'Z'")
                    .value_or(kMinDateTime);
        },
        [&] { game.BeginnerTeleportStartTime = kMinDateTime; });
    // 3 to 6 ("gameItems", "storeItems", "hiddenStoreItems", "allianceStoreItems"), and 58 and 59
    // ("vipShop", "vipShopByList"): the item tables, read by the items domain on the configuration event.
    // 7
    row(
        "blackMarketStore",
        [&] {
            const JsonNode* node = get("blackMarketStore");
            if (node == nullptr) return;
            // Both numbers are read before either is stored, so one that is out of range leaves
            // the old pair together. A missing member is not an error: Field gives null and the
            // value becomes 0.
            const std::uint32_t step = ConvertJson::ToUInt32(Field(*node, "step"));
            const std::uint32_t maxCost = ConvertJson::ToUInt32(Field(*node, "maxCost"));
            game.m_blackMarketRefreshesStep = step;
            game.m_blackMarketRefreshesMaxCost = maxCost;
        },
        unchanged);
    // 8
    const auto setWarFrenzy = [&](bool on) {
        if (controller_.SetIsWarFrenzyOn) controller_.SetIsWarFrenzyOn(on);
    };
    row(
        "warFrenzy",
        [&] {
            const JsonNode* node = get("warFrenzy");
            if (node == nullptr || !node->is_object()) {
                setWarFrenzy(false);
                return;
            }
            const JsonObject& frenzy = node->get_object();
            // The optionals tell a missing member, which leaves the game's value alone, from one
            // that was read, which replaces it even when it is 0.
            std::optional<std::uint32_t> bonus;
            if (const JsonNode* value = frenzy.if_contains("bonusValue"))
                bonus = ConvertJson::ToUInt32(value);
            const JsonNode* seconds = frenzy.if_contains("seconds");
            std::optional<std::unordered_map<std::uint32_t, std::uint32_t>> durations;
            if (seconds != nullptr && seconds->is_object()) {
                durations.emplace();
                for (const auto& [key, value] : seconds->get_object()) {
                    durations->insert_or_assign(KeyUInt(key), ConvertJson::ToUInt32(value));
                }
            }
            if (bonus) game.WarFrenzyBonusValue = *bonus;
            if (durations) game.WarFrenzyDurations = std::move(*durations);
            // The switch follows the presence of "seconds" alone, not its content. It comes after
            // the stores, so the callback finds the new bonus and durations in the game.
            setWarFrenzy(seconds != nullptr);
        },
        [&] { setWarFrenzy(false); });
    // 9
    row(
        "storePacksExternalIds",
        [&] {
            if (!document.Has("storePacksExternalIds")) return;
            if (document.Kind("storePacksExternalIds") != boost::json::kind::array)
                throw std::invalid_argument("\"storePacksExternalIds\" is not an array");
            // Selects which of an element's store identifiers is used. An element without that
            // member is skipped below, so the list holds just the packs with an identifier for
            // this build's store.
            const char* storeKey = controller_.AlternativeStoreBuild ? "udp" : "android";
            GameStorePackList packs;
            document.ForEachElement("storePacksExternalIds", [&](const JsonNode& element) {
                const JsonNode* externalId = Field(element, storeKey);
                if (externalId == nullptr) return;
                const bool subscription = ConvertJson::ToBoolean(Field(element, "isSubscription"));
                const JsonNode* internalId = Field(element, "internalId");
                // Without an "internalId" the pack gets -1, since a null passed to ToInt32 would
                // read as 0 and look like a real 0. A missing "isSubscription" does take the null
                // reading and gives false.
                packs.push_back({ConvertJson::ToString(externalId),
                                 internalId ? ConvertJson::ToInt32(internalId) : -1, subscription});
            });
            packs.shrink_to_fit();
            game.GameStorePacks = std::move(packs);
            // Called after the list is stored, so that the callback finds the new packs in the
            // game. A document without this key does not trigger it.
            if (controller_.GetGameProducts) controller_.GetGameProducts();
        },
        unchanged);
    // 10
    row(
        "heroEquipment",
        [&] {
            // Flattens two levels into one list: groups in document order, items in order within
            // their group. The group name serves only for the error message, and a group that is
            // not an object fails the whole table.
            Game::List<EquipmentItem> items;
            const bool present = members("heroEquipment", [&](std::string_view group,
                                                              const JsonNode& groupItems) {
                for (const auto& [id, item] : Object(groupItems, "equipment group " + std::string(group))) {
                    items.push_back(std::make_shared<EquipmentItem>(item));
                }
            });
            if (present) game.EquipmentItemsDefinitions = std::move(items);
        },
        unchanged);
    // 11, 12
    const auto purposes = [&](const char* key, CommanderPurpose::Type type,
                              Game::List<CommanderPurpose>& target) {
        row(
            key,
            [&] {
                const JsonNode* node = get(key);
                if (node == nullptr) return;
                Game::List<CommanderPurpose> list;
                for (const auto& [name, value] : Object(*node, key)) {
                    // Members without a name are passed over. A skill purpose passes its type on;
                    // the other branch lets the constructor set it.
                    if (!name.empty())
                        list.push_back(
                            type == CommanderPurpose::Type::Skill
                                ? std::make_shared<CommanderPurpose>(std::string(name), value, type)
                                : std::make_shared<CommanderPurpose>(std::string(name), value));
                }
                target = std::move(list);
            },
            unchanged);
    };
    purposes("autoEquip", CommanderPurpose::Type::Equipment, game.CommanderAutoEquipPurposes);
    purposes("autoSkills", CommanderPurpose::Type::Skill, game.CommanderAutoSkillPurposes);
    // 13
    row(
        "newSupplies",
        [&] {
            if (const JsonNode* node = get("newSupplies")) game.HasNewSupplies = ConvertJson::ToBoolean(node);
        },
        unchanged);
    // 14
    row(
        "supplies",
        [&] {
            Game::List<SupplyItem> items;
            const bool present = members("supplies", [&](std::string_view, const JsonNode& value) {
                items.push_back(std::make_shared<SupplyItem>(value));
            });
            if (present) game.SupplyItemsDefinitions = std::move(items);
        },
        unchanged);
    // 15
    row(
        "storePacks",
        [&] {
            // Each pack stays its text in the document until the store reads it.
            StorePackTable packs;
            const bool present =
                textMembers("storePacks", [&](std::string_view, const JsonNode& pack, std::string_view text) {
                    packs.Add(document, text, pack);
                });
            if (!present) return;
            packs.shrink_to_fit();
            game.m_storePacksInfo = std::move(packs);
        },
        unchanged);
    // 16
    row(
        "storeTabs",
        [&] {
            const JsonNode* node = get("storeTabs");
            if (node == nullptr) return;
            // Names that ParseStoreTab does not know are skipped without failing the row, so a
            // document may list tabs that this build lacks. Names that parse to the same tab keep
            // the later number.
            std::map<StoreTab, std::int32_t> order;
            for (const auto& [name, value] : Object(*node, "\"storeTabs\"")) {
                if (const auto tab = ParseStoreTab(name))
                    order.insert_or_assign(*tab, ConvertJson::ToInt32(value));
            }
            game.StoreTabsOrder = std::move(order);
        },
        unchanged);
    // 17
    row(
        "rateMyAppVersion",
        [&] {
            // A missing key gives a null node and so the default, the same value that the failure
            // path sets; both places have to be changed together.
            const JsonNode* node = get("rateMyAppVersion");
            game.RateMyAppVersion =
                node ? static_cast<decltype(game.RateMyAppVersion)>(ConvertJson::ToInt32(node))
                     : Game::RateMyAppVersion::InAppDefault;
        },
        [&] { game.RateMyAppVersion = Game::RateMyAppVersion::InAppDefault; });
    // 18
    row(
        "appTransparencyTracking",
        [&] {
            if (const JsonNode* node = get("appTransparencyTracking"))
                game.IsAppTransparencyTrackingEnabled = ConvertJson::ToBoolean(node);
        },
        unchanged);
    // 19
    row(
        "rateMyAppTriggers",
        [&] {
            const JsonNode* node = get("rateMyAppTriggers");
            if (node == nullptr) return;
            std::unordered_map<std::int32_t, Ref<RateMyAppDayTriggers>> triggers;
            for (const auto& [day, value] : Object(*node, "\"rateMyAppTriggers\"")) {
                triggers.insert_or_assign(KeyInt(day), std::make_shared<RateMyAppDayTriggers>(ref(value)));
            }
            game.RateMyAppDynamicTriggers = std::move(triggers);
        },
        unchanged);
    // 20
    row(
        "disableCoupons",
        [&] {
            const JsonNode* node = get("disableCoupons");
            if (node == nullptr) return;
            // Just the "android" member matters; when it is absent the flag keeps its value, even
            // though the key itself is there.
            if (const JsonNode* android = Field(*node, "android"))
                game.AreCouponsHidden = ConvertJson::ToBoolean(android);
        },
        unchanged);
    // 21
    row(
        "specialEvent",
        [&] {
            const JsonNode* node = get("specialEvent");
            if (node != nullptr && controller_.SetEventTheme)
                controller_.SetEventTheme(ConvertJson::ToInt32(node));
        },
        unchanged);
    // 22
    row(
        "connectivityPriority",
        [&] {
            const JsonNode* node = get("connectivityPriority");
            game.ConnectivityBehaviour =
                node ? static_cast<decltype(game.ConnectivityBehaviour)>(ConvertJson::ToInt32(node))
                     : Game::ConnectivityPriority::GooglePlay;
        },
        [&] { game.ConnectivityBehaviour = Game::ConnectivityPriority::GooglePlay; });
    // 23
    row(
        "forceGooglePlaySignIn",
        [&] {
            const JsonNode* node = get("forceGooglePlaySignIn");
            game.ForceGooglePlaySignIn = node != nullptr && ConvertJson::ToBoolean(node);
            const bool checked =
                controller_.GoogleConnectCheckedThisSession && controller_.GoogleConnectCheckedThisSession();
            // For the two local settings their mere existence blocks the sign-in, whatever value
            // they hold. A controller without the "checked" callback counts as not yet checked.
            if (!checked && game.ForceGooglePlaySignIn && !settings_.HasKey("declinedGooglePlayConnect") &&
                !settings_.HasKey("signOutGooglePlayConnect")) {
                log::Info("[GOOGLE] SocialAuthenticate forceGooglePlaySignIn");
                // Marked before the sign-in starts, so that a second load in the same session, or
                // one set off by the sign-in itself, finds the check done.
                if (controller_.SetGoogleConnectCheckedThisSession)
                    controller_.SetGoogleConnectCheckedThisSession();
                if (controller_.StartForcedGooglePlaySignIn) controller_.StartForcedGooglePlaySignIn();
            }
        },
        [&] { game.ForceGooglePlaySignIn = false; });
    // 24 to 26 ("newMonsters", "monsters", "newForts"): the monster and fort tables, read by the map
    // domain on the configuration event.
    // 27, 28
    row(
        "maxBookmarkSlots",
        [&] {
            if (const JsonNode* node = get("maxBookmarkSlots"))
                game.m_MaxBookmarksCapacity = ConvertJson::ToUInt32(node);
        },
        unchanged);
    row(
        "limitJumpersResources",
        [&] {
            if (const JsonNode* node = get("limitJumpersResources"))
                game.m_LimitJumpersResources = ConvertJson::ToUInt32(node);
        },
        unchanged);
    // 29
    row(
        "superKingdom",
        [&] {
            const JsonNode* node = get("superKingdom");
            if (node == nullptr) return;
            // Called for its check alone: it throws before SetupSuperKingdom can see a node that
            // is not an object.
            Object(*node, "\"superKingdom\"");
            game.SetupSuperKingdom(*node);
        },
        unchanged);
    // 30
    row(
        "kingdoms",
        [&] {
            // The new handler is complete before the assignment, so a constructor that throws
            // leaves the old one in place.
            if (const JsonNode* node = get("kingdoms"))
                game.m_Kingdoms = std::make_shared<KingdomsHandler>(*node);
        },
        unchanged);
    // 31
    row(
        "tradeMarchBaseSpeed",
        [&] {
            if (const JsonNode* node = get("tradeMarchBaseSpeed"))
                game.m_TradeMarchBaseSpeed = ConvertJson::ToFloat(node);
        },
        unchanged);
    // 32, 33: kept for the requirements
    const bool buildings = document.Has("buildings");
    const bool researches = document.Has("researches");
    // 34
    row(
        "allianceResearches",
        [&] {
            std::unordered_map<std::int32_t, Ref<AllianceResearch>> table;
            const bool present =
                members("allianceResearches", [&](std::string_view id, const JsonNode& value) {
                    table.insert_or_assign(KeyInt(id), std::make_shared<AllianceResearch>(value, id));
                });
            if (present) game.AllianceResearchDefinitions = std::move(table);
        },
        unchanged);
    // 35
    row(
        "allianceDonation",
        [&] {
            if (const JsonNode* node = get("allianceDonation"))
                game.AllianceResearchSettings = std::make_shared<AllianceResearchSettings>(*node);
        },
        unchanged);
    // 36
    row(
        "researchesMaxLevel",
        [&] {
            const JsonNode* node = get("researchesMaxLevel");
            if (node == nullptr) return;
            const JsonObject& levels = Object(*node, "\"researchesMaxLevel\"");
            // Whole numbers: a maximum of 256 or more must not wrap round to a small one.
            std::vector<std::pair<std::size_t, std::int32_t>> found;
            // Looks up 0 to 70 by their plain decimal text, so a key such as "05" or "71" is
            // ignored without a report. The same numbers index m_Researches below, so a higher
            // limit needs room there too.
            for (std::size_t type = 0; type <= 70; ++type) {
                if (const JsonNode* level = levels.if_contains(std::to_string(type))) {
                    found.emplace_back(type, ConvertJson::ToInt32(level));
                }
            }
            // Runs after all levels have converted. With {"12": 300, "13": 3000000000} the second
            // number does not fit std::int32_t, the row fails before this loop, and type 12 keeps
            // its old maximum as well.
            for (const auto& [type, level] : found) {
                auto& research = game.m_Researches[type];
                if (!research) research = std::make_shared<Research>();
                research->maxLevel = level;
            }
        },
        unchanged);
    // 37
    row(
        "allianceGifts",
        [&] {
            const JsonNode* node = get("allianceGifts");
            if (node == nullptr) return;
            const JsonObject& table = Object(*node, "\"allianceGifts\"");
            // A vector and not a map, so keys that read as the same number are not merged here but
            // all passed on to FromRecords.
            std::vector<AllianceGiftItem> gifts;
            gifts.reserve(table.size());
            for (const auto& [type, value] : table) gifts.emplace_back(value, KeyInt(type));
            Game::AllianceGifts = decltype(Game::AllianceGifts)::FromRecords(std::move(gifts));
        },
        unchanged);
    // 38
    row(
        "vipLevels",
        [&] {
            // A member at a time, counted first: the table is kept in one array of exactly its levels.
            std::size_t count = 0;
            if (!members("vipLevels", [&](std::string_view, const JsonNode&) { ++count; })) return;
            std::vector<VipLevel> levels;
            levels.reserve(count);
            // The second walk needs no test of its result, as the first has shown that the key is
            // there and is an object. Both have to see the same members, or the reserved size no
            // longer fits.
            members("vipLevels", [&](std::string_view level, const JsonNode& value) {
                levels.emplace_back(value, KeyUInt(level));
            });
            Game::VIPLevels = decltype(Game::VIPLevels)::FromRecords(std::move(levels));
        },
        unchanged);
    // 39, 40
    for (const GrowthFund fund :
         {GrowthFund{"growthFund", Game::GrowthFundLevelDefinition, Game::GrowthFundPackId},
          GrowthFund{"monsterGrowthFund", Game::MonsterGrowthFundLevelDefinition,
                     Game::MonsterGrowthFundPackId}}) {
        // Done outside the row, so the levels are empty after a load in which the key is missing,
        // is not an object or fails. The pack identifier is not cleared and survives all three
        // cases.
        fund.levels.clear();
        row(
            fund.key,
            [&] {
                const JsonNode* node = get(fund.key);
                if (node == nullptr || !node->is_object()) return;
                std::optional<std::string> packId;
                if (const JsonNode* id = Field(*node, "storePackId")) packId = ConvertJson::ToString(id);
                std::optional<std::unordered_map<std::uint32_t, std::uint32_t>> levels;
                if (const JsonNode* table = Field(*node, "levels")) levels = GrowthFundLevels(*table);
                if (packId) fund.packId = std::move(packId);
                if (levels) fund.levels = std::move(*levels);
            },
            unchanged);
    }
    // 41
    row(
        "resourceTrove",
        [&] {
            const JsonNode* node = get("resourceTrove");
            if (node == nullptr) return;
            // For example {"1": 500, "2": 1500} gives 1 -> 500 and 2 -> 1500; a value above
            // 4294967295 rejects the whole table and leaves the old amounts.
            std::unordered_map<std::uint32_t, std::uint32_t> amounts;
            for (const auto& [tier, value] : Object(*node, "\"resourceTrove\"")) {
                amounts.insert_or_assign(KeyUInt(tier), ConvertJson::ToUInt32(value));
            }
            Game::ResourceTroveBonusesAmount = std::move(amounts);
        },
        unchanged);
    // 42
    row(
        "socialLinks",
        [&] {
            const JsonNode* node = get("socialLinks");
            if (node == nullptr) return;
            std::vector<std::pair<JsonNode, std::string>> links;
            for (const auto& [name, value] : Object(*node, "\"socialLinks\"")) {
                // Members that are not objects are skipped without failing the row. The value is
                // copied because the controller takes the list over, while the decoded table ends
                // with the row.
                if (value.is_object()) links.emplace_back(OwnCopy(value), std::string(name));
            }
            if (controller_.SetSocialLinks) controller_.SetSocialLinks(std::move(links));
        },
        unchanged);
    // 43 ("newKingdomTitles"): the wonder titles, read by the map domain on the configuration event.
    // 44 ("instantBuild"): the gold prices of finishing timers, read by the city domain on the
    // configuration event.
    // 45
    row(
        "landmarkRadius",
        [&] {
            // The target is 16 bits wide: 65535 is still stored, 65536 raises std::overflow_error
            // and the old radius stays.
            if (const JsonNode* node = get("landmarkRadius"))
                game.LandmarkRadius = ConvertJson::ToUInt16(node);
        },
        unchanged);
    // 46
    row(
        "landmarkTypes",
        [&] {
            const JsonNode* node = get("landmarkTypes");
            if (node == nullptr) return;
            const JsonObject& table = Object(*node, "\"landmarkTypes\"");
            std::vector<std::pair<std::uint32_t, LandmarkBonus>> bonuses;
            bonuses.reserve(table.size());
            for (const auto& [type, value] : table) {
                // An entry of another kind is left out and the rest still loads. Inside an entry a
                // missing "bonusId" or "bonusValue" becomes 0, because the null from Field is read
                // as nothing.
                if (!value.is_object()) continue;
                bonuses.emplace_back(KeyUInt(type),
                                     LandmarkBonus{ConvertJson::ToUInt32(Field(value, "bonusId")),
                                                   ConvertJson::ToUInt32(Field(value, "bonusValue"))});
            }
            Game::LandmarkBonuses = decltype(Game::LandmarkBonuses)::FromEntries(std::move(bonuses));
        },
        unchanged);
    // 47
    row(
        "referralRewards",
        [&] {
            const JsonNode* node = get("referralRewards");
            if (node == nullptr) return;
            std::unordered_map<std::uint32_t, Ref<JsonNode>> rewards;
            std::vector<std::uint32_t> order;
            for (const auto& [level, value] : Object(*node, "\"referralRewards\"")) {
                const std::uint32_t key = KeyUInt(level);
                // The second part of the result tells whether the number is new, so each number
                // enters the order once. With the keys "1", "2" and "1.0" the order is 1, 2, and
                // level 1 holds the value of the last member.
                if (rewards.insert_or_assign(key, std::make_shared<JsonNode>(OwnCopy(value))).second)
                    order.push_back(key);
            }
            // The invitation gold comes from level 1. No level 1 leaves GoldRewardInvite alone; a
            // level 1 object without "gold" gives 0.
            std::optional<std::uint32_t> gold;
            if (const auto first = rewards.find(1); first != rewards.end())
                gold = ConvertJson::ToUInt32(Field(*first->second, "gold"));
            // The map moves only now, as the lookup above still reads from it. The order travels
            // separately because an unordered map does not keep one.
            game.ReferralRewards = std::move(rewards);
            SetReferralRewardOrder(std::move(order));
            if (gold) game.GoldRewardInvite = *gold;
        },
        unchanged);
    // 48
    row(
        "appsflyerEvents",
        [&] {
            const JsonNode* node = get("appsflyerEvents");
            if (node == nullptr) return;
            Game::List<AppsFlyerEvent> events;
            if (const JsonNode* actions = Field(*node, "actions")) {
                for (const auto& [name, value] : Object(*actions, "\"actions\"")) {
                    auto event =
                        std::make_shared<AppsFlyerEvent>(name, ConvertJson::ToInt32(Field(value, "count")),
                                                         ConvertJson::ToInt32(Field(value, "points")));
                    // The numbers were converted before this test, so one that is out of range
                    // fails the row even for an event that would be dropped here.
                    if (event->Name != AppsFlyerEvent::EventName::None) events.push_back(std::move(event));
                }
            }
            std::optional<std::int32_t> threshold;
            if (const JsonNode* value = Field(*node, "threshold")) threshold = ConvertJson::ToInt32(value);
            // When "actions" is absent the list ends up empty, whereas an absent "threshold"
            // leaves the static ThresholdValue as it was.
            game.m_AppsFlyerEvents = std::move(events);
            if (threshold) AppsFlyerManager::ThresholdValue = *threshold;
        },
        unchanged);
    // 49
    row(
        "troops",
        [&] {
            const JsonNode* node = get("troops");
            if (node == nullptr) return;
            const JsonArray& troops = Array(*node, "\"troops\"");
            // Integer division drops an incomplete tier: 42 entries give 10, and 3 entries give 0.
            game.MaxTroopsTierLevel =
                static_cast<std::int32_t>(troops.size() / 4);  // four troop types a tier
            // Copies are made only when the controller takes them, and they have to be copies
            // because it may hold them after this row has released the decoded table.
            if (controller_.SetTroops) {
                std::vector<JsonNode> copies;
                copies.reserve(troops.size());
                for (const JsonNode& troop : troops) copies.push_back(OwnCopy(troop));
                controller_.SetTroops(std::move(copies));
            }
        },
        unchanged);
    // 50: a local setting, not a key of the document
    row(
        "battleRoyaleTroops",
        [&] {
            // Without the setting nothing changes. A text that is not valid JSON makes
            // boost::json::parse throw, so this name can turn up among the failed keys although
            // the document has no such key.
            if (!settings_.HasKey("battleRoyaleTroops")) return;
            game.m_BattleRoyaleSelectedTroops =
                std::make_shared<JsonNode>(boost::json::parse(settings_.GetString("battleRoyaleTroops")));
        },
        unchanged);
    // 51
    row(
        "videoAds",
        [&] {
            const JsonNode* node = get("videoAds");
            if (node == nullptr) return;
            const JsonObject& ads = Object(*node, "\"videoAds\"");
            // Read all first, then store: a value that fails leaves every target as it was.
            Clock::Ticks interval = game.VideoAdsInterval;
            float speedUp = game.VideoAdsSpeedupPercent;
            std::int32_t min = game.VideoAdsMinTimer;
            std::int32_t max = game.VideoAdsMaxTimer;
            // The locals start from the current values, so an absent member writes its old value
            // back. The JSON reading takes no sign: a "min" of -5 is stored as 0.
            if (const JsonNode* value = ads.if_contains("interval"))
                interval = Seconds(ConvertJson::ToInt32(value));
            if (const JsonNode* value = ads.if_contains("speedUpPercent"))
                speedUp = ConvertJson::ToFloat(value);
            if (const JsonNode* value = ads.if_contains("min")) min = ConvertJson::ToInt32(value);
            if (const JsonNode* value = ads.if_contains("max")) max = ConvertJson::ToInt32(value);
            game.VideoAdsInterval = interval;
            game.VideoAdsSpeedupPercent = speedUp;
            game.VideoAdsMinTimer = min;
            game.VideoAdsMaxTimer = max;
        },
        unchanged);
    // 52
    row(
        "attackableResourceTiles",
        [&] {
            const JsonNode* node = get("attackableResourceTiles");
            if (node == nullptr) return;
            const JsonObject& tiles = Object(*node, "\"attackableResourceTiles\"");
            std::vector<std::pair<Type, std::int32_t>> levels;
            for (const Type type :
                 {Type::Empty, Type::Stone, Type::Wood, Type::Iron, Type::Food, Type::Silver, Type::GoldKvK,
                  Type::Arena, Type::Monster, Type::Fort, Type::Monument, Type::Wagon}) {
                // The enum's number as text is the table key. With {"3": {"1": true, "2": false,
                // "4": true}} the type numbered 3, if it is in the list above, adds the levels 1
                // and 4. A type that is not in that list is ignored without a report, so a new one
                // has to be added there.
                const std::string key = std::to_string(static_cast<std::int32_t>(type));
                const JsonNode* byLevel = tiles.if_contains(key);
                if (byLevel == nullptr) continue;
                for (const auto& [level, attackable] : Object(*byLevel, "resource type " + key)) {
                    if (ConvertJson::ToBoolean(attackable)) levels.emplace_back(type, KeyInt(level));
                }
            }
            game.AttackableTilesLevels = std::move(levels);
        },
        unchanged);
    // 53 ("resourceTiles"): the resource-tile table, read by the map domain on the configuration event.
    // 54
    row(
        "commanders",
        [&] {
            // The commanders themselves are built by their own subsystem from the same document,
            // on the controller's configuration event.
            game.MultipleHeroesEnabled = document.Has("commanders");
        },
        [&] { game.MultipleHeroesEnabled = false; });
    // 55
    row(
        "donationPrizes",
        [&] {
            if (const JsonNode* node = get("donationPrizes"))
                game.DonationPrizesConfig = std::make_shared<DonationPrizes>(*node);
        },
        unchanged);
    // 56
    row(
        "disabledTrackingActions",
        [&] {
            if (!document.Has("disabledTrackingActions")) return;
            if (document.Kind("disabledTrackingActions") != boost::json::kind::array)
                throw std::invalid_argument("\"disabledTrackingActions\" is not an array");
            // An element at a time, measured first: the names are kept in one block of exactly
            // their bytes.
            std::size_t bytes = 0;
            // This walk only measures. It has to convert each element exactly as the second walk
            // does, or the reserved bytes no longer match what push_back adds.
            document.ForEachElement("disabledTrackingActions", [&](const JsonNode& element) {
                bytes += PackedTexts::PackedSize(ConvertJson::ToString(element));
            });
            PackedTexts excluded;
            excluded.reserve(bytes);
            document.ForEachElement("disabledTrackingActions", [&](const JsonNode& element) {
                excluded.push_back(ConvertJson::ToString(element));
            });
            game.ExcludedMetrics = std::move(excluded);
        },
        unchanged);
    // 57
    row(
        "conversionPath",
        [&] {
            const JsonNode* node = get("conversionPath");
            if (node == nullptr) return;
            std::vector<ConversionPathStep> steps;
            const auto values = Values(*node, "\"conversionPath\"");
            // Steps are numbered in a byte.
            if (values.size() > 255)
                throw std::invalid_argument("\"conversionPath\" has more than 255 steps");
            steps.reserve(values.size());
            for (const JsonNode* value : values) {
                ConversionPathStep& step = steps.emplace_back(*value);
                // The size after the insertion is the number, so steps count from 1: the first
                // gets 1, the 255th gets 255. A 256th would wrap to 0, which the limit above
                // prevents.
                step.Step = static_cast<std::uint8_t>(steps.size());
            }
            Game::ConversionPathSteps = std::move(steps);
        },
        unchanged);
    // 60
    row(
        "googlePlaySignInQuestId",
        [&] {
            if (const JsonNode* node = get("googlePlaySignInQuestId"))
                game.GooglePlaySignInQuestId = ConvertJson::ToInt32(node);
        },
        unchanged);
    // 61
    row(
        "setBonuses",
        [&] {
            const JsonNode* node = get("setBonuses");
            if (node == nullptr) return;
            // A list and not a map, so two sets whose keys read as the same number both stay.
            Game::List<CommanderSetBonuses> sets;
            for (const auto& [id, bonuses] : Object(*node, "\"setBonuses\"")) {
                sets.push_back(std::make_shared<CommanderSetBonuses>(KeyInt(id), bonuses));
            }
            game.CommanderSetsBonuses = std::move(sets);
        },
        unchanged);
    // 62 to 64 ("wonders", "wonderTilesPerKingdomType", "searchMonster"): the wonder definitions and
    // tiles and the map search limits, read by the map domain on the configuration event.
    // 65: always. The city domain builds the requirements from the two tables on the configuration
    // event (Game::m_Requirements, Game::constructionMaxLevel); a document without them is reported.
    row(
        "buildings",
        [&] {
            // Thrown just to reach the failure path of row, which reports the key and adds it to
            // the result; this row and the next store nothing. Being separate, both names can
            // appear when both tables are missing.
            if (!buildings) throw std::invalid_argument("the configuration has no \"buildings\"");
        },
        unchanged);
    row(
        "researches",
        [&] {
            if (!researches) throw std::invalid_argument("the configuration has no \"researches\"");
        },
        unchanged);
    // 66
    row(
        "resourceCenter",
        [&] {
            const JsonNode* node = get("resourceCenter");
            if (node == nullptr) return;
            const JsonObject& centre = Object(*node, "\"resourceCenter\"");
            auto& resources = game.ResourceCenterResources;
            // Created before the lists are read, so it exists even after a failed row. An existing
            // object is reused, and lists that the document does not name keep their levels.
            if (!resources) resources = std::make_shared<AllianceBuildingResources>();
            using Levels = std::vector<ResourceCenterLevel> AllianceBuildingResources::*;
            // Pairs the pointer to a list member with its new levels. All lists are read before
            // the first is replaced: if "iron" fails, the new "stone" and "food" lists are dropped
            // too.
            std::vector<std::pair<Levels, std::vector<ResourceCenterLevel>>> replaced;
            for (const auto& [key, member] :
                 {std::pair{"stone", &AllianceBuildingResources::StoneLevels},
                  std::pair{"food", &AllianceBuildingResources::FoodLevels},
                  std::pair{"wood", &AllianceBuildingResources::WoodLevels},
                  std::pair{"iron", &AllianceBuildingResources::IronLevels},
                  std::pair{"silver", &AllianceBuildingResources::SilverLevels}}) {
                if (const JsonNode* levels = centre.if_contains(key))
                    replaced.emplace_back(member, GetLevels(*levels));
            }
            for (auto& [member, levels] : replaced) (*resources).*member = std::move(levels);
        },
        unchanged);
    // The keys stand in the order of the rows, not of the document; an empty list means that
    // nothing was reported.
    return failed;
}

}  // namespace bluegray
