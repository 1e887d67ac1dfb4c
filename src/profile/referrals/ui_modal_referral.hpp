// The profile window's referral sub-dialog (UIModalReferral): the info tab shows the player's own
// code (copied to the clipboard or shared with an invitation text by its buttons), the gold a friend's code
// brings at the player's castle level and the form to enter that code, or, once a referrer is recorded, the
// referrer's card; the referrals tab lists the players who used the own code. The rewards button lists the
// reward table's levels.
//
// Points of attention:
// - Only a 200 reply to a code counts: it records the reply's "referrer" and shows its card; any
//   other code shows the error toast chosen by the server's text (self, limit, else the generic
//   one) and keeps the typed code. The same for the list: only a 200 fills it.
// - Names from the server go through the rich-text escape; the card and rows show "<TAG>name".
// - The gold of a level is the reward table's nearest level (GetReferalGoldForLevel).
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/json/json.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Image;
class InputField;
class RectTransform;
class SceneObject;
class ScrollRect;
class Text;
class Toggle;

namespace referrals {

// "<TAG>name", or the name alone, escaped for rich text.
std::string ShownName(const JsonNode& player);
// The error toast's term for a refused code's "errorMessage".
std::string ErrorTerm(std::string_view errorMessage);
// The invitation text: "InviteMessage" with the code and "<gold> Gold".
std::string ShareText(const std::string& inviteTerm, const std::string& code, std::uint32_t gold);
// GameManager::SaveReferrer: sends the caller's JSON as it is, behind the blocker.
void SaveReferrer(JsonObject data);

class UIReferralsListing : public Component {
  public:
    Weak<Button> _button;
    Weak<Text> _name, _description;
    Weak<Image> _border;
    std::uint64_t _friendId = 0;
    std::string _friendName;

    void Set(const std::string& friendName, const std::string& desc, std::uint64_t friendId, bool isLast);
    void OnSendMail() const;

    static UIReferralsListing* Build(SceneObject& parent, const std::string& name);

  protected:
    void Awake() override;
    void OnEnable() override;
};

class UIModalReferral : public Component {
  public:
    enum class ReferralsTab : std::int32_t { Info = 0, Referrals = 1 };

    Weak<Button> _closeButton;
    Weak<ScrollRect> _scroller;
    Weak<SceneObject> _infoContent, _referralsContent;
    Weak<Text> _ownCode;
    Weak<InputField> _friendCode;
    Weak<Text> _friendCodeShown;
    Weak<Text> _verifyDescription;
    Weak<Button> _copyButton, _shareButton, _verifyButton, _rewardsButton;
    Weak<Toggle> _infoToggle, _referralsToggle;
    Weak<Text> _noReferrals;
    Weak<RectTransform> _listContent;
    Weak<SceneObject> _referrerCard, _verifyForm;
    Weak<UIReferralsListing> _referrerRow;
    ReferralsTab _selectedTab = ReferralsTab::Info;
    std::string _shareText;
    std::uint64_t _referralsAsked = 0;

    void Refresh();
    void SetTabs();
    void SetData();
    void SetContentType();
    void OnSelectTab();
    void CheckInput(const std::string& text);
    void CopyCodeToClipboard();
    // Hands the invitation text to the system's share sheet, through its app chooser.
    void ShareCode();
    void ResetScrollRectContentPosition();
    void SetReferrer();
    void GetReferrals();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The verify form's text: the friend's code's gold for the own castle level.
    void SetVerifyDescription();
    // While shown, a term table that arrives (or a language switch) renews the texts.
    int localizeListener_ = -1;
};

}  // namespace referrals
}  // namespace bluegray
