/*
 * Builds the account screens in code: scene objects, layout, texts and buttons, with weak
 * references to the parts stored in each screen's fields. RegisterBuilders hands ScreenBuilders
 * one callback per name in Names; when called, it goes through Build to the matching builder.
 * These builders start from Screen, which makes the shared frame. BuildAccountWindow stands apart:
 * it isn't registered here and builds its own frame under an inactive root.
 */
#include "core/accounts/account_screens.hpp"

#include "core/accounts/ui_modal_account.hpp"
#include "core/accounts/ui_modal_apple_sign_in.hpp"
#include "core/accounts/ui_modal_connect.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/widget_layer/ui_close_window_button.hpp"
#include "ui/widgets/open_url_on_click.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::AccountScreens {
namespace {

// Offsets in the builders run from the middle of the parent, so a child of the card has 490 to
// each side and 650 up and down. The close button at {430, 590} is 90 wide and high and thus ends
// at 475 and 635, just inside the corner.
constexpr Vector2 kCardSize{980, 1300};
constexpr Vector2 kButtonSize{300, 100};
constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kInk{0.07f, 0.07f, 0.07f, 1};

// Looks the text up at the moment of the call and returns a plain string, which doesn't follow a
// later change of the term table; a caption that must do so takes a TermKey.
std::string Term(std::string_view key) {
    return Localization::Instance().Get(key);
}

using views::Caption;
using views::MakeRect;
using views::Picture;

Text* Label(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at, float fontSize = 34,
            const std::string& text = {}) {
    Text* label = views::Label(name, parent, size, at, fontSize, kInk);
    label->text = text;
    return label;
}

// A label whose web links open on a tap (the terms of service and the privacy policy).
Text* LinkLabel(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at, float fontSize) {
    Text* label = Label(name, parent, size, at, fontSize);
    // The label must take touches for the link component to receive the tap.
    label->raycastTarget = true;
    label->Object().AddComponent<OpenURLOnClick>();
    return label;
}

// A button with its caption in the child "Text".
Button* MakeButton(const std::string& name, SceneObject* parent, Vector2 at, const std::string& caption,
                   Vector2 size = kButtonSize) {
    return views::MakeButton(name, parent, size, at, caption, 34);
}
// A button whose caption is a term, kept localised (the screens are built before the term table
// arrives).
Button* MakeButton(const std::string& name, SceneObject* parent, Vector2 at, const views::TermKey& caption,
                   Vector2 size = kButtonSize) {
    return views::MakeButton(name, parent, size, at, caption, 34);
}

SceneObject* Dot(const std::string& name, SceneObject* parent, Vector2 at) {
    SceneObject* dot = MakeRect(name, parent, {40, 40}, at);
    auto* image = dot->AddComponent<Image>();
    image->spriteName = "red_dot";
    // A dot may lie over the edge of a button and must not take its touches. In the e-mail row the
    // dot covers x 420 to 460 and y 70 to 110, while the Secure Account button reaches 450 and 90.
    image->raycastTarget = false;
    return dot;
}

SceneObject* View(const std::string& name, SceneObject* parent) {
    SceneObject* view = MakeRect(name, parent, kCardSize);
    // Views of one screen share the same place on the card, so they start hidden and the screen
    // has to activate the one it wants.
    view->SetActive(false);
    return view;
}

// The full-screen root of a screen: its canvas group, the dimmed background that takes every touch
// beside the card, the card (child "Body") and its close button.
template <typename T>
T* Screen(const std::string& name, SceneObject& parent, SceneObject*& body, Weak<Button>& close) {
    SceneObject* root = SceneObject::Create(name, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    SceneObject* background = SceneObject::Create("Background", root);
    background->AddComponent<RectTransform>()->Stretch();
    background->AddComponent<Image>()->color = kDim;
    body = MakeRect("Body", root, kCardSize);
    body->AddComponent<Image>()->spriteName = "popup_background";
    close = Weak<Button>(MakeButton("Close", body, {430, 590}, "X", {90, 90}));
    T* screen = root->AddComponent<T>();
    screen->layerPriority = LayerPriority::Normal;
    screen->hideCurrent = false;
    screen->cancelSelection = Weak<Selectable>(close.Get());
    return screen;
}

SceneObject* BuildConfirmDelete(SceneObject& parent) {
    SceneObject* body = nullptr;
    Weak<Button> close;
    auto* screen =
        Screen<UIModalConfirmDeleteAccount>(UIModalConfirmDeleteAccount::kScreenName, parent, body, close);
    Label("Title", body, {880, 90}, {0, 480}, 52, Term("DeleteAccount"));
    Label("Description", body, {880, 600}, {0, 100}, 36, Term("DeleteAccountDescription"));
    screen->_cancelButton = Weak<Button>(MakeButton("Cancel", body, {-200, -500}, views::TermKey{"Cancel"}));
    screen->_cancelButton->Object().AddComponent<UIBackButton>();
    screen->_continueButton =
        Weak<Button>(MakeButton("Continue", body, {200, -500}, views::TermKey{"Continue"}));
    // The close button cancels too.
    screen->cancelSelection = Weak<Selectable>(screen->_cancelButton.Get());
    // The frame's close button isn't kept on this screen. It is destroyed only after
    // cancelSelection has moved to Cancel, so that the field doesn't point to a removed object.
    DestroyImmediate(&close->Object());
    return &screen->Object();
}

// Lays out a flow in steps: intro, choice between the mobile and the Facebook account,
// confirmation of that choice, and the two result views. All are children of the same card, and
// the fields set here let the screen switch between them.
SceneObject* BuildFacebookConnect(SceneObject& parent) {
    SceneObject* body = nullptr;
    Weak<Button> close;
    auto* screen = Screen<UIModalFacebookConnect>(UIModalFacebookConnect::kScreenName, parent, body, close);
    screen->_closeButton = close;
    close->Object().AddComponent<UICloseWindowButton>();

    SceneObject* intro = View("Intro", body);
    screen->_introView = Weak<SceneObject>(intro);
    Label("Title", intro, {880, 90}, {0, 500}, 52, Term("ConnectToFacebook"));
    // The holder groups icon and text so that the reward can be shown or hidden as one.
    SceneObject* holder = MakeRect("Gold Reward", intro, {880, 160}, {0, 300});
    Picture("Gold Icon", holder, {120, 120}, {-360, 0}, "gold_icon");
    screen->_goldRewardHolder = Weak<SceneObject>(holder);
    screen->_goldReward = Weak<Text>(Label("Text", holder, {700, 140}, {80, 0}, 38));
    screen->_tosValue = Weak<Text>(LinkLabel("Terms", intro, {880, 160}, {0, -250}, 28));
    screen->_connectButton = Weak<Button>(MakeButton("Connect", intro, {0, -480}, views::TermKey{"Connect"}));

    SceneObject* select = View("Select Account", body);
    screen->_selectAccountView = Weak<SceneObject>(select);
    Label("Title", select, {880, 90}, {0, 500}, 48, Term("SelectAccount"));
    // Two columns of 420 at -230 and 230 cover -440 to -20 and 20 to 440, with a gap of 40 in the
    // middle. Children are placed relative to their column, so both columns use the same offsets.
    SceneObject* mobile = MakeRect("Mobile", select, {420, 700}, {-230, 0});
    screen->_mobileUserName = Weak<Text>(Label("Name", mobile, {400, 70}, {0, 200}, 36));
    screen->_mobileUserPower = Weak<Text>(Label("Power", mobile, {400, 70}, {0, 100}, 32));
    screen->_mobileKingdom = Weak<Text>(Label("Kingdom", mobile, {400, 70}, {0, 0}, 32));
    screen->_selectMobileButton =
        Weak<Button>(MakeButton("Select", mobile, {0, -250}, views::TermKey{"Select"}));
    SceneObject* facebook = MakeRect("Facebook", select, {420, 700}, {230, 0});
    screen->_facebookUserName = Weak<Text>(Label("Name", facebook, {400, 70}, {0, 200}, 36));
    screen->_facebookUserPower = Weak<Text>(Label("Power", facebook, {400, 70}, {0, 100}, 32));
    screen->_fbKingdom = Weak<Text>(Label("Kingdom", facebook, {400, 70}, {0, 0}, 32));
    screen->_selectFacebookButton =
        Weak<Button>(MakeButton("Select", facebook, {0, -250}, views::TermKey{"Select"}));

    SceneObject* confirm = View("Confirm Account", body);
    screen->_confirmAccountView = Weak<SceneObject>(confirm);
    screen->_selectedAccountName = Weak<Text>(Label("Name", confirm, {880, 80}, {0, 480}, 44));
    // Both pictures have the same size and place, so with both active the mobile one, created
    // later, would cover the Facebook one.
    screen->_fbImage = Weak<Image>(Picture("Facebook Image", confirm, {160, 160}, {0, 330}, "fb_icon_round"));
    screen->_mobileImage = Weak<Image>(Picture("Mobile Image", confirm, {160, 160}, {0, 330}, "mobile_icon"));
    screen->_confirmAccountDescription = Weak<Text>(Label("Description", confirm, {880, 160}, {0, 130}, 36));
    screen->_confirmAccountInfo1 = Weak<Text>(Label("Info 1", confirm, {880, 120}, {0, -40}, 30));
    screen->_confirmAccountInfo2 = Weak<Text>(Label("Info 2", confirm, {880, 120}, {0, -180}, 30));
    screen->_continueButton =
        Weak<Button>(MakeButton("Continue", confirm, {0, -480}, views::TermKey{"Continue"}));

    screen->_failed = Weak<SceneObject>(View("Failed", body));
    screen->_success = Weak<SceneObject>(View("Success", body));
    return &screen->Object();
}

// A question view of the Google window: its text and the yes and no buttons.
SceneObject* Question(const std::string& name, SceneObject* body, const std::string& text, Weak<Button>& yes,
                      Weak<Button>& no, Text** description = nullptr) {
    // yes and no are the screen's own fields, passed by reference, so the buttons are bound here
    // and the caller only stores the view.
    SceneObject* view = View(name, body);
    Text* label = Label("Description", view, {880, 500}, {0, 150}, 36, text);
    // Only a caller whose text is set later asks for the label; the others pass their text and
    // leave description null.
    if (description != nullptr) *description = label;
    yes = Weak<Button>(MakeButton("Yes", view, {-200, -480}, views::TermKey{"Yes"}));
    no = Weak<Button>(MakeButton("No", view, {200, -480}, views::TermKey{"No"}));
    return view;
}

SceneObject* BuildGoogleConnect(SceneObject& parent) {
    SceneObject* body = nullptr;
    Weak<Button> close;
    auto* screen =
        Screen<UIModalGooglePlayConnect>(UIModalGooglePlayConnect::kScreenName, parent, body, close);
    screen->_closeButton = close;
    close->Object().AddComponent<UICloseWindowButton>();

    SceneObject* intro = View("Intro", body);
    screen->_introView = Weak<SceneObject>(intro);
    Label("Title", intro, {880, 90}, {0, 500}, 52, Term("ConnectToGooglePlay"));
    screen->_tos = Weak<Text>(LinkLabel("Terms", intro, {880, 160}, {0, -250}, 28));
    screen->_connectButton = Weak<Button>(MakeButton("Connect", intro, {0, -480}, views::TermKey{"Connect"}));

    screen->_newGameView =
        Weak<SceneObject>(Question("New Game", body, Term("ConnectToGoogleNewGameDescription"),
                                   screen->_newGameYesButton, screen->_newGameNoButton));
    // The switch question starts with an empty text, so its label is fetched through this pointer
    // and kept in _switchDescription for the screen to fill. Question has written the pointer by
    // the time the next statement reads it.
    Text* description = nullptr;
    screen->_switchAccountView = Weak<SceneObject>(Question(
        "Switch Account", body, {}, screen->_switchYesButton, screen->_switchNoButton, &description));
    screen->_switchDescription = Weak<Text>(description);
    screen->_loseAccountView =
        Weak<SceneObject>(Question("Lose Account", body, Term("ConnectToGoogleLoseAccountDescription"),
                                   screen->_loseAccountYesButton, screen->_loseAccountNoButton));
    return &screen->Object();
}

SceneObject* BuildAppleSignIn(SceneObject& parent) {
    SceneObject* body = nullptr;
    Weak<Button> close;
    auto* screen = Screen<UIModalAppleSignIn>(UIModalAppleSignIn::kScreenName, parent, body, close);
    // The close button is the window's cancel (it forgets the Apple user id too), and the back key's.
    screen->_cancelButton = close;
    close->Object().AddComponent<UICloseWindowButton>();

    SceneObject* link = View("Link", body);
    screen->_linkView = Weak<SceneObject>(link);
    Label("Title", link, {880, 90}, {0, 500}, 52, Term("ConnectToApple"));
    Label("Description", link, {880, 500}, {0, 120}, 36, Term("ConnectToAppleDescription"));
    screen->_appleSignInButton =
        Weak<Button>(MakeButton("Sign In With Apple", link, {0, -480}, Term("SignInWithApple"), {520, 110}));

    SceneObject* existing = View("Existing Account", body);
    screen->_existingAccountView = Weak<SceneObject>(existing);
    Label("Title", existing, {880, 90}, {0, 500}, 52, Term("ConnectToApple"));
    // Starts empty, unlike the link view's description, and is kept in a field so that the screen
    // can describe the account it found.
    screen->_existingAccountLabel = Weak<Text>(Label("Description", existing, {880, 500}, {0, 120}, 36));
    screen->_loadExistingAccountButton =
        Weak<Button>(MakeButton("Load Account", existing, {0, -480}, Term("LoadAccount"), {520, 110}));
    return &screen->Object();
}

}  // namespace

// Picks the builder by name and returns the root of the new screen; an unknown name gives null and
// adds nothing to the parent. A new screen needs a branch here and an entry in Names, or it is
// either never registered or registered with a callback that returns null.
SceneObject* Build(const std::string& name, SceneObject& parent) {
    if (name == UIModalAppleSignIn::kScreenName) return BuildAppleSignIn(parent);
    if (name == UIModalConfirmDeleteAccount::kScreenName) return BuildConfirmDelete(parent);
    if (name == UIModalFacebookConnect::kScreenName) return BuildFacebookConnect(parent);
    if (name == UIModalGooglePlayConnect::kScreenName) return BuildGoogleConnect(parent);
    return nullptr;
}

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = {
        UIModalConfirmDeleteAccount::kScreenName, UIModalFacebookConnect::kScreenName,
        UIModalGooglePlayConnect::kScreenName, UIModalAppleSignIn::kScreenName};
    return names;
}

