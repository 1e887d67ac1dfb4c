/*
 * Builds and runs two dialogs that come out of Build inactive and start working when a caller
 * activates them. Showing the support dialog subscribes to an event, clears the old rows and
 * starts a request; the checked reply comes back through that event and becomes one row per
 * complete entry. A tapped row changes its own height, then has the dialog above it stack the rows
 * again. Handlers and coroutines that reach scene objects hold weak references and look them up
 * when they run, because the objects may be gone by then.
 */
#include "profile/support/ui_modal_support.hpp"

#include <utility>
#include <vector>

#include "core/game/game_manager_events.hpp"
#include "core/net/response.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/links.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/net/web_address.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/url_opener.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "profile/record/profile_requests.hpp"
#include "profile/window/profile_tweens.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::support {
namespace {

// A closed row is 120 high and an open one 120 + 200 = 320. The gap is not part of a row's height;
// Layout adds it below each row.
constexpr float kFaqQuestionHeight = 120;
constexpr float kFaqAnswerHeight = 200;
constexpr float kFaqRowGap = 10;

// Pins the object by its top centre to the parent's top centre, so y is 0 at the parent's top and
// negative further down. With the pivot on the top edge, a row that gets taller grows downwards
// and its top stays put. An object without a RectTransform is left alone.
void PlaceFaqRow(SceneObject& object, float y) {
    if (auto* rect = object.GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0.5f, 1};
        rect->anchoredPosition = {0, y};
    }
}

// Waits for the reply and announces it. `response` lives in the coroutine's frame, so it outlasts
// the wait. A reply that does not qualify ends the routine with a log line, and subscribers hear
// nothing.
Routine IGetFrequentlyAskedQuestions() {
    Response response;
    co_await profile::ProfileRequests::GetFrequentlyAskedQuestions(response);
    const JsonArray* questions = AnnouncedQuestions(response.Code(), response.Message());
    if (questions == nullptr) {
        log::Info("[support] no questions to show (reply {})", response.Code());
        co_return;
    }
    // Subscribers are handed an array of its own, not one that is still part of the reply.
    const JsonArray copy = *questions;
    GameManagerEvents::UpdateFrequentlyAskedQuestions.Invoke(copy);
}

// Reads one field as text. An entry that is no object, a missing key and a JSON null all give an
// empty string, which the caller takes as "skip this entry".
std::string FaqEntry(const JsonNode& entry, std::string_view key) {
    if (!entry.is_object()) return {};
    const auto found = entry.as_object().find(key);
    return found != entry.as_object().end() && !found->value().is_null()
               ? ConvertJson::ToString(&found->value())
               : std::string();
}

// Wires a close button to hide its dialog. The weak references are taken by value because the body
// goes on after a wait, when references to the caller's variables could be dead. If the button is
// gone by the end of the frame, nothing is wired.
Routine SupportDeactivateOnClose(Weak<Button> close, Weak<SceneObject> modal) {
    co_await EndOfFrame{};
    Button* button = close.Get();
    if (button == nullptr) co_return;
    // Earlier listeners are dropped first, so running this again still leaves one handler on the
    // button, and whatever was added before the end of the frame is replaced.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([modal] {
        if (SceneObject* object = modal.Get()) object->SetActive(false);
    });
}

// Looked up again at each call, so callers work with the product that is active at that moment.
const ZOLT::GameSwitcher::GameSwitcherData& AboutProduct() {
    return ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ActiveGameData();
}

void OpenAboutLink(const std::string& url) {
    if (const auto address = SafeOutsideAddress(url)) {
        UrlOpener::Instance().Open(*address);
        // Reached only when the address passed the check, so a refused link leaves no metric. The
        // query part is cut from what is reported, while the address is opened whole.
        Ports::Get<GameControllerPort>().LogMetric("openURL", {{"url", Utils::WithoutQuery(*address)}});
    }
}

}  // namespace

// Needs the game controller's routine host; without one the request is not sent and an error is
// logged.
void GetFrequentlyAskedQuestions() {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[support] GetFrequentlyAskedQuestions: no routine host (no main-scene controller)");
        return;
    }
    // The coroutine belongs to the host, not to the dialog, so a reply may arrive after the dialog
    // was closed. OnDisable has ended the dialog's subscription by then.
    host->StartRoutine(IGetFrequentlyAskedQuestions());
}

