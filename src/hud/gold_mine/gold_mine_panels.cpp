/*
 * Runs the two gold mine panels built on the player's social-network friends: one sends gold to
 * friends, the other collects gold received and then offers to gift back. Both begin with
 * GetFBPlayingFriends, which loads the friends, asks the server which gifts are still on a wait,
 * stores the answer in sentGold and ends in OnGoldSentReady. Each row keeps its own copy of its
 * friend or gift and counts down on its own timer, so a new wait has to be written to both the row
 * and playingFriends. Graph replies arrive later, when a panel or row may be gone, so their
 * callbacks hold Weak references and test them first. The two build functions at the end create
 * the windows inactive and bind the fields that the panels work on.
 */
#include "hud/gold_mine/gold_mine_panels.hpp"

#include <algorithm>
#include <memory>

#include "core/accounts/account_manager.hpp"
#include "core/accounts/facebook_sign_in.hpp"
#include "core/accounts/ui_modal_connect.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "hud/gold_mine/social_picture.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_grid.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_tween.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_preloader_button.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {
namespace {

namespace gm = social_gold_mine;

std::string Term(std::string_view key) {
    return Localization::Instance().Get(key);
}

// Without a notification widget the message is dropped silently, so no later step may depend on
// the player having seen it.
void Toast(const std::string& title, const std::string& text, const std::string& icon) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

// An empty or dead reference makes this a no-op, and the same holds for SetActive,
// SetButtonActive, SetButtonEnabled and Relayout. Panels can therefore update a widget that was
// never bound or is already destroyed without testing it first.
void SetText(const Weak<WidgetLabel>& label, const std::string& text) {
    if (WidgetLabel* l = label.Get()) l->text = text;
}

void SetActive(const Weak<SceneObject>& object, bool active) {
    if (SceneObject* o = object.Get()) o->SetActive(active);
}

void SetButtonActive(const Weak<WidgetButton>& button, bool active) {
    if (WidgetButton* b = button.Get()) b->Object().SetActive(active);
}

// Unlike SetButtonActive, this leaves the button's object active and only switches whether the
// button is enabled.
void SetButtonEnabled(const Weak<WidgetButton>& button, bool enabled) {
    if (WidgetButton* b = button.Get()) b->isEnabled = enabled;
}

// The object may carry a widget, a panel or both, and each one found gets the alpha. The change is
// immediate; the fades go through TweenAlpha instead.
void SetAlpha(SceneObject* object, float alpha) {
    if (object == nullptr) return;
    if (Widget* widget = object->GetComponent<Widget>()) widget->alpha = alpha;
    if (WidgetPanel* panel = object->GetComponent<WidgetPanel>()) panel->alpha = alpha;
}

void Relayout(const Weak<SceneObject>& grid) {
    if (SceneObject* g = grid.Get()) {
        if (WidgetGrid* layout = g->GetComponent<WidgetGrid>()) layout->Reposition();
    }
}

// Read by both panels' OnDisable, so that the rows are not destroyed one by one while the whole
// game is going down.
bool ShuttingDown() {
    return GameManager::isShuttingDown;
}

WidgetLabel* MakeLabel(const std::string& name, SceneObject* parent, int width) {
    SceneObject* object = SceneObject::Create(name, parent);
    auto* label = object->AddComponent<WidgetLabel>();
    label->SetDimensions(width, 30);
    return label;
}

// The button component goes on the same object as the sprite, while the caption is a child object.
// Callers reach the whole button, caption included, through the returned component's Object().
WidgetButton* MakeWidgetButton(const std::string& name, SceneObject* parent, const std::string& caption) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<WidgetSprite>()->spriteName = "button_green";
    MakeLabel("Label", object, 200)->text = caption;
    return object->AddComponent<WidgetButton>();
}

}  // namespace

// ---- the friend list, shared

void GoldMineFriends::GetFBPlayingFriends() {
    // A list that is already filled is reused, because neither panel's ResetState clears
    // playingFriends. Reopening a panel then skips the graph query and asks only for the waits,
    // which were cleared and may have changed.
    if (!playingFriends.empty()) {
        RequestGoldSent();
        return;
    }
    Weak<GoldMineFriends> self(this);
    FacebookService::Instance().API(gm::kFriendsQuery, FacebookHttpMethod::GET,
                                    [self](const FacebookGraphResult& result) {
                                        if (GoldMineFriends* panel = self.Get()) panel->APICallback(result);
                                    });
}

