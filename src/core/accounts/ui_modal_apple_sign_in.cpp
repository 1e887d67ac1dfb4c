/*
 * Signs the player in with an Apple ID, has the server link it to the game account and turns the
 * reply into a finished link, an offer to load another game account or a failure toast. AppleLogin
 * starts the chain and leaves the credential in _appleIdCredential, which LoadExistingAccount
 * needs later to log in. The answers arrive through callbacks that hold the window weakly, so a
 * late one finds nothing to act on once the window is gone. The link view and the existing-account
 * view replace each other, and each showing starts with the first.
 */
#include "core/accounts/ui_modal_apple_sign_in.hpp"

#include "core/accounts/account_routines.hpp"
#include "core/accounts/account_screens.hpp"
#include "core/accounts/apple_sign_in.hpp"
#include "core/accounts/ui_modal_connect.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/core/canvas_layer_port.hpp"

namespace bluegray {

namespace {

std::string AppleTerm(std::string_view key) {
    return Localization::Instance().Get(key);
}

void Show(const Weak<SceneObject>& view, bool shown) {
    if (SceneObject* live = view.Get()) live->SetActive(shown);
}

// The other game account's player id, none when it cannot be read.
std::optional<std::uint64_t> PlayerIdOf(const JsonNode* account) {
    const JsonNode* id = tolerant_json::Member(account, "id");
    // A missing or null id gives none without a log entry. Only an id that is present but cannot
    // be converted is logged, and its exception is caught here so that it does not escape into the
    // reply callback.
    if (id == nullptr || id->is_null()) return std::nullopt;
    try {
        return ConvertJson::ToUInt64(id);
    } catch (const std::exception& e) {
        log::Warn("Apple link: unreadable \"id\" in the reply ({})", e.what());
        return std::nullopt;
    }
}

bool AppleAvailable() {
    AuthManager* auth = AuthManager::Instance();
    return auth != nullptr && auth->HasAppleAuthManager();
}

}  // namespace

UIModalAppleSignIn* UIModalAppleSignIn::Registered() {
    return AccountScreens::Registered<UIModalAppleSignIn>();
}

void UIModalAppleSignIn::Awake() {
    SimpleTweenScreen::Awake();
    ServiceLocator::Register<UIModalAppleSignIn>(this);
    if (Button* apple = _appleSignInButton.Get()) apple->onClick.AddListener([this] { AppleLogin(); });
    if (Button* cancel = _cancelButton.Get()) {
        cancel->onClick.AddListener([] {
            Ports::Get<CanvasLayerPort>().HideAll();
            AuthManager::DeleteStoredUserId();
        });
    }
}

void UIModalAppleSignIn::OnDestroy() {
    // Only the instance that is still registered may unregister: if a newer window has taken the
    // place, the end of the older one must not remove it. Has is asked first so that Get is called
    // only when something is registered.
    if (ServiceLocator::Has<UIModalAppleSignIn>() && ServiceLocator::Get<UIModalAppleSignIn>() == this)
        ServiceLocator::Unregister<UIModalAppleSignIn>();
    SimpleTweenScreen::OnDestroy();
}

void UIModalAppleSignIn::OnEnable() {
    SimpleTweenScreen::OnEnable();
    // Resets the views, so that an offer to load another account from an earlier showing does not
    // come back.
    Show(_linkView, true);
    Show(_existingAccountView, false);
}

void UIModalAppleSignIn::AppleLogin() {
    if (!AppleAvailable()) {
        log::Warn("Sign in with Apple is not supported on this device");
        return;
    }
    Weak<UIModalAppleSignIn> self(this);
    AppleSignInService::Instance().LoginWithAppleId([self](const AppleLoginAnswer& answer) {
        UIModalAppleSignIn* window = self.Get();
        // An error answer does nothing: the player may press the button again.
        if (window == nullptr || !answer.credential || !answer.credential->isAppleIdCredential) return;
        // Kept beyond this callback because the player may choose to load the other account later,
        // and that login is built from this same credential.
        window->_appleIdCredential = answer.credential;
        // Written before the server has answered; OnFail takes it back when the link is refused.
        AuthManager::StoreUserId(answer.credential->user);
        // The token is held as a range of bytes, so the string is built from its begin and end and
        // needs no terminator.
        const std::string token(answer.credential->identityToken.begin(),
                                answer.credential->identityToken.end());
        AppleSignIn::AppleIDLinkAccount(
            answer.credential->user, token,
            [self] {
                // The server's answer comes later still, so each callback resolves the weak
                // reference again instead of using the window pointer from above.
                if (UIModalAppleSignIn* live = self.Get()) live->OnFail();
            },
            [self](const JsonNode* message) {
                if (UIModalAppleSignIn* live = self.Get()) live->OnSuccess(message);
            });
    });
}

void UIModalAppleSignIn::OnSuccess(const JsonNode* message) {
    const JsonNode* other = tolerant_json::Member(message, "appleSignIn");
    if (other != nullptr && other->is_null()) return;  // present without a value: nothing happens
    const std::shared_ptr<User>& user = Game::Instance().m_User;
    const std::optional<std::uint64_t> otherId = PlayerIdOf(other);
    // With current user id 12, a reply with id 34 leads to the offer, while id 12 falls through to
    // the success message. With no user loaded, any readable id counts as another account; the
    // null test must stand before the read of user->Id.
    if (other != nullptr && otherId && (user == nullptr || *otherId != user->Id)) {
        // The Apple ID already belongs to another game account: offer to load that one.
        Show(_linkView, false);
        Show(_existingAccountView, true);
        std::string text = AppleTerm("ConnectToAppleOtherAccountDescription");
        // Only the inserted values are escaped, not the localized sentence, which keeps any markup
        // of its own.
        text = Utils::ReplaceAll(std::move(text), "{PLAYER_NAME}",
                                 Utils::EscapeRichText(ReplyText(other, "name", "Apple link")));
        text =
            Utils::ReplaceAll(std::move(text), "{FRONT_NUMBER}",
                              Utils::EscapeRichText(KingdomDisplayName(ReplyText(other, "k", "Apple link"))));
        if (Text* label = _existingAccountLabel.Get()) label->text = text;
        if (Button* load = _loadExistingAccountButton.Get()) {
            // One action however often the question was asked: a second one would log in twice.
            load->onClick.RemoveAllListeners();
            load->onClick.AddListener([self = Weak<UIModalAppleSignIn>(this)] {
                if (UIModalAppleSignIn* live = self.Get()) live->LoadExistingAccount();
            });
        }
        return;
    }
    Ports::Get<CanvasLayerPort>().HideAll();
    ShowToast(AppleTerm("AccountCreatedSuccessfuly"), "Successfully linked account with Apple ID",
              "advisor_circle");
}

void UIModalAppleSignIn::LoadExistingAccount() {
    // Without a credential from an earlier Apple login there is nothing to log in with, so the
    // click has no effect.
    if (!_appleIdCredential) return;
    LoginParams loginParams;
    loginParams.SetForAppleLogIn(AuthManager::ToCredential(*_appleIdCredential));
    ReLogin(std::move(loginParams));
}

// The window stays open after the toast, so the player can try again or cancel.
void UIModalAppleSignIn::OnFail() {
    AuthManager::DeleteStoredUserId();
    ShowToast(AppleTerm("Error"), "Failed to sign in with Apple ID", "error_icon");
}

}  // namespace bluegray