// The result points into `message`, so it may be used only while that node lives. An empty "faq"
// array still counts as an answer and is returned; null stands for a wrong code, a message that is
// no object, or a "faq" that is missing or not an array.
const JsonArray* AnnouncedQuestions(std::int32_t code, const JsonNode& message) {
    if (code != Response::OK || !message.is_object()) return nullptr;
    const auto found = message.as_object().find("faq");
    return found != message.as_object().end() && found->value().is_array() ? &found->value().as_array()
                                                                           : nullptr;
}

std::optional<std::string> SafeOutsideAddress(std::string_view url) {
    const auto address = ParseWebAddress(url);
    // Text that cannot be parsed, another scheme and an empty host are all refused alike. The log
    // line leaves the address out.
    if (!address || address->scheme != "https" || address->host.empty()) {
        log::Warn("[support] a link that is not an https address with a host was not opened");
        return std::nullopt;
    }
    // Hands back the caller's text unchanged; the parsed form serves only for the check.
    return std::string(url);
}

// For example "Version", "1.2", "34" and 5 give "Version: 1.2 (34)+5".
std::string VersionLine(const std::string& term, const std::string& version, const std::string& build,
                        std::int32_t averageScore) {
    return term + ": " + version + " (" + build + ")+" + std::to_string(averageScore);
}

// ---- a question

void UIComponentExpandableFaq::Awake() {
    const Weak<UIComponentExpandableFaq> self(this);
    if (Button* toggle = _toggleButton.Get()) {
        toggle->onClick.AddListener([self] {
            if (UIComponentExpandableFaq* row = self.Get()) row->OnToggle();
        });
    }
}

void UIComponentExpandableFaq::OnEnable() {
    profile_tweens::PunchShown(Object());
}

// Both texts come from the server, so they are escaped before they reach labels that can read rich
// text.
void UIComponentExpandableFaq::Set(const std::string& question, const std::string& answer) {
    views::SetText(_question, Utils::EscapeRichText(question));
    views::SetText(_answer, Utils::EscapeRichText(answer));
}

void UIComponentExpandableFaq::OnToggle() {
    _isExpanded = !_isExpanded;
    SetExpandedState();
}

// Brings every visible part in line with _isExpanded. Build does not call it, because a new row is
// already laid out as closed: 120 high, normal colour, answer hidden.
void UIComponentExpandableFaq::SetExpandedState() {
    if (RectTransform* icon = _toggleIcon.Get())
        icon->localRotation = Quaternion::AboutZ(_isExpanded ? -90.f : 0.f);
    if (Image* background = _background.Get()) background->color = _isExpanded ? _expanded : _normal;
    views::Show(_expandedView, _isExpanded);
    // The new height must be set before Layout runs, since Layout reads it to place the rows
    // below. Opening a row moves them down by 200.
    if (auto* rect = Object().GetComponent<RectTransform>())
        rect->sizeDelta.y = kFaqQuestionHeight + (_isExpanded ? kFaqAnswerHeight : 0);
    if (auto* modal = Object().GetComponentInParent<UIModalSupport>()) modal->Layout();
}

