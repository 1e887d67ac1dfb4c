// The logged-in player's own record: identity, map position, power, side, avatar and frame,
// kingdom and kingdom pass, alliance membership and titles, with its public-profile mirror.
//
// Points of attention:
// - UpdateUserData reads the login reply's (and the refresh push's) "user" object tolerantly. An
//   error at one key (an "id" that is not a whole unsigned number, an unreadable "createdAt", a
//   number out of range) stops the update there: earlier steps keep their effect, later ones are
//   skipped, and the error, naming the key, goes to the log and the crash reporter. It never
//   reaches the caller.
// - Some keys keep the old value when absent ("id", "power", "name", "source", "createdAt",
//   "allianceAcronym"); that is meant for refreshing the same player. A login of another player
//   starts from a new record (Game::SetUserFromLogin), so nothing of the previous player survives.
// - Main thread only (pushes reach it through the main-thread queue).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "foundation/engine/process_hook.hpp"
#include "foundation/text/player_side.hpp"

#include "model/state/achievement_records.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

struct KingdomPassData {
    bool IsActive = false;
    std::int32_t OriginalKingdomId = 0;
    Clock::TimePoint ExpireAt = kMinDateTime;
};

class PlayerProfile;

class User {
  public:
    enum class AvatarType : std::int32_t {
        None = 0,
        Type1,
        Type2,
        Type3,
        Type4,
        Type5,
        Type6,
        Type7,
        Type8,
        Type9
    };
    enum class FrameType : std::int32_t { None = 0, Type1, Type2, Type3, Type4, Type5, Type6 };

    User() = default;
    explicit User(const JsonNode& json);

    void UpdateUserData(const JsonNode& json);
    // The update, keeping the kingdom pass and the profile object the record had.
    void UpdateUserData(const JsonNode& json, KingdomPassData existingKingdomPass,
                        std::shared_ptr<bluegray::PlayerProfile> playerProfile);

    // From the server's kingdom pass object: "fromKingdomId" makes the pass active, "expireAt" its end.
    void SetKingdomPass(const JsonNode& data);
    // The pass of the alliance-versus-alliance battlefield: for a player in a kingdom from 512 up,
    // active until 10 minutes after the event's finish while the model holds the event.
    void SetKingdomPass();
    void SetAllianceName(std::string name);
    void SetOriginalKingdomId(std::int32_t id) { OriginalKingdomId = id; }
    void SetAllianceDisplayKingdomId(std::int32_t realKingdomId);
    void SetUserAvatar(AvatarType avatar);
    void SetUserFrame(FrameType frame);
    void SetCountryCode(std::string code);

    std::string GetAdviseAvatarIcon() const;
    // The side, South when none is chosen.
    bluegray::PlayerSide GetPlayerSide() const;
    // Whole days from CreatedAt to the server-corrected now.
    std::int32_t GetUserDaySinceCreated() const;
    bool OwnCoordinates(float x, float y) const;
    bool IsInAvABattlefield() const { return KingdomId > 511; }
    // Whether the logged-in player (Game's record) holds the king's title of that kingdom.
    static bool IsKing(std::int32_t realKingdomId);
    bool IsKingAtHome() const { return IsKing(OriginalKingdomId); }

    bool IsAKing() const;
    bool IsSuperKing() const;
    bool IsInAlliance() const { return AllianceId != 0; }
    std::int32_t DisplayKingdomId() const;
    std::int32_t MyOrOriginalRealKingdom() const;
    std::int32_t MyOrOriginalDisplayKingdom() const;
    GridVector DisplayCoordinates() const;

    // The city view's change of environment for a chosen side; the city's hook. An update that
    // reads a side posts it to the main-thread queue (or runs it at once when no engine runs).
    static inline ProcessHook<std::function<void(bluegray::PlayerSide)>> SetCityEnvironment{
        "User::SetCityEnvironment"};

    std::vector<std::pair<std::int32_t, std::int32_t>> MyWonderTitles;  // real kingdom id -> title id
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int64_t Power = 0;
    std::string Source;
    AvatarType Avatar = AvatarType::None;
    FrameType Frame = FrameType::None;
    bool NeverBeenInAlliance = false;
    std::int32_t KingdomId = 0;
    std::int32_t OriginalKingdomId = 0;
    std::int32_t AllianceRank = 0;
    std::string AllianceAcronym;
    std::string AllianceName;
    std::string Name;
    std::uint64_t Id = 0;
    std::int32_t AllianceId = 0;
    KingdomPassData KingdomPass;
    std::string CountryCode;
    Clock::TimePoint CreatedAt = kMinDateTime;
    bluegray::PlayerSide PlayerSide = bluegray::PlayerSide::None;
    std::int32_t AllianceKingdomId = 0;
    GridVector GridPosition;
    std::shared_ptr<bluegray::PlayerProfile> PlayerProfile;

  private:
    bluegray::PlayerProfile& Profile();
    void Update(const JsonNode& json);
};

// The public profile of a player as every profile screen shows it: the own player's (owned by User,
// which keeps it in step with its own fields, and shared with every screen that shows the own
// player), a guest's read from the public-profile reply, or a quick profile made of the few values
// a chat message, a ranking row or an alliance member row carries.
//
// Points of attention:
// - The reply reading is tolerant of missing keys (each keeps its zero value, VIP (-1, inactive));
//   a value the converters refuse, or "favoriteAchievements" that is no array, throws.
// - Main thread only (no locking).
class PlayerProfile {
  public:
    using Category = AchievementCategoryData::Category;
    // A pinned achievement: task id, category, 1-based slot (0: in no numbered slot).
    struct FavouriteAchievement {
        std::int32_t TaskId = -1;
        std::int32_t CategoryId = -1;
        std::int32_t Slot = 0;
        bool operator==(const FavouriteAchievement&) const = default;
    };

    PlayerProfile() = default;
    // From the public-profile reply; throws on a value the converters refuse.
    explicit PlayerProfile(const JsonNode& json);
    // The quick profile: exactly these nine fields, the rest at their zero values.
    PlayerProfile(User::FrameType frame, User::AvatarType avatar, std::string allianceAcronym,
                  std::string userName, std::uint64_t userId, bluegray::PlayerSide userSide,
                  std::string allianceStatus, std::int32_t allianceId, std::string allianceName);

    void SetAllianceCountryCode(std::string code) { AllianceCountryCode = std::move(code); }
    void SetDescription(std::string text) { Description = std::move(text); }
    void SetTroopsKilled(std::uint32_t killed) { TroopsKilled = killed; }

    std::uint64_t Id = 0;
    std::string Name;
    User::AvatarType Avatar = User::AvatarType::None;
    User::FrameType Frame = User::FrameType::None;
    bluegray::PlayerSide PlayerSide = bluegray::PlayerSide::None;
    std::int64_t Power = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> Titles;  // (real kingdom id, title kind)
    std::pair<std::int32_t, bool> VipState{-1, false};          // (level, active)
    std::int32_t PlayerKingdomId = 0;
    std::string PlayerCountryCode;
    std::int32_t CastleLevel = 0;
    std::uint32_t TroopsKilled = 0;
    std::string Description;
    std::vector<FavouriteAchievement> FavouriteAchievements;
    std::map<Category, std::int32_t> CompletedAchievements;
    std::int32_t AllianceId = 0;
    std::string AllianceName;
    std::int32_t AllianceRank = 0;
    std::string AllianceAcronym;
    std::string AllianceCountryCode;
    std::int32_t AllianceKingdomId = 0;
    std::string AllianceStatus;
};

}  // namespace bluegray
