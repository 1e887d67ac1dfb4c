// The player is told of every refusal of an action of theirs. A request that the player's action
// sent (a tap, a submitted text, within a moment before it left) and that the server refused is
// watched for a short while: when its caller shows the player nothing of its own in that time (no
// toast, popup, screen or window), the general toast "ActionNotCompleted" / "PleaseTryAgainLater"
// says that the action did not go through, so that no refusal is silent.
//
// Points of attention:
// - Requests the game sends by itself (metrics, map cells, the login's) are not watched, nor are
//   reads (a route whose method begins with "get", "is", "check" or "query": a window's fetch of
//   what it lists), nor is the end of a connection (code 0): the lost-connection popup tells of it.
// - A caller that answers a refusal in its own panel (a status line, not a toast or a window)
//   calls NoteShown, so that the general toast does not cover its answer.
// - One toast covers the refusals of one moment: a second refusal while one is watched joins it.
// - Without the component in the scene (the main interface makes it) nothing is watched.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.hpp"

namespace bluegray {

class RefusalNotice : public Component {
  public:
    // The server refused the request sent on `route` with `code` (neither 200 nor 0).
    static void Refused(std::string_view route, int code);
    // The player was shown something (a toast, a popup, a screen, a window): what a refusal's own
    // caller shows in answer to it.
    static void NoteShown();

    // How long a caller has to show its own answer, in the engine's unscaled seconds; the frames
    // count too, so that a slow frame does not cut it short.
    static constexpr double kAnswerSeconds = 0.4;
    static constexpr int kAnswerFrames = 4;
    // How recent the player's action must be for a request to count as sent by it.
    static constexpr double kActionSeconds = 2.0;

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};

}  // namespace bluegray
