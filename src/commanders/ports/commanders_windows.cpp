#include "commanders/ports/commanders_windows.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/engine/ports.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray::commanders_windows {
namespace {

using screen_opener::SetUp;
using screen_opener::StepText;

// A commanders screen already open under other windows (a preset applied from the presets window,
// a warning over it) is gone back to: the windows over it close one by one, rather than a second
// entry of it opening on top, which the player would have to close twice.
// While it runs, a window closed on the way that opens the commanders screen itself (the skill tree
// does as it hides) adds nothing: this opening ends on that screen.
bool closingOverCommanders = false;

struct ClosingOverCommanders {
    ClosingOverCommanders() { closingOverCommanders = true; }
    ~ClosingOverCommanders() { closingOverCommanders = false; }
    ClosingOverCommanders(const ClosingOverCommanders&) = delete;
    ClosingOverCommanders& operator=(const ClosingOverCommanders&) = delete;
};

Task<> CloseWindowsOverCommanders(const std::string& name) {
    constexpr int kMostWindows = 16;
    constexpr int kMostFrames = 120;
    const ClosingOverCommanders closing;
    for (int closed = 0; closed < kMostWindows; ++closed) {
        ScreenManager* screens = ScreenManager::Find();
        if (screens == nullptr) co_return;
        const std::vector<BaseScreen*> queue = screens->Breadcrumbs();
        const auto at = std::find_if(queue.begin(), queue.end(), [&](const BaseScreen* screen) {
            return screen != nullptr && screen->Object().Name() == name;
        });
        if (at == queue.end() || at + 1 == queue.end()) co_return;
        screens->Hide(queue.back());
        for (int frame = 0; frame < kMostFrames; ++frame) {
            const ScreenManager* waiting = ScreenManager::Find();
            if (waiting == nullptr || !waiting->IsChangePending()) break;
            co_await NextFrame{};
        }
    }
}

Task<> CommandersTask(std::uint32_t commanderId, bool setSkillPoints, ItemRarity rarity,
                      std::shared_ptr<Item> item) {
    using S = UIWindowCommandersFullscreenSetup;
    const std::string name = commanders_screens::Commanders;
    if (closingOverCommanders) co_return;
    co_await CloseWindowsOverCommanders(name);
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
