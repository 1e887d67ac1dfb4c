/*
 * Shows the latest chat lines of one channel at a time and turns finger movement into page
 * changes. Channel events, user blocks, page changes and loading steps set dirty_ rather than
 * redraw, and Update then calls Refresh at most once per frame. The drag handlers move offset_
 * directly; on release StartSwitch records a slide, Update advances it, and currentScreen changes
 * when that slide ends. LaunchScreenActiveEvent then tells ChatManager which channel is active,
 * while Update also follows the manager when the active channel was changed elsewhere. Show must
 * run before events arrive, because it makes the subscriptions.
 */
#include "chat/ui/preview/ui_chat_preview.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "chat/manager/chat_manager.hpp"
#include "chat/model/chat_language.hpp"
#include "chat/ui/window/ui_chat_full_window.hpp"
#include "city/ports/city_marketplace_port.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/text_direction.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/json/json.hpp"
#include "platform/localization/unicode_text.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::chat {
namespace {

// Set in Awake and cleared in OnDestroy, so it is null before the strip exists and after it is
// gone.
ChatPreviewWindow* instance = nullptr;

// Where the page's text rests on the strip.
constexpr Vector2 kTextHome{0, -18};

// Counts UTF-16 units rather than bytes, so accented or non-Latin text is not taken for longer
// than it is. A message without a body counts as 0 and passes as short.
int BodyLength(const ChatMessage& message) {
    return message.Body ? Utf16Length(*message.Body) : 0;
}

// A user that is not loaded yet counts as having no alliance.
bool InAlliance() {
    const User* user = Game::Instance().m_User.get();
    return user != nullptr && user->IsInAlliance();
}

const char* TypeName(ChatChannel::Type type) {
    switch (type) {
        case ChatChannel::Type::Alliance:
            return "Alliance";
        case ChatChannel::Type::Kingdom:
            return "Kingdom";
        case ChatChannel::Type::Language:
            return "Language";
    }
    // Reached by a value outside the enumerators above, so callers get a usable name instead of
    // null.
    return "Language";
}

}  // namespace

int OneLinerLimit(int limit) {
    // nearbyint follows the current rounding mode, which by default goes to the nearest whole
    // number: a limit of 30 gives 17.25, so 17.
    return static_cast<int>(std::nearbyint(static_cast<double>(limit) * 0.575));
}

// The newest message decides first. With a limit of 40, a newest body of 24 units stands alone; a
// newest of 10 after an older one of 30 gives the older line a limit of 23 and the newest 40. A
// body of exactly 23 still counts as short. An empty history gives an empty string, which PageText
// and Refresh use to detect the page without messages.
std::string GetPreviewMessage(const ChatHistory& history, int limit) {
    if (history.empty()) return {};
    const ChatMessage& last = *history.back();
    if (history.size() == 1) return last.GetPreviewString(limit);
    // The two returns above leave at least two entries here, so size() - 2 cannot wrap around.
    const ChatMessage& before = *history[history.size() - 2];
    const int oneLiner = OneLinerLimit(limit);
    if (BodyLength(last) > oneLiner) return last.GetPreviewString(limit);
    if (BodyLength(before) > oneLiner)
        return before.GetPreviewString(oneLiner) + "\n" + last.GetPreviewString(limit);
    return before.GetPreviewString(limit) + "\n" + last.GetPreviewString(limit);
}

// Keeps the finger's speed when that finishes sooner than maxDuration. Over 620 units with a
// maximum of 1 s, a speed of 1000 gives 0.62 s, 4000 gives 0.155 s raised to the 0.3 s minimum,
// and 500 takes the full second. A speed of 0 never passes the test for a distance of 0 or more,
// so there is no division by zero.
double SwitchDuration(double distance, double velocity, double minDuration, double maxDuration) {
    double duration = maxDuration;
    if (velocity > distance / maxDuration) duration = distance / velocity;
    return std::max(minDuration, duration);
}

ChatPreviewWindow* ChatPreviewWindow::Instance() {
    return instance;
}

void ChatPreviewWindow::Awake() {
    instance = this;
}

void ChatPreviewWindow::OnDestroy() {
    // The callbacks capture this, so the subscriptions are dropped before the object goes away.
    subscriptions_->clear();
    // If another strip has since registered itself in Awake, its pointer must survive this one's
    // destruction.
    if (instance == this) instance = nullptr;
}

