// The side choice shared by the screens that offer it: the "setSide" request with its reply (the
// player's side set on 200), the full-screen selector's opening after loading, the "showChooseSide"
// metric and the adviser's name by side.
//
// Points of attention:
// - One choice at a time: a second SetPlayerSide while one waits for its reply is refused (false,
//   logged) and sends nothing, so a double tap sends one request. The screens also disable their
//   side buttons while a choice is pending.
// - Only code 200 is an accepted choice; any other code, 0 included (no connection), is a refusal
//   that leaves the side unchanged.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace bluegray::tutorial {

class PlayerSideChoice {
  public:
    using Callback = std::function<void(bool successful)>;

    // GameManager::SetPlayerSide: sends {"side"}; false when a choice is already pending (nothing
    // is sent and the callback is not called).
    static bool SetPlayerSide(std::int32_t side, Callback callback);
    static bool IsPending();
    // Forgets a pending choice (a new login: its reply, if it comes, changes nothing).
    static void Reset();

    // GameManager::ShowPlayerSideSelector: after one frame the metric, after one more the
    // full-screen selector, forced.
    static void ShowPlayerSideSelector();
    static void LogChooseSideMetric(const std::string& location, const std::string& type);
    // The translation of the side's adviser name ("SouthSideAdviserName" for the south, else the
    // north's).
    static std::string AdviserName();
};

}  // namespace bluegray::tutorial