// Handles the first reply and every repeated one. An error sends the same query again at once
// until currentRetries reaches the limit; with a limit of 3 and a counter at 0, that makes four
// requests before it gives up.
void GoldMineFriends::APICallback(const FacebookGraphResult& result) {
    if (!result.Error.empty()) {
        if (currentRetries < gm::kMaxFailRetry) {
            ++currentRetries;
            Weak<GoldMineFriends> self(this);
            FacebookService::Instance().API(gm::kFriendsQuery, FacebookHttpMethod::GET,
                                            [self](const FacebookGraphResult& r) {
                                                if (GoldMineFriends* panel = self.Get())
                                                    panel->APICallback(r);
                                            });
        }
        return;  // after the repetitions the busy indicator stays
    }
    boost::system::error_code error;
    // The error_code overload reports malformed text through error instead of throwing, so a bad
    // reply ends here with a warning and not with an exception in the callback.
    const JsonNode parsed = boost::json::parse(result.RawResult, error);
    if (error) {
        log::Warn("gold mine: the friend list is not JSON");
        return;
    }
    if (const JsonObject* object = parsed.if_object()) {
        if (const JsonNode* data = object->if_contains("data"); data != nullptr && data->is_array()) {
            for (const JsonNode& element : data->get_array()) {
                FBUser user = FBUser(element);
                // The id is the key looked up in sentGold and the receiver sent with a gift, so an
                // entry with an unusable id is skipped alone and the rest of the list is kept.
                if (!gm::IsSocialId(user.UserId())) {
                    log::Warn("gold mine: a friend whose id is not a social-network id is left out");
                    continue;
                }
                playingFriends.push_back(std::move(user));
            }
        }
    }
    // Also reached when the reply holds no data array: the list stays empty, but the panel still
    // gets its waits and its OnGoldSentReady call.
    RequestGoldSent();
}

void GoldMineFriends::RequestGoldSent() {
    Weak<GoldMineFriends> self(this);
    // The weak reference is passed as a parameter, not captured: a coroutine copies its parameters
    // into its own frame, while captures would live in the temporary lambda, which is gone after
    // the first suspension.
    StartRoutine([](Weak<GoldMineFriends> self) -> Routine {
        Response response;
        co_await gm::RequestGoldSent(response);
        // The panel is looked up only after the wait, since it may have been destroyed meanwhile.
        // A failed response or one without a goldSent array also stops here, before the busy
        // indicator is hidden and before OnGoldSentReady.
        GoldMineFriends* panel = self.Get();
        if (panel == nullptr || response.Code() != Response::OK) co_return;
        const JsonObject* message = response.Message().if_object();
        const JsonNode* list = message != nullptr ? message->if_contains("goldSent") : nullptr;
        if (list == nullptr || !list->is_array()) co_return;
        for (const JsonNode& entry : list->get_array()) {
            const JsonObject* e = entry.if_object();
            if (e == nullptr) continue;
            const JsonNode* id = e->if_contains("receiverId");
            const JsonNode* left = e->if_contains("timeLeft");
            if (id == nullptr || !id->is_string()) continue;
            // A missing or non-numeric timeLeft counts as 0, which means the friend can be gifted
            // now. Fractions are cut, so 59.9 becomes 59. A receiver listed twice keeps the later
            // value.
            panel->sentGold[std::string(id->get_string())] =
                left != nullptr && left->is_number() ? static_cast<std::int32_t>(left->to_number<double>())
                                                     : 0;
        }
        SetActive(panel->preloader, false);
        // Has to come last: the hook may build rows from the waits, so sentGold must be complete
        // by then.
        panel->OnGoldSentReady();
    }(self));
}

// Copies the server's waits into the friend list by user id. A friend without an entry in sentGold
// keeps the value already held. Must run before rows are made, because each row copies its friend.
void GoldMineFriends::ApplyFriendWaits() {
    for (FBUser& user : playingFriends) {
        if (const auto it = sentGold.find(user.UserId()); it != sentGold.end())
            user.GoldReceivedTimeLeft = it->second;
    }
}

// ---- friend row

void UIFBFriendListing::Set(const FBUser& user) {
    // The row works on this copy from here on; later changes to the panel's playingFriends do not
    // reach it.
    currentFBUser = user;
    SetText(userName, Utils::EscapeWidgetText(user.UserName()));
    Weak<UIFBFriendListing> self(this);
    StartRoutine(LoadPictureURL(user.UserPictureURL(), [self](std::optional<Texture> texture) {
        UIFBFriendListing* row = self.Get();
        // A picture that could not be loaded arrives as an empty optional and leaves the row's
        // present picture in place.
        if (row != nullptr && texture) row->SetUserPicture(*texture);
    }));
    CheckTimeLeft();
}

// Switches the row between its two states: with less than one second left the gift button shows
// and the timer stops, otherwise the status label shows and a countdown starts. Call it after each
// change of GoldReceivedTimeLeft, or the row keeps showing the old state.
void UIFBFriendListing::CheckTimeLeft() {
    if (currentFBUser.GoldReceivedTimeLeft < 1) {
        timer_ = {};
        if (WidgetLabel* status = helpStatus.Get()) status->Object().SetActive(false);
        SetActive(helpButton, true);
        return;
    }
    if (WidgetLabel* status = helpStatus.Get()) status->Object().SetActive(true);
    SetActive(helpButton, false);
    StartTimer();
}

