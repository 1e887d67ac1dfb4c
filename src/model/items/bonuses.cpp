/*
 * Turns the server's bonus object into a table of percentages, adds the shares of other sources
 * and applies the totals to times, sizes, loads and speeds. Refresh parses a body into a new table
 * and publishes it by swapping one shared pointer, so readers go on with the table they hold. The
 * totals start from that table and ask the commander, global-buff and alliance sources afresh at
 * each call. The applying methods turn a total into a factor, held above zero by a clamp, then
 * multiply or divide, and those returning integers saturate instead of overflowing.
 */
#include "model/items/bonuses.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <set>
#include <utility>

#include "foundation/engine/ports.hpp"
#include "model/config/convert_json.hpp"
#include "model/ports/commander_bonuses_port.hpp"
#include "model/ports/global_buffs_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

using Skill = CommanderBonusesPort::Skill;
using MarchType = March::Type;

// The table in use. A reader copies the pointer under the lock and then reads its table without
// it: a table never changes once published.
struct CurrentTable {
    std::mutex mutex;
    // Starts as an empty table, so a reader that comes before the first refresh gets a valid
    // pointer.
    std::shared_ptr<const Bonuses> table = std::make_shared<const Bonuses>();
};

// A function-local static is constructed on first call, thread-safely, so it does not depend on
// the initialisation order of other files.
CurrentTable& Slot() {
    static CurrentTable slot;
    return slot;
}

CommanderBonusesPort& Commanders() {
    return Ports::Get<CommanderBonusesPort>();
}
GlobalBuffsPort& Buffs() {
    return Ports::Get<GlobalBuffsPort>();
}

// AR(t): the alliance research bonus of a type, 0 without an alliance.
float AllianceResearchBonus(std::int32_t type) {
    return Game::Instance().GetAllianceResearchBonus(type);
}

// A value that cannot be read costs only itself: it counts as 0 and the rest of the object is
// still used. An unreadable key, by contrast, refuses the whole object.
std::int32_t TolerantInt(const JsonNode& value) {
    try {
        return ConvertJson::ToInt32(value);
    } catch (const std::exception&) {
        return 0;  // beyond the range: unreadable, so 0
    }
}

// A key of the bonus object: a decimal integer with an optional sign.
std::optional<std::int32_t> DecimalKey(std::string_view key) {
    // std::from_chars accepts a minus sign but not a plus, so the plus is removed first.
    if (!key.empty() && key.front() == '+') key.remove_prefix(1);
    std::int32_t value = 0;
    const char* end = key.data() + key.size();
    const auto [ptr, ec] = std::from_chars(key.data(), end, value);
    // The whole key must be consumed: "+5" gives 5, while "5a" stops before the end and gives
    // nothing. A number too large for 32 bits sets ec and is refused as well.
    if (key.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

// A total at or below -100 % is taken as just above it; each operation says so once.
float Clamp(float bonus, std::string_view operation) {
    // NaN fails this comparison too, so it leaves as LowestBonus and does not spread into the
    // results.
    if (bonus > -100.0f) return bonus;
    static std::mutex mutex;
    // Holds views, not copies, so the operation names passed in must be string literals. They are
    // compared by content: overloads that pass the same name share one warning.
    static std::set<std::string_view> reported;
    const std::lock_guard lock(mutex);
    if (reported.insert(operation).second) {
        log::Warn("[bonuses] {}: a bonus of {}% is taken as {}%", operation, bonus, Bonuses::LowestBonus);
    }
    return Bonuses::LowestBonus;
}

// (B + 100) / 100 in float.
float Factor(float bonus, std::string_view operation) {
    // A bonus of 25 gives 1.25 and one of -50 gives 0.5. Several callers divide by this, which is
    // why the clamp comes first.
    return (Clamp(bonus, operation) + 100.0f) / 100.0f;
}

// Converting a double outside the range of T is undefined behaviour, so the limits are tested
// before the cast. NaN becomes 0, and for an unsigned T a negative value becomes 0 because that is
// its lowest value. The limits of the 32-bit types used here are exact in double.
template <typename T>
T Saturate(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<T>::lowest()))
        return std::numeric_limits<T>::lowest();
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}
// Drops the fraction towards zero: 7.9 gives 7 and -7.9 gives -7.
template <typename T>
T Truncate(double value) {
    return Saturate<T>(std::trunc(value));
}
// Ties to even.
std::int32_t Round(double value) {
    // std::nearbyint follows the current rounding mode, which by default sends 2.5 to 2 and 3.5 to
    // 4.
    return Saturate<std::int32_t>(std::nearbyint(value));
}

}  // namespace

