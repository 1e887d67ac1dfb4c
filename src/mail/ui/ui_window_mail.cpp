/*
 * Runs the mail window: five category tabs, a listing of threads, and the views that a chosen
 * thread opens in. A tab choice, a show or a forced tab sets _selectedCategory, then requests that
 * category's threads and turns to the listing; LoadThread later moves on to the view that fits the
 * thread's type. SetView is the one place that switches canvases, and the back button steps from a
 * thread to the listing before it closes the window. ForceAndSetTab may come before or after the
 * window is shown, and leaves ForceTab and ThreadIdToOpen set until ResetThreadIdToOpen. Tabs,
 * dots, captions and categories are matched by index.
 */
#include "mail/ui/ui_window_mail.hpp"

#include <array>
#include <string>
#include <utility>

#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/interface_utils.hpp"
#include "mail/game_mail.hpp"
#include "mail/mail_actions.hpp"
#include "mail/model/mail_conversation.hpp"
#include "mail/model/mail_thread_group.hpp"
#include "mail/model/system_message.hpp"
#include "mail/ui/mail_box_rules.hpp"
#include "mail/ui/ui_mail_conversation_view.hpp"
#include "mail/ui/ui_mail_listing_view.hpp"
#include "mail/ui/ui_mail_reports_view.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using Category = MailThread::ThreadCategoryDefinition;
using mail::MailActions;

// The position in this list is also the index into _tabs, _tabDots, the captions and the tab names
// in Build, so a change of order or length has to be made in all of them.
constexpr std::array<Category, 5> kCategories = {Category::Personal, Category::Reports, Category::Alliance,
                                                 Category::System, Category::Favorites};
// Each tab's caption, in the order of the categories; the window's title reads the selected one.
constexpr std::array<const char*, 5> kTabTerms = {"MessageSystemPersonal", "MessageSystemReports", "Alliance",
                                                  "MessageSystemSystem", "MessageSystemFavorites"};

// The dots again one frame after the window shows, when the counters of the login's pushes have
// settled; run by the game controller, which outlives the window.
Routine MailWindowRedDotsNextFrame(Weak<UIWindowMail> window) {
    co_await NextFrame{};
    // Within that one frame the window may have been destroyed or hidden again; in both cases the
    // dots are left alone.
    if (UIWindowMail* mail = window.Get(); mail != nullptr && mail->Object().ActiveInHierarchy())
        mail->SetRedDotNotifications();
}

}  // namespace

// Asks whether a window is registered before fetching it, so callers get null when there is none.
UIWindowMail* UIWindowMail::Find() {
    if (!ServiceLocator::Has<UIWindowMail>()) return nullptr;
    return ServiceLocator::Get<UIWindowMail>();
}

void UIWindowMail::Awake() {
    BaseScreen::Awake();
    // Only the first window registers, under both its own type and the MailWindowView port. A
    // second one leaves registered_ false, so its OnDestroy does not remove the first one's
    // entries.
    if (!ServiceLocator::Has<UIWindowMail>()) {
        ServiceLocator::Register<UIWindowMail>(this);
        ServiceLocator::Register<MailWindowView>(this);
        registered_ = true;
    }
    const Weak<UIWindowMail> self(this);
    // All tabs share one handler, which finds out from the toggle group which tab was chosen. A
    // tab handle still empty here gets no listener.
    for (const auto& tab : _tabs) {
        if (Toggle* toggle = tab.Get())
            toggle->onValueChanged.AddListener([self](bool on) {
                if (UIWindowMail* mail = self.Get()) mail->OnSelectTab(on);
            });
    }
}

void UIWindowMail::OnDestroy() {
    if (registered_) {
        ServiceLocator::Unregister<UIWindowMail>();
        ServiceLocator::Unregister<MailWindowView>();
        registered_ = false;
    }
    BaseScreen::OnDestroy();
}