// Runs a first tick after a millisecond, so the label is filled almost at once, and then one tick
// per second. Assigning timer_ drops the countdown that was running, so a row never has two of
// them lowering the same value.
void UIFBFriendListing::StartTimer() {
    timer_ = {};
    Weak<UIFBFriendListing> self(this);
    timer_ = After(
        0.001,
        [self] {
            UIFBFriendListing* row = self.Get();
            if (row == nullptr) return;
            row->UpdateTimer();
            // The first tick may already have ended the wait. UpdateTimer has then cleared timer_
            // and shown the gift button, and starting the interval here would bring the countdown
            // back.
            if (row->currentFBUser.GoldReceivedTimeLeft < 1) return;
            row->timer_ = Interval(
                1.0,
                [self](std::int64_t) {
                    if (UIFBFriendListing* r = self.Get()) r->UpdateTimer();
                },
                TimerOptions{TimeMode::Unscaled, false, &row->Object(), false});
        },
        TimerOptions{TimeMode::Unscaled, false, &Object(), false});
}

// Writes the value first and lowers it afterwards. With 2 left, the first tick shows 2 and leaves
// 1; the next writes 1, reaches 0 and hands over to CheckTimeLeft, which hides the label and shows
// the gift button.
void UIFBFriendListing::UpdateTimer() {
    SetText(helpStatus, Term("GiftAgainIn") + "\n" +
                            Utils::FormatTime(static_cast<double>(currentFBUser.GoldReceivedTimeLeft)));
    currentFBUser.GoldReceivedTimeLeft -= 1;
    if (currentFBUser.GoldReceivedTimeLeft < 1) {
        timer_ = {};
        CheckTimeLeft();
    }
}

// ---- friends panel

void UIGoldMineWindow::OnEnable() {
    const std::string reward =
        Utils::FormatNumber(static_cast<std::uint64_t>(Game::Instance().GoldRewardInvite));
    // A player already linked still goes through the login call, and the friend list is requested
    // only once that succeeds. When it fails, the panel is left as it was.
    if (AccountManager::IsFbAuthenticated()) {
        Weak<UIGoldMineWindow> self(this);
        FacebookSignIn::CallFBLogin([self](bool ok) {
            UIGoldMineWindow* panel = self.Get();
            if (!ok || panel == nullptr) return;
            FacebookSignIn::GetFBUserName();
            panel->CheckFBStatus();
        });
    } else {
        // The connect screen opens by itself, and the connect button stays on the panel as a
        // second way to it. No friends are requested on this path, so the busy indicator is hidden
        // and gifting to all is disabled.
        if (ServiceLocator::Has<ScreenManager>())
            ServiceLocator::Get<ScreenManager>()->Show(UIModalFacebookConnect::kScreenName);
        SetActive(status.connectButton, true);
        SetActive(preloader, false);
        SetText(status.description,
                Utils::ReplaceAll(Term("GoldMineConnectFB"), "{GOLD_AMOUNT}", reward + " Gold"));
        SetButtonEnabled(giftAllButton, false);
    }
    SetText(status.goldRewardAmount, reward);
}

void UIGoldMineWindow::OnDisable() {
    if (ShuttingDown()) return;
    if (SceneObject* g = grid.Get()) {
        for (SceneObject* child : g->Children()) Destroy(child);
    }
    ResetState();
}

// Drops the row references and the waits but keeps playingFriends, which lets the next opening
// skip the graph query.
void UIGoldMineWindow::ResetState() {
    playingFriendsUIList = {};
    sentGold = {};
}

void UIGoldMineWindow::CheckFBStatus() {
    SetActive(preloader, true);
    SetActive(status.connectButton, false);
    const std::string reward =
        Utils::FormatNumber(static_cast<std::uint64_t>(Game::Instance().GoldRewardInvite));
    SetText(status.description, Utils::ReplaceAll(Term("GoldMineInviteFriend"), "{GOLD_AMOUNT}", reward));
    GetFBPlayingFriends();
}

// The order matters: the waits must be in playingFriends before AddFriend copies each friend into
// a row, and CheckGiftAllButton reads those rows, so it comes last.
void UIGoldMineWindow::DisplayListOfFriends() {
    ApplyFriendWaits();
    for (const FBUser& user : playingFriends) AddFriend(user);
    Relayout(grid);
    CheckGiftAllButton();
}

UIFBFriendListing* UIGoldMineWindow::AddFriend(const FBUser& user) {
    SceneObject* parent = grid.Get() != nullptr ? grid.Get() : &Object();
    // The object's name records the state at creation: a friend named Ann becomes _Ann when she
    // can be gifted now and Ann while a wait runs. It is not renamed when the wait ends.
    SceneObject* object =
        SceneObject::Create(user.GoldReceivedTimeLeft < 1 ? "_" + user.UserName() : user.UserName(), parent);
    auto* row = object->AddComponent<UIFBFriendListing>();
    row->userName = Weak<WidgetLabel>(MakeLabel("Name", object, 300));
    row->helpStatus = Weak<WidgetLabel>(MakeLabel("Status", object, 300));
    WidgetButton* gift = MakeWidgetButton("Gift Button", object, "Gift");
    row->helpButton = Weak<SceneObject>(&gift->Object());
    auto* busy = gift->Object().AddComponent<UIPreloaderButton>();
    row->preloaderButton = Weak<UIPreloaderButton>(busy);
    if (auto* widget = object->AddComponent<Widget>()) {
        if (SceneObject* a = anchor.Get()) Utils::StretchWidget(*widget, *a, 20, -20);
    }
    Weak<UIGoldMineWindow> self(this);
    Weak<UIFBFriendListing> weakRow(row);
    // The handler stays on the button, so it holds both panel and row weakly. SendGold accepts the
    // null that a dead row gives.
    gift->onClick.push_back([self, weakRow] {
        if (UIGoldMineWindow* panel = self.Get()) panel->SendGold(weakRow.Get());
    });
    playingFriendsUIList.emplace_back(row);
    // Comes after the labels and the button are bound, because Set writes the name and picks the
    // button or the countdown at once; unbound fields would be skipped silently.
    row->Set(user);
    return row;
}

