/*
 * Drives the referral dialog: the player's own code, the form for a friend's code or the card of
 * the known referrer, and the list of referred players. Enabling it runs Refresh, which returns to
 * the info tab and fills the texts from the Game state. A tab change goes through OnSelectTab and
 * SetTabs to SetContentType, which shows the info parts or empties the list and requests it anew.
 * _selectedTab decides what is shown, and _referralsAsked numbers the list requests. Server calls
 * run as routines that hold the dialog weakly and look it up again after the wait, since it may be
 * gone by then.
 */
#include "profile/referrals/ui_modal_referral.hpp"

#include <exception>
#include <utility>
#include <vector>

#include "core/game/game_manager.hpp"
#include "core/net/response.hpp"
#include "events/ports/events_windows.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "mail/ports/mail_windows.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/game.hpp"
#include "model/state/referral_gold.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/share_sheet.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "profile/record/profile_requests.hpp"
#include "profile/social/social_links.hpp"
#include "profile/window/profile_tweens.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::referrals {
namespace {

// The distance from one row's top to the next. Build makes the row itself 10 lower, so 130 gives a
// 120 high row and a gap of 10.
constexpr float kReferralRowHeight = 130;

// A node that is not an object, a missing key and a null value all give an empty string, so
// callers need no check of their own before building a text.
std::string ReferralTextOf(const JsonNode& node, std::string_view key) {
    if (!node.is_object()) return {};
    const auto found = node.as_object().find(key);
    return found != node.as_object().end() && !found->value().is_null()
               ? ConvertJson::ToString(&found->value())
               : std::string();
}

// Returns a pointer into `node`, valid only while that node lives. A key whose value is JSON null
// still gives a non-null pointer, so callers check the kind of value as well.
const JsonNode* ReferralChild(const JsonNode& node, std::string_view key) {
    if (!node.is_object()) return nullptr;
    const auto found = node.as_object().find(key);
    return found != node.as_object().end() ? &found->value() : nullptr;
}

void ReferralToast(const std::string& titleTerm, const std::string& textTerm) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term(titleTerm), texts::Term(textTerm), "_empty");
}

// Replaces every occurrence. The search resumes behind the inserted value, so a value that itself
// contains the key is not replaced again and the loop ends. The key must not be empty.
std::string ReferralReplaced(std::string text, std::string_view key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

// A missing or null level reads as 0: 12 gives "Castle Level: 12", no value gives "Castle Level:
// 0".
std::string ReferralCastleLevelText(const JsonNode* level) {
    const std::string value = level != nullptr && !level->is_null() ? ConvertJson::ToString(level) : "0";
    return ReferralReplaced("Castle Level: {0}", "{0}", value);
}

// The amount depends on the player's own castle level, unlike the amount in the share text, which
// is the game's GoldRewardInvite.
std::uint32_t ReferralGoldForOwnLevel() {
    return GetReferalGoldForLevel(Game::Instance(), social_links::CastleLevel());
}

// Keeps the interface blocked from before the request until one frame after its reply. The reply's
// code is not read, so a failed request releases the block just the same; an early return added in
// between would leave it on.
Routine ISaveReferrer(JsonObject data) {
    InterfaceBlocking::Instance().BlockUI("");
    Response response;
    co_await profile::ProfileRequests::LogInviteRequest(std::move(data), response);
    co_await NextFrame{};
    InterfaceBlocking::Instance().UnBlockUI("");
}

// Hangs the row by its top centre from the top of the content, so `y` is 0 for the first row and
// falls below zero for the later ones.
void PlaceReferralRow(SceneObject& object, float y) {
    if (auto* rect = object.GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0.5f, 1};
        rect->anchoredPosition = {0, y};
    }
}

}  // namespace

// Alliance "ABC" and name "Ann" make "<ABC>Ann". The escaping covers the joined text because the
// angle brackets around the tag would otherwise be open to being read as rich text markup.
std::string ShownName(const JsonNode& player) {
    const std::string tag = ReferralTextOf(player, "allianceAcronym");
    const std::string name = ReferralTextOf(player, "name");
    return Utils::EscapeRichText(tag.empty() ? name : "<" + tag + ">" + name);
}