// Makes a closed row under `parent` and returns it active but without texts; the caller fills them
// in with Set.
UIComponentExpandableFaq* UIComponentExpandableFaq::Build(SceneObject& parent, const std::string& name) {
    using namespace views;
    SceneObject* root = MakeRect(name, &parent, {940, kFaqQuestionHeight});
    // Built inactive, so that its start-up finds the parts below.
    root->SetActive(false);
    // Added before the parts because the header takes its colour from the row's _normal.
    auto* row = root->AddComponent<UIComponentExpandableFaq>();
    SceneObject* header = MakeRect("Question", root, {940, kFaqQuestionHeight});
    PlaceFaqRow(*header, 0);
    Image* background = header->AddComponent<Image>();
    background->spriteName = "button";
    background->color = row->_normal;
    auto* button = header->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(background);
    Text* question = Label("Text", header, {800, kFaqQuestionHeight - 20}, {-50, 0}, 30);
    question->alignment = Text::Alignment::Left;
    question->enableAutoSizing = true;
    question->fontSizeMin = 18;
    question->fontSizeMax = 30;
    Image* icon = Picture("Arrow", header, {60, 60}, {420, 0}, "arrow_right");
    SceneObject* expanded = MakeRect("Answer", root, {940, kFaqAnswerHeight});
    // The answer starts right below the header, at -120, and fills the 200 that SetExpandedState
    // adds to the row.
    PlaceFaqRow(*expanded, -kFaqQuestionHeight);
    expanded->AddComponent<Image>()->color = Color{0.1f, 0.09f, 0.08f, 1};
    Text* answer = Label("Text", expanded, {880, kFaqAnswerHeight - 20}, {}, 26);
    answer->alignment = Text::Alignment::Left;
    answer->enableAutoSizing = true;
    answer->fontSizeMin = 16;
    answer->fontSizeMax = 26;
    expanded->SetActive(false);
    row->_question = Weak<Text>(question);
    row->_answer = Weak<Text>(answer);
    row->_toggleIcon = Weak<RectTransform>(icon->Object().GetComponent<RectTransform>());
    row->_toggleButton = Weak<Button>(button);
    row->_background = Weak<Image>(background);
    row->_expandedView = Weak<SceneObject>(expanded);
    // From here on Awake can find _toggleButton. Activating the row before the references above
    // are set would leave its button without a handler.
    root->SetActive(true);
    return row;
}

// ---- the support dialog

void UIModalSupport::Awake() {
    // Pairs each button member with the term for its mail subject, so one loop wires them all. A
    // button that is not set is skipped.
    struct Contact {
        Weak<Button> UIModalSupport::*button;
        const char* term;
    };
    static const Contact kContacts[] = {
        {&UIModalSupport::_paymentsButton, "ContactPaymentIssuesButton"},
        {&UIModalSupport::_lostAccountButton, "ContactLostAccountButton"},
        {&UIModalSupport::_reportBugButton, "ContactReportBugButton"},
        {&UIModalSupport::_feedbackButton, "ContactFeedbackButton"},
        {&UIModalSupport::_deleteAccountButton, "ContactDeleteAccountButton"},
    };
    for (const Contact& contact : kContacts) {
        if (Button* button = (this->*contact.button).Get()) {
            const std::string term = contact.term;
            // The subject is read at the tap, in the language of that moment.
            button->onClick.AddListener([term] { Utils::SendSupportMail(texts::Term(term)); });
        }
    }
}

void UIModalSupport::Start() {
    SetCloseAction();
}

void UIModalSupport::SetCloseAction() {
    StartRoutine(SupportDeactivateOnClose(_closeButton, Weak<SceneObject>(&Object())));
}

// Runs at each showing. The subscription is made before the request goes out, so the announcement
// cannot be missed.
void UIModalSupport::OnEnable() {
    const Weak<UIModalSupport> self(this);
    _questions.emplace(
        GameManagerEvents::UpdateFrequentlyAskedQuestions.Subscribe([self](const JsonArray& array) {
            if (UIModalSupport* modal = self.Get()) modal->OnUpdateFrequentlyAskedQuestions(array);
        }));
    ResetScrollRectContentPosition();
    if (RectTransform* content = _faqContent.Get()) {
        // Works on a copy of the child list, because destroying a child changes the list it came
        // from. The rows go at once, so none of them is still counted when new rows are numbered
        // and stacked.
        const std::vector<SceneObject*> old = content->Object().Children();
        for (auto it = old.rbegin(); it != old.rend(); ++it) DestroyImmediate(*it);
        content->sizeDelta.y = 0;
    }
    GetFrequentlyAskedQuestions();
}

// Dropping the subscription stops a hidden dialog from building rows; the next OnEnable makes a
// new one.
void UIModalSupport::OnDisable() {
    _questions.reset();
}

