/*
 * Decides which social links can still be claimed, which pages may open, and carries a claim from
 * the tap to its toast. Marks come from two places, the login data through ReadCollected and a
 * successful reply through AfterClaim, and both land on the link objects held by the controller.
 * Requests run as routines on the host that the game controller port supplies, so without a host
 * nothing is sent.
 */
#include "profile/social/social_links.hpp"

#include <cctype>
#include <utility>

#include "city/ports/city_buildings_port.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/request_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/client_context.hpp"
#include "items/ports/attribution_port.hpp"
#include "model/state/texts.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/net/web_address.hpp"
#include "platform/scene/component.hpp"
#include "platform/standins/url_opener.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::social_links {
namespace {

// The networks' own hosts; their sub-domains ("www.", "m.") are theirs too.
constexpr std::string_view kNetworkHosts[] = {
    "discord.gg", "discord.com", "facebook.com", "fb.com",      "instagram.com",
    "tiktok.com", "twitter.com", "x.com",        "youtube.com", "youtu.be",
};

bool IsHostOrSubdomain(std::string_view host, std::string_view allowed) {
    if (allowed.empty() || host.size() < allowed.size()) return false;
    if (host == allowed) return true;
    return host.size() > allowed.size() && host.ends_with(allowed) &&
           host[host.size() - allowed.size() - 1] == '.';
}

void Toast(const std::string& title, const std::string& text, const std::string& icon) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

// The key is taken by value because the routine outlives its caller: a reference could dangle once
// the request is awaited.
Routine IClaimSocialLinkReward(std::string key, std::uint32_t gold) {
    JsonObject body;
    body["linkId"] = key;
    Response response;
    co_await RequestManager::Instance().Send(kClaimRoute, std::move(body), response);
    // The controller is looked up after the wait, since it may have gone meanwhile; then the reply
    // is only logged, with no toast and no mark.
    if (GameManager* controller = GameManager::Instance()) {
        AfterClaim(response.Code(), key, gold, controller->socialLinks);
    } else {
        log::Warn("[social links] the claim of \"{}\" ended without a controller", key);
    }
    co_await NextFrame{};
}

Routine ICollectSecretGift(std::function<void(std::int32_t)> done) {
    Response response;
    co_await RequestManager::Instance().Send(kSecretGiftRoute, JsonObject{}, response);
    if (done) done(response.Code());
}

Component* RoutineHost(std::string_view what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) log::Error("[social links] no routine host: {} was not sent", what);
    return host;
}

}  // namespace

// Only the presence of a key counts, not its value. A link whose key is absent keeps its state, so
// this never takes a mark back.
void MarkCollected(const JsonObject& collected, Links& links) {
    for (const auto& link : links) {
        if (link && collected.contains(link->SocialKey)) link->UpdateCollectedStatus();
    }
}

void ReadCollected(const LoginValue& value) {
    const JsonObject& collected = value.Object();
    GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    if (controller != nullptr) MarkCollected(collected, controller->socialLinks);
}

// Returns a reference to the controller's own list, not a copy, so do not keep it beyond the
// controller's life. The static empty list gives callers something to walk when there is no
// controller.
const Links& ConfiguredLinks() {
    static const Links kNone;
    GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    return controller != nullptr ? controller->socialLinks : kNone;
}

std::int32_t CastleLevel() {
    return Ports::Get<CityBuildingsPort>().GetBuildingLevel(1);
}

// With the castle at level 4 the answer is false whatever the links hold; at level 5 one
// uncollected link is enough, and an empty list gives false.
bool CanShowSocialLinksNotification(std::int32_t castleLevel, const Links& links) {
    if (castleLevel < kBadgeCastleLevel) return false;
    for (const auto& link : links) {
        if (link && !link->IsCollected) return true;
    }
    return false;
}

bool CanShowSocialLinksNotification() {
    return CanShowSocialLinksNotification(CastleLevel(), ConfiguredLinks());
}

// The scheme is checked first, then the networks' hosts, then the product's website. An accepted
// address is returned exactly as it came in, not rebuilt from its parsed parts.
std::optional<std::string> SafePageAddress(std::string_view url) {
    const auto address = ParseWebAddress(url);
    if (!address || address->scheme != "https" || address->host.empty()) {
        log::Warn("[social links] a page address that is not https was not opened");
        return std::nullopt;
    }
    for (std::string_view host : kNetworkHosts) {
        if (IsHostOrSubdomain(address->host, host)) return std::string(url);
    }
    const auto website = ParseWebAddress(ClientContext::Product().Website);
    // The website must match host for host: unlike the networks, its sub-domains are refused. The
    // empty check keeps a product without a website from matching anything.
    if (website && !website->host.empty() && address->host == website->host) return std::string(url);
    log::Warn("[social links] a page on the host \"{}\" is not allowed: not opened", address->host);
    return std::nullopt;
}

void OpenPage(const SocialLink& link) {
    if (const auto address = SafePageAddress(link.Link)) UrlOpener::Instance().Open(*address);
}

std::string ClaimToastTitle(std::string_view key) {
    std::string title(key);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes. "discord" becomes "Discord"; an empty key is left
    // alone.
    if (!title.empty()) title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
    return title + " " + texts::Term("WinnerPrizeModalTitle");
}

std::string GoldText(std::uint32_t gold) {
    return std::to_string(gold) + " " + texts::Term("Gold");
}

void ClaimSocialLinkReward(const std::string& key, std::uint32_t gold) {
    if (Component* host = RoutineHost("the claim")) host->StartRoutine(IClaimSocialLinkReward(key, gold));
}

// Takes the links as a parameter, so it can run without a controller. A failed code returns before
// anything is marked, which leaves the link open for another try.
void AfterClaim(std::int32_t code, const std::string& key, std::uint32_t gold, Links& links) {
    if (code != Response::OK) {
        Toast(texts::Term("Error"), texts::Term("Error"), "error_icon");
        return;
    }
    for (const auto& link : links) {
        if (link && link->SocialKey == key) {
            link->UpdateCollectedStatus();
            break;
        }
    }
    // Raised after the mark, because the dialog's listener rebuilds its rows from the links'
    // collected state; the other way round the row would still offer the claim.
    GameManager::UpdateSocialLinks.Invoke();
    Toast(ClaimToastTitle(key), GoldText(gold), "advisor_circle");
    Ports::Get<AttributionPort>().TrackEvent("claimGoldSocialLink");
}

// The callback gets the reply's code whether it is a success or not, but is not called when there
// is no routine host.
void CollectSecretGift(std::function<void(std::int32_t code)> done) {
    if (Component* host = RoutineHost("the secret gift"))
        host->StartRoutine(ICollectSecretGift(std::move(done)));
}

}  // namespace bluegray::social_links
