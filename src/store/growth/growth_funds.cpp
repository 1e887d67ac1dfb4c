/*
 * Works out how a growth fund's rows look and claims their prizes, for the city and the monster
 * fund with the same code. LookOf reads no model state: the caller passes in what Owned, Progress
 * and IsClaimed answer, and the statuses it yields are what RowToCentre searches. Claim sends the
 * fund's request and gives the code to ApplyClaimReply, which on success adds the level to the
 * list IsClaimed reads. That list, the milestone tables and the ownership flags live in Game and
 * GameManager.
 */
#include "store/growth/growth_funds.hpp"

#include <algorithm>
#include <exception>

#include "city/ports/city_buildings_port.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "map/ports/map_monsters_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::store {
namespace {

Color From255(int r, int g, int b) {
    return Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                 static_cast<float>(b) / 255.0f, 1};
}

// Returns a reference to the game's own list, not a copy: ApplyClaimReply appends through it, and
// IsClaimed sees the level at once.
std::vector<std::uint32_t>& ClaimedList(GrowthFunds::Fund fund) {
    Game& game = Game::Instance();
    return fund == GrowthFunds::Fund::City ? game.ClaimedGrowthFundPrizes
                                           : game.ClaimedMonsterGrowthFundPrizes;
}

}  // namespace

// For an owned fund with progress 10, an unclaimed level 8 is reached: claim enabled, no lock,
// full alpha, Available. Level 15 is not: lock shown, image at 0.5, group at 0.8, Unavailable.
GrowthFunds::RowLook GrowthFunds::LookOf(std::uint32_t level, bool claimed, bool owned,
                                         std::int64_t progress) {
    RowLook look;
    // Inclusive: progress 8 reaches the milestone of level 8.
    look.reached = progress >= static_cast<std::int64_t>(level);
    look.claimEnabled = owned && look.reached && !claimed;
    look.lockedTitleTerm = owned ? "GrowthPackMilestoneUnlockTitle" : "GrowthPackUnlockTitle";
    look.lockedTextTerm = owned ? "GrowthPackMilestoneUnlockDescription" : "GrowthPackUnlockDescription";
    look.titleColor = owned && look.reached ? From255(58, 107, 0) : From255(114, 89, 57);
    // A claimed row is drawn faded on its green plate: its green title is darkened to stay legible.
    if (claimed && owned && look.reached) look.titleColor = From255(34, 64, 0);
    // Depends on the claim alone, so an unreached or unowned row still shows its claim button,
    // disabled through claimEnabled.
    look.claimShown = !claimed;
    look.claimedShown = claimed;
    look.lockShown = !look.reached;
    // The condition is the whole "not reached or claimed"; a reached, unclaimed row keeps full
    // alpha even when the fund is not owned.
    look.imageAlpha = !look.reached || claimed ? 0.5f : 1.0f;
    // The claimed green (160, 212, 104) tints a white plate at a quarter of its strength: drawn at full
    // strength behind the row's faded green title, the title would not stay legible.
    look.backgroundColor = claimed ? From255(232, 244, 220) : Color{1, 1, 1, 1};
    look.groupAlpha = claimed || !look.reached ? 0.8f : 1.0f;
    // Claimed is tested first and wins whatever the ownership and progress say; Available is left
    // for rows that are owned, reached and unclaimed.
    if (claimed) {
        look.status = ClaimedStatus::Claimed;
    } else if (!look.reached || !owned) {
        look.status = ClaimedStatus::Unavailable;
    } else {
        look.status = ClaimedStatus::Available;
    }
    return look;
}

std::string GrowthFunds::SpriteName(Fund fund, std::uint32_t level, bool siblingProduct) {
    if (fund == Fund::Monster) {
        // The bounds are inclusive: 6 is still the ogre, 7 to 18 the wraith, 19 and above the
        // dragon. The monster fund ignores siblingProduct.
        if (level <= 6) return "ogre_monster";
        if (level <= 18) return "wraith_monster";
        return "dragon_monster";
    }
    // Some levels borrow another's sprite: 13 uses that of 11, while 17 and 22 use that of 19. An
    // empty string means there is no sprite name, as for level 25 without the sibling product or a
    // level not listed; callers must expect it.
    switch (level) {
        case 5:
        case 8:
        case 11:
        case 15:
        case 19:
        case 24:
            return "fort-pack-" + std::to_string(level);
        case 13:
            return "fort-pack-11";
        case 17:
        case 22:
            return "fort-pack-19";
        case 25:
            return siblingProduct ? "fort-pack-25" : std::string();
        default:
            return {};
    }
}

