// The developer console's variables: overrides of remote flags, the request route of "Test Route",
// the local server's address, run-in-background, the frame rate and the device score. They exist
// in every build (defined with the console on first use); what they change applies only in a
// debug build. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace bluegray {

struct DebugVariables {
    static constexpr const char* TestRoute = "Route";
    static constexpr const char* OverwriteRemoteConfig = "Overwrite Remote Config";
    static constexpr const char* VerboseLogs = "Verbose logs";
    static constexpr const char* VeldtrekEnabled = "Veld Trail Enabled";
    static constexpr const char* WebShopEnabled = "Web Shop";
    static constexpr const char* FrameRateMonitor = "Frame Rate Monitor";
    static constexpr const char* LocalServerAddress = "Local Server Address";
    static constexpr const char* RedeemCoupon = "Redeem Coupon";
    static constexpr const char* ParallelMapSubscribeRequests = "Parallel Map Subscribe Requests";
    static constexpr const char* RunInBackground = "Run in Background";
    static constexpr const char* FPS = "FPS";
    static constexpr const char* DeviceScore = "Device Score";

    // Defines every variable with its default (again: nothing changes).
    static void Define();
    static std::string Text(const char* name);
    static bool Flag(const char* name);
    static std::int64_t Number(const char* name);
    // The device score that replaces the rating: the console's value in a debug build, else 0.
    static std::int32_t DeviceScoreOverride();
};

}  // namespace bluegray
