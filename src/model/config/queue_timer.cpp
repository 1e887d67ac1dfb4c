// Queue timers: finish times on the device's local clock, descriptions and server names per kind.
#include "model/config/queue_timer.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/incoming_march.hpp"

#include "foundation/engine/ports.hpp"
#include "model/ports/buildings_port.hpp"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/engine/ports.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/config/convert_json.hpp"
#include "model/ports/research_names_port.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

using texts::Term;

// The city-view action metric hook; the metrics subsystem does nothing with these texts.
void Log_ActionCityView(std::string_view /*action*/, std::string_view /*detail*/) {}

// Takes its own copy of the text and lowers it in place, so the caller's string stays as it was.
std::string Lower(std::string text) {
    // std::tolower accepts only values of unsigned char or EOF. Taking each char as unsigned char
    // keeps the bytes of accented letters, which can be negative as plain char, inside that range.
    // The work goes byte by byte, so a letter made of several bytes is not lowered as one unit.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string ShortForm(float x, float y) {
    return KingdomsHandler::GetDisplayCoordinatesString(x, y);
}

// Whole seconds from `from` to `to`, truncated toward zero and held within the int range.
template <typename TimePoint>
std::int32_t WholeSecondsBetween(TimePoint from, TimePoint to) {
    // The cast drops the fraction toward zero on both sides: 2.9 seconds read as 2, and half a
    // second past the finish reads as 0, not -1.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
    // The count is held in 64 bits until it has been clamped, since a plain narrowing could flip
    // the sign. A gap of 3,000,000,000 seconds gives 2,147,483,647, and a very old finish time
    // gives the lowest int32 value, which still reads as finished.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        seconds, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// ---- QueueTimer

QueueTimer::QueueTimer() : m_FinishTime(kMinDateTime.time_since_epoch()) {}

// Delegating to the default constructor first gives the finish time and the real time a defined
// value, so JSON with none of these keys yields a timer that is long over rather than one with
// random contents.
QueueTimer::QueueTimer(const JsonNode& json) : QueueTimer() {
    for (std::string_view key : {"time_left", "timeLeft"}) {
        if (const JsonNode* value = DictionaryExtensions::GetValue(json, key)) {
            // During construction the call reaches QueueTimer's own setter, even when a derived
            // timer is being built. With "time_left" 30 and "timeLeft" 20 the setter runs twice,
            // and the timer ends 20 seconds from now.
            TimeLeft(ConvertJson::ToInt32(value));
        }
    }
    // The real time is stored as it comes, with no link to the clock; it does not shrink as the
    // timer runs.
    for (std::string_view key : {"real_time", "realTime"}) {
        if (const JsonNode* value = DictionaryExtensions::GetValue(json, key)) {
            m_RealTime = ConvertJson::ToInt32(value);
        }
    }
}

// The time left counts from the moment of this call, so a timer built late from an old number ends
// late by the same delay.
QueueTimer::QueueTimer(std::int32_t timeLeft, std::int32_t realTime) : QueueTimer() {
    TimeLeft(timeLeft);
    m_RealTime = realTime;
}

// Nothing is cached, so two reads in a row may differ. After TimeLeft(30), a read 0.2 seconds
// later finds 29.8 seconds and returns 29.
std::int32_t QueueTimer::TimeLeft() const {
    return WholeSecondsBetween(Clock::LocalNow(), m_FinishTime);
}

// Stores a moment and not a count, which is why no update per frame is needed. Zero makes the
// timer finish now, as ExpireTimer does, and a negative value puts the finish in the past.
void QueueTimer::TimeLeft(std::int32_t value) {
    m_FinishTime = Clock::LocalNow() + std::chrono::seconds(value);
}

void QueueTimer::Log() const {
    Log_ActionCityView("Request Help", "Request Help Build");
}

// ---- UpgradeBuildingTimer

UpgradeBuildingTimer::UpgradeBuildingTimer(std::uint8_t index) : m_Index(index) {}

// The base constructor has already set the times when this body runs. The description comes last
// because it is made from the type and level read just above it.
UpgradeBuildingTimer::UpgradeBuildingTimer(const JsonNode& json, std::uint8_t index)
    : QueueTimer(json), m_Index(index) {
    m_TileId = ConvertJson::ToByte(DictionaryExtensions::GetValue(json, "tile_id"));
    m_TypeId = ConvertJson::ToByte(DictionaryExtensions::GetValue(json, "type_id"));
    m_Level = ConvertJson::ToByte(DictionaryExtensions::GetValue(json, "level"));
    m_HelpsRequested = ConvertJson::ToUInt16(DictionaryExtensions::GetValue(json, "helps_requested"));
    m_HelpsReceived = ConvertJson::ToUInt16(DictionaryExtensions::GetValue(json, "helps_received"));
    // The text is fixed here, so later changes to m_TypeId, m_Level or the language do not reach
    // it. std::to_string widens the byte to int, so level 7 is written as the digit 7 and not as a
    // control character.
    m_Description = Term("BuildingProgressBar") + " " + Ports::Get<BuildingsPort>().BuildingName(m_TypeId) +
                    " " + Lower(Term("Level")) + " " + std::to_string(m_Level);
}

// The first builder slot carries no number: index 0 or 1 gives "upgrade", index 2 gives
// "upgrade2". GetVideoAdStringType passes on the same string, so a change here changes both names.
std::string UpgradeBuildingTimer::GetStringType() const {
    return m_Index < 2 ? std::string("upgrade") : "upgrade" + std::to_string(m_Index);
}

void UpgradeBuildingTimer::Log() const {
    Log_ActionCityView("Request Help", "Request Help Build");
}

// Only index 2 selects the title of the second queue; index 0, as well as 1, falls to the first
// one.
std::string UpgradeBuildingTimer::GetQueueDisplayTitle() const {
    return m_Index == 2 ? Term("Building2ndQueueCategory") : Term("BuildingQueueCategory");
}

// ---- Research

ResearchTimer::ResearchTimer(const JsonNode& researchTimerObject, std::uint8_t index)
    : QueueTimer(researchTimerObject), Index(index) {
    // Zero stands for no research type here, which is what lets the next step fall back to the
    // other key.
    TypeId = ConvertJson::ToByte(DictionaryExtensions::GetValue(researchTimerObject, "type"));
    if (TypeId == 0)
        TypeId = ConvertJson::ToByte(DictionaryExtensions::GetValue(researchTimerObject, "what"));
    Level = ConvertJson::ToByte(DictionaryExtensions::GetValue(researchTimerObject, "level"));
    HelpsRequested =
        ConvertJson::ToUInt16(DictionaryExtensions::GetValue(researchTimerObject, "helps_requested"));
    HelpsReceived =
        ConvertJson::ToUInt16(DictionaryExtensions::GetValue(researchTimerObject, "helps_received"));
    // Goes to _description and not to the base's m_Description, because this class overrides
    // Description() to read its own field. Code that writes m_Description directly would not
    // change what is shown.
    _description = Term("Research") + " " + Ports::Get<ResearchNamesPort>().ResearchName(TypeId) + " " +
                   Term("Level") + " " + std::to_string(Level);
}

// Same numbering as the building queues: index 1, the default for a bare timer, gives "research",
// and index 2 gives "research2".
std::string ResearchTimer::GetStringType() const {
    return Index < 2 ? std::string("research") : "research" + std::to_string(Index);
}

void ResearchTimer::Log() const {
    Log_ActionCityView("Request Help", "Request Help Research");
}

// Picks the title by the queue alone, so an idle placeholder that has no research type still gets
// a title.
std::string ResearchTimer::GetQueueDisplayTitle() const {
    return Index == 2 ? Term("Research2ndQueueCategory") : Term("ResearchQueueCategory");
}

// ---- Troops

TrainTroopsTimer::TrainTroopsTimer(const JsonNode& json) : QueueTimer(json) {
    m_TypeId = ConvertJson::ToByte(DictionaryExtensions::GetValue(json, "type"));
    m_Tier = ConvertJson::ToByte(DictionaryExtensions::GetValue(json, "tier"));
    m_Amount = ConvertJson::ToUInt32(DictionaryExtensions::GetValue(json, "amount"));
    // The presence of the key decides, and its value is not read. This must come before the
    // description, which has a different form for upgrades and for training.
    if (DictionaryExtensions::GetValue(json, "upgradeFrom") != nullptr) IsUpgrade = true;
    const std::string troopName = TroopTypes::Name(m_TypeId);
    if (IsUpgrade) {
        // The amount is filled in first and the troop name into the result, so the translated term
        // may hold the two placeholders in either order. The braces widen the 32-bit amount
        // without loss to the 64-bit type passed to FormatNumber.
        m_Description = Utils::ReplaceAll(Utils::ReplaceAll(Term("UpgradeTroopProgressBar"), "{TROOP_AMOUNT}",
                                                            Utils::FormatNumber(std::uint64_t{m_Amount})),
                                          "{TROOP_TYPE}", troopName);
    } else {
        // Training joins its parts in a fixed order and writes the amount as plain digits, unlike
        // the upgrade text, which sends it through FormatNumber.
        m_Description = Term("TrainingProgressBar") + " " + std::to_string(m_Amount) + " " + troopName + " " +
                        Term("Troops");
    }
}

// IsAvAHeal is not read from the JSON. It stays false, and GetStringType answers "healTroops",
// until the owner of the timer sets it.
HealTroopsTimer::HealTroopsTimer(const JsonNode& json) : QueueTimer(json) {
    m_Amount = ConvertJson::ToUInt32(DictionaryExtensions::GetValue(json, "amount"));
    m_HelpsRequested = ConvertJson::ToUInt16(DictionaryExtensions::GetValue(json, "helps_requested"));
    m_HelpsReceived = ConvertJson::ToUInt16(DictionaryExtensions::GetValue(json, "helps_received"));
    // An amount of 0, as when the key carries no count, replaces the placeholder with nothing, so
    // the text does not show a zero.
    m_Description =
        Utils::ReplaceAll(Term("HealProgressBar"), "{AMOUNT}",
                          m_Amount == 0 ? std::string() : Utils::FormatNumberKilo(std::uint64_t{m_Amount}));
}

void HealTroopsTimer::Log() const {
    Log_ActionCityView("Request Help", "Request Help Troops");
}

// Builds its text as the healing timer does, but the class overrides neither type string, so both
// stay empty as in QueueTimer.
LiberateTroopsTimer::LiberateTroopsTimer(const JsonNode& json) : QueueTimer(json) {
    Amount = ConvertJson::ToUInt32(DictionaryExtensions::GetValue(json, "amount"));
    m_Description =
        Utils::ReplaceAll(Term("LiberationProgressBar"), "{AMOUNT}",
                          Amount == 0 ? std::string() : Utils::FormatNumberKilo(std::uint64_t{Amount}));
}

// ---- Marches and gatherings

MarchTimer::MarchTimer(const JsonNode& json) : QueueTimer(json) {
    // The id is read as 64 bits, the full width of m_MarchID.
    m_MarchID = ConvertJson::To_UInt64(DictionaryExtensions::GetValue(json, "id"));
    // Coordinates arrive as whole numbers and are kept as floats for GridVector. A float holds
    // whole numbers exactly up to 16,777,216, so map positions below that lose nothing.
    m_DestinationCoord = {
        static_cast<float>(ConvertJson::ToInt32(DictionaryExtensions::GetValue(json, "xFinish"))),
        static_cast<float>(ConvertJson::ToInt32(DictionaryExtensions::GetValue(json, "yFinish")))};
    m_MarchType = ConvertJson::ToInt32(DictionaryExtensions::GetValue(json, "type"));
    // Must follow the destination and the type, since both go into the text.
    SetDescription();
}

// For marches whose data is already at hand. It ends in the same SetDescription as the JSON
// constructor, so both ways give the same text for the same march.
MarchTimer::MarchTimer(std::uint64_t marchId, GridVector destination, std::int32_t marchType,
                       std::int32_t timeLeft, std::int32_t realTime)
    : QueueTimer(timeLeft, realTime),
      m_MarchID(marchId),
      m_DestinationCoord(destination),
      m_MarchType(marchType) {
    SetDescription();
}

// Runs only from the two constructors. Changing m_DestinationCoord or m_MarchType afterwards
// leaves the old description in place.
void MarchTimer::SetDescription() {
    const std::string coordinates = ShortForm(m_DestinationCoord.x, m_DestinationCoord.y);
    switch (static_cast<March::Type>(m_MarchType)) {
        // The kinds of return march share one text, as the player only needs to know where the
        // troops are heading. A new returning kind has to be added to this group, or it is
        // described as marching out.
        case March::Type::Return:
        case March::Type::ScoutReturn:
        case March::Type::ReturningAttack:
        case March::Type::ReturningTrade:
        case March::Type::ReturningAttackMonster:
        case March::Type::ReturningReinforce:
            m_Description = Term("ReturningTo") + " " + coordinates;
            break;
        case March::Type::Trade:
            m_Description = Term("SendingResourceTo") + " " + coordinates;
            break;
        case March::Type::Reinforce:
            m_Description = Term("Reinforcing") + " " + coordinates;
            break;
        // The one text without coordinates: the rally term stands alone.
        case March::Type::Rally:
            m_Description = Term("RallyStartedAgainstEnemyMessageTitle");
            break;
        // Catches outgoing kinds with no wording of their own, and also type numbers this switch
        // does not list, so the description is never left empty for want of a case.
        default:
            m_Description = Term("MarchingTo") + " " + coordinates;
            break;
    }
}

GatheringTimer::GatheringTimer(const JsonNode& json) : QueueTimer(json) {
    // "id" wins when it is present; "gatheringId" is looked up only when it is missing.
    const JsonNode* id = DictionaryExtensions::GetValue(json, "id");
    GatheringId =
        ConvertJson::To_UInt64(id != nullptr ? id : DictionaryExtensions::GetValue(json, "gatheringId"));
    const std::int32_t x = ConvertJson::ToInt32(DictionaryExtensions::GetValue(json, "x"));
    const std::int32_t y = ConvertJson::ToInt32(DictionaryExtensions::GetValue(json, "y"));
    // The general word is the fallback: it stays when "resource_type" is missing and when the type
    // maps to a kind without a case below.
    std::string resourceName = Term("Resources");
    if (const JsonNode* resourceType = DictionaryExtensions::GetValue(json, "resource_type")) {
        const std::int32_t type = ConvertJson::ToInt32(resourceType);
        using Type = MapCacheResource::ResourceType;
        // The raw number is first mapped to a gathering kind, so the cases below deal with kinds
        // and not with server numbers.
        switch (ResourcesTypes::GetMapGatherResourceType(type)) {
            case Type::Stone:
                resourceName = Term("StoneResource");
                break;
            case Type::Wood:
                resourceName = Term("WoodResource");
                break;
            case Type::Iron:
                resourceName = Term("IronResource");
                break;
            case Type::Food:
                resourceName = Term("FoodResource");
                break;
            case Type::Silver:
                resourceName = Term("SilverResource");
                break;
            case Type::Monument:
                // Uses the raw type, not the mapped kind: the kind only says that this is a
                // monument, while the name depends on which one.
                resourceName = ResourcesTypes::GetMonumentName(type);
                break;
            case Type::Wagon:
                resourceName = Term("AvaBuildingNameBlacksmithWagon");
                break;
            default:
                break;
        }
    }
    // The resource and the place are joined as "name: coordinates"; the time left is not part of
    // the text.
    m_Description = resourceName + ": " + ShortForm(static_cast<float>(x), static_cast<float>(y));
}

// ---- Rallies

StartRallyTimer::StartRallyTimer(std::shared_ptr<Rally> rally) : ActiveRally(std::move(rally)) {
    // The phase of the rally is settled once, here. When the rally moves on, for instance from
    // waiting to marching, this timer keeps its old text and finish time, so a new one has to be
    // built. Without a rally, or with one whose march is over, the time left stays 0 and the
    // description empty.
    std::int32_t timeLeft = 0;
    if (ActiveRally) {
        const Rally& r = *ActiveRally;
        // One reading of the clock serves all phases, so the checks and the remaining time cannot
        // disagree.
        const Clock::TimePoint now = Clock::ServerNow();
        // The exact start moment still counts as not started, with 0 seconds left. The order of
        // the checks matters: waiting for members is considered only once the start has passed,
        // and the march only when nobody is waited for.
        if (!(now > r.StartTime)) {
            m_Description = Term("RallyStartsProgressBar");
            timeLeft = WholeSecondsBetween(now, r.StartTime);
            log::Info("** Rally not started: {}", Utils::FormatTime(static_cast<double>(timeLeft)));
        } else if (r.WaitingForMembers) {
            for (const auto& [id, member] : *r.Members) {
                // The slowest member decides: marches with 40, 95 and 10 seconds left give 95.
                // Members without a march are skipped, and since the count starts at 0, marches
                // already over cannot make it negative.
                if (member.March) timeLeft = std::max(timeLeft, member.March->TimeLeft());
            }
            const auto& user = Game::Instance().m_User;
            // With no user or no owner known, the rally counts as somebody else's and the
            // joined-player text is used.
            const bool ownRally = user && r.Owner && r.Owner->ID == user->Id;
            m_Description =
                ownRally ? Term("RallyTimerEndedWaitingMessage") : Term("RallyJoinWaitingForPlayersMessage");
            log::Info("** Rally started but waiting for members: {}",
                      Utils::FormatTime(static_cast<double>(timeLeft)));
        } else if (!(now > r.RallyMarchEndTime)) {
            // A rally without a target falls back to a default GridVector, so a description can
            // still be built.
            const GridVector target = r.Target ? r.Target->Coordinates : GridVector{};
            m_Description =
                fmt::format("{} {}", Term("MarchingTo"),
                            KingdomsHandler::GetDisplayCoordinatesWithKingdomString(target.x, target.y));
            timeLeft = WholeSecondsBetween(now, r.RallyMarchEndTime);
            log::Info("** Rally already started: {}", Utils::FormatTime(static_cast<double>(timeLeft)));
        }
        // Rally minutes become seconds, so 5 gives 300. It is set in every phase, even when the
        // time left is counted to something other than the start.
        m_RealTime = r.Minutes * 60;
    }
    // The seconds were measured on the server clock, but the finish is pinned to the local clock
    // that TimeLeft() reads. Passing a duration rather than a moment keeps an offset between the
    // clocks out: 90 seconds left on the server become local now plus 90.
    TimeLeft(timeLeft);
}

// ---- Tavern chests

TavernChestTimer::TavernChestTimer(TavernState::ChestKind kind) : Kind(kind) {
    // Any kind other than Secret is treated as the mystery chest, here and in the name methods
    // below.
    m_Description = kind == TavernState::ChestKind::Secret ? Term("TavernSecretChestTitle")
                                                           : Term("TavernMysteryChestTitle");
}

// Delegates for the title and then adds the times. The shorter constructor leaves the finish time
// unset, so its timer reads as finished.
TavernChestTimer::TavernChestTimer(TavernState::ChestKind kind, bool chestIsAvailableForFree,
                                   std::int32_t timeLeft, std::int32_t realTime)
    : TavernChestTimer(kind) {
    ChestIsAvailableForFree = chestIsAvailableForFree;
    TimeLeft(timeLeft);
    m_RealTime = realTime;
}

// The names follow silver and gold while the kinds and titles say secret and mystery: Secret is
// silver, the other kind gold.
std::string TavernChestTimer::GetStringType() const {
    return Kind == TavernState::ChestKind::Secret ? "tavernSilverChest" : "tavernGoldChest";
}

std::string TavernChestTimer::GetVideoAdStringType() const {
    return Kind == TavernState::ChestKind::Secret ? "tavernSilverChestVideoAd" : "tavernGoldChestVideoAd";
}

// The flag chooses between two icon sets and the kind picks the icon within the set, so both sets
// need a silver and a gold entry.
std::string TavernChestTimer::IconName(bool newTavernEnabled) const {
    if (Kind == TavernState::ChestKind::Secret) {
        return newTavernEnabled ? "silver_chest_closed" : "silver_crate_icon";
    }
    return newTavernEnabled ? "gold_chest_closed" : "gold_crate_icon";
}

// ---- Missions

DailyQuestTimer::DailyQuestTimer(const JsonNode& json) : QueueTimer(json) {
    // The title is the same for every quest of this kind; only the times come from the JSON. The
    // two timers below work alike.
    m_Description = Term("DailyQuest");
}
AllianceQuestTimer::AllianceQuestTimer(const JsonNode& json) : QueueTimer(json) {
    m_Description = Term("AllianceQuest");
}
VipQuestTimer::VipQuestTimer(const JsonNode& json) : QueueTimer(json) {
    m_Description = Term("VipQuest");
}

// ---- Alliance research

AllianceResearchTimer::AllianceResearchTimer(const JsonNode& json) : QueueTimer(json) {
    ResearchType = ConvertJson::ToInt32(DictionaryExtensions::GetValue(json, "type"));
    ResearchLevel = ConvertJson::ToInt32(DictionaryExtensions::GetValue(json, "level"));
    // The title comes from the game's definitions, so these must be loaded before a running
    // alliance research is parsed.
    const auto& definitions = Game::Instance().AllianceResearchDefinitions;
    const auto found = definitions.find(ResearchType);
    // An entry that exists but holds no definition is treated like a missing one. The exception
    // leaves the constructor, so no half-described timer comes into being.
    if (found == definitions.end() || !found->second) {
        throw std::out_of_range("No alliance research definition of type " + std::to_string(ResearchType));
    }
    m_Description = found->second->GetResearchTitle() + " " + Term("AllianceResearchLevel") + " " +
                    std::to_string(ResearchLevel);
}

// The base default constructor runs, so the finish time stays unset and the timer reads as
// finished, which suits an idle queue.
AllianceResearchDonationsTimer::AllianceResearchDonationsTimer() {
    const Game& game = Game::Instance();
    // Missing donation data or settings count as 0, so the text can be built before either has
    // arrived. The numbers are a snapshot and do not follow later donations.
    const std::int32_t current =
        game.AllianceResearchDonated ? game.AllianceResearchDonated->DonateChances.ChanceAmount() : 0;
    const std::int32_t maximum =
        game.AllianceResearchSettings ? game.AllianceResearchSettings->GetMaxDonateChances() : 0;
    m_Description = Utils::ReplaceAll(Utils::ReplaceAll(Term("AllianceResearchQueueIdle"), "{CURRENT}",
                                                        Utils::FormatNumber(std::int64_t{current})),
                                      "{MAX}", Utils::FormatNumber(std::int64_t{maximum}));
}

// Sets the times only. The description stays empty until the caller gives one.
AllianceResearchDonationsTimer::AllianceResearchDonationsTimer(std::int32_t timeLeft, std::int32_t realTime)
    : QueueTimer(timeLeft, realTime) {}

// ---- Commander equipment

UpgradeHeroEquipmentTimer::UpgradeHeroEquipmentTimer(const JsonNode& json) : QueueTimer(json) {
    // The equipment's id and level sit inside "details", while the help counters and times are on
    // the outer object.
    const JsonNode* details = DictionaryExtensions::GetValue(json, "details");
    EquipmentId = ConvertJson::ToByte(DictionaryExtensions::GetValue(details, "id"));
    Level = ConvertJson::ToByte(DictionaryExtensions::GetValue(details, "level"));
    HelpsRequested = ConvertJson::ToUInt16(DictionaryExtensions::GetValue(json, "helps_requested"));
    HelpsReceived = ConvertJson::ToUInt16(DictionaryExtensions::GetValue(json, "helps_received"));
    const auto definition = FindEquipmentItemDefinition(EquipmentId);
    // The term key is put together at run time, so each slot type needs a matching
    // "EquipmentType_" text. An unknown piece leaves that part of the description empty and does
    // not stop the timer.
    const std::string type = definition ? Term("EquipmentType_" + definition->ItemType.str()) : std::string();
    m_Description =
        Utils::ReplaceAll(Utils::ReplaceAll(Term("EquipmentUpgradeProcessBar"), "{EQUIPMENT_TYPE}", type),
                          "{EQUIPMENT_LEVEL}", Utils::FormatNumber(std::int64_t{Level}));
}

void UpgradeHeroEquipmentTimer::Log() const {
    Log_ActionCityView("Request Help", "Request Help Upgrade Equipment");
}

// ---- Builder slot record

UpgradeTimer::UpgradeTimer(const JsonNode& json) {
    // Reads the snake_case keys only, without the camelCase spellings QueueTimer also accepts. The
    // time is kept as the plain number received, so it grows stale unless the record is read
    // again.
    tileId = ConvertJson::ToUInt16(DictionaryExtensions::GetValue(json, "tile_id"));
    typeId = ConvertJson::ToUInt16(DictionaryExtensions::GetValue(json, "type_id"));
    level = ConvertJson::ToUInt16(DictionaryExtensions::GetValue(json, "level"));
    timeLeft = ConvertJson::ToInt32(DictionaryExtensions::GetValue(json, "time_left"));
    realTime = ConvertJson::ToInt32(DictionaryExtensions::GetValue(json, "real_time"));
    helpsRequested = ConvertJson::ToInt32(DictionaryExtensions::GetValue(json, "helps_requested"));
    helpsReceived = ConvertJson::ToInt32(DictionaryExtensions::GetValue(json, "helps_received"));
}

}  // namespace bluegray
