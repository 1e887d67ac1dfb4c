// The text a quest claim's refusal shows the player. Main thread only.
#pragma once

#include <string>

namespace bluegray {

class Response;

namespace quests {

// The server's message when it is a text, or its "errorMessage" text, escaped for rich text;
// anything else (no message, an object without one) asks the player to try again later.
std::string QuestRefusalText(const Response& response);

}  // namespace quests
}  // namespace bluegray