// Runs on each Show that passes the shutdown check. Clearing first keeps repeated shows from
// stacking up duplicate callbacks; without a manager the strip ends up with no subscriptions until
// the next Show.
void ChatPreviewWindow::Subscribe() {
    subscriptions_->clear();
    ChatManager* manager = ChatManager::Current();
    if (manager == nullptr) return;
    for (ChatChannel::Type type : pages) {
        ChatChannel* channel = manager->GetChatChannel(type);
        if (channel == nullptr) continue;
        subscriptions_->push_back(
            channel->OnNewChatMessageEv.Subscribe([this](const ChatMessagePtr&) { dirty_ = true; }));
    }
    // The bubble follows the alliance's unread count whichever page is on view.
    if (ChatChannel* alliance = manager->GetChatChannel(ChatChannel::Type::Alliance))
        subscriptions_->push_back(alliance->UnreadMessagesCount.Subscribe(
            [this](const std::int32_t& count) { UpdateNotificationBubble(count); }));
    subscriptions_->push_back(
        GameManagerEvents::BlockUserEvent.Subscribe([this](std::uint64_t) { dirty_ = true; }));
    subscriptions_->push_back(
        GameManagerEvents::UnblockUserEvent.Subscribe([this](std::uint64_t) { dirty_ = true; }));
    // Back from the full window, the page shows the room that was active there.
    if (ChatFullWindow* window = ChatFullWindow::Instance())
        subscriptions_->push_back(window->OnChatClosed.Subscribe([this] { dirty_ = true; }));
}

// Picks the page of the manager's active channel before subscribing and announcing it. If that
// channel has no page, currentScreen keeps its earlier value.
void ChatPreviewWindow::Show() {
    if (Ports::Get<GameControllerPort>().IsShuttingDown()) return;
    Object().SetActive(true);
    ChatManager* manager = ChatManager::Current();
    const ChatChannel::Type active =
        manager != nullptr ? manager->CurrentActiveChatChannel() : ChatChannel::Type::Language;
    const auto found = std::find(pages.begin(), pages.end(), active);
    if (found != pages.end()) currentScreen = static_cast<std::int32_t>(found - pages.begin());
    Subscribe();
    LaunchScreenActiveEvent();
}

// Subscriptions stay held while hidden; their callbacks just set dirty_, and the next Show
// replaces them.
void ChatPreviewWindow::Hide() {
    Object().SetActive(false);
    // A slide cut short by the hide leaves the page where it was.
    lerp_ = false;
    dragging_ = false;
    offset_ = 0;
    PlaceText();
}

void ChatPreviewWindow::HideBubble() {
    if (Image* bubble = notificationBubble.Get()) bubble->Object().SetActive(false);
}

void ChatPreviewWindow::UpdateNotificationBubble(std::int32_t count) {
    if (Image* bubble = notificationBubble.Get()) bubble->Object().SetActive(count > 0);
}

// Runs at the end of Show and when a slide lands on another page. It restarts the loading line,
// makes the page's channel active and lights its indicator.
void ChatPreviewWindow::LaunchScreenActiveEvent() {
    // CurrentType indexes pages without a check, so an index out of range has to stop here.
    if (currentScreen < 0 || currentScreen >= static_cast<std::int32_t>(pages.size())) return;
    StartAnimation();
    const ChatChannel::Type type = CurrentType();
    // Without this, the follow check in Update would see the manager on the old channel and turn
    // the page back.
    if (ChatManager* manager = ChatManager::Current()) manager->SetCurrentActiveChatChannel(type);
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        if (Image* dot = indicators[i].Get())
            dot->color = static_cast<std::int32_t>(i) == currentScreen ? Color{1, 0.8f, 0.3f, 1}
                                                                       : Color{0.4f, 0.4f, 0.4f, 1};
    }
    dirty_ = true;
}