Bonuses::Bonuses() = default;

// Reads the object twice. The first pass checks every key and fills values_ from whatever spelling
// a key has; the second looks up the plain decimal spelling and fills the server arrays. A key
// "07" thus reaches values_[7] but not server_[7]. A bad key throws, so no half-read table can
// exist.
Bonuses::Bonuses(const JsonNode& bonusObject) {
    const JsonObject* object = bonusObject.if_object();
    if (object == nullptr) throw BonusObjectError("the bonus object is not an object");
    for (const auto& [key, value] : *object) {
        const std::optional<std::int32_t> type = DecimalKey(key);
        if (!type) throw BonusObjectError("the key \"" + std::string(key) + "\" is not a decimal number");
        // HasValueSlot also guards the index. Keys of other numbers are accepted but not stored
        // here, and if two spellings name one type, the later one in iteration order wins.
        if (HasValueSlot(*type)) values_[static_cast<std::size_t>(*type)] = TolerantInt(value);
    }
    for (std::int32_t type = 0; type <= MaxType; ++type) {
        // This pass covers every number from 0 to 91, including 44 to 46, which values_ leaves
        // out.
        if (const JsonNode* value = object->if_contains(std::to_string(type))) {
            server_[static_cast<std::size_t>(type)] = TolerantInt(*value);
            serverFloat_[static_cast<std::size_t>(type)] = ConvertJson::ToFloat(value);
        }
    }
    // Keeps the whole object so that ServerValue can answer for numbers above MaxType.
    bonusJson_ = bonusObject;
}

// The returned pointer keeps its table alive across a later Publish. Take it once for a group of
// related totals, so that they all read the same server values.
std::shared_ptr<const Bonuses> Bonuses::Current() {
    CurrentTable& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    return slot.table;
}

void Bonuses::Publish(std::shared_ptr<const Bonuses> bonuses) {
    // Null stands for "no bonuses" and becomes an empty table, so Current never returns null.
    if (!bonuses) bonuses = std::make_shared<const Bonuses>();
    CurrentTable& slot = Slot();
    std::shared_ptr<const Bonuses> previous;
    {
        const std::lock_guard lock(slot.mutex);
        previous = std::exchange(slot.table, std::move(bonuses));
    }
    // The previous table, when this was its last holder, goes outside the lock.
}

// The new table is complete before it is published, so a refused body leaves the current one in
// place and the result is false.
bool Bonuses::Refresh(const JsonNode& body) {
    std::shared_ptr<const Bonuses> next;
    try {
        next = std::make_shared<const Bonuses>(body);
    } catch (const BonusObjectError& error) {
        log::Error("[bonuses] onRefreshBonuses refused, the bonuses stay as they were: {}", error.what());
        return false;
    }
    Publish(std::move(next));
    return true;
}

// Differs from BonusValue for 44 to 46, which have a server entry but no slot. A number outside 0
// to 91 is looked up in the kept object and is 0 when absent.
std::int32_t Bonuses::ServerValue(std::int32_t type) const {
    if (type >= 0 && type <= MaxType) return server_[static_cast<std::size_t>(type)];
    if (!bonusJson_) return 0;
    // The constructor has already established that the kept node is an object.
    const JsonNode* value = bonusJson_->get_object().if_contains(std::to_string(type));
    return value == nullptr ? 0 : TolerantInt(*value);
}

// There is no range check: the type must lie within 0 to 91. The callers here pass 10, 63 and 65.
float Bonuses::ServerFloat(std::int32_t type) const {
    return serverFloat_[static_cast<std::size_t>(type)];
}

std::int32_t Bonuses::BonusValue(std::int32_t type) const {
    return HasValueSlot(type) ? values_[static_cast<std::size_t>(type)] : 0;
}

// ---- Totals

