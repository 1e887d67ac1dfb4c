// What the interface and the controller ask of chat: its channels, its preview and bubble, and
// its full-screen window. Provided by the chat subsystem; without it there is no chat. Main thread
// only.
#pragma once

namespace bluegray {

class SceneObject;

class ChatPort {
  public:
    virtual ~ChatPort() = default;
    virtual void DisconnectedFromGameServer() {}
    virtual void DisconnectAllianceChannel(bool /*tellServer*/) {}
    virtual void TryJoinPriorityChannel() {}
    // After the castle moved to another kingdom: when the kingdom channel is the active one, it is
    // joined again (a forced reconnect) for the new kingdom.
    virtual void ReconnectKingdomChannel() {}
    virtual void ShowPreview() {}
    virtual void HidePreview() {}
    virtual void HideBubble() {}
    // The preview strip's canvas, switched with the HUD's bottom area.
    virtual void SetPreviewCanvasEnabled(bool /*enabled*/) {}
    // The widget layer's full-screen chat window, or none.
    virtual SceneObject* FullWindow() const { return nullptr; }
    // Shows the full chat window over everything else, on its selected room, as the chat strip's
    // tap does.
    virtual void ShowFullWindow() {}
};

}  // namespace bluegray
