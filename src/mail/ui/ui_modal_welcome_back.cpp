/*
 * Shows a returning player how many days they were away and offers to read the letter now or
 * later. Build makes the widgets and Awake wires the buttons; Set then stores the letter, which
 * the texts, the mail window request and the dismissal all read. Later and close both go through
 * Dismiss, while the show button opens the letter and leaves it undismissed. A localize listener
 * repeats the texts when the terms change and lives from Awake to OnDestroy.
 */
#include "mail/ui/ui_modal_welcome_back.hpp"

#include <functional>
#include <string>
#include <utility>

#include "foundation/engine/ports.hpp"
#include "foundation/text/string_helpers.hpp"
#include "mail/mail_actions.hpp"
#include "mail/model/system_message.hpp"
#include "mail/ports/mail_windows.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

void LogWelcomeBackMetric(const char* name) {
    Ports::Get<GameControllerPort>().LogMetric(name, {});
}

// A button that is not there is skipped, and its action is dropped.
void Listen(const Weak<ScaleButton>& button, std::function<void()> action) {
    if (ScaleButton* b = button.Get()) b->onClick.AddListener(std::move(action));
}

}  // namespace

void UIModalWelcomeBack::Awake() {
    SimpleTweenScreen::Awake();
    Listen(catchUpLaterButton, [this] { OnCatchUpLater(); });
    Listen(closeButton, [this] { OnClose(); });
    Listen(showMeButton, [this] { OnShowMe(); });
    const Weak<UIModalWelcomeBack> self(this);
    // The id is kept so that OnDestroy can take the listener out again. Without a letter the
    // refresh is skipped, as there are no days to show yet.
    localizeListener_ = Localization::Instance().AddLocalizeListener([self] {
        UIModalWelcomeBack* live = self.Get();
        if (live != nullptr && live->welcomeBackSystemMessage) live->ShowTexts();
    });
}

void UIModalWelcomeBack::OnDestroy() {
    // Ids from 0 up are live and -1 means none, so a popup destroyed before Awake registered
    // anything removes nothing.
    if (localizeListener_ >= 0) Localization::Instance().RemoveLocalizeListener(localizeListener_);
    localizeListener_ = -1;
    SimpleTweenScreen::OnDestroy();
}

// Shares ownership of the letter, so it stays alive as long as the popup refers to it. A null
// letter is accepted: the text then shows 0 days and the buttons dismiss nothing.
void UIModalWelcomeBack::Set(std::shared_ptr<MailThreadSystemMessage> welcomeBackMessage) {
    welcomeBackSystemMessage = std::move(welcomeBackMessage);
    ShowTexts();
    const Game& game = Game::Instance();
    SetSideSpecificObjects(game.m_User && game.m_User->GetPlayerSide() == PlayerSide::South);
}

void UIModalWelcomeBack::ShowTexts() {
    views::SetText(modalTitle, texts::Term("WelcomeBackLetterPopUpTitle"));
    // Both the message and its letter part must be present, otherwise the count falls back to 0.
    // With a PreviousLogin of 12, each "{days}" in the term becomes "12".
    const std::int32_t days = welcomeBackSystemMessage && welcomeBackSystemMessage->WelcomeBackLetter
                                  ? welcomeBackSystemMessage->WelcomeBackLetter->PreviousLogin
                                  : 0;
    views::SetText(welcomeBackLabel, Utils::ReplaceAll(texts::Term("WelcomeBackLetterPopUpDescription"),
                                                       "{days}", std::to_string(days)));
    const Game& game = Game::Instance();
    // Without a loaded user the north pair is shown. Choosing again on each refresh lets a user
    // who was loaded after Set get the right pair.
    SetSideSpecificObjects(game.m_User && game.m_User->GetPlayerSide() == PlayerSide::South);
}

// Each call sets all four pictures, so exactly one pair is on whatever was shown before.
void UIModalWelcomeBack::SetSideSpecificObjects(bool isSouthSide) {
    views::Show(northFlagImage, !isSouthSide);
    views::Show(northAdvisorImage, !isSouthSide);
    views::Show(southFlagImage, isSouthSide);
    views::Show(southAdvisorImage, isSouthSide);
}

void UIModalWelcomeBack::OpenMailWindow() {
    // Stays empty when there is no letter; the window is then asked for the System tab without a
    // thread to open.
    std::optional<std::uint32_t> letter;
    if (welcomeBackSystemMessage) letter = welcomeBackSystemMessage->Id;
    mail_windows::OpenMailWindow(MailThread::ThreadCategoryDefinition::System, letter);
}