float Bonuses::GetBonusValue(Type type, bool includeHero) const {
    const auto t = static_cast<std::int32_t>(type);
    const CommanderBonusesPort& commanders = Commanders();
    // All shares are percentage points and are added, not multiplied: 10 from the server and 5
    // from alliance research make 15.
    float total = static_cast<float>(ServerValue(t));
    total += AllianceResearchBonus(t);
    if (isMayorBonus(t)) {
        // The null test matters beyond safety: GetBonusEquivalentValue takes null to mean the
        // lord, so a vacant mayor's post would otherwise add the lord's share.
        if (const Commander* mayor = commanders.GetMayor()) {
            total += commanders.GetBonusEquivalentValue(mayor, t);
            total += commanders.GetCommanderBonusValue(*mayor, t);
        }
    }
    if (isDefenderBonus(t)) {
        if (const Commander* defender = commanders.GetDefender()) {
            total += commanders.GetBonusEquivalentValue(defender, t);
            total += commanders.GetCommanderBonusValue(*defender, t);
        }
    }
    // A captured lord contributes nothing, even when the caller asks to include the hero.
    if (includeHero && !commanders.IsLordCaptured()) total += commanders.GetBonusEquivalentValue(nullptr, t);
    if (isGlobalBuff(t)) {
        const GlobalBuffsPort& buffs = Buffs();
        if (buffs.CanUseGlobalBuffs()) {
            for (const GlobalBuffsPort::Buff& buff : buffs.GlobalBuffs()) {
                // Several active buffs of the same type add up.
                if (buff.TypeId == t) total += static_cast<float>(buff.BonusValue);
            }
        }
    }
    return total;
}

float Bonuses::GetBonusValue(Type type, const Commander* commander) const {
    const auto t = static_cast<std::int32_t>(type);
    // Starts from values_, so types 44 to 46 begin at 0 here. Alliance research is not part of
    // this total; callers that want it add it themselves. Without a commander the table's value is
    // the whole result.
    float total = static_cast<float>(BonusValue(t));
    if (commander == nullptr) return total;
    const CommanderBonusesPort& commanders = Commanders();
    total += commanders.GetBonusEquivalentValue(commander, t);
    total += commanders.GetCommanderBonusValue(*commander, t);
    return total;
}

// Finds the set bonus from the ids of the worn pieces, where an id repeats once per piece. With 7,
// 7, 7 worn and tiers of set 7 at 2 pieces for 10 and 4 pieces for 20, three pieces reach the
// first tier and the result is 10.
float Bonuses::GetSetBonusValue(Type type, const Commander& commander) {
    const auto t = static_cast<std::int32_t>(type);
    const CommanderBonusesPort& commanders = Commanders();
    const std::vector<std::int32_t> worn = commanders.EquippedSetIds(commander);
    std::set<std::int32_t> handled;
    std::optional<float> value;
    for (const std::int32_t setId : worn) {
        // Id 0 is skipped, and a set already handled is not evaluated again for its other pieces.
        if (setId == 0 || !handled.insert(setId).second) continue;
        const auto tiers = commanders.SetBonuses(setId);
        if (!tiers) continue;
        const auto pieces = std::count(worn.begin(), worn.end(), setId);
        // One piece never counts, even if a tier asks for just one.
        if (pieces < 2) continue;
        // A higher tier, and a later set, replace the value held for a type.
        for (const CommanderBonusesPort::SetTier& tier : *tiers) {
            // Tiers are taken in the order the port gives them and the last match stays, so a
            // higher tier replaces a lower one only if it comes later.
            if (tier.ItemsCount > pieces) continue;
            for (const auto& [bonusType, bonus] : tier.Bonuses) {
                if (bonusType == t) value = bonus;
            }
        }
    }
    return value.value_or(0.0f);
}

float Bonuses::GetBonusOnCommanderFromSkills(const Commander& commander, Type type) const {
    return Commanders().GetBonusOnCommanderFromSkills(commander, static_cast<std::int32_t>(type));
}

// Counts the lord's share unless he is captured, just as GetHealingRealTime does.
float Bonuses::GetHealTroopsBonus() const {
    return GetBonusValue(Type::TroopHealing, true);
}

// Adds the mayor's shares to the server value, but neither the lord's skills nor alliance
// research, unlike the research and construction totals.
float Bonuses::GetBonusTrainingSpeed() const {
    float total = static_cast<float>(ServerValue(1));
    const CommanderBonusesPort& commanders = Commanders();
    if (const Commander* mayor = commanders.GetMayor()) {
        total += commanders.GetCommanderBonusValue(*mayor, 1);
        total += static_cast<float>(commanders.GetSkillGroupBonusValue(mayor, Skill::Troop_Training_1));
    }
    return total;
}

