// The incoming-march records: reading an object, the deadline countdown and the troop lists.
#include "model/state/incoming_march.hpp"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "foundation/format/number_format.hpp"
#include "model/config/queue_timer.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/localization/culture.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

// The first of the two spellings the server uses for a key.
const JsonNode* IncomingMemberEither(const JsonNode& node, std::string_view first, std::string_view second) {
    // The second spelling is looked up only when the first is not found, so the first wins if an
    // object carries both.
    const JsonNode* found = tj::Member(node, first);
    return found != nullptr ? found : tj::Member(node, second);
}

GridVector IncomingReadPosition(const JsonNode* position) {
    return {static_cast<float>(tj::Int(tj::Member(position, "x"), "x")),
            static_cast<float>(tj::Int(tj::Member(position, "y"), "y"))};
}

// Both name tables are indexed by the server's troop type minus 1, so their order must follow the
// type numbers 1 to 4.
constexpr const char* kIncomingTypeNames[] = {"InfantryTroops", "RangedTroops", "CavalryTroops",
                                              "SiegeTroops"};
constexpr const char* kIncomingTierNames[] = {"InfantryTroopsTier", "RangedTroopsTier", "CavalryTroopsTier",
                                              "SiegeTroopsTier"};

std::string IncomingCountText(const JsonNode& count) {
    const std::int64_t value = tj::Int64(&count, "troop count");
    return value == 0 ? std::string() : Utils::FormatNumber(value);
}

}  // namespace

// ---- BaseIncomingMarch

void BaseIncomingMarch::UpdateBase(const JsonNode& node) {
    // A record can be updated many times, so these fields are reset first: a key left out of the
    // new object must not leave the previous value behind. TargetOwnType is not reset and keeps
    // its last value when its key is missing.
    Id = 0;
    MarchType = March::Type::None;
    IsWonderMarch = false;
    HasTimer = false;
    TargetCoordinates = {};
    MarchTimer.reset();
    timeLeftRead_ = 0;
    readAt_ = kMinDateTime;
    RealTime = 0;

    if (const JsonNode* id = tj::Member(node, "id")) Id = tj::Id64(id, "incoming march id");
    if (const JsonNode* target = tj::Member(node, "targetCoordinates");
        target != nullptr && target->is_object())
        TargetCoordinates = IncomingReadPosition(target);
    IsWonderMarch = tj::Text(tj::Member(node, "target")) == "wonder";
    if (const JsonNode* real = IncomingMemberEither(node, "real_time", "realTime"))
        RealTime = tj::Int(real, "real_time");
    MarchType = static_cast<March::Type>(tj::Int(tj::Member(node, "type"), "type"));
    // This has to come after the id, coordinates, real time and type, because the queue timer
    // below is built from them. SetTimeLeft also runs before that timer is made, since it fills
    // the timeLeftRead_ passed to it. Without a time left, HasTimer stays false and MarchTimer
    // stays null.
    if (const JsonNode* left = IncomingMemberEither(node, "time_left", "timeLeft")) {
        HasTimer = true;
        SetTimeLeft(tj::Int(left, "time_left"));
        if (MarchType == March::Type::Reinforce || MarchType == March::Type::RallyJoin) {
            MarchTimer = std::make_shared<bluegray::MarchTimer>(
                Id, TargetCoordinates, static_cast<std::int32_t>(MarchType), timeLeftRead_, RealTime);
        }
    }
    tj::ReadIf(node, "targetOwnType", TargetOwnType, tj::Int);
}

// The two fields form a pair: TimeLeft subtracts the time passed since readAt_ from timeLeftRead_,
// so changing one alone would shift the countdown. HasTimer is left as it is, and while it is
// false TimeLeft returns the given seconds without counting down.
void BaseIncomingMarch::SetTimeLeft(std::int32_t seconds) {
    timeLeftRead_ = seconds;
    readAt_ = Clock::UtcNow();
}

// Worked out afresh on each call, with no state changed: 90 seconds read 30 seconds ago give 60,
// and from 90 seconds on the result stays 0.
std::int32_t BaseIncomingMarch::TimeLeft() const {
    if (!HasTimer) return timeLeftRead_;
    // If the device clock is set back, the difference is negative; taking it as 0 keeps the
    // countdown from rising above the value read. The cast drops part seconds, so 1.9 seconds
    // count as 1.
    const std::int64_t elapsed = std::max<std::int64_t>(
        0, std::chrono::duration_cast<std::chrono::seconds>(Clock::UtcNow() - readAt_).count());
    // A countdown that starts at 0 or below still ticks once, then stops.
    if (timeLeftRead_ <= 0) return elapsed >= 1 ? timeLeftRead_ - 1 : timeLeftRead_;
    // Subtracted and clamped in 64 bits before narrowing, so a very long elapsed time cannot wrap
    // around.
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, timeLeftRead_ - elapsed));
}

// ---- IncomingMarch

