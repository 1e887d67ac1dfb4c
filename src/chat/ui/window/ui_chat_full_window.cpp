/*
 * Runs the chat window: a tab and a message list per channel, the input line and the arrow back to
 * the newest message. ChatFullWindow owns the row pools and the channel choice; a ChatFullScreen,
 * while enabled, listens to its channel, takes rows from the window's pools, stacks them and gives
 * them back when disabled. Typed text goes through StripOldKitCodes to the chat manager, and
 * arriving messages reach the list by the channel's event. The lists share the pools and the
 * arrow, so the old list has to be switched off before the next one is switched on.
 */
#include "chat/ui/window/ui_chat_full_window.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "chat/manager/chat_manager.hpp"
#include "chat/model/chat_language.hpp"
#include "chat/ports/chat_settings_views.hpp"
#include "city/ports/city_marketplace_port.hpp"
#include "city/ports/city_services_port.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/text_direction.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::chat {
namespace {

// Set in Awake and cleared in OnDestroy, so Instance gives null outside that span.
ChatFullWindow* fullWindow = nullptr;

// Gives 0 with no user loaded. A message without a player has id 0 as well, which is why the pool
// code tests a sender's id for zero before comparing it with this.
std::uint64_t OwnId() {
    const User* user = Game::Instance().m_User.get();
    return user != nullptr ? user->Id : 0;
}

bool PlayerInAlliance() {
    const User* user = Game::Instance().m_User.get();
    return user != nullptr && user->IsInAlliance();
}

// Without an engine time stands still, and the countdowns that subtract this do not move.
float DeltaTime() {
    const Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? static_cast<float>(engine->DeltaTime()) : 0.0f;
}

// The tab's caption, the child "Text" of its button.
Text* TabCaption(const std::vector<std::pair<ChatChannel::Type, Weak<Button>>>& tabs,
                 ChatChannel::Type type) {
    for (const auto& [tabType, tab] : tabs) {
        if (tabType == type) return views::Caption(tab.Get());
    }
    return nullptr;
}

// An announcement has one fixed height, while a text row is asked for its own, since its body may
// have stretched it.
float RowHeight(const UIBaseChatMessage& view) {
    if (dynamic_cast<const UIUserJoinChatMessage*>(&view) != nullptr) return kAnnouncementRowHeight;
    const auto* text = dynamic_cast<const UITextChatMessage*>(&view);
    return text != nullptr ? text->RowHeight() : kTextRowHeight;
}

// These three give the builders one signature, a parent in and a row out, so that the template
// table can hold them as plain function pointers.
UIBaseChatMessage* MakeOthersText(SceneObject& parent) {
    return BuildTextRow(parent, UIBaseChatMessage::SenderType::Others);
}
UIBaseChatMessage* MakeOwnText(SceneObject& parent) {
    return BuildTextRow(parent, UIBaseChatMessage::SenderType::Me);
}
UIBaseChatMessage* MakeAnnouncement(SceneObject& parent) {
    return BuildAnnouncementRow(parent);
}

// The older kit's codes: colours [RRGGBB] and [RRGGBBAA], [-], and the style pairs.
bool IsOldKitCode(std::string_view code) {
    // Compared as written, so [b] is a code and [B] is not.
    static constexpr std::array<std::string_view, 14> kStyles{"-", "b",  "/b", "i",  "/i",  "u",    "/u",
                                                              "s", "/s", "c",  "/c", "sub", "/sub", "/url"};
    if (std::find(kStyles.begin(), kStyles.end(), code) != kStyles.end()) return true;
    // A link's opening code carries its target after the equals sign, so it is matched by its
    // prefix and not by the whole word.
    if (code == "sup" || code == "/sup" || code.rfind("url=", 0) == 0) return true;
    // Digits alone are valid hex too: [123456] counts as a colour, while [12345], having five,
    // stays as text.
    if (code.size() != 6 && code.size() != 8) return false;
    return std::all_of(code.begin(), code.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

// Drops the codes and keeps other brackets: "[b]Hi[/b] [ok]" becomes "Hi [ok]". When the text
// between the brackets is no code, just the opening bracket is copied and the scan goes on with
// the next character, so a code that starts inside is still found: "[[b]" leaves "[". An opening
// bracket with no closing one is copied as it is.
std::string StripOldKitCodes(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[') {
            const std::size_t close = text.find(']', i + 1);
            if (close != std::string_view::npos && IsOldKitCode(text.substr(i + 1, close - i - 1))) {
                // Stops on the closing bracket; the loop's own increment steps past it.
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// ---- the arrow

void ChatArrowGoToBottom::IncrementCounter() {
    // Called for a message that arrives while the list is scrolled up; reaching the bottom resets
    // the count.
    ++_messageCount;
    if (Text* count = _notificationCount.Get()) count->text = std::to_string(_messageCount);
}

// ---- one channel's list

ChatChannel* ChatFullScreen::Target() const {
    // Looked up anew at each use and not kept, so a manager or channel that is missing or replaced
    // is met by a null check in the caller.
    ChatManager* manager = ChatManager::Current();
    return manager != nullptr ? manager->GetChatChannel(type) : nullptr;
}

void ChatFullScreen::OnEnable() {
    // While the channel is still connecting, the list stays empty and Update loads it later. In
    // the other cases, a missing channel included, LoadScreen runs at the end of this method.
    if (ChatChannel* channel = Target()) {
        newMessage_ = channel->OnNewChatMessageEv.Subscribe(
            [this](const ChatMessagePtr& msg) { OnNewChatMessage(msg); });
        waitingForJoin_ = channel->ChannelStatus() == ChatChannel::Status::Connecting;
    }
    if (waitingForJoin_) {
        // The join's wait: nothing is tapped until the list shows the room it joined.
        InterfaceBlocking::Instance().BlockUI("");
        blocking_ = true;
        // The least time the wait lasts, even if the join is finished sooner.
        loadingLeft_ = animDuration;
    }
    // Blocking and unblocking share one handler, because the rows look up the current status
    // themselves.
    blocked_ =
        GameManagerEvents::BlockUserEvent.Subscribe([this](std::uint64_t id) { OnBlockUnblockUser(id); });
    unblocked_ =
        GameManagerEvents::UnblockUserEvent.Subscribe([this](std::uint64_t id) { OnBlockUnblockUser(id); });
    if (ScrollRect* scroll = scrollRect.Get()) {
        const UiEvent<Vector2>::Id listener = scroll->onValueChanged.AddListener([this](Vector2 position) {
            // The vertical position is 0 at the bottom. Anything above that leaves the arrow
            // alone, and so does a list that is not showing, since the arrow is shared between the
            // lists.
            if (position.y > 0 || !Object().ActiveInHierarchy() || window == nullptr ||
                window->chatArrow == nullptr)
                return;
            window->chatArrow->Object().SetActive(false);
            window->chatArrow->ResetCounter();
        });
        // Wraps the listener's removal in a Subscription, so that OnDisable drops it in the same
        // way as the others. The weak reference is for the case where the scroll view is destroyed
        // first.
        const Weak<ScrollRect> kept(scroll);
        scrolled_ = Subscription([kept, listener] {
            if (ScrollRect* live = kept.Get()) live->onValueChanged.RemoveListener(listener);
        });
    }
    if (!waitingForJoin_) LoadScreen();
}

// Undoes OnEnable: assigning an empty Subscription ends the one held. The rows go back to the
// window's pools, where the next list to open finds them.
void ChatFullScreen::OnDisable() {
    newMessage_ = Subscription();
    blocked_ = Subscription();
    unblocked_ = Subscription();
    scrolled_ = Subscription();
    // A list closed during the join lifts its block: a block left held would keep every tap away.
    EndLoading();
    ClearActiveMessages();
}

void ChatFullScreen::Update() {
    if (!waitingForJoin_) return;
    loadingLeft_ -= DeltaTime();
    // Two things end the wait: the minimum time has passed, and the channel is no longer
    // connecting. Any other status will do, so a join that fails does not keep the screen blocked.
    if (loadingLeft_ > 0) return;
    const ChatChannel* channel = Target();
    if (channel != nullptr && channel->ChannelStatus() == ChatChannel::Status::Connecting) return;
    // Loaded before the block is lifted, so the first tap meets a filled list.
    LoadScreen();
    EndLoading();
}

// May be called with nothing to end, as OnDisable does after an ordinary session. The flag pairs
// each UnBlockUI with one BlockUI made by this list.
void ChatFullScreen::EndLoading() {
    waitingForJoin_ = false;
    if (!blocking_) return;
    blocking_ = false;
    InterfaceBlocking::Instance().UnBlockUI("");
}

void ChatFullScreen::LoadScreen() {
    ClearActiveMessages();
    const ChatChannel* channel = Target();
    if (channel == nullptr) return;
    const ChatHistory history = channel->GetHistory(false);
    // Just the last message asks for the scroll to the bottom, though AddChatMessage also scrolls
    // for the player's own.
    for (std::size_t i = 0; i < history.size(); ++i) AddChatMessage(history[i], i + 1 == history.size());
    Reposition();
}

// The vector holds plain pointers; the rows themselves stay in the scene, moved under the pool's
// root.
void ChatFullScreen::ClearActiveMessages() {
    if (window != nullptr) {
        for (UIBaseChatMessage* view : activeMessages) window->AddObjectToPool(view);
    }
    activeMessages.clear();
}

void ChatFullScreen::OnNewChatMessage(const ChatMessagePtr& msg) {
    // Messages that come during the join are passed over here; the list is filled from the
    // channel's history when the wait ends.
    if (!Object().ActiveInHierarchy() || waitingForJoin_) return;
    CheckDeletedMessages();
    const ScrollRect* scroll = scrollRect.Get();
    // Measured before the new row is added, because a taller content shifts the normalized
    // position. The small margin lets a list resting almost at the bottom count as being there, as
    // does one without a scroll view.
    const bool scrolledUp = scroll != nullptr && scroll->verticalNormalizedPosition() > 0.01f;
    if (scrolledUp && window != nullptr && window->chatArrow != nullptr) {
        window->chatArrow->Object().SetActive(true);
        window->chatArrow->IncrementCounter();
    }
    AddChatMessage(msg, !scrolledUp);
}

// Gives back the rows whose message is no longer in the channel's history, keeping the rest in
// order. The ids are sorted once and searched by halves, so each row does not walk the whole
// history. The rows are not moved here: the AddChatMessage that follows closes the gaps.
void ChatFullScreen::CheckDeletedMessages() {
    const ChatChannel* channel = Target();
    if (channel == nullptr || window == nullptr) return;
    const ChatHistory history = channel->GetHistory(true);
    std::vector<std::uint64_t> ids;
    ids.reserve(history.size());
    for (const auto& message : history) ids.push_back(message->Id);
    std::sort(ids.begin(), ids.end());
    std::vector<UIBaseChatMessage*> kept;
    for (UIBaseChatMessage* view : activeMessages) {
        if (std::binary_search(ids.begin(), ids.end(), view->GetChatMessageId())) {
            kept.push_back(view);
        } else {
            window->AddObjectToPool(view);
        }
    }
    activeMessages = std::move(kept);
}

void ChatFullScreen::AddChatMessage(const ChatMessagePtr& chatMessage, bool scrollToBottom) {
    if (window == nullptr || chatMessage == nullptr) return;
    // Null when no template can show this kind of message. Nothing is added then, but the list is
    // still laid out again, which matters after rows were removed.
    UIBaseChatMessage* view = window->GetObjectFromPool(*chatMessage);
    if (view != nullptr) {
        // The pool's root is inactive, so the row comes into view with this move and not when the
        // pool activates it.
        view->Object().SetParent(messagesContent.Get());
        view->SetChatMessage(chatMessage);
        view->Object().SetName(std::to_string(chatMessage->Id));
        activeMessages.push_back(view);
        ChatManager* manager = ChatManager::Current();
        const std::int32_t cap = manager != nullptr ? manager->maxMessagesInHistory : 80;
        // One row is added at a time, so removing one is enough: with a cap of 80 the 81st row
        // sends the oldest, at the front, back to the pool. 80 also serves when there is no
        // manager.
        if (static_cast<std::int64_t>(activeMessages.size()) > cap) {
            window->AddObjectToPool(activeMessages.front());
            activeMessages.erase(activeMessages.begin());
        }
    }
    Reposition();
    // The player's own message brings the list down even from far up, and hides the arrow that
    // OnNewChatMessage may have just shown.
    if (scrollToBottom || chatMessage->PlayerId == OwnId()) {
        ScrollToBottom();
        if (window->chatArrow != nullptr) window->chatArrow->Object().SetActive(false);
    }
}

// Stacks the rows downwards from the content's top edge, each placed by its centre. Heights of
// 250, 90 and 318 give centres at -125, -295 and -499, and y ends at -658, so the content becomes
// 658 tall. It has to run after any change to the rows or to a body's text.
void ChatFullScreen::Reposition() {
    SceneObject* content = messagesContent.Get();
    auto* rect = content != nullptr ? content->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return;
    float y = 0;
    for (UIBaseChatMessage* view : activeMessages) {
        const float height = RowHeight(*view);
        if (auto* row = view->Object().GetComponent<RectTransform>()) {
            row->anchorMin = row->anchorMax = {0.5f, 1};
            row->anchoredPosition = {0, y - height / 2};
        }
        y -= height;
    }
    rect->sizeDelta.y = -y;
}

void ChatFullScreen::ScrollToBottom() {
    // The bottom depends on the content's height, so the layout is brought up to date before
    // scrolling.
    Reposition();
    if (ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(0);
}

void ChatFullScreen::OnBlockUnblockUser(std::uint64_t userId) {
    bool changed = false;
    for (UIBaseChatMessage* view : activeMessages) {
        if (!view->IsMessageOwner(userId)) continue;
        view->OnOwnerBanStatusChanged();
        changed = true;
    }
    // A rebuilt body may have another height, so the rows must be stacked again, which
    // ScrollToBottom does. A list without rows of that player keeps its place.
    if (changed) ScrollToBottom();
}

// ---- the window

ChatFullWindow* ChatFullWindow::Instance() {
    return fullWindow;
}

// Wires the widgets that Build has assigned by then; one that is still empty gets no listener. The
// send button and the input's submit end in the same method, which reads the field itself.
void ChatFullWindow::Awake() {
    BaseScreen::Awake();
    fullWindow = this;
    if (Button* send = sendButton.Get()) send->onClick.AddListener([this] { SubmitTextChatMessage(); });
    if (InputField* input = messageInput.Get())
        input->onSubmit.AddListener([this](const std::string&) { SubmitTextChatMessage(); });
    if (Button* language = _changeLanguageButton.Get())
        language->onClick.AddListener([this] { OpenChangeChatLanguage(); });
    if (Button* close = closeButton.Get())
        close->onClick.AddListener([this] {
            if (ScreenManager* manager = screenManager.Get()) manager->Hide();
        });
    if (chatArrow != nullptr) {
        if (Button* arrow = chatArrow->_button.Get())
            arrow->onClick.AddListener([this] {
                if (activeChatScreen != nullptr) activeChatScreen->ScrollToBottom();
                if (chatArrow != nullptr) chatArrow->Object().SetActive(false);
            });
    }
    for (auto& [type, tab] : tabs) {
        // A plain copy for the lambda: before C++20 a structured binding cannot be captured.
        const ChatChannel::Type tabType = type;
        if (Button* button = tab.Get()) button->onClick.AddListener([this, tabType] { OnTab(tabType); });
    }
}

void ChatFullWindow::OnDestroy() {
    // A newer window may have registered itself since; its entry must not be wiped by the older
    // one going away.
    if (fullWindow == this) fullWindow = nullptr;
}

void ChatFullWindow::OnShow() {
    BaseScreen::OnShow();
    ChatManager* manager = ChatManager::Current();
    if (ChatChannel* alliance =
            manager != nullptr ? manager->GetChatChannel(ChatChannel::Type::Alliance) : nullptr)
        unread_ = alliance->UnreadMessagesCount.Subscribe(
            [this](const std::int32_t& count) { UpdateNotificationBubble(count); });
    else
        UpdateNotificationBubble(0);
    ShowScreenOf(manager != nullptr ? manager->CurrentActiveChatChannel() : ChatChannel::Type::Language);
    UpdateLabel();
    UpdateLanguageTab();
    markAsReadLeft_ = markAsReadTimer;
}

// Switching the lists off runs their OnDisable, which returns the rows and lifts a join's block
// still held. The close event comes last, so its listeners find the window already put away.
void ChatFullWindow::OnHide() {
    unread_ = Subscription();
    PlayBubbleAnimation(false);
    markAsReadLeft_ = -1;
    for (ChatFullScreen* screen : screens) screen->Object().SetActive(false);
    if (chatArrow != nullptr) chatArrow->Object().SetActive(false);
    OnChatClosed.Invoke();
}

void ChatFullWindow::Update() {
    // A negative value means no countdown is running. When one runs out it is set back to -1, so
    // the label is refreshed once and not on each frame after.
    if (markAsReadLeft_ < 0) return;
    markAsReadLeft_ -= DeltaTime();
    if (markAsReadLeft_ >= 0) return;
    markAsReadLeft_ = -1;
    UpdateLabel();
}

void ChatFullWindow::UpdateNotificationBubble(std::int32_t count) {
    // Kept so that UpdateLabel can decide on the bubble again without a new count, for instance
    // after the player has left the alliance.
    newNotifications = count;
    if (Text* label = notificationBubbleCountLabel.Get())
        label->text = Utils::FormatNumberWithLimit(count, 100);
    if (Image* bubble = notificationBubble.Get())
        bubble->Object().SetActive(count >= 1 && PlayerInAlliance());
    PlayBubbleAnimation(count >= 1 && PlayerInAlliance());
}

void ChatFullWindow::PlayBubbleAnimation(bool play) {
    Image* bubble = notificationBubble.Get();
    auto* rect = bubble != nullptr ? bubble->Object().GetComponent<RectTransform>() : nullptr;
    if (!play) {
        // The pulse loops without end, so it has to be killed, and the scale is then set back to 1
        // because it may have stopped anywhere up to 1.15.
        if (bubbleIconAnim) bubbleIconAnim->Kill();
        bubbleIconAnim.reset();
        if (rect != nullptr) rect->localScale = Vector3{1, 1, 1};
        return;
    }
    // Runs at each new count, so a pulse already going is left alone and does not start over.
    if (rect == nullptr || (bubbleIconAnim && bubbleIconAnim->IsActive())) return;
    auto pulse = Scale(*rect, 1.15f, 0.5f);
    pulse->SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    bubbleIconAnim = pulse;
}

void ChatFullWindow::UpdateLabel() {
    if (Text* caption = TabCaption(tabs, ChatChannel::Type::Alliance))
        caption->text = texts::Term("Alliance");
    if (Image* bubble = notificationBubble.Get())
        bubble->Object().SetActive(PlayerInAlliance() && newNotifications > 0);
}

void ChatFullWindow::UpdateLanguageTab() {
    // A language whose name has no term yet shows as it is named.
    std::string language = texts::Term(ActiveLanguageChat());
    if (language.empty()) language = ActiveLanguageChat();
    // The caption takes the name after FixRTL, while the tooltip's helper is given the plain one;
    // the two should not be swapped.
    const std::string shown = Utils::HasArabicGlyphs(language) ? Localization::FixRTL(language) : language;
    if (Text* caption = TabCaption(tabs, ChatChannel::Type::Language)) caption->text = shown;
    if (Text* tooltip = changeLanguageLabel.Get())
        tooltip->text =
            Utils::GetRTLFixedReplaceString(texts::Term("ChatLanguageTabTooltip"), "{LANGUAGE}", language);
}

void ChatFullWindow::ShowScreenOf(ChatChannel::Type type) {
    // The other lists go off in a loop of their own, before the chosen one goes on. Their rows are
    // then back in the pools when its OnEnable asks for some; in a single loop the new list could
    // come first and build rows it did not need.
    for (ChatFullScreen* screen : screens) {
        if (screen->type != type) screen->Object().SetActive(false);
    }
    for (ChatFullScreen* screen : screens) {
        if (screen->type == type) {
            activeChatScreen = screen;
            screen->Object().SetActive(true);
        }
    }
    for (auto& [tabType, tab] : tabs) {
        Button* button = tab.Get();
        Image* image = button != nullptr ? button->Object().GetComponent<Image>() : nullptr;
        if (image == nullptr) continue;
        const bool on = tabType == type;
        // The alliance tab is greyed for a player without an alliance but still takes taps, which
        // OnTab sends elsewhere.
        const bool usable = tabType != ChatChannel::Type::Alliance || PlayerInAlliance();
        image->color = on       ? Color{0.95f, 0.75f, 0.3f, 1}
                       : usable ? Color{0.35f, 0.4f, 0.5f, 1}
                                : Color{0.25f, 0.25f, 0.25f, 1};
        if (Text* caption = views::Caption(button)) {
            if (tabType == ChatChannel::Type::Kingdom) caption->text = texts::Term("Kingdom");
            caption->color = on ? Color{0.1f, 0.1f, 0.1f, 1} : Color::White();
        }
        if (tabType == ChatChannel::Type::Language)
            if (Text* tooltip = changeLanguageLabel.Get())
                tooltip->color = on ? Color{0.15f, 0.15f, 0.15f, 1} : Color{0.85f, 0.85f, 0.85f, 1};
    }
}

void ChatFullWindow::OnTab(ChatChannel::Type type) {
    // Leaves the current channel and list as they are and opens the alliance window in their
    // place.
    if (type == ChatChannel::Type::Alliance && !PlayerInAlliance()) {
        Ports::Get<CityMarketplacePort>().LaunchJoinAllianceOrAllianceWindow();
        return;
    }
    // Sending a message names no channel, and a translation asks the manager for the active one,
    // so the manager has to follow the tab that is showing.
    if (ChatManager* manager = ChatManager::Current()) manager->SetCurrentActiveChatChannel(type);
    ShowScreenOf(type);
    if (type == ChatChannel::Type::Alliance) markAsReadLeft_ = markAsReadTimer;
}

void ChatFullWindow::SubmitTextChatMessage() {
    InputField* input = messageInput.Get();
    if (input == nullptr) return;
    const std::string text = StripOldKitCodes(input->text());
    // Tested after the codes are gone: "[b][/b]" comes out empty, is not sent and stays in the
    // field.
    if (text.empty()) return;
    // The city-view action hook, which only logs: no metric reaches the server.
    Ports::Get<CityServicesPort>().Log_ActionCityView("Chat", "Send Chat Message");
    if (ChatManager* manager = ChatManager::Current()) manager->SendChatMessage(text);
    input->SetText("");
}

// Does nothing as long as no hook is set.
void ChatFullWindow::OpenChangeChatLanguage() {
    // The drawer is the profile's: it opens on the chat languages through the hook it sets.
    if (const auto& open = chat_settings_views::OpenChatLanguages.Get()) open();
}

// Looks for a free row of the right kind and builds one when the pool has none, so the pools grow
// to the largest number of rows needed at once. The row leaves the pool on being handed out and
// belongs to the caller until AddObjectToPool.
UIBaseChatMessage* ChatFullWindow::GetObjectFromPool(const ChatMessage& msgToSet) {
    const bool mine = msgToSet.PlayerId != 0 && msgToSet.PlayerId == OwnId();
    std::vector<UIBaseChatMessage*>& pool = mine ? myObjects : objects;
    const auto fits = [&](const UIBaseChatMessage& view) {
        return view.CanShowMessage(msgToSet) &&
               (!mine || view.senderType == UIBaseChatMessage::SenderType::Me);
    };
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        if (!fits(**it)) continue;
        UIBaseChatMessage* view = *it;
        pool.erase(it);
        view->Object().SetActive(true);
        return view;
    }
    SceneObject* root = objectPoolRoot.Get();
    for (const Template& candidate : messageTemplates) {
        // The prototype is just asked whether it can show the message; it is not handed out
        // itself. The function beside it makes the new row.
        if (candidate.prototype == nullptr || !fits(*candidate.prototype) || root == nullptr) continue;
        UIBaseChatMessage* view = candidate.make(*root);
        view->Object().SetActive(true);
        return view;
    }
    return nullptr;
}

// The caller must drop the row from its own list, or the same row could be used twice. Switching
// it off runs OnDisable, which empties a text row's coordinates.
void ChatFullWindow::AddObjectToPool(UIBaseChatMessage* view) {
    if (view == nullptr) return;
    view->Object().SetActive(false);
    view->Object().SetParent(objectPoolRoot.Get());
    // The same test as in GetObjectFromPool, made on the message the row last showed. That message
    // must therefore stay in the row until it is pooled, or an own row would land among the
    // others.
    const bool mine =
        view->message != nullptr && view->message->PlayerId != 0 && view->message->PlayerId == OwnId();
    (mine ? myObjects : objects).push_back(view);
}

SceneObject* ChatFullWindow::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* window = root->AddComponent<ChatFullWindow>();
    SceneObject* background = Stretched("Background", root);
    background->AddComponent<Image>()->color = Color{0.06f, 0.08f, 0.12f, 1};

    Text* title = Label("Title", root, {700, 80}, {0, 880}, 48);
    title->alignment = Text::Alignment::Center;
    Localize(title, "Chat");
    window->closeButton = Weak<Button>(MakeButton("Close", root, {110, 110}, {470, 880}, "X"));

    SceneObject* tabsRow = MakeRect("Tabs", root, {1040, 120}, {0, 760});
    const std::array<std::pair<ChatChannel::Type, const char*>, 3> kTabs{{
        {ChatChannel::Type::Alliance, "Alliance"},
        {ChatChannel::Type::Kingdom, "Kingdom"},
        {ChatChannel::Type::Language, "Language"},
    }};
    // Centres at -345, 0 and 345 with a width of 330 leave 15 between the tabs and take 1020 of
    // the row's 1040.
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        Button* tab = MakeButton(kTabs[i].second, tabsRow, {330, 110},
                                 {-345.0f + 345.0f * static_cast<float>(i), 0}, kTabs[i].second);
        window->tabs.emplace_back(kTabs[i].first, Weak<Button>(tab));
        if (kTabs[i].first == ChatChannel::Type::Alliance) {
            // The unread count, on the tab's upper right corner.
            Image* bubble = Picture("Bubble", &tab->Object(), {64, 48}, {125, 34}, "notification_bubble");
            bubble->color = Color{0.85f, 0.15f, 0.15f, 1};
            Text* unread = Label("Count", &bubble->Object(), {60, 44}, {}, 26);
            unread->alignment = Text::Alignment::Center;
            unread->enableAutoSizing = true;
            unread->fontSizeMax = 26;
            unread->fontSizeMin = 14;
            bubble->Object().SetActive(false);
            window->notificationBubble = Weak<Image>(bubble);
            window->notificationBubbleCountLabel = Weak<Text>(unread);
        }
        if (kTabs[i].first == ChatChannel::Type::Language) {
            // The language's name above, the line naming the chat language under it.
            if (auto* caption = Caption(tab)->rectTransform()) {
                caption->sizeDelta = {310, 56};
                caption->anchoredPosition = {0, 20};
            }
            Text* tooltip = Label("Tooltip", &tab->Object(), {310, 34}, {0, -30}, 22);
            tooltip->alignment = Text::Alignment::Center;
            tooltip->enableAutoSizing = true;
            tooltip->fontSizeMax = 22;
            tooltip->fontSizeMin = 12;
            window->changeLanguageLabel = Weak<Text>(tooltip);
        }
    }

    SceneObject* lists = MakeRect("Screens", root, {1040, 1330}, {0, 20});
    // Built from the same table as the tabs, so each tab has a list of its type for ShowScreenOf
    // to find. The lists start switched off, and ShowScreenOf turns one on.
    for (const auto& [type, name] : kTabs) {
        SceneObject* screenObject = MakeRect(name, lists, {1040, 1330});
        auto* screen = screenObject->AddComponent<ChatFullScreen>();
        screen->type = type;
        screen->window = window;
        ScrollRect* scroll = MakeVerticalScroll("Scroll View", screenObject, {1040, 1330}, {});
        scroll->horizontal = false;
        screen->scrollRect = Weak<ScrollRect>(scroll);
        screen->messagesContent = Weak<SceneObject>(&scroll->content.Get()->Object());
        screenObject->SetActive(false);
        window->screens.push_back(screen);
    }

    // Lies over the lower end of the lists: it spans -630 to -490, and they reach down to -645.
    SceneObject* arrowObject = MakeRect("Go To Bottom", root, {140, 140}, {430, -560});
    auto* arrow = arrowObject->AddComponent<ChatArrowGoToBottom>();
    Button* arrowButton = MakeButton("Button", arrowObject, {140, 140}, {}, "v");
    arrow->_button = Weak<Button>(arrowButton);
    Text* count = Label("Count", arrowObject, {80, 50}, {0, 90}, 30, Color{1, 0.9f, 0.4f, 1});
    count->alignment = Text::Alignment::Center;
    count->text = "0";
    arrow->_notificationCount = Weak<Text>(count);
    arrowObject->SetActive(false);
    window->chatArrow = arrow;

    SceneObject* inputRow = MakeRect("Input Row", root, {1040, 140}, {0, -780});
    SceneObject* input = MakeRect("Input", inputRow, {700, 110}, {-160, 0});
    input->AddComponent<Image>()->spriteName = "input_background";
    auto* field = input->AddComponent<InputField>();
    field->characterLimit = 500;
    window->messageInput = Weak<InputField>(field);
    window->sendButton = Weak<Button>(MakeButton("Send", inputRow, {300, 110}, {360, 0}, TermKey{"Send"}));
    window->_changeLanguageButton = Weak<Button>(
        MakeButton("Change Language", root, {500, 90}, {0, -890}, TermKey{"ChangeLanguage"}, 28));

    SceneObject* pool = MakeRect("Pool", root, {kRowWidth, kTextRowHeight});
    // Both parents are switched off before rows are built under them, so a row does not show while
    // it is being put together.
    pool->SetActive(false);
    window->objectPoolRoot = Weak<SceneObject>(pool);
    SceneObject* templates = MakeRect("Templates", root, {kRowWidth, kTextRowHeight});
    templates->SetActive(false);
    // The order counts. For another player's text GetObjectFromPool does not look at the sender
    // type, so the player's own template would fit as well; the one for others has to come first
    // to be picked.
    window->messageTemplates = {
        {BuildTextRow(*templates, UIBaseChatMessage::SenderType::Others), &MakeOthersText},
        {BuildAnnouncementRow(*templates), &MakeAnnouncement},
        {BuildTextRow(*templates, UIBaseChatMessage::SenderType::Me), &MakeOwnText},
    };
    return root;
}

}  // namespace bluegray::chat
