// The e-mail screens of the sign-in overlay: the order of the sign-in and registration checks, a
// registration of an address that another account already holds, and the states of the
// password-reset button, played on the overlay's own fields and buttons.
#include "accounts_fixture.hpp"

#include "platform/widgets/controls.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/rich_text.hpp"

namespace bluegray::testing {
namespace {

// Plays the overlay's forms as a player would: Type fills fields by scene path, taps press the
// buttons, and the resulting notice, recorded login or sent request is compared with the expected
// one. SetUp has to give the notices their texts before it opens the overlay, since the tests
// compare those texts and not the term keys. Open switches to a view and lets frames run, so the
// view is up before fields are filled. The sign-in checks are also called directly on the view,
// because its button cannot be pressed while the form is incomplete.
class EmailScreensTest : public AccountsTest {
  protected:
    void SetUp() override {
        AccountsTest::SetUp();
        Localization& terms = Localization::Instance();
        // The right-hand texts are what the cases below expect, so a change here must be made
        // there too. The link order in acceptPPandToS also matters: {ToS} comes first, which makes
        // it link 0 in the terms test.
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"EmailAddressNotValid", "not an e-mail address"},
                 {"FieldsEmpty", "fill in every field"},
                 {"PasswordsDontMatch", "the passwords differ"},
                 {"PasswordTooShort", "the password is too short"},
                 {"EmailRegistrationError", "no address to reset"},
                 {"ForgotPasswordSuccesful", "reset mail sent"},
                 {"ForgotPasswordFailed", "reset failed"},
                 {"acceptPPandToS", "I accept the {ToS} and the {PP}."},
                 {"TermsOfService", "Terms of Service"},
                 {"PrivacyPolicy", "Privacy Policy"},
             }) {
            terms.SetTerm(key, "English", text);
        }
        overlay = OpenOverlay();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // overlay without checking it again.
        ASSERT_NE(overlay, nullptr);
    }
    // Types into the field as a player does: the edit ends, so the view's checks run.
    void Type(const std::string& path, const std::string& text) {
        InputField* field = Find<InputField>("Account Overlay/" + path);
        // A fatal assertion returns from this helper alone. The calling test goes on and fails at
        // its own later checks.
        ASSERT_NE(field, nullptr) << path;
        field->ActivateInputField();
        // Emptied before typing, so text left by an earlier case does not become part of the new
        // text.
        field->SetTextWithoutNotify("");
        field->TypeText(text);
        field->DeactivateInputField(true);
    }
    // Gives false both for a disabled button and for a path that finds nothing, so a true answer
    // is the one that proves the path exists.
    bool Interactable(const std::string& path) {
        const Selectable* button = Find<Selectable>("Account Overlay/" + path);
        return button != nullptr && button->IsInteractable();
    }
    void Open(const Weak<SceneObject>& view) {
        overlay->OpenView(view.Get());
        Steps(3);
    }

    UIAccountOverlay* overlay = nullptr;
};

TEST_F(EmailScreensTest, SignInChecksTheAddressFirstThenTheEmptyFields) {
    struct Case {
        const char* email;
        const char* password;
        const char* notice;  // empty: signs in
    };
    UIAccountSignIn* view = overlay->SignInView();
    ASSERT_NE(view, nullptr);
    // Both fields are empty in the first row, yet the address is reported, which shows that this
    // check comes before the one for emptiness. The third row has a valid address and so reaches
    // the second check; the last row passes both.
    for (const Case& c :
         {Case{"", "", "not an e-mail address"}, Case{"ann@example", "secret1", "not an e-mail address"},
          Case{"ann@example.com", "", "fill in every field"}, Case{"ann@example.com", "secret1", ""}}) {
        ClearNotices();
        // Logins add up across rows. Without this the emptiness check below would judge an earlier
        // row's login as well.
        relogin.logins.clear();
        Type("Sign In/Email", c.email);
        Type("Sign In/Password", c.password);
        // The button is usable only for a complete form; the checks themselves run in this order.
        EXPECT_EQ(Interactable("Sign In/Login Button"), std::string(c.notice).empty())
            << c.email << "/" << c.password;
        // Called on the view and not through a tap: for the first three rows the button is
        // disabled, and a tap would not reach the checks.
        view->LogIn();
        EXPECT_EQ(Notice("Error"), c.notice) << c.email << "/" << c.password;
        // A row must end in exactly one of two ways: a notice and no login, or a login and no
        // notice.
        EXPECT_EQ(relogin.logins.empty(), !std::string(c.notice).empty()) << c.email << "/" << c.password;
    }
    // The list was cleared at the start of each row, so what remains is the login of the last row.
    EXPECT_EQ(relogin.logins, std::vector<std::string>{"email ann@example.com"});
}