void UIGoldMineWindow::CheckGiftAllButton() {
    // One live row without a wait is enough. An empty list gives false, so the button is disabled
    // when there are no friends.
    const bool any = std::any_of(
        playingFriendsUIList.begin(), playingFriendsUIList.end(), [](const Weak<UIFBFriendListing>& row) {
            return row.Get() != nullptr && row.Get()->FbUser().GoldReceivedTimeLeft < 1;
        });
    SetButtonEnabled(giftAllButton, any);
}

void UIGoldMineWindow::SendGold(UIFBFriendListing* row) {
    // A null row must not go further: ISendGold takes an empty row to mean a gift to all, and
    // would block the whole interface and start waits on every row that can be gifted.
    if (row == nullptr) return;
    JsonArray users;
    users.emplace_back(row->FbUser().UserId());
    StartRoutine(ISendGold(std::move(users), Weak<UIFBFriendListing>(row)));
}

void UIGoldMineWindow::GiftAll() {
    JsonArray users;
    for (const FBUser& user : playingFriends) {
        // Friends still on a wait are left out, so the request names only those whose time is 0 or
        // less.
        if (user.GoldReceivedTimeLeft <= 0) users.emplace_back(user.UserId());
    }
    StartRoutine(ISendGold(std::move(users), {}));
}

// Serves both kinds of gift. With a row, only that row's button turns busy; without one, the whole
// interface is blocked until the reply. The arguments are taken by value because they must outlive
// the caller across the wait.
Routine UIGoldMineWindow::ISendGold(JsonArray users, Weak<UIFBFriendListing> row) {
    // Remembered before the wait because the row may be destroyed during it. Testing the row again
    // afterwards could take the other branch and release an interface block that this call never
    // made.
    const bool withRow = row.Get() != nullptr;
    if (UIFBFriendListing* r = row.Get()) {
        if (UIPreloaderButton* busy = r->preloaderButton.Get()) busy->SetPreloader();
        if (SceneObject* button = r->helpButton.Get()) {
            if (auto* b = button->GetComponent<WidgetButton>()) b->isEnabled = false;
        }
    } else {
        InterfaceBlocking::Instance().BlockUI("");
    }
    Response response;
    co_await gm::SendGold(std::move(users), Game::Instance().m_FBUserName.value_or(""), response);
    const auto restoreRow = [&row] {
        if (UIFBFriendListing* r = row.Get()) {
            if (UIPreloaderButton* busy = r->preloaderButton.Get()) busy->SetInitialState();
            if (SceneObject* button = r->helpButton.Get()) {
                if (auto* b = button->GetComponent<WidgetButton>()) b->isEnabled = true;
            }
        }
    };
    if (!gm::GoldSent(response)) {
        // A refusal or a lost connection: nothing was sent, so no wait starts.
        Toast("Ooops", Term("GoldMineErrorMessage"), "_empty");
        if (withRow)
            restoreRow();
        else
            InterfaceBlocking::Instance().UnBlockUI("");
        co_return;
    }
    if (withRow) {
        restoreRow();
        if (UIFBFriendListing* r = row.Get()) {
            const std::string name = Utils::EscapeRichText(r->FbUser().UserName());
            Toast(Term("GoldGiftSentNotificationTitle"),
                  Utils::ReplaceAll(Term("GoldGiftSentNotificationMessage"), "{FRIEND_NAME}", name),
                  "gold_l");
            // The wait goes into the row's copy, which drives its countdown, and into the matching
            // friend in playingFriends, which GiftAll reads. Changing only one would leave the row
            // and the next gift to all in disagreement.
            r->MutableFbUser().GoldReceivedTimeLeft = gm::kGiftWaitSeconds;
            for (FBUser& user : playingFriends) {
                if (user.UserId() == r->FbUser().UserId()) user.GoldReceivedTimeLeft = gm::kGiftWaitSeconds;
            }
            r->CheckTimeLeft();
        }
    } else {
        Toast(Term("GoldGiftSentNotificationsTitle"), Term("GoldGiftSentNotificationsMessage"), "gold_l");
        InterfaceBlocking::Instance().UnBlockUI("");
        UpdateAllValidEntries();
    }
}

