// The chat bubbles a player can dress their chat lines in: which rows the bubble list shows, and
// the choice sent to the server. Main thread only.
//
//   "city.cityHandler.useVanityChatBubble"  {"itemId"}  (0: the default bubble)
//
// Points of attention:
// - The default bubble comes first, then every owned bubble in the inventory's order; the one in
//   use (Game::ActiveChatBubbleId, 0 for the default) is marked.
// - Only 200 takes the choice: the active bubble changes and, for the canvas list,
//   OnRefreshChatPersonalize is raised (the older list raises nothing). Any other code, 0 included,
//   shows the error toast with the server's message and changes nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chat/manager/chat_requests.hpp"
#include "core/net/response.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/ports/item_catalogue_port.hpp"

namespace bluegray::chat {

inline constexpr const char* kUseVanityChatBubbleRoute = ChatRequests::UseVanityChatBubbleRoute;

struct ChatBubbleRow {
    std::shared_ptr<ItemChatBubble> bubble;
    bool showFrame = false;
    bool isSelected = false;
};

std::vector<ChatBubbleRow> ChatBubbleRows(const ItemCataloguePort::ItemList& owned,
                                          std::int32_t activeBubbleId);
// The rows for the player's owned bubbles and the bubble in use.
std::vector<ChatBubbleRow> PlayerChatBubbleRows();
// The bubble's item id as a number; 0 for the default bubble.
std::int32_t ChatBubbleItemId(const ItemChatBubble& bubble);
// The text of a refusal's message: the message itself when it is a text, else its
// "errorMessage"; empty when it holds neither.
std::string ReplyMessageText(const Response& response);
// Sends `itemId` as the bubble in use; `raiseRefresh` raises OnRefreshChatPersonalize once taken.
void UseVanityChatBubble(std::int32_t itemId, bool raiseRefresh = true);

}  // namespace bluegray::chat