// Loading or joining takes precedence over the history, so old lines do not show under a page that
// is still connecting. Without a channel the text is empty.
std::string ChatPreviewWindow::PageText() const {
    const ChatManager* manager = ChatManager::Current();
    const ChatChannel* channel = manager != nullptr ? manager->GetChatChannel(CurrentType()) : nullptr;
    if (channel == nullptr) return {};
    if (loading_ || channel->ChannelStatus() == ChatChannel::Status::Connecting) {
        if (channel->type != ChatChannel::Type::Language || !Game::Instance().GameLoaded)
            return texts::Term("Loading");
        // A language with no translated name falls back to the raw value of ActiveLanguageChat, so
        // the placeholder is not replaced by nothing.
        std::string language = texts::Term(ActiveLanguageChat());
        if (language.empty()) language = ActiveLanguageChat();
        return Utils::GetRTLFixedReplaceString(texts::Term("ChatLoadingLanguageChatMessage"), "{LANGUAGE}",
                                               language);
    }
    std::string text = GetPreviewMessage(channel->GetHistory(true), messageMaxCharacterLimit);
    if (text.empty() && channel->type == ChatChannel::Type::Alliance && !InAlliance())
        text = texts::Term("ChatJoinAlliance");
    return text;
}

void ChatPreviewWindow::Refresh() {
    const ChatManager* manager = ChatManager::Current();
    const ChatChannel* channel = manager != nullptr ? manager->GetChatChannel(CurrentType()) : nullptr;
    if (Text* name = channelName.Get()) {
        // An absent channel and an empty localized name both lead to the fallback below: the chat
        // language on the language page, the type's name on the others.
        name->text = channel != nullptr ? channel->GetChannelLocalizedName() : std::string();
        if (name->text.empty())
            name->text =
                CurrentType() == ChatChannel::Type::Language ? ActiveLanguageChat() : TypeName(CurrentType());
    }
    Text* display = textDisplay.Get();
    if (display == nullptr) return;
    display->text = PageText();
    // The same loading condition as in PageText; the two must agree, or a loading line would get
    // the alignment of chat messages.
    const bool loading =
        loading_ || (channel != nullptr && channel->ChannelStatus() == ChatChannel::Status::Connecting);
    if (loading || channel == nullptr) {
        display->alignment = Text::Alignment::Center;
    } else if (channel->type == ChatChannel::Type::Alliance && !InAlliance() &&
               GetPreviewMessage(channel->GetHistory(true), messageMaxCharacterLimit).empty()) {
        // The preview is built again for this test because display->text already holds the
        // invitation to join and is no longer empty.
        display->alignment = Text::Alignment::Center;
    } else {
        display->alignment =
            channel->GetHistory(true).size() < 2 ? Text::Alignment::TopLeft : Text::Alignment::BottomLeft;
    }
}

// Calling it during a running countdown starts the full time again.
void ChatPreviewWindow::StartAnimation() {
    loading_ = true;
    loadingLeft_ = loadingAnimDurationInSeconds;
    dirty_ = true;
}

// Called once per Update. With 1 s to wait and frames of 0.25 s, the fourth step ends the loading,
// unless the join is still running; then loadingLeft_ goes on below zero and the first step after
// the join ends it.
bool ChatPreviewWindow::StepLoading(const ChatChannel* channel) {
    const bool joining = channel != nullptr && channel->ChannelStatus() == ChatChannel::Status::Connecting;
    if (!loading_) {
        if (!joining) return false;
        StartAnimation();
        return true;
    }
    const Engine* engine = Engine::TryCurrent();
    // Without an engine the countdown stands still.
    loadingLeft_ -= engine != nullptr ? static_cast<float>(engine->DeltaTime()) : 0.0f;
    if (loadingLeft_ > 0 || joining) return false;
    loading_ = false;
    return true;
}

