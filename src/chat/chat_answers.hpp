// The chat's answers to the interface's and the controller's chat questions (ChatPort): the
// channels' part of the game start, the resets, the alliance changes and the kingdom moves, the
// preview strip and the full window. Main thread only.
#pragma once

#include "ui/ports/chat_port.hpp"

namespace bluegray::chat {

class ChatAnswers final : public ChatPort {
  public:
    void DisconnectedFromGameServer() override;
    void DisconnectAllianceChannel(bool tellServer) override;
    void TryJoinPriorityChannel() override;
    void ReconnectKingdomChannel() override;
    void ShowPreview() override;
    void HidePreview() override;
    void HideBubble() override;
    void SetPreviewCanvasEnabled(bool enabled) override;
    SceneObject* FullWindow() const override;
    void ShowFullWindow() override;
};

}  // namespace bluegray::chat