// Matches the server's message exactly, capitals included. Anything else, an empty message too,
// falls back to the general referral id error.
std::string ErrorTerm(std::string_view errorMessage) {
    if (errorMessage == "max number of referrals reached") return "MaxReferralsReachedError";
    if (errorMessage == "User cannot refer himself") return "HimselfReferralError";
    return "ReferralIDError";
}

// Fills both placeholders of the invite text. The word " Gold" is fixed here, not looked up as a
// term.
std::string ShareText(const std::string& inviteTerm, const std::string& code, std::uint32_t gold) {
    return ReferralReplaced(ReferralReplaced(inviteTerm, "{REFERRAL_CODE}", code), "{GOLD_AMOUNT}",
                            Utils::FormatNumber(static_cast<std::uint64_t>(gold)) + " Gold");
}

// Without a main-scene controller there is no host for the routine and the data is dropped
// silently.
void SaveReferrer(JsonObject data) {
    if (Component* host = Ports::Get<GameControllerPort>().RoutineHost())
        host->StartRoutine(ISaveReferrer(std::move(data)));
}

// ---- a row

void UIReferralsListing::Awake() {
    // The listener holds the row weakly, so a click that arrives after the row is destroyed does
    // nothing.
    const Weak<UIReferralsListing> self(this);
    if (Button* button = _button.Get()) {
        button->onClick.AddListener([self] {
            if (const UIReferralsListing* row = self.Get()) row->OnSendMail();
        });
    }
}

void UIReferralsListing::OnEnable() {
    profile_tweens::PunchShown(Object());
}

// An id of 0 is allowed and marks a player who cannot be written to. The border separates a row
// from the next one, so the last row hides it.
void UIReferralsListing::Set(const std::string& friendName, const std::string& desc, std::uint64_t friendId,
                             bool isLast) {
    _friendName = friendName;
    _friendId = friendId;
    views::SetText(_name, friendName);
    views::SetText(_description, desc);
    views::Show(_border, !isLast);
}

// The id is 0 until Set gives another, and also when the server's id could not be read; in both
// cases no mail window opens.
void UIReferralsListing::OnSendMail() const {
    if (_friendId == 0) return;
    mail_windows::OpenComposeMail(DestinationUser(_friendId, _friendName));
}

UIReferralsListing* UIReferralsListing::Build(SceneObject& parent, const std::string& name) {
    using namespace views;
    SceneObject* root = MakeRect(name, &parent, {900, kReferralRowHeight - 10});
    // Built inactive, so that its start-up finds the parts below.
    root->SetActive(false);
    Image* background = root->AddComponent<Image>();
    background->spriteName = "list_row_background";
    auto* button = root->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(background);
    auto* row = root->AddComponent<UIReferralsListing>();
    row->_button = Weak<Button>(button);
    Text* shown = Label("Name", root, {820, 50}, {0, 25}, 32);
    shown->alignment = Text::Alignment::Left;
    row->_name = Weak<Text>(shown);
    Text* description = Label("Description", root, {820, 40}, {0, -30}, 26);
    description->alignment = Text::Alignment::Left;
    row->_description = Weak<Text>(description);
    // With a row height of 120 the line sits at -60 + 2 = -58; being 4 high it covers -60 to -56,
    // flush with the row's lower edge.
    row->_border =
        Weak<Image>(Picture("Border", root, {880, 4}, {0, -(kReferralRowHeight - 10) / 2 + 2}, "line"));
    root->SetActive(true);
    return row;
}

// ---- the dialog