// Only the deletion confirmation is loaded on demand; any other name, even an unknown one, gets
// MainScene, so a new screen lands there unless a case is added.
ScreenPlacement Placement(const std::string& name) {
    return name == UIModalConfirmDeleteAccount::kScreenName ? ScreenPlacement::LoadedOnDemand
                                                            : ScreenPlacement::MainScene;
}

void RegisterBuilders() {
    for (const std::string& name : Names()) {
        // The callback captures its own copy of the name, so it doesn't depend on the loop
        // variable when it runs later.
        ScreenBuilders::Instance().Register(
            name, [name](SceneObject& parent) { return Build(name, parent); }, Placement(name));
    }
}

ScreenManager* Manager() {
    return ScreenManager::Find();
}

SceneObject* BuildAccountWindow(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(UIModalAccount::kObjectName, &parent);
    // The root is made inactive before the window component is added, because that holds back its
    // Awake until someone activates it. On an active root the window would wake with empty fields.
    // The caller gets the root still inactive.
    root->SetActive(false);
    // As first sibling it lies under the parent's other children.
    root->SetAsFirstSibling();
    root->AddComponent<RectTransform>()->Stretch();
    SceneObject* background = SceneObject::Create("Background", root);
    background->AddComponent<RectTransform>()->Stretch();
    auto* dim = background->AddComponent<Image>();
    dim->color = kDim;
    // The dimmed background is itself a button, so a tap beside the card can close the window. The
    // card's picture lies over it and takes the taps on the card.
    auto* overlayClose = background->AddComponent<Button>();
    overlayClose->targetGraphic = Weak<Graphic>(dim);
    // The row boxes are placed by hand and don't overlap: Player covers y 520 to 420, Email 420 to
    // 220, Facebook 210 to 10, Google 0 to -200, Apple -210 to -370, the web shop -370 to -470 and
    // deletion -505 to -615, with the card's end at -650. A taller row means moving those under
    // it.
    SceneObject* body = MakeRect("Body", root, kCardSize);
    body->AddComponent<Image>()->spriteName = "popup_background";

    // The window's fields are set here, before it wakes: its Awake wires the buttons.
    auto* window = root->AddComponent<UIModalAccount>();
    window->_overlayCloseButton = Weak<Button>(overlayClose);
    window->_closeButton = Weak<Button>(MakeButton("Close", body, {430, 590}, "X", {90, 90}));
    Label("Title", body, {700, 90}, {0, 590}, 52, Term("Account"));

    // The player's name and its two copy buttons (the large one lies under the name, whose text
    // lets the touches through to it, so that the name is drawn over the button's picture).
    SceneObject* name = MakeRect("Player", body, {880, 100}, {0, 470});
    window->_copyUsernameButtonLarge =
        Weak<Button>(MakeButton("Copy Large", name, {-100, 0}, std::string(), {600, 90}));
    // Zero alpha hides the large button's picture but leaves it there to take touches, so a tap on
    // the name reaches the button.
    window->_copyUsernameButtonLarge->Object().GetComponent<Image>()->color = Color{1, 1, 1, 0};
    window->_username = Weak<Text>(Label("Username", name, {600, 90}, {-100, 0}, 40));
    window->_copyUsernameButton =
        Weak<Button>(MakeButton("Copy", name, {330, 0}, views::TermKey{"Copy"}, {180, 90}));

    // The e-mail state.
    SceneObject* email = MakeRect("Email", body, {880, 200}, {0, 320});
    // The two states share one place in the row, for the window to show one at a time. The buttons
    // and the dot are children of the row, not of a state, so they stay when a state is hidden and
    // need switching on their own.
    SceneObject* loggedIn = MakeRect("Logged In", email, {880, 200});
    window->_userName = Weak<Text>(Label("Name", loggedIn, {560, 70}, {-140, 40}, 36));
    window->_userEmail = Weak<Text>(Label("Email", loggedIn, {560, 70}, {-140, -40}, 32));
    SceneObject* loggedOut = MakeRect("Logged Out", email, {880, 200});
    Label("Text", loggedOut, {560, 140}, {-140, 0}, 32, Term("AccountNotSecured"));
    window->_loggedInState = Weak<SceneObject>(loggedIn);
    window->_loggedOutState = Weak<SceneObject>(loggedOut);
    window->_secureAccountButton =
        Weak<Button>(MakeButton("Secure Account", email, {300, 40}, views::TermKey{"SecureAccount"}));
    window->_emailNotification = Weak<SceneObject>(Dot("Dot", email, {440, 90}));
    window->_logOutButton = Weak<Button>(MakeButton("Log Out", email, {300, -60}, views::TermKey{"Logout"}));

    // Facebook.
    SceneObject* facebook = MakeRect("Facebook", body, {880, 200}, {0, 110});
    window->_facebookHeader = Weak<Text>(Label("Header", facebook, {560, 60}, {-140, 60}, 36));
    window->_facebookRewardText = Weak<Text>(Label("Reward", facebook, {400, 60}, {-220, -20}, 30));
    window->_facebookGoldIcon = Weak<Image>(Picture("Gold Icon", facebook, {60, 60}, {40, -20}, "gold_icon"));
    window->_facebookGoldIconGlow =
        Weak<Image>(Picture("Gold Glow", facebook, {90, 90}, {40, -20}, "gold_glow"));
    // The amount comes from the connect screen's constant, so the figure shown here follows a
    // change made there.
    window->_fbGold = Weak<Text>(Label("Gold", facebook, {120, 60}, {130, -20}, 30,
                                       std::to_string(UIModalFacebookConnect::kGoldReward)));
    // This line runs from x -420 to 140 at the same height as the reward text and the gold icon,
    // so it would cover them if all were shown together.
    window->_facebookConnectedText =
        Weak<Text>(Label("Connected", facebook, {560, 60}, {-140, -20}, 30, Term("ConnectedSuccesfulInfo1")));
    // The caption starts empty and is not a term; the window can set it through
    // _facebookButtonText.
    Button* facebookButton = MakeButton("Connect", facebook, {300, 0}, std::string());
    window->_facebookConnectButton = Weak<Button>(facebookButton);
    window->_facebookButtonText = Weak<Text>(Caption(facebookButton));
    window->_facebookNotification = Weak<SceneObject>(Dot("Dot", facebook, {440, 50}));

    // Google Play Games.
    SceneObject* google = MakeRect("Google", body, {880, 200}, {0, -100});
    window->_googleText = Weak<Text>(Label("Text", google, {560, 60}, {-140, 60}, 36));
    window->_googleConnectButton =
        Weak<Button>(MakeButton("Connect", google, {300, 0}, views::TermKey{"Connect"}));
    // The two buttons sit in one object so that they can be hidden together. Leaderboards covers x
    // 50 to 350 and Connect 150 to 450, so the group and Connect would overlap if both were shown.
    SceneObject* googleButtons = MakeRect("Account Buttons", google, {880, 100}, {0, -40});
    window->_achievementsButton =
        Weak<Button>(MakeButton("Achievements", googleButtons, {-200, 0}, views::TermKey{"Achievements"}));
    window->_leaderboardsButton =
        Weak<Button>(MakeButton("Leaderboards", googleButtons, {200, 0}, views::TermKey{"Leaderboards"}));
    window->_googleAccountButtons = Weak<SceneObject>(googleButtons);
    window->_googleNotification = Weak<SceneObject>(Dot("Dot", google, {440, 50}));

    // Apple.
    SceneObject* apple = MakeRect("Apple", body, {880, 160}, {0, -290});
    window->_appleText = Weak<Text>(Label("Text", apple, {560, 120}, {-140, 0}, 30));
    window->_appleButton = Weak<Button>(MakeButton("Button", apple, {300, 0}, views::TermKey{"Connect"}));
    window->_appleNotification = Weak<SceneObject>(Dot("Dot", apple, {440, 50}));

    SceneObject* webShop = MakeRect("Web Shop Token Generator", body, {880, 100}, {0, -420});
    Label("Text", webShop, {880, 90}, {}, 30, Term("WebShopToken"));
    window->_webShopTokenGenerator = Weak<SceneObject>(webShop);

    SceneObject* deletion = MakeRect("Delete Account", body, {880, 110}, {0, -560});
    window->_deleteAccountButton =
        Weak<Button>(MakeButton("Button", deletion, {}, views::TermKey{"DeleteAccount"}, {400, 100}));
    // The row object is stored beside the button, so that the window can hide the row without
    // touching the button's own state.
    window->_deleteAccountContainer = Weak<SceneObject>(deletion);
    return root;
}

}  // namespace bluegray::AccountScreens
