// The growth funds: a pack bought once that then pays gold at each of a list of milestones, the
// castle's levels for the city fund and the monster levels defeated for the monster fund. The
// rules of a milestone row (its state and look), the sprite of a milestone, the claim requests and
// what a claim's reply does, and the fund's facts from the game model. Main thread only.
//
// Points of attention:
// - Ownership comes from the login data or, after a purchase, from the server's delivery (the
//   packs push that shows the fund's pack bought), never from the platform's word.
// - Only code 200 claims a milestone; any other code leaves the claimed list as it was.
// - The milestones are listed by level.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/net/response.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/task.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray::store {

enum class ClaimedStatus : std::int32_t { Unavailable = 0, Available = 1, Claimed = 2 };

class GrowthFunds {
  public:
    enum class Fund { City, Monster };
    static constexpr const char* kCollectRoute = "city.paymentsHandler.collectGrowthFund";
    static constexpr const char* kCollectMonsterRoute = "city.paymentsHandler.collectMonsterGrowthFund";

    // How one milestone row looks and answers.
    struct RowLook {
        ClaimedStatus status = ClaimedStatus::Unavailable;
        bool reached = false;
        bool claimEnabled = false;
        bool claimShown = true;
        bool claimedShown = false;
        bool lockShown = false;
        Color titleColor;
        Color backgroundColor;
        float imageAlpha = 1;
        float groupAlpha = 1;
        // The toast of a tap on the disabled claim button.
        const char* lockedTitleTerm = "";
        const char* lockedTextTerm = "";
    };
    static RowLook LookOf(std::uint32_t level, bool claimed, bool owned, std::int64_t progress);
    static std::string SpriteName(Fund fund, std::uint32_t level, bool siblingProduct);

    // The fund's facts in the game model.
    static bool Owned(Fund fund);
    static void SetOwned(Fund fund, bool owned);
    static std::vector<std::pair<std::uint32_t, std::uint32_t>> Milestones(Fund fund);
    static bool IsClaimed(Fund fund, std::uint32_t level);
    static std::int64_t Progress(Fund fund);
    // The row a shown section centres: the first claimable one, only when it lies below the
    // fourth (the first four show without scrolling).
    static std::optional<std::size_t> RowToCentre(const std::vector<ClaimedStatus>& rows);
    static const std::string* PackId(Fund fund);
    // "GrowthCapital" and "MonsterGrowth".
    static const char* SectionName(Fund fund);

    static JsonObject CollectBody(std::uint32_t level);
    static Task<Response> CollectGrowthFundPrize(std::uint32_t level);
    static Task<Response> CollectMonsterGrowthFundPrize(std::uint32_t level);
    // What a claim's reply does: on 200 the level joins the claimed list; else the failure toast.
    static bool ApplyClaimReply(Fund fund, std::uint32_t level, std::int32_t code);
    static Task<bool> Claim(Fund fund, std::uint32_t level);
};

}  // namespace bluegray::store