void UIModalWelcomeBack::OnCatchUpLater() {
    if (ScreenManager* screens = screenManager.Get()) screens->Hide();
    // The close button logs this same name, so the metric counts both ways of putting the letter
    // off together.
    LogWelcomeBackMetric("welcomeBackLetterTapClosePopup");
    Dismiss();
}

void UIModalWelcomeBack::OnClose() {
    // Differs from OnCatchUpLater only in order: here the popup is hidden last.
    LogWelcomeBackMetric("welcomeBackLetterTapClosePopup");
    Dismiss();
    // The close button closes the popup as well: a close that leaves it open would stop the player.
    if (ScreenManager* screens = screenManager.Get()) screens->Hide();
}

void UIModalWelcomeBack::OnShowMe() {
    // The popup goes first: it lies on a layer above the mail window, which it would cover.
    if (ScreenManager* screens = screenManager.Get()) screens->Hide(this);
    OpenMailWindow();
    // There is no Dismiss on this path, so the server is not told to drop a letter the player is
    // about to read.
    LogWelcomeBackMetric("welcomeBackLetterTapShowMessage");
}

void UIModalWelcomeBack::Dismiss() {
    if (!welcomeBackSystemMessage) return;
    // The answer handler captures nothing from the popup, because by then the popup is hidden and
    // may be destroyed. On failure it only raises a toast, and not even that when no toast widget
    // exists.
    mail::MailActions::DismissWelcomeBackMessage(welcomeBackSystemMessage->Id, [](bool ok) {
        if (ok) return;
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("Error"), "We encountered a problem while dismissing welcome back modal",
                         "_empty");
    });
}

SceneObject* UIModalWelcomeBack::Build(SceneObject& parent) {
    using namespace views;
    // Filled in by BuildPopupFrame through the reference; the widgets below are placed inside it.
    SceneObject* body = nullptr;
    auto* modal = BuildPopupFrame<UIModalWelcomeBack>(parent, body, {960, 1240});

    Text* title = Label("Title", body, {760, 90}, {0, 540}, 44);
    title->alignment = Text::Alignment::Center;
    Localize(title, "WelcomeBackLetterPopUpTitle");
    modal->modalTitle = Weak<Text>(title);
    modal->closeButton =
        Weak<ScaleButton>(MakeButton<ScaleButton>("Close", body, {100, 100}, {410, 540}, "X"));

    // The side's flag beside its adviser; the other side's pair is hidden.
    const auto picture = [body](const char* name, Vector2 size, Vector2 at, const char* sprite) {
        return Weak<SceneObject>(&Picture(name, body, size, at, sprite)->Object());
    };
    // The two flags share one place and size, and so do the two advisers, because only one side's
    // pair is visible at a time.
    modal->northFlagImage = picture("North Flag", {260, 340}, {-230, 240}, "flag_north");
    modal->southFlagImage = picture("South Flag", {260, 340}, {-230, 240}, "flag_south");
    modal->northAdvisorImage = picture("North Advisor", {340, 420}, {190, 200}, "advisor_north");
    modal->southAdvisorImage = picture("South Advisor", {340, 420}, {190, 200}, "advisor_south");
    // Has to follow the four handles above. It leaves the north pair showing until Set picks the
    // player's side.
    modal->SetSideSpecificObjects(false);

    Text* description = Label("Description", body, {840, 260}, {0, -150}, 34);
    description->alignment = Text::Alignment::Center;
    // The translated text varies in length, so the font may shrink from 34 down to 20 to fit the
    // box.
    description->enableAutoSizing = true;
    description->fontSizeMax = 34;
    description->fontSizeMin = 20;
    modal->welcomeBackLabel = Weak<Text>(description);

    // The two buttons stand 430 apart and are 400 wide, which leaves a gap of 30 between them.
    auto* later = MakeButton<ScaleButton>("Later", body, {400, 130}, {-215, -480},
                                          TermKey{"WelcomeBackLetterPopUpButtonLater"});
    modal->catchUpLaterButton = Weak<ScaleButton>(later);
    modal->catchUpLaterText = Weak<Text>(Caption(later));
    auto* show = MakeButton<ScaleButton>("Show", body, {400, 130}, {215, -480},
                                         TermKey{"WelcomeBackLetterPopUpButtonShow"});
    modal->showMeButton = Weak<ScaleButton>(show);
    modal->showMeText = Weak<Text>(Caption(show));
    return &modal->Object();
}

}  // namespace bluegray
