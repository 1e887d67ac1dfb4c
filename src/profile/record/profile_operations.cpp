/*
 * Turns each public call into a coroutine hosted on the main-scene controller, so a call returns
 * at once and its result arrives later through the callback. The coroutine waits for its request
 * to fill a local Response, judges the code, then hands the message to ReadProfile or
 * DescriptionResult, or for avatar and frame writes the id it sent into the shared player record.
 * Those two parsers are static and free of routine state, so they can be called without sending a
 * request.
 */
#include "profile/record/profile_operations.hpp"

#include <exception>
#include <utility>

#include "core/game/game_manager.hpp"
#include "core/net/response.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "profile/record/profile_requests.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::profile {
namespace {

// The name in `what` serves only the log line. The host is looked up per call because it belongs
// to the current main scene and may be absent.
bool StartProfileRoutine(Routine routine, const char* what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[profile] {}: no routine host (no main-scene controller)", what);
        return false;
    }
    host->StartRoutine(std::move(routine));
    return true;
}

// The title is shown as given while the text is a term looked up here, so a caller that wants a
// translated title must look it up first, as OnUpdateFinished does.
void ProfileToast(const std::string& title, const std::string& textTerm) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(title, texts::Term(textTerm), "_empty");
}

// The callback gets a null profile for a failed request, so it must check its argument before use.
Routine IGetPublicProfile(std::uint64_t userId, ProfileOperations::ProfileCallback callback) {
    Response response;
    co_await ProfileRequests::GetPublicProfile(userId, response);
    if (response.Code() != Response::OK) {
        if (callback) callback(nullptr);
        co_return;
    }
    std::shared_ptr<PlayerProfile> profile = ProfileOperations::ReadProfile(response.Message());
    if (profile && callback) callback(std::move(profile));
}

Routine IChangeDescription(std::string description, ProfileOperations::DescriptionCallback callback) {
    Response response;
    co_await ProfileRequests::ChangePublicProfileDescription(std::move(description), response);
    auto result = ProfileOperations::DescriptionResult(response.Code(), response.Message());
    if (callback) callback(std::move(result));
}

// The terms and the event name that differ between the avatar and the frame change, which lets
// IChangeVanity run one path for both.
struct VanityChange {
    const char* successTerm;
    const char* errorTerm;
    const char* attributionEvent;
};

// `avatar` picks the request, the setter and the texts. The id is applied from the argument, not
// from the reply, whose code is the only part looked at.
Routine IChangeVanity(bool avatar, std::int32_t id, ProfileOperations::Callback callback) {
    const VanityChange change =
        avatar
            ? VanityChange{"SelectUserAvatarApplySuccess", "SelectUserAvatarApplyError", "changePlayerAvatar"}
            : VanityChange{"SelectUserFrameApplySuccess", "SelectUserFrameApplyError", "changePlayerFrame"};
    Response response;
    if (avatar) {
        co_await ProfileRequests::ChangePlayerAvatar(id, response);
    } else {
        co_await ProfileRequests::ChangePlayerFrame(id, response);
    }
    if (response.Code() != Response::OK) {
        // The callback runs before the specific toast, so a picker that passes OnUpdateFinished
        // raises the generic error first and this one after it.
        if (callback) callback(false);
        ProfileToast({}, change.errorTerm);
        co_return;
    }
    // Without a player record there is nothing to store, yet the change still counts as a success
    // below.
    if (const auto& user = Game::Instance().m_User) {
        if (avatar) {
            user->SetUserAvatar(static_cast<User::AvatarType>(id));
        } else {
            user->SetUserFrame(static_cast<User::FrameType>(id));
        }
    }
    if (callback) callback(true);
    ProfileToast({}, change.successTerm);
    // Raised after the record is set, so that listeners which read the user find the new avatar or
    // frame.
    GameManager::OnRefreshUser.Invoke();
    // Only the frame change logs this metric; the attribution event below is sent for both kinds.
    if (!avatar)
        Ports::Get<GameControllerPort>().LogMetricValues("changeUserFrame", JsonObject{{"frameId", id}});
    Ports::Get<ServicesPort>().TrackAttributionEvent(change.attributionEvent);
}

}  // namespace

void ProfileOperations::OnUpdateFinished(bool ok) {
    if (!ok) ProfileToast(texts::Term("Error"), "Error");
}

// The PlayerProfile constructor reports a bad message by throwing; the catch turns that into a
// null pointer so that no exception leaves the waiting routine.
std::shared_ptr<PlayerProfile> ProfileOperations::ReadProfile(const JsonNode& message) {
    try {
        return std::make_shared<PlayerProfile>(message);
    } catch (const std::exception& e) {
        log::Error("[profile] the public profile did not read: {}", e.what());
        return nullptr;
    }
}

// A 200 reply with no description, or with a null one, is still a success with empty text, so
// callers must test the flag and not the string.
std::pair<bool, std::string> ProfileOperations::DescriptionResult(std::int32_t code,
                                                                  const JsonNode& message) {
    if (code != Response::OK) return {false, {}};
    const JsonNode* text = message.is_object() ? message.get_object().if_contains("description") : nullptr;
    return {true, text != nullptr && !text->is_null() ? ConvertJson::ToString(text) : std::string()};
}

void ProfileOperations::GetPublicProfile(std::uint64_t userId, ProfileCallback callback) {
    StartProfileRoutine(IGetPublicProfile(userId, std::move(callback)), "GetPublicProfile");
}

void ProfileOperations::ChangePublicProfileDescription(std::string description,
                                                       DescriptionCallback callback) {
    StartProfileRoutine(IChangeDescription(std::move(description), std::move(callback)),
                        "ChangePublicProfileDescription");
}

void ProfileOperations::ChangeUserAvatar(std::int32_t avatarId, Callback callback) {
    StartProfileRoutine(IChangeVanity(true, avatarId, std::move(callback)), "ChangeUserAvatar");
}

void ProfileOperations::ChangeUserFrame(std::int32_t frameId, Callback callback) {
    StartProfileRoutine(IChangeVanity(false, frameId, std::move(callback)), "ChangeUserFrame");
}

}  // namespace bluegray::profile