// The order matters: the slide may change the page, the follow check may change it again, and the
// loading step and the redraw then work on the page that resulted.
void ChatPreviewWindow::Update() {
    if (lerp_) {
        const Engine* engine = Engine::TryCurrent();
        // A duration of 0 or a missing engine completes the slide in one step rather than dividing
        // by zero or hanging.
        progress_ += duration_ > 0 && engine != nullptr ? engine->DeltaTime() / duration_ : 1.0;
        const auto t = static_cast<float>(std::clamp(progress_, 0.0, 1.0));
        // Linear from start to target: from -200 to -620, halfway gives -410.
        offset_ = animStart_ + (targetOffset_ - animStart_) * t;
        if (progress_ >= 1) {
            lerp_ = false;
            // The text object is shared by all pages, so after the slide it jumps back to its home
            // place and shows the new page from there.
            offset_ = 0;
            dragVelocity_ = 0;
            // A slide back to the same page ends without an event, so it does not bring up the
            // loading line.
            if (targetScreen_ != currentScreen) {
                currentScreen = targetScreen_;
                LaunchScreenActiveEvent();
            }
        }
        PlaceText();
    }
    // The page follows the active room when the full window's tabs changed it.
    const ChatManager* manager = ChatManager::Current();
    if (manager != nullptr && manager->ActiveChannelObject() != nullptr &&
        manager->CurrentActiveChatChannel() != CurrentType()) {
        const auto found = std::find(pages.begin(), pages.end(), manager->CurrentActiveChatChannel());
        if (found != pages.end()) {
            // The manager already holds this channel, so it is not set again. The new index
            // changes the key below, and that triggers the redraw.
            currentScreen = static_cast<std::int32_t>(found - pages.begin());
            for (std::size_t i = 0; i < indicators.size(); ++i) {
                if (Image* dot = indicators[i].Get())
                    dot->color = static_cast<std::int32_t>(i) == currentScreen ? Color{1, 0.8f, 0.3f, 1}
                                                                               : Color{0.4f, 0.4f, 0.4f, 1};
            }
        }
    }
    // A join that ends changes the page without a message: the status is part of what is shown.
    const ChatChannel* channel = manager != nullptr ? manager->GetChatChannel(CurrentType()) : nullptr;
    if (StepLoading(channel)) dirty_ = true;
    // Page index and channel status in one string, with -1 for no channel: page 2 without one
    // gives "2:-1". A difference from shownKey_ forces a redraw even if no event set dirty_.
    const std::string key =
        std::to_string(currentScreen) + ":" +
        std::to_string(channel != nullptr ? static_cast<int>(channel->ChannelStatus()) : -1);
    if (!dirty_ && key == shownKey_) return;
    dirty_ = false;
    shownKey_ = key;
    Refresh();
}

// The distance is what remains after the drag. With the text at -200 and a page of 620, 420 units
// are left; at a speed of 600 they take 0.7 s.
void ChatPreviewWindow::NextScreen() {
    if (lerp_ || currentScreen + 1 >= static_cast<std::int32_t>(pages.size())) return;
    const std::int32_t target = currentScreen + 1;
    StartSwitch(target,
                SwitchDuration(std::abs(-childSize - offset_), dragVelocity_, minDuration, maxDuration));
}

// Mirrors NextScreen: the text leaves to the right, so the remaining distance is measured to
// +childSize.
void ChatPreviewWindow::PreviousScreen() {
    if (lerp_ || currentScreen <= 0) return;
    const std::int32_t target = currentScreen - 1;
    StartSwitch(target,
                SwitchDuration(std::abs(childSize - offset_), dragVelocity_, minDuration, maxDuration));
}

// Takes returnDuration however far the text was dragged.
void ChatPreviewWindow::GoToCurrentScreen() {
    if (lerp_) return;
    StartSwitch(currentScreen, returnDuration);
}

// Moving on to the next page gives a target of -620, going back +620, and staying 0. The slide
// starts at the present offset_, so the text does not jump when the finger lets go.
void ChatPreviewWindow::StartSwitch(std::int32_t target, double duration) {
    targetScreen_ = target;
    targetOffset_ = -childSize * static_cast<float>(target - currentScreen);
    animStart_ = offset_;
    progress_ = 0;
    duration_ = duration;
    lerp_ = true;
}

// Places the text from its fixed home rather than from its last position, so repeated calls cannot
// add up.
void ChatPreviewWindow::PlaceText() {
    if (Text* text = textDisplay.Get()) {
        if (auto* rect = text->Object().GetComponent<RectTransform>())
            rect->anchoredPosition = {kTextHome.x + offset_, kTextHome.y};
    }
}

void ChatPreviewWindow::OnBeginDrag(PointerEventData& e) {
    // A drag begun during a slide leaves dragging_ unset, so its later moves and its release are
    // ignored even if the slide ends in between.
    if (lerp_) return;
    dragging_ = true;
    dragStartX_ = e.position.x;
    lastDragX_ = e.position.x;
    dragVelocity_ = 0;
}

void ChatPreviewWindow::OnDrag(PointerEventData& e) {
    if (lerp_ || !dragging_) return;
    const Engine* engine = Engine::TryCurrent();
    const double dt = engine != nullptr ? engine->DeltaTime() : 0.0;
    // The speed of the latest move alone, without direction: 12 units in 0.02 s give 600. A frame
    // of zero length keeps the earlier speed.
    if (dt > 0) dragVelocity_ = std::abs(e.position.x - lastDragX_) / dt;
    lastDragX_ = e.position.x;
    offset_ = e.position.x - dragStartX_;
    PlaceText();
}

