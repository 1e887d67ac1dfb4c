// The game start without a screen, reporting each phase as a line of text.
#include "core/game/headless_game.hpp"

#include <fmt/format.h>

#include "core/net/pomelo_client.hpp"
#include "core/net/pomelo_manager.hpp"
#include "foundation/engine/localization_helper.hpp"
#include "model/config/game_config_loader.hpp"
#include "platform/store/settings.hpp"
#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {

namespace {

// Only the two largest units are shown, so seconds are dropped once there is an hour: 3725 gives
// "1h02m", 125 gives "2m05s" and 45 gives "45s". Zero and negative values, as a timer past its end
// may give, read "done".
std::string Duration(std::int64_t seconds) {
    if (seconds <= 0) return "done";
    const auto h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    if (h > 0) return fmt::format("{}h{:02}m", h, m);
    if (m > 0) return fmt::format("{}m{:02}s", m, s);
    return fmt::format("{}s", s);
}

std::string SideName(PlayerSide side) {
    switch (side) {
        case PlayerSide::North: return "North";
        case PlayerSide::South: return "South";
        default: return "none";
    }
}

// The pushes this host takes while no controller registers the full set.
constexpr const char* kPlayerPushes[] = {"onRefreshResources", "onRefreshGold", "onRefreshPower", "onRefreshUser"};

}  // namespace

// Nothing is connected here. session_ stays null until Start, which is why the host callbacks test
// it before use.
HeadlessGame::HeadlessGame(HeadlessGameOptions options, Line line)
    : options_(std::move(options)), line_(std::move(line)), game_(Game::Instance()), intake_(game_, *this) {}

HeadlessGame::~HeadlessGame() {
    *alive_ = false;
    // session_ is a plain pointer to a component of this object, so it is touched only while the
    // weak handle still yields the object. The handle is also empty when Start never ran.
    // Disconnecting has to come before the object, and the session with it, is destroyed.
    if (SceneObject* object = object_.Get()) {
        session_->Disconnect();
        DestroyImmediate(object);
    }
}

void HeadlessGame::Say(const std::string& text) const {
    if (line_) line_(text);
}

// The order matters: ports, certificate file, client factory and all subscriptions are in place
// before InitGame sets the login going, so no phase can pass unobserved.
void HeadlessGame::Start() {
    SceneObject* object = SceneObject::Create("PomeloManager");
    object_ = object;
    session_ = object->AddComponent<PomeloManager>();
    session_->gatePort = options_.gatePort;
    session_->Tls.extraCaFile = options_.caFile;
    // Callbacks that may outlive this host hold a weak pointer to alive_. It is the last member
    // declared and therefore the first destroyed, so the pointer expires before the other members
    // go.
    std::weak_ptr<bool> alive = alive_;
    session_->SetClientFactory([this, alive](const std::string& host, int port, PomeloClient::ConnectionClosed onClosed) {
        TlsOptions tls;
        tls.extraCaFile = options_.caFile;
        const auto opened = Clock::now();
        // The constructor opens the connection, so the time around it is the handshake. If it
        // throws, no handshake is recorded and no line is written.
        auto socket = std::make_unique<WebSocket>(host, port, tls);
        if (!alive.expired()) {
            timings_.handshakes.push_back(Clock::now() - opened);
            Say(fmt::format("[connect] {}:{} (TLS) in {} ms", host, port,
                            std::chrono::duration_cast<std::chrono::milliseconds>(timings_.handshakes.back()).count()));
        }
        return std::make_shared<PomeloClient>(std::move(socket), std::move(onClosed), session_->Clock());
    });
    // The fields are filled by position. Three of the four streams have the same type, so swapping
    // two of them would still compile but feed the wrong handler.
    intake_.CreateSubscribers({session_->UserData, session_->InitData, session_->ConfigData, session_->PostInitData});
    // After the intake's own handler (subscribed first): the moment post-init data was read.
    postInitWatch_ = session_->PostInitData.Subscribe([this](const JsonNode& data) {
        // Null is not post-init data, and only the first arrival sets the moment; later ones leave
        // the timing alone and write no line.
        if (data.is_null() || timings_.postInit) return;
        timings_.postInit = Clock::now();
        Say(fmt::format("[post-init] read: {} bookmarks, {} black-market refreshes", game_.m_Bookmarks.size(),
                        game_.m_blackMarketRefreshesCount));
    });
    // Every duration counted from the start excludes the setup above.
    timings_.start = Clock::now();
    Say(fmt::format("[login] gate {}:{}, device identity", options_.host, options_.gatePort));
    session_->InitGame(std::nullopt);
}

// A refusal ends the login phase too, so a set login time does not mean that the login was
// accepted.
void HeadlessGame::ShowAccountOverlay(std::int32_t code) {
    timings_.login = Clock::now();
    Say(fmt::format("[login] refused with code {} (the account sign-in overlay would open)", code));
}

