/*
 * Fills and lays out the rows of the chat list and builds the widget trees they live in.
 * BuildTextRow or BuildAnnouncementRow makes a row inactive and empty; SetChatMessage then stores
 * a message in it, and taps, body and translation read it from there. The body's text decides a
 * text row's height, which the list asks for through RowHeight when it stacks the rows. A
 * translation arrives later by callback and is kept on the message, so it outlives the row's
 * reuse. SetForDisplay fills the same widgets from the player's own state, with no message.
 */
#include "chat/ui/views/ui_chat_message_views.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "chat/manager/chat_manager.hpp"
#include "chat/manager/chat_requests.hpp"
#include "chat/model/chat_blocked.hpp"
#include "chat/ui/settings/chat_bubbles.hpp"
#include "chat/ui/user_menu/ui_modal_user_menu.hpp"
#include "chat/ui/views/chat_text_rules.hpp"
#include "core/ports/profile_port.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "foundation/text/text_direction.hpp"
#include "map/ports/map_event_terms_port.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "model/state/neighbour_records.hpp"
#include "model/state/user.hpp"
#include "platform/localization/localization.hpp"
#include "platform/localization/unicode_text.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/rich_text.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/widgets/open_canvas_ui_window_hyperlink.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::chat {
namespace {

const Color kOthersBackground{0.12f, 0.16f, 0.24f, 0.95f};
const Color kOwnBackground{0.10f, 0.26f, 0.18f, 0.95f};
const Color kTitleGood{0.55f, 0.9f, 0.55f, 1};
const Color kTitleBad{1.0f, 0.55f, 0.5f, 1};
// The body's frame in a text row's template, its margin, and the height of a line per font size.
constexpr float kBodyWidth = 780;
constexpr float kBodyHeight = 96;
// Not just a position: FitBodyHeight compares the other parts with it to decide which move up and
// which move down. BuildTextRow places the body with the same constants, so the two have to go on
// sharing them.
constexpr float kBodyY = -10;
constexpr float kBodyPadding = 20;
constexpr float kLineSpacing = 1.2f;

// Gives 0 while no user is loaded; FromAnotherPlayer then takes any row with a nonzero sender id
// for another player's.
std::uint64_t PlayerId() {
    const User* user = Game::Instance().m_User.get();
    return user != nullptr ? user->Id : 0;
}

// The labels are weak references, so one that was not wired, or is gone, is passed over without an
// error.
void Set(const Weak<Text>& label, std::string text) {
    if (Text* t = label.Get()) t->text = std::move(text);
}

void Shown(SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

// A sender id of 0 counts as no player: such a row opens neither a profile nor a menu.
bool UIBaseChatMessage::FromAnotherPlayer() const {
    return message != nullptr && message->PlayerId != 0 && message->PlayerId != PlayerId();
}

void UIBaseChatMessage::OnUserClickAvatar() {
    // The tapped row comes up to full opacity.
    if (auto* group = Object().GetComponent<CanvasGroup>()) Fade(*group, 1.0f, 0.3f);
    // The fade above runs for the player's own rows too; the profile is for other players. The
    // check also guarantees that message is not null where it is dereferenced below.
    if (!FromAnotherPlayer()) return;
    // The quick profile of the sender, made of what the message carries (its tag without the
    // brackets the message wraps it in, as the user menu keeps it).
    const UserMenuData data = UserMenuData::FromMessage(*message);
    Ports::Get<ProfilePort>().OpenModalPlayerProfile(
        PlayerProfile(static_cast<User::FrameType>(data.FrameId),
                      static_cast<User::AvatarType>(data.AvatarId), data.AllianceAcronym, data.UserName,
                      data.UserId, data.PlayerSide, data.AllianceStatus, data.AllianceId, data.AllianceName));
}

void UIBaseChatMessage::OnUserClickName() {
    if (FromAnotherPlayer()) OpenUserMenu(*message);
}

bool UITextChatMessage::CanShowMessage(const ChatMessage& msg) const {
    return msg.MessageType() == ChatMessage::ChatMessageType::Text;
}

// The base call comes first because SetChatBody and the taps read the member, not the argument. A
// null message stops right after it, with the widgets still showing what they showed before.
void UITextChatMessage::SetChatMessage(std::shared_ptr<ChatMessage> chatMessage) {
    UIBaseChatMessage::SetChatMessage(std::move(chatMessage));
    if (message == nullptr) return;
    const ChatMessage& m = *message;
    Set(sender, ChatSenderText(m));
    if (Text* s = sender.Get())
        s->color = Ports::Get<MapEventTermsPort>().IsOutlander(m.OriginalKingdomId) ? senderKvKColor
                                                                                    : senderDefaultColor;
    if (Image* bubble = vanityBubble.Get())
        bubble->Object().SetActive(m.ActiveChatBubbleId == kChatBubbleWithFrame);
    if (Image* flag = countryFlag.Get()) flag->spriteName = chat::ChatFlagSpriteName(m.CountryCode);
    Set(date, Utils::FormatTimeToLocalFromString(m.Timestamp));
    if (Image* picture = avatar.Get()) {
        // A real sender without a side gets the fixed picture. A message with sender id 0 goes
        // through GetAvatarIconName even when its side is None.
        picture->spriteName = m.PlayerSide == bluegray::PlayerSide::None && m.PlayerId != 0
                                  ? std::string("0_avatar_1")
                                  : Utils::GetAvatarIconName(static_cast<int>(m.PlayerSide), m.AvatarId);
    }
    if (Image* frame = vanityFrame.Get()) {
        // Without a config manager in the scene the row falls back to the old frame, as it does
        // when the setting is off.
        const auto* remote = FindObjectOfType<RemoteConfigManager>();
        frame->spriteName = remote != nullptr && remote->NewPlayerAvatarEnabled
                                ? "vanity_frame_" + std::to_string(m.FrameId)
                                : std::string("vanity_old_frame");
    }
    const std::string title = ChatTitleText(m.WonderTitleId, m.OriginalKingdomId);
    if (Text* t = titleLabel.Get()) {
        // Both tests are needed: id 0 means no title, and a nonzero id whose text comes out empty
        // would leave a blank label showing. The text and colour are written either way, so a
        // reused row holds no earlier title.
        t->Object().SetActive(m.WonderTitleId != 0 && !title.empty());
        t->text = title;
        t->color = IsBadWonderTitle(m.WonderTitleId) ? kTitleBad : kTitleGood;
    }
    if (Text* vip = VipLabel.Get()) {
        vip->Object().SetActive(m.VipLevel != 0);
        vip->text = "Vip " + std::to_string(m.VipLevel);
    }
    SetChatBody();
}

// Works from the stored message alone, so it can run again at any time; a change in the sender's
// block status does just that to rebuild the text. The flag is cleared before the null check, so a
// row with no message is never marked as naming a place.
void UITextChatMessage::SetChatBody() {
    IsCoordinatesMessage = false;
    if (message == nullptr) return;
    // ChatBodyText returns the text and also fills coordinates, which is why the flag is read
    // after this call and not before it.
    const std::string text = ChatBodyText(*message, maxCharacterLimit, coordinates);
    IsCoordinatesMessage = coordinates.IsValidFront;
    if (Text* b = body.Get()) {
        b->text = text;
        b->alignment = Utils::HasArabicGlyphs(text) ? Text::Alignment::Right : Text::Alignment::Left;
        // A long body wraps at its full size onto as many lines as it needs, the row growing with it.
        const std::int32_t lines =
            WrappedLineCount(ParseRichText(text).visible, kBodyWidth - kBodyPadding, b->fontSizeMax);
        // At size 30 a line takes 30 * 1.2 = 36. Two lines need 72 + 20 = 92, which fits the
        // template's 96, so the extra height is 0; four need 144 + 20 = 164, so the extra is 68.
        // The max keeps a short body from shrinking the row. The lines are counted on the visible
        // text, without its tags, at fontSizeMax, not at a size the label may have shrunk to.
        const float needed = static_cast<float>(lines) * b->fontSizeMax * kLineSpacing + kBodyPadding;
        FitBodyHeight(std::max(0.0f, needed - kBodyHeight));
    }
}

// Changes with each body, so the list has to place its rows again after a text is set.
float UITextChatMessage::RowHeight() const {
    return kTextRowHeight + bodyExtraHeight_;
}

// Places are worked out from the template's y values, not from the current ones, so calling this
// again with another extra, or with 0, does not add up. The values are read on the first call,
// while the row still stands as it was built; a part added to the row after that is not moved.
void UITextChatMessage::FitBodyHeight(float extra) {
    if (templateY_.empty()) {
        for (SceneObject* part : Object().Children())
            if (auto* rect = part->GetComponent<RectTransform>())
                templateY_.emplace_back(Weak<SceneObject>(part), rect->anchoredPosition.y);
    }
    bodyExtraHeight_ = extra;
    // The row is drawn 10 shorter than the slot RowHeight reports, which leaves a gap between
    // neighbours: 240 in a slot of 250, 308 in a slot of 318 with an extra of 68.
    if (auto* row = Object().GetComponent<RectTransform>()) row->sizeDelta.y = kTextRowHeight - 10 + extra;
    Button* button = bodyButton.Get();
    for (const auto& [weak, y] : templateY_) {
        SceneObject* part = weak.Get();
        auto* rect = part != nullptr ? part->GetComponent<RectTransform>() : nullptr;
        if (rect == nullptr) continue;
        if (button != nullptr && part == &button->Object()) {
            // The body keeps its y and grows about it, half the extra each way, which is why the
            // other parts move by half. Its label is a child of the button, not of the row, so
            // templateY_ does not hold it and it is resized here.
            rect->sizeDelta.y = kBodyHeight + extra;
            if (Text* b = body.Get())
                if (auto* label = b->rectTransform()) label->sizeDelta.y = kBodyHeight + extra;
            continue;
        }
        // With an extra of 68 the sender's name goes from 90 up to 124 and the date from -94 down
        // to -128.
        rect->anchoredPosition.y = y > kBodyY ? y + extra / 2 : y - extra / 2;
    }
}

void UITextChatMessage::OpenChatCoordinates() const {
    // The button is wired for any body, so this check is what makes a tap on a text without a
    // place do nothing. OnDisable empties coordinates, so a pooled row holds none.
    if (!coordinates.IsValidFront) return;
    Ports::Get<MapPort>().GoToMapCoordinates(coordinates.coordX, coordinates.coordY, coordinates.coordFront);
}

void UITextChatMessage::SetForDisplay(std::shared_ptr<ItemChatBubble> chatBubble, bool showFrame,
                                      bool /*isSelected*/) {
    const User* user = Game::Instance().m_User.get();
    // Escaped because both parts are free text, and a tag in a name would otherwise be read as
    // markup.
    Set(sender, Utils::EscapeRichText((user != nullptr ? user->AllianceAcronym : std::string()) + " " +
                                      (user != nullptr ? user->Name : std::string())));
    if (Text* s = sender.Get()) s->color = senderDefaultColor;
    Set(date, Utils::GetTimeNow());
    if (Text* t = titleLabel.Get()) t->Object().SetActive(false);
    Set(body, "");
    // Brings back the template's height, in case the row was stretched by a message. A text put
    // into the body after this does not grow the row; the label's auto sizing has to fit it.
    FitBodyHeight(0);
    if (Image* bubble = vanityBubble.Get()) {
        bubble->Object().SetActive(showFrame);
        // The frame's sprite is set just when it is to be seen; a null bubble leaves the one
        // already there.
        if (showFrame && chatBubble != nullptr) bubble->spriteName = chatBubble->GetBubbleFrame();
    }
    if (Image* flag = countryFlag.Get())
        flag->spriteName = chat::ChatFlagSpriteName(user != nullptr ? user->CountryCode : std::string());
    if (Image* picture = avatar.Get()) {
        const bool sided = user != nullptr && user->PlayerSide != bluegray::PlayerSide::None;
        picture->spriteName = sided ? Utils::GetAvatarIconName(static_cast<int>(user->PlayerSide),
                                                               static_cast<int>(user->Avatar))
                                    : std::string("0_avatar_1");
    }
    const VIPState* vipState = Game::Instance().VipState.get();
    const std::int32_t level = vipState != nullptr ? vipState->Level : 0;
    if (Text* vip = VipLabel.Get()) {
        vip->Object().SetActive(level != 0);
        vip->text = "Vip " + std::to_string(level);
    }
}

// Listeners go on the buttons that are assigned by the time this runs, so BuildTextRow has to have
// wired the row before it first becomes active.
void UITranslatableTextChatMessage::Awake() {
    if (Button* button = translateButton.Get())
        button->onClick.AddListener([this] { OnClickTranslateButton(); });
    if (Button* area = _actionArea.Get()) area->onClick.AddListener([this] { SelectBubble(); });
}

void UITranslatableTextChatMessage::SetForDisplay(std::shared_ptr<ItemChatBubble> chatBubble, bool showFrame,
                                                  bool isSelected) {
    // Copied before the argument is moved into the base call below; SelectBubble and the title
    // further down use this copy.
    _chatBubble = chatBubble;
    if (Button* button = translateButton.Get()) button->Object().SetActive(false);
    Shown(translatedBodyHolder.Get(), false);
    Set(translatedBodyLabel, "");
    if (Image* mark = _checkmark.Get()) mark->Object().SetActive(isSelected);
    if (Button* area = _actionArea.Get()) area->Object().SetActive(true);
    UITextChatMessage::SetForDisplay(std::move(chatBubble), showFrame, false);
    // The sample line names its bubble; the default one, and one without a name, show a sample.
    const std::string title = _chatBubble != nullptr ? _chatBubble->GetTitle() : std::string();
    // Has to follow the base call, which blanks the body.
    if (Text* b = body.Get())
        b->text =
            title.empty() ? Localization::Instance().Get("ChatBubbleSample") : Utils::EscapeRichText(title);
    // A sample row is no message: its avatar opens no sender's menu (the bubble's frame lies over it).
    if (Image* picture = avatar.Get()) {
        if (auto* button = picture->Object().GetComponent<Button>()) button->interactable = false;
    }
}

void UITranslatableTextChatMessage::SelectBubble() {
    // With no bubble kept there is nothing to pick, and comparing the ids stops a second tap from
    // applying the bubble already in use.
    if (_chatBubble == nullptr || Game::Instance().ActiveChatBubbleId == ChatBubbleItemId(*_chatBubble))
        return;
    UseVanityChatBubble(ChatBubbleItemId(*_chatBubble));
}

void UITranslatableTextChatMessage::SetChatMessage(std::shared_ptr<ChatMessage> chatMessage) {
    UITextChatMessage::SetChatMessage(std::move(chatMessage));
    // A request for the row's previous message may still be out. Its reply will find another
    // message here and leave this row alone, so the flag can be cleared now and the new message
    // translated.
    translating_ = false;
    if (message == nullptr) return;
    // Neither the button nor the translation shows for a blocked sender or a message without text.
    // Body is optional, so its presence is tested before its contents.
    if (IsSenderBlocked(message->PlayerId) || !message->Body || message->Body->empty()) {
        if (Button* button = translateButton.Get()) button->Object().SetActive(false);
        Shown(translatedBodyHolder.Get(), false);
        return;
    }
    // A message translated earlier, in this row or another, shows its translation at once and
    // sends no request.
    translatedText = message->TranslatedBody;
    if (translatedText.empty()) {
        SetLayout(false);
    } else {
        SetLabel(translatedText);
        SetLayout(true);
    }
}

// The order matters: right-to-left text is reshaped, then cut, and escaped last. Escaping first
// would count the added characters against the limit, and the cut could split an escape in two.
// The limit is in UTF-16 units, and the cut goes through a Unicode-aware helper.
void UITranslatableTextChatMessage::SetLabel(const std::string& text) {
    std::string shown = Utils::HasArabicGlyphs(text) ? Localization::FixRTL(text) : text;
    if (Utf16Length(shown) > maxCharacterLimit)
        shown = StringExtensions::UnicodeSafeSubstring(shown, 0, maxCharacterLimit);
    if (Text* label = translatedBodyLabel.Get()) {
        label->text = Utils::EscapeRichText(shown);
        label->alignment = Utils::HasArabicGlyphs(shown) ? Text::Alignment::Right : Text::Alignment::Left;
    }
}

// The translation and the button share one place with the same left edge, so exactly one of them
// is shown.
void UITranslatableTextChatMessage::SetLayout(bool hasTranslation) {
    Shown(translatedBodyHolder.Get(), hasTranslation);
    if (Button* button = translateButton.Get()) button->Object().SetActive(!hasTranslation);
}

void UITranslatableTextChatMessage::OnClickTranslateButton() {
    // One request at a time for a row: a second tap before the reply is ignored, as is one when
    // the translation is already there.
    if (!translatedText.empty() || translating_ || message == nullptr) return;
    ChatManager* manager = ChatManager::Current();
    ChatChannel* channel =
        manager != nullptr ? manager->GetChatChannel(manager->CurrentActiveChatChannel()) : nullptr;
    // The room is that of the channel active at the time of the tap; without a manager or channel
    // an empty id is sent.
    const std::string roomId = channel != nullptr ? channel->GetChannelId() : std::string();
    translating_ = true;
    // By the time the reply comes the row may be destroyed or show another message. The weak
    // reference covers the first case, comparing with asked the second, and the shared pointer
    // keeps the message alive to receive its translation.
    const Weak<UITranslatableTextChatMessage> self(this);
    const std::shared_ptr<ChatMessage> asked = message;
    ChatRequests::TranslateMessage(
        asked->Id, roomId, Localization::Instance().CurrentLanguageCode(),
        [self, asked](const Response& response) {
            UITranslatableTextChatMessage* view = self.Get();
            // Cleared just for the same message: after a reuse the flag may belong to the new
            // message's own request.
            if (view != nullptr && view->message == asked) view->translating_ = false;
            if (response.Code() != Response::OK) {
                // Only 200 brings a translation: the untranslated body shows in its row.
                if (view == nullptr || view->message != asked) return;
                // The translation fields stay empty on this path, so the next SetChatMessage with
                // this message offers the button again.
                if (asked->Body && !asked->Body->empty()) {
                    view->SetLabel(*asked->Body);
                    view->SetLayout(true);
                } else {
                    view->SetLayout(false);
                }
                return;
            }
            const JsonNode& reply = response.Message();
            // A reply that is no object, lacks the key or holds something other than a string ends
            // as an empty translation, which brings the button back.
            const JsonNode* found =
                reply.is_object() ? reply.get_object().if_contains("translation") : nullptr;
            const std::string translation =
                found != nullptr && found->is_string() ? std::string(found->get_string()) : "";
            // Stored before the check on the row, so the translation is kept even when the row has
            // moved on; the next row to show the message finds it.
            if (!translation.empty()) asked->TranslatedBody = translation;
            Ports::Get<ServicesPort>().TrackAttributionEvent("chatTranslateMessage");
            if (view == nullptr || view->message != asked) return;
            view->translatedText = translation;
            if (translation.empty()) {
                view->SetLayout(false);
            } else {
                view->SetLabel(translation);
                view->SetLayout(true);
            }
        });
}

// The body is rebuilt first, then the choice of translation or button is made again. A blocked
// sender gets neither.
void UITranslatableTextChatMessage::OnOwnerBanStatusChanged() {
    SetChatBody();
    const bool blocked = message != nullptr && IsSenderBlocked(message->PlayerId);
    Shown(translatedBodyHolder.Get(), !translatedText.empty() && !blocked);
    if (Button* button = translateButton.Get())
        button->Object().SetActive(translatedText.empty() ? !blocked : false);
}

bool UIUserJoinChatMessage::CanShowMessage(const ChatMessage& msg) const {
    return msg.MessageType() == ChatMessage::ChatMessageType::Announcement;
}

void UIUserJoinChatMessage::SetChatMessage(std::shared_ptr<ChatMessage> chatMessage) {
    OpenCanvasUIWindowHyperlink* links = _hyperlink.Get();
    // Switched off before the new text goes in, since a pooled row may still have the link of its
    // last announcement. Unlike a text row, this one blanks its text for a null message.
    if (links != nullptr) links->SetEnabled(false);
    UIBaseChatMessage::SetChatMessage(std::move(chatMessage));
    Set(body, message != nullptr ? ChatAnnouncementText(*message, joinedColor, leftColor) : std::string());
    // Only the resource-point expertise names a place: its position is a link to the map.
    if (links != nullptr && message != nullptr && HasAnnouncementMapLink(*message)) links->SetEnabled(true);
}

// The side mirrors the layout. For others the avatar sits at -420 and the texts centre on 75, so
// the body spans -315 to 465, clear of the avatar's edge at -355; for the player's own rows it is
// the other way round. Parts meant to move when the body grows must be direct children of the row,
// which is what FitBodyHeight walks.
UIBaseChatMessage* BuildTextRow(SceneObject& parent, UIBaseChatMessage::SenderType senderType) {
    using namespace views;
    const bool mine = senderType == UIBaseChatMessage::SenderType::Me;
    SceneObject* row =
        MakeRect(mine ? "Own Text Row" : "Text Row", &parent, {kRowWidth, kTextRowHeight - 10});
    Image* background = row->AddComponent<Image>();
    background->color = mine ? kOwnBackground : kOthersBackground;
    background->raycastTarget = false;
    // OnUserClickAvatar looks this group up to fade the row.
    row->AddComponent<CanvasGroup>();
    // The player's own rows get the plain view, with no translation controls. The cast further
    // down depends on this choice.
    UITextChatMessage* view =
        mine ? row->AddComponent<UITextChatMessage>() : row->AddComponent<UITranslatableTextChatMessage>();
    view->senderType = senderType;
    const float side = mine ? 1.0f : -1.0f;
    // The avatar on the sender's side: a tap opens the sender's quick profile.
    SceneObject* avatarObject = MakeRect("Avatar", row, {130, 130}, {side * 420, 30});
    Image* avatarImage = avatarObject->AddComponent<Image>();
    avatarImage->spriteName = "0_avatar_1";
    Button* avatarButton = avatarObject->AddComponent<Button>();
    avatarButton->targetGraphic = Weak<Graphic>(avatarImage);
    view->avatar = Weak<Image>(avatarImage);
    Image* frame = Picture("Frame", avatarObject, {150, 150}, {}, "vanity_old_frame");
    view->vanityFrame = Weak<Image>(frame);
    const float textX = -side * 75;
    Text* senderLabel = Label("Sender", row, {560, 44}, {textX - 60, 90}, 30);
    senderLabel->enableAutoSizing = true;
    senderLabel->fontSizeMax = 30;
    view->sender = Weak<Text>(senderLabel);
    // A tap on the sender's name opens the menu of the social actions on that player.
    senderLabel->raycastTarget = true;
    Button* senderButton = senderLabel->Object().AddComponent<Button>();
    senderButton->targetGraphic = Weak<Graphic>(senderLabel);
    Text* vip = Label("Vip", row, {100, 40}, {textX + 290, 90}, 26, kTitleGood);
    view->VipLabel = Weak<Text>(vip);
    Text* title = Label("Title", row, {300, 36}, {textX + 150, 52}, 24, kTitleGood);
    title->enableAutoSizing = true;
    title->fontSizeMax = 24;
    view->titleLabel = Weak<Text>(title);
    Button* bodyButton = MakeButton("Body", row, {kBodyWidth, kBodyHeight}, {textX, kBodyY}, "");
    bodyButton->Object().GetComponent<Image>()->color = Color{0, 0, 0, 0.35f};
    Text* bodyText = Caption(bodyButton);
    bodyText->fontSize = 30;
    bodyText->enableAutoSizing = true;
    bodyText->fontSizeMax = 30;
    bodyText->fontSizeMin = 14;
    bodyText->alignment = Text::Alignment::Left;
    view->body = Weak<Text>(bodyText);
    view->bodyButton = Weak<Button>(bodyButton);
    Text* dateLabel = Label("Date", row, {300, 32}, {textX + 240, -94}, 22, Color{0.8f, 0.8f, 0.8f, 1});
    view->date = Weak<Text>(dateLabel);
    Image* flag = Picture("Flag", row, {48, 32}, {side * 420, -75}, "flag_XX");
    view->countryFlag = Weak<Image>(flag);
    Image* bubble = Picture("Bubble Frame", row, {140, 140}, {side * 420, 30}, "chat_bubble_frame");
    bubble->Object().SetActive(false);
    view->vanityBubble = Weak<Image>(bubble);
    if (!mine) {
        auto* translatable = static_cast<UITranslatableTextChatMessage*>(view);
        Button* translate =
            MakeButton("Translate", row, {200, 50}, {textX - 290, -94}, TermKey{"Translate"}, 24);
        translatable->translateButton = Weak<Button>(translate);
        // Spans textX - 390 to textX + 130 and so covers the button's place, textX - 390 to textX
        // - 190.
        SceneObject* holder = MakeRect("Translation", row, {520, 40}, {textX - 130, -94});
        Text* translated = Label("Text", holder, {520, 40}, {}, 22, Color{0.75f, 0.9f, 1.0f, 1});
        translated->enableAutoSizing = true;
        translated->fontSizeMax = 22;
        translated->fontSizeMin = 12;
        translatable->translatedBodyLabel = Weak<Text>(translated);
        translatable->translatedBodyHolder = Weak<SceneObject>(holder);
        holder->SetActive(false);
        // The bubble list's controls: the mark of the bubble in use and the pick.
        Image* mark = Picture("Selected", row, {60, 60}, {textX + 360, 90}, "checkmark");
        mark->Object().SetActive(false);
        translatable->_checkmark = Weak<Image>(mark);
        // In the Translate button's place, which the bubble list hides, clear of the date.
        Button* use = MakeButton("Use", row, {200, 50}, {textX - 290, -94}, TermKey{"Use"}, 24);
        use->Object().SetActive(false);
        translatable->_actionArea = Weak<Button>(use);
    }
    // The plain pointer is enough in these listeners: the buttons are children of the row the view
    // sits on.
    avatarButton->onClick.AddListener([view] { view->OnUserClickAvatar(); });
    senderButton->onClick.AddListener([view] { view->OnUserClickName(); });
    bodyButton->onClick.AddListener([view] { view->OpenChatCoordinates(); });
    row->SetActive(false);
    return view;
}

// This row has a fixed height: a long announcement shrinks from size 28 down to 14 where a text
// row would grow.
UIBaseChatMessage* BuildAnnouncementRow(SceneObject& parent) {
    using namespace views;
    SceneObject* row = MakeRect("Announcement Row", &parent, {kRowWidth, kAnnouncementRowHeight - 10});
    Image* background = row->AddComponent<Image>();
    // Light, so that the coloured words and the map link's blue all read on it.
    background->color = Color{0.93f, 0.9f, 0.82f, 1};
    background->raycastTarget = false;
    auto* view = row->AddComponent<UIUserJoinChatMessage>();
    Text* text = Label("Text", row, {kRowWidth - 40, kAnnouncementRowHeight - 20}, {}, 28,
                       Color{0.1f, 0.08f, 0.06f, 1});
    text->alignment = Text::Alignment::Center;
    text->enableAutoSizing = true;
    text->fontSizeMax = 28;
    text->fontSizeMin = 14;
    view->body = Weak<Text>(text);
    // A tap on the text reaches its link (when the row has one).
    text->raycastTarget = true;
    auto* links = text->Object().AddComponent<OpenCanvasUIWindowHyperlink>();
    links->m_richText = Weak<Text>(text);
    links->SetEnabled(false);
    view->_hyperlink = Weak<OpenCanvasUIWindowHyperlink>(links);
    row->SetActive(false);
    return view;
}

}  // namespace bluegray::chat
