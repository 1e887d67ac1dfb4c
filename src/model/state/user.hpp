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
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "foundation/engine/process_hook.hpp"
#include "foundation/text/player_side.hpp"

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

// The public profile of a player as the profile screens show it (the fields the player record
// mirrors into it).
class PlayerProfile {
  public:
    void SetAllianceCountryCode(std::string code) { AllianceCountryCode = std::move(code); }
    void SetDescription(std::string text) { Description = std::move(text); }

    std::uint64_t Id = 0;
    std::int32_t PlayerKingdomId = 0;
    std::int64_t Power = 0;
    std::string PlayerCountryCode;
    std::string Name;
    bluegray::PlayerSide PlayerSide = bluegray::PlayerSide::None;
    User::AvatarType Avatar = User::AvatarType::None;
    User::FrameType Frame = User::FrameType::None;
    std::vector<std::pair<std::int32_t, std::int32_t>> Titles;
    std::int32_t AllianceId = 0;
    std::string AllianceAcronym;
    std::int32_t AllianceRank = 0;
    std::string AllianceName;
    std::int32_t AllianceKingdomId = 0;
    std::string AllianceCountryCode;
    std::string Description;
};

}  // namespace bluegray
