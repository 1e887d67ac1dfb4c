// The two connect windows through which the player links the game account to a sign-in provider:
// Facebook ("Modal - Facebook Connect": the intro with the one-time gold reward, the choice between
// the device's game account and the one already linked to the Facebook account, and its
// confirmation) and Google Play Games ("Modal - Google Connect": the intro, and the questions when
// the Google account already belongs to another game account). Screens of the screen manager, made
// once and kept with the main scene. Main thread only.
//
// Points of attention:
// - Hiding a window through the screen manager always ends in Cancel; a choice left waiting on a
//   window that is not shown (a reply that came while it was away) makes the game start show it
//   again after the next loading (CanOpenModal, ShouldShowView).
// - Hiding the Facebook window before the link finished takes the Facebook link flag back and logs
//   out of Facebook; hiding the Google window of an unlinked account signs out of the service.
// - Names and kingdoms of the other game account come from the server: the labels show them as
//   typed, never as markup.
#pragma once

#include <string>

#include "platform/json/json.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class Text;

enum class FacebookConnectionStatus : int {
    Ready = 0,
    SelectAccount = 1,
    Confirm = 2,
    Failed = 3,
    Cancel = 4,
    Success = 5
};

class UIModalFacebookConnect : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Facebook Connect";
    // The gold of the first Facebook link.
    static constexpr int kGoldReward = 1000;

    Weak<SceneObject> _introView;
    Weak<Text> _goldReward;
    Weak<SceneObject> _goldRewardHolder;
    Weak<Text> _tosValue;
    Weak<Button> _connectButton;
    Weak<SceneObject> _selectAccountView;
    Weak<Text> _mobileUserName;
    Weak<Text> _mobileUserPower;
    Weak<Text> _mobileKingdom;
    Weak<Text> _facebookUserName;
    Weak<Text> _facebookUserPower;
    Weak<Text> _fbKingdom;
    Weak<Button> _selectMobileButton;
    Weak<Button> _selectFacebookButton;
    Weak<SceneObject> _confirmAccountView;
    Weak<Text> _selectedAccountName;
    Weak<Text> _confirmAccountDescription;
    Weak<Text> _confirmAccountInfo1;
    Weak<Text> _confirmAccountInfo2;
    Weak<Image> _fbImage;
    Weak<Image> _mobileImage;
    Weak<Button> _continueButton;
    Weak<SceneObject> _failed;
    Weak<SceneObject> _success;
    Weak<Button> _closeButton;
    bool _isConnected = false;
    FacebookConnectionStatus _status = FacebookConnectionStatus::Ready;
    std::string _facebookName;
    std::string _facebookPower;
    std::string _facebookKingdom;

    // The registered window, or none.
    static UIModalFacebookConnect* Registered();

    void Set(FacebookConnectionStatus status);
    void OnConnectSuccess(const JsonNode* message, bool reloadScene);
    void OnConnectFailed();
    bool CanOpenModal() const;
    void Connect();

    void OnHide() override;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void FillIntro();
    void FillSelect();
    void ShowConfirm(bool facebook);
    static void LogOutOfFacebook();
};

enum class GooglePlayConnectionStatus : int {
    Ready = 0,
    NewGame = 1,
    SwitchAccount = 2,
    LoseAccount = 3,
    Failed = 4,
    Cancel = 5,
    Success = 6
};

class UIModalGooglePlayConnect : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Google Connect";
    // The power above which a newly linked player no longer needs the onboarding.
    static constexpr std::int64_t kOnboardingPower = 37;

    Weak<SceneObject> _introView;
    Weak<Text> _tos;
    Weak<Button> _connectButton;
    Weak<SceneObject> _newGameView;
    Weak<Button> _newGameYesButton;
    Weak<Button> _newGameNoButton;
    Weak<SceneObject> _switchAccountView;
    Weak<Button> _switchYesButton;
    Weak<Button> _switchNoButton;
    Weak<Text> _switchDescription;
    Weak<SceneObject> _loseAccountView;
    Weak<Button> _loseAccountYesButton;
    Weak<Button> _loseAccountNoButton;
    Weak<Button> _closeButton;
    // The Google user id linked to the current game account, as the player data names it; one value
    // for the process, so that it holds before the window is first made.
    static inline std::string GooglePlayUserID;
    GooglePlayConnectionStatus _status = GooglePlayConnectionStatus::Ready;
    bool _showConnectionFailed = false;
    std::string _googlePlayTempUserId;
    std::string _googlePlayName;
    std::string _googlePlayKingdom;
    JsonNode _selectedAccounts;

    // The registered window, or none.
    static UIModalGooglePlayConnect* Registered();

    void SetViews();
    void GooglePlayLoginCallback(const std::string& userId, const std::string& tokenId, int connectionType);
    void LinkGooglePlayAccount(const JsonNode* message, bool reloadScene);
    void SwitchAccounts();
    void Login();
    void ShowSuccessConnectWindow(bool reloadScene);
    void ShowFailedConnectWindow();
    bool ShouldShowView() const;

    void OnHide() override;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    static void FailureToast();
};

// The terms text of both connect windows: the localised sentence with its two links.
std::string ConnectTermsText();

// The display name of a kingdom number as the other game account's reply gives it.
std::string KingdomDisplayName(const std::string& kingdom);

}  // namespace bluegray
