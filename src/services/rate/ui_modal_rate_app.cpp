/*
 * Shows the rate prompt and acts on its three answers. Build creates the popup and binds its
 * parts, SetTrigger stores why and in which version it appears, OnShow fills the texts for that
 * version, and the buttons lead to OnRate, OnCriticise or OnLater. All three log the answer and
 * close the modal; the first two also clear GameManager's two prompt flags. For versions with a
 * gift they may write a marker into the settings, which has to happen before the flags are
 * cleared.
 */
#include "services/rate/ui_modal_rate_app.hpp"

#include <functional>
#include <random>
#include <string>
#include <utility>

#include "core/game/game_manager.hpp"
#include "foundation/text/links.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/standins/review_dialog.hpp"
#include "platform/standins/url_opener.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "services/metrics/metrics_manager.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

using services::RateMyAppOption;
using services::RateMyAppVersion;

// A button that was never bound, or is gone, is passed over silently and its taps do nothing.
void Listen(const Weak<ScaleButton>& button, std::function<void()> action) {
    if (ScaleButton* b = button.Get()) b->onClick.AddListener(std::move(action));
}

std::string WithAmount(const std::string& term) {
    return Utils::ReplaceAll(texts::Term(term), "{AMOUNT}", std::to_string(services::kRateAppGiftGold));
}

// Null when the product settings cannot be read: the callers then skip the mail or the store page
// but still finish the tap. The pointer leads to the settings' own data and must not be deleted.
const ZOLT::GameSwitcher::GameSwitcherData* Product() {
    try {
        return &ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ActiveGameData();
    } catch (const std::exception& e) {
        log::Warn("[rate] no product data: {}", e.what());
        return nullptr;
    }
}

int RandomThreeDigits() {
    // The generator is seeded once and kept; the range 100 to 999 makes the result exactly three
    // digits, which the support tag relies on.
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_int_distribution<int>(100, 999)(random);
}

// The support mail: the player's message with the tag that finds the player, and the device.
void OpenSupportMail() {
    const ZOLT::GameSwitcher::GameSwitcherData* product = Product();
    if (product == nullptr || product->SupportEmail.empty()) return;
    const Game& game = Game::Instance();
    const std::string name = game.m_User ? game.m_User->Name : std::string();
    const std::uint64_t id = game.m_User ? game.m_User->Id : 0;
    const DeviceInfo& device = DeviceInfo::Instance();
    // The player's id stands between two random groups of three digits: id 42 with 123 and 987
    // gives " ### 12342987". Dropping three digits at each end gives the id back; without a player
    // the id is 0 and the name empty.
    std::string body =
        Utils::ReplaceAll(texts::Term("ContactPlayerMessagePredefinedText"), "{PLAYER_NAME}", name) +
        " ### " + std::to_string(RandomThreeDigits()) + std::to_string(id) +
        std::to_string(RandomThreeDigits()) + "\n---\n";
    body += "\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: " + device.DeviceModel() +
            "\n\nOS: " + device.OperatingSystem() + "\n\n________";
    // Subject and body are escaped, since an "&" or a line break in the texts would otherwise
    // disturb the link's fields.
    UrlOpener::Instance().Open("mailto:" + product->SupportEmail +
                               "?subject=" + Utils::EscapeURL(texts::Term("ContactFeedbackButton")) +
                               "&body=" + Utils::EscapeURL(body));
}

void LogAnswer(RateMyAppOption option) {
    if (GameManager* controller = GameManager::Instance())
        controller->LogMetric("rateMyApp", JsonObject{{"rated", services::OptionName(option)},
                                                      {"trigger", UIModalRateApp::RateMyAppTrigger()}});
}

}  // namespace

// Has to run before the modal is shown: OnShow takes the texts, the gift area and the review
// request from this version.
void UIModalRateApp::SetTrigger(services::RateMyAppTrigger trigger, std::int32_t level,
                                RateMyAppVersion version) {
    _trigger = trigger;
    _triggerLevel = level;
    _rateMyAppVersion = version;
}