bool GrowthFunds::Owned(Fund fund) {
    return fund == Fund::City ? GameManager::playerHasGrowthFundPack
                              : GameManager::playerHasMonsterGrowthFundPack;
}

// The conditional yields the chosen flag itself, not its value, so the assignment writes to that
// flag. This needs both flags to have the same type.
void GrowthFunds::SetOwned(Fund fund, bool owned) {
    (fund == Fund::City ? GameManager::playerHasGrowthFundPack
                        : GameManager::playerHasMonsterGrowthFundPack) = owned;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> GrowthFunds::Milestones(Fund fund) {
    const auto& table =
        fund == Fund::City ? Game::GrowthFundLevelDefinition : Game::MonsterGrowthFundLevelDefinition;
    // Sorted on a copy, leaving the shared table as it is. Pairs compare by their first member, so
    // the rows come in ascending order of the table's key.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> milestones(table.begin(), table.end());
    std::sort(milestones.begin(), milestones.end());
    return milestones;
}

bool GrowthFunds::IsClaimed(Fund fund, std::uint32_t level) {
    const auto& claimed = ClaimedList(fund);
    return std::find(claimed.begin(), claimed.end(), level) != claimed.end();
}

std::int64_t GrowthFunds::Progress(Fund fund) {
    // The monster fund's milestones are the highest monster level defeated in a normal kingdom.
    if (fund == Fund::Monster) return Ports::Get<MapMonstersPort>().LastKilledNormalMonsterLevel();
    return Ports::Get<CityBuildingsPort>().GetBuildingLevel(1);
}

std::optional<std::size_t> GrowthFunds::RowToCentre(const std::vector<ClaimedStatus>& rows) {
    const auto first = std::find(rows.begin(), rows.end(), ClaimedStatus::Available);
    if (first == rows.end()) return std::nullopt;
    const auto index = static_cast<std::size_t>(first - rows.begin());
    // The first four rows (index 0 to 3) need no centring: a first available row at index 2 gives
    // none, one at index 4 gives 4. None is also the answer when no row is available.
    return index > 3 ? std::optional<std::size_t>(index) : std::nullopt;
}

const std::string* GrowthFunds::PackId(Fund fund) {
    const auto& id = fund == Fund::City ? Game::GrowthFundPackId : Game::MonsterGrowthFundPackId;
    // Points into the game's static value, so it must not be kept across a change of that id; null
    // while the id is unset.
    return id ? &*id : nullptr;
}

const char* GrowthFunds::SectionName(Fund fund) {
    return fund == Fund::City ? "GrowthCapital" : "MonsterGrowth";
}

JsonObject GrowthFunds::CollectBody(std::uint32_t level) {
    JsonObject body;
    body["level"] = level;
    return body;
}

Task<Response> GrowthFunds::CollectGrowthFundPrize(std::uint32_t level) {
    return RequestManager::Instance().Request(kCollectRoute, CollectBody(level));
}

Task<Response> GrowthFunds::CollectMonsterGrowthFundPrize(std::uint32_t level) {
    return RequestManager::Instance().Request(kCollectMonsterRoute, CollectBody(level));
}

bool GrowthFunds::ApplyClaimReply(Fund fund, std::uint32_t level, std::int32_t code) {
    if (code != Response::OK) {
        // The toast is skipped when no notification object exists; the claim is still reported as
        // failed.
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("ActionNotCompleted"), texts::Term("PleaseTryAgainLater"), "error_icon");
        return false;
    }
    // Keeps each level from being added twice, should a success arrive for one already in the
    // list.
    if (!IsClaimed(fund, level)) ClaimedList(fund).push_back(level);
    return true;
}

Task<bool> GrowthFunds::Claim(Fund fund, std::uint32_t level) {
    // Stays 0 when the request throws; that is not the OK code, so ApplyClaimReply shows the
    // toast, leaves the list alone and returns false.
    std::int32_t code = 0;
    try {
        // Two awaits rather than one of a conditional: g++ 12 destroys a task chosen by ?: twice.
        if (fund == Fund::City) {
            code = (co_await CollectGrowthFundPrize(level)).Code();
        } else {
            code = (co_await CollectMonsterGrowthFundPrize(level)).Code();
        }
    } catch (const std::exception& e) {
        log::Warn("[GrowthFund] claiming level {} failed: {}", level, e.what());
    }
    co_return ApplyClaimReply(fund, level, code);
}

}  // namespace bluegray::store