TEST_F(EmailScreensTest, RegistrationChecksAddressMatchEmptinessAndLengthInThatOrder) {
    Open(overlay->secureAccount);
    struct Case {
        const char* email;
        const char* password;
        const char* again;
        const char* notice;
    };
    for (const Case& c : {
             // Each row mends what the row before was refused for and leaves the later faults in
             // place. The first is wrong in address, match and length; the second still differs
             // and is short; in the third the two empty passwords match, so emptiness is reported
             // before length. The last has five characters, while the seven of "secret1" in the
             // next test are accepted.
             Case{"ann", "12345", "12346", "not an e-mail address"},
             Case{"ann@example.com", "12345", "12346", "the passwords differ"},
             Case{"ann@example.com", "", "", "fill in every field"},
             Case{"ann@example.com", "12345", "12345", "the password is too short"},
         }) {
        ClearNotices();
        Type("Secure Account/Email", c.email);
        Type("Secure Account/Password", c.password);
        Type("Secure Account/Password Again", c.again);
        // This button takes a tap even with a faulty form, unlike the one for signing in, so the
        // checks can be reached through it.
        ASSERT_TRUE(PlayerInput::Tap("Start Scene/Account Overlay/Secure Account/Submit Button"));
        Steps(1);
        EXPECT_EQ(Notice("Error"), c.notice) << c.email << "/" << c.password << "/" << c.again;
    }
    EXPECT_TRUE(RequestsOn("auth.authHandler.register").empty());  // no check passed: nothing sent
}

TEST_F(EmailScreensTest, ADuplicateAddressSaysSoAndOtherRefusalsSayNothing) {
    Open(overlay->secureAccount);
    // An assertion that fails in here leaves the lambda and not the test; the request count
    // checked after each call then stops the test.
    const auto submit = [this] {
        Type("Secure Account/Email", "ann@example.com");
        Type("Secure Account/Password", "secret1");
        Type("Secure Account/Password Again", "secret1");
        ASSERT_TRUE(PlayerInput::Tap("Start Scene/Account Overlay/Secure Account/Submit Button"));
        Steps(1);
    };
    struct Case {
        const char* reply;
        const char* notice;
    };
    // The error text comes in two shapes: inside an object under "error", or as a plain string in
    // "msg". The first and third rows share code 500 and the same shape, so the notice must depend
    // on the text and not on the code.
    for (const Case& c : {
             Case{R"({"code":500,"msg":{"error":"ER_DUP_ENTRY: key email"}})", "Email already exists."},
             Case{R"({"code":1001,"msg":"Duplicate entry 'ann@example.com' for key 'email'"})",
                  "Email already exists."},
             Case{R"({"code":500,"msg":{"error":"database down"}})", ""},
         }) {
        ClearNotices();
        submit();
        // Fatal, because the next check reads element 0. The count is 1 in every row since the
        // connection is replaced at the end of each.
        ASSERT_EQ(RequestsOn("auth.authHandler.register").size(), 1u) << c.reply;
        EXPECT_EQ(RequestsOn("auth.authHandler.register")[0].body,
                  boost::json::parse(R"({"email":"ann@example.com","password":"secret1"})"));
        Answer("auth.authHandler.register", c.reply);
        EXPECT_EQ(Notice("Error"), c.notice) << c.reply;
        EXPECT_EQ(AccountManager::AccountEmail(), "") << c.reply;  // the account stays unsecured
        EXPECT_TRUE(NativePopups::Instance().Open().empty()) << c.reply;
        EXPECT_TRUE(Object("Account Overlay/Secure Account")->ActiveSelf()) << c.reply;  // the form stays
        LoseConnection();  // a fresh connection, so the next request is the only one on it
    }
}

