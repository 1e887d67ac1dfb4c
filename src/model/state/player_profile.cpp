// The public profile record's readers: the public-profile reply and the quick profile.
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/user.hpp"

namespace bluegray {
namespace {

// Folds an absent key and an explicit null into one nullptr, so callers test once. Code that must
// tell the two apart calls DictionaryExtensions::GetValue directly, as vip, titles and
// achievementsCategoriesData do below.
const JsonNode* ProfileKey(const JsonNode& json, std::string_view key) {
    const JsonNode* value = DictionaryExtensions::GetValue(json, key);
    return value != nullptr && !value->is_null() ? value : nullptr;
}

// The fallback covers only an absent or null key; any other value goes to ConvertJson::ToInt32,
// whatever its shape.
std::int32_t ProfileInt(const JsonNode& json, std::string_view key, std::int32_t missing = 0) {
    const JsonNode* value = ProfileKey(json, key);
    return value != nullptr ? ConvertJson::ToInt32(value) : missing;
}

}  // namespace

// Fields read behind an `if` keep their initial value when the key is absent or null, while those
// read straight through ProfileInt are overwritten with its fallback.
PlayerProfile::PlayerProfile(const JsonNode& json) {
    if (const JsonNode* id = ProfileKey(json, "id")) Id = ConvertJson::ToUInt64(id);
    // An absent vip leaves VipState untouched; a null or non-object one resets it to level 0,
    // inactive. {"level": 7, "active": 1} gives 7 and true, and an active of 2 counts as false.
    if (const JsonNode* vip = DictionaryExtensions::GetValue(json, "vip")) {
        VipState = {vip->is_object() ? ProfileInt(*vip, "level") : 0,
                    vip->is_object() && ProfileInt(*vip, "active") == 1};
    }
    if (const JsonNode* name = ProfileKey(json, "name")) Name = ConvertJson::ToString(name);
    if (const JsonNode* power = ProfileKey(json, "power")) Power = ConvertJson::ToInt64(power);
    // The enum needs its namespace here because the member of the same name hides it.
    PlayerSide = static_cast<bluegray::PlayerSide>(ProfileInt(json, "side"));

    // A titles value that is null or not a list still empties Titles, without an error.
    if (const JsonNode* titles = DictionaryExtensions::GetValue(json, "titles")) {
        Titles = {};
        if (titles->is_array()) {
            for (const JsonNode& title : titles->get_array()) {
                Titles.emplace_back(ProfileInt(title, "k"), ProfileInt(title, "titleId"));
            }
        }
    }

    const JsonNode* alliance = ProfileKey(json, "alliance");
    if (alliance != nullptr && alliance->is_object()) {
        if (const JsonNode* id = ProfileKey(*alliance, "id")) AllianceId = ConvertJson::ToInt32(id);
        if (const JsonNode* name = ProfileKey(*alliance, "name")) AllianceName = ConvertJson::ToString(name);
        if (const JsonNode* rank = ProfileKey(*alliance, "rank")) AllianceRank = ConvertJson::ToInt32(rank);
        if (const JsonNode* acronym = ProfileKey(*alliance, "acronym"))
            AllianceAcronym = ConvertJson::ToString(acronym);
        const JsonNode* country = ProfileKey(*alliance, "countryCode");
        // "XX" marks an alliance that sent no country. Without an alliance object this line is not
        // reached, and only AllianceId is written.
        AllianceCountryCode = country != nullptr ? ConvertJson::ToString(country) : "XX";
    } else {
        AllianceId = 0;
    }

    Avatar = static_cast<User::AvatarType>(ProfileInt(json, "avatarId"));
    Frame = static_cast<User::FrameType>(ProfileInt(json, "frameId"));
    if (const JsonNode* kingdom = ProfileKey(json, "kingdomId"))
        PlayerKingdomId = ConvertJson::ToInt32(kingdom);
    if (const JsonNode* castle = ProfileKey(json, "castleLevel")) CastleLevel = ConvertJson::ToInt32(castle);
    if (const JsonNode* country = ProfileKey(json, "countryCode"))
        PlayerCountryCode = ConvertJson::ToString(country);
    if (const JsonNode* killed = ProfileKey(json, "troopsKilled"))
        TroopsKilled = ConvertJson::ToUInt32(killed);

    if (const JsonNode* favourites = ProfileKey(json, "favoriteAchievements")) {
        // Unlike titles, a wrong shape here throws out of the constructor, so the caller gets no
        // profile at all.
        if (!favourites->is_array()) throw std::runtime_error("\"favoriteAchievements\": not a list");
        FavouriteAchievements = {};
        for (const JsonNode& favourite : favourites->get_array()) {
            // A missing taskId or type becomes -1, but a missing slot becomes 0, the same as a
            // real slot 0.
            FavouriteAchievements.push_back({ProfileInt(favourite, "taskId", -1),
                                             ProfileInt(favourite, "type", -1),
                                             ProfileInt(favourite, "slot")});
        }
    }

    if (const JsonNode* counts = DictionaryExtensions::GetValue(json, "achievementsCategoriesData")) {
        CompletedAchievements = {};
        // Null gives all four categories a count of 0. An object fills only the categories it
        // names: {"1": 12, "3": 4} leaves 2 and 4 without an entry, so absence and zero differ.
        // Keys outside 1 to 4 are ignored.
        for (std::int32_t category = 1; category <= 4; ++category) {
            const auto key = static_cast<Category>(category);
            if (counts->is_null()) {
                CompletedAchievements[key] = 0;
            } else if (counts->is_object()) {
                if (const JsonNode* count = ProfileKey(*counts, std::to_string(category)))
                    CompletedAchievements[key] = ConvertJson::ToInt32(count);
            }
        }
    }

    // Assigned on both paths, so a missing description ends up as empty text.
    const JsonNode* description = ProfileKey(json, "description");
    Description = description != nullptr ? ConvertJson::ToString(description) : std::string();
}

// Builds the quick profile from values already at hand, with no JSON; members not listed keep
// their defaults. The acronym and user name are neighbouring strings, so swapping them would still
// compile.
PlayerProfile::PlayerProfile(User::FrameType frame, User::AvatarType avatar, std::string allianceAcronym,
                             std::string userName, std::uint64_t userId, bluegray::PlayerSide userSide,
                             std::string allianceStatus, std::int32_t allianceId, std::string allianceName)
    : Id(userId),
      Name(std::move(userName)),
      Avatar(avatar),
      Frame(frame),
      PlayerSide(userSide),
      AllianceId(allianceId),
      AllianceName(std::move(allianceName)),
      AllianceAcronym(std::move(allianceAcronym)),
      AllianceStatus(std::move(allianceStatus)) {}

}  // namespace bluegray