void UIModalReferral::Awake() {
    const Weak<UIModalReferral> self(this);
    for (Toggle* tab : {_infoToggle.Get(), _referralsToggle.Get()}) {
        if (tab == nullptr) continue;
        // The new value is ignored because OnSelectTab looks for the toggle that is on, whichever
        // of the two raised the event.
        tab->onValueChanged.AddListener([self](bool) {
            if (UIModalReferral* modal = self.Get()) modal->OnSelectTab();
        });
    }
    // Binds a button to a member function through the weak pointer; a button that was not wired is
    // skipped.
    const auto on = [self](const Weak<Button>& button, void (UIModalReferral::*action)()) {
        if (Button* b = button.Get()) {
            b->onClick.AddListener([self, action] {
                if (UIModalReferral* modal = self.Get()) (modal->*action)();
            });
        }
    };
    on(_copyButton, &UIModalReferral::CopyCodeToClipboard);
    on(_shareButton, &UIModalReferral::ShareCode);
    on(_verifyButton, &UIModalReferral::SetReferrer);
    if (Button* rewards = _rewardsButton.Get())
        rewards->onClick.AddListener([] { events_windows::OpenReferralRewards(); });
    // The check runs on each change and again at the end of editing, so the shown code and the
    // verify button follow the final text too.
    if (InputField* input = _friendCode.Get()) {
        const auto check = [self](const std::string& text) {
            if (UIModalReferral* modal = self.Get()) modal->CheckInput(text);
        };
        input->onValueChanged.AddListener(check);
        input->onEndEdit.AddListener(check);
    }
}

void UIModalReferral::Start() {
    // Waiting for the end of the frame lets listeners added to the close button during it be
    // removed as well; after that the button only deactivates the dialog. The weak pointer is
    // passed as a parameter, not captured: the coroutine keeps its parameters, while captures
    // would die with the temporary lambda.
    StartRoutine([](Weak<UIModalReferral> modal) -> Routine {
        co_await EndOfFrame{};
        UIModalReferral* shown = modal.Get();
        Button* close = shown != nullptr ? shown->_closeButton.Get() : nullptr;
        if (close == nullptr) co_return;
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([modal] {
            if (UIModalReferral* open = modal.Get()) open->Object().SetActive(false);
        });
    }(Weak<UIModalReferral>(this)));
}

void UIModalReferral::OnEnable() {
    Refresh();
    const Weak<UIModalReferral> self(this);
    // The verify text is put together in code from a term and an amount, so it has to be rebuilt
    // when the language changes.
    localizeListener_ = Localization::Instance().AddLocalizeListener([self] {
        if (UIModalReferral* modal = self.Get()) modal->SetVerifyDescription();
    });
}

// The listener id is reset to -1, meaning none, so a second call removes nothing and the next
// OnEnable registers afresh.
void UIModalReferral::OnDisable() {
    if (localizeListener_ >= 0) Localization::Instance().RemoveLocalizeListener(localizeListener_);
    localizeListener_ = -1;
}

// The tab is set first because SetTabs and the content it shows read _selectedTab.
void UIModalReferral::Refresh() {
    _selectedTab = ReferralsTab::Info;
    ResetScrollRectContentPosition();
    SetTabs();
    SetData();
}

void UIModalReferral::ResetScrollRectContentPosition() {
    ScrollRect* scroll = _scroller.Get();
    if (scroll == nullptr) return;
    // Held still while the content jumps back to the top, then free again 0.3 s later.
    scroll->SetEnabled(false);
    if (scroll->content) scroll->content->anchoredPosition.y = 0;
    // An inactive dialog gets no delayed routine, so the scroll view is freed at once instead of
    // staying disabled.
    if (!Object().ActiveInHierarchy()) {
        scroll->SetEnabled(true);
        return;
    }
    StartRoutine([](Weak<ScrollRect> held) -> Routine {
        co_await WaitSeconds{0.3};
        if (ScrollRect* view = held.Get()) view->SetEnabled(true);
    }(Weak<ScrollRect>(scroll)));
}

void UIModalReferral::SetData() {
    const Game& game = Game::Instance();
    const std::string code = game.ReferralCode.value_or(std::string());
    views::SetText(_ownCode, Utils::EscapeRichText(code));
    _shareText = ShareText(texts::Term("InviteMessage"), code, game.GoldRewardInvite);
    SetVerifyDescription();
    // Clearing without a notification raises no event, so CheckInput is called by hand below to
    // empty the shown code and disable the verify button.
    if (InputField* input = _friendCode.Get()) input->SetTextWithoutNotify(std::string());
    CheckInput(std::string());
}

