// The map record kinds: their JSON keys, names and sprite names.
#include "map/cache/map_cache_kinds.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/json/dictionary_extensions.hpp"
#include "map/definitions/monsters.hpp"
#include "map/ports/map_event_terms_port.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

namespace {

const JsonNode* Key(const JsonNode& json, std::string_view key) {
    return DictionaryExtensions::GetValue(json, key);
}

// A missing key leaves the field as it was, which is what lets an update carry only the changed
// keys. The cast lets one numeric reader fill enum fields too, such as a castle's side or avatar.
template <typename Read, typename Field>
void ReadIf(const JsonNode& json, std::string_view key, Field& field, Read read) {
    if (const JsonNode* node = Key(json, key)) field = static_cast<Field>(read(node));
}

std::int32_t Int(const JsonNode* node) {
    return ConvertJson::ToInt32(node);
}
std::uint32_t UInt(const JsonNode* node) {
    return ConvertJson::ToUInt32(node);
}
std::uint64_t Id(const JsonNode* node) {
    return ConvertJson::ToUInt64(node);
}
std::string CacheText(const JsonNode* node) {
    return ConvertJson::ToString(node);
}

// A server date of "key": unchanged when unreadable, `absent` when the key is missing.
void ReadDate(const JsonNode& json, std::string_view key, Clock::TimePoint& field,
              std::optional<Clock::TimePoint> absent) {
    const JsonNode* node = Key(json, key);
    if (node == nullptr) {
        // The caller chooses what a missing key means: a wonder passes kMinDateTime and so drops
        // its old end date, a fort passes nullopt and keeps it.
        if (absent) field = *absent;
        return;
    }
    if (auto date = Utils::GetDateValue(node)) field = *date;
}

// The theme's name with its first letter lower case, for the themes that have fort terms.
std::string ThemeName(EventTheme theme) {
    switch (theme) {
        case EventTheme::Halloween:
            return "halloween";
        case EventTheme::Christmas:
            return "christmas";
        case EventTheme::Chinese:
            return "chinese";
        case EventTheme::stPatrick:
            return "stPatrick";
        case EventTheme::easter:
            return "easter";
        case EventTheme::gettysburg:
            return "gettysburg";
        // The empty name is also the answer to HasEventTheme, so adding a theme above changes the
        // fort terms, map sprites and icons together.
        default:
            return {};
    }
}

std::string Lower(std::string text) {
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The middle part of the sprite names of the fort types that are numbered by level or type id.
// Types 1 and 2 are named by the callers and do not come here.
std::string FortTypeName(std::int32_t type) {
    switch (type) {
        case 3:
            return "fortsassaulthalloween";
        case 4:
            return "guardian";
        case 20:
            return "fortsassaultgeneric";
        default:
            return {};
    }
}

}  // namespace

EventTheme CurrentMapEventTheme() {
    const GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    return controller != nullptr ? controller->EventTheme.Value() : EventTheme::Generic;
}

// ---- buildings

void BuildingCacheResource::ConstructResource(const JsonNode& json) {
    MapCacheResource::ConstructResource(json);
    ReadIf(json, "allianceId", AllianceID, Int);
    if (const JsonNode* acronym = Key(json, "allianceAcronym")) {
        // The angle brackets are stored with the acronym, so "ABC" is kept as "<ABC>" and users of
        // the field add none.
        AllianceAcronym = fmt::format("<{}>", CacheText(acronym));
    } else if (AllianceID == 0) {
        // Relies on AllianceID having been read just above: an update with allianceId 0 and no
        // acronym clears the old one, while a building still in an alliance keeps it.
        AllianceAcronym.clear();
    }
    const JsonNode* name = Key(json, "allianceName");
    // Unlike the acronym, the name is emptied whenever its key is missing, whatever the alliance
    // id.
    AllianceName = name ? CacheText(name) : std::string();
    ReadIf(json, "watchtowerLevel", WatchtowerLevel, Int);
    ReadIf(json, "countryCode", BuildingCacheResource::CountryCode, CacheText);
    ReadIf(json, "allianceCountryCode", AllianceCountryCode, CacheText);
}

void CastleCacheResource::ConstructResource(const JsonNode& json) {
    BuildingCacheResource::ConstructResource(json);
    if (const JsonNode* id = Key(json, "id")) {
        try {
            OwnerID = Id(id);
        } catch (const std::exception& e) {
            // Only the id is given up: OwnerID keeps its former value and the rest of the castle
            // is still read.
            log::Warn("a castle's id does not parse: {}", e.what());
        }
    }
    ReadIf(json, "name", OwnerName, CacheText);
    ReadIf(json, "level", Level, Int);
    const JsonNode* from = Key(json, "fromKingdomId");
    // Reset to 0 when missing, so a value from an earlier update does not stay on the record.
    FromKingdomId = from ? Int(from) : 0;
    ReadIf(json, "power", Power, [](const JsonNode* n) { return ConvertJson::To_UInt64(n); });
    ReadIf(json, "side", PlayerSide, Int);
    ReadIf(json, "avatarId", Avatar, Int);
    ReadIf(json, "frameId", Frame, Int);
    const JsonNode* skin = Key(json, "activeSkin");
    SkinId = skin ? std::optional<std::string>(CacheText(skin)) : std::nullopt;
    if (const JsonNode* state = Key(json, "castleState")) {
        const std::string value = CacheText(state);
        // One state string sets all three flags, so at most one is true. Any other text clears
        // them all; a missing key leaves them alone.
        HasShield = value == "shield";
        HasFire = value == "fire";
        HasSmoke = value == "smoke";
    }
    // Read as a double and rounded to the nearest whole number, so 12.6 becomes 13.
    ReadIf(json, "kills", Kills, [](const JsonNode* n) { return std::llround(ConvertJson::ToDouble(n)); });
    TitleIds.clear();
    if (const JsonNode* titles = Key(json, "titles"); titles && titles->is_object()) {
        for (const auto& entry : titles->as_object()) {
            // The title object is keyed by numbers written as text: {"3": 7} gives the pair (3,
            // 7).
            TitleIds.emplace_back(ConvertJson::ToInt32(std::string_view(entry.key())), Int(&entry.value()));
        }
    }
}

void WonderCacheResource::ConstructResource(const JsonNode& json) {
    BuildingCacheResource::ConstructResource(json);
    if (const JsonNode* status = Key(json, "status")) {
        std::string text = CacheText(status);
        // Only the first letter is raised, so "firstOccupying" matches "FirstOccupying" below
        // while the capital inside the word has to be sent as such.
        if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        // The index is cast to WonderStatus, so this order must follow the enum's values. A text
        // that matches no row leaves Status unchanged.
        static constexpr std::string_view names[] = {"Protected", "Contested", "FirstOccupying", "Occupying"};
        for (int i = 0; i < 4; ++i) {
            if (text == names[i]) Status = static_cast<WonderStatus>(i);
        }
    }
    ReadDate(json, "expireAt", ExpireAt, kMinDateTime);
    ReadIf(json, "kingId", KingId, Id);
    ReadIf(json, "name", KingName, CacheText);
    ReadIf(json, "avatarId", AvatarId, Int);
    ReadIf(json, "frameId", FrameId, Int);
    ReadIf(json, "kingX", KingX, Int);
    ReadIf(json, "kingY", KingY, Int);
    ReadIf(json, "kingK", KingK, Int);
    ReadIf(json, "type", TypeId, Int);
}

std::string WonderCacheResource::GetSpriteName() const {
    if (TypeId == 0) return "map_grass_001";
    if (TypeId == 1) return "wonder";
    if (TypeId == 10) return "superWonder";
    if (TypeId >= 11 && TypeId <= 18) return "miniSuperWonder";
    if (TypeId >= 19 && TypeId <= 26) return "miniWonder";
    switch (TypeId) {
        case 27:
            return "ava-TownHall";
        case 28:
            return "ava-Stables";
        case 29:
            return "ava-Saloon";
        case 30:
            return "ava-BlockHouse";
        case 31: {
            // Calling an empty std::function throws, so zone 0 stands in until a provider is set.
            const std::int32_t zone = ZonePosition ? ZonePosition() : 0;
            const float inKingdomY =
                std::fmod(GridPosition.y, static_cast<float>(KingdomsHandler::KingdomHeight));
            // The bank's colour depends on the player's zone and the bank's place within its
            // kingdom. At y 100 zone 1 gives blue and zone 2 red; at y 600 it is the other way
            // round. Zone 0 falls on the "not 1" side: red below 512, blue from there on.
            const bool blue = inKingdomY < 512 ? zone == 1 : zone != 1;
            return std::string("ava-Bank") + "-" + (blue ? "blue" : "red");
        }
        case 32:
            return "ava-GeneralStore";
        case 33:
            return "ava-TrainStation";
        default:
            return {};
    }
}

std::string WonderCacheResource::GetName() const {
    // The name is the term of the type's own key, not the generic name with the id behind it.
    return texts::Term("WonderName" + std::to_string(TypeId));
}

std::string WonderCacheResource::GetMapName() const {
    // An occupied wonder shows the king's name above the alliance. The acronym already has its
    // brackets and no space follows it: "<ABC>Riders".
    if (!KingName.empty()) return KingName + "\n" + AllianceAcronym + AllianceName;
    if (TypeId == 10) return texts::Term("SuperWonderWonderNotOccupied");
    std::string text = texts::Term("WonderNotOccupied");
    static constexpr std::string_view placeholder = "{BUILDING_NAME}";
    // Only the first placeholder is replaced; a translation without one is returned as it stands.
    if (auto at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), GetName());
    return text;
}

