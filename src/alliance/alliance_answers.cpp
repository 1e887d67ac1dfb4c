/*
 * Answers the requests that other parts of the game make of the alliance features, through one
 * object that keeps no state of its own in these methods. Questions are answered from the shared
 * Game instance and the research and gift definitions, with an empty optional, null or false where
 * the data is missing. Actions are handed on to the alliance modules, and windows are opened
 * through the screen classes. Requests that name a research by its type number first look it up in
 * Game's definitions, and nothing opens when it is not there.
 */
#include "alliance/alliance_answers.hpp"

#include "alliance/ui/ui_modal_resource_center_members.hpp"
#include "ui/screens/screen_opener.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

#include "alliance/buildings/alliance_buildings.hpp"
#include "alliance/gifts/alliance_gifts.hpp"
#include "alliance/help/alliance_help.hpp"
#include "alliance/membership/alliance_membership.hpp"
#include "alliance/ports/alliance_windows.hpp"
#include "alliance/research/alliance_research_operations.hpp"
#include "alliance/research/alliance_research_texts.hpp"
#include "alliance/research/ui/ui_modal_alliance_expertise_details.hpp"
#include "alliance/research/ui/ui_modal_alliance_research_details.hpp"
#include "alliance/store/alliance_store.hpp"
#include "city/ports/city_stats_port.hpp"
#include "foundation/engine/ports.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {

void AllianceAnswers::RecallAllianceGather() {
    alliance_buildings::RecallAllianceGather();
}

void AllianceAnswers::OpenResourceCenterMembers() {
    // Loaded and shown over the tile popup, which stays beneath it.
    screen_opener::Open(UIModalResourceCenterMembers::kScreenName, false);
}
namespace {

// Accepts only the expertise types, both ends of the range included. Null comes back for a type
// outside it, for one without a definition and for a definition stored as null, so callers need a
// single check. Nothing is logged, unlike in AnsweredAllianceResearch.
std::shared_ptr<AllianceResearch> Expertise(std::int32_t type) {
    if (type < static_cast<std::int32_t>(AllianceResearchType::TroopAttackExpertise) ||
        type > static_cast<std::int32_t>(AllianceResearchType::AllianceShieldExpertise)) {
        return nullptr;
    }
    const auto& definitions = Game::Instance().AllianceResearchDefinitions;
    const auto found = definitions.find(type);
    return found == definitions.end() ? nullptr : found->second;
}

}  // namespace

// The booster's BonusValue is read as a research type number. Values outside the expertise range
// give no icon, so the config is not asked about them. Whether Game holds a definition for the
// type is not checked, as only the icon is needed.
std::optional<HudAllianceResearchPort::Sprite> AllianceAnswers::ExpertiseIcon(const Booster& booster) const {
    const auto type = static_cast<std::int32_t>(booster.BonusValue);
    if (type < static_cast<std::int32_t>(AllianceResearchType::TroopAttackExpertise) ||
        type > static_cast<std::int32_t>(AllianceResearchType::AllianceShieldExpertise)) {
        return std::nullopt;
    }
    // The config returns the name first and the atlas second, while Sprite takes the atlas first;
    // hence the swapped order.
    const auto [name, atlas] = AllianceResearchConfig::GetAllianceResearchIconAtlasPair(type);
    return Sprite{atlas, name};
}

// The order of the tests matters: the user pointer is checked before it is asked about the
// alliance. Membership alone is not enough, the donation data must have arrived too.
bool AllianceAnswers::HasAllianceDonations() const {
    const Game& game = Game::Instance();
    return game.m_User && game.m_User->IsInAlliance() && game.AllianceResearchDonated != nullptr;
}

// The two halves are independent: each is filled only if its own data is present, and otherwise
// keeps the default of DonationChances. A caller can therefore get a maximum without a current
// amount, or the reverse.
DonationChances AllianceAnswers::AllianceDonationChances() const {
    const Game& game = Game::Instance();
    DonationChances chances;
    if (game.AllianceResearchDonated)
        chances.Current = game.AllianceResearchDonated->DonateChances.ChanceAmount();
    if (game.AllianceResearchSettings) chances.Max = game.AllianceResearchSettings->GetMaxDonateChances();
    return chances;
}