// The amount replaces the placeholder, but the translated word for gold is appended after the
// whole text, not directly behind the number.
void UIModalReferral::SetVerifyDescription() {
    views::SetText(
        _verifyDescription,
        ReferralReplaced(texts::Term("FriendIDSubtitle"), "{GOLD_AMOUNT}",
                         Utils::FormatNumber(static_cast<std::uint64_t>(ReferralGoldForOwnLevel()))) +
            " " + texts::Term("Gold"));
}

// The toggles are set without notification, since an event here would call OnSelectTab, which
// calls SetTabs again.
void UIModalReferral::SetTabs() {
    if (Toggle* info = _infoToggle.Get()) info->SetIsOnWithoutNotify(_selectedTab == ReferralsTab::Info);
    if (Toggle* list = _referralsToggle.Get())
        list->SetIsOnWithoutNotify(_selectedTab == ReferralsTab::Referrals);
    SetContentType();
}

// Shows the selected tab's content and hides the other. The info tab is filled at once from the
// Game state; the referrals tab starts empty and is filled when GetReferrals has its reply.
void UIModalReferral::SetContentType() {
    views::Show(_infoContent, _selectedTab == ReferralsTab::Info);
    views::Show(_referralsContent, _selectedTab == ReferralsTab::Referrals);
    if (_selectedTab == ReferralsTab::Info) {
        const auto& referrer = Game::Instance().ReferrerDetails;
        // A referrer counts as known only when the stored node is an object; otherwise the form
        // for entering a code stays available. Card and form are never shown together.
        const bool known = referrer && referrer->is_object();
        if (SceneObject* content = _infoContent.Get()) profile_tweens::PunchShown(*content);
        views::Show(_referrerCard, known);
        views::Show(_verifyForm, !known);
        if (known) {
            // The referrer carries its level nested as castle.level, while the entries of the
            // referrals list have a flat "castleLevel".
            const JsonNode* castle = ReferralChild(*referrer, "castle");
            const JsonNode* level = castle != nullptr ? ReferralChild(*castle, "level") : nullptr;
            std::uint64_t id = 0;
            // An id that does not convert becomes 0, which keeps the card but turns off its mail
            // button.
            try {
                id = ConvertJson::ToUInt64(ReferralChild(*referrer, "id"));
            } catch (const std::exception&) {
                id = 0;
            }
            if (UIReferralsListing* card = _referrerRow.Get())
                card->Set(ShownName(*referrer), ReferralCastleLevelText(level), id, false);
        }
        return;
    }
    if (RectTransform* content = _listContent.Get()) {
        // The loop walks a copy of the child list, because destroying a child at once changes the
        // list it came from.
        const std::vector<SceneObject*> old = content->Object().Children();
        for (auto it = old.rbegin(); it != old.rend(); ++it) DestroyImmediate(*it);
        content->sizeDelta.y = 0;
    }
    if (SceneObject* content = _referralsContent.Get()) profile_tweens::PunchShown(*content);
    // Hidden until a reply proves the list empty, so the text does not show while the request is
    // still running.
    views::Show(_noReferrals, false);
    GetReferrals();
}

// Switching tabs can raise an event from the toggle going off and from the one going on, so the
// tab is taken from the toggles' state. If neither is on, the current tab stays.
void UIModalReferral::OnSelectTab() {
    Toggle* active = nullptr;
    for (Toggle* tab : {_infoToggle.Get(), _referralsToggle.Get()}) {
        if (tab != nullptr && tab->isOn()) {
            active = tab;
            break;
        }
    }
    if (active == nullptr) return;
    Utils::ScaleTarget(active->graphic ? *active->graphic.Get() : active->Object());
    _selectedTab = active == _referralsToggle.Get() ? ReferralsTab::Referrals : ReferralsTab::Info;
    SetTabs();
}

