/*
 * Turns the player's inventory into rows for the bubble list and sends the chosen bubble to the
 * server. The rows take their mark from Game::ActiveChatBubbleId, which UseVanityChatBubble
 * changes once the server has accepted, so a list built before the reply still marks the old
 * bubble.
 */
#include "chat/ui/settings/chat_bubbles.hpp"

#include <charconv>
#include <exception>
#include <utility>

#include "chat/manager/chat_requests.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::chat {
namespace {

void ShowError(const Response& response) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("Error"), ReplyMessageText(response), "error_icon");
}

}  // namespace

std::string ReplyMessageText(const Response& response) {
    const JsonNode& message = response.Message();
    if (message.is_string()) return std::string(message.get_string());
    const JsonNode* text = message.is_object() ? message.get_object().if_contains("errorMessage") : nullptr;
    return text != nullptr && text->is_string() ? std::string(text->get_string()) : std::string();
}

std::vector<ChatBubbleRow> ChatBubbleRows(const ItemCataloguePort::ItemList& owned,
                                          std::int32_t activeBubbleId) {
    std::vector<ChatBubbleRow> rows;
    // The default bubble is not an inventory item, so it is added by hand, without a frame, and is
    // selected when the active id is 0.
    rows.push_back({ItemChatBubble::DefaultBubble(), false, activeBubbleId == 0});
    for (const auto& item : owned) {
        auto bubble = std::dynamic_pointer_cast<ItemChatBubble>(item);
        // Items of another kind are passed over.
        if (bubble == nullptr) continue;
        // Ids are texts, so the number is converted for the comparison: 12 matches "12" but not
        // "012".
        const bool selected = bubble->Id() == std::to_string(activeBubbleId);
        rows.push_back({std::move(bubble), true, selected});
    }
    return rows;
}

std::vector<ChatBubbleRow> PlayerChatBubbleRows() {
    return ChatBubbleRows(Ports::Get<ItemCataloguePort>().GetMyItems("vanityChat", false),
                          Game::Instance().ActiveChatBubbleId);
}

std::int32_t ChatBubbleItemId(const ItemChatBubble& bubble) {
    const std::string& id = bubble.Id();
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The whole id must be a number that fits: "12" gives 12, while "12a", an empty id or an
    // overflow gives 0.
    return error == std::errc{} && end == id.data() + id.size() ? value : 0;
}

void UseVanityChatBubble(std::int32_t itemId, bool raiseRefresh) {
    try {
        // Captured by value, since the reply can arrive after this function has returned.
        ChatRequests::UseVanityChatBubble(itemId, [itemId, raiseRefresh](const Response& response) {
            if (response.Code() != Response::OK) {
                ShowError(response);
                return;
            }
            Game::Instance().ActiveChatBubbleId = itemId;
            if (raiseRefresh) GameManagerEvents::OnRefreshChatPersonalize.Invoke();
        });
    } catch (const std::exception& e) {
        // A failed send is logged and leaves the active bubble as it was.
        log::Warn("[chat] the bubble choice was not sent: {}", e.what());
    }
}

}  // namespace bluegray::chat
