/*
 * Turns a mail into what its reading pane shows: a text, perhaps a picture, and a row of buttons
 * for the map, copying and a link or the store. Free functions work out the content of a report or
 * a welcome-back letter, and the component puts it on its widgets. Both forms of Set first clear
 * the previous mail with SetDefaults and finish with Layout, which reads the widgets' visibility
 * and so must come last. A system message is also kept in message_, because the badge and the link
 * tap need it after Set has returned. Listeners and the resumed web-shop routine reach the
 * component through weak pointers, so they stop quietly if it is gone.
 */
#include "mail/ui/reports/ui_report_component_description.hpp"

#include <charconv>
#include <exception>
#include <string_view>

#include "foundation/engine/ports.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/text/links.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "mail/mail_actions.hpp"
#include "mail/model/mail_thread.hpp"
#include "mail/model/system_message.hpp"
#include "mail/reports/report_battle.hpp"
#include "mail/reports/report_fort.hpp"
#include "mail/reports/report_notices.hpp"
#include "mail/reports/report_scout.hpp"
#include "mail/reports/report_store_pack.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/ports/commander_names_port.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/crypto/encoding.hpp"
#include "platform/log/log.hpp"
#include "platform/net/web_address.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/standins/url_opener.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/interface_hooks.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/ports/web_shop_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/open_canvas_ui_window_hyperlink.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr float kDescriptionIconSize = 120;
constexpr float kDescriptionButtonRow = 110;
constexpr Color kDescriptionInk{0.1f, 0.08f, 0.06f, 1};
// Settings key whose stored value, if there is one, takes the place of the host derived from the
// game's website in WebShopHost.
constexpr const char* kWebShopHostKey = "webShopHost";

// "<b>" + name + "</b>", or "<b><" + acronym + ">" + name + "</b>" with an acronym; both escaped.
std::string BoldScoutName(const std::string& name, const std::string& acronym) {
    // The angle brackets are added before escaping, so they are escaped with the name and only the
    // outer bold tags act as markup. Name "Ann" with acronym "XY" reads as <XY>Ann in bold.
    const std::string shown = acronym.empty() ? name : "<" + acronym + ">" + name;
    return "<b>" + Utils::EscapeRichText(shown) + "</b>";
}

// The two directions of scouting fill different fields. When the player scouted, the look has a
// map position and no icon; when the player was scouted, it has an icon and no position, so Set
// leaves the map button hidden.
mail::report_views::DescriptionLook ScoutLook(const ReportScout& scout) {
    mail::report_views::DescriptionLook look;
    if (scout.IScouted) {
        const std::string key =
            scout.IsAntiscout ? "AntiScoutScoutReturnedInformation" : "ScoutReturnedInformation";
        look.text = Utils::ReplaceAll(texts::Term(key), "{PLAYER_NAME}",
                                      BoldScoutName(scout.ScoutTargetName, scout.ScoutedAllianceAcronym));
        // The position is stored in its display form with the kingdom included, since GoToMap
        // later hands all three components to the map unchanged.
        look.mapAt = KingdomsHandler::GetDisplayCoordinatesWithKingdomVector(
            GridVector{scout.ScoutCoordinates[0], scout.ScoutCoordinates[1]});
        return look;
    }
    look.icon = "scout_icon";
    look.atlas = "GameAtlas";
    // The tile wording needs both flags, so it is tested first. A report with IsOnTileScout but
    // not IsAntiscout falls through to the plain title.
    const char* key = scout.IsAntiscout && scout.IsOnTileScout ? "AntiScoutTileHaveBeenScoutedReportTitle"
                      : scout.IsAntiscout                      ? "AntiScoutHaveBeenScoutedReportTitle"
                                                               : "HaveBeenScoutedReportTitle";
    look.text = Utils::ReplaceAll(texts::Term(key), "{PLAYER_NAME}",
                                  BoldScoutName(scout.ScouterUserName, scout.ScouterAllianceAcronym));
    return look;
}

