/*
 * Turns one JSON node of the System tab into a finished message, with its texts, rewards, expiry
 * and either a web link or a store pack, plus the welcome-back letter when the details call for
 * one. The constructor does all of it in one pass, and some steps use what earlier ones found,
 * such as the required version. The client's version and the server's clock are read at that
 * moment, so the claim and expiry flags describe the time of construction. The static version and
 * link checks can also be called on their own.
 */
#include "mail/model/system_message.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>

#include "foundation/format/date_format.hpp"
#include "foundation/text/links.hpp"
#include "foundation/text/string_helpers.hpp"
#include "mail/model/mail_date.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

// The result is a view into the caller's characters and must not outlive them. The cast matters
// because isspace is undefined for negative char values, which bytes of UTF-8 text can be.
std::string_view TrimmedText(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// A whole number of at least 0, blanks around it allowed; 0 for anything else.
std::int32_t WholeNumber(std::string_view text) {
    // Trimming comes first because from_chars accepts no leading blanks. " 42 " gives 42; "42a",
    // "-5" and a number too large for 32 bits give 0, which a caller cannot tell from a real 0.
    text = TrimmedText(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size() && value >= 0 ? value
                                                                                                   : 0;
}

// A date of the server's text form; none for anything else.
std::optional<Clock::TimePoint> StampOf(const JsonNode& node, std::string_view key) {
    const JsonNode* value = mail_json::Member(node, key);
    // Only a JSON string reaches the parser; a date sent as a number gives none.
    if (value == nullptr || !value->is_string()) return std::nullopt;
    return mail_date::ParseStamp(value->get_string());
}

// An unreadable client version gives an empty list, which VersionAtLeast treats as all zeros, so
// any required version above 0 is then not met.
std::vector<std::uint32_t> ClientVersion() {
    using ZOLT::GameSwitcher::GameSwitcherSettings;
    return MailThreadSystemMessage::VersionParts(GameSwitcherSettings::Instance().ActiveGameData().Version);
}

// Seconds with their fraction, as a double, so that they compare directly with ExpireAt.
double ServerNowSeconds() {
    return std::chrono::duration<double>(Clock::ServerNow().time_since_epoch()).count();
}

}  // namespace

// ---- the letter

WelcomeBackLetter::WelcomeBackLetter(const JsonNode& details) {
    PreviousLogin = mail_json::Int(details, "previousLogin");
    if (const JsonNode* kingdom = mail_json::ObjectMember(&details, "kingdom")) {
        CurrentKingdomId = mail_json::Int(*kingdom, "id");
        if (mail_json::Member(*kingdom, "lastWon") != nullptr) {
            // The win is recorded because the member is there; a date that cannot be read leaves
            // KvkLastWon at its default without undoing the win.
            WonKvkInPast = true;
            if (const auto won = StampOf(*kingdom, "lastWon")) KvkLastWon = *won;
        }
    }
    if (const JsonNode* alliance = mail_json::Member(details, "alliance")) {
        // Set before the form of the value is checked, so an "alliance" that is no object still
        // means the player has been in one, with no further detail.
        UserWasNeverInAlliance = false;
        if (alliance->is_object()) {
            // "past" decides between two exclusive forms: with it the player has left, and only
            // the acronym is filled while AllianceId stays 0; without it the id, acronym and last
            // win describe the current alliance.
            if (mail_json::Member(*alliance, "past") != nullptr) {
                UserCurrentlyNotInAlliance = true;
                AllianceAcronym = mail_json::Text(*alliance, "past");
            } else {
                AllianceId = mail_json::Int(*alliance, "id");
                AllianceAcronym = mail_json::Text(*alliance, "acronym");
                if (const JsonNode* won = mail_json::Member(*alliance, "lastWon")) {
                    // A "lastWon" that is no object still counts as a win, leaving rank 0 and an
                    // empty type.
                    LastAllianceEventWon = true;
                    if (won->is_object()) {
                        LastAllianceEventRank = mail_json::Int(*won, "rank");
                        LastAllianceEventType = mail_json::Text(*won, "type");
                    }
                }
            }
        }
    }
    if (const JsonNode* wonder = mail_json::ObjectMember(&details, "superWonderEvent")) {
        if (mail_json::Member(*wonder, "finishAt") != nullptr) {
            IsSuperWonderCurrentlyActive = true;
            if (const auto finish = StampOf(*wonder, "finishAt")) SuperWonderEventDate = *finish;
        }
        // Read after "finishAt" so that it wins when both are present: the event is then not
        // active. If the past date cannot be read, the date taken from "finishAt" remains.
        if (mail_json::Member(*wonder, "pastRun") != nullptr) {
            IsSuperWonderCurrentlyActive = false;
            if (const auto past = StampOf(*wonder, "pastRun")) SuperWonderEventDate = *past;
        }
    }
}

// ---- the message

std::vector<std::uint32_t> MailThreadSystemMessage::VersionParts(std::string_view version) {
    version = TrimmedText(version);
    std::vector<std::uint32_t> parts;
    while (true) {
        const std::size_t dot = version.find('.');
        // Without a further dot, substr takes the rest of the text. "3.10" thus gives "3", then
        // "10", and the loop ends after that last part is stored.
        const std::string_view part = version.substr(0, dot);
        std::uint32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // One bad part discards the whole list, not just itself: "3.x", "3..1" and "3." all give
        // an empty list, and so does a part too large for 32 bits.
        if (part.empty() || error != std::errc{} || end != part.data() + part.size()) return {};
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        version.remove_prefix(dot + 1);
    }
    return parts;
}

bool MailThreadSystemMessage::VersionAtLeast(const std::vector<std::uint32_t>& a,
                                             const std::vector<std::uint32_t>& b) {
    // Runs to the longer list, and the first part that differs decides. {3, 10} against {3, 10, 0}
    // finds no difference and gives true; an empty b is met by any a.
    const std::size_t count = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t x = i < a.size() ? a[i] : 0;
        const std::uint32_t y = i < b.size() ? b[i] : 0;
        if (x != y) return x > y;
    }
    return true;
}

