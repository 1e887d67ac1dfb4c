// The guides' find and wait members: the name searches (with their time limit), the path waits
// (without one), the research wait, the screen wait and the follower of the player's march.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "city/ports/city_screens.hpp"
#include "city/ports/city_university_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "map/ports/map_view_port.hpp"
#include "marches/ports/march_slots_port.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "tutorial/city/guide_action_parts.hpp"
#include "tutorial/city/guide_actions.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/research_port.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"

namespace bluegray::tutorial {
namespace {

double GameSeconds() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->Time() : 0.0;
}

void ReportSearchTimeout(const std::string& objectName) {
    const std::string message = TimeoutMessage(objectName);
    log::Error("{}", message);
    CrashReporter::Instance().RecordException(message);
}

// The search of WaitForSceneObject; the path waits search with a path they build on entering.
class WaitForSceneObjectAction : public fsm::Action {
  public:
    void OnEnter() override {
        objectName_ = ObjectName();
        if (objectName_.empty()) {
            log::Error("objectName is not specified.");
            Finish();
            return;
        }
        start_ = GameSeconds();
        OnUpdate();
    }
    void OnUpdate() override {
        if (Finished() || timedOut_) return;
        if (TimeLimited() && GameSeconds() - start_ > kSceneObjectWaitSeconds) {
            timedOut_ = true;
            ReportSearchTimeout(objectName_);
            return;
        }
        SceneObject* found = Search();
        if (found == nullptr) return;
        const std::string store = fsm::AsText(Param("store"));
        if (!store.empty()) Owner().SetVariable(store, Weak<SceneObject>(found));
        Found(*found);
        const std::string event = fsm::AsText(Param("finishEvent"));
        auto* rect = found->GetComponent<RectTransform>();
        if (fsm::AsBool(Param("highlightWhenFound")) && rect != nullptr) {
            Highlight(*rect, event);
            return;
        }
        Finish();
        if (!event.empty()) SendEvent(event);
    }

  protected:
    // Half a second on, a punch of the found object's scale (0.5 s); its scale then 1, and after
    // "afterHighlightDelay" (1 s unless given) the event, unless the object is gone by then. A
    // highlight under way goes on after the state is left.
    void Highlight(RectTransform& rect, const std::string& event) {
        timedOut_ = true;  // searched no more
        const fsm::Value given = Param("afterHighlightDelay");
        const float after =
            std::holds_alternative<std::monostate>(given) ? 1.f : static_cast<float>(fsm::AsFloat(given));
        fsm::Graph* graph = &Owner();
        std::weak_ptr<const int> alive = Owner().Alive();
        Weak<RectTransform> target(&rect);
        PunchScale(rect, Vector3{0.2f, 0.2f, 0.2f}, 0.5f, 5, 0.5f)
            ->SetDelay(0.5f)
            .OnComplete([graph, alive, target, after, event] {
                RectTransform* punched = target.Get();
                if (punched == nullptr) return;
                punched->localScale = Vector3::One();
                Interval(after)->OnComplete([graph, alive, target, event] {
                    if (target.Get() == nullptr || alive.expired() || event.empty()) return;
                    graph->SendEvent(event);
                });
            });
    }
    virtual std::string ObjectName() { return fsm::AsText(Param("objectName")); }
    // The name searches give up after their limit; the path waits wait as long as it takes.
    virtual bool TimeLimited() const { return true; }
    // What a member does with the object once stored, before its event.
    virtual void Found(SceneObject& /*found*/) {}
    virtual SceneObject* Search() const {
        const bool inactive = fsm::AsBool(Param("searchInactive"));
        const bool fuzzy = fsm::AsBool(Param("useFuzzySearch"));
        if (inactive || fuzzy) return FindByName(objectName_, fuzzy, inactive);
        return FindActiveByPath(objectName_);
    }
    const std::string& Name() const { return objectName_; }

