// The controller's profile operations: the public-profile fetch, the description change, and the
// avatar and frame changes. Each starts one routine on the main-scene controller's object, sends its
// request (profile_requests.hpp), waits for the reply without a time limit and answers its callback
// on the main thread (the request layer posts replies there before the routine reads them).
//
// Points of attention:
// - Only a reply of code 200 is a success; any other code, 0 included (a request whose connection
//   was replaced), takes the failure path.
// - A reply that does not read as a profile is logged as an error; the fetch's callback then is
//   never called (the caller keeps what it shows).
// - The description change changes no profile itself: its caller stores the returned text.
// - Avatar and frame changes set the player record (and its profile) only on success, then raise
//   GameManager::OnRefreshUser; every answer shows its toast. They check no availability: the
//   pickers offer only what may be worn.
// - Without a main-scene controller nothing is sent (logged) and no callback is called.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "model/state/user.hpp"

namespace bluegray::profile {

class ProfileOperations {
  public:
    using ProfileCallback = std::function<void(std::shared_ptr<PlayerProfile>)>;  // none: not 200
    using DescriptionCallback = std::function<void(std::pair<bool, std::string>)>;
    using Callback = std::function<void(bool)>;

    static void GetPublicProfile(std::uint64_t userId, ProfileCallback callback);
    static void ChangePublicProfileDescription(std::string description, DescriptionCallback callback);
    static void ChangeUserAvatar(std::int32_t avatarId, Callback callback);
    static void ChangeUserFrame(std::int32_t frameId, Callback callback);

    // What the pickers pass as the change's callback: the generic "Error" toast on a failure.
    static void OnUpdateFinished(bool ok);

    // The reply's profile; none when the message does not read as one (logged).
    static std::shared_ptr<PlayerProfile> ReadProfile(const JsonNode& message);
    // (true, the reply's "description" or empty) on 200, else (false, empty).
    static std::pair<bool, std::string> DescriptionResult(std::int32_t code, const JsonNode& message);
};

}  // namespace bluegray::profile
