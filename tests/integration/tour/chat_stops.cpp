// The chat's tour stops: the user menu about the fixture's neighbour, as a tap on the neighbour's
// avatar in the chat opens it, and the full chat window on the kingdom room as its tab opens it:
// while the room still joins (the server slow to answer), once its rows show, and, for a member,
// with the alliance tab counting the alliance room's unread messages.
#include "chat/model/chat_message.hpp"
#include "chat/ui/user_menu/ui_modal_user_menu.hpp"
#include "chat/ui/window/ui_chat_full_window.hpp"
#include "integration/support/devserver.hpp"
#include "integration/tour/tour_stops.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/json/json.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/player_input.hpp"

namespace bluegray::integration::tour {
namespace {

bool OpenUserMenuOfTheNeighbour() {
    const chat::ChatMessage message(boost::json::parse(
        R"({"id":40001,"playerName":"Neighbour","playerId":2002,"body":"Wagons leave the depot at dawn.",)"
        R"("playerDetails":{"side":2,"avatarId":1,"allianceAcronym":"RNG","allianceName":"Rangers","allianceId":8}})"));
    chat::OpenUserMenu(message);
    return true;
}

constexpr const char* kWindow = "Interface/Canvas/Safe Area/Screens/Window - Chat";

bool TapKingdomTab() {
    return PlayerInput::TapIfReached(std::string(kWindow) + "/Tabs/Kingdom");
}

// The kingdom room's list: already there when the window opened on it (it may still be joining,
// the interface blocked meanwhile), else by a tap on its tab.
bool ShowKingdomRoom() {
    const chat::ChatFullWindow* window = chat::ChatFullWindow::Instance();
    if (window != nullptr && window->ActiveScreen() != nullptr &&
        window->ActiveScreen()->type == chat::ChatChannel::Type::Kingdom)
        return true;
    return TapKingdomTab();
}

bool ActiveScreenLoading() {
    const chat::ChatFullWindow* window = chat::ChatFullWindow::Instance();
    return window != nullptr && window->ActiveScreen() != nullptr && window->ActiveScreen()->Loading();
}

bool Shows(const std::string& path) {
    const SceneObject* object = PlayerInput::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}

bool InAlliance() {
    const User* user = Game::Instance().m_User.get();
    return user != nullptr && user->IsInAlliance();
}

// The server answers the kingdom room's join late: the tab opens on its loading, which lasts at
// least the list's wait (a second of game time) and past the tour's settling. The delay stays well
// under the join's time limit of 10 s of game time, which the tour's frames pass quickly.
bool TapKingdomTabWhileItJoins() {
    DevServer::FromEnvironment().DelayReplies("chat.chatHandler.joinChannel", 600);
    return TapKingdomTab();
}

// Three messages of another member pushed to the alliance room while the kingdom room is read.
bool PushAllianceMessagesBesideTheKingdomRoom() {
    if (!ShowKingdomRoom()) return false;
    const User* user = Game::Instance().m_User.get();
    const std::string room = "alliance_" + std::to_string(user != nullptr ? user->AllianceId : 0);
    const DevServer dev = DevServer::FromEnvironment();
    for (int id = 62001; id < 62004; ++id) {
        const JsonObject message{{"id", id},
                                 {"playerName", "Quartermaster"},
                                 {"playerId", 5005},
                                 {"timestamp", "2026-12-30T10:00:00.000Z"},
                                 {"body", R"({"type":"Text","text":"Wagons at the gate"})"}};
        if (dev.Push("onChatMessage", JsonObject{{"channelId", room}, {"message", message}}) < 1)
            return false;
    }
    return true;
}

}  // namespace

std::vector<ScreenStops> ChatStops() {
    return {
        {chat::UIModalUserMenu::kScreenName,
         {&OpenUserMenuOfTheNeighbour, [] { return CurrentIs(chat::UIModalUserMenu::kScreenName); }},
         {}},
        {chat::ChatFullWindow::kScreenName,
         {},
         {{"the kingdom room while it joins", &TapKingdomTabWhileItJoins, &ActiveScreenLoading, "", {}},
          {"the kingdom room",
           &ShowKingdomRoom,
           [] { return Shows(std::string(kWindow) + "/Screens/Kingdom/Scroll View/Content/40001"); },
           "",
           {}},
          {"the alliance tab's unread count", &PushAllianceMessagesBesideTheKingdomRoom,
           [] { return Shows(std::string(kWindow) + "/Tabs/Alliance/Bubble"); }, "", &InAlliance}}},
    };
}

const StopsRegistration kChatStopsJoin("chat", &ChatStops);

}  // namespace bluegray::integration::tour
