/*
 * Answers session questions from the product settings, the localisation service and the machine
 * id, writes metrics to the log, and passes configuration checks to the scene's GameConfigManager.
 * Callers reach the object held by an atomic pointer through Current, so one installed with Set is
 * used from the next Current call on. The product getters read the settings anew on each call,
 * while the device identifier is worked out once and kept until the process ends.
 */
#include "core/net/session_services.hpp"

#include "foundation/text/device_code.hpp"
#include "model/config/game_config_manager.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"

#include <atomic>
#include <fstream>
#include <iterator>

namespace bluegray {

namespace {

// Not an owner: Set stores the bare pointer and nothing here deletes the object behind it.
std::atomic<SessionServices*> current{nullptr};

using ZOLT::GameSwitcher::GameSwitcherData;
using ZOLT::GameSwitcher::GameSwitcherSettings;

// The active product's record; an empty one (logged) when the settings name no product.
GameSwitcherData ActiveProduct() {
    try {
        // The lookup may throw. Because it is caught here, StagingServer, ProductionServer,
        // ClientVersion and BundleId return a field of a default record instead of passing the
        // exception on.
        return GameSwitcherSettings::Instance().ActiveGameData();
    } catch (const std::exception& e) {
        log::Error("product settings: no active product ({})", e.what());
        return {};
    }
}

// The map iterates in key order, so equal parameters give equal text: {b: 2, a: 1} becomes
// "a=1;b=2", and an empty map gives an empty text.
std::string JoinParams(const SessionServices::MetricParams& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) {
        if (!text.empty()) text += ';';
        text += key + "=" + value;
    }
    return text;
}

}  // namespace

SessionServices& SessionServices::Current() {
    static SessionServices standIn;
    // Loaded once into a local, so the null test and the dereference see the same pointer even if
    // Set runs in between.
    SessionServices* set = current.load();
    return set != nullptr ? *set : standIn;
}

void SessionServices::Set(SessionServices* services) { current.store(services); }

// ActiveServer sits on the settings object itself, not in a product record, so this getter does
// not go through ActiveProduct and its catch.
std::string SessionServices::ProductActiveServer() const { return GameSwitcherSettings::Instance().ActiveServer; }

void SessionServices::SetProductActiveServer(std::string host) {
    GameSwitcherSettings::Instance().ActiveServer = std::move(host);
}

std::string SessionServices::StagingServer() const { return ActiveProduct().GameServerStagingURL; }

std::string SessionServices::ProductionServer() const { return ActiveProduct().GameServerProductionURL; }

std::string SessionServices::ClientVersion() const { return ActiveProduct().Version; }

std::string SessionServices::BundleId() const { return ActiveProduct().BundleId; }

// The machine's id is not sent as it is: its digest identifies the installation just as well.
std::string SessionServices::DeviceUniqueIdentifier() const {
    // The lambda runs on the first call only; a later change of the file is not noticed before a
    // restart.
    static const std::string id = [] {
        std::ifstream in("/etc/machine-id");
        // A file that cannot be opened yields no characters, which leaves the text empty and
        // selects the fixed text below. Trailing newlines and spaces are cut so that they do not
        // alter the digest.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        return Utils::GenerateMD5(text.empty() ? std::string("bluegray-headless") : text);
    }();
    return id;
}

std::string SessionServices::GameLanguage() const { return Localization::Instance().CurrentLanguage(); }

void SessionServices::StartTrackEvent(const std::string& name) { log::Debug("metric timer start: {}", name); }

void SessionServices::StopTrackEvent(const std::string& name) { log::Debug("metric timer stop: {}", name); }

void SessionServices::LogEvent(const std::string& name, const MetricParams& parameters) {
    log::Info("{} > {}", name, JoinParams(parameters));
}

void SessionServices::LogStartSceneMetric(const std::string& name, const JsonObject& parameters) {
    log::Info("start-scene metric {} {}", name, boost::json::serialize(parameters));
}

void SessionServices::CheckAndFetchConfig(const JsonNode& configS3, std::function<void(JsonNode)> onSuccess,
                                          std::function<void()> onFailure) {
    GameConfigManager* manager = GameConfigManager::Instance();
    if (manager == nullptr || !configS3.is_string()) {
        log::Error("[configS3] cannot fetch the configuration {}: {}", boost::json::serialize(configS3),
                   manager == nullptr ? "no configuration manager in the scene" : "the file name is not a text");
        // This failure is synchronous: onFailure runs before CheckAndFetchConfig returns, so the
        // caller's state must be ready for it beforehand.
        if (onFailure) onFailure();
        return;
    }
    // The lambdas own their callbacks, which therefore stay valid if the manager answers after
    // this function has returned.
    manager->CheckGameConfigVersion(
        std::string(configS3.get_string()),
        [onSuccess = std::move(onSuccess)](JsonNode config) {
            // Calling an empty std::function throws, so a caller may leave out either callback
            // only because of these tests.
            if (onSuccess) onSuccess(std::move(config));
        },
        [onFailure](const std::exception& error) {
            log::Error("[configS3] the configuration download failed: {}", error.what());
            if (onFailure) onFailure();
        });
}

}  // namespace bluegray