// The label shows the escaped text while the input field keeps the typed one, which is what gets
// sent. Any non-empty text enables the button; whether the code exists is left to the server.
void UIModalReferral::CheckInput(const std::string& text) {
    views::SetText(_friendCodeShown, Utils::EscapeRichText(text));
    views::SetInteractable(_verifyButton, !text.empty());
}

void UIModalReferral::CopyCodeToClipboard() {
    StringExtensions::CopyToClipboard(Game::Instance().ReferralCode.value_or(std::string()));
    if (Text* own = _ownCode.Get()) profile_tweens::FlashColour(*own, profile_tweens::kAcceptedGreen);
}

// Sends the text SetData prepared at the last refresh, with the code and the reward already filled
// in.
void UIModalReferral::ShareCode() {
    ShareRequest share;
    share.text = _shareText;
    share.type = "text/html";
    share.withChooser = true;
    ShareSheet::Instance().Share(std::move(share));
}

void UIModalReferral::SetReferrer() {
    InputField* input = _friendCode.Get();
    if (input == nullptr || input->text().empty()) return;
    // The code is copied into the routine, so typing on while the request runs does not change
    // what was sent.
    StartRoutine([](Weak<UIModalReferral> modal, std::string code) -> Routine {
        Response response;
        co_await profile::ProfileRequests::SetReferrer(code, response);
        UIModalReferral* shown = modal.Get();
        Text* typed = shown != nullptr ? shown->_friendCodeShown.Get() : nullptr;
        // The toast appears even if the dialog is gone by now; the red flash needs the label. A
        // refused code stays in the field for correction.
        if (response.Code() != Response::OK) {
            ReferralToast("Error", ErrorTerm(ReferralTextOf(response.Message(), "errorMessage")));
            if (typed != nullptr) profile_tweens::FlashColour(*typed, profile_tweens::kRefusedRed);
            co_return;
        }
        // The referrer is recorded at once, so a dialog closed during the flash loses nothing; the
        // dialog clears the code and shows the card once the code has turned green.
        const JsonNode* referrer = ReferralChild(response.Message(), "referrer");
        // The node is copied because the response ends with this routine while the Game state
        // lives on. A reply without a referrer object clears the stored one.
        Game::Instance().ReferrerDetails =
            referrer != nullptr && referrer->is_object() ? std::make_shared<JsonNode>(*referrer) : nullptr;
        // Runs at the end of the green flash or directly, so it looks the dialog up again. A
        // dialog that is closed by then skips Refresh, as OnEnable does that at the next opening.
        const auto accepted = [modal] {
            ReferralToast("Notice", "ReferralIDVerified");
            UIModalReferral* open = modal.Get();
            if (open == nullptr) return;
            if (InputField* field = open->_friendCode.Get()) field->SetTextWithoutNotify(std::string());
            open->CheckInput(std::string());
            if (open->Object().ActiveInHierarchy()) open->Refresh();
        };
        // The flash is used only on a visible label; without one the closing step runs
        // immediately, so the notice does not depend on the dialog still being open.
        if (typed != nullptr && typed->Object().ActiveInHierarchy())
            profile_tweens::FlashColour(*typed, profile_tweens::kAcceptedGreen, accepted);
        else
            accepted();
    }(Weak<UIModalReferral>(this), input->text()));
}