void UIGoldMineWindow::UpdateAllValidEntries() {
    for (const Weak<UIFBFriendListing>& weak : playingFriendsUIList) {
        UIFBFriendListing* row = weak.Get();
        // Rows that are already waiting are passed over, so a gift to all does not restart their
        // countdown at the full wait.
        if (row == nullptr || row->FbUser().GoldReceivedTimeLeft > 0) continue;
        row->MutableFbUser().GoldReceivedTimeLeft = gm::kGiftWaitSeconds;
        for (FBUser& user : playingFriends) {
            if (user.UserId() == row->FbUser().UserId()) user.GoldReceivedTimeLeft = gm::kGiftWaitSeconds;
        }
        row->CheckTimeLeft();
    }
    // After the loop no live row is left without a wait, so there is nobody to gift.
    SetButtonEnabled(giftAllButton, false);
}

// ---- gift row

void UIReceivedGoldListing::Set(const FBGoldReceived& gift) {
    currentGoldReceived = gift;
    // The countdown does not need the sender's profile, so it starts before the query and runs
    // even if the query is never sent or fails.
    StartTimer();
    GetPlayerInfo(gift.SenderId());
}

// Asks for the sender's name and picture. When no query can be formed from the id, the title stays
// unset and the fade-in in APICallback does not happen.
void UIReceivedGoldListing::GetPlayerInfo(const std::string& userId) {
    const std::optional<std::string> query = gm::SenderQuery(userId);
    if (!query) {
        log::Warn("gold mine: no graph query for a sender whose id is not a social-network id");
        return;
    }
    // Kept in a member so that a repeated request in APICallback can send the same query without
    // forming it again.
    queryFriend = *query;
    Weak<UIReceivedGoldListing> self(this);
    FacebookService::Instance().API(queryFriend, FacebookHttpMethod::GET,
                                    [self](const FacebookGraphResult& result) {
                                        if (UIReceivedGoldListing* row = self.Get()) row->APICallback(result);
                                    });
}

void UIReceivedGoldListing::APICallback(const FacebookGraphResult& result) {
    if (!result.Error.empty()) {
        if (currentRetries < gm::kMaxFailRetry) {
            ++currentRetries;
            Weak<UIReceivedGoldListing> self(this);
            FacebookService::Instance().API(queryFriend, FacebookHttpMethod::GET,
                                            [self](const FacebookGraphResult& r) {
                                                if (UIReceivedGoldListing* row = self.Get())
                                                    row->APICallback(r);
                                            });
        }
        return;
    }
    boost::system::error_code error;
    const JsonNode parsed = boost::json::parse(result.RawResult, error);
    if (error) return;
    const FBUser sender = FBUser(parsed);
    SetText(title, Utils::ReplaceAll(Term("FriendSentGold"), "{FRIEND_NAME}",
                                     Utils::EscapeWidgetText(sender.UserName())));
    Weak<UIReceivedGoldListing> self(this);
    StartRoutine(LoadPictureURL(sender.UserPictureURL(), [self](std::optional<Texture> texture) {
        UIReceivedGoldListing* row = self.Get();
        if (row != nullptr && texture) row->avatar = *texture;
    }));
    // AddListing creates the row with alpha 0, and this is where it becomes visible: fully for a
    // live gift, at half strength through SetExpired for one that ran out while the profile was
    // loading.
    if (gm::IsExpired(currentGoldReceived)) {
        SetExpired();
    } else {
        TweenAlpha(Object(), 1, 0.1f);
    }
}

void UIReceivedGoldListing::StartTimer() {
    timer_ = {};
    Weak<UIReceivedGoldListing> self(this);
    timer_ = After(
        0.001,
        [self] {
            UIReceivedGoldListing* row = self.Get();
            if (row == nullptr) return;
            row->UpdateTimer();
            // UpdateTimer may have found the gift expired, in which case SetExpired has already
            // cleared timer_. Starting the interval now would keep an expired row ticking.
            if (row->expired_) return;
            row->timer_ = Interval(
                1.0,
                [self](std::int64_t) {
                    if (UIReceivedGoldListing* r = self.Get()) r->UpdateTimer();
                },
                TimerOptions{TimeMode::Unscaled, false, &row->Object(), false});
        },
        TimerOptions{TimeMode::Unscaled, false, &Object(), false});
}

// Recomputes the rest from the server clock on each tick instead of lowering a counter, so late or
// missed ticks cause no drift. Part seconds are cut: 90.7 seconds left shows as 90.
void UIReceivedGoldListing::UpdateTimer() {
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(currentGoldReceived.ExpireTime() -
                                                                       Clock::ServerNow());
    SetText(expireStatus,
            Term("ExpiresIn") + ": [FAFBAA]" + Utils::FormatTime(static_cast<double>(left.count())) + "[-]");
    // Comes after the text is written, so that the expired label replaces the countdown within the
    // same tick.
    if (gm::IsExpired(currentGoldReceived)) SetExpired();
}

void UIReceivedGoldListing::SetExpired() {
    timer_ = {};
    expired_ = true;
    SetText(expireStatus, "[CC0000]EXPIRED[-]");
    TweenAlpha(Object(), 0.5f, 0.2f);
    // The row has no reference to its panel and finds it by climbing the parents. In the built
    // window the path is Grid, Scroll View, then Collect Gold, so the third parent carries the
    // panel, which then rechecks its collect button.
    for (SceneObject* up = Object().Parent(); up != nullptr; up = up->Parent()) {
        if (auto* panel = up->GetComponent<UICollectGold>()) {
            panel->CheckCollectButtonStatus();
            break;
        }
    }
}

