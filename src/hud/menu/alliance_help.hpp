// The members' help requests the HUD's help-all button answers, as the player data and their push
// give them, and the two alliance-help requests the HUD sends: helping every member who asked
// (GameManager::HelpUsers, "city.cityHandler.helpAll") and asking the alliance for help on one own
// timer (GameManager::RequestHelp, "city.cityHandler.requestHelp"), and the interface's alliance
// help questions (AllianceHelpPort), answered here until the alliance subsystem takes them over.
// Main thread only.
//
// Points of attention:
// - Only code 200 is success: on any other code, 0 after a lost connection included, nothing is
//   copied into the timer and no attribution event is counted.
// - HelpUsers sends the members' requests without the player's own entries; the caller's array is
//   not changed.
#pragma once

#include <functional>
#include <memory>

#include "platform/json/json.hpp"
#include "ui/ports/alliance_help_port.hpp"

namespace bluegray {

class QueueTimer;

namespace alliance_help {

// The members' entries without those whose "userId" is the player's own id.
JsonArray WithoutOwnRequests(const JsonArray& users);
void HelpUsers(const JsonArray& users);
// GameManager::SetHelpRequests: the members' requests of the player data ("helpsRequested") or of
// the push "onRefreshHelpsRequested", without the player's own, become the list help-all answers.
// Anything but an array leaves the list as it is.
void SetHelpRequests(const JsonNode& helpRequests);
// The push: {"helpsRequested": [..]}; without the key nothing changes.
void OnRefreshHelpsRequested(const JsonNode& body);
void RequestHelp(std::shared_ptr<QueueTimer> timer, std::function<void()> onDone);
// Copies "helps_requested" into the building-upgrade, equipment-upgrade, research or healing timer.
void ApplyHelpsRequested(QueueTimer& timer, const JsonNode& message);

}  // namespace alliance_help

class HudAllianceHelp : public AllianceHelpPort {
  public:
    void RequestHelp(std::shared_ptr<QueueTimer> timer, std::function<void()> onDone) override {
        alliance_help::RequestHelp(std::move(timer), std::move(onDone));
    }
    // Members' help requests wait to be answered.
    bool CanHelpAlliance() const override;
};

}  // namespace bluegray
