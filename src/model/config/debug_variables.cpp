/*
 * Registers the debug switches and their defaults with the developer console and reads them back
 * by name. The typed readers call Define first, so a read cannot come before its variable is
 * registered, whatever the start-up order.
 */
#include "model/config/debug_variables.hpp"

#include "platform/standins/developer_console.hpp"
#include "platform/standins/device_info.hpp"

namespace bluegray {

void DebugVariables::Define() {
    DeveloperConsole& console = DeveloperConsole::Instance();
    console.Define(TestRoute, std::string("city.cityHandler.getTemporaryItemsList"));
    console.Define(OverwriteRemoteConfig, false);
    console.Define(VerboseLogs, false);
    console.Define(VeldtrekEnabled, true);
    console.Define(WebShopEnabled, true);
    console.Define(FrameRateMonitor, false);
    console.Define(LocalServerAddress, std::string("127.0.0.1"));
    console.Define(RedeemCoupon, true);
    console.Define(ParallelMapSubscribeRequests, std::int64_t{10});
    console.Define(RunInBackground, true);
    console.Define(FPS, std::int64_t{0});
    console.Define(DeviceScore, std::int64_t{0});
}

std::string DebugVariables::Text(const char* name) {
    Define();
    return DeveloperConsole::Instance().GetText(name);
}

bool DebugVariables::Flag(const char* name) {
    Define();
    return DeveloperConsole::Instance().GetBool(name);
}

std::int64_t DebugVariables::Number(const char* name) {
    Define();
    return DeveloperConsole::Instance().GetInt(name);
}

std::int32_t DebugVariables::DeviceScoreOverride() {
    // Outside a debug build the console is not asked at all and the answer is 0, the same number
    // that Define registers as this variable's default.
    if (!DeviceInfo::Instance().IsDebugBuild()) return 0;
    return static_cast<std::int32_t>(Number(DeviceScore));
}

}  // namespace bluegray