void UIReceivedGoldListing::SetCollected() {
    // Stops the ticks first, as the next one would overwrite the collected text with the
    // countdown.
    timer_ = {};
    if (WidgetSprite* sprite = collectStatus.Get()) sprite->Object().SetActive(true);
    SetText(expireStatus, "[008C00]Gold Collected![-]");
    TweenAlpha(Object(), 0.5f, 0.2f);
}

// ---- collection panel

void UICollectGold::Start() {
    // The big indicator's object stays active but fully transparent; IGiftAll fades it in for the
    // length of its request and out again.
    SetAlpha(bigPreloader.Get(), 0);
}

void UICollectGold::OnEnable() {
    // The handle is kept because ICheck loops without end and stops only when OnDisable stops it.
    check_ = StartRoutine(ICheck());
    GetFBPlayingFriends();
    SetText(collectLimit, LimitLine(Game::Instance().FBGoldCollectedCount));
    SetText(goldRewardAmount,
            Utils::FormatNumber(static_cast<std::uint64_t>(Game::Instance().GoldRewardInvite)));
}

void UICollectGold::OnDisable() {
    StopRoutine(check_);
    if (!ShuttingDown()) {
        if (SceneObject* g = grid.Get()) {
            for (SceneObject* child : g->Children()) Destroy(child);
        }
    }
    // Runs during shutdown as well, unlike in the other panel, whose OnDisable returns before its
    // reset.
    ResetState();
}

std::string UICollectGold::LimitLine(std::int64_t collected) const {
    return "~ " + Term("GoldGiftCollected") + ": " + std::to_string(collected) + " / " +
           std::to_string(gm::GoldCollectLimit()) + " ~";
}

// Puts the panel back to the collecting step, undoing what ICollect and IGiftAll changed, so the
// next opening starts from the first step. The busy indicator is switched on here and goes off
// when RequestGoldSent gets its answer.
void UICollectGold::ResetState() {
    if (WidgetLabel* l = step1.Get()) l->color = activeColor;
    if (WidgetLabel* l = step2.Get()) l->color = inactiveColor;
    SetText(sectionTitle, Term("CollectGiftsTitle"));
    SetActive(preloader, true);
    SetButtonActive(collectAllButton, true);
    SetButtonActive(giftAllButton, false);
    SetActive(stepImagesHolder, false);
    SetActive(step2image, false);
    sentGold = {};
    receivedGoldListings = {};
}

// Sets the collect button and the description from three cases, tested in order: no gold mine
// building, below the limit, limit reached. With a limit of 10, a count of 9 still allows
// collecting and 10 does not.
void UICollectGold::CheckLimit() {
    const Game& game = Game::Instance();
    const std::int64_t limit = gm::GoldCollectLimit();
    if (!game.hasGoldMineBuilding) {
        SetButtonEnabled(collectAllButton, false);
        SetText(sectionDescription, Term("NoGoldMine"));
    } else if (game.FBGoldCollectedCount < limit) {
        SetButtonEnabled(collectAllButton, shouldCollectButtonBeEnabled);
        SetText(sectionDescription, Term("CollectGiftsInfoTip"));
    } else {
        SetButtonEnabled(collectAllButton, false);
        SetText(sectionDescription, Term("GiftsCollectedLimit"));
    }
}

// Applies CheckLimit at the end of each frame, so a new building or count shows without an event.
// It also means that enabling the collect button elsewhere lasts only until the frame ends, unless
// CheckLimit agrees.
Routine UICollectGold::ICheck() {
    for (;;) {
        co_await EndOfFrame{};
        CheckLimit();
    }
}

void UICollectGold::CheckCollectButtonStatus() {
    for (const FBGoldReceived& gift : gm::Received()) shouldCollectButtonBeEnabled = !gm::IsExpired(gift);
    SetButtonEnabled(collectAllButton, shouldCollectButtonBeEnabled);
}

void UICollectGold::GetFBGoldReceived() {
    for (const FBGoldReceived& gift : gm::Received()) {
        // Gifts that have already expired get no row; one that expires later keeps its row and is
        // dimmed by SetExpired.
        if (!gm::IsExpired(gift)) AddListing(gift);
    }
    Relayout(grid);
}

UIReceivedGoldListing* UICollectGold::AddListing(const FBGoldReceived& gift) {
    SceneObject* parent = grid.Get() != nullptr ? grid.Get() : &Object();
    SceneObject* object = SceneObject::Create(std::to_string(gift.TimeLeft()), parent);
    auto* widget = object->AddComponent<Widget>();
    // Hidden until the sender's profile arrives, so the player does not see a row without a title;
    // UIReceivedGoldListing::APICallback fades it in.
    widget->alpha = 0;
    if (SceneObject* view = scrollView.Get()) Utils::StretchWidget(*widget, *view, 0, 0);
    auto* row = object->AddComponent<UIReceivedGoldListing>();
    row->title = Weak<WidgetLabel>(MakeLabel("Title", object, 400));
    row->expireStatus = Weak<WidgetLabel>(MakeLabel("Expire Status", object, 400));
    SceneObject* collected = SceneObject::Create("Collected", object);
    auto* sprite = collected->AddComponent<WidgetSprite>();
    sprite->spriteName = "collected_check";
    collected->SetActive(false);
    row->collectStatus = Weak<WidgetSprite>(sprite);
    receivedGoldListings.emplace_back(row);
    // Comes after the labels and the check mark are bound, since Set starts the timer and the
    // query that write to them.
    row->Set(gift);
    return row;
}

