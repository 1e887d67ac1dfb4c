// The quests' tour states: the missions window on each tab a player opens by a tap on it (the
// town tab is the window's own check), the alliance tab only for a player in an alliance and the
// VIP tab only while VIP is active (otherwise the tab offers joining or the VIP instead); the
// chapter book with its chest's contents.
#include <string>

#include "integration/tour/tour_stops.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/tooltip.hpp"
#include "quests/ui/ui_modal_chapter_book.hpp"
#include "quests/ui/ui_window_missions.hpp"

namespace bluegray::integration::tour {
namespace {

SubState Tab(const std::string& name, std::function<bool()> when = {}) {
    return {"tab " + name,
            [name] { return TapInCurrent("Tabs/" + name); },
            [name] {
                if (!CurrentIsA<UIWindowMissions>()) return false;
                const ScreenManager* screens = ScreenManager::Find();
                const SceneObject* tab = screens->Current.Get()->Object().Find("Tabs/" + name);
                const auto* toggle = tab != nullptr ? tab->GetComponent<Toggle>() : nullptr;
                return toggle != nullptr && toggle->isOn();
            },
            {},
            std::move(when)};
}

}  // namespace

std::vector<ScreenStops> QuestsStops() {
    const auto inAlliance = [] {
        const auto& user = Game::Instance().m_User;
        return user && user->IsInAlliance();
    };
    const auto vipActive = [] {
        const auto& vip = Game::Instance().VipState;
        return vip && vip->IsActive;
    };
    return {
        {UIWindowMissions::kScreenName,
         {},
         {Tab("Daily Tasks"), Tab("Commander"), Tab("Alliance", inAlliance), Tab("Vip", vipActive)}},
        // The chapter book on its current chapter; a tap on the unfinished chapter's chest shows
        // what it holds.
        {UIModalChapterBook::kScreenName,
         {},
         {{"chest contents",
           [] { return TapInCurrent("Body/Chest/Chest Button"); },
           [] {
               const TooltipManager* tooltips = TooltipManager::Instance();
               return CurrentIsA<UIModalChapterBook>() && tooltips != nullptr && !tooltips->Shown().empty();
           },
           {},
           {}}}},
    };
}

}  // namespace bluegray::integration::tour