bool UIModalRateApp::GiftVisible() {
    const RateMyAppVersion v = _rateMyAppVersion;
    // For this one version the gift also depends on GameManager's flag; the three below show it
    // whenever they appear.
    if (v == RateMyAppVersion::StoreIntrusiveText) return GameManager::shouldShowRateMyAppGift;
    return v == RateMyAppVersion::StoreIntrusiveButton || v == RateMyAppVersion::InAppIntrusiveText ||
           v == RateMyAppVersion::InAppIntrusiveButton;
}

void UIModalRateApp::Awake() {
    SimpleTweenScreen::Awake();
    Listen(_rateButton, [this] { OnRate(); });
    Listen(_criticiseButton, [this] { OnCriticise(); });
    Listen(_maybeLaterButton, [this] { OnLater(); });
}

void UIModalRateApp::OnShow() {
    SimpleTweenScreen::OnShow();
    RateMyAppActive = true;
    const RateMyAppVersion v = _rateMyAppVersion;
    // The review is requested now so that it can be launched at the tap. The old one is dropped
    // first, so nothing from an earlier showing is left for OnRate to launch.
    reviewInfo_.reset();
    if (services::IsInAppVersion(v)) reviewInfo_ = ReviewDialog::Instance().RequestReviewFlow();
    const bool gift = GiftVisible();
    const bool button = services::IsButtonVersion(v);
    // The button versions come first: they name the gold on the rate button and in the gift
    // caption. A text version with the gift gets the first intrusive text, and StoreIntrusiveText
    // without it reads like a plain prompt.
    views::SetText(_description, texts::Term(button ? "RateMyAppDescriptionIntrusive3"
                                             : gift ? "RateMyAppDescriptionIntrusive1"
                                                    : "RateMyAppDescription"));
    views::SetText(_maybeLaterButtonLabel, texts::Term("RateMyAppLater"));
    views::SetText(_rateButtonLabel, button ? WithAmount("RateMyAppRateGold") : texts::Term("RateMyAppRate"));
    views::SetText(_criticiseButtonLabel, texts::Term("RateMyAppSupport"));
    views::SetText(_giftDescription, button ? WithAmount("RateMyAppDescriptionIntrusive4")
                                            : texts::Term("RateMyAppDescriptionIntrusive2"));
    views::SetText(_giftAmount, std::to_string(services::kRateAppGiftGold) + " " + texts::Term("Gold"));
    views::Show(_giftArea, gift);
    views::Show(_stars, false);
}

void UIModalRateApp::OnHide() {
    RateMyAppActive = false;
    SimpleTweenScreen::OnHide();
}

void UIModalRateApp::SetGiftMarker() {
    Settings& settings = Settings::Instance();
    // Written at most once: a key that is already there is left as it is. With the flag cleared
    // nothing is written, which is why the callers do this before they clear it.
    if (!GameManager::shouldShowRateMyAppGift || settings.HasKey(services::kRateAppRewardSetting)) return;
    settings.SetString(services::kRateAppRewardSetting, "true");
    if (!settings.TrySave()) log::Warn("[rate] the gift marker could not be saved");
}

void UIModalRateApp::OnRate() {
    const RateMyAppVersion v = _rateMyAppVersion;
    services::MetricsManager::LogEvent("RATE_APP");
    LogAnswer(RateMyAppOption::YES);
    if (services::IsGiftVersion(v)) SetGiftMarker();
    if (services::IsInAppVersion(v) && reviewInfo_) {
        ReviewDialog::Instance().LaunchReviewFlow(reviewInfo_);
        reviewInfo_.reset();
    } else if (const ZOLT::GameSwitcher::GameSwitcherData* product = Product()) {
        // The store versions' page; also where a device without the in-app review (its flow
        // request failed) sends the player, who would otherwise see nothing follow the tap.
        if (services::IsInAppVersion(v)) log::Info("[rate] no in-app review here: the store page opens");
        UrlOpener::Instance().Open(product->GooglePlayStoreURL);
        if (GameManager* controller = GameManager::Instance())
            controller->LogMetric("openURL", JsonObject{{"url", product->GooglePlayStoreURL}});
    }
    // Reached also when no product data was found, so the tap still settles the prompt and closes
    // it.
    GameManager::shouldShowRateMyApp = false;
    GameManager::shouldShowRateMyAppGift = false;
    Close();
}

