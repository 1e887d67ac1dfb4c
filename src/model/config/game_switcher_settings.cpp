#include "model/config/game_switcher_settings.hpp"

#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "foundation/text/client_context.hpp"
#include "foundation/text/interface_context.hpp"
#include "platform/log/log.hpp"

namespace bluegray::ZOLT::GameSwitcher {

namespace {

using TextField = std::string GameSwitcherData::*;

constexpr std::array<std::pair<const char*, TextField>, 33> kTextFields{{
    {"Name", &GameSwitcherData::Name},
    {"ShortName", &GameSwitcherData::ShortName},
    {"BundleId", &GameSwitcherData::BundleId},
    {"AppsFlyerId", &GameSwitcherData::AppsFlyerId},
    {"AppleGameId", &GameSwitcherData::AppleGameId},
    {"AppleDeveloperTeamId", &GameSwitcherData::AppleDeveloperTeamId},
    {"WebAppClientId", &GameSwitcherData::WebAppClientId},
    {"ResourcesDefinition", &GameSwitcherData::ResourcesDefinition},
    {"BuildNumber", &GameSwitcherData::BuildNumber},
    {"Version", &GameSwitcherData::Version},
    {"CanvasAssetsSourcePath", &GameSwitcherData::CanvasAssetsSourcePath},
    {"GameServerProductionURL", &GameSwitcherData::GameServerProductionURL},
    {"GameServerStagingURL", &GameSwitcherData::GameServerStagingURL},
    {"GooglePlayStoreURL", &GameSwitcherData::GooglePlayStoreURL},
    {"AppStoreURL", &GameSwitcherData::AppStoreURL},
    {"LocalizationFileURL", &GameSwitcherData::LocalizationFileURL},
    {"Website", &GameSwitcherData::Website},
    {"PrivacyPolicyURL", &GameSwitcherData::PrivacyPolicyURL},
    {"TermsOfServiceURL", &GameSwitcherData::TermsOfServiceURL},
    {"ManageAndroidSubscriptionsURL", &GameSwitcherData::ManageAndroidSubscriptionsURL},
    {"SupportEmail", &GameSwitcherData::SupportEmail},
    {"SupportSiteURL", &GameSwitcherData::SupportSiteURL},
    {"ProductionAddressablesRemoteLoadPath", &GameSwitcherData::ProductionAddressablesRemoteLoadPath},
    {"StagingAddressablesRemoteLoadPath", &GameSwitcherData::StagingAddressablesRemoteLoadPath},
    {"IronSourceAndroidKey", &GameSwitcherData::IronSourceAndroidKey},
    {"IronSourceIosKey", &GameSwitcherData::IronSourceIosKey},
    {"AdMobAndroidId", &GameSwitcherData::AdMobAndroidId},
    {"AdMobIosId", &GameSwitcherData::AdMobIosId},
    {"AndroidGameId", &GameSwitcherData::AndroidGameId},
    {"IosGameId", &GameSwitcherData::IosGameId},
    {"CrossPromoOneLink", &GameSwitcherData::CrossPromoOneLink},
    {"CloudProjectId", &GameSwitcherData::CloudProjectId},
    {"CommunityInviteURL", &GameSwitcherData::CommunityInviteURL},
}};

std::string Text(const JsonObject& object, std::string_view key) {
    const JsonNode* value = object.if_contains(key);
    if (value == nullptr || !value->is_string()) {
        if (value != nullptr && !value->is_null()) log::Warn("product settings: {} is not a text", key);
        return {};
    }
    return std::string(value->get_string());
}

GameSwitcherData ReadData(const JsonObject& document, std::string_view key) {
    GameSwitcherData data;
    const JsonNode* node = document.if_contains(key);
    if (node == nullptr || !node->is_object()) return data;
    const JsonObject& object = node->get_object();
    if (const JsonNode* id = object.if_contains("ID"); id != nullptr && id->is_int64()) {
        data.ID = static_cast<int>(id->get_int64());
    }
    for (const auto& [name, field] : kTextFields) data.*field = Text(object, name);
    return data;
}

Game ReadGame(const JsonNode* value) {
    if (value == nullptr) return Game::Ironhollow;
    if (value->is_int64()) return static_cast<Game>(value->get_int64());
    if (value->is_string()) {
        std::string_view name = value->get_string();
        if (name == "Ironhollow") return Game::Ironhollow;
        if (name == "Emberfall") return Game::Emberfall;
        if (name == "Duskhaven") return Game::Duskhaven;
    }
    throw std::invalid_argument("product settings: ActiveGame " + boost::json::serialize(*value) +
                                " names no product");
}

struct State {
    std::optional<std::filesystem::path> file;
    std::unique_ptr<GameSwitcherSettings> instance;
};

State& Current() {
    static State state;
    return state;
}

std::optional<std::filesystem::path> ExistingFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!path.empty() && std::filesystem::is_regular_file(path, error)) return path;
    return std::nullopt;
}

}  // namespace