  private:
    std::string objectName_;
    double start_ = 0;
    bool timedOut_ = false;
};

// The path waits: a path built on entering (and written into "objectName"), looked for each frame
// by find by path (or, with "searchInactive", among every object by its whole name), with no time
// limit: the player opens the window the path lies in by taps, however long that takes.
// The wait ends when its state is left: one left running would write "store" and send its finish
// event into whatever state the graph has moved on to, where the same event name can take a
// transition the player never earned (a later step's "Found" skipping that step).
class PathWaitAction : public WaitForSceneObjectAction {
  protected:
    bool TimeLimited() const override { return false; }
    std::string ObjectName() override {
        std::string path = BuildPath();
        Owner().SetVariable("objectName", path);
        return path;
    }
    SceneObject* Search() const override {
        if (fsm::AsBool(Param("searchInactive"))) return FindByName(Name(), false, true);
        return FindActiveByPath(Name());
    }
    virtual std::string BuildPath() = 0;
};

class WaitForSceneObjectTroopAction final : public PathWaitAction {
  protected:
    std::string BuildPath() override {
        UIManager* manager = UIManager::Instance();
        return manager != nullptr ? TroopItemPath(manager->TrainGuideTroopTier, manager->TrainGuideTroopType)
                                  : TroopItemPath(0, "");
    }
};

Routine ScrollToItem(std::string scrollViewPath, Weak<SceneObject> item);

// Stores the build-menu item's button, and the build list scrolls to it.
class WaitForBuildMenuItemAction final : public PathWaitAction {
  protected:
    void Found(SceneObject& found) override {
        if (Component* host = GameManager::Instance())
            host->StartRoutine(ScrollToItem(kBuildMenuScrollViewPath, Weak<SceneObject>(&found)));
    }
    std::string BuildPath() override {
        UIManager* manager = UIManager::Instance();
        return BuildMenuItemPath(manager != nullptr ? manager->BuildGuideBuildingName : std::string());
    }
    SceneObject* Search() const override {
        SceneObject* item = PathWaitAction::Search();
        if (item == nullptr) return nullptr;
        Button* button = item->GetComponentInChildren<Button>();
        return button != nullptr ? &button->Object() : item;
    }
};

// The upgrade button; when it is there but switched off, the free-action button instead, whose
// path then goes into "objectName".
class WaitForUpgradeSceneObjectAction final : public PathWaitAction {
  protected:
    std::string BuildPath() override { return kUpgradeActionButtonPath; }
    void Found(SceneObject& found) override {
        if (&found != FindActiveByPath(kUpgradeActionButtonPath))
            Owner().SetVariable("objectName", std::string(kUpgradeFreeActionButtonPath));
    }
    SceneObject* Search() const override {
        if (fsm::AsBool(Param("searchInactive"))) return FindByName(Name(), false, true);
        if (SceneObject* action = FindActiveByPath(kUpgradeActionButtonPath)) return action;
        return FindActiveByPath(kUpgradeFreeActionButtonPath);
    }
};

// The name search with the name this product's build uses.
class WaitForGameSpecificObjectAction final : public WaitForSceneObjectAction {
  protected:
    std::string ObjectName() override {
        const char* key = ZOLT::GameSwitcher::GameSwitcherSettings::IsBrv()   ? "brvObjectName"
                          : ZOLT::GameSwitcher::GameSwitcherSettings::IsEbf() ? "ebfObjectName"
                                                                              : "dskObjectName";
        return fsm::AsText(Param(key));
    }
};

// Once found, the stored item is centred in its scroll view: a wait on the main-scene controller
// (it outlives the state) until the scroll view exists, skipped when it has no ensure-visible
// scroller.
Routine ScrollToItem(std::string scrollViewPath, Weak<SceneObject> item) {
    SceneObject* view = nullptr;
    while ((view = FindActiveByPath(scrollViewPath)) == nullptr) co_await NextFrame{};
    auto* scroller = view->GetComponent<ScrollRectEnsureVisible>();
    SceneObject* shown = item.Get();
    if (scroller != nullptr && shown != nullptr) scroller->CenterOnItem(shown->GetComponent<RectTransform>());
}

// The research of the interface manager's guide in the college's tree: the building details
// window (when registered) is told to turn its college to the guide's category in guide mode (again
// once the college exists, when it did not on entering); the
// research's node is looked for each frame by the path the research subsystem gives while the
// college exists (written into "objectName"), with no time limit (the player taps the college
// when ready); found, its button goes into "store", the tree scrolls to it and "finishEvent" is
// sent at once. Like the path waits, the wait ends with its state, so that a node found later
// cannot send its event into a later state.
class WaitForResearchItemsAction final : public fsm::Action {
  public:
    void OnEnter() override {
        const UIManager* manager = UIManager::Instance();
        category_ = manager != nullptr ? manager->ResearchCategoryTab : 0;
        type_ = manager != nullptr ? manager->ResearchType : 0;
        // The window turns its college half a second on, when the college is there by then; a
        // college opened later (the player taps its building after the guide began) is told again
        // once it exists.
        tabToTell_ =
            !TellTab() || Ports::Get<ResearchPort>().CollegeTreeItemPaths(category_, type_).item.empty();
        OnUpdate();
    }
    void OnUpdate() override {
        if (Finished()) return;
        const ResearchPort::CollegeTreePaths paths =
            Ports::Get<ResearchPort>().CollegeTreeItemPaths(category_, type_);
        if (!paths.item.empty()) {
            Owner().SetVariable("objectName", paths.item);
            if (tabToTell_) tabToTell_ = !TellTab();
        }
        if (paths.item.empty()) return;
        SceneObject* node = fsm::AsBool(Param("searchInactive")) ? FindByName(paths.item, false, true)
                                                                 : FindActiveByPath(paths.item);
        if (node == nullptr) return;
        Button* button = node->GetComponentInChildren<Button>();
        SceneObject* found = button != nullptr ? &button->Object() : node;
        const std::string store = fsm::AsText(Param("store"));
        if (!store.empty()) Owner().SetVariable(store, Weak<SceneObject>(found));
        if (Component* host = GameManager::Instance())
            host->StartRoutine(ScrollToItem(paths.scrollView, Weak<SceneObject>(found)));
        Finish();
        const std::string event = fsm::AsText(Param("finishEvent"));
        if (!event.empty()) SendEvent(event);
    }

