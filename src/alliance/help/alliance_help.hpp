// The alliance help: the two help lists of the game model (the player's own requests and the other
// members' requests the player may answer), asking the alliance for help on a timer
// ("city.cityHandler.requestHelp"), helping members ("city.cityHandler.helpAll"), keeping the own
// entry of a timer in step with its data, and the three help pushes. Main thread only (the pushes
// reach here through the main-thread queue).
//
// Points of attention:
// - Only code 200 is success: on any other code, 0 after a lost connection included, nothing is
//   copied into the timer and no attribution event is counted.
// - HelpUsers sends the members' requests without the player's own entries; the caller's array is
//   not changed.
// - Entries are matched on "userId" and "type" only; a "userId" may arrive as a number or as text.
// - Building and research type ids and levels are kept whole (32-bit), never cut to a byte.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/json/json.hpp"

namespace bluegray {

class QueueTimer;

namespace alliance_help {

// The entry's "userId" is `id` (number or text); no "userId" reads as 0.
std::uint64_t EntryUserId(const JsonNode& entry);
// The members' entries without those whose "userId" is the player's own id.
JsonArray WithoutOwnRequests(const JsonArray& users);

// GameManager::SetHelpRequests: the members' requests of the player data ("helpsRequested") or of
// the push "onRefreshHelpsRequested", without the player's own, become the list help-all answers.
// Anything but an array leaves the list as it is.
void SetHelpRequests(const JsonNode& helpRequests);
// The push: {"helpsRequested": [..]}; without the key nothing changes.
void OnRefreshHelpsRequested(const JsonNode& body);
// The push: one request entry as the server holds it, merged into the lists.
void OnHelpRequest(const JsonNode& body);
// The push: {"timerType", "helperName"}: a toast says who helped on which timer.
void OnHelpReceived(const JsonNode& body);

// GameManager::HelpUsers: sends the entries (the player's own left out).
void HelpUsers(const JsonArray& users);
// RequestManager::HelpAll: the same request for the members' list as it stands.
void HelpAll();
// GameManager::RequestHelp: asks for help on the timer; `onDone` runs once the reply is in.
void RequestHelp(std::shared_ptr<QueueTimer> timer, std::function<void()> onDone);
// Copies "helps_requested" into the building-upgrade, equipment-upgrade, research or healing timer.
void ApplyHelpsRequested(QueueTimer& timer, const JsonNode& message);

// GameManager::UpdateUserHelp: the player's own entry for the timer of type `timerType` follows the
// timer data's "helps_requested" (1 when absent) and "helps_received" (0 when absent).
void UpdateUserHelp(const std::string& timerType, std::int32_t typeId, std::int32_t level,
                    const JsonNode& data);
// The login's building-upgrade timer data: the own entry of the stored timer of that tile.
void UpdateUserHelpFromLogin(const JsonNode& timerData);

// What a help row shows of one entry.
enum class HelpRequestType : std::int32_t {
    None = 0,
    Building = 1,
    Research = 2,
    Heal = 3,
    Equipment = 4,
    Supply = 5
};
struct HelpRowTexts {
    HelpRequestType kind = HelpRequestType::None;
    std::string userName;  // escaped for rich text
    std::string description;
    std::string helpCount;  // "HelpReceived: received/requested"
    bool canHelp = false;   // another player's request
};
HelpRowTexts DescribeHelpRequest(const JsonNode& entry);

}  // namespace alliance_help
}  // namespace bluegray
