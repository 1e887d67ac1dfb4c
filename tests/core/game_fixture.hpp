// The main-scene controller's neighbours as a recorder: every port call is written down by name in
// order, and the test sets what the queries answer. Also a fresh engine, a fresh settings store in
// a temporary data folder, a session manager whose logins are recorded (its clients cannot be
// made), and the game model's player record cleared around each test.
#pragma once

#include "core/game/game_manager.hpp"
#include "core/net/pomelo_manager.hpp"
#include "core/ports/accounts_port.hpp"
#include "core/ports/events_port.hpp"
#include "core/ports/mail_port.hpp"
#include "core/ports/marches_port.hpp"
#include "core/ports/profile_port.hpp"
#include "core/ports/services_port.hpp"
#include "core/ports/start_scene_port.hpp"
#include "foundation/engine/ports.hpp"
#include "model/ports/play_games_port.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/store/settings.hpp"
#include "ui/core/canvas_layer_port.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/alliance_help_port.hpp"
#include "ui/ports/alliance_port.hpp"
#include "ui/ports/analytics_port.hpp"
#include "ui/ports/chat_port.hpp"
#include "ui/ports/city_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/ports/sign_in_overlay_port.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/widget_layer/ui_window.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace bluegray::testing {

// Puts the calls of many ports into one list of texts, so a test can compare the order of steps
// across chat, HUD, city, store and the rest. GameManagerTest registers the recorder before the
// test body and withdraws it afterwards, and its client factory adds the session's login attempts
// to the same list. Queries answer from public fields that a test sets before it steps the engine,
// and the yes-or-no queries leave no entry. Take empties the list, which lets a test look at one
// phase at a time. Entries are fixed texts that tests compare literally, and some differ from the
// method's name.
class RecordingGameServices : public StartScenePort,
                              public AccountsPort,
                              public ServicesPort,
                              public PlayGamesPort,
                              public CityPort,
                              public HudPort,
                              public ChatPort,
                              public MailPort,
                              public MarchesPort,
                              public QuestsPort,
                              public TutorialPort,
                              public StorePort,
                              public EventsPort,
                              public ProfilePort,
                              public ItemsPort,
                              public SignInOverlayPort,
                              public MapPort,
                              public AlliancePort,
                              public AllianceHelpPort,
                              public AnalyticsPort,
                              public CanvasLayerPort {
  public:
    // Shared by all ports and by the fixture's client factory, so position in the list is order in
    // time.
    std::vector<std::string> calls;
    // Screen names that count as open. A test fills it, and HideAll empties it again.
    std::set<std::string, std::less<>> openScreens;
    bool battlePassOpen = false;
    bool purchasing = false;
    bool tutorial = false;
    // True by default, unlike the other flags, so a test that wants an unfinished tutorial must
    // say so.
    bool tutorialCompleted = true;
    bool vipShopOpen = false;
    bool redrawThrows = false;
    bool signInOverlay = false;
    // Used for visibility while cityView is null; once a view is set, the state of that object
    // decides.
    bool cityVisible = false;
    bool canHelp = false;
    // Not owned: the recorder hands the pointer out and never deletes it. The same goes for the
    // tiles.
    SceneObject* cityView = nullptr;
    int cityViewAfterAsks = 0;  // FindCityView answers none this many times first
    std::vector<SceneObject*> tiles;

    // The object is registered once under each port type it implements. A port added to the base
    // list needs a line here and one in Withdraw.
    void Provide() {
        Ports::Provide<StartScenePort>(*this);
        Ports::Provide<AccountsPort>(*this);
        Ports::Provide<ServicesPort>(*this);
        Ports::Provide<PlayGamesPort>(*this);
        Ports::Provide<CityPort>(*this);
        Ports::Provide<HudPort>(*this);
        Ports::Provide<ChatPort>(*this);
        Ports::Provide<MailPort>(*this);
        Ports::Provide<MarchesPort>(*this);
        Ports::Provide<QuestsPort>(*this);
        Ports::Provide<TutorialPort>(*this);
        Ports::Provide<StorePort>(*this);
        Ports::Provide<EventsPort>(*this);
        Ports::Provide<ProfilePort>(*this);
        Ports::Provide<ItemsPort>(*this);
        Ports::Provide<SignInOverlayPort>(*this);
        Ports::Provide<MapPort>(*this);
        Ports::Provide<AlliancePort>(*this);
        Ports::Provide<AllianceHelpPort>(*this);
        Ports::Provide<AnalyticsPort>(*this);
        Ports::Provide<CanvasLayerPort>(*this);
    }
    // Mirrors Provide type by type. It has to run while the recorder still exists, so that no port
    // goes on referring to a destroyed object.
    void Withdraw() {
        Ports::Withdraw<StartScenePort>(*this);
        Ports::Withdraw<AccountsPort>(*this);
        Ports::Withdraw<ServicesPort>(*this);
        Ports::Withdraw<PlayGamesPort>(*this);
        Ports::Withdraw<CityPort>(*this);
        Ports::Withdraw<HudPort>(*this);
        Ports::Withdraw<ChatPort>(*this);
        Ports::Withdraw<MailPort>(*this);
        Ports::Withdraw<MarchesPort>(*this);
        Ports::Withdraw<QuestsPort>(*this);
        Ports::Withdraw<TutorialPort>(*this);
        Ports::Withdraw<StorePort>(*this);
        Ports::Withdraw<EventsPort>(*this);
        Ports::Withdraw<ProfilePort>(*this);
        Ports::Withdraw<ItemsPort>(*this);
        Ports::Withdraw<SignInOverlayPort>(*this);
        Ports::Withdraw<MapPort>(*this);
        Ports::Withdraw<AlliancePort>(*this);
        Ports::Withdraw<AllianceHelpPort>(*this);
        Ports::Withdraw<AnalyticsPort>(*this);
        Ports::Withdraw<CanvasLayerPort>(*this);
    }

    // The calls since the last Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    void Add(std::string call) { calls.push_back(std::move(call)); }

    // --- start scene (the session manager's end of a connection shows as its metric)
    void SetIsInMainScene(bool in) override {
        Add(in ? "SetIsInMainScene(true)" : "SetIsInMainScene(false)");
    }
    void ShowAccountOverlay(std::int32_t code) override { Add("account overlay " + std::to_string(code)); }
    // A string is written without its JSON quotes and anything else is serialized: "spam" gives
    // the entry ban overlay spam, while {"a":1} gives ban overlay {"a":1}.
    void ShowBanOverlay(const JsonNode& msg) override {
        Add("ban overlay " + (msg.is_string() ? std::string(msg.get_string()) : boost::json::serialize(msg)));
    }
    void HideOverlaysAndSplash() override { Add("HideStartSceneOverlays"); }
    // Lets one metric through and drops the others. The presence of "state" is tested first
    // because at() throws when the key is missing.
    void LogMetric(const std::string& name, const JsonObject& parameters) override {
        if (name == "pomeloManager" && parameters.contains("state") &&
            parameters.at("state") == "Disconnect") {
            Add("DisconnectSession");
        }
    }
    // --- accounts, services, platform games
    void ResetAccountManager(const std::optional<LoginParams>& p) override {
        // Notes whether parameters were passed, not what they hold.
        Add(p ? "ResetAccountManager(params)" : "ResetAccountManager");
    }
    void NotifyAccountLoggedIn() override { Add("NotifyAcountLoggedIn"); }
    void ShowConnectModals() override { Add("ConnectModals"); }
    void StartPushMessaging() override { Add("StartPushMessaging"); }
    void SetMetricsUserId(const std::string& id) override { Add("SetMetricsUserId(" + id + ")"); }
    void HandleShortcut() override { Add("HandleShortcut"); }
    // Writes the bare action with no prefix, so in the list it looks like the name of a call.
    void LogCityViewAction(const std::string&, const std::string& action) override { Add(action); }
    void Activate() override { Add("ActivateGooglePlayGames"); }
    void UnlockAchievement(const std::string& id) override { Add("UnlockAchievement(" + id + ")"); }
    void StartForcedSignIn() override { Add("StartForcedGooglePlaySignIn"); }
    void GetGameProducts() override { Add("GetGameProducts"); }
    // --- city
    SceneObject* FindCityView() const override {
        // The port declares this query const, but the call must still be recorded. Casting the
        // const away is valid because the fixture holds the recorder as a non-const member.
        const_cast<RecordingGameServices*>(this)->Add("FindCityView");
        // Imitates a view that appears late. With cityViewAfterAsks at 2, the first two asks
        // return null and the third returns cityView; all three are recorded.
        if (cityViewAfterAsks > 0) {
            --const_cast<RecordingGameServices*>(this)->cityViewAfterAsks;
            return nullptr;
        }
        return cityView;
    }
    // The city view's object shown, when there is one.
    bool IsCityViewVisible() const override {
        return cityView != nullptr ? cityView->ActiveInHierarchy() : cityVisible;
    }
    std::vector<SceneObject*> CityTiles() const override {
        const_cast<RecordingGameServices*>(this)->Add("CityTiles");
        return tiles;
    }
    std::vector<std::shared_ptr<Building>> CityBuildings() const override {
        const_cast<RecordingGameServices*>(this)->Add("CityBuildings");
        // The vector is filled with copies of one shared pointer, so the three entries are the
        // same Building and a change through one shows in the others.
        return std::vector<std::shared_ptr<Building>>(3, std::make_shared<Building>());
    }
    void MarkCityTileEmpty(SceneObject& tile) override { Add("MarkCityTileEmpty(" + tile.Name() + ")"); }
    void SetPrisonCampIndicator() override { Add("SetPrisonCampIndicator"); }
    // --- HUD
    void SetSwitchViewButtonLoading(bool) override { Add("SetSwitchViewButtonLoading"); }
    void UpdateSwitchViewLabelForAva() override { Add("UpdateSwitchViewLabelForAva"); }
    void ResetQueueDisplay() override { Add("ResetQueueDisplay"); }
    void HideMainGoldButton() override { Add("HideMainGoldButton"); }
    void SwitchButtonOnCityView() override { Add("switch button: city look"); }
    void SwitchButtonOnKingdomView() override { Add("switch button: kingdom look"); }
    void CheckSwitchButtonState() override { Add("switch button state"); }
    void SetHelpAllButtonVisible(bool visible) override {
        Add(std::string("help all ") + (visible ? "shown" : "hidden"));
    }
    // --- chat and mail
    void DisconnectedFromGameServer() override { Add("ChatDisconnectedFromGameServer"); }
    void DisconnectAllianceChannel(bool) override { Add("ChatDisconnectAllianceChannel"); }
    void TryJoinPriorityChannel() override { Add("ChatTryJoinPriorityChannel"); }
    void ShowPreview() override { Add("ShowChatPreview"); }
    void HidePreview() override { Add("HideChatPreview"); }
    void HideBubble() override { Add("HideChatBubble"); }
    void ClearMailThreads() override { Add("ClearMailThreads"); }
    void ShowWelcomeBackModal(const JsonNode&) override { Add("welcome back"); }
    // --- marches, quests, tutorial, store, events, profile, items
    void ClearMarches() override { Add("ClearMarchManagerMarches"); }
    void ClearReinforcements() override { Add("ClearReinforcements"); }
    // Records, then hands over to the port's own implementation. The qualified name matters: a
    // plain call would come back to this override and recurse without end. LoadAchievements and
    // LoadEvents work the same way.
    Task<> LoadRallies() override {
        Add("LoadRallies");
        return MarchesPort::LoadRallies();
    }
    // Showing adds a suffix while hiding leaves the bare name, which is the form ResetDataCalls
    // lists.
    void UpdateChapterBookWidgetVisibility(bool visible, bool) override {
        Add(std::string("UpdateChapterBookWidgetVisibility") + (visible ? "(shown)" : ""));
    }
    void HideQuestHelperHighlight() override { Add("HideQuestHelperHighlight"); }
    Task<> LoadAchievements() override {
        Add("LoadAchievements");
        // Thrown after the entry is written, so the failed step still shows in the list. The
        // method is not a coroutine, so the exception leaves the call itself and is not carried by
        // the returned task.
        if (failAt == "LoadAchievements") throw std::runtime_error("step failed");
        return QuestsPort::LoadAchievements();
    }
    bool IsTutorialActive() const override { return tutorial; }
    bool IsTutorialCompleted() const override { return tutorialCompleted; }
    void StartTutorial() override { Add("StartTutorial"); }
    void DeactivateOnboardingPanels() override { Add("DeactivateOnboardingPanels"); }
    bool IsStorePurchaseInProgress() const override { return purchasing; }
    bool IsBattlePassEventDetailsOpen() const override { return battlePassOpen; }
    Task<> LoadEvents() override {
        Add("LoadEvents");
        return EventsPort::LoadEvents();
    }
    void ShowPlayerSideSelector() override { Add("ShowPlayerSideSelector"); }
    void RedrawChoosePlayerSideModal() override {
        Add("RedrawChoosePlayerSideModal");
        // The entry is already written at this point, so a test can see that the redraw was tried
        // even when it fails.
        if (redrawThrows) throw std::runtime_error("modal broke");
    }
    void CreatePushSettingsObject(const JsonNode&) override { Add("push settings"); }
    bool IsVipShopInventoryOpen() const override { return vipShopOpen; }
    bool IsActive() const override { return signInOverlay; }
    // --- map, alliance
    void SetUnsubscribeOnEnableOrDisable(bool) override {
        Add("CellSubscriptionManager.unsubscribeOnEnableOrDisable");
    }
    void SetKingdomGridRefreshOnEnable(bool) override { Add("kingdom grid refresh"); }
    void CalculateWonderTiles() override { Add("CalculateWonderTiles"); }
    bool CanHelpAlliance() const override { return canHelp; }
    // --- analytics: the loading screen's metric shows when it is shown and hidden for a source
    void LogEvent(const std::string& name, const MetricParameters& parameters) override {
        // Other events are ignored and leave no trace in the list.
        if (name != "blockUiScreen") return;
        std::string source, state;
        for (const auto& [key, value] : parameters) {
            if (key == "source") source = value;
            if (key == "state") state = value;
        }
        // Source "login" with state "show" becomes BlockUI(login). Any other state, a missing one
        // included, is written as UnBlockUI(login).
        Add((state == "show" ? "BlockUI(" : "UnBlockUI(") + source + ")");
    }
    // --- the canvas layer's screens
    bool IsScreenOpen(const std::string& name) const override { return openScreens.contains(name); }
    // Tells whether some screen is open but not which; the remaining fields keep their defaults.
    CanvasScreenInfo CurrentScreen() const override { return {.exists = !openScreens.empty()}; }
    // Also empties openScreens, so later questions get the answers that fit a closed interface.
    void HideAll() override {
        Add("HideAllScreens");
        openScreens.clear();
    }

    // Names the step that should throw. LoadAchievements compares it with its own name; left
    // empty, it makes nothing fail.
    std::string failAt;
};

