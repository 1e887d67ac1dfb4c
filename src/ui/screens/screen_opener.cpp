#include "ui/screens/screen_opener.hpp"

#include "platform/loop/engine.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::screen_opener {
namespace {

Routine KeepUntilDone(Task<> task) {
    co_await WaitUntil{[&task] { return task.IsCompleted(); }};
}  // the task goes here; a failure nobody looked at is reported as it goes

}  // namespace

void Start(Task<> task) {
    if (task.IsCompleted()) return;  // ends here; a failure is reported as the task goes
    Engine::Current().StartRoutine(KeepUntilDone(std::move(task)), {});
}

Task<BaseScreen*> LoadAndShow(std::string name, bool hideCurrent) {
    ScreenManager* manager = ScreenManager::Find();
    if (manager == nullptr) {
        log::Warn("[ui] \"{}\" cannot open: there is no screen manager", name);
        co_return nullptr;
    }
    co_return co_await manager->LoadAndShowScreen<BaseScreen>(std::move(name), hideCurrent);
}

Task<> LoadOnly(std::string name, bool hideCurrent) {
    co_await LoadAndShow(std::move(name), hideCurrent);
}

BaseScreen* StillThere(const Weak<BaseScreen>& screen, const std::string& name) {
    BaseScreen* live = screen.Get();
    if (live == nullptr) log::Warn("[ui] \"{}\" was closed before its set-up; nothing applied", name);
    return live;
}

}  // namespace bluegray::screen_opener
