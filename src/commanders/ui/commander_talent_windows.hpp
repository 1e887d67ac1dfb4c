// The openers of the three talent windows of one talent slot: the talent window ("Commander Talent
// Upgrade"), the conversion of universal parts ("Modal - Convert Commander Talent") and the sources
// of the talent's parts ("Modal - Commander Talent How To Get"). The conversion and the sources
// open in place of the current screen. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

namespace bluegray {

class Commander;

namespace commanders_screens {
inline constexpr const char* TalentUpgrade = "Commander Talent Upgrade";
inline constexpr const char* ConvertTalent = "Modal - Convert Commander Talent";
inline constexpr const char* TalentHowToGet = "Modal - Commander Talent How To Get";
}  // namespace commanders_screens

namespace commander_talent_windows {

// `slotIndex` counts from 0.
void OpenTalentUpgrade(std::uint32_t commanderId, std::int32_t slotIndex);
void OpenConvertTalent(std::shared_ptr<Commander> commander, std::int32_t slotIndex);
void OpenTalentHowToGet(std::shared_ptr<Commander> commander, std::int32_t slotIndex);

}  // namespace commander_talent_windows
}  // namespace bluegray