void UIModalReferral::GetReferrals() {
    // Only the last request's reply fills the list: switching tabs quickly asks more than once.
    const std::uint64_t asked = ++_referralsAsked;
    // The request's number travels as a parameter and is compared after the wait with the newest
    // one in the dialog.
    StartRoutine([](Weak<UIModalReferral> modal, std::uint64_t asked) -> Routine {
        Response response;
        co_await profile::ProfileRequests::GetReferrals(response);
        UIModalReferral* shown = modal.Get();
        if (response.Code() != Response::OK) {
            ReferralToast("ActionNotCompleted", "PleaseTryAgainLater");
            co_return;
        }
        // The tab alone is not enough: going to the info tab and back leaves request 1 with a
        // matching tab, but the counter is at 2 by then, so reply 1 is dropped.
        if (shown == nullptr || shown->_selectedTab != ReferralsTab::Referrals ||
            asked != shown->_referralsAsked)
            co_return;
        const JsonNode* list = ReferralChild(response.Message(), "referrals");
        // A missing list, a value that is not an array and an empty array are treated alike: the
        // text with the possible reward is shown instead of rows.
        if (list == nullptr || !list->is_array() || list->as_array().empty()) {
            views::SetText(
                shown->_noReferrals,
                ReferralReplaced(texts::Term("NoReferralsText"), "{GOLD_AMOUNT}",
                                 Utils::FormatNumber(static_cast<std::uint64_t>(ReferralGoldForOwnLevel()))));
            views::Show(shown->_noReferrals, true);
            co_return;
        }
        RectTransform* content = shown->_listContent.Get();
        if (content == nullptr) co_return;
        // Cleared again right before filling, so the new rows start from an empty content whatever
        // was added since the request went out.
        const std::vector<SceneObject*> old = content->Object().Children();
        for (auto it = old.rbegin(); it != old.rend(); ++it) DestroyImmediate(*it);
        const JsonArray& entries = list->as_array();
        // Runs downwards from the top: three entries sit at 0, -130 and -260, and y ends at -390.
        float y = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const JsonNode& entry = entries[i];
            std::uint64_t id = 0;
            // Caught per entry, so one unreadable id costs that row its mail button and not the
            // rest of the list.
            try {
                id = ConvertJson::ToUInt64(ReferralChild(entry, "id"));
            } catch (const std::exception&) {
                id = 0;
            }
            UIReferralsListing* row =
                UIReferralsListing::Build(content->Object(), "Referral " + std::to_string(i + 1));
            PlaceReferralRow(row->Object(), y);
            row->Set(ShownName(entry), ReferralCastleLevelText(ReferralChild(entry, "castleLevel")), id,
                     i + 1 == entries.size());
            y -= kReferralRowHeight;
        }
        // The content height is the distance covered, 390 for three rows, which is what makes the
        // list scroll to its last row.
        content->sizeDelta.y = -y;
    }(Weak<UIModalReferral>(this), asked));
}