// Asks for a category and, optionally, one thread. On a hidden window this only stores the
// request, and OnShow picks it up. On a visible one it acts at once: with thread 7, resetting the
// listing may already open it and clear ThreadIdToOpen; then only the threads are requested,
// because GetData would switch back to the listing and close thread 7 again. A call without a
// thread keeps an earlier thread request.
void UIWindowMail::ForceAndSetTab(MailCategory category, std::optional<std::uint32_t> threadId) {
    ForceTab = true;
    _selectedCategory = category;
    if (threadId) ThreadIdToOpen = threadId;
    // Set up after the window was shown already: the forced tab takes over now.
    if (isVisible) {
        SelectTabToggles();
        if (UIMailListingView* listing = MailListingView.Get()) {
            listing->CurrentReportsView = UIMailListingView::ReportsViewDefinition::Default;
            // Read ThreadIdToOpen only after this call, since it can open the waiting thread and
            // clear the request.
            listing->ResetOldDataCount();
        }
        // The reload above may have opened the thread already: the listing stays in its place.
        if (ThreadIdToOpen || !threadId)
            GetData();
        else
            MailActions::MailGetThreads(std::string(ThreadCategoryName(_selectedCategory)), false);
    }
}

// Ends a forced opening. Until this is called, each show of the window keeps the forced category
// instead of choosing one.
void UIWindowMail::ResetThreadIdToOpen() {
    ThreadIdToOpen.reset();
    ForceTab = false;
}

// Brings the tabs in line with _selectedCategory without notifying, as a notification would run
// OnSelectTab and request the threads once more. All tabs are cleared first: going from System at
// index 3 to Personal at index 0, the second loop would otherwise turn 0 on while 3 was still on.
void UIWindowMail::SelectTabToggles() {
    for (const auto& tab : _tabs)
        if (Toggle* toggle = tab.Get()) toggle->SetIsOnWithoutNotify(false);
    for (std::size_t i = 0; i < kCategories.size(); ++i)
        if (Toggle* toggle = _tabs[i].Get())
            toggle->SetIsOnWithoutNotify(kCategories[i] == _selectedCategory);
    ShowTitle();
}

void UIWindowMail::ShowTitle() {
    Text* title = _title.Get();
    if (title == nullptr) return;
    for (std::size_t i = 0; i < kCategories.size(); ++i)
        if (kCategories[i] == _selectedCategory) views::Localize(title, kTabTerms[i], true);
}

// Requests the threads of the selected category, so _selectedCategory must be set before the call.
// It always ends on the listing, leaving any open thread.
void UIWindowMail::GetData() {
    MailActions::MailGetThreads(std::string(ThreadCategoryName(_selectedCategory)), false);
    SetView(MailViewType::Listing);
}

void UIWindowMail::OnShow() {
    BaseScreen::OnShow();
    const Weak<UIWindowMail> self(this);
    // Keeps the dots current while the window is shown; OnHide empties this member again.
    unreadThreads_ = GameManagerEvents::UpdateUnreadThreads.Subscribe([self] {
        if (UIWindowMail* mail = self.Get()) mail->SetRedDotNotifications();
    });
    // A forced category wins over the one worked out from the game state. This must come before
    // the toggles and the request, which both read it.
    if (!ForceTab) _selectedCategory = mail_box::OpeningCategory(Game::Instance());
    SelectTabToggles();
    GetData();
    SetRedDotNotifications();
    // The routine runs on the game controller's host; without a host the dots rely on the call
    // above and on later unread updates.
    if (Component* host = Ports::Get<GameControllerPort>().RoutineHost())
        host->StartRoutine(MailWindowRedDotsNextFrame(self));
    if (ScaleButton* back = _backButton.Get()) {
        // OnShow runs on each opening, so old listeners must go first. With two of them, one press
        // inside a thread would return to the listing and then, finding the listing selected,
        // close the whole window.
        back->onClick.RemoveAllListeners();
        back->onClick.AddListener([self] {
            UIWindowMail* mail = self.Get();
            if (mail == nullptr) return;
            // From a thread or group the press goes back to the listing; only from the listing
            // does it close.
            if (mail->SelectedView != MailViewType::Listing) return mail->SetView(MailViewType::Listing);
            if (ScreenManager* screens = mail->screenManager.Get()) screens->HideAll();
        });
    }
}

void UIWindowMail::OnHide() {
    unreadThreads_ = {};
    // Only the recorded view is reset. The canvases stay as they are until the next OnShow, whose
    // GetData switches them to the listing.
    SelectedView = MailViewType::Listing;
    if (UIMailListingView* listing = MailListingView.Get()) listing->ResetOldDataCount();
    BaseScreen::OnHide();
}

