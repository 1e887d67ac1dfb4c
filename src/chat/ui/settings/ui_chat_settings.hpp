// The older widget-kit chat-bubble list (UIChatSettings) and its rows (UIChatBubbleListing): the
// same rows as the canvas list (the default bubble first, then every owned bubble with its frame,
// the one in use marked), each with the viewing player's avatar and a use button. Hosted by the
// older options window (through chat's ports). Main thread only.
//
// Points of attention:
// - The rows are made when the list shows and destroyed when it hides.
// - A row's use button sends the choice; the server's refusal shows the error toast. A taken
//   choice becomes the bubble in use but raises no refresh: the marks move at the next showing.
#pragma once

#include <memory>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class ItemChatBubble;
class SceneObject;
class WidgetButton;
class WidgetGrid;
class WidgetLabel;
class WidgetSprite;

namespace chat {

class UIChatBubbleListing final : public Component {
  public:
    Weak<WidgetSprite> bubbleFrame;
    Weak<WidgetSprite> isSelected;
    Weak<WidgetLabel> title;
    Weak<WidgetButton> button;
    Weak<WidgetSprite> userAvatarSprite;
    std::shared_ptr<ItemChatBubble> chatBubble;

    void Init(std::shared_ptr<ItemChatBubble> bubble, bool showFrame, bool selected);
    void OnUseButtonPressed();
    // Sends the row's bubble as the one in use.
    void IUseVanityChatBubble();
    // Ties the fields to this row's own parts (a row made from the template starts with the
    // template's).
    void BindParts();
};

class UIChatSettings final : public Component {
  public:
    static constexpr const char* kObjectName = "Chat Bubbles";

    Weak<SceneObject> itemTemplate;
    Weak<WidgetGrid> itemsGrid;

    void PopulateBubbleList();
    void ClearItems();
    UIChatBubbleListing* CreateItem(std::shared_ptr<ItemChatBubble> chatBubble, bool showFrame,
                                    bool isSelected);

    // The list (inactive) under `parent`, with its row template.
    static UIChatSettings* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace chat
}  // namespace bluegray
