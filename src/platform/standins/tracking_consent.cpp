/*
 * Plays a consent prompt in two steps: RequestAuthorization stores the callback, and a later
 * Update turns the test's answer into the current status and delivers it. Support, status and
 * answer are shared by the whole process, while the pending callback and the request count belong
 * to each object.
 */
#include "platform/standins/tracking_consent.hpp"

namespace bluegray {

namespace {
struct TestSetting {
    bool supported = false;
    AppTrackingTransparency::AuthorizationStatus status =
        AppTrackingTransparency::AuthorizationStatus::NotDetermined;
    AppTrackingTransparency::AuthorizationStatus answer =
        AppTrackingTransparency::AuthorizationStatus::Denied;
};
TestSetting& Setting() {
    static TestSetting setting;
    return setting;
}
}  // namespace

bool AppTrackingTransparency::IsSupported() {
    return Setting().supported;
}

void AppTrackingTransparency::SetSupportedForTests(bool supported, AuthorizationStatus status,
                                                   AuthorizationStatus answer) {
    Setting() = TestSetting{supported, status, answer};
}

AppTrackingTransparency::AuthorizationStatus AppTrackingTransparency::GetAuthorizationStatus() const {
    return Setting().status;
}

void AppTrackingTransparency::RequestAuthorization(std::function<void(AuthorizationStatus)> done) {
    ++requests_;
    // One callback is held at a time: a second request before Update takes the place of the first,
    // and both are counted.
    pending_ = std::move(done);
}

void AppTrackingTransparency::Update() {
    if (!pending_) return;
    // Moved out and cleared before the call, so that `done` may request again and have that kept
    // for the next Update. The explicit null is needed because a moved-from std::function is left
    // unspecified.
    auto done = std::move(pending_);
    pending_ = nullptr;
    // Set first, so a callback that asks for the status already sees the answer.
    Setting().status = Setting().answer;
    done(Setting().answer);
}

const char* ToString(AppTrackingTransparency::AuthorizationStatus status) {
    switch (status) {
        case AppTrackingTransparency::AuthorizationStatus::NotDetermined:
            return "NotDetermined";
        case AppTrackingTransparency::AuthorizationStatus::Restricted:
            return "Restricted";
        case AppTrackingTransparency::AuthorizationStatus::Denied:
            return "Denied";
        case AppTrackingTransparency::AuthorizationStatus::Authorized:
            return "Authorized";
    }
    return "Unknown";
}

}  // namespace bluegray