void UIWindowMail::OnSelectTab(bool isOn) {
    const ToggleGroup* group = _toggleGroup.Get();
    // A tab change reports both the tab going off and the one coming on. Only the latter is acted
    // on, so the threads are requested once.
    if (!isOn || group == nullptr || !group->AnyTogglesOn()) return;
    const Toggle* active = group->ActiveToggle();
    for (std::size_t i = 0; i < kCategories.size(); ++i)
        if (_tabs[i].Get() == active) _selectedCategory = kCategories[i];
    // The tapped tab's press feedback.
    if (SceneObject* graphic = active != nullptr ? active->graphic.Get() : nullptr)
        Utils::ScaleTarget(*graphic);
    ShowTitle();
    // The previous tab's report view and data count must not carry over, so both are reset before
    // the new request.
    if (UIMailListingView* listing = MailListingView.Get()) {
        listing->CurrentReportsView = UIMailListingView::ReportsViewDefinition::Default;
        listing->ResetOldDataCount();
    }
    GetData();
}

// Makes one view current: hides the canvases, records the view, then shows the matching canvas and
// sets up the controls.
void UIWindowMail::SetView(MailViewType view) {
    for (const auto* canvas : {&_listingCanvas, &_mailConversationCanvas, &_reportCanvas, &_groupCanvas})
        views::Show(*canvas, false);
    // Recorded before anything is shown, because showing the listing can open a thread and
    // re-enter SetView. Set afterwards, it would overwrite the thread's view with Listing.
    SelectedView = view;
    UIMailControls* controls = MailControls.Get();
    const auto showControls = [&controls](bool shown) {
        if (controls != nullptr) controls->Object().SetActive(shown);
    };
    switch (view) {
        case MailViewType::Listing:
            showControls(true);
            if (controls != nullptr) controls->SetAsDefaultListing(_selectedCategory);
            // Last: the listing's first fill may open the thread the window was asked for, which
            // moves the window to that thread's view.
            views::Show(_listingCanvas, true);
            break;
        case MailViewType::ConversationView:
            views::Show(_mailConversationCanvas, true);
            showControls(true);
            break;
        case MailViewType::ReportView:
            views::Show(_reportCanvas, true);
            // Hides the controls for a system message. The test looks at CurrentThreadData, so
            // that must be set before the switch; with no thread data the cast gives null and the
            // controls are shown.
            showControls(dynamic_cast<MailThreadSystemMessage*>(CurrentThreadData.get()) == nullptr);
            if (controls != nullptr) controls->SetAsReportView();
            break;
        case MailViewType::GroupView:
            views::Show(_groupCanvas, true);
            showControls(true);
            if (controls != nullptr) controls->SetAsGroupView();
            break;
    }
}

// To be called before LoadThread, whose switch to the report view reads this data. It also marks
// the listing as being returned to from a thread.
void UIWindowMail::SetCurrentThreadData(std::shared_ptr<MailThreadData> data) {
    CurrentThreadData = std::move(data);
    if (UIMailListingView* listing = MailListingView.Get()) listing->BackFromThreadView = true;
}

// Picks the view by the thread's actual type, trying conversation, then group, then report or
// system message. The view is switched first and filled after. A null thread, or one of another
// type, leaves the window as it is.
void UIWindowMail::LoadThread(const std::shared_ptr<MailThreadData>& thread, std::int32_t index) {
    if (!thread) return;
    if (auto conversation = std::dynamic_pointer_cast<MailThreadConversation>(thread)) {
        SetView(MailViewType::ConversationView);
        if (UIMailConversationView* view = MailConversationView.Get())
            view->SetConversation(conversation, index);
    } else if (std::dynamic_pointer_cast<MailThreadGroup>(thread)) {
        // A group opens under the report header, in its group view.
        SetView(MailViewType::ReportView);
        if (UIMailReportsView* view = MailReportView.Get()) view->SetWindowContentType(thread, index);
    } else if (std::dynamic_pointer_cast<MailThreadReport>(thread) ||
               std::dynamic_pointer_cast<MailThreadSystemMessage>(thread)) {
        SetView(MailViewType::ReportView);
        if (UIMailReportsView* view = MailReportView.Get()) view->SetWindowContentType(thread, index);
    }
}