void AllianceAnswers::CancelDonationsTimer() {
    alliance_research::AllianceResearchOperations::CancelDonationsTimer();
}

// The timer counts as present as long as Game holds a pointer to it; its remaining time is not
// looked at.
bool AllianceAnswers::HasDonationsTimer() const {
    return Game::Instance().m_AllianceResearchDonationsTimer != nullptr;
}

void AllianceAnswers::StartDonationsTimer() {
    alliance_research::AllianceResearchOperations::SetDonationsTimer();
}

std::uint64_t AllianceAnswers::AllianceLoyaltyPoints() const {
    return Game::GetAllianceLoyaltyPoints();
}

// Gives no row when Expertise finds nothing for the id. SecondsLeft is written only for an active
// expertise, so readers should look at Active first.
std::optional<ItemExpertiseRow> AllianceAnswers::ExpertiseRow(std::int32_t expertiseId) const {
    const auto research = Expertise(expertiseId);
    if (!research) return std::nullopt;
    ItemExpertiseRow row;
    row.Title = research->GetResearchTitle();
    row.Description = research->GetResearchDescription();
    const auto [name, atlas] = AllianceResearchConfig::GetAllianceResearchIconAtlasPair(expertiseId);
    row.IconSprite = name;
    row.IconAtlas = atlas;
    row.Active = research->IsExpertiseActive();
    if (row.Active) {
        // Measured against the server's time, because a device clock set wrongly would shift the
        // countdown. The cast drops fractions: 90.9 seconds become 90.
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(research->GetExpertiseExpireAt() -
                                                                           Clock::ServerNow());
        // Clamped while still 64 bits wide, so the narrowing cannot overflow. An expiry that
        // passed 3 seconds ago gives 0, and 12,000,000 seconds give 9,999,999, about 115 days.
        row.SecondsLeft = static_cast<std::int32_t>(std::clamp<std::int64_t>(left.count(), 0, 9'999'999));
    }
    return row;
}

// The short form of the overload with openMembers, which it fixes to false.
void AllianceAnswers::OpenAllianceProfile(std::int32_t allianceId) {
    alliance_membership::OpenAllianceProfile(allianceId, false);
}

void AllianceAnswers::PlayerAllianceActions(const std::string& action, std::int32_t allianceId) {
    alliance_membership::PlayerAllianceActions(action, allianceId);
}

void AllianceAnswers::JoinAlliance(std::int32_t allianceId) {
    alliance_membership::JoinAlliance(allianceId);
}

// The action is chosen by its text, so the word must match what AllianceMemberActions expects.
void AllianceAnswers::InviteToAlliance(std::uint64_t userId) {
    alliance_membership::AllianceMemberActions("invite", userId);
}

void AllianceAnswers::OpenAllianceProfile(std::int32_t allianceId, bool openMembers) {
    alliance_membership::OpenAllianceProfile(allianceId, openMembers);
}

// For callers that already hold the research; the overload taking a type number looks it up first.
void AllianceAnswers::OpenAllianceResearchDetails(const std::shared_ptr<AllianceResearch>& research) {
    alliance_research::UIModalAllianceResearchDetails::Open(research);
}

// Without a screen manager the task simply completes and no window appears. Otherwise it completes
// once the screen manager's own load-and-show task has, so a caller can await the window.
Task<> AllianceAnswers::ShowAllianceWindow() {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) co_return;
    co_await screens->LoadAndShowScreen<BaseScreen>(alliance_screens::Alliance, false);
}

void AllianceAnswers::OpenAllianceResearchWindow() {
    if (ScreenManager* screens = ScreenManager::Find())
        screens->ShowScreen(alliance_screens::AllianceResearch, false);
}