TEST_F(EmailScreensTest, TheResetButtonFollowsTheAddressAndTheServersAnswer) {
    Open(overlay->forgotPassword);
    EXPECT_FALSE(Interactable("Forgot Password/Send Button"));  // an empty field
    // Text before the @ alone is not enough to enable the button; the full address below is.
    Type("Forgot Password/Account", "ann@");
    EXPECT_FALSE(Interactable("Forgot Password/Send Button"));
    Type("Forgot Password/Account", "ann@example.com");
    EXPECT_TRUE(Interactable("Forgot Password/Send Button"));

    // A refusal keeps the button usable for another try.
    ASSERT_TRUE(PlayerInput::Tap("Start Scene/Account Overlay/Forgot Password/Send Button"));
    Steps(1);
    // The connection is kept through this test, so answered requests still count: 1 here, 2 after
    // the second press.
    ASSERT_EQ(RequestsOn("connector.accountHandler.resetPassword").size(), 1u);
    EXPECT_EQ(RequestsOn("connector.accountHandler.resetPassword")[0].body,
              boost::json::parse(R"({"email":"ann@example.com"})"));
    Answer("connector.accountHandler.resetPassword", R"({"code":500})");
    EXPECT_EQ(Notice("Error"), "reset failed");
    EXPECT_TRUE(Interactable("Forgot Password/Send Button"));

    // A sent mail disables it until the view is shown again.
    ASSERT_TRUE(PlayerInput::Tap("Start Scene/Account Overlay/Forgot Password/Send Button"));
    Steps(1);
    ASSERT_EQ(RequestsOn("connector.accountHandler.resetPassword").size(), 2u);
    Answer("connector.accountHandler.resetPassword", R"({"code":200})");
    EXPECT_EQ(Notice("Info"), "reset mail sent");
    EXPECT_FALSE(Interactable("Forgot Password/Send Button"));

    // Shown again after a valid address: the field starts empty, the button is usable (it was
    // judged on the old text), and pressing it only says that there is no address.
    Open(overlay->signIn);
    // Going to another view and back is what shows the form again; staying on it would leave the
    // button disabled after the sent mail.
    Open(overlay->forgotPassword);
    EXPECT_EQ(Find<InputField>("Account Overlay/Forgot Password/Account")->text(), "");
    EXPECT_TRUE(Interactable("Forgot Password/Send Button"));
    ClearNotices();
    ASSERT_TRUE(PlayerInput::Tap("Start Scene/Account Overlay/Forgot Password/Send Button"));
    Steps(1);
    EXPECT_EQ(Notice("Error"), "no address to reset");
    // Still the two earlier requests, so the press with an empty field sent nothing.
    EXPECT_EQ(RequestsOn("connector.accountHandler.resetPassword").size(), 2u);
}

TEST_F(EmailScreensTest, TheTermsLinksOfBothFormsOpenTheirPagesWhenTapped) {
    struct Case {
        const char* label;
        int link;
        const char* page;
    };
    // Link numbers follow the order in the text set in SetUp: 0 is the Terms of Service, 1 the
    // Privacy Policy.
    for (const Case& c : {Case{"Sign In/Terms", 0, "/terms"}, Case{"Sign In/Terms", 1, "/privacy"},
                          Case{"Secure Account/Terms", 0, "/terms"}}) {
        Open(std::string(c.label).starts_with("Sign In") ? overlay->signIn : overlay->secureAccount);
        Text* terms = Find<Text>(std::string("Account Overlay/") + c.label);
        ASSERT_NE(terms, nullptr) << c.label;
        // The tap goes to the link's own place on the screen, so the test covers finding the link
        // under a point as well as opening its page. The point is optional and must be checked
        // before it is used.
        const std::optional<Vector2> at = TextUtilities::LinkScreenPoint(*terms, c.link);
        ASSERT_TRUE(at) << c.label << " " << terms->text;
        // Clears the pages opened by earlier rows, so exactly one is expected after the tap.
        UrlOpener::Instance().Clear();
        InterfaceInput::Tap(*at);
        Steps(1);
        ASSERT_EQ(UrlOpener::Instance().Opened().size(), 1u) << c.label << " " << c.link;
        // Looks for the path inside the opened address, which leaves the host open.
        EXPECT_NE(UrlOpener::Instance().Opened().front().find(c.page), std::string::npos)
            << UrlOpener::Instance().Opened().front();
    }
}

}  // namespace
}  // namespace bluegray::testing