void UIWindowMail::SetRedDotNotifications() {
    const Game& game = Game::Instance();
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        UIComponentRedDot* dot = _tabDots[i].Get();
        if (dot == nullptr) continue;
        const std::int32_t count = mail_box::TabUnreadCount(game, kCategories[i]);
        // A count of zero hides the dot. Larger counts go through the formatter with a limit of
        // 100, which keeps the label short enough for the small dot.
        if (count > 0)
            dot->Show(mail_box::FormatNumberWithLimit(count, 100), true, false);
        else
            dot->Hide();
    }
}

SceneObject* UIWindowMail::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowMail>();

    // The views between the tabs and the controls.
    const Vector2 viewSize{1040, 1340};
    const Vector2 viewAt{0, 10};
    // Each view gets a weak handle to the window and the window one to the view, so neither keeps
    // the other alive; the scene tree holds them.
    UIMailListingView* listing = UIMailListingView::Build(*root, viewSize, viewAt);
    listing->window = Weak<UIWindowMail>(window);
    window->MailListingView = Weak<UIMailListingView>(listing);
    window->_listingCanvas = Weak<SceneObject>(&listing->Object());
    UIMailConversationView* conversation = UIMailConversationView::Build(*root, viewSize, viewAt);
    conversation->window = Weak<UIWindowMail>(window);
    window->MailConversationView = Weak<UIMailConversationView>(conversation);
    window->_mailConversationCanvas = Weak<SceneObject>(&conversation->Object());
    UIMailReportsView* report = UIMailReportsView::Build(*root, viewSize, viewAt);
    report->window = Weak<UIWindowMail>(window);
    window->MailReportView = Weak<UIMailReportsView>(report);
    window->_reportCanvas = Weak<SceneObject>(&report->Object());
    // Only the listing starts out active, matching the view that GetData turns to on the first
    // show.
    conversation->Object().SetActive(false);
    report->Object().SetActive(false);

    // The header after the views, so that it lies over a row scrolled under it.
    Text* title = Label("Title", root, {700, 90}, {0, 0}, 46);
    title->alignment = Text::Alignment::Center;
    Localize(title, kTabTerms[0]);
    AnchorToTop(title->Object(), -70);
    window->_title = Weak<Text>(title);
    auto* back = MakeButton<ScaleButton>("Close", root, {110, 100}, {470, 0}, "X");
    AnchorToTop(back->Object(), -70);
    window->_backButton = Weak<ScaleButton>(back);

    SceneObject* tabs = MakeRect("Tabs", root, {1060, 110});
    AnchorToTop(*tabs, -180);
    auto* group = tabs->AddComponent<ToggleGroup>();
    // One tab has to stay on, since OnSelectTab reads the category from the group's active toggle.
    group->allowSwitchOff = false;
    window->_toggleGroup = Weak<ToggleGroup>(group);
    const char* tabNames[] = {"Personal Tab", "Reports Tab", "Alliance Tab", "System Tab", "Favorites Tab"};
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        // Spreads the five tabs evenly around the middle: -424, -212, 0, 212 and 424. At 204 wide,
        // neighbours are 8 apart.
        const float x = -424.0f + 212.0f * static_cast<float>(i);
        Toggle* toggle = MakeToggle(tabNames[i], tabs, {204, 100}, {x, 0}, TermKey{kTabTerms[i]});
        toggle->SetGroup(group);
        window->_tabs[i] = Weak<Toggle>(toggle);
        SceneObject* dotObject = MakeRect("Dot", &toggle->Object(), {56, 44}, {78, 34});
        dotObject->AddComponent<Canvas>();
        dotObject->AddComponent<Image>()->spriteName = "red_dot";
        // The dot component does not look up its parts; its rect, canvas and label are handed to
        // it here, before SetRedDotNotifications first uses it.
        auto* dot = dotObject->AddComponent<UIComponentRedDot>();
        dot->_rectTransform = Weak<RectTransform>(dotObject->GetComponent<RectTransform>());
        dot->_canvas = Weak<Canvas>(dotObject->GetComponent<Canvas>());
        Text* count = Label("Count", dotObject, {56, 44}, {}, 22);
        count->alignment = Text::Alignment::Center;
        dot->_label = Weak<Text>(count);
        window->_tabDots[i] = Weak<UIComponentRedDot>(dot);
    }

    // Built last, so the controls lie over the views, as the header does.
    UIMailControls* controls = UIMailControls::Build(*root);
    controls->window = Weak<UIWindowMail>(window);
    window->MailControls = Weak<UIMailControls>(controls);
    return root;
}

}  // namespace bluegray
