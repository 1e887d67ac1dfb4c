// The chat's tour stops: the user menu about the fixture's neighbour, as a tap on the neighbour's
// avatar in the chat opens it, and the full chat window on the kingdom room as its tab opens it.
#include "chat/model/chat_message.hpp"
#include "chat/ui/user_menu/ui_modal_user_menu.hpp"
#include "chat/ui/window/ui_chat_full_window.hpp"
#include "integration/tour/tour_stops.hpp"
#include "platform/json/json.hpp"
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

}  // namespace

std::vector<ScreenStops> ChatStops() {
    return {
        {chat::UIModalUserMenu::kScreenName,
         {&OpenUserMenuOfTheNeighbour, [] { return CurrentIs(chat::UIModalUserMenu::kScreenName); }},
         {}},
        {chat::ChatFullWindow::kScreenName,
         {},
         {{"the kingdom room",
           [] {
               return PlayerInput::TapIfReached(
                   "Interface/Canvas/Safe Area/Screens/Window - Chat/Tabs/Kingdom");
           },
           {},
           "",
           {}}}},
    };
}

const StopsRegistration kChatStopsJoin("chat", &ChatStops);

}  // namespace bluegray::integration::tour
