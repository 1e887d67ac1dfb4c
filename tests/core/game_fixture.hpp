// The main-scene controller's neighbours as a recorder: every call is written down by name in
// order, and the test sets what the queries answer. Also a fresh engine, a fresh settings store in
// a temporary data folder, and the game model's player record cleared around each test.
#pragma once

#include "core/game/game_manager.hpp"
#include "core/game/controller_services.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/store/settings.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace bluegray::testing {

class RecordingGameServices : public ControllerServices {
  public:
    std::vector<std::string> calls;
    std::set<std::string, std::less<>> openScreens;
    bool battlePassOpen = false;
    bool purchasing = false;
    bool tutorial = false;
    bool vipShopOpen = false;
    bool redrawThrows = false;
    SceneObject* cityView = nullptr;
    int cityViewAfterAsks = 0;  // FindCityView answers none this many times first
    std::vector<SceneObject*> tiles;

    // The calls since the last Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    void SetIsInMainScene(bool in) override { Add(in ? "SetIsInMainScene(true)" : "SetIsInMainScene(false)"); }
    void ClearSessionUserId() override { Add("ClearSessionUserId"); }
    void StartLogin(const std::optional<LoginParams>& p) override { Add(p ? "StartLogin(params)" : "StartLogin"); }
    void DisconnectSession() override { Add("DisconnectSession"); }
    void StopHeartbeatCheck() override { Add("StopHeartbeatCheck"); }
    void ResetAccountManager(const std::optional<LoginParams>& p) override {
        Add(p ? "ResetAccountManager(params)" : "ResetAccountManager");
    }
    void StartPushMessaging() override { Add("StartPushMessaging"); }
    void ActivateGooglePlayGames() override { Add("ActivateGooglePlayGames"); }
    void UnlockAchievement(const std::string& id) override { Add("UnlockAchievement(" + id + ")"); }
    void UpdateAllPower() override { Add("UpdateAllPower"); }
    void BlockUI(const std::string& source) override { Add("BlockUI(" + source + ")"); }
    void ShowCleanWindows() override { Add("ShowCleanWindows"); }
    void ClearWindowHistory() override { Add("ClearWindowHistory"); }
    void AddLauncherWindow(SceneObject* w) override { Add("AddLauncherWindow(" + (w ? w->Name() : "none") + ")"); }
    void DeactivateBlockingCanvas() override { Add("DeactivateBlockingCanvas"); }
    void HideAllScreens() override { Add("HideAllScreens"); }
    bool IsScreenOpen(std::string_view name) const override { return openScreens.contains(name); }
    bool IsBattlePassEventDetailsOpen() const override { return battlePassOpen; }
    bool IsVipShopInventoryOpen() const override { return vipShopOpen; }
    void RedrawChoosePlayerSideModal() override {
        Add("RedrawChoosePlayerSideModal");
        if (redrawThrows) throw std::runtime_error("modal broke");
    }
    SceneObject* FindCityView() const override {
        const_cast<RecordingGameServices*>(this)->Add("FindCityView");
        if (cityViewAfterAsks > 0) {
            --const_cast<RecordingGameServices*>(this)->cityViewAfterAsks;
            return nullptr;
        }
        return cityView;
    }
    std::vector<SceneObject*> CityTiles() const override {
        const_cast<RecordingGameServices*>(this)->Add("CityTiles");
        return tiles;
    }
    std::vector<std::shared_ptr<Building>> CityBuildings() const override {
        const_cast<RecordingGameServices*>(this)->Add("CityBuildings");
        return std::vector<std::shared_ptr<Building>>(3, std::make_shared<Building>());
    }
    void MarkCityTileEmpty(SceneObject* tile) override { Add("MarkCityTileEmpty(" + tile->Name() + ")"); }
    void ShowMainView() override { Add("ShowMainView"); }
    void SetSwitchViewButtonLoading(bool) override { Add("SetSwitchViewButtonLoading"); }
    void UpdateSwitchViewLabelForAva() override { Add("UpdateSwitchViewLabelForAva"); }
    void ResetQueueDisplay() override { Add("ResetQueueDisplay"); }
    void ChatDisconnectedFromGameServer() override { Add("ChatDisconnectedFromGameServer"); }
    void ChatDisconnectAllianceChannel(bool) override { Add("ChatDisconnectAllianceChannel"); }
    void ChatTryJoinPriorityChannel() override { Add("ChatTryJoinPriorityChannel"); }
    void ShowChatPreview() override { Add("ShowChatPreview"); }
    void HideChatPreview() override { Add("HideChatPreview"); }
    void HideChatBubble() override { Add("HideChatBubble"); }
    void ClearMailThreads() override { Add("ClearMailThreads"); }
    void ClearMarchManagerMarches() override { Add("ClearMarchManagerMarches"); }
    void ClearReinforcements() override { Add("ClearReinforcements"); }
    void UpdateChapterBookWidgetVisibility(bool, bool) override { Add("UpdateChapterBookWidgetVisibility"); }
    void DeactivateOnboardingPanels() override { Add("DeactivateOnboardingPanels"); }
    void HideQuestHelperHighlight() override { Add("HideQuestHelperHighlight"); }
    bool IsTutorialActive() const override { return tutorial; }
    bool IsStorePurchaseInProgress() const override { return purchasing; }

  private:
    void Add(std::string call) { calls.push_back(std::move(call)); }
};

// The calls ResetData makes, in order (with no city tiles).
inline std::vector<std::string> ResetDataCalls() {
    return {"ClearSessionUserId",     "ClearMarchManagerMarches", "ChatDisconnectedFromGameServer",
            "HideChatPreview",        "ShowMainView",             "SetSwitchViewButtonLoading",
            "ResetQueueDisplay",      "ClearReinforcements",      "ClearMailThreads",
            "UpdateChapterBookWidgetVisibility"};
}

class GameManagerTest : public ::testing::Test {
  protected:
    GameManagerTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bluegray-game-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        SetDataFolder(folder_);
        Settings::ResetInstance();
        ControllerServices::Set(&services_);
        CrashReporter::Instance().Clear();
        Game::Instance().m_User = nullptr;
    }
    ~GameManagerTest() override {
        ControllerServices::Set(nullptr);
        GameManager::CreateSubscribersHook = nullptr;
        Game::Instance().m_User = nullptr;
        Settings::ResetInstance();
        SetDataFolder({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // The controller on its own object. Its start routine begins with the first frame.
    GameManager* MakeController() {
        SceneObject* object = SceneObject::Create("_Game Manager");
        return object->AddComponent<GameManager>();
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine_.Step(0.02);
    }

    Engine engine_;
    RecordingGameServices services_;
    std::filesystem::path folder_;
};

}  // namespace bluegray::testing