// The fold stops at the first type that matches. Classes derived from a listed type match too, and
// a null report matches none.
template <typename... T>
bool IsReportOneOf(const MailThreadReport* report) {
    return ((dynamic_cast<const T*>(report) != nullptr) || ...);
}

// Gathers what the letter's text needs from the running game, so the text reflects the moment of
// reading and not only what the letter carries. It is kept apart from the text building so that
// WelcomeBackText can also be given a ready-made state.
mail::report_views::WelcomeBackState PresentState(const WelcomeBackLetter& letter) {
    const Game& game = Game::Instance();
    mail::report_views::WelcomeBackState state;
    state.displayKingdom = KingdomsHandler::GetDisplayKingdomId(letter.CurrentKingdomId);
    for (const auto& event : game.GameEvents())
        if (event && event->IsKillEvent() && event->State() == GameEvent::EventState::Active)
            state.killEventActive = true;
    for (const auto& boost : game.ActiveBoosts)
        if (boost && boost->IsPeaceShield()) state.peaceShield = true;
    // Without a user the side is None, and the side's name below treats everything other than
    // South as north.
    const PlayerSide side = game.m_User ? game.m_User->GetPlayerSide() : PlayerSide::None;
    const std::string missed = texts::Term("WelcomeBackLetterBodyMessageBodyMissedUpdates");
    const std::string digits = Utils::FindIdInString(missed);
    // The commander's number is taken from the translated text itself. from_chars writes the id
    // only on success, so a text without digits leaves it at 0, just as an overflowing number
    // does.
    std::uint32_t id = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), id);  // too long: no commander
    state.commanderName = Ports::Get<CommanderNamesPort>().CommanderName(id, side);
    state.sideName =
        texts::Term("Side") + " " + texts::Term(side == PlayerSide::South ? "SideSouth" : "SideNorth");
    return state;
}

// Opens the store over the current screen, as a promotion's button does.
Routine ShowStoreOverCurrent() {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) co_return;
    // The failure is caught here because the routine was started from a tap and no caller waits
    // for its result; the screen below simply stays as it was.
    try {
        co_await screens->LoadAndShowScreen<BaseScreen>(store_screens::Store, false);
    } catch (const std::exception& e) {
        log::Warn("[mail] the store did not open: {}", e.what());
    }
}

}  // namespace

