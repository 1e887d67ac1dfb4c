/*
 * Computes how long a boost still runs and maintains the game's list of running boosts. A timed
 * boost stores an absolute end in server time, and the seconds left are worked out on each call,
 * while a permanent one bypasses that end. The functions that add to the list first remove what
 * the new boost replaces and then append it; they differ in what they remove.
 */
#include "model/state/booster.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <utility>

#include "foundation/format/date_format.hpp"
#include "foundation/format/duration_format.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

// Name indexes this table with the enum's numeric value, so the rows must stay in the order of
// CustomBoosters.
constexpr std::array<std::string_view, 11> kCustomNames{
    "warFrenzyBooster",          "peaceShield",
    "kingdomPassBooster",        "antiscoutBooster",
    "troopAttackBooster",        "troopAttackDebuffBooster",
    "troopDefenseBooster",       "troopDefenseDebuffBooster",
    "troopHealthBooster",        "troopHealthDebuffBooster",
    "allianceDonationsCapacity",
};

}  // namespace

std::string_view Booster::Name(CustomBoosters booster) {
    return kCustomNames[static_cast<std::size_t>(booster)];
}

Booster::Booster(const JsonNode& node, std::string boosterName) {
    UpdateBooster(node);
    BoosterName = std::move(boosterName);
}

Booster::Booster(std::uint32_t seconds, std::uint32_t bonusValue, std::string boosterName,
                 bool isGlobalBuff) {
    SetupBooster(seconds, bonusValue);
    BoosterName = std::move(boosterName);
    IsGlobalBuff = isGlobalBuff;
}

Booster::Booster(std::string boosterName, std::uint32_t bonusValue, Clock::TimePoint expireAt)
    : m_EndTime(expireAt), BonusValue(bonusValue), BoosterName(std::move(boosterName)) {}

Booster::Booster(std::uint32_t bonusValue, std::string boosterName)
    : BonusValue(bonusValue), BoosterName(std::move(boosterName)), IsPermanent(true) {}

// Only the keys present are changed, so an update may carry just one of them. A "finishAt" that is
// not a text or does not parse resets the end to kMinDateTime, which makes a timed boost read as
// over.
void Booster::UpdateBooster(const JsonNode& node) {
    const JsonObject* object = node.if_object();
    if (object == nullptr) return;
    if (const JsonNode* finishAt = object->if_contains("finishAt")) {
        const boost::json::string* text = finishAt->if_string();
        m_EndTime = text == nullptr ? kMinDateTime
                                    : Utils::ParseExactUtc(std::string_view(text->data(), text->size()),
                                                           "yyyy-MM-dd'T'HH:mm:ss.fff'Z'")
                                          .value_or(kMinDateTime);
    }
    if (const JsonNode* bonus = object->if_contains("bonus")) {
        // The conversion can throw; catching it here keeps one bad bonus from losing the whole
        // update.
        try {
            BonusValue = ConvertJson::ToUInt32(bonus);
        } catch (const std::exception& error) {
            log::Warn("[boosters] the bonus of {} is unreadable, taken as 0: {}", BoosterName, error.what());
            BonusValue = 0;
        }
    }
}

void Booster::SetupBooster(std::uint32_t seconds, std::uint32_t bonusValue) {
    // A boost that is still running is extended, one that has run out starts again from now:
    // adding 300 seconds to 600 left gives 900, after expiry just 300. The bonus is replaced, not
    // summed.
    if (m_EndTime == kMinDateTime || (!IsPermanent && TimeLeft() < 1)) m_EndTime = Clock::ServerNow();
    m_EndTime += Seconds(seconds);
    BonusValue = bonusValue;
    IsPermanent = false;
}

void Booster::SetupBoosterPermanent(std::uint32_t bonusValue) {
    BonusValue = bonusValue;
    IsPermanent = true;
}

std::int32_t Booster::TimeLeft() const {
    if (IsPermanent) return PermanentTimeLeft;
    const auto left = std::chrono::duration<double>(m_EndTime - Clock::ServerNow()).count();
    const float seconds = static_cast<float>(left);
    // Written as a negation so that NaN also gives 0. The fraction is dropped at the end, so 0.9
    // seconds left already reads as 0.
    if (!(seconds > 0.0f)) return 0;
    // The cap comes before the cast, because converting a float beyond the integer's range is
    // undefined.
    if (seconds >= static_cast<float>(MaxTimeLeft)) return MaxTimeLeft;
    return static_cast<std::int32_t>(seconds);
}

std::string Booster::TimeLeftString() const {
    // Handled first because TimeLeft returns the marker PermanentTimeLeft here, not a duration to
    // format.
    if (IsPermanent) return texts::Term("CastleSkinPermanent");
    return Utils::FormatTime(static_cast<float>(TimeLeft()));
}

// ---- The list of running boosts

void Game::AddActiveBoost(std::shared_ptr<Booster> booster) {
    if (!booster) return;
    // Removing the namesake first means that a renewed boost replaces its old entry and moves to
    // the end of the list.
    RemoveActiveBooster(booster->BoosterName);
    ActiveBoosts.push_back(std::move(booster));
}

void Game::RemoveActiveBooster(std::string_view name) {
    std::erase_if(ActiveBoosts,
                  [name](const auto& booster) { return booster && booster->BoosterName == name; });
}

void Game::RemoveActiveBoostersContaining(std::string_view part) {
    // Every name contains the empty text, so without this return an empty part would clear the
    // whole list.
    if (part.empty()) return;
    // A copy: `part` may be the name of a booster this removes.
    const std::string kept(part);
    std::erase_if(ActiveBoosts,
                  [&kept](const auto& b) { return b && b->BoosterName.find(kept) != std::string::npos; });
}

// Matches by name alone, so a boost whose time is up is still found while it is listed.
std::shared_ptr<Booster> Game::FindActiveBooster(std::string_view name) const {
    for (const auto& booster : ActiveBoosts) {
        if (booster && booster->BoosterName == name) return booster;
    }
    return nullptr;
}

void Game::AddActiveBoostWarFrenzy(std::shared_ptr<Booster> booster) {
    if (!booster) return;
    const std::string_view frenzy = Booster::Name(Booster::CustomBoosters::warFrenzyBooster);
    const bool running = FindActiveBooster(frenzy) != nullptr;
    // With a war frenzy already listed, the new one replaces it; otherwise the peace shield is
    // removed, so a first frenzy ends the shield.
    RemoveActiveBooster(running ? frenzy : Booster::Name(Booster::CustomBoosters::peaceShield));
    ActiveBoosts.push_back(std::move(booster));
}

void Game::AddActiveBoostExpertise(std::shared_ptr<Booster> booster) {
    if (!booster) return;
    // Removes by substring, not by equal name: adding "troopAttack" would also drop
    // "troopAttackBooster", while adding the longer name leaves the shorter one listed.
    RemoveActiveBoostersContaining(booster->BoosterName);
    ActiveBoosts.push_back(std::move(booster));
}

}  // namespace bluegray