// Builds the dialog and returns it still inactive: the parts are wired before Awake needs them,
// and the caller has to activate the root to open it.
SceneObject* UIModalReferral::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched("Referral", &parent);
    root->SetActive(false);
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    SceneObject* body = MakeRect("Body", root, {1000, 1500});
    body->AddComponent<Image>()->spriteName = "popup_background";
    auto* modal = root->AddComponent<UIModalReferral>();
    Text* title = Label("Title", body, {700, 80}, {0, 680}, 40);
    title->alignment = Text::Alignment::Center;
    Localize(title, "Referrals");
    modal->_closeButton = Weak<Button>(MakeButton<ScaleButton>("Close", body, {100, 100}, {430, 680}, "X"));

    auto* group = root->AddComponent<ToggleGroup>();
    Toggle* info = MakeToggle("Info Tab", body, {420, 90}, {-220, 560}, TermKey{"ReferralInfoTab"});
    Toggle* list = MakeToggle("Referrals Tab", body, {420, 90}, {220, 560}, TermKey{"ReferralsTab"});
    info->SetGroup(group);
    list->SetGroup(group);
    // Matches the state at the end of Build, where the referrals content is inactive, and raises
    // no event while the dialog is half built.
    info->SetIsOnWithoutNotify(true);
    modal->_infoToggle = Weak<Toggle>(info);
    modal->_referralsToggle = Weak<Toggle>(list);

    // The info tab: the own code, then the friend's code form or the referrer's card.
    SceneObject* infoContent = MakeRect("Info", body, {960, 1150}, {0, -100});
    modal->_infoContent = Weak<SceneObject>(infoContent);
    Text* codeTitle = Label("Own Code Title", infoContent, {900, 60}, {0, 520}, 30);
    codeTitle->alignment = Text::Alignment::Center;
    Localize(codeTitle, "YourReferralCode");
    SceneObject* codeBox = MakeRect("Own Code Box", infoContent, {560, 100}, {-120, 420});
    codeBox->AddComponent<Image>()->color = Color{0.92f, 0.9f, 0.84f, 1};
    Text* own = Label("Own Code", codeBox, {520, 80}, {}, 40, Color{0, 0, 0, 1});
    own->alignment = Text::Alignment::Center;
    modal->_ownCode = Weak<Text>(own);
    modal->_copyButton = Weak<Button>(
        MakeButton<ScaleButton>("Copy", infoContent, {220, 100}, {300, 420}, TermKey{"Copy"}, 30));
    modal->_rewardsButton = Weak<Button>(MakeButton<ScaleButton>(
        "Rewards", infoContent, {440, 100}, {-230, 290}, TermKey{"ReferralRewards"}, 30));
    modal->_shareButton = Weak<Button>(
        MakeButton<ScaleButton>("Share", infoContent, {400, 100}, {230, 290}, TermKey{"Share"}, 30));

    SceneObject* form = MakeRect("Verify Form", infoContent, {960, 500}, {0, -40});
    modal->_verifyForm = Weak<SceneObject>(form);
    Text* description = Label("Description", form, {900, 120}, {0, 170}, 30);
    description->alignment = Text::Alignment::Center;
    // Lets a longer translation shrink from size 30 down to 18 to fit the 900 by 120 box.
    description->enableAutoSizing = true;
    description->fontSizeMin = 18;
    description->fontSizeMax = 30;
    modal->_verifyDescription = Weak<Text>(description);
    SceneObject* inputBox = MakeRect("Friend Code", form, {600, 100}, {0, 40});
    Image* inputBackground = inputBox->AddComponent<Image>();
    inputBackground->color = Color{0.92f, 0.9f, 0.84f, 1};
    Text* typed = Label("Text", inputBox, {560, 80}, {}, 36, Color{0, 0, 0, 1});
    typed->alignment = Text::Alignment::Center;
    auto* input = inputBox->AddComponent<InputField>();
    input->targetGraphic = Weak<Graphic>(inputBackground);
    // The label is not handed to the input field here; CheckInput writes the escaped code into it,
    // and the flashes of SetReferrer colour it.
    modal->_friendCodeShown = Weak<Text>(typed);
    modal->_friendCode = Weak<InputField>(input);
    modal->_verifyButton =
        Weak<Button>(MakeButton<ScaleButton>("Verify", form, {360, 100}, {0, -100}, TermKey{"Verify"}, 30));

    // Placed at the same spot as the verify form, since SetContentType shows one or the other.
    SceneObject* card = MakeRect("Referrer", infoContent, {960, 300}, {0, -40});
    modal->_referrerCard = Weak<SceneObject>(card);
    Text* cardTitle = Label("Title", card, {900, 60}, {0, 100}, 30);
    cardTitle->alignment = Text::Alignment::Center;
    Localize(cardTitle, "YourReferrer");
    // The card reuses the list's row, so a tap on it opens a mail to the referrer in the same way.
    modal->_referrerRow = Weak<UIReferralsListing>(UIReferralsListing::Build(*card, "Card"));
    card->SetActive(false);

    // The referrals tab: the players who used the own code.
    SceneObject* referralsContent = MakeRect("Referrals", body, {960, 1150}, {0, -100});
    modal->_referralsContent = Weak<SceneObject>(referralsContent);
    ScrollRect* scroll = MakeVerticalScroll("Scroll View", referralsContent, {960, 1100}, {0, 0}, 940);
    scroll->horizontal = false;
    modal->_scroller = Weak<ScrollRect>(scroll);
    // The list's parent is the scroll view's own content, so the height set by GetReferrals and
    // the jump to the top in ResetScrollRectContentPosition act on one object.
    modal->_listContent = scroll->content;
    Text* none = Label("No Referrals", referralsContent, {880, 200}, {0, 300}, 30);
    none->alignment = Text::Alignment::Center;
    modal->_noReferrals = Weak<Text>(none);
    none->Object().SetActive(false);
    referralsContent->SetActive(false);
    return root;
}

}  // namespace bluegray::referrals