namespace mail::report_views {

// The tests run from top to bottom and the first match wins, so a type derived from another listed
// here has to be tested before its base. A null report or an unlisted type yields the default
// look, which Set shows as no text and no icon.
DescriptionLook DescriptionOf(const MailThreadReport* report) {
    DescriptionLook look;
    if (report == nullptr) return look;
    if (const auto* scout = dynamic_cast<const ReportScout*>(report)) return ScoutLook(*scout);
    if (dynamic_cast<const ReportStaminaRefund*>(report) != nullptr) {
        look.icon = "stamina";
        look.atlas = "GameItems";
        look.text = report->GetSubtitle();
    } else if (dynamic_cast<const ReportStorePack*>(report) != nullptr) {
        look.text = report->GetBody();
    } else if (dynamic_cast<const ReportAllianceResearchDonations*>(report) != nullptr) {
        look.text = report->GetSubtitle();
    } else if (const auto* shield = dynamic_cast<const ReportShieldExpiration*>(report)) {
        look.icon = shield->GetIconSprite();
        // The shield's picture is an item's; one the items' atlas lacks is the game atlas's.
        const InterfaceHooks& atlases = InterfaceHooks::Instance();
        // Without an atlasHasSprite hook there is nothing to ask, so the items' atlas is assumed.
        // With the hook, the game atlas is used only when the sprite is reported absent from the
        // items.
        const bool inItems = !atlases.atlasHasSprite || atlases.AtlasHasSprite("GameItems", look.icon);
        look.atlas = inItems ? "GameItems" : "GameAtlas";
        look.text = report->GetSubtitle() + " <b>" + report->GetBody() + "</b>";
    } else if (IsReportOneOf<ReportShopEventReward, ReportShopEventExchange, ReportUnlockedAllianceResearch>(
                   report)) {
        look.text = report->GetSubtitle();
    } else if (IsReportOneOf<ReportMonsterAttack, ReportFort, ReportBattle>(report)) {
        look.text = report->GetBody();
    } else if (const auto* supply = dynamic_cast<const ReportSupplyExpiration*>(report)) {
        look.icon = supply->GetIconSprite();
        look.atlas = "HeroEquipmentAtlas";
        look.text = report->GetBody();
    } else if (dynamic_cast<const ReportAllianceGiftLevel*>(report) != nullptr) {
        look.icon = ReportAllianceGiftLevel::GetIconSprite();
        look.atlas = "GameAtlas";
        look.text = report->GetSubtitle();
    } else if (IsReportOneOf<ReportKingTax, ReportInvite, ReportPendingBuyForAFriend,
                             ReportBuyForAFriendResult>(report)) {
        look.text = report->GetBody();
    } else if (IsReportOneOf<ReportAvAMatchmaking, ReportActivatedAllianceExpertise>(report)) {
        look.text = report->GetBody();
        // Only this branch asks for tappable links; Set passes the flag to the hyperlink handler,
        // which is off for the other reports.
        look.links = true;
    }
    return look;
}

// The letter is checked before PresentState is called, because the call dereferences it.
std::string WelcomeBackText(const MailThreadSystemMessage& message) {
    if (!message.WelcomeBackLetter) return {};
    return WelcomeBackText(message, PresentState(*message.WelcomeBackLetter));
}

// Builds the letter from translated templates by replacing their marks. Three alliance cases run
// through it: a player never in an alliance gets no acronym, id 0 and no alliance line; one who
// left keeps the acronym but also gets id 0 and no line; a current member gets all three. A
// message without a letter gives an empty string.
std::string WelcomeBackText(const MailThreadSystemMessage& message, const WelcomeBackState& state) {
    if (!message.WelcomeBackLetter) return {};
    const WelcomeBackLetter& letter = *message.WelcomeBackLetter;
    // The acronym goes into rich text, so it is escaped once here, before it is used in the
    // alliance line and the actions line.
    const std::string acronym =
        letter.UserWasNeverInAlliance ? std::string() : Utils::EscapeRichText(letter.AllianceAcronym);
    const std::int32_t allianceId =
        letter.UserWasNeverInAlliance || letter.UserCurrentlyNotInAlliance ? 0 : letter.AllianceId;
    const std::string kingdom = std::to_string(state.displayKingdom);
    std::string kingdomLine;
    // The date mark is filled only in the variant for a past win; the other variant takes just the
    // kingdom's number.
    if (letter.WonKvkInPast) {
        kingdomLine = Utils::ReplaceAll(texts::Term("WelcomeBackLetterMessageBodyStatusKingdomEventYes"),
                                        "{kingdom_number}", kingdom);
        kingdomLine = Utils::ReplaceAll(std::move(kingdomLine), "{kingdom_event_date}",
                                        Utils::FormatTimeDayMonthYearToLocalFromDateTime(letter.KvkLastWon));
    } else {
        kingdomLine = Utils::ReplaceAll(texts::Term("WelcomeBackLetterMessageBodyStatusKingdomEventNo"),
                                        "{kingdom_number}", kingdom);
    }
    // Stays empty for a player who has no alliance now, which drops the line from the text. The
    // rank is filled in only if the last alliance event was won.
    std::string allianceLine;
    if (!letter.UserWasNeverInAlliance && !letter.UserCurrentlyNotInAlliance) {
        if (letter.LastAllianceEventWon)
            allianceLine = Utils::ReplaceAll(
                Utils::ReplaceAll(texts::Term("WelcomeBackLetterMessageBodyStatusRankedAlliance"),
                                  "{ALLIANCE_ACRONYM}", acronym),
                "{rank}", std::to_string(letter.LastAllianceEventRank));
        else
            allianceLine = Utils::ReplaceAll(texts::Term("WelcomeBackLetterMessageBodyStatusUnankedAlliance"),
                                             "{ALLIANCE_ACRONYM}", acronym);
    }
    std::string actionsLine =
        letter.UserWasNeverInAlliance       ? texts::Term("WelcomeBackLetterMessageBodyActionsNeverAlliance")
        : letter.UserCurrentlyNotInAlliance ? texts::Term("WelcomeBackLetterMessageBodyActionsNoAlliance")
                                            : texts::Term("WelcomeBackLetterMessageBodyActionsYesAlliance");
    if (!letter.UserWasNeverInAlliance)
        actionsLine = Utils::ReplaceAll(std::move(actionsLine), "{ALLIANCE_ACRONYM}", acronym);
    actionsLine = Utils::ReplaceAll(std::move(actionsLine), "{ALLIANCE_ID}", std::to_string(allianceId));
    const std::string eventsLine = state.killEventActive && !state.peaceShield
                                       ? texts::Term("WelcomeBackLetterMessageBodyActionsNoEvents")
                                       : texts::Term("WelcomeBackLetterMessageBodyActionsYesEvents");
    std::string missed = texts::Term("WelcomeBackLetterBodyMessageBodyMissedUpdates");
    missed = Utils::ReplaceAll(std::move(missed), "{id=" + Utils::FindIdInString(missed) + "}",
                               Utils::EscapeRichText(state.commanderName));
    missed = Utils::ReplaceAll(std::move(missed), "{side}", state.sideName);
    const std::string intro = Utils::ReplaceAll(texts::Term("WelcomeBackLetterMessageBodyStatusIntro"),
                                                "{days}", std::to_string(letter.PreviousLogin));
    const std::string nl = "\n";
    // The intro, kingdom and alliance parts are joined with no separator, so any space or line
    // break between them has to come from the translated texts. The later sections are set apart
    // here.
    return nl + intro + kingdomLine + allianceLine + nl + nl + missed + nl + nl +
           texts::Term("WelcomeBackLetterMessageBodyActionsTitle") + nl + nl + actionsLine + nl + eventsLine +
           nl + texts::Term("WelcomeBackLetterMessageBodyActionsPacks") + nl;
}

// Both ids are in the key, so two players sharing the same settings each keep their own mark for a
// message. Player 7 and message 42 give "systemMessageLinkClicked_7_42".
std::string LinkClickedKey(std::uint32_t messageId) {
    return "systemMessageLinkClicked_" + std::to_string(mail_json::OwnPlayerId()) + "_" +
           std::to_string(messageId);
}

// Only the presence of the key counts, not its value. A message without a link never has a badge.
bool HasNotification(const MailThreadSystemMessage& message) {
    return !message.Link.empty() && !Settings::Instance().HasKey(LinkClickedKey(message.Id));
}

// The URL-safe alphabet without padding lets the result stand as a query value: it holds no plus,
// slash or equals sign that would need escaping.
std::string WebShopAuthValue(const std::string& playerName, const std::string& token) {
    return crypto::Base64UrlNoPadding("u=" + playerName + "&t=" + token);
}

// Gives the address to open, or nothing if a condition fails. The host must match exactly, so a
// subdomain of the expected host is refused, and a token whose expiry equals now already counts as
// expired. These checks come before the token is attached, so it goes only to an https link on the
// expected host.
std::optional<std::string> WebShopLink(const std::string& link, const std::string& webShopHost,
                                       const std::string& playerName, const std::string& token,
                                       Clock::TimePoint tokenExpiry, Clock::TimePoint now) {
    if (token.empty() || tokenExpiry <= now || webShopHost.empty()) return std::nullopt;
    const auto parsed = ParseWebAddress(link);
    if (!parsed || parsed->scheme != "https" || parsed->host != webShopHost) return std::nullopt;
    // The link must end in a bare parameter name, because the equals sign and the value are put at
    // its very end: "/shop?redirect" becomes "/shop?redirect=" followed by the encoded value.
    return link + "=" + WebShopAuthValue(playerName, token);
}

std::string WebShopHost() {
    // The product's own website, as the system messages' links are checked against it.
    using ZOLT::GameSwitcher::GameSwitcherSettings;
    const std::string& website = GameSwitcherSettings::Instance().ActiveGameData().Website;
    // The stored setting comes first; the host of the website serves as the default.
    return Settings::Instance().GetString(kWebShopHostKey, Utils::GetSchemeAndHost(website).host);
}

}  // namespace mail::report_views

