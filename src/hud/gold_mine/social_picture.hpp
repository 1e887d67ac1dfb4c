// The download of a friend's picture for the gold mine's rows. The address comes from the social
// network's answer, so it is fetched only over https, only from the hosts the product settings
// list (member "SocialPictures": "Hosts", a host itself or ".domain" for its sub-domains), and with
// a size and a time limit ("MaxBytes", "TimeoutSeconds"). Anything else is refused before a byte is
// sent. The download runs on a thread of its own; the routine polls it once a frame on the main
// thread and hands the texture (named after the address) to its callback, or none on a failure.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/widgets/texture.hpp"

namespace bluegray {

struct SocialPictureSettings {
    std::vector<std::string> Hosts;
    std::size_t MaxBytes = std::size_t{1} << 20;
    std::chrono::seconds Timeout{15};

    static SocialPictureSettings FromJson(const JsonNode& productSettings);
    // From the product settings file (no hosts, so nothing is fetched, without one).
    static const SocialPictureSettings& Current();
    // Tests: the settings every later download uses (none: the file's again).
    static void Use(std::optional<SocialPictureSettings> settings);
};

// Empty when `url` may be fetched under `settings`; otherwise why not.
std::string CheckPictureUrl(std::string_view url, const SocialPictureSettings& settings);

// UIFBFriendListing::LoadPictureURL and its twin on the gift rows.
Routine LoadPictureURL(std::string url, std::function<void(std::optional<Texture>)> callback);

}  // namespace bluegray