// ---- resource fields and gatherings

void GatherPointCacheResource::ConstructResource(const JsonNode& json) {
    MapCacheResource::ConstructResource(json);
    ReadPosition(json);
    ReadIf(json, "level", Level, Int);
    if (const JsonNode* type = Key(json, "type")) {
        MapResourceId = Int(type);
        // The raw id and the type derived from it are set together, so a missing "type" leaves
        // both at their earlier values.
        MapResourceType = ResourcesTypes::GetMapGatherResourceType(MapResourceId);
    }
    ReadIf(json, "quantity", ResourceQuantity, Int);
    if (const JsonNode* items = Key(json, "items")) {
        // A missing key keeps the items, but a present value that is not an array, such as null,
        // clears them. A gathering differs: there such a value changes nothing.
        Items = items->is_array() ? std::optional<JsonNode>(*items) : std::nullopt;
    }
    ReadOutpostRuins(json);
    ReadIf(json, "expireAt", ExpireAt, Int);
    ReadIf(json, "id", MonumentId, Id);
}

void GatheringCacheResource::ConstructResource(const JsonNode& json) {
    MapCacheResource::ConstructResource(json);
    // Cleared before ReadOutpostRuins further down, so that the ruins of an earlier push do not
    // outlive an update without them.
    OutpostRuins.reset();
    ReadIf(json, "gatheringSpeed", Speed, [](const JsonNode* n) { return ConvertJson::ToFloat(n); });
    if (const JsonNode* type = Key(json, "resourceType")) {
        MapResourceId = Int(type);
        MapResourceType = ResourcesTypes::GetMapGatherResourceType(MapResourceId);
    }
    ReadIf(json, "resourceLevel", Level, Int);
    ReadIf(json, "userId", MapCacheResource::OwnerID, Id);
    ReadIf(json, "userName", OwnerName, CacheText);
    ReadIf(json, "amountLeft", AmountLeft, Int);
    ReadIf(json, "totalAmount", TotalAmount, Int);
    ReadIf(json, "userAllianceId", UserAllianceId, Int);
    ReadIf(json, "userAllianceAcronym", UserAllianceAcronym, CacheText);
    if (const JsonNode* troops = Key(json, "troops")) Troops = *troops;
    if (const JsonNode* items = Key(json, "items"); items && items->is_array()) Items = *items;
    ReadIf(json, "watchtowerLevel", WatchtowerLevel, Int);
    ReadOutpostRuins(json);
    const JsonNode* started = Key(json, "startedAt");
    // Without a start time the gathering counts as started at the moment this JSON is read, so
    // each such update moves the start forward.
    StartTime = started ? Utils::FromUnixTime(ConvertJson::ToInt64(started)) : Clock::UtcNow();
    ReadPosition(json);
    ReadIf(json, "expireAt", ExpireAt, Int);
    ReadIf(json, "monumentId", MonumentId, Id);
}