// Binds only the buttons whose action is the same for every mail. The generic button's listener
// depends on the message's type, so Set attaches it for each message.
void UIReportComponentDescription::BindParts() {
    const Weak<UIReportComponentDescription> self(this);
    if (ScaleButton* map = _goToMapBtn.Get())
        map->onClick.AddListener([self] {
            if (UIReportComponentDescription* description = self.Get()) description->GoToMap();
        });
    if (ScaleButton* copy = _copyButton.Get())
        copy->onClick.AddListener([self] {
            if (UIReportComponentDescription* description = self.Get()) description->OnCopy();
        });
}

// The component is used again for one mail after another, so whatever a mail may switch on is
// switched off here. Resetting message_ also makes OnLinkClicked do nothing and RefreshBadge hide
// the dot until a new system message is set.
void UIReportComponentDescription::SetDefaults() {
    message_.reset();
    views::Show(_goToMapBtn, false);
    views::Show(_copyButton, false);
    views::Show(_icon, false);
    views::Show(_genericButton, false);
    views::SetText(_text, "");
    if (OpenCanvasUIWindowHyperlink* links = _hyperlink.Get()) links->SetEnabled(false);
}

// Shows a report. The pointer is not kept: the text, the sprite names and the map position are
// taken over during the call.
void UIReportComponentDescription::Set(const MailThreadReport* report) {
    SetDefaults();
    const mail::report_views::DescriptionLook look = mail::report_views::DescriptionOf(report);
    views::SetText(_text, look.text);
    // A look without an icon leaves the picture hidden, and Layout then gives the text the full
    // width.
    if (Image* icon = _icon.Get(); icon != nullptr && !look.icon.empty()) {
        icon->spriteName = look.icon;
        icon->atlasName = look.atlas;
        icon->Object().SetActive(true);
    }
    if (OpenCanvasUIWindowHyperlink* links = _hyperlink.Get()) links->SetEnabled(look.links);
    // The coordinates are stored before the button is shown, so a visible map button has the
    // position of the current report.
    if (look.mapAt) {
        _goToMapCoords = *look.mapAt;
        views::Show(_goToMapBtn, true);
    }
    Layout();
}