void UICollectGold::CollectGoldReceived() {
    StartRoutine(ICollect());
}

Routine UICollectGold::ICollect() {
    Response response;
    co_await gm::CollectGoldReceived(response);
    // The server decides how many gifts were collected. On a failed response or one without a
    // numeric collectCount, the routine ends and the panel, the gifts and the count stay
    // unchanged.
    if (response.Code() != Response::OK) co_return;
    const JsonObject* message = response.Message().if_object();
    const JsonNode* count = message != nullptr ? message->if_contains("collectCount") : nullptr;
    if (count == nullptr || !count->is_number()) co_return;
    const auto n = static_cast<std::int32_t>(count->to_number<double>());
    Game& game = Game::Instance();
    collectedCount = n;
    // Adds n to the old count itself because the stored count is raised only further down. With 3
    // collected before and 2 now, the line shows 5 and the count then becomes 5; raising it first
    // would show 7.
    SetText(collectLimit, LimitLine(static_cast<std::int64_t>(game.FBGoldCollectedCount) + n));
    Toast(Term("GoldGiftsCollectedTitle"),
          Term("GoldGiftsCollectedMessage") + " " +
              std::to_string(static_cast<std::int64_t>(n) * gm::kGoldRewarded) + " Gold",
          "gold_l");
    game.FBGoldCollectedCount += n;
    MarkAsCollected(n);
    if (WidgetLabel* l = step1.Get()) l->color = inactiveColor;
    if (WidgetLabel* l = step2.Get()) l->color = activeColor;
    SetText(sectionTitle, Term("GiftYourFriends"));
    SetButtonActive(collectAllButton, false);
    SetButtonActive(giftAllButton, true);
    // The second step's pictures follow half a second after the texts and buttons have changed,
    // measured in real time.
    co_await WaitRealtime{0.5};
    SetActive(stepImagesHolder, true);
    SetActive(step2image, true);
    SetAlpha(step2image.Get(), 1);  // faded out by an earlier gift-all
}

// Marks the first n rows as collected and removes the first n gifts from the shared list. A
// destroyed row still uses up one of the n, so the marks do not slide on to later rows.
void UICollectGold::MarkAsCollected(std::int32_t n) {
    std::int32_t marked = 0;
    for (const Weak<UIReceivedGoldListing>& weak : receivedGoldListings) {
        if (marked >= n) break;
        if (UIReceivedGoldListing* row = weak.Get()) row->SetCollected();
        ++marked;
    }
    auto& gifts = gm::Received();
    // Erasing past the end would be undefined, so the server's number is held to the list's size:
    // with 3 gifts, 5 drops 3 and -1 drops none.
    const auto drop =
        static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, static_cast<std::int32_t>(gifts.size())));
    gifts.erase(gifts.begin(), gifts.begin() + static_cast<std::ptrdiff_t>(drop));
}

void UICollectGold::GiftAll() {
    JsonArray users;
    for (const FBUser& user : playingFriends) {
        if (user.GoldReceivedTimeLeft <= 0) users.emplace_back(user.UserId());
    }
    StartRoutine(IGiftAll(std::move(users)));
}

// Sends gold to the listed friends as the panel's second step. Success moves the title on and
// hides the gift button; a failure only shows the toast and leaves the button there for another
// try.
Routine UICollectGold::IGiftAll(JsonArray users) {
    if (SceneObject* busy = bigPreloader.Get()) TweenAlpha(*busy, 1, 0.1f);
    Response response;
    co_await gm::SendGold(std::move(users), Game::Instance().m_FBUserName.value_or(""), response);
    if (!gm::GoldSent(response)) {
        Toast("Ooops", Term("GoldMineErrorMessage"), "_empty");
    } else {
        Toast(Term("GoldGiftSentNotificationsTitle"), Term("GoldGiftSentNotificationsMessage"), "gold_l");
        if (WidgetLabel* l = step2.Get()) l->color = inactiveColor;
        SetText(sectionTitle, Term("InviteFriends"));
        SetButtonActive(giftAllButton, false);
        // Fades the picture to transparent but leaves its object active, which is why ICollect has
        // to restore the alpha when it shows the picture again.
        if (SceneObject* picture = step2image.Get()) TweenAlpha(*picture, 0, 0.4f);
    }
    // Stands outside both branches, so the indicator fades out after a failure as well.
    if (SceneObject* busy = bigPreloader.Get()) TweenAlpha(*busy, 0, 0.1f);
}

// ---- building