void HeadlessGame::ShowBanOverlay(const std::string& message) {
    timings_.login = Clock::now();
    Say(fmt::format("[login] refused: banned ({})", message));
}

// The accepted branch of the login. Without a session or client the line is still written, but no
// push handler is registered.
void HeadlessGame::DefineGameEventDelegates() {
    timings_.login = Clock::now();
    const std::string uid = session_ ? session_->UserId : std::string();
    Say(fmt::format("[login] accepted: player id {}", uid));
    if (!session_ || !session_->Client()) return;
    // The queue is fetched here on the main thread and shared with the handlers, which then only
    // need to post to it from the receive thread.
    auto queue = Engine::Current().MainThreadShared();
    std::weak_ptr<bool> alive = alive_;
    for (const char* route : kPlayerPushes) {
        session_->Client()->on(route, [this, alive, queue, route = std::string(route)](const JsonNode& body) {
            // The task copies route and body, because the handler's reference to the body need not
            // outlive the call. Whether the host still exists is tested inside the task, on the
            // main thread where the host lives, and not on the receive thread.
            queue->Post([this, alive, route, body] {
                if (!alive.expired()) OnPush(route, body);
            });
        });
    }
}

void HeadlessGame::GetGameData() {
    if (session_) session_->GetGameData(false);
}

// The moment is taken on entry, so the config phase does not include the reading of the tables
// below.
void HeadlessGame::LoadDataFromConfig(const JsonNode& config) {
    timings_.config = Clock::now();
    // This is the size of the document written out again as JSON, which can differ from the number
    // of bytes received.
    configBytes_ = boost::json::serialize(config).size();
    // The cache is the answer left over when the gate reply names no other source. An inline
    // "config" wins over "configS3" when both are present.
    std::string source = "the local cache (config.json)";
    if (session_) {
        const JsonNode& gate = session_->GateData.Value();
        if (DictionaryExtensions::GetValue(gate, "config")) {
            source = "the gate reply";
        } else if (DictionaryExtensions::GetValue(gate, "configS3")) {
            source = "the cloud storage download";
        }
    }
    const JsonNode* version = DictionaryExtensions::GetValue(config, "version");
    Say(fmt::format("[config] {} bytes from {}{}", configBytes_, source,
                    version ? ", version " + ConvertJson::ToString(version) : std::string()));
    // Unusable tables come back as a list of names, so the start goes on and the line tells which
    // ones are empty.
    const auto failed = GameConfigLoader(game_, Settings::Instance()).LoadDataFromConfig(config);
    if (!failed.empty()) Say(fmt::format("[config] tables unusable, left empty: {}", fmt::join(failed, ", ")));
}

void HeadlessGame::PlayerLoaded(const std::vector<PlayerLoaderIssue>& issues) {
    timings_.init = Clock::now();
    Say(fmt::format("[init] player data read{}", issues.empty() ? "" : fmt::format(", {} values unusable", issues.size())));
    for (const auto& issue : issues) Say(fmt::format("[init]   {}: {}", issue.key, issue.error));
}

// Each step is recorded before it acts, so a step that throws is still the last entry of steps_.
// The base class gets every name afterwards, including the one handled here.
void HeadlessGame::Step(std::string_view name) {
    steps_.emplace_back(name);
    if (name == "UpdateLocalizations") {
        if (auto* helper = FindObjectOfType<LocalizationHelper>()) helper->UpdateLocalizations();
    }
    GameStartHost::Step(name);
}

void HeadlessGame::GameStarted() {
    timings_.loaded = Clock::now();
    // If PlayerLoaded never reported, the init phase takes the end moment, so a loaded game has a
    // value for both.
    if (!timings_.init) timings_.init = timings_.loaded;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(*timings_.loaded - timings_.start).count();
    Say(fmt::format("[game] loaded in {} ms", ms));
    for (const auto& line : Summary()) Say("[game] " + line);
}