// Shows a system message. A null message leaves the cleared state. Each way out calls Layout,
// since the set of visible buttons may have changed on all of them.
void UIReportComponentDescription::Set(const std::shared_ptr<MailThreadSystemMessage>& message) {
    SetDefaults();
    if (!message) return Layout();
    // Shared ownership keeps the message alive for a tap that comes long after this call.
    message_ = message;
    views::Show(_copyButton, true);
    if (message->IsWelcomeBack) {
        views::Show(_genericButton, false);
        if (OpenCanvasUIWindowHyperlink* links = _hyperlink.Get()) links->SetEnabled(true);
        SetWelcomeBackMessage(*message);
        return Layout();
    }
    // The body is shown as plain text: its tags are escaped and the link handler stays off. The
    // welcome-back text above is built from the game's own templates instead, so its tags and
    // links work.
    views::SetText(_text, Utils::EscapeRichText(message->Body));
    ScaleButton* button = _genericButton.Get();
    if (button == nullptr || _genericButtonLabel.Get() == nullptr) return Layout();
    views::SetText(_genericButtonLabel, Utils::EscapeRichText(message->ButtonText));
    // Listeners add up, so without this a tap would also run the actions of messages shown
    // earlier.
    button->onClick.RemoveAllListeners();
    using Type = MailThreadSystemMessage::SystemMessageType;
    button->Object().SetActive(message->MessageType == Type::Link || message->MessageType == Type::Promotion);
    const Weak<UIReportComponentDescription> self(this);
    if (message->MessageType == Type::Promotion) {
        // Copied out so that the listener depends on neither the message nor message_, which a
        // later Set replaces.
        const std::int32_t packId = message->PackId;
        button->onClick.AddListener([self, packId] {
            UIReportComponentDescription* description = self.Get();
            if (description == nullptr) return;
            Ports::Get<GameControllerPort>().LogEnterStoreFromSystemMessage(packId);
            description->StartRoutine(ShowStoreOverCurrent());
        });
    } else if (message->MessageType == Type::Link) {
        // Needs message_ to be set already. Promotions need no such call, but the dot is a child
        // of the button and is hidden along with it for other types.
        RefreshBadge();
        button->onClick.AddListener([self] {
            if (UIReportComponentDescription* description = self.Get()) description->OnLinkClicked();
        });
    }
    Layout();
}