// Sums four sources: server, mayor, lord and alliance research. The skill part comes from one
// skill group, not from the general equivalent value that GetBonusValue uses.
float Bonuses::GetBonusResearchSpeed() const {
    float total = static_cast<float>(ServerValue(2));
    const CommanderBonusesPort& commanders = Commanders();
    if (const Commander* mayor = commanders.GetMayor()) {
        total += commanders.GetCommanderBonusValue(*mayor, 2);
        total += static_cast<float>(commanders.GetSkillGroupBonusValue(mayor, Skill::Research_1));
    }
    if (!commanders.IsLordCaptured()) {
        total += static_cast<float>(commanders.GetSkillGroupBonusValue(nullptr, Skill::Research_1));
    }
    total += AllianceResearchBonus(2);
    return total;
}

// Uses the same four sources as the research total, with the construction skill group.
float Bonuses::GetBonusConstructionSpeed() const {
    float total = static_cast<float>(ServerValue(3));
    const CommanderBonusesPort& commanders = Commanders();
    if (!commanders.IsLordCaptured()) {
        total += static_cast<float>(commanders.GetSkillGroupBonusValue(nullptr, Skill::Construction_1));
    }
    total += AllianceResearchBonus(3);
    if (const Commander* mayor = commanders.GetMayor()) {
        total += commanders.GetCommanderBonusValue(*mayor, 3);
        total += static_cast<float>(commanders.GetSkillGroupBonusValue(mayor, Skill::Construction_1));
    }
    return total;
}

float Bonuses::GetBonusTroopLoad(bool includeHero) const {
    float total = static_cast<float>(ServerValue(8));
    // The lord's status is not looked at here.
    if (includeHero)
        total += static_cast<float>(Commanders().GetSkillGroupBonusValue(nullptr, Skill::Troop_Load));
    return total;
}

// Beyond the bool overload, this adds the commander's own bonus and alliance research. With no
// commander both are left out and the table's value is returned alone.
float Bonuses::GetBonusTroopLoad(const Commander* commander) const {
    float total = static_cast<float>(BonusValue(8));
    if (commander == nullptr) return total;
    const CommanderBonusesPort& commanders = Commanders();
    total += static_cast<float>(commanders.GetSkillGroupBonusValue(commander, Skill::Troop_Load));
    total += commanders.GetCommanderBonusValue(*commander, 8);
    total += AllianceResearchBonus(8);
    return total;
}

// The flag has no effect here: the server value is the whole total either way. The same holds for
// the gathering and trade totals below.
float Bonuses::GetBonusMarchSize(bool /*includeHero*/) const {
    return static_cast<float>(ServerValue(27));
}

float Bonuses::GetBonusMarchSize(const Commander* commander) const {
    float total = static_cast<float>(BonusValue(27));
    if (commander != nullptr) total += Commanders().GetCommanderBonusValue(*commander, 27);
    return total;
}

float Bonuses::GetBonusGatheringSpeed(bool /*includeHero*/) const {
    return ServerFloat(10);
}

float Bonuses::GetBonusTradeMarchSpeed(bool /*includeHero*/) const {
    return static_cast<float>(ServerValue(28));
}

// Returns a fraction, not percentage points: 50 becomes 0.5. It must not be passed to Factor,
// which expects 50.
float Bonuses::GetSuppliesActiveTimeBonus() const {
    return static_cast<float>(ServerValue(43)) / 100.0f;
}

float Bonuses::GetAllianceDonationsCapacityBonus() const {
    return ServerFloat(65);
}

std::int32_t Bonuses::GetStaminaRecoverySpeedBonus() const {
    return Truncate<std::int32_t>(ServerFloat(63));
}

std::string Bonuses::GetLandmarkTileBonus(std::uint32_t landmarkId) const {
    // An unknown landmark gives an empty text and a warning; a known one with value 10 gives the
    // term for "Bonus", then ": +10% " and the localised bonus name.
    const auto found = Game::LandmarkBonuses.find(landmarkId);
    if (found == Game::LandmarkBonuses.end()) {
        log::Warn("[bonuses] landmark type {} has no bonus", landmarkId);
        return {};
    }
    const LandmarkBonus& bonus = found->second;
    return texts::Term("Bonus") + ": +" + std::to_string(bonus.BonusValue) + "% " +
           GetBonusLocalizedName(static_cast<std::int32_t>(bonus.BonusID));
}

