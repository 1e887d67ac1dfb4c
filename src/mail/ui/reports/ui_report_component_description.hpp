// The opening part of every report view: the text of the report or system message with its
// optional icon, a button that moves the map to a scout's position, a button that copies the text,
// and for a system message a button that follows its link (with a "!" badge until the link was
// followed once on this device) or opens the store. A web-shop link ("?redirect") is followed with
// the player's name and a fresh web-shop token in its query. The welcome-back letter's text is
// composed from the letter's facts and the player's present state.
//
// Points of attention:
// - A web-shop token is added only to an https link on the configured web-shop host, and only a
//   token that has not expired; otherwise nothing opens and a toast tells the player. Neither the
//   token nor the link's query reaches a log.
// - Names and acronyms from the server go through the rich-text escape before their markup.
// - The link-followed mark is kept per logged-in user and message id in the local settings.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/state/grid_vector.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Image;
class MailThreadReport;
class MailThreadSystemMessage;
class OpenCanvasUIWindowHyperlink;
class ScaleButton;
class SceneObject;
class Text;
class UIComponentRedDot;

namespace mail::report_views {

// What the description shows of a report: the icon's sprite (empty: none), the text, whether the
// text's links open their targets, and the displayed coordinates and kingdom the map button goes to
// (none: no map button).
struct DescriptionLook {
    std::string icon;
    std::string atlas;  // the atlas the icon comes from
    std::string text;
    bool links = false;
    std::optional<GridVector3> mapAt;
};
DescriptionLook DescriptionOf(const MailThreadReport* report);

// The facts of the player's present state the welcome-back letter tells of.
struct WelcomeBackState {
    std::int32_t displayKingdom = 0;
    bool killEventActive = false;
    bool peaceShield = false;
    std::string commanderName;  // of the commander the missed-updates line names
    std::string sideName;       // localised, "Side" followed by the side's name
};
// The letter's text; the state as the game holds it now when none is given.
std::string WelcomeBackText(const MailThreadSystemMessage& message);
std::string WelcomeBackText(const MailThreadSystemMessage& message, const WelcomeBackState& state);

// The settings key of a followed system-message link of the logged-in player.
std::string LinkClickedKey(std::uint32_t messageId);
// Whether the message's link has not been followed yet on this device.
bool HasNotification(const MailThreadSystemMessage& message);

// The web shop's sign-in value: "u=" + name + "&t=" + token, in URL-safe Base64 without padding.
std::string WebShopAuthValue(const std::string& playerName, const std::string& token);
// The web-shop address to open for `link`: link + "=" + the sign-in value; none when the link is
// no https address on `webShopHost`, or the token is empty or has expired at `now`.
std::optional<std::string> WebShopLink(const std::string& link, const std::string& webShopHost,
                                       const std::string& playerName, const std::string& token,
                                       Clock::TimePoint tokenExpiry, Clock::TimePoint now);
// The configured web-shop host (the setting "webShopHost", else the host of the product's website).
std::string WebShopHost();

}  // namespace mail::report_views

class UIReportComponentDescription final : public Component {
  public:
    Weak<Text> _text;
    Weak<Image> _icon;
    Weak<ScaleButton> _goToMapBtn, _copyButton, _genericButton;
    Weak<Text> _genericButtonLabel;
    Weak<UIComponentRedDot> _redDot;
    Weak<OpenCanvasUIWindowHyperlink> _hyperlink;
    GridVector3 _goToMapCoords;

    void SetDefaults();
    // The report form; a null report leaves the defaults.
    void Set(const MailThreadReport* report);
    // The system-message form.
    void Set(const std::shared_ptr<MailThreadSystemMessage>& message);
    void SetWelcomeBackMessage(const MailThreadSystemMessage& message);
    void OnCopy();
    void GoToMap();
    // The generic button's tap on a link message: follows the link and marks it followed.
    void OnLinkClicked();
    // Fits the text beside the icon and above the buttons in the component's frame.
    void Layout();

    static UIReportComponentDescription* Build(SceneObject& parent, float width, float height);

  protected:
    // Binds the map and copy buttons; Build calls it once the parts are set.
    void BindParts();

  private:
    Routine OpenWebShopLink(std::string link);
    void RefreshBadge();
    std::shared_ptr<MailThreadSystemMessage> message_;
};

}  // namespace bluegray