void UIReportComponentDescription::SetWelcomeBackMessage(const MailThreadSystemMessage& message) {
    views::SetText(_text, mail::report_views::WelcomeBackText(message));
}

// Called when a link message is shown and again after its link is tapped; without a message the
// dot is hidden.
void UIReportComponentDescription::RefreshBadge() {
    UIComponentRedDot* dot = _redDot.Get();
    if (dot == nullptr) return;
    dot->ToggleVisibility(message_ != nullptr && mail::report_views::HasNotification(*message_), "!", true,
                          false);
}

// Opens the link and records the tap. The key has to be written before RefreshBadge, which looks
// it up to decide whether the dot stays. It is the tap that is recorded, so the dot goes even
// while the web shop's token is still being fetched.
void UIReportComponentDescription::OnLinkClicked() {
    if (!message_ || message_->Link.empty()) return;
    const std::string link = message_->Link;
    // A link containing "?redirect" waits for a value from OpenWebShopLink; one without it opens
    // as it is.
    if (link.find("?redirect") != std::string::npos)
        StartRoutine(OpenWebShopLink(link));
    else
        Utils::OpenURL(link);
    Ports::Get<GameControllerPort>().LogMetric("systemMessageLinkClicked", {{"link", link}});
    Settings& settings = Settings::Instance();
    settings.SetString(mail::report_views::LinkClickedKey(message_->Id), std::to_string(message_->Id));
    settings.Save();
    RefreshBadge();
}

