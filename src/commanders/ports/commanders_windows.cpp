#include "commanders/ports/commanders_windows.hpp"

#include "foundation/engine/ports.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray::commanders_windows {
namespace {

using screen_opener::SetUp;
using screen_opener::StepText;

Task<> CommandersTask(std::uint32_t commanderId, bool setSkillPoints, ItemRarity rarity,
                      std::shared_ptr<Item> item) {
    using S = UIWindowCommandersFullscreenSetup;
    const std::string name = commanders_screens::Commanders;
    const Weak<BaseScreen> held(co_await screen_opener::LoadAndShow(name, false));
    co_await NextFrame{};
    BaseScreen* screen = screen_opener::StillThere(held, name);
    if (screen == nullptr) co_return;
    if (commanderId != 0) Ports::Get<GameControllerPort>().FireCommanderRefreshedEvent(commanderId);
    if (setSkillPoints)
        SetUp<S>(screen, name, StepText("SetSkillPoints"), [](auto& s) { s.SetSkillPoints(); });
    if (rarity != static_cast<ItemRarity>(99)) {
        SetUp<S>(screen, name, StepText("SetFirstUnlockedCommander", rarity),
                 [&](auto& s) { s.SetFirstUnlockedCommander(rarity); });
    }
    if (item) {
        SetUp<S>(screen, name, StepText("SetFirstUnlockedCommander", item),
                 [&](auto& s) { s.SetFirstUnlockedCommander(item); });
    }
}

}  // namespace

void OpenCommandersWindow(std::uint32_t commanderId, bool setSkillPoints, ItemRarity rarity,
                          std::shared_ptr<Item> item) {
    screen_opener::Start(CommandersTask(commanderId, setSkillPoints, rarity, std::move(item)));
}

}  // namespace bluegray::commanders_windows
