// The build-time product settings: which of the three products this build is, the game server and
// environment it talks to, and the per-product links, identifiers and keys. Read from the build's
// settings file (see Load), one instance for the process. Main thread only.
//
// Points of attention:
// - Hosts, links and keys are values of the settings file, never literals of the code.
// - The file is found, in this order, at the path given to SetSettingsFile, at the path in the
//   environment setting BLUEGRAY_PRODUCT_SETTINGS, as product_settings.json next to the executable,
//   and as the source tree's config/product_settings.json (development builds).
// - No readable file: every field keeps its default (empty texts, Ironhollow, staging) and
//   Loaded() is false, so the app can stop with a clear reason.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/json/json.hpp"

namespace bluegray::ZOLT::GameSwitcher {

enum class Game { Ironhollow = 0, Emberfall = 1, Duskhaven = 2 };

struct GameSwitcherData {
    int ID = 0;
    std::string Name;
    std::string ShortName;
    std::string BundleId;
    std::string AppsFlyerId;
    std::string AppleGameId;
    std::string AppleDeveloperTeamId;
    std::string WebAppClientId;
    std::string ResourcesDefinition;
    std::string BuildNumber;
    std::string Version;
    std::string CanvasAssetsSourcePath;
    std::string GameServerProductionURL;
    std::string GameServerStagingURL;
    std::string GooglePlayStoreURL;
    std::string AppStoreURL;
    std::string LocalizationFileURL;
    std::string Website;
    std::string PrivacyPolicyURL;
    std::string TermsOfServiceURL;
    std::string ManageAndroidSubscriptionsURL;
    std::string SupportEmail;
    // The game's support web site (help articles are paths under it).
    std::string SupportSiteURL;
    std::string ProductionAddressablesRemoteLoadPath;
    std::string StagingAddressablesRemoteLoadPath;
    std::string IronSourceAndroidKey;
    std::string IronSourceIosKey;
    std::string AdMobAndroidId;
    std::string AdMobIosId;
    std::string AndroidGameId;
    std::string IosGameId;
    std::string CrossPromoOneLink;
    std::string CloudProjectId;
    // The game community's invite link (the maintenance screen's button).
    std::string CommunityInviteURL;
};

class GameSwitcherSettings {
  public:
    GameSwitcherData BrvData;
    GameSwitcherData EbfData;
    GameSwitcherData DskData;
    std::string CanvasAssetsDestinationPath;
    std::string AddressableAssetsDataPath;
    Game ActiveGame = Game::Ironhollow;
    std::string ActiveServer;
    bool ProductionBuild = false;

    // The process's instance, loaded from the settings file on first use.
    static GameSwitcherSettings& Instance();
    // Use this file from now on (an empty path goes back to the search above); the next
    // Instance() reloads.
    static void SetSettingsFile(std::filesystem::path file);
    // The file Instance() reads, or none when no candidate exists.
    static std::optional<std::filesystem::path> FindSettingsFile();

    // Reads a settings document. Missing fields keep their defaults; "ActiveGame" is a product name
    // or number. Throws std::invalid_argument for a document that is not an object, or an
    // "ActiveGame" name that is no product.
    static GameSwitcherSettings FromJson(const JsonNode& document);
    // Throws std::runtime_error when the file cannot be read or is not JSON, and as FromJson.
    static GameSwitcherSettings Load(const std::filesystem::path& file);

    bool Loaded() const { return loaded_; }

    static bool IsBrv();
    static bool IsEbf();
    static bool IsDsk();
    // The record of ActiveGame; throws std::out_of_range for a value outside the three products.
    const GameSwitcherData& ActiveGameData() const;
    // A new table of the three products and their records.
    std::map<Game, GameSwitcherData> GameData() const;

    // Hooks of the settings store, before saving and after loading; nothing to do.
    void OnWillSave() {}
    void OnInitialise() {}

  private:
    bool loaded_ = false;
};

// Hands the active product's website, support address and site, version and build number to the
// foundation's link and mail helpers.
void InstallProductInfoSource();

}  // namespace bluegray::ZOLT::GameSwitcher