// Fetches a token, completes the link with it and opens the result. The link is taken by value
// because the routine outlives the caller's string.
Routine UIReportComponentDescription::OpenWebShopLink(std::string link) {
    // The button is disabled during the wait so that a second tap cannot start another fetch.
    views::SetInteractable(Weak<Button>(_genericButton.Get()), false);
    const Weak<UIReportComponentDescription> self(this);
    std::optional<WebShopToken> token;
    // A failed fetch leaves the token empty instead of ending the routine, so the button is still
    // enabled again and the player still sees the message below.
    try {
        token = co_await Ports::Get<WebShopPort>().GetWebShopToken();
    } catch (const std::exception& e) {
        log::Warn("[mail] the web-shop token was not fetched: {}", e.what());
    }
    // The component may have been destroyed during the wait, so it is looked up again, and from
    // here on members are reached through this pointer and not through this.
    UIReportComponentDescription* description = self.Get();
    if (description == nullptr) co_return;
    views::SetInteractable(Weak<Button>(description->_genericButton.Get()), true);
    const auto& user = Game::Instance().m_User;
    // The expiry is compared with the server's time, so a wrong device clock does not affect the
    // check.
    const std::optional<std::string> address =
        token ? mail::report_views::WebShopLink(link, mail::report_views::WebShopHost(),
                                                user ? user->Name : std::string(), token->Token,
                                                token->ExpireAt, Clock::ServerNow())
              : std::nullopt;
    if (!address) {
        // The log tells the two causes apart and leaves out the link's query, while the player
        // sees the same message for both.
        if (!token)
            log::Warn("[mail] the web shop does not open for {}: no web-shop token",
                      Utils::WithoutQuery(link));
        else
            log::Warn(
                "[mail] the web shop does not open for {}: the token has expired, or the link is not on "
                "the web shop's host \"{}\"",
                Utils::WithoutQuery(link), mail::report_views::WebShopHost());
        mail::MailActions::Toast(texts::Term("Error"), texts::Term("PleaseTryAgainLater"), "_empty");
        co_return;
    }
    UrlOpener::Instance().Open(*address);
}

void UIReportComponentDescription::OnCopy() {
    const Text* text = _text.Get();
    if (text == nullptr) return;
    Clipboard::Instance().SetText(text->text);
    mail::MailActions::Toast(texts::Term("CoordinatesCopiedConfirmationTitle"),
                             "Message copied to clipboard!", "_empty");
}

// The casts cut off any fraction toward zero. The coordinates are those stored by the last report
// that had a position.
void UIReportComponentDescription::GoToMap() {
    Ports::Get<MapPort>().GoToMapCoordinates(static_cast<int>(_goToMapCoords.x),
                                             static_cast<int>(_goToMapCoords.y),
                                             static_cast<int>(_goToMapCoords.z));
}

// Divides the frame among the text, the picture and the buttons, from what is active now; a change
// of visibility afterwards needs another call. ActiveSelf ignores the parents, so the result is
// right even while the whole view is hidden.
void UIReportComponentDescription::Layout() {
    auto* frame = GetComponent<RectTransform>();
    Text* text = _text.Get();
    if (frame == nullptr || text == nullptr) return;
    const Vector2 size = frame->sizeDelta;
    const bool icon = _icon.Get() != nullptr && _icon.Get()->Object().ActiveSelf();
    bool buttons = false;
    for (const auto* button : {&_goToMapBtn, &_copyButton, &_genericButton})
        buttons = buttons || (button->Get() != nullptr && button->Get()->Object().ActiveSelf());
    auto* rect = text->Object().GetComponent<RectTransform>();
    // Positions are measured from the frame's centre, so the text moves by half of what it gives
    // up. In an 800 by 600 frame with icon and buttons, left is 140 and bottom 110: the text
    // becomes 660 by 490, moved by 70 and 55.
    const float left = icon ? kDescriptionIconSize + 20 : 0;
    const float bottom = buttons ? kDescriptionButtonRow : 0;
    rect->sizeDelta = {size.x - left, size.y - bottom};
    rect->anchoredPosition = {left / 2, bottom / 2};
    if (Image* picture = _icon.Get())
        if (auto* at = picture->Object().GetComponent<RectTransform>())
            at->anchoredPosition = {-size.x / 2 + kDescriptionIconSize / 2,
                                    size.y / 2 - kDescriptionIconSize / 2};
    // The shown buttons stand in one row at the foot, from the right.
    float x = size.x / 2;
    // x is the right edge still free. At a width of 800 with copy (220) and map (240) shown, x
    // starts at 400: copy is centred at 290, the free edge becomes 160, and map is centred at 40.
    // A hidden button is skipped before x moves, so it leaves no gap.
    for (const auto* weak : {&_genericButton, &_copyButton, &_goToMapBtn}) {
        ScaleButton* button = weak->Get();
        if (button == nullptr || !button->Object().ActiveSelf()) continue;
        auto* at = button->Object().GetComponent<RectTransform>();
        x -= at->sizeDelta.x / 2;
        at->anchoredPosition = {x, -size.y / 2 + kDescriptionButtonRow / 2};
        x -= at->sizeDelta.x / 2 + 20;
    }
}