  private:
    // The building details window, when registered, turns its college to the guide's category;
    // false when it was not told (no category, no window).
    bool TellTab() const {
        const ScreenManager* screens = ScreenManager::Find();
        if (category_ == 0 || screens == nullptr || !screens->HasScreen(city_screens::BuildingDetails))
            return false;
        Ports::Get<CityUniversityPort>().SetUniversityTabForGuide(category_);
        return true;
    }

    std::int32_t category_ = 0;
    std::int32_t type_ = 0;
    bool tabToTell_ = false;
};

// Waits until the named screen is the one on top, with no time limit: the player opens it by taps,
// however long that takes, and leaving the state ends the wait. Then sends "finishEvent" and
// finishes.
class WaitForScreenShownAction final : public fsm::Action {
  public:
    void OnEnter() override { OnUpdate(); }
    void OnUpdate() override {
        if (Finished()) return;
        const ScreenManager* screens = ScreenManager::Find();
        const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
        const bool shown = current != nullptr && current->Object().ActiveInHierarchy() &&
                           current->Object().Name() == fsm::AsText(Param("screen"));
        if (shown == fsm::AsBool(Param("hidden"))) return;
        Finish();
        const std::string event = fsm::AsText(Param("finishEvent"));
        if (!event.empty()) SendEvent(event);
    }
};

// Follows the player's march on the kingdom map: the map is centred on the player's place, the
// player's march is looked for among the map's figures every 0.1 s for about 2 s (none: the action
// finishes without an event); found, the map keeps its moving part in the middle at the end of each
// frame while it has time left, and the action finishes when it arrives. The march the player
// starts is the one followed: a march of the player's that was out already when the action began
// (a gathering still on its way, say) is taken only when no new one comes within the looks, the
// first of them then. The wait runs on the main-scene controller and outlives the state; a march
// followed before that is still on the map is taken at once.
class OnboardingWaitForMarchAction final : public fsm::Action {
  public:
    void OnEnter() override {
        const Game& game = Game::Instance();
        const std::uint64_t user = game.m_User ? game.m_User->Id : 0;
        if (game.m_User)
            Ports::Get<HudMapPort>().CenterGridPosition(static_cast<float>(game.m_User->X),
                                                        static_cast<float>(game.m_User->Y));
        Component* host = GameManager::Instance();
        if (host == nullptr) {
            Finish();
            return;
        }
        std::vector<std::uint64_t> outAlready;
        for (const MarchSlotsPort::MarchFigure& figure : Ports::Get<MarchSlotsPort>().MarchFigures())
            if (figure.userId == user) outAlready.push_back(figure.marchId);
        host->StartRoutine(IFollow(self_, user, std::move(outAlready)));
    }
    ~OnboardingWaitForMarchAction() override { *self_ = nullptr; }