// ---- monsters and forts

void MonsterCacheResource::ConstructResource(const JsonNode& json) {
    MapCacheResource::ConstructResource(json);
    const JsonNode* level = Key(json, "level");
    // A missing level becomes -1 rather than the previous level, and the type lookup below then
    // runs with -1.
    Level = level ? Int(level) : -1;
    // Every value other than 2 is stored as 1; a missing key keeps the former kingdom type.
    if (const JsonNode* type = Key(json, "type")) MonsterKingdomType = Int(type) == 2 ? 2 : 1;
    const auto& monsters = Game::Instance().Monsters;
    // Needs Level and MonsterKingdomType already read. Without the monster definitions the type is
    // None, and the name is looked up from "None".
    Type = monsters ? monsters->GetMonsterType(Level, MonsterKingdomType) : MonsterType::None;
    // The name is fixed here with the theme of this moment; a later theme change reaches it only
    // when the record is constructed again.
    Name = Ports::Get<MapEventTermsPort>().MonsterTermTranslation(
        MonsterTypeName(Type), static_cast<std::int32_t>(CurrentMapEventTheme()), MonsterKingdomType == 2);
}

void MonsterFortCacheResource::ConstructResource(const JsonNode& json) {
    MapCacheResource::ConstructResource(json);
    const JsonNode* level = Key(json, "level");
    Level = level ? Int(level) : -1;
    if (const JsonNode* type = Key(json, "type")) {
        // TypeId keeps the id as sent because guardian names and sprites are numbered by it, while
        // Type holds the shared group that the switches below choose by.
        TypeId = Int(type);
        Type = GetFortType(TypeId);
    }
    ReadDate(json, "expireAt", ExpireAt, std::nullopt);
    // Has to come last, as it uses the level, the type and the type id read above. Like a
    // monster's name it stays until the next update, whereas GetSpriteName asks for the theme on
    // each call.
    Name = GetFortName(Type, Level, CurrentMapEventTheme(), TypeId);
}