// Adds a row for each complete entry below the rows already there, then stacks the whole list.
void UIModalSupport::OnUpdateFrequentlyAskedQuestions(const JsonArray& questions) {
    RectTransform* content = _faqContent.Get();
    if (content == nullptr) return;
    // Comes before the rows are built, so that content hidden by an earlier empty reply is active
    // again when they start up.
    content->Object().SetActive(!questions.empty());
    {
        std::int32_t index = static_cast<std::int32_t>(content->Object().Children().size());
        for (const JsonNode& entry : questions) {
            const std::string question = FaqEntry(entry, "question");
            const std::string answer = FaqEntry(entry, "answer");
            // Skipped entries use up no number: of three entries with the second incomplete, the
            // rows are named "Question 1" and "Question 2".
            if (question.empty() || answer.empty()) continue;
            UIComponentExpandableFaq::Build(content->Object(), "Question " + std::to_string(++index))
                ->Set(question, answer);
        }
    }
    Layout();
}

// Must run after any change to the rows or their heights, as positions are computed from the top
// each time. With the first of two rows open, the rows sit at 0 and -330 and the content becomes
// 330 + 130 = 460 high.
void UIModalSupport::Layout() {
    RectTransform* content = _faqContent.Get();
    if (content == nullptr) return;
    float y = 0;
    for (SceneObject* row : content->Object().Children()) {
        auto* rect = row->GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        PlaceFaqRow(*row, y);
        y -= rect->sizeDelta.y + kFaqRowGap;
    }
    content->sizeDelta.y = -y;
}

// Puts the list back to its top. The scroller is switched off while the position is set and comes
// back on 0.3 seconds later.
void UIModalSupport::ResetScrollRectContentPosition() {
    ScrollRect* scroll = _scroller.Get();
    if (scroll != nullptr) scroll->SetEnabled(false);
    if (RectTransform* content = _faqContent.Get()) content->anchoredPosition.y = 0;
    if (scroll == nullptr) return;
    // The scroller goes in as a parameter, which is copied into the coroutine's frame. A capture
    // would belong to the temporary lambda, which is gone when the wait ends.
    StartRoutine([](Weak<ScrollRect> view) -> Routine {
        co_await WaitSeconds{0.3};
        if (ScrollRect* s = view.Get()) s->SetEnabled(true);
    }(Weak<ScrollRect>(scroll)));
}

// Returns the dialog inactive, so Awake and OnEnable run at its first showing, when the buttons,
// scroller and content are all set.
SceneObject* UIModalSupport::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched("Faq", &parent);
    root->SetActive(false);
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    SceneObject* body = MakeRect("Body", root, {1000, 1600});
    body->AddComponent<Image>()->spriteName = "popup_background";
    Text* title = Label("Title", body, {700, 80}, {0, 730}, 40);
    title->alignment = Text::Alignment::Center;
    Localize(title, "Support");
    auto* modal = root->AddComponent<UIModalSupport>();
    modal->_closeButton = Weak<Button>(MakeButton<ScaleButton>("Close", body, {100, 100}, {430, 730}, "X"));
    ScrollRect* scroll = MakeVerticalScroll("Scroll View", body, {960, 950}, {0, 170}, 940);
    scroll->horizontal = false;
    modal->_scroller = Weak<ScrollRect>(scroll);
    modal->_faqContent = scroll->content;
    struct Contact {
        Weak<Button> UIModalSupport::*button;
        const char* name;
        const char* term;
    };
    static const Contact kContacts[] = {
        {&UIModalSupport::_paymentsButton, "Payments", "ContactPaymentIssuesButton"},
        {&UIModalSupport::_lostAccountButton, "Lost Account", "ContactLostAccountButton"},
        {&UIModalSupport::_reportBugButton, "Report Bug", "ContactReportBugButton"},
        {&UIModalSupport::_feedbackButton, "Feedback", "ContactFeedbackButton"},
        {&UIModalSupport::_deleteAccountButton, "Delete Account", "ContactDeleteAccountButton"},
    };
    int index = 0;
    for (const Contact& contact : kContacts) {
        // Two columns, with rows 125 apart: indexes 0 and 1 sit at y -400, 2 and 3 at -525. Index
        // 4, the fifth button, is alone at -650 and is centred at x 0. Another entry would need
        // that special case changed.
        const float x = index % 2 == 0 ? -235.f : 235.f;
        const float y = -400.f - static_cast<float>(index / 2) * 125.f;
        modal->*contact.button = Weak<Button>(MakeButton<ScaleButton>(
            contact.name, body, {450, 105}, {index == 4 ? 0.f : x, y}, TermKey{contact.term}, 26));
        ++index;
    }
    return root;
}

