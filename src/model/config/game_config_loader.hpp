// The configuration table loader: reads the game configuration document (one JSON object of
// definition tables, once per login, after the model's reset) into the game model and the
// main-scene controller, key by key in a fixed order. Main thread only; the model is not locked.
//
// Points of attention:
// - Each key is read on its own: a value of the wrong shape, or a number a strict conversion
//   refuses, is reported (log and crash reporter) and its target is left as if the key were
//   absent; the other keys still load. LoadDataFromConfig returns the keys that failed.
// - Tables that the loader only appends to (store pack infos, attribution events, excluded
//   metrics, conversion-path steps, commander set bonuses, landmark bonuses) are emptied at the
//   start of every load, so a second login does not duplicate them.
// - The city's and the map's tables (instant build costs, requirements, monsters, forts, resource
//   tiles, wonders, titles, map search) are read by those domains on the controller's
//   configuration event, after this loader.
// - "buildings" and "researches" feed the requirements step; a document without them is reported
//   and gives empty requirement tables (castle maximum level 0).
// - The controller's own records (troops, social links, the event theme, the war frenzy switch)
//   are handed over as JSON through Controller, which the main-scene controller fills in.
// - The document stays text (model/config/config_document.hpp): each row decodes its table when it
//   reads it and releases it when it ends, and the large tables are read a member at a time, so
//   the whole document never exists as a tree. The records keep typed fields, or copies of the
//   parts they hold as JSON in memory of their own, never the document.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/config/config_document.hpp"
#include "model/config/config_tables.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class Game;
class Settings;

class GameConfigLoader {
  public:
    // What the loader writes or starts in the main-scene controller; each may be left empty.
    struct Controller {
        std::function<void(bool on)> SetIsWarFrenzyOn;
        std::function<void(std::int32_t theme)> SetEventTheme;
        // The renewed "socialLinks" list: (definition, link name) for each entry, in document order.
        std::function<void(std::vector<std::pair<JsonNode, std::string>> links)> SetSocialLinks;
        // The renewed "troops" list: one troop definition each, in document order.
        std::function<void(std::vector<JsonNode> troops)> SetTroops;
        // googleConnectCheckedThisSession: read, and set once a forced sign-in starts.
        std::function<bool()> GoogleConnectCheckedThisSession;
        std::function<void()> SetGoogleConnectCheckedThisSession;
        // The Google Play Games sign-in with connection type ForceConnect (2), forcing a token, as a
        // manual sign-in.
        std::function<void()> StartForcedGooglePlaySignIn;
        // The store manager's fetch of the store data of the model's GameStorePacks.
        std::function<void()> GetGameProducts;
        // Builds for the alternative distribution store read the packs' "udp" ids, others "android".
        bool AlternativeStoreBuild = false;
    };

    GameConfigLoader(Game& game, Settings& localSettings);
    GameConfigLoader(Game& game, Settings& localSettings, Controller controller);

    // Reads the document; returns the keys that were reported and defaulted (empty when all loaded).
    std::vector<std::string> LoadDataFromConfig(const ConfigDocument& document);

    // Each key and value of an object as a ResourceCenterLevel (key read as int), in document order.
    static std::vector<ResourceCenterLevel> GetLevels(const JsonNode& jsonNode);

  private:
    Game& game_;
    Settings& settings_;
    Controller controller_;
};

}  // namespace bluegray
