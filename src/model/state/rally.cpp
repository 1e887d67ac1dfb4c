// The rally records: built from the server's rally objects and merged with partial ones.
#include "model/state/rally.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "foundation/format/date_format.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/incoming_march.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

// The bound is inclusive for IsAvAWonder: real kingdom 512 counts, 511 does not.
constexpr std::int32_t kBattlefieldKingdomFrom = 512;
constexpr float kWonderCenterX = 256;
constexpr float kWonderCenterY = 512;

// A player id: integers exactly (an id above 2^53 arrives unchanged), anything else as a number.
std::uint64_t RallyPlayerId(const JsonNode* node) {
    if (node == nullptr) return 0;
    if (node->is_uint64()) return node->as_uint64();
    // A negative id becomes 0; a plain cast would turn -1 into the largest 64-bit id.
    if (node->is_int64()) return node->as_int64() > 0 ? static_cast<std::uint64_t>(node->as_int64()) : 0;
    if (node->is_string()) return tj::Id64(node, "rally player id");
    // A fractional value loses its fraction in the cast (12.7 gives 12), and zero, negative and
    // non-finite values give 0.
    const double value = tj::Double(node, "rally player id");
    return value > 0 && std::isfinite(value) ? static_cast<std::uint64_t>(value) : 0;
}

// Compares the squared distance, so no root is needed: the points must be less than 0.00001 apart.
// Neighbouring floats around 256 and 512 lie further apart than that, so at the wonder centre this
// amounts to exact equality.
bool RallySamePosition(GridVector a, GridVector b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

// Names match by exact case first; what is left must be numeric, so both "Player" and "2" give
// Player. Numbers are not checked against the named values, so a reader of the result should allow
// for a value that has no name.
ReportTargetType RallyTargetType(const JsonNode& node) {
    if (node.is_string()) {
        const std::string text(node.as_string());
        if (text == "Gathering") return ReportTargetType::Gathering;
        if (text == "Wonder") return ReportTargetType::Wonder;
        if (text == "Player") return ReportTargetType::Player;
        if (text == "Fort") return ReportTargetType::Fort;
        // Decides only whether the text may go on to the number read below: "3" passes, while
        // "Castle" and the empty text throw. Without it an unknown name would reach the number
        // reader.
        const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= '0' && c <= '9') || c == '-';
        });
        if (!digits) throw RallyDataError("unknown rally target type " + text);
    } else if (!node.is_number()) {
        throw RallyDataError("rally target type is not a text or a number");
    }
    return static_cast<ReportTargetType>(tj::Int(&node, "rally target type"));
}

}  // namespace