void ChatPreviewWindow::OnEndDrag(PointerEventData& e) {
    if (!dragging_ || lerp_) return;
    dragging_ = false;
    offset_ = e.position.x - dragStartX_;
    PlaceText();
    // Positive when the finger went left, towards the next page.
    const float moved = -offset_;
    // For a page of 620 the threshold is 155 units: 154 slides back, 155 switches.
    if (std::abs(moved) < childSize * 0.25f) {
        GoToCurrentScreen();
        return;
    }
    // Holds the page asked for, not the one reached: a swipe to the right on page 0 logs -1
    // although the switch is refused.
    const std::int32_t asked = moved > 0 ? currentScreen + 1 : currentScreen - 1;
    if (moved > 0) {
        NextScreen();
    } else {
        PreviousScreen();
    }
    // Refused at the first or last page, the text slides back.
    if (!lerp_) GoToCurrentScreen();
    Ports::Get<GameControllerPort>().LogMetricValues("onSwipeToChangeChat", {{"chat", asked}});
}

void ChatPreviewWindow::OnPointerClick(PointerEventData& e) {
    // A press that travelled more than 20 units on either axis is taken as a drag and opens
    // nothing; exactly 20 still counts as a tap.
    if (std::abs(e.position.x - e.pressPosition.x) > 20 || std::abs(e.position.y - e.pressPosition.y) > 20)
        return;
    OnClick();
}

void ChatPreviewWindow::OnClick() {
    const ChatChannel::Type type = CurrentType();
    // Without an alliance there is no room to open, so the tap leads to the alliance window and
    // returns before the chat metrics are logged.
    if (type == ChatChannel::Type::Alliance && !InAlliance()) {
        Ports::Get<CityMarketplacePort>().LaunchJoinAllianceOrAllianceWindow();
        return;
    }
    Ports::Get<GameControllerPort>().LogMetric("tapCityChat", {{"chatType", TypeName(type)}});
    Ports::Get<ServicesPort>().TrackAttributionEvent("tapCityChat");
    // The older windows close and the canvas screens give way to the chat.
    UIWindow::ShowClean(nullptr, true, false);
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAllAndShow(ChatFullWindow::kScreenName);
}

// Creates the widgets and hands the strip weak handles to them; the methods above check each
// handle before use, so a destroyed widget is skipped.
ChatPreviewWindow* ChatPreviewWindow::Build(SceneObject& mainUi) {
    using namespace views;
    // On the right, above the help button: the city's left-hand buildings stay free to tap.
    SceneObject* root = MakeRect(kObjectName, &mainUi, {620, 150});
    if (auto* rect = root->GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 0};
        rect->anchoredPosition = {210, 430};
    }
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    Image* background = root->AddComponent<Image>();
    background->color = Color{0.05f, 0.07f, 0.1f, 0.85f};
    auto* strip = root->AddComponent<ChatPreviewWindow>();
    Text* name = Label("Channel Name", root, {300, 40}, {-140, 50}, 26, Color{1, 0.85f, 0.45f, 1});
    name->enableAutoSizing = true;
    name->fontSizeMax = 26;
    strip->channelName = Weak<Text>(name);
    // The text slides beyond the strip's edges while the pages change: the strip clips it.
    root->AddComponent<RectMask2D>();
    Text* text = Label("Text", root, {580, 90}, kTextHome, 26);
    text->enableAutoSizing = true;
    text->fontSizeMax = 26;
    text->fontSizeMin = 12;
    text->alignment = Text::Alignment::BottomLeft;
    strip->textDisplay = Weak<Text>(text);
    // One dot per entry of pages, in the same order, because LaunchScreenActiveEvent matches them
    // by index. Their x positions are -24, 0 and 24.
    for (int i = 0; i < 3; ++i) {
        Image* dot = Picture("Indicator " + std::to_string(i + 1), root, {16, 16},
                             {static_cast<float>(-24 + 24 * i), 58});
        strip->indicators.push_back(Weak<Image>(dot));
    }
    Image* bubble = Picture("Alliance Bubble", root, {30, 30}, {280, 50}, "notification_bubble");
    bubble->color = Color{0.9f, 0.2f, 0.2f, 1};
    bubble->Object().SetActive(false);
    strip->notificationBubble = Weak<Image>(bubble);
    root->SetActive(false);
    return strip;
}

}  // namespace bluegray::chat