// ---- the about dialog

std::string UIModalAbout::storeUrl() {
    return AboutProduct().GooglePlayStoreURL;
}
std::string UIModalAbout::website() {
    return AboutProduct().Website;
}
std::string UIModalAbout::privacyPolicyUrl() {
    return AboutProduct().PrivacyPolicyURL;
}
std::string UIModalAbout::termsOfUseUrl() {
    return AboutProduct().TermsOfServiceURL;
}

void UIModalAbout::Awake() {
    // Takes a function instead of a string, so the address is read at the tap and not when the
    // dialog starts up.
    const auto link = [](const Weak<Button>& button, std::string (*address)()) {
        if (Button* b = button.Get()) b->onClick.AddListener([address] { OpenAboutLink(address()); });
    };
    link(_moreGames, &UIModalAbout::storeUrl);
    link(_website, &UIModalAbout::website);
    link(_privacyPolicy, &UIModalAbout::privacyPolicyUrl);
    link(_termsOfService, &UIModalAbout::termsOfUseUrl);
}

void UIModalAbout::Start() {
    StartRoutine(SupportDeactivateOnClose(_closeButton, Weak<SceneObject>(&Object())));
}

// The version line is put together again at each showing, which picks up the current language,
// product data and device score.
void UIModalAbout::OnEnable() {
    const auto& product = AboutProduct();
    views::SetText(_gameVersion, Utils::EscapeRichText(VersionLine(
                                     texts::Term("GameVersion"), product.Version, product.BuildNumber,
                                     static_cast<std::int32_t>(Ports::Get<ServicesPort>().DeviceScore()))));
    // A product without a website gets no button for it; the other links stay visible.
    views::Show(_website, !website().empty());
    if (Image* logo = _logo.Get()) profile_tweens::PunchShown(logo->Object());
}

// Like the support dialog, it is returned inactive, so its start-up finds the buttons assigned
// below.
SceneObject* UIModalAbout::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched("About", &parent);
    root->SetActive(false);
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    SceneObject* body = MakeRect("Body", root, {1000, 1300});
    body->AddComponent<Image>()->spriteName = "popup_background";
    Text* title = Label("Title", body, {700, 80}, {0, 580}, 40);
    title->alignment = Text::Alignment::Center;
    Localize(title, "About");
    auto* modal = root->AddComponent<UIModalAbout>();
    modal->_closeButton = Weak<Button>(MakeButton<ScaleButton>("Close", body, {100, 100}, {430, 580}, "X"));
    modal->_logo = Weak<Image>(Picture("Logo", body, {420, 300}, {0, 330}, "game_logo"));
    Text* version = Label("Version", body, {900, 70}, {0, 130}, 30);
    version->alignment = Text::Alignment::Center;
    modal->_gameVersion = Weak<Text>(version);
    modal->_moreGames = Weak<Button>(
        MakeButton<ScaleButton>("More Games", body, {600, 110}, {0, -20}, TermKey{"AboutStorePage"}, 30));
    modal->_website = Weak<Button>(
        MakeButton<ScaleButton>("Website", body, {600, 110}, {0, -150}, TermKey{"AboutWebsite"}, 30));
    modal->_privacyPolicy = Weak<Button>(MakeButton<ScaleButton>(
        "Privacy Policy", body, {600, 110}, {0, -280}, TermKey{"AboutPrivacyPolicy"}, 30));
    modal->_termsOfService = Weak<Button>(MakeButton<ScaleButton>(
        "Terms Of Service", body, {600, 110}, {0, -410}, TermKey{"AboutTermsOfService"}, 30));
    return root;
}

}  // namespace bluegray::support