// Callers treat a failed parse differently: the merging constructor resets the start to
// kMinDateTime, while TryReadRallyMarchDetails leaves its field alone.
std::optional<Clock::TimePoint> ParseRallyDate(const JsonNode& node) {
    if (!node.is_string()) return std::nullopt;
    return Utils::ParseExactUtc(node.as_string(), "yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
}

// The test above 0 matters because both sides default to 0: an owner and a viewer who are both
// without an alliance would otherwise compare equal and make the rally offensive.
bool IsOffensiveAlliance(std::int64_t ownerAllianceId, const RallyViewer& viewer) {
    return ownerAllianceId > 0 && ownerAllianceId == viewer.AllianceId;
}

RallyViewer RallyViewer::OfGame() {
    RallyViewer viewer;
    // Without a user both ids stay 0. No owner's alliance can then match, so IsOffensive stays
    // false and a member whose id is 0 is not taken for the viewer.
    if (const auto& user = Game::Instance().m_User) {
        viewer.PlayerId = user->Id;
        viewer.AllianceId = user->AllianceId;
    }
    return viewer;
}

// ---- Side leaders

void RallySideLeader::SetData(const JsonNode& data) {
    // Absent keys leave their fields alone, and the merging constructors rely on this: they copy
    // the old record first and then apply a partial update through this same method.
    if (const JsonNode* id = tj::Member(data, "id")) ID = RallyPlayerId(id);
    if (const JsonNode* name = tj::Member(data, "name")) Name = tj::Text(name);
    if (const JsonNode* name = tj::Member(data, "allianceName")) AllianceName = tj::Text(name);
    if (const JsonNode* tag = tj::Member(data, "allianceAcronym")) AllianceAcronym = tj::Text(tag);
    tj::ReadIf(data, "allianceId", AllianceId, tj::UInt);
    tj::ReadIf(data, "allianceRank", AllianceRank, tj::UInt);
    tj::ReadIf(data, "avatarId", AvatarId, tj::UInt);
    tj::ReadIf(data, "frameId", FrameId, tj::UInt);
    tj::ReadIf(data, "side", PlayerSide, tj::Int);
    // The position is replaced as a whole or kept as a whole. The "k" value is taken as a real
    // kingdom id and folded into the grid position, so x and y mean nothing without it.
    if (const JsonNode* c = tj::Member(data, "coordinates"); c != nullptr && c->is_object()) {
        Coordinates = KingdomsHandler::GetGridPositionFromRealKingdom(tj::Float(tj::Member(c, "x"), "x"),
                                                                      tj::Float(tj::Member(c, "y"), "y"),
                                                                      tj::Int(tj::Member(c, "k"), "k"));
    }
}

void RallyDefender::SetData(const JsonNode& data) {
    if (const JsonNode* id = tj::Member(data, "id")) Id = RallyPlayerId(id);
    if (const JsonNode* name = tj::Member(data, "name")) Name = tj::Text(name);
    tj::ReadIf(data, "avatarId", AvatarId, tj::UInt);
    tj::ReadIf(data, "side", PlayerSide, tj::Int);
    if (const JsonNode* commander = tj::Member(data, "commander");
        commander != nullptr && commander->is_object()) {
        tj::ReadIf(*commander, "id", CommanderId, tj::UInt);
        tj::ReadIf(*commander, "level", CommanderLevel, tj::UInt);
    }
}

// SetTargetData has to come second: when the data holds both "coordinates" and "coordinates3D",
// the latter wins, and the display position and kingdom ids are derived from it.
RallyTarget::RallyTarget(const JsonNode& data) {
    SetData(data);
    SetTargetData(data);
}

// The copy shares the defender pointer with the existing target. That leaves the old record
// untouched because SetTargetData replaces the pointer and does not write through it.
RallyTarget::RallyTarget(const RallyTarget& existing, const JsonNode& update) : RallyTarget(existing) {
    SetData(update);
    SetTargetData(update);
}

void RallyTarget::SetTargetData(const JsonNode& data) {
    // This can throw RallyDataError, which leaves the constructor of the target and of the rally
    // being built around it, so no half-read rally comes out.
    if (const JsonNode* type = tj::Member(data, "type")) Type = RallyTargetType(*type);
    tj::ReadIf(data, "ownType", TargetSpecificType, tj::Int);
    tj::ReadIf(data, "level", TargetLevel, tj::Int);
    if (const JsonNode* c = tj::Member(data, "coordinates3D"); c != nullptr && c->is_object()) {
        const std::int32_t kingdom = tj::Int(tj::Member(c, "k"), "k");
        Coordinates = KingdomsHandler::GetGridPositionFromRealKingdom(
            tj::Float(tj::Member(c, "x"), "x"), tj::Float(tj::Member(c, "y"), "y"), kingdom);
        // These three values follow from Coordinates and must change together with it: the wonder
        // checks read DisplayCoordinates, and IsAvAWonder reads RealKingdomId.
        DisplayCoordinates = KingdomsHandler::GetDisplayGridPosition(Coordinates);
        // A negative id is raised to 0 before the cast. Unclamped, -1 would become 4294967295 and
        // IsAvAWonder would count it as a battlefield kingdom.
        RealKingdomId =
            static_cast<std::uint32_t>(std::max(0, KingdomsHandler::GetRealKingdomId(Coordinates)));
        // Derived from RealKingdomId, so that field has to be set first.
        KingdomId = static_cast<std::uint32_t>(
            std::max(0, KingdomsHandler::GetDisplayKingdomId(static_cast<std::int32_t>(RealKingdomId))));
    }
    if (const JsonNode* defender = tj::Member(data, "defender");
        defender != nullptr && defender->is_object()) {
        // Built from the node alone: unlike UpdateDefender, nothing of the former defender is
        // carried over.
        Defender = std::make_shared<RallyDefender>(*defender);
    }
}

void RallyTarget::UpdateDefender(const JsonNode* node) {
    if (node == nullptr) {
        Defender = nullptr;
        return;
    }
    // A fresh record is filled and then swapped in, since merged targets may share the current
    // defender and would see an edit made in place.
    auto next = std::make_shared<RallyDefender>();
    if (Defender) {
        next->Id = Defender->Id;
        next->Name = Defender->Name;
        next->PlayerSide = Defender->PlayerSide;
        next->AvatarId = Defender->AvatarId;
    }
    next->SetData(*node);
    Defender = std::move(next);
}

// ---- Members

RallyMember::RallyMember(const JsonNode& data) {
    // Without a player object the id stays 0, so the rally files such a member under key 0, where
    // a later one replaces it.
    if (const JsonNode* player = tj::Member(data, "player"); player != nullptr && player->is_object()) {
        if (const JsonNode* id = tj::Member(player, "id")) ID = RallyPlayerId(id);
        if (const JsonNode* name = tj::Member(player, "name")) Name = tj::Text(name);
        // Whole numbers taken as they are: there is no kingdom here and no conversion through
        // KingdomsHandler, unlike a side leader's coordinates.
        Coordinates = {static_cast<float>(tj::Int(tj::Member(player, "x"), "x")),
                       static_cast<float>(tj::Int(tj::Member(player, "y"), "y"))};
    }
    // Keeps the JSON beside the parsed set. Without this key TroopsData stays the empty set it
    // starts with, not null.
    if (const JsonNode* troops = tj::Member(data, "troops")) {
        Troops = *troops;
        TroopsData = bluegray::TroopsData::Create(troops);
    }
    if (const JsonNode* march = tj::Member(data, "march"); march != nullptr && march->is_object()) {
        March = std::make_shared<BaseIncomingMarch>(*march);
    }
    if (const JsonNode* commander = tj::Member(data, "commander");
        commander != nullptr && commander->is_object()) {
        // The key here is "_id", whereas the commanders of the rally and of the defender use "id".
        tj::ReadIf(*commander, "_id", CommanderID, tj::UInt);
    }
}

// ---- Rally

void Rally::ReadWaitingFor(const JsonNode& value) {
    WaitingForMembersValue = tj::UInt(&value, "waitingFor");
    // 0 means nothing to wait for and 255 means the rally is marching (see IsMarching), so a value
    // such as 3 sets the flag and those two clear it.
    WaitingForMembers = WaitingForMembersValue != 255 && WaitingForMembersValue != 0;
}

// The rally takes its owner's player id as its own. The alliance test runs on the finished Owner,
// so a partial update without "allianceId" is judged by the alliance carried over from the
// existing one. CountsAsMarch is only ever raised here, never cleared.
void Rally::ReadOwner(const JsonNode& owner, const RallySideLeader* existing, const RallyViewer& viewer) {
    Owner = existing ? std::make_shared<RallyOwner>(*existing, owner) : std::make_shared<RallyOwner>(owner);
    ID = Owner->ID;
    IsOffensive = IsOffensiveAlliance(Owner->AllianceId, viewer);
    if (IsOffensive && Owner->ID == viewer.PlayerId) CountsAsMarch = true;
}

Rally::Rally(const JsonNode& data, const RallyViewer& viewer) {
    tj::ReadIf(data, "troopsRallied", TroopsRallied, tj::UInt);
    tj::ReadIf(data, "troopsCapacity", TroopCapacity, tj::UInt);
    tj::ReadIf(data, "minutes", Minutes, tj::UInt);
    if (const JsonNode* waiting = tj::Member(data, "waitingFor")) ReadWaitingFor(*waiting);
    if (const JsonNode* start = tj::Member(data, "startAt")) {
        if (auto parsed = ParseRallyDate(*start)) {
            StartTime = *parsed;
            // Needs Minutes, which is why that is read above: a start at 12:00 with 10 minutes
            // gives 11:50.
            InitTime = StartTime - std::chrono::minutes(Minutes);
        }
    }
    if (const JsonNode* owner = tj::Member(data, "owner"); owner != nullptr && owner->is_object())
        ReadOwner(*owner, nullptr, viewer);
    if (const JsonNode* target = tj::Member(data, "target"); target != nullptr && target->is_object())
        Target = std::make_shared<RallyTarget>(*target);
    // Members come after the owner because IsOffensive, set by ReadOwner, decides whether the
    // viewer's own entry counts as a march. A repeated id keeps the last entry.
    if (const JsonNode* members = tj::Member(data, "members"); members != nullptr && members->is_array()) {
        for (const JsonNode& element : members->as_array()) {
            RallyMember member(element);
            if (IsOffensive && member.ID == viewer.PlayerId) CountsAsMarch = true;
            (*Members)[member.ID] = std::move(member);
        }
    }
    if (const JsonNode* commander = tj::Member(data, "commander");
        commander != nullptr && commander->is_object()) {
        tj::ReadIf(*commander, "id", CommanderId, tj::UInt);
        tj::ReadIf(*commander, "level", CommanderLevel, tj::UInt);
    }
    tj::ReadIf(data, "recommendedTroops", RecommendedTroops, tj::Int);
    TryReadRallyMarchDetails(data);
}

// Starts from the field defaults, not from a copy of the existing rally, so a field keeps its old
// value only where this body carries it over. A new field of Rally needs its own line here.
Rally::Rally(const Rally& existing, const JsonNode& data, bool ignoreMembers, const RallyViewer& viewer,
             const RallyMemberEvents& events) {
    // A count of 0 is treated like a missing one: with 5000 rallied before, an update that says 0
    // leaves 5000.
    const std::uint32_t rallied =
        tj::Member(data, "troopsRallied") ? tj::UInt(tj::Member(data, "troopsRallied")) : 0;
    TroopsRallied = rallied != 0 ? rallied : existing.TroopsRallied;
    TroopCapacity = existing.TroopCapacity;
    tj::ReadIf(data, "troopsCapacity", TroopCapacity, tj::UInt);
    Minutes = existing.Minutes;
    tj::ReadIf(data, "minutes", Minutes, tj::UInt);
    if (const JsonNode* waiting = tj::Member(data, "waitingFor")) {
        ReadWaitingFor(*waiting);
    } else {
        WaitingForMembersValue = existing.WaitingForMembersValue;
        WaitingForMembers = existing.WaitingForMembers;
    }
    CountsAsMarch = false;
    StartTime = existing.StartTime;
    // A missing key keeps the old start, but a present one that does not parse clears it.
    if (const JsonNode* start = tj::Member(data, "startAt"))
        StartTime = ParseRallyDate(*start).value_or(kMinDateTime);
    // Recomputed on each merge, as the minutes can change alone: start 12:00 with 10 minutes cut
    // to 5 moves InitTime from 11:50 to 11:55. An unset start is passed through, since subtracting
    // would go below the minimum.
    InitTime = StartTime == kMinDateTime ? kMinDateTime : StartTime - std::chrono::minutes(Minutes);

    if (const JsonNode* owner = tj::Member(data, "owner"); owner != nullptr && owner->is_object()) {
        ReadOwner(*owner, existing.Owner.get(), viewer);
        // A tag the update leaves out is no tag any more.
        if (!tj::Member(owner, "allianceAcronym")) Owner->AllianceAcronym.clear();
    } else {
        Owner = existing.Owner;
        ID = existing.ID;
        IsOffensive = existing.IsOffensive;
        CountsAsMarch = existing.CountsAsMarch;
    }
    if (const JsonNode* target = tj::Member(data, "target"); target != nullptr && target->is_object()) {
        Target = existing.Target ? std::make_shared<RallyTarget>(*existing.Target, *target)
                                 : std::make_shared<RallyTarget>(*target);
    } else {
        Target = existing.Target;
    }

    const JsonNode* members = tj::Member(data, "members");
    if (ignoreMembers || members == nullptr || !members->is_array()) {
        Members = existing.Members;
        CountsAsMarch = existing.CountsAsMarch;
    } else {
        // The array is the full list: old members 1, 2 and 3 with an update listing 2 and 4 leave
        // 2 and 4. Member 2 fires the update event, 4 the new one, and no event tells of 1 and 3.
        Members = std::make_shared<RallyMembers>();
        for (const JsonNode& element : members->as_array()) {
            RallyMember member(element);
            // Taken before the move below, as the key and for the checks.
            const std::uint64_t id = member.ID;
            const bool known = existing.Members && existing.Members->contains(id);
            if (!known && IsOffensive && id == viewer.PlayerId) CountsAsMarch = true;
            // References into a std::map survive later insertions, so the handler gets the stored
            // entry and not the moved-from local.
            const RallyMember& stored = (*Members)[id] = std::move(member);
            const auto& fire = known ? events.OnUpdateRallyMember : events.OnNewRallyMember;
            // Handlers run in mid-construction: ID, Owner and Target are set, but commander and
            // recommended troops are not yet. An empty std::function would throw when called,
            // hence the test.
            if (fire) fire(ID, stored);
        }
    }

    CommanderId = existing.CommanderId;
    CommanderLevel = existing.CommanderLevel;
    if (const JsonNode* commander = tj::Member(data, "commander");
        commander != nullptr && commander->is_object()) {
        // Both values come from the new object, so an old level is not paired with a new
        // commander.
        CommanderId = tj::UInt(tj::Member(commander, "id"), "id");
        CommanderLevel = tj::UInt(tj::Member(commander, "level"), "level");
    }
    RecommendedTroops = existing.RecommendedTroops;
    tj::ReadIf(data, "recommendedTroops", RecommendedTroops, tj::Int);
    TryReadRallyMarchDetails(data);
}

void Rally::TryReadRallyMarchDetails(const JsonNode& node) {
    const JsonNode* march = tj::Member(node, "march");
    const JsonNode* finish = tj::Member(march, "finishAtDate");
    if (finish == nullptr) return;
    // A date that does not parse leaves RallyMarchEndTime as it was.
    if (auto parsed = ParseRallyDate(*finish)) RallyMarchEndTime = *parsed;
}

bool Rally::IsWonderRally() const {
    return Target && RallySamePosition(Target->DisplayCoordinates, {kWonderCenterX, kWonderCenterY});
}

bool Rally::IsMiniWonderRally(const std::vector<GridVector>& miniWonders) const {
    if (!Target) return false;
    return std::any_of(miniWonders.begin(), miniWonders.end(), [this](GridVector position) {
        return RallySamePosition(Target->DisplayCoordinates, position);
    });
}

bool Rally::IsAvAWonder() const {
    return Target && Target->RealKingdomId >= kBattlefieldKingdomFrom;
}

std::uint32_t Rally::GetTroopsRallied() const {
    if (IsOffensive) return TroopsRallied;
    // Summed in 64 bits and clamped before narrowing: three members with 2,000,000,000 troops each
    // give 4294967295, where a 32-bit sum would wrap to 1705032704.
    std::int64_t total = 0;
    for (const auto& [id, member] : *Members) {
        if (member.TroopsData) total += member.TroopsData->totalTroopsCount.Value();
    }
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(total, 0, UINT32_MAX));
}

// Reads the owner alone, so a push can be classified without building a Rally, and an unknown
// target type cannot make it throw. Without an owner object the id stays 0 and the rally counts as
// not offensive.
RallyBase::RallyBase(const JsonNode& data, const RallyViewer& viewer) {
    const JsonNode* owner = tj::Member(data, "owner");
    if (owner == nullptr || !owner->is_object()) return;
    Id = RallyPlayerId(tj::Member(owner, "id"));
    if (const JsonNode* alliance = tj::Member(owner, "allianceId"))
        IsOffensive = IsOffensiveAlliance(tj::Int64(alliance, "allianceId"), viewer);
}

}  // namespace bluegray