std::int32_t MonsterFortCacheResource::GetFortType(std::int32_t typeId) {
    // The guardians share one type; every other id stands for itself (one the client does not know
    // draws as a plain fort without a name).
    constexpr std::int32_t kGuardian = 4;
    // Ids 4 to 19 all become 4, so 12 gives 4, while 20 stays 20.
    return IsGuardian(typeId) ? kGuardian : typeId;
}

bool MonsterFortCacheResource::HasEventTheme(EventTheme theme) {
    return !ThemeName(theme).empty();
}

std::int64_t MonsterFortCacheResource::GetRemainingTime() const {
    if (!HasExpireTimer()) return 0;
    // The cast drops the fraction, so 1.9 seconds left reads as 1 and the last part of a second
    // already reads as 0.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(ExpireAt - Clock::ServerNow()).count();
    return std::max<std::int64_t>(0, left);
}

std::string MonsterFortCacheResource::GetSpriteName() const {
    return GetFortMapSpriteName(Type, Level, CurrentMapEventTheme(), TypeId);
}

std::string MonsterFortCacheResource::GetSpecificThemeSpriteName(EventTheme theme) const {
    return GetFortMapSpriteName(Type, Level, theme, TypeId);
}

// The theme matters for type 1 only, giving "MonsterForthalloween" or plain "MonsterFort" for a
// theme without a name. Types 3 and 20 append the level and guardians the type id, so id 12 gives
// "GuardianName12".
std::string MonsterFortCacheResource::GetFortNameTerm(std::int32_t type, std::int32_t level, EventTheme theme,
                                                      std::int32_t typeId) {
    switch (type) {
        case 1:
            return "MonsterFort" + ThemeName(theme);
        case 2:
            return "SuperWonderMonsterFort";
        case 3:
            return "MonsterFortsAssaultHalloween" + std::to_string(level);
        case 4:
            return "GuardianName" + std::to_string(typeId);
        case 20:
            return "MonsterFortsAssaultGeneric" + std::to_string(level);
        default:
            return {};
    }
}

std::string MonsterFortCacheResource::GetFortName(std::int32_t type, std::int32_t level, EventTheme theme,
                                                  std::int32_t typeId) {
    const std::string term = GetFortNameTerm(type, level, theme, typeId);
    // An empty key is not looked up, so a type without a term has an empty name.
    return term.empty() ? std::string() : texts::Term(term);
}