    static constexpr double kLookInterval = 0.1;
    static constexpr double kLookFor = 2.0;

  private:
    static std::optional<MarchSlotsPort::MarchFigure> Figure(std::uint64_t marchId) {
        for (const MarchSlotsPort::MarchFigure& figure : Ports::Get<MarchSlotsPort>().MarchFigures())
            if (figure.marchId == marchId) return figure;
        return std::nullopt;
    }
    // The player's march among the map's figures: the first not in `outAlready`, else (with
    // `orOlder`) the first.
    static std::uint64_t PlayersMarch(std::uint64_t user, const std::vector<std::uint64_t>& outAlready,
                                      bool orOlder) {
        std::uint64_t older = 0;
        for (const MarchSlotsPort::MarchFigure& figure : Ports::Get<MarchSlotsPort>().MarchFigures()) {
            if (figure.userId != user) continue;
            if (std::find(outAlready.begin(), outAlready.end(), figure.marchId) == outAlready.end())
                return figure.marchId;
            if (older == 0) older = figure.marchId;
        }
        return orOlder ? older : 0;
    }
    static Routine IFollow(std::shared_ptr<OnboardingWaitForMarchAction*> self, std::uint64_t user,
                           std::vector<std::uint64_t> outAlready) {
        std::uint64_t march = *self != nullptr ? (*self)->march_ : 0;
        if (march != 0 && !Figure(march)) march = 0;
        // Twenty looks, 0.1 s apart (counted in steps, so that the sum stays exact).
        const int looks = static_cast<int>(kLookFor / kLookInterval + 0.5);
        for (int step = 0; march == 0 && step < looks; ++step) {
            co_await WaitSeconds{kLookInterval};
            march = PlayersMarch(user, outAlready, step == looks - 1);
        }
        if (*self != nullptr) (*self)->march_ = march;
        for (std::optional<MarchSlotsPort::MarchFigure> figure = Figure(march);
             figure && figure->timeLeft > 0; figure = Figure(march)) {
            co_await EndOfFrame{};
            if (const auto now = Figure(march)) Ports::Get<MapViewPort>().CenterViewOn(now->position);
            co_await NextFrame{};
        }
        if (*self != nullptr) (*self)->Finish();
    }

    std::shared_ptr<OnboardingWaitForMarchAction*> self_ =
        std::make_shared<OnboardingWaitForMarchAction*>(this);
    std::uint64_t march_ = 0;
};

}  // namespace

void guide_parts::RegisterWaitActions(fsm::Graph& graph) {
    RegisterActions(graph, Named<WaitForSceneObjectAction>{"WaitForSceneObject"},
                    Named<WaitForSceneObjectTroopAction>{"WaitForSceneObjectTroop"},
                    Named<WaitForBuildMenuItemAction>{"WaitForBuildMenuItem"},
                    Named<WaitForUpgradeSceneObjectAction>{"WaitForUpgradeSceneObject"},
                    Named<WaitForGameSpecificObjectAction>{"WaitForGameSpecificObject"},
                    Named<WaitForResearchItemsAction>{"WaitForResearchItems"},
                    Named<WaitForScreenShownAction>{"WaitForScreenShown"},
                    Named<OnboardingWaitForMarchAction>{"OnboardingWaitForMarch"});
}

}  // namespace bluegray::tutorial
