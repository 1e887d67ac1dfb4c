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
    virtual void ShowPreview() {}
    virtual void HidePreview() {}
    virtual void HideBubble() {}
    // The widget layer's full-screen chat window, or none.
    virtual SceneObject* FullWindow() const { return nullptr; }
};

}  // namespace bluegray