// Takes both arguments by value and moves them on. The overload with a const reference reaches the
// same function but leaves the caller's pointer in place.
void AllianceAnswers::RequestHelp(std::shared_ptr<QueueTimer> timer, std::function<void()> onDone) {
    alliance_help::RequestHelp(std::move(timer), std::move(onDone));
}

bool AllianceAnswers::CanHelpAlliance() const {
    return Game::Instance().CanHelpAlliance();
}

void AllianceAnswers::HelpUsers(const JsonArray& users) {
    alliance_help::HelpUsers(users);
}

void AllianceAnswers::UpdateUserHelp(const std::string& type, std::int32_t typeId, std::int32_t level,
                                     const JsonNode& data) {
    alliance_help::UpdateUserHelp(type, typeId, level, data);
}

namespace {
// Any research type is accepted here, not just the expertise ones. A missing entry and an entry
// holding null are treated alike: a warning with the type, then null, on which the callers below
// do nothing. The warning is written here so that they need not log again.
std::shared_ptr<AllianceResearch> AnsweredAllianceResearch(std::int32_t type) {
    const auto& definitions = Game::Instance().AllianceResearchDefinitions;
    const auto found = definitions.find(type);
    if (found == definitions.end() || !found->second) {
        log::Warn("[alliance] no alliance research of type {}", type);
        return nullptr;
    }
    return found->second;
}
}  // namespace

void AllianceAnswers::OpenAllianceResearchDetails(std::int32_t type) {
    // The move gives away only this local pointer; Game's definitions keep their own share of the
    // research.
    if (auto research = AnsweredAllianceResearch(type))
        alliance_research::UIModalAllianceResearchDetails::Open(std::move(research));
}

void AllianceAnswers::OpenAllianceExpertiseDetails(std::int32_t type) {
    if (auto research = AnsweredAllianceResearch(type))
        alliance_research::UIModalAllianceExpertiseDetails::Open(std::move(research));
}

void AllianceAnswers::ShowAllianceResearchStats(std::int32_t type) {
    // The pointer is held in a local for the whole call, because the port receives the research by
    // reference. The bonus equivalent is worked out from the same research, so the two belong
    // together.
    if (const auto research = AnsweredAllianceResearch(type))
        Ports::Get<CityStatsPort>().ShowAllianceResearchStats(
            *research, false, alliance_research::GetBonusEquivalent(*research), true);
}

void AllianceAnswers::RequestHelp(const std::shared_ptr<QueueTimer>& timer, std::function<void()> done) {
    alliance_help::RequestHelp(timer, std::move(done));
}

void AllianceAnswers::GetAllianceMembers() {
    alliance_membership::GetAllianceMembers(0, 0);
}

void AllianceAnswers::UseItemAllianceStore(const std::shared_ptr<Item>& item, std::int32_t amount) {
    // Must come before the cast: an amount of -1 would turn into 4,294,967,295 as an unsigned
    // number. Zero is dropped as well, so no request is made for nothing.
    if (amount <= 0) return;
    alliance_store::UseItemAllianceStore(item, static_cast<std::uint32_t>(amount));
}

void AllianceAnswers::LaunchJoinAllianceOrAllianceWindow() {
    alliance_membership::LaunchJoinAllianceOrAllianceWindow();
}

// ---- AllianceGiftLooksPort

std::optional<AllianceGiftLook> AllianceAnswers::GiftLook(std::int32_t giftId) const {
    // The definition is only borrowed from the gifts module. An unknown gift id yields null, which
    // becomes an empty answer before LookOf is called.
    const AllianceGiftItem* definition = alliance_gifts::Definition(giftId);
    if (definition == nullptr) return std::nullopt;
    const alliance_gifts::GiftLook look = alliance_gifts::LookOf(giftId, definition);
    // The rarity is carried over by its number, so ItemRarity and the gift look's rarity must keep
    // the same numbering; a value inserted into one of them alone would show gifts with the wrong
    // rarity.
    return AllianceGiftLook{look.Name, look.Icon, static_cast<ItemRarity>(look.Rarity)};
}

}  // namespace bluegray