// The suffix is the theme for type 1, the level for types 3 and 20 and the type id for guardians:
// "map_fort_halloween", "map_fort_fortsassaultgeneric_2", "map_fort_guardian_12". Theme names are
// lowered, so stPatrick gives "map_fort_stpatrick". Types not listed get the plain fort.
std::string MonsterFortCacheResource::GetFortMapSpriteName(std::int32_t type, std::int32_t level,
                                                           EventTheme theme, std::int32_t typeId) {
    switch (type) {
        case 1:
            // The Chinese theme has a name term and an icon but no map sprite of its own.
            return theme == EventTheme::Chinese || !HasEventTheme(theme)
                       ? "map_fort"
                       : "map_fort_" + Lower(ThemeName(theme));
        case 2:
            return "map_fort_super";
        case 3:
        case 20:
            return "map_fort_" + FortTypeName(type) + "_" + std::to_string(level);
        case 4:
            return "map_fort_" + FortTypeName(type) + "_" + std::to_string(typeId);
        default:
            return "map_fort";
    }
}

std::string MonsterFortCacheResource::GetFortUISpriteName(std::int32_t type, std::int32_t level,
                                                          EventTheme theme) {
    switch (type) {
        case 1:
            // The icons have their own exception: here Christmas falls back to the plain icon,
            // while Chinese, plain on the map, has one. The theme goes in front, as in
            // "easter_fort_icon".
            return theme == EventTheme::Christmas || !HasEventTheme(theme)
                       ? "fort_icon"
                       : Lower(ThemeName(theme)) + "_fort_icon";
        case 2:
            return "fort_icon_super";
        case 3:
        case 20:
            // No underscore before the level, unlike the map sprite:
            // "fort_icon_fortsassaultgeneric2".
            return "fort_icon_" + FortTypeName(type) + std::to_string(level);
        case 4:
            // One icon serves all guardians, which is why this method takes no type id.
            return "fort_icon_" + FortTypeName(type);
        default:
            return "fort_icon";
    }
}

// ---- alliance resource centres and wagons

void ResourceCenterCacheResource::ConstructResource(const JsonNode& json) {
    MapCacheResource::ConstructResource(json);
    ReadIf(json, "allianceId", AllianceID, UInt);
    ReadIf(json, "finishAt", FinishAt, UInt);
    ReadIf(json, "speed", Speed, UInt);
    ReadIf(json, "amountLeft", AmountLeft, UInt);
    ReadIf(json, "resourceType", ResourceId, UInt);
    ReadIf(json, "expireAt", ExpireAt, UInt);
    ReadIf(json, "gatherers", Gatherers, UInt);
    ReadIf(json, "level", Level, Int);
    // The owner's name is rebuilt only when "name" is present, as "<ABC> Riders" or without
    // brackets when the acronym is missing. An acronym sent alone changes nothing.
    if (const JsonNode* name = Key(json, "name")) {
        const JsonNode* acronym = Key(json, "acronym");
        OwnerName = acronym ? fmt::format("<{}> {}", CacheText(acronym), CacheText(name)) : CacheText(name);
    }
    // GetQuantity takes AmountLeft as the stock at UpdatedAt, so the two belong together.
    if (const JsonNode* updated = Key(json, "updatedAt"))
        UpdatedAt = Utils::FromUnixTime(ConvertJson::ToInt64(updated));
}

std::string ResourceCenterCacheResource::GetMapSpriteName() const {
    switch (ResourceId) {
        case 1:
            return "map_resource_center_cotton";
        case 2:
            return "map_resource_center_wood";
        case 3:
            return "map_resource_center_iron";
        case 4:
            return "map_resource_center_food";
        case 5:
            return "map_resource_center_greenbacks";
        default:
            return "0";
    }
}

std::uint32_t ResourceCenterCacheResource::GetQuantity() const {
    const double seconds = std::chrono::duration<double>(Clock::UtcNow() - UpdatedAt).count();
    // Whole units only: with 1000 left, speed 3 and 100.5 seconds passed, 301.5 is cut to 301 and
    // 699 remain.
    const double gathered = std::trunc(seconds * Speed);
    // Compared before subtracting, because converting a negative double to an unsigned integer is
    // undefined.
    return gathered >= AmountLeft ? 0u : static_cast<std::uint32_t>(AmountLeft - gathered);
}

void WagonCacheResource::ConstructResource(const JsonNode& json) {
    MapCacheResource::ConstructResource(json);
    // Inside this class the name means the wagon's own 32-bit field, which hides the base's; code
    // holding a MapCacheResource does not see this value.
    ReadIf(json, "userId", OwnerID, UInt);
    ReadIf(json, "pointsRemaining", Points, UInt);
    ReadIf(json, "allianceId", OwnerAllianceID, UInt);
}

}  // namespace bluegray