// The push is counted and timed before it is read, so unusable bodies and unknown routes count
// too.
void HeadlessGame::OnPush(const std::string& route, const JsonNode& body) {
    ++pushCount_;
    if (!timings_.firstPush) timings_.firstPush = Clock::now();
    // A body that cannot be converted costs only its own push. Resources stored before the failing
    // one stay stored.
    try {
        if (route == "onRefreshResources") {
            std::vector<std::string> parts;
            // The keys are listed in the order they are printed. A key absent from the body is
            // skipped and that resource keeps its amount.
            for (const char* key : {"2", "1", "3", "4", "5"}) {
                if (const JsonNode* node = DictionaryExtensions::GetValue(body, key)) {
                    auto resource = std::make_shared<Resource>(*node);
                    // The text has to be made before the next line moves the resource into the
                    // game.
                    parts.push_back(fmt::format("{} {}", resource->Name().value_or("?"), resource->Amount()));
                    game_.setResource(std::move(resource));
                }
            }
            Say(fmt::format("[push] {}: {}", route, fmt::join(parts, ", ")));
        } else if (route == "onRefreshGold") {
            const JsonNode* gold = DictionaryExtensions::GetValue(body, "gold");
            // Both the "gold" object and its "amount" are needed. Without them the amount stays,
            // and the line below prints the old value.
            if (const JsonNode* amount = gold ? DictionaryExtensions::GetValue(*gold, "amount") : nullptr) {
                game_.m_GoldAmount = ConvertJson::ToUInt32(amount);
            }
            Say(fmt::format("[push] {}: gold {}", route, game_.m_GoldAmount));
        } else if (route == "onRefreshPower") {
            // Before there is a player record the value is dropped and the line shows power 0.
            if (const JsonNode* power = DictionaryExtensions::GetValue(body, "power"); power && game_.m_User) {
                game_.m_User->Power = ConvertJson::ToInt64(power);
            }
            Say(fmt::format("[push] {}: power {}", route, game_.m_User ? game_.m_User->Power : 0));
        } else if (route == "onRefreshUser") {
            if (const JsonNode* user = DictionaryExtensions::GetValue(body, "user"); user && game_.m_User) {
                // The record's current KingdomPass and PlayerProfile are handed back in, as this
                // route takes only the "user" member from the body.
                game_.m_User->UpdateUserData(*user, game_.m_User->KingdomPass, game_.m_User->PlayerProfile);
            }
            Say(fmt::format("[push] {}", route));
        }
    } catch (const std::exception& e) {
        Say(fmt::format("[push] {}: unusable ({})", route, e.what()));
    }
}

// Everything is read from the game at the time of the call, so pushes applied since loading show
// up. There are five lines with a player and four without, since the kingdom line needs the
// record.
std::vector<std::string> HeadlessGame::Summary() const {
    std::vector<std::string> lines;
    const Game& g = game_;
    if (const auto& u = g.m_User) {
        lines.push_back(fmt::format("player: {} (id {}), power {}, side {}, country {}", u->Name, u->Id, u->Power,
                                    SideName(u->PlayerSide), u->CountryCode));
        lines.push_back(fmt::format("kingdom: {} at ({}, {}), home kingdom {}, {} landmarks known", u->KingdomId, u->X,
                                    u->Y, u->OriginalKingdomId, g.m_Landmarks.size()));
    } else {
        lines.push_back("player: none in the login reply");
    }
    std::vector<std::string> resources;
    for (std::int32_t slot = 0; slot < 6; ++slot) {
        // Slots without a resource are left out, so the list may be shorter than six.
        if (const auto r = g.getResource(slot)) resources.push_back(fmt::format("{} {}", r->Name().value_or("?"), r->Amount()));
    }
    // With no resource known the line reads like "gold 50 (others not pushed yet)". The join is
    // formatted into a string so that both branches of the conditional have one type.
    lines.push_back(fmt::format("resources: gold {}{}{}", g.m_GoldAmount, resources.empty() ? "" : ", ",
                                resources.empty() ? std::string(" (others not pushed yet)") : fmt::format("{}", fmt::join(resources, ", "))));
    std::vector<std::string> buildings;
    for (const auto& b : g.m_Buildings) {
        // Empty entries are skipped, so the count below is of buildings that exist and not of the
        // list's size.
        if (b) buildings.push_back(fmt::format("{} {}", BuildingsTypes::Name(b->type), b->level));
    }
    lines.push_back(fmt::format("buildings: {}{}{}", buildings.size(), buildings.empty() ? "" : " (",
                                buildings.empty() ? std::string() : fmt::format("{})", fmt::join(buildings, ", "))));
    std::vector<std::string> timers;
    for (const auto& [slot, timer] : g.m_buildingTimers) {
        if (timer) {
            // A timer that has run out but is still in the map is listed as "done".
            timers.push_back(fmt::format("builder {}: {} to level {} on tile {}, {}", slot, BuildingsTypes::Name(timer->m_TypeId),
                                         timer->m_Level, timer->m_TileId, Duration(timer->TimeLeft())));
        }
    }
    if (g.m_HealTroopsTimer) timers.push_back("healing " + Duration(g.m_HealTroopsTimer->TimeLeft()));
    if (g.m_DailyQuestTimer) timers.push_back("daily quests " + Duration(g.m_DailyQuestTimer->TimeLeft()));
    lines.push_back(fmt::format("timers: {}", timers.empty() ? std::string("none") : fmt::format("{}", fmt::join(timers, "; "))));
    return lines;
}

}  // namespace bluegray