void IncomingMarch::UpdateObject(const JsonNode& node) {
    // The fields cleared below fall back to empty or 0 when the new object omits them. The
    // alliance acronym, hero, commander id and level, troops, researches, target owner and target
    // defender are not cleared, so an object without them keeps what an earlier one gave.
    UpdateBase(node);
    PlayerName.clear();
    AllianceName.clear();
    AttackingTroopsNumber = 0;
    PlayerMarchID = 0;
    PlayerCoordinates = {};

    if (const JsonNode* name = tj::Member(node, "playerName")) PlayerName = tj::Text(name);
    if (const JsonNode* name = tj::Member(node, "allianceName")) AllianceName = tj::Text(name);
    if (const JsonNode* tag = tj::Member(node, "allianceAcronym")) AllianceAcronym = tj::Text(tag);
    if (const JsonNode* position = tj::Member(node, "playerCoordinates");
        position != nullptr && position->is_object())
        PlayerCoordinates = IncomingReadPosition(position);
    tj::ReadIf(node, "estimatedTroopsNumber", AttackingTroopsNumber, tj::Int);
    if (const JsonNode* hero = tj::Member(node, "heroLevel")) {
        // A hero level of 0 means that no hero takes part, so the flag follows the level and not
        // the mere presence of the key.
        HeroLevel = tj::Int(hero, "heroLevel");
        HeroInBattle = HeroLevel != 0;
    }
    if (const JsonNode* troops = tj::Member(node, "troops")) IncomingTroops = *troops;
    if (const JsonNode* researches = tj::Member(node, "researches")) MilitaryResearches = *researches;
    tj::ReadIf(node, "playerMarchId", PlayerMarchID, tj::Int);
    if (const JsonNode* commander = tj::Member(node, "commanderId")) {
        CommanderId = tj::UInt(commander, "commanderId");
        CommanderInBattle = true;
    }
    tj::ReadIf(node, "commanderLevel", CommanderLevel, tj::UInt);
    // Without the key the side is taken from the local user, or is 0 when there is no user. It is
    // set again on each update, so an earlier object's side does not linger.
    if (const JsonNode* side = tj::Member(node, "playerSide")) {
        CommanderPlayerSide = tj::Int(side, "playerSide");
    } else {
        const auto& user = Game::Instance().m_User;
        CommanderPlayerSide = user ? static_cast<std::int32_t>(user->GetPlayerSide()) : 0;
    }
    if (const JsonNode* owner = tj::Member(node, "targetOwner")) TargetOwner = tj::Id64(owner, "targetOwner");
    if (const JsonNode* defender = tj::Member(node, "targetDefender"))
        TargetDefender = tj::Id64(defender, "targetDefender");
    // Unlike the optional fields above, a missing avatar or frame goes back to 0.
    const JsonNode* avatar = tj::Member(node, "avatarId");
    PlayerAvatarId = avatar != nullptr ? tj::Int(avatar, "avatarId") : 0;
    const JsonNode* frame = tj::Member(node, "frameId");
    PlayerFrameId = frame != nullptr ? tj::Int(frame, "frameId") : 0;
}

bool IncomingMarch::IsMarchOnPlayer(std::uint64_t playerId) const {
    return !IsWonderMarch || TargetOwner == playerId || TargetDefender == playerId;
}

bool IncomingMarch::IsMarchOnPlayer() const {
    const auto& user = Game::Instance().m_User;
    return IsMarchOnPlayer(user ? user->Id : 0);
}

std::string IncomingMarch::GetStartTime() const {
    // Now plus the time left is the arrival, and taking RealTime off that gives the start: with 40
    // seconds left of a RealTime of 100, the march set out 60 seconds ago. The time left is
    // widened first so that the subtraction is done in 64 bits.
    const auto start =
        Clock::LocalNow() + std::chrono::seconds(static_cast<std::int64_t>(TimeLeft()) - RealTime);
    return Culture::Invariant().FormatDate(DateTime(start.time_since_epoch()), "MM/dd/yyyy HH:mm:ss");
}

std::vector<std::pair<std::string, std::string>> IncomingMarch::GetTroopsTypesBasic() const {
    std::vector<std::pair<std::string, std::string>> rows;
    if (!IncomingTroops.is_object()) return rows;
    // Asking for the keys "1" to "4" in turn fixes the row order whatever the order in the object.
    // A type that is missing gets no row, while a type with count 0 gets a row with empty text.
    for (int type = 1; type <= 4; ++type) {
        if (const JsonNode* count = tj::Member(IncomingTroops, std::to_string(type)))
            rows.emplace_back(texts::Term(kIncomingTypeNames[type - 1]), IncomingCountText(*count));
    }
    return rows;
}

std::vector<std::pair<std::string, std::string>> IncomingMarch::GetTroopsTypesAdvanced() const {
    std::vector<std::pair<std::string, std::string>> rows;
    if (!IncomingTroops.is_object()) return rows;
    const std::int32_t maxTier = Game::Instance().MaxTroopsTierLevel;
    for (std::int32_t tier = 1; tier <= maxTier; ++tier) {
        const JsonNode* types = tj::Member(IncomingTroops, std::to_string(tier));
        // A tier that is absent or not an object is skipped, so troops in the basic form, such as
        // {"1": 500}, give no rows here. Tiers above MaxTroopsTierLevel are not asked for at all.
        if (types == nullptr || !types->is_object()) continue;
        for (int type = 1; type <= 4; ++type) {
            if (const JsonNode* count = tj::Member(*types, std::to_string(type))) {
                rows.emplace_back(fmt::format("{}{}", texts::Term(kIncomingTierNames[type - 1]), tier),
                                  IncomingCountText(*count));
            }
        }
    }
    return rows;
}

}  // namespace bluegray