// ---- Applied

std::int32_t Bonuses::GetHealingRealTime(std::int32_t time) const {
    // A bonus shortens the time by division: 3600 at 50 % gives 3600 / 1.5 = 2400, and 100 %
    // halves it.
    const float factor = Factor(GetBonusValue(Type::TroopHealing, true), "GetHealingRealTime");
    return Truncate<std::int32_t>(static_cast<float>(time) / factor);
}

std::int32_t Bonuses::GetTrainingRealTime(std::int32_t time) const {
    const float factor = Factor(GetBonusTrainingSpeed(), "GetTrainingRealTime");
    return Truncate<std::int32_t>(static_cast<float>(time) / factor);
}

std::int32_t Bonuses::GetResearchRealTime(std::int32_t time) const {
    const float factor = Factor(GetBonusResearchSpeed(), "GetResearchRealTime");
    return Truncate<std::int32_t>(static_cast<float>(time) / factor);
}

std::int32_t Bonuses::GetNewResearchRealTime(std::int32_t time) const {
    const double bonus = Clamp(GetBonusResearchSpeed(), "GetNewResearchRealTime");
    // Works in double and rounds, where GetResearchRealTime truncates: 100 at 50 % gives 67 here
    // and 66 there. The two are not interchangeable when a displayed time has to match.
    return Round(static_cast<double>(time) / (bonus / 100.0 + 1.0));
}

std::int32_t Bonuses::GetConstructionRealTime(std::int32_t time) const {
    const float factor = Factor(GetBonusConstructionSpeed(), "GetConstructionRealTime");
    const float real = static_cast<float>(time) / factor;
    // Rounds, unlike the training and research versions: 100 at 50 % gives 67. An exact half goes
    // to the even number, so 5 at 100 % gives 2.
    return Round(real);
}

std::int32_t Bonuses::GetNewConstructionRealTime(std::int32_t time) const {
    const double bonus = Clamp(GetBonusConstructionSpeed(), "GetNewConstructionRealTime");
    return Round(static_cast<double>(time) / (bonus / 100.0 + 1.0));
}

std::uint32_t Bonuses::GetRealMarchSize(std::uint32_t size, bool includeHero) const {
    // Sizes are multiplied by the factor and the fraction is dropped: 1001 at 25 % is 1251.25 and
    // gives 1251.
    const float factor = Factor(GetBonusMarchSize(includeHero), "GetRealMarchSize");
    return Truncate<std::uint32_t>(factor * static_cast<float>(size));
}

std::uint32_t Bonuses::GetRealMarchSize(std::uint32_t size, const Commander* commander) const {
    const float factor = Factor(GetBonusMarchSize(commander), "GetRealMarchSize");
    return Truncate<std::uint32_t>(factor * static_cast<float>(size));
}

std::int32_t Bonuses::GetRealTroopLoad(std::int32_t load, bool includeHero) const {
    const float factor = Factor(GetBonusTroopLoad(includeHero), "GetRealTroopLoad");
    return Truncate<std::int32_t>(factor * static_cast<float>(load));
}

std::uint32_t Bonuses::GetRealTroopLoad(std::uint32_t load, bool includeHero) const {
    const float factor = Factor(GetBonusTroopLoad(includeHero), "GetRealTroopLoad");
    return Truncate<std::uint32_t>(factor * static_cast<float>(load));
}

// Keeps the fraction, unlike the bool overloads, which truncate.
float Bonuses::GetRealTroopLoad(std::int32_t load, const Commander* commander) const {
    return Factor(GetBonusTroopLoad(commander), "GetRealTroopLoad") * static_cast<float>(load);
}

std::int32_t Bonuses::GetRealTroopFromLoad(std::int32_t totalLoad, float originalTroopLoad,
                                           bool includeHero) const {
    const float perTroop = Factor(GetBonusTroopLoad(includeHero), "GetRealTroopFromLoad") * originalTroopLoad;
    // A troop that carries nothing carries no part of the load either.
    if (!(perTroop > 0.0f)) return 0;
    // Rounds down to the troops that the load fills completely: with 8 per troop at 25 % each
    // carries 10, so a load of 105 gives 10.
    return Truncate<std::int32_t>(static_cast<float>(totalLoad) / perTroop);
}