bool MailThreadSystemMessage::IsTrustedLink(std::string_view text) {
    text = TrimmedText(text);
    const Utils::UrlSchemeAndHost address = Utils::GetSchemeAndHost(text);
    // An empty host is refused here because it would equal the empty host of a setting from which
    // none can be read.
    if (address.scheme != "https" || address.host.empty()) return false;
    using ZOLT::GameSwitcher::GameSwitcherSettings;
    const auto& product = GameSwitcherSettings::Instance().ActiveGameData();
    for (const std::string* own : {&product.Website, &product.SupportSiteURL, &product.GooglePlayStoreURL,
                                   &product.AppStoreURL, &product.CrossPromoOneLink}) {
        if (own->empty()) continue;
        // Hosts must be equal as a whole: a longer host that merely contains or ends in a product
        // host does not match. The scheme of the product's own address plays no part.
        if (Utils::GetSchemeAndHost(*own).host == address.host) return true;
    }
    return false;
}

MailThreadSystemMessage::MailThreadSystemMessage(const JsonNode& node) {
    const std::vector<std::uint32_t> clientVersion = ClientVersion();
    if (const JsonNode* details = mail_json::ObjectMember(&node, "details")) {
        if (mail_json::Member(*details, "type") != nullptr) {
            SystemMessageStringType = mail_json::Text(*details, "type");
            IsWelcomeBack = SystemMessageStringType == "welcomeBackLetter";
        }
        // The namespace is spelled out because inside this class the plain name means the member,
        // not the type.
        if (IsWelcomeBack) WelcomeBackLetter = std::make_shared<bluegray::WelcomeBackLetter>(*details);
    }
    ClientType = IsWelcomeBack ? MailThreadReport::ReportType::SystemWelcomeBackMessage
                               : MailThreadReport::ReportType::SystemMessage;
    IsSystemMessage = true;
    ButtonText = texts::Term("CrossPromoButton");
    const std::string link = mail_json::Text(node, "link");

    // Stays empty when the message names no version. CanClaimReward then keeps its initial true,
    // and the button check below passes for every client.
    std::vector<std::uint32_t> required;
    if (mail_json::Member(node, "clientVersionClaimRewards") != nullptr) {
        required = VersionParts(mail_json::Text(node, "clientVersionClaimRewards"));
        CanClaimReward = VersionAtLeast(clientVersion, required);
    }

    Id = mail_json::UInt(node, "id");
    IsRead = mail_json::Bool(node, "read");
    IsRewardClaimed = mail_json::Bool(node, "claimed");
    Body = mail_json::Text(node, "body");

    if (mail_json::Member(node, "buttonText") != nullptr) {
        const std::string key = mail_json::Text(node, "buttonText");
        // Needs the required version read above. A client that already meets it gets the "latest
        // version" text in place of the key's own; an older one falls through to the translation.
        if (key == "AdminMessageType2Button" && VersionAtLeast(clientVersion, required)) {
            ButtonText = texts::Term("AdminMessageHasLatestVersion");
        } else {
            std::string translated = texts::Term(key);
            // A key without a translation falls back to the default button text, so the button is
            // not left blank by it.
            ButtonText = translated.empty() ? texts::Term("CrossPromoButton") : std::move(translated);
        }
    }

    Subject = mail_json::Text(node, "subject");
    Timestamp = tolerant_json::Double(mail_json::Member(node, "timestamp"), "a system message's time");
    TimestampString = Utils::FormatTimestamp(Timestamp);

    if (const JsonNode* expire = mail_json::Member(node, "expireAt"))
        ExpireAt = tolerant_json::Double(expire, "expireAt");
    if (const JsonNode* expire = mail_json::Member(node, "expire_at"))
        ExpireAt = tolerant_json::Double(expire, "expire_at");
    // The limit itself counts as expired: with ExpireAt 1000, a server time of 1000 gives true and
    // 999.5 gives false. The test for above 0 keeps messages without an expiry from expiring at
    // once.
    IsExpired = ExpireAt > 0 && ExpireAt <= ServerNowSeconds();

    if (const JsonNode* items = mail_json::Member(node, "items"); items && items->is_array()) {
        for (const JsonNode& element : items->get_array()) {
            ItemModel item;
            // An element that is no object still adds an item with default fields, so Items keeps
            // the array's length and HasRewards follows that length.
            if (element.is_object()) {
                item.Id = mail_json::Text(element, "id");
                const std::int32_t amount = mail_json::Int(element, "amount");
                // Negative amounts become 0 before the cast, since -1 as an unsigned 64-bit number
                // would be enormous.
                item.Amount = amount > 0 ? static_cast<std::uint64_t>(amount) : 0;
            }
            Items.push_back(std::move(item));
        }
        HasRewards = !Items.empty();
    }

    // A web scheme anywhere in the text claims this branch, so a refused address is not tried as a
    // pack and the message stays Normal with an empty Link.
    if (link.find("http:") != std::string::npos || link.find("https:") != std::string::npos) {
        if (IsTrustedLink(link)) {
            // Stored trimmed, the same form that IsTrustedLink checked.
            Link = std::string(TrimmedText(link));
            MessageType = SystemMessageType::Link;
        } else {
            log::Warn("[mail] system message {} links to {}, which is not one of the game's own https sites",
                      Id, Utils::WithoutQuery(link));
        }
    } else if (link.find("Pack Id:") != std::string::npos || link.find("Pack id:") != std::string::npos) {
        // Lower-casing lets one replacement cover both spellings: "Pack Id: 42" becomes " 42" and
        // then 42. A number that cannot be read leaves PackId 0, yet the message is still a
        // Promotion.
        std::string lower = link;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        PackId = WholeNumber(Utils::ReplaceAll(lower, "pack id:", ""));
        MessageType = SystemMessageType::Promotion;
    }
}

}  // namespace bluegray