GameSwitcherSettings GameSwitcherSettings::FromJson(const JsonNode& document) {
    if (!document.is_object()) throw std::invalid_argument("product settings: the document is not an object");
    const JsonObject& object = document.get_object();
    GameSwitcherSettings settings;
    settings.BrvData = ReadData(object, "BrvData");
    settings.EbfData = ReadData(object, "EbfData");
    settings.DskData = ReadData(object, "DskData");
    settings.CanvasAssetsDestinationPath = Text(object, "CanvasAssetsDestinationPath");
    settings.AddressableAssetsDataPath = Text(object, "AddressableAssetsDataPath");
    settings.ActiveGame = ReadGame(object.if_contains("ActiveGame"));
    settings.ActiveServer = Text(object, "ActiveServer");
    if (const JsonNode* production = object.if_contains("ProductionBuild");
        production && production->is_bool()) {
        settings.ProductionBuild = production->get_bool();
    }
    settings.loaded_ = true;
    return settings;
}

GameSwitcherSettings GameSwitcherSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("product settings: cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    boost::system::error_code error;
    JsonNode document = boost::json::parse(text.str(), error);
    if (error)
        throw std::runtime_error("product settings: " + file.string() + " is not JSON: " + error.message());
    return FromJson(document);
}

std::optional<std::filesystem::path> GameSwitcherSettings::FindSettingsFile() {
    if (Current().file) return ExistingFile(*Current().file);
    if (const char* env = std::getenv("BLUEGRAY_PRODUCT_SETTINGS"); env != nullptr && *env != '\0') {
        return ExistingFile(env);
    }
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        if (auto beside = ExistingFile(exe.parent_path() / "product_settings.json")) return beside;
    }
#ifdef BLUEGRAY_PRODUCT_SETTINGS_SOURCE
    return ExistingFile(BLUEGRAY_PRODUCT_SETTINGS_SOURCE);
#else
    return std::nullopt;
#endif
}

void GameSwitcherSettings::SetSettingsFile(std::filesystem::path file) {
    Current().file = file.empty() ? std::nullopt : std::optional(std::move(file));
    Current().instance.reset();
}

GameSwitcherSettings& GameSwitcherSettings::Instance() {
    State& state = Current();
    if (!state.instance) {
        state.instance = std::make_unique<GameSwitcherSettings>();
        if (auto file = FindSettingsFile()) {
            try {
                *state.instance = Load(*file);
                log::Info("product settings: {}", file->string());
            } catch (const std::exception& error) {
                log::Error("{}", error.what());
            }
        } else {
            log::Error("product settings: no settings file found");
        }
    }
    return *state.instance;
}

bool GameSwitcherSettings::IsBrv() {
    return Instance().ActiveGame == Game::Ironhollow;
}
bool GameSwitcherSettings::IsEbf() {
    return Instance().ActiveGame == Game::Emberfall;
}
bool GameSwitcherSettings::IsDsk() {
    return Instance().ActiveGame == Game::Duskhaven;
}

const GameSwitcherData& GameSwitcherSettings::ActiveGameData() const {
    switch (ActiveGame) {
        case Game::Ironhollow:
            return BrvData;
        case Game::Emberfall:
            return EbfData;
        case Game::Duskhaven:
            return DskData;
    }
    throw std::out_of_range("ActiveGame " + std::to_string(static_cast<int>(ActiveGame)) + " is no product");
}

std::map<Game, GameSwitcherData> GameSwitcherSettings::GameData() const {
    return {{Game::Ironhollow, BrvData}, {Game::Emberfall, EbfData}, {Game::Duskhaven, DskData}};
}

void InstallProductInfoSource() {
    ClientContext::SetProductInfoSource([] {
        const GameSwitcherData& data = GameSwitcherSettings::Instance().ActiveGameData();
        return ProductInfo{data.Website, data.SupportEmail, data.Version, data.BuildNumber,
                           data.SupportSiteURL};
    });
    InterfaceContext::SetBrvOrDskSource(
        [] { return GameSwitcherSettings::IsBrv() || GameSwitcherSettings::IsDsk(); });
}

}  // namespace bluegray::ZOLT::GameSwitcher
