/*
 * Builds the configuration's small records from their JSON entries and maps store tab and event
 * names to enum values and back. The gift, step and resource records copy what they need out of
 * the node, while the research table keeps a JsonRef for each type. The two name arrays are
 * indexed by enum value, so the lookups depend on their order matching the enums in the header.
 */
#include "model/config/config_tables.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/tolerant_json.hpp"

namespace bluegray {

// The type comes from the caller, since this constructor reads just the entry's members.
AllianceGiftItem::AllianceGiftItem(const JsonNode& obj, std::int32_t type)
    : Type(type),
      Level(tolerant_json::Int(tolerant_json::Member(obj, "level"), "alliance gift level")),
      Rarity(tolerant_json::Int(tolerant_json::Member(obj, "rarity"), "gift rarity")),
      Points(tolerant_json::UInt(tolerant_json::Member(obj, "points"), "gift points")),
      Name(tolerant_json::Text(tolerant_json::Member(obj, "name"))),
      Icon(tolerant_json::Text(tolerant_json::Member(obj, "icon"))) {}

// Reads through the store's own record so that both forms follow the same parsing rules, then
// packs the result. Step is not taken from the record: it stays 0 until set from outside.
ConversionPathStep::ConversionPathStep(const JsonNode& node) {
    ConversionPathStepRecord record;
    ReadConversionPathStep(node, record);
    StepType = record.StepType;
    Amount = record.Amount;
    GoldValue = record.GoldValue;
    std::vector<std::pair<CompactText, std::uint32_t>> rewards;
    rewards.reserve(record.Rewards.size());
    for (const auto& [id, amount] : record.Rewards) rewards.emplace_back(CompactText(id), amount);
    Rewards = CompactArray<std::pair<CompactText, std::uint32_t>>(std::move(rewards));
}

// The way back from the packed form. Unlike the constructor it carries Step too, and the reward
// ids become strings of the record's own.
ConversionPathStepRecord ConversionPathStep::Record() const {
    ConversionPathStepRecord record;
    record.StepType = StepType;
    record.Step = Step;
    record.Amount = Amount;
    record.GoldValue = GoldValue;
    record.Rewards.reserve(Rewards.size());
    for (const auto& [id, amount] : Rewards) record.Rewards.emplace_back(id.str(), amount);
    return record;
}

namespace {

// Gives a reference into `node`, which must outlive its use; `what` serves the error message.
const JsonObject& Object(const JsonNode& node, std::string_view what) {
    if (!node.is_object()) throw std::invalid_argument(std::string(what) + " is not an object");
    return node.get_object();
}

// A key that holds a number, read as the configuration's numbers are (a non-numeric key reads as 0).
std::int32_t KeyInt(std::string_view key) {
    // Wrapping the key in a node picks the lenient path: "12" gives 12 and "abc" gives 0, where a
    // plain text "abc" would throw. A number past the int32 range, such as "3000000000", still
    // throws ArgumentError.
    return ConvertJson::ToInt32(JsonNode(key));
}

// The unsigned char parameters matter: std::tolower is undefined for negative char values.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The index is the StoreTab value, so a new tab goes at the same position here and in the enum.
constexpr std::array<std::string_view, 13> kStoreTabNames{
    "Featured",           "Promos",         "ChainPromo",    "Event",
    "ConversionPath",     "DailyDeals",     "Subscriptions", "PermanentEvents",
    "ResourcesGoldPacks", "MidweekMadness", "VIP",           "BeginnerPacks",
    "WelcomeBackPacks",
};

// The index is the EventName value. The array size is written out: a name added without raising it
// does not compile, and a size raised without a name leaves an empty text at the end.
constexpr std::array<std::string_view, 65> kEventNames{
    "None",
    "collectQuest",
    "startResearch",
    "startTrain",
    "readConversation",
    "readReport",
    "readSystemMessage",
    "useHeroSkillPoints",
    "requestHelp",
    "helpAll",
    "freeTeleport",
    "changeName",
    "connectFacebook",
    "sendChatMessage",
    "activateVip",
    "purchaseStoreItem",
    "connectEmail",
    "replyConversation",
    "startConversation",
    "collectDailyTask",
    "startUpgrade",
    "collectDailyTaskChest",
    "tapCommandersButton",
    "collectDailyQuest",
    "startMarch",
    "collectTavernChest",
    "readThreads",
    "collectVipPoints",
    "instantBuild",
    "collectAllianceQuest",
    "claimEventPrize",
    "collectGift",
    "collectVipQuest",
    "tapCityChat",
    "donateToResearch",
    "videoAd",
    "allianceClearGift",
    "commanderEquip",
    "chapterCollectTask",
    "startHeal",
    "collectChapter",
    "useItems",
    "getAllianceDetails",
    "blackMarketRefresh",
    "vipShopBuy",
    "instantTrain",
    "blackMarketPurchaseItem",
    "changePlayerAvatar",
    "changePlayerFrame",
    "instantResearch",
    "commanderAutoEquip",
    "commanderUpgradeEquipment",
    "bookmarkSave",
    "changeCountryFlag",
    "chatTranslateMessage",
    "commanderUpgradeTalent",
    "commanderInstantUpgradeEquipment",
    "startRally",
    "startLiberate",
    "commanderEquipSupply",
    "validateTransaction",
    "claimGoldSocialLink",
    "collectDailySubscription",
    "tapStoreButton",
    "signIn",
};

}  // namespace

ResearchRequirementsData::ResearchRequirementsData(const JsonNode& researches) {
    std::vector<std::pair<std::int32_t, JsonRef>> levels;
    // Throws std::invalid_argument when the table is not an object. Keys that are not numbers
    // share the type number 0.
    for (const auto& [key, value] : Object(researches, "\"researches\""))
        levels.emplace_back(KeyInt(key), JsonRef(value));
    Researches = SortedPairs<std::int32_t, JsonRef>::FromEntries(std::move(levels));
}

// A negative or non-numeric value reads as 0 through the node path, but one above the uint32 range
// throws std::overflow_error.
ResourceCenterLevel::ResourceCenterLevel(std::int32_t level, const JsonNode& jsonNode)
    : Level(level),
      InitialAmount(ConvertJson::ToUInt32(DictionaryExtensions::GetValue(jsonNode, "initialAmount"))),
      GatheringSpeed(ConvertJson::ToUInt32(DictionaryExtensions::GetValue(jsonNode, "gatheringSpeed"))) {}

std::optional<StoreTab> ParseStoreTab(std::string_view text) {
    for (std::size_t i = 0; i < kStoreTabNames.size(); ++i) {
        if (SameLetters(text, kStoreTabNames[i])) return static_cast<StoreTab>(i);
    }
    // Names are tried first, then a number: "4" and "04" give ConversionPath, "13" is past the
    // last tab and gives none. At most two digits are let through, so std::stoi cannot overflow.
    if (!text.empty() &&
        std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }) &&
        text.size() <= 2) {
        const int value = std::stoi(std::string(text));
        if (value < static_cast<int>(kStoreTabNames.size())) return static_cast<StoreTab>(value);
    }
    return std::nullopt;
}

AppsFlyerEvent::AppsFlyerEvent(std::string_view name, std::int32_t count, std::int32_t points)
    : Name(ParseName(name)), Count(count), Points(points) {}

std::string_view AppsFlyerEvent::NameOf(EventName name) {
    // A negative value becomes a huge index here, so the one bound check below covers both ends.
    const auto at = static_cast<std::size_t>(name);
    return at < kEventNames.size() ? kEventNames[at] : kEventNames[0];
}

std::int32_t AppsFlyerEvent::NameCount() {
    return static_cast<std::int32_t>(kEventNames.size());
}

AppsFlyerEvent::EventName AppsFlyerEvent::ParseName(std::string_view name) {
    // The match is exact, and its position is the enum value. An unknown name and "None" give the
    // same result, so a caller cannot tell them apart.
    const auto found = std::find(kEventNames.begin(), kEventNames.end(), name);
    return found == kEventNames.end() ? EventName::None
                                      : static_cast<EventName>(std::distance(kEventNames.begin(), found));
}

}  // namespace bluegray
