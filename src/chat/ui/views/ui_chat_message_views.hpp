// The rows of the full chat window: one view per message, in three kinds (a text with the sender's
// details, the same with an on-demand translation, and a one-line announcement), each made from a
// template of its kind and sender type and reused from the window's pools. Main thread only.
//
// Points of attention:
// - Every SetChatMessage rewrites all that the row shows: a pooled row keeps nothing of the message
//   it showed before except through the message itself (its fetched translation).
// - A row's texts come from chat_text_rules (escaped, cut, coordinates coloured).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chat/model/chat_message.hpp"
#include "chat/ui/views/chat_text_rules.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Button;
class Image;
class OpenCanvasUIWindowHyperlink;
class SceneObject;
class Text;

namespace chat {

class UIBaseChatMessage : public Component {
  public:
    enum class SenderType : std::int32_t { Others = 0, Me = 1 };

    SenderType senderType = SenderType::Others;
    std::int32_t maxCharacterLimit = 5000;
    std::shared_ptr<ChatMessage> message;

    virtual bool CanShowMessage(const ChatMessage& /*msg*/) const { return false; }
    virtual void SetChatMessage(std::shared_ptr<ChatMessage> chatMessage) {
        message = std::move(chatMessage);
    }
    virtual void OnOwnerBanStatusChanged() {}
    // A sample line in the bubble with the player's own details (the bubble list's rows).
    virtual void SetForDisplay(std::shared_ptr<ItemChatBubble> /*chatBubble*/, bool /*showFrame*/,
                               bool /*isSelected*/) {}

    // A tap on the row's avatar: the quick profile of another player (with its mail button); a
    // tap on the sender's name: the user menu of another player. Nothing for the player's own rows.
    void OnUserClickAvatar();
    void OnUserClickName();
    bool IsMessageOwner(std::uint64_t ownerId) const {
        return message != nullptr && message->PlayerId == ownerId;
    }
    std::uint64_t GetChatMessageId() const { return message != nullptr ? message->Id : 0; }

  private:
    bool FromAnotherPlayer() const;
};

class UITextChatMessage : public UIBaseChatMessage {
  public:
    bool CanShowMessage(const ChatMessage& msg) const override;
    void SetChatMessage(std::shared_ptr<ChatMessage> chatMessage) override;
    void OnOwnerBanStatusChanged() override { SetChatBody(); }
    void SetForDisplay(std::shared_ptr<ItemChatBubble> chatBubble, bool showFrame, bool isSelected) override;
    void OnDisable() override { coordinates = {}; }
    void SetChatBody();
    // A tap on the body: the map at a valid place named in it.
    void OpenChatCoordinates() const;
    // The row's height in the list: the template's, grown by the lines a long body wraps onto.
    float RowHeight() const;

    // The sender's name: an outlander's (a player from another kingdom of the event) in its own colour.
    Color senderDefaultColor{1.0f, 0.85f, 0.45f, 1};
    Color senderKvKColor{1.0f, 0.45f, 0.35f, 1};
    Weak<Text> sender;
    Weak<Text> body;
    Weak<Text> date;
    Weak<Image> vanityBubble;
    Weak<Image> avatar;
    Weak<Image> vanityFrame;
    Weak<Text> titleLabel;
    Weak<Text> VipLabel;
    Weak<Image> countryFlag;
    Weak<Button> bodyButton;
    bool IsCoordinatesMessage = false;
    ChatCoordinatesValue coordinates;

  private:
    // Grows the body and the row by `extra` over the template's heights, the parts above the body
    // moved up and those below it down by half of it each, so that every line of the body shows.
    void FitBodyHeight(float extra);
    float bodyExtraHeight_ = 0;
    // The row's parts and their places in the template, read before the first fitting.
    std::vector<std::pair<Weak<SceneObject>, float>> templateY_;
};

class UITranslatableTextChatMessage final : public UITextChatMessage {
  public:
    void Awake() override;
    void SetChatMessage(std::shared_ptr<ChatMessage> chatMessage) override;
    void OnOwnerBanStatusChanged() override;
    void SetForDisplay(std::shared_ptr<ItemChatBubble> chatBubble, bool showFrame, bool isSelected) override;
    void OnClickTranslateButton();
    // The bubble list's pick: the kept bubble becomes the one in use, unless it is already.
    void SelectBubble();

    Weak<Image> _checkmark;
    Weak<Button> _actionArea;
    std::shared_ptr<ItemChatBubble> _chatBubble;
    Weak<Text> translatedBodyLabel;
    Weak<SceneObject> translatedBodyHolder;
    Weak<Button> translateButton;
    std::string translatedText;

  private:
    void SetLabel(const std::string& text);
    void SetLayout(bool hasTranslation);
    bool translating_ = false;
};

class UIUserJoinChatMessage final : public UIBaseChatMessage {
  public:
    bool CanShowMessage(const ChatMessage& msg) const override;
    void SetChatMessage(std::shared_ptr<ChatMessage> chatMessage) override;

    Weak<Text> body;
    // Dark enough to read on the row's light background, as its map link's blue is.
    std::string joinedColor = "1E7B1EFF";
    std::string leftColor = "B22222FF";
    // The map link of the resource-point expertise's announcement; off for every other row.
    Weak<OpenCanvasUIWindowHyperlink> _hyperlink;
};

// The row heights of the window's list.
inline constexpr float kTextRowHeight = 250;
inline constexpr float kAnnouncementRowHeight = 90;
inline constexpr float kRowWidth = 1000;

// The templates: a text row of other players (translatable), one of the player's own, and an
// announcement row, each inactive under `parent`.
UIBaseChatMessage* BuildTextRow(SceneObject& parent, UIBaseChatMessage::SenderType senderType);
UIBaseChatMessage* BuildAnnouncementRow(SceneObject& parent);

}  // namespace chat
}  // namespace bluegray
