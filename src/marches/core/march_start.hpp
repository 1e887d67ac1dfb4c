// The operations every march window ends in (GameManager::StartMarch and its kin): sending a march,
// resources or a scout, dropping the peace shield before a hostile march, opening the select-troops
// window when a slot is free, and bringing a gathering home. Each builds its body, sends it in a
// routine of the controller and reacts to the reply; the march itself arrives by push.
//
// Points of attention:
// - Only code 200 is a success; any other code, 0 included, takes the refusal path.
// - A refused start shows the notifications of StartMarchNotices in their order (several can show);
//   a refusal that matches none of them is told with "ActionNotCompleted" / "PleaseTryAgainLater",
//   so that no failed start passes in silence. A refused gathering recall is told the same way.
// - A march started while a fort rally is selected keeps the peace shield.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "marches/core/march_requests.hpp"
#include "model/state/grid_vector.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::march_start {

// One notification: its title and text terms.
struct Notice {
    std::string title;
    std::string text;
    friend bool operator==(const Notice&, const Notice&) = default;
};

// The type's member name ("Attack", "RallyJoin"), for the metric texts.
std::string_view MarchTypeName(March::Type type);

// The notifications a refused start of `type` shows for the reply's message text, in order; the
// fallback "ActionNotCompleted" / "PleaseTryAgainLater" when nothing matched.
std::vector<Notice> StartMarchNotices(March::Type type, std::string_view message);

// Attack, scout, reinforce and the rallies (a fort rally's start excepted) drop the peace shield.
bool DropsShield(March::Type type);
// Removes every running peace shield and hides all modals, for the types that drop it.
void CheckForShield(March::Type type);

void StartMarch(GridVector target, March::Type type, float duration, JsonObject troops, bool usedQueueMax,
                bool lordInMarch, bool isRallyFort, march_requests::ExtraParams extra = {});
void StartTradeMarch(GridVector target, float duration, JsonObject resources);
void StartScout(GridVector target, March::Type type);
// At the tapped tile, after the scouting sound.
void StartScout();
// As StartScout() when the silver is there; otherwise the not-enough-silver modal.
void StartScout(bool areCostsMet);

void ShowSelectMarchTroopsWindowUIButton(March::Type type, bool closeAllOnDisable,
                                         bool isResourceCenterGather);
void ShowSelectMarchForMonumentGathering(March::Type type, std::int32_t neededLoad, std::int32_t timeLeft);

void StartGatheringRecall(std::uint64_t gatheringId);

// The request routines, owned by the controller.
Routine IStartMarch(JsonObject body, March::Type type, bool isRallyFort);
Routine IStartGatheringRecall(std::uint64_t gatheringId);

}  // namespace bluegray::march_start
