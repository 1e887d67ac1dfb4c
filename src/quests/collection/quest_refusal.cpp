/*
 * Turns the reply to a refused quest claim into text for the player, whichever shape the reply's
 * message has.
 */
#include "quests/collection/quest_refusal.hpp"

#include "core/net/response.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/texts.hpp"

namespace bluegray::quests {

std::string QuestRefusalText(const Response& response) {
    const JsonNode& message = response.Message();
    const JsonNode* error = message.is_string() ? &message : tolerant_json::Member(message, "errorMessage");
    const std::string text = tolerant_json::Text(error);
    // Only the server's text is escaped; the fallback term is returned as the term table gives it.
    return text.empty() ? texts::Term("PleaseTryAgainLater") : Utils::EscapeRichText(text);
}

}  // namespace bluegray::quests