// The calls ResetData makes, in order (with no city tiles).
inline std::vector<std::string> ResetDataCalls() {
    // Read left to right, then down. The last entry has no "(shown)", so it stands for hiding the
    // widget.
    return {"ClearMarchManagerMarches", "ChatDisconnectedFromGameServer",
            "HideChatPreview",          "SetSwitchViewButtonLoading",
            "ResetQueueDisplay",        "ClearReinforcements",
            "ClearMailThreads",         "UpdateChapterBookWidgetVisibility"};
}

// Base for tests of the controller. Singletons such as Game, InterfaceBlocking and Settings
// outlive a single test, so they are put back both before and after it: before, in case something
// else in the same process changed them, and after, to leave nothing behind.
class GameManagerTest : public ::testing::Test {
  protected:
    GameManagerTest() {
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable string
        // of its own. Each test gets a new folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "bluegray-game-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        // The folder is set before the settings are reset, so the store made afterwards starts
        // from the empty folder.
        SetDataFolder(folder_);
        Settings::ResetInstance();
        // Registered before any session or controller is made, so their first port calls already
        // reach the recorder.
        services_.Provide();
        CrashReporter::Instance().Clear();
        Game::Instance().m_User = nullptr;
        Game::Instance().GameLoaded = false;
        InterfaceBlocking::Instance().Reset();
        UIWindow::ResetState();
        // A session manager whose logins are recorded: each opening of a gate connection is one.
        session_ = SceneObject::Create("PomeloManager")->AddComponent<PomeloManager>();
        // The lambda captures the fixture and reads session_ when it runs, not when it is
        // installed.
        session_->SetClientFactory(
            [this](const std::string&, int, PomeloClient::ConnectionClosed) -> std::shared_ptr<PomeloClient> {
                // Tells apart a login that carries waiting parameters from one without, so a test
                // can see which kind was started.
                services_.Add(session_->HasPendingLoginParams() ? "StartLogin(params)" : "StartLogin");
                // Comes after the recording. No client is ever returned, so each attempt ends here
                // and no network is used.
                throw std::runtime_error("no server in this test");
            });
    }
    ~GameManagerTest() override {
        // Done first, while the members are still alive; the recorder itself is destroyed after
        // this body has finished.
        services_.Withdraw();
        Game::Instance().m_User = nullptr;
        Game::Instance().GameLoaded = false;
        InterfaceBlocking::Instance().Reset();
        UIWindow::ResetState();
        Settings::ResetInstance();
        SetDataFolder({});
        std::error_code ec;
        // The overload with an error code reports a failure instead of throwing, and an exception
        // leaving a destructor would end the whole test program.
        std::filesystem::remove_all(folder_, ec);
    }

    // The controller on its own object. Its start routine begins with the first frame.
    GameManager* MakeController() {
        SceneObject* object = SceneObject::Create("_Game Manager");
        // The component belongs to its scene object, so callers must not delete the returned
        // pointer.
        return object->AddComponent<GameManager>();
    }
    void Steps(int frames) {
        // Each frame advances the engine by 0.02 seconds, so Steps(6) covers 0.12 seconds.
        for (int i = 0; i < frames; ++i) engine_.Step(0.02);
    }

    // Declared first, so it exists before the constructor body creates scene objects and is
    // destroyed after the members below.
    Engine engine_;
    RecordingGameServices services_;
    PomeloManager* session_ = nullptr;
    std::filesystem::path folder_;
};

}  // namespace bluegray::testing