// Makes the widgets under the parent and returns the component, which keeps only weak references
// to them. The buttons get no position here because Layout places them once a mail is set.
UIReportComponentDescription* UIReportComponentDescription::Build(SceneObject& parent, float width,
                                                                  float height) {
    SceneObject* root = views::MakeRect("Description", &parent, {width, height});
    auto* description = root->AddComponent<UIReportComponentDescription>();
    Text* text = views::Label("Text", root, {width, height}, {}, 30, kDescriptionInk);
    text->alignment = Text::Alignment::TopLeft;
    // Lets a long body shrink from 30 down to 16 to fit the rectangle that Layout leaves for it.
    text->enableAutoSizing = true;
    text->fontSizeMax = 30;
    text->fontSizeMin = 16;
    description->_text = Weak<Text>(text);
    // Taps on the text's links open their targets while the handler is enabled: the text takes
    // touches for them (a drag that starts on it still moves the view's scroll).
    text->raycastTarget = true;
    auto* links = text->Object().AddComponent<OpenCanvasUIWindowHyperlink>();
    links->m_richText = Weak<Text>(text);
    links->SetEnabled(false);
    description->_hyperlink = Weak<OpenCanvasUIWindowHyperlink>(links);
    Image* icon = views::Picture("Icon", root, {kDescriptionIconSize, kDescriptionIconSize}, {});
    icon->Object().SetActive(false);
    description->_icon = Weak<Image>(icon);
    description->_goToMapBtn = Weak<ScaleButton>(
        views::MakeButton<ScaleButton>("Go To Map", root, {240, 90}, {}, views::TermKey{"GoToMap"}, 28));
    description->_copyButton = Weak<ScaleButton>(
        views::MakeButton<ScaleButton>("Copy", root, {220, 90}, {}, views::TermKey{"Copy"}, 28));
    ScaleButton* generic = views::MakeButton<ScaleButton>("Link", root, {320, 90}, {}, std::string(), 28);
    description->_genericButton = Weak<ScaleButton>(generic);
    // The caption is kept separately because its wording comes from each message's ButtonText.
    description->_genericButtonLabel = Weak<Text>(views::Caption(generic));
    // As a child of the button, the dot moves and hides with it. The offset of 150 and 35 puts it
    // near the top right corner, since the button reaches 160 and 45 from its centre.
    SceneObject* dotObject = views::MakeRect("Dot", &generic->Object(), {50, 50}, {150, 35});
    dotObject->AddComponent<Canvas>();
    dotObject->AddComponent<Image>()->spriteName = "red_dot";
    auto* dot = dotObject->AddComponent<UIComponentRedDot>();
    dot->_rectTransform = Weak<RectTransform>(dotObject->GetComponent<RectTransform>());
    dot->_canvas = Weak<Canvas>(dotObject->GetComponent<Canvas>());
    Text* mark = views::Label("Count", dotObject, {50, 50}, {}, 24);
    mark->alignment = Text::Alignment::Center;
    dot->_label = Weak<Text>(mark);
    description->_redDot = Weak<UIComponentRedDot>(dot);
    // Hidden until a mail is set, so an unused component shows no buttons.
    for (const auto* button :
         {&description->_goToMapBtn, &description->_copyButton, &description->_genericButton})
        button->Get()->Object().SetActive(false);
    // Has to follow the assignments above: BindParts skips a button whose reference is still
    // empty, and that button would then do nothing when tapped.
    description->BindParts();
    return description;
}

}  // namespace bluegray
