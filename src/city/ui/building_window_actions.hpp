// The small steps the building windows share: the screen manager if there is one, showing and
// hiding screens by name, the go-to-store offer when gold is short, the speed-up screen on a timer,
// the general popup's texts by term key and the rich-text colour of a met or unmet line. Main
// thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace bluegray {

class QueueTimer;
class ScreenManager;

namespace building_windows {

inline constexpr const char* kMetColour = "121212";
inline constexpr const char* kUnmetColour = "CC0000";

ScreenManager* Screens();
// Shows the screen when it is known; false (logged) when it is not.
bool ShowScreen(const std::string& name, bool force);
// ScreenManager::Hide: the current screen goes.
void HideTop();
// The hide of the top screen that a popup's action asks for: the popup closes itself after its
// action, and the screen manager takes one hide per tick, so the screen beneath the popup is hidden
// once the popup has gone.
void HideTopBehindPopup();
void HideAll();
// GameManager::CheckIfEnoughGoldAvailable: true when the player holds `gold`; otherwise the offer of
// the store is shown and the answer is false.
bool CheckIfEnoughGoldAvailable(std::int64_t gold);
// The speed-up screen on the timer; without a timer nothing opens.
void OpenSpeedUps(const std::shared_ptr<QueueTimer>& timer, bool force);
// The general popup with the header and text of the term keys; a cancel action shows the cancel
// button. An action that ends with "hide the top screen" uses HideTopBehindPopup.
void Popup(const char* headerKey, const char* textKey, std::function<void()> ok,
           std::function<void()> cancel);
// "<color=#{colour}>{text}</color>".
std::string Coloured(bool met, const std::string& text);

}  // namespace building_windows
}  // namespace bluegray
