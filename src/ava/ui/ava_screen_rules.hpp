// The pure rules of the duel's screens, kept apart from their widgets so that each reads as a table:
// which of the event tab's two buttons show and how, the time-slot labels and counts, the event
// modal's state line at each countdown tick, the prize rows' look by claim state, and the members'
// order and availability counts.
//
// Points of attention:
// - Slot labels are UTC, whatever the device's zone: "UTC 01 May 18:00-19:30".
// - The state tick compares with the stage seen at the previous tick, so a stage change while the
//   modal is open refreshes the tab's buttons once.
// Main thread only (pure functions; any thread may call them).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/state/alliance_records.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game_event_component.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray::ava_rules {

using Stage = AvAStages::Type;

// ---- the event tab's buttons

struct RegisterButtonView {
    bool shown = false;
    bool registerCaption = false;  // "AvaEventRegister" in green; otherwise "Members" in blue
};
RegisterButtonView RegisterButton(bool inAlliance, bool hasEvent, Stage stage, bool registered,
                                  std::int32_t allianceRank);

// Shown in the battle to a ranked player who has not left, and in the claim stage to a ranked
// player of a qualified alliance who has not left.
bool BattlefieldButtonShown(Stage stage, bool leftBattlefield, bool ranked, bool qualified);

// ---- the time slots

// "UTC dd MMM HH:mm-HH:mm" (the end is `battleDuration` seconds after the start).
std::string SlotLabel(Clock::TimePoint start, std::uint32_t battleDuration);
// "{Available} {count} / {max}".
std::string SlotCount(const std::string& availableText, std::int32_t count, std::uint32_t maxMembers);
// Only officers (ranks 4 and 5) choose, and only during the registration.
bool MayChooseSlot(bool withPermissionCheck, Stage stage, std::int32_t allianceRank);
// Each member counts once for each slot it marked.
std::map<std::uint32_t, std::int32_t> AvailabilityBySlot(
    const std::vector<std::shared_ptr<AllianceMember>>& members);

// ---- the members modal

// By power, then by alliance rank, both descending; equal members keep their order.
std::vector<std::shared_ptr<AllianceMember>> SortedMembers(
    std::vector<std::shared_ptr<AllianceMember>> members);
// The register / unregister button shows to rank 4, and to rank 5 during the registration.
bool RegisterActionShown(std::int32_t allianceRank, Stage stage);
// The update button shows while an officer's registered alliance is in its registration.
bool UpdateButtonShown(bool registered, Stage stage, std::int32_t allianceRank);

// ---- the event modal's state line

struct StateTick {
    enum class Line {
        Nothing,             // leave both as they are
        BoardCountdown,      // the score board: the stage's countdown in red bold
        BoardText,           // the score board: `term`'s text
        AnnouncedCountdown,  // the announced line: the stage's countdown (note when registered)
        AnnouncedText,       // the announced line: `term`'s text, no note
    };
    bool hideBoth = false;  // the stage's end is past: both widgets hide
    Line line = Line::Nothing;
    std::string term;
    bool stop = false;                      // the countdown ends after this tick
    bool refreshBattlefieldButton = false;  // the tab's battlefield button
    bool refreshRegisterButton = false;     // the tab's register button
    bool keepStage = false;                 // the stage seen stays as it was
};
StateTick Tick(Stage stage, Stage previousStage, bool endPassed, bool canSeeStats, bool hasEventPass,
               bool registered, bool matched);

// ---- the rewards tab

enum class AvARewardType : std::int32_t { Alliance = 0, User = 1, Participation = 2 };

struct PrizeView {
    bool pointsShown = true;
    bool buttonShown = false;
    bool interactable = false;
    std::string term;  // the button's caption term
};
PrizeView Prize(GameEventPrize::ClaimedStatus status, AvARewardType type, Stage stage,
                std::int64_t participationPoints, bool hasEventPass);
// The slider of an alliance or player group: points over the last prize's points (0 without).
float GroupProgress(std::int64_t points, std::int64_t pointsNeeded);

}  // namespace bluegray::ava_rules
