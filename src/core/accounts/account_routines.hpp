// Where the account and sign-in routines run, and the re-login they end in. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/net/login_params.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {

class Component;

// The start scene's controller, else the main-scene controller, else none (logged).
Component* AccountRoutineHost();
// Starts `routine` on that host; false (logged) without one.
bool StartAccountRoutine(Routine routine);
// Resets the game and logs in again from the gate with `loginParams`: the main-scene controller's
// re-login when it runs, else the session manager's.
void ReLogin(std::optional<LoginParams> loginParams);
// The error toast of the account screens: a title, a text and the icon.
void ShowToast(const std::string& title, const std::string& text, const std::string& icon);

// A text field of a link reply, empty when it is absent or null; an unreadable one is logged under
// `what` (the screen that reads it) and read as empty.
std::string ReplyText(const JsonNode* node, std::string_view key, std::string_view what);

}  // namespace bluegray