void UIModalRateApp::OnCriticise() {
    const RateMyAppVersion v = _rateMyAppVersion;
    services::MetricsManager::LogEvent("CRITICISE_APP");
    OpenSupportMail();
    LogAnswer(RateMyAppOption::NO);
    // Only the text versions can leave a marker here; under the button versions, whose gold is
    // named on the rate button, only OnRate does.
    if (v == RateMyAppVersion::StoreIntrusiveText || v == RateMyAppVersion::InAppIntrusiveText)
        SetGiftMarker();
    GameManager::shouldShowRateMyApp = false;
    GameManager::shouldShowRateMyAppGift = false;
    Close();
}

// Both prompt flags and the gift marker stay as they were, so this answer does not use up the
// prompt.
void UIModalRateApp::OnLater() {
    services::MetricsManager::LogEvent("DEFER_RATE_APP");
    LogAnswer(RateMyAppOption::LATER);
    Close();
}

void UIModalRateApp::Close() {
    if (ScreenManager* screens = screenManager.Get()) screens->Hide(this);
}

SceneObject* UIModalRateApp::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* body = nullptr;
    auto* modal = BuildPopupFrame<UIModalRateApp>(parent, body, {960, 1240});

    Text* description = Label("Description", body, {840, 300}, {0, 400}, 36);
    description->alignment = Text::Alignment::Center;
    description->enableAutoSizing = true;
    description->fontSizeMax = 36;
    description->fontSizeMin = 20;
    modal->_description = Weak<Text>(description);
    modal->_stars = Weak<SceneObject>(&Picture("Stars", body, {600, 110}, {0, 190}, "rate_stars")->Object());

    SceneObject* gift = MakeRect("Gift", body, {840, 300}, {0, 40});
    gift->AddComponent<Image>()->spriteName = "rate_gift_background";
    modal->_giftArea = Weak<SceneObject>(gift);
    // The gift's caption stands right above its amount, which it introduces.
    Text* giftText = Label("Gift Description", gift, {800, 110}, {0, 50}, 30);
    giftText->alignment = Text::Alignment::Center;
    giftText->enableAutoSizing = true;
    giftText->fontSizeMax = 30;
    giftText->fontSizeMin = 18;
    modal->_giftDescription = Weak<Text>(giftText);
    Text* amount = Label("Gift Amount", gift, {600, 90}, {0, -50}, 40);
    amount->alignment = Text::Alignment::Center;
    modal->_giftAmount = Weak<Text>(amount);

    auto* rate = MakeButton<ScaleButton>("Rate", body, {760, 130}, {0, -220}, TermKey{"RateMyAppRate"});
    modal->_rateButton = Weak<ScaleButton>(rate);
    // The caption is kept as well, since OnShow replaces the text set here and may name the gold
    // in it.
    modal->_rateButtonLabel = Weak<Text>(Caption(rate));
    // With widths of 370 centred at -195 and 195, the two lower buttons leave 20 between them and
    // together span 760, the width of the rate button.
    auto* criticise =
        MakeButton<ScaleButton>("Support", body, {370, 120}, {-195, -400}, TermKey{"RateMyAppSupport"});
    modal->_criticiseButton = Weak<ScaleButton>(criticise);
    modal->_criticiseButtonLabel = Weak<Text>(Caption(criticise));
    auto* later = MakeButton<ScaleButton>("Later", body, {370, 120}, {195, -400}, TermKey{"RateMyAppLater"});
    modal->_maybeLaterButton = Weak<ScaleButton>(later);
    modal->_maybeLaterButtonLabel = Weak<Text>(Caption(later));
    return &modal->Object();
}

}  // namespace bluegray