SceneObject* BuildCollectGoldWindow(SceneObject& parent) {
    SceneObject* window = SceneObject::Create("Collect Gold", &parent);
    // Stays inactive while it is put together, so the panel is not shown with unbound fields.
    // Nothing here switches it on again; the caller does that through the returned object.
    window->SetActive(false);
    window->AddComponent<WidgetPanel>();
    auto* panel = window->AddComponent<UICollectGold>();
    SceneObject* list = SceneObject::Create("Scroll View", window);
    panel->scrollView = Weak<SceneObject>(list);
    SceneObject* grid = SceneObject::Create("Grid", list);
    grid->AddComponent<WidgetGrid>()->arrangement = WidgetGrid::Arrangement::Vertical;
    panel->grid = Weak<SceneObject>(grid);
    panel->step1 = Weak<WidgetLabel>(MakeLabel("Step 1", window, 300));
    panel->step2 = Weak<WidgetLabel>(MakeLabel("Step 2", window, 300));
    panel->sectionTitle = Weak<WidgetLabel>(MakeLabel("Section Title", window, 600));
    panel->sectionDescription = Weak<WidgetLabel>(MakeLabel("Section Description", window, 600));
    panel->collectLimit = Weak<WidgetLabel>(MakeLabel("Collect Limit", window, 600));
    panel->goldRewardAmount = Weak<WidgetLabel>(MakeLabel("Gold Reward Amount", window, 200));
    SceneObject* preloader = SceneObject::Create("Preloader", window);
    preloader->AddComponent<WidgetSprite>()->spriteName = "loading_circle";
    panel->preloader = Weak<SceneObject>(preloader);
    SceneObject* images = SceneObject::Create("Step Images", window);
    images->SetActive(false);
    panel->stepImagesHolder = Weak<SceneObject>(images);
    SceneObject* step2 = SceneObject::Create("Step 2 Image", images);
    step2->AddComponent<WidgetSprite>()->spriteName = "gold_mine_step2";
    panel->step2image = Weak<SceneObject>(step2);
    SceneObject* big = SceneObject::Create("Big Preloader", window);
    big->AddComponent<WidgetSprite>()->spriteName = "loading_circle";
    panel->bigPreloader = Weak<SceneObject>(big);
    // The button handlers below hold the panel weakly, so a click after its destruction does
    // nothing.
    Weak<UICollectGold> self(panel);
    WidgetButton* collect = MakeWidgetButton("Collect All Button", window, "Collect");
    collect->onClick.push_back([self] {
        if (UICollectGold* p = self.Get()) p->CollectGoldReceived();
    });
    panel->collectAllButton = Weak<WidgetButton>(collect);
    WidgetButton* gift = MakeWidgetButton("Gift All Button", window, "Gift all");
    gift->onClick.push_back([self] {
        if (UICollectGold* p = self.Get()) p->GiftAll();
    });
    // Gifting belongs to the second step: ICollect shows this button after a successful
    // collection, and ResetState hides it again.
    gift->Object().SetActive(false);
    panel->giftAllButton = Weak<WidgetButton>(gift);
    return window;
}

SceneObject* BuildGoldMineWindow(SceneObject& parent) {
    SceneObject* window = SceneObject::Create("Gold Mine", &parent);
    // As with the collection window, the caller activates it once it is complete; OnEnable then
    // begins the login or shows the connect screen.
    window->SetActive(false);
    window->AddComponent<WidgetPanel>();
    auto* panel = window->AddComponent<UIGoldMineWindow>();
    SceneObject* connect = SceneObject::Create("Connect Button", window);
    // Needs nothing from the panel, so it captures nothing. Without a registered screen manager
    // the click has no effect.
    connect->AddComponent<WidgetButton>()->onClick.push_back([] {
        if (ServiceLocator::Has<ScreenManager>())
            ServiceLocator::Get<ScreenManager>()->Show(UIModalFacebookConnect::kScreenName);
    });
    panel->status.connectButton = Weak<SceneObject>(connect);
    panel->status.description = Weak<WidgetLabel>(MakeLabel("Description", window, 600));
    panel->status.goldRewardAmount = Weak<WidgetLabel>(MakeLabel("Gold Reward Amount", window, 200));
    SceneObject* anchor = SceneObject::Create("Anchor", window);
    // Gives the rows something to stretch to: AddFriend fits each row's widget to this 800 by 1000
    // area with offsets of 20 and -20.
    anchor->AddComponent<Widget>()->SetDimensions(800, 1000);
    panel->anchor = Weak<SceneObject>(anchor);
    SceneObject* grid = SceneObject::Create("Grid", anchor);
    grid->AddComponent<WidgetGrid>()->arrangement = WidgetGrid::Arrangement::Vertical;
    panel->grid = Weak<SceneObject>(grid);
    SceneObject* preloader = SceneObject::Create("Preloader", window);
    preloader->AddComponent<WidgetSprite>()->spriteName = "loading_circle";
    panel->preloader = Weak<SceneObject>(preloader);
    Weak<UIGoldMineWindow> self(panel);
    WidgetButton* gift = MakeWidgetButton("Gift All Button", window, "Gift all");
    gift->onClick.push_back([self] {
        if (UIGoldMineWindow* p = self.Get()) p->GiftAll();
    });
    panel->giftAllButton = Weak<WidgetButton>(gift);
    return window;
}

}  // namespace bluegray
