// The configured social-network pages with their one-time gold reward: the badge rule, the pages a
// link may open, the claim and the secret-gift request.
//
// Points of attention:
// - A page opens only over https on a host of the networks' own (or a sub-domain of one) or the
//   product's website; any other address (intent:, file:, javascript:, another host) is refused
//   and logged, and nothing is appended to it.
// - A claim opens the page at once and marks the link only on a 200 reply; any other code, 0
//   included, leaves the link claimable and shows the error toast.
// - The gold itself comes from the server; the claim only marks the link and tells the player.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/game_manager_records.hpp"
#include "model/state/login_data_readers.hpp"
#include "platform/json/json.hpp"

namespace bluegray::social_links {

inline constexpr const char* kClaimRoute = "city.trackingHandler.socialLink";
inline constexpr const char* kSecretGiftRoute = "city.cityHandler.collectSecretGift";
inline constexpr std::int32_t kBadgeCastleLevel = 5;

using Links = std::vector<std::shared_ptr<SocialLink>>;

// The player data's "socialLinks" (an object whose keys are the networks already claimed): marks
// every configured link whose key is there; read at login_places::player::SocialLinks.
inline constexpr const char* kCollectedKey = "socialLinks";
void MarkCollected(const JsonObject& collected, Links& links);
void ReadCollected(const LoginValue& value);

// The controller's configured links, in configuration order (none without a controller).
const Links& ConfiguredLinks();
// The castle's level (building type 1).
std::int32_t CastleLevel();

// Game::CanShowSocialLinksNotification: the castle at level 5 or more, and a link not collected.
bool CanShowSocialLinksNotification(std::int32_t castleLevel, const Links& links);
bool CanShowSocialLinksNotification();

// The page's address when it may be opened, else none.
std::optional<std::string> SafePageAddress(std::string_view url);
// Opens the link's page through the system's link opener when its address is safe.
void OpenPage(const SocialLink& link);

// The claim's toast title: the key with its first letter upper-cased, a space, the prize title.
std::string ClaimToastTitle(std::string_view key);
// The claim's toast text: the amount, a space and the gold word.
std::string GoldText(std::uint32_t gold);

// GameManager::ClaimSocialLinkReward: sends the claim; on 200 marks the first link of that key,
// raises GameManager::UpdateSocialLinks, shows the prize toast and counts the attribution event.
void ClaimSocialLinkReward(const std::string& key, std::uint32_t gold);
// The reply's handling, apart from the request (for tests and the routine).
void AfterClaim(std::int32_t code, const std::string& key, std::uint32_t gold, Links& links);

// RequestManager::CollectSecretGift: "city.cityHandler.collectSecretGift" {}. No screen sends it.
void CollectSecretGift(std::function<void(std::int32_t code)> done);

}  // namespace bluegray::social_links