std::int32_t Bonuses::GetRealTroopFromLoad(std::int32_t totalLoad, float originalTroopLoad,
                                           const Commander* cmd) const {
    if (totalLoad == 0) return 0;
    // The base load loses its fraction before the bonus is applied, so 8.9 counts as 8.
    const float perTroop = static_cast<float>(Truncate<std::int32_t>(originalTroopLoad)) *
                           Factor(GetBonusTroopLoad(cmd), "GetRealTroopFromLoad");
    if (!(perTroop > 0.0f)) return 0;
    const float total = static_cast<float>(totalLoad);
    // Starts from the truncated quotient, and the loop then raises it until the troops can carry
    // everything. With 10 per troop, 105 starts at 10, carries 100 and becomes 11, where the bool
    // overload stays at 10.
    std::int32_t troops = Truncate<std::int32_t>(total / perTroop);
    // The quotient is at most a troop or two short; the bound keeps float steps from looping.
    for (int step = 0; step < 16 && static_cast<float>(troops) * perTroop < total &&
                       troops < std::numeric_limits<std::int32_t>::max();
         ++step) {
        ++troops;
    }
    return troops;
}

std::int32_t Bonuses::GetGatheringRealTime(float time, bool includeHero) const {
    const float factor = Factor(GetBonusGatheringSpeed(includeHero), "GetGatheringRealTime");
    return Truncate<std::int32_t>(factor * time);
}

float Bonuses::GetMarchRealSpeed(float speed, bool includeHero, March::Type marchType) const {
    // Holds the extra bonus of the march kind; kinds without a case keep 0 and move at the plain
    // march speed bonus.
    float kind = 0;
    switch (marchType) {
        case MarchType::Gather:
            kind = GetBonusValue(Type::GatheringMarchSpeed, includeHero);
            break;
        case MarchType::ReturningAttack:
        case MarchType::AttackMonster:
            kind = GetBonusValue(Type::MonsterMarchSpeed, includeHero);
            break;
        // Trade marches always count the lord.
        case MarchType::Trade:
        case MarchType::ReturningTrade:
            kind = GetBonusValue(Type::TradeMarchSpeed, true);
            break;
        default:
            break;
    }
    // The two bonuses are added before the factor is formed: 20 and 10 give 1.3, not 1.2 times
    // 1.1.
    return Factor(kind + GetBonusValue(Type::MarchSpeed, includeHero), "GetMarchRealSpeed") * speed;
}

float Bonuses::GetCommanderMarchRealSpeed(float speed, const Commander* commander, March::Type marchType,
                                          bool wonderMarch) const {
    // This total leaves alliance research out, so the cases below add it by type where it applies.
    const auto B = [&](Type type) { return GetBonusValue(type, commander); };
    const auto AR = [](Type type) { return AllianceResearchBonus(static_cast<std::int32_t>(type)); };
    float kind = 0;
    switch (marchType) {
        case MarchType::RallyFortStart:
            kind = B(Type::RallyMarchSpeed) + B(Type::MonsterMarchSpeed) + AR(Type::MonsterMarchSpeed) +
                   AR(Type::RallyMarchSpeed);
            break;
        case MarchType::RallyStart:
            kind = B(Type::RallyMarchSpeed) + AR(Type::RallyMarchSpeed);
            break;
        case MarchType::Gather:
            kind = B(Type::GatheringMarchSpeed) + AR(Type::GatheringMarchSpeed);
            break;
        case MarchType::ReturningAttack:
        case MarchType::AttackMonster:
            kind = B(Type::MonsterMarchSpeed) + AR(Type::MonsterMarchSpeed) + AR(Type::RallyMarchSpeed);
            break;
        case MarchType::Trade:
        case MarchType::ReturningTrade:
            kind = B(Type::TradeMarchSpeed);
            break;
        default:
            break;
    }
    // Comes on top of whichever kind was chosen, and before the buff step so that the buffs see
    // it.
    if (wonderMarch) kind += B(Type::WonderMarchSpeed);
    // The port receives the sum so far and its answer replaces that sum, so nothing may be added
    // to it twice. The plain march speed bonus joins afterwards and is not passed in.
    kind = Buffs().GetGlobalBuffsValue("MarchSpeed", kind);
    return Factor(kind + B(Type::MarchSpeed), "GetCommanderMarchRealSpeed") * speed;
}

}  // namespace bluegray
