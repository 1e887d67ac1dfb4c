/*
 * Implements scene components driven by the engine's callbacks, and a text dumper that stands
 * apart from them. The tap counter works frame by frame in Update, while the automatic tapper and
 * the language tester loop in routines. Each round of the tapper gathers candidates, draws one
 * that answers a click, and sends the click to whatever lies at that object's centre on screen.
 * The dumper's overloads fill in shared defaults and end in one recursive function that carries
 * the nesting level down the value tree.
 */
#include "services/debug/debug_components.hpp"

#include <fmt/format.h>

#include <exception>
#include <random>
#include <utility>

#include "model/config/debug_variables.hpp"
#include "platform/input/input.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/developer_console.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "services/services_routines.hpp"

namespace bluegray::services {
namespace {

// True only in the frame where touch 0 begins, so holding a finger down counts once. The count is
// checked first because touch 0 exists only when there is a touch.
bool PrimaryPointerWentDown() {
    return Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began;
}

// Depth first from the root; an inactive object is skipped with everything under it.
void Collect(SceneObject* root, std::vector<SceneObject*>& into) {
    if (root == nullptr || !root->ActiveInHierarchy()) return;
    if (root->GetComponent<WidgetCollider>() != nullptr) into.push_back(root);
    for (SceneObject* child : root->Children()) Collect(child, into);
}

bool AnswersAClick(const SceneObject& object) {
    return !object.GetComponents<WidgetClickReceiver>().empty();
}

}  // namespace

// With tapSpeed 0.35, taps at 0.0, 0.3 and 0.6 seconds bring the count to 3 and run the action. If
// no tap follows the one at 0.3, the first frame later than 0.65 sets the count back to 0.
void TripleClickAction::Update() {
    const double now = UnscaledNow();
    if (PrimaryPointerWentDown()) {
        lastTapTime = now;
        if (++clickCount >= 3) {
            clickCount = 0;
            if (action) action();
        }
    }
    if (now - lastTapTime > tapSpeed && clickCount <= 2) clickCount = 0;
}

void AutoClicker::OnEnable() {
    running_ = StartRoutine(Run());
}

void AutoClicker::OnDisable() {
    running_.Stop();
}

Routine AutoClicker::Run() {
    co_await WaitRealtime{0.001};
    while (true) {
        Search();
        // TimeInterval is read anew on each pass, so a change counts from the next wait.
        co_await WaitRealtime{TimeInterval};
    }
}

// One active direct child of Modals is enough to count as open. The list then comes from the
// modals alone, even if it ends up empty, so nothing behind an open modal is drawn.
std::vector<SceneObject*> AutoClicker::Candidates() const {
    std::vector<SceneObject*> found;
    SceneObject* modals = Modals.Get();
    bool modalOpen = false;
    if (modals != nullptr) {
        for (SceneObject* child : modals->Children()) modalOpen = modalOpen || child->ActiveSelf();
    }
    if (modalOpen) {
        Collect(modals, found);
    } else {
        Collect(MainUI.Get(), found);
        Collect(CityView.Get(), found);
    }
    return found;
}

void AutoClicker::Search() {
    if (const SceneObject* loading = LoadingOverlay.Get(); loading != nullptr && loading->ActiveInHierarchy())
        return;
    std::vector<SceneObject*> candidates = Candidates();
    static std::mt19937 generator{std::random_device{}()};
    // Drawn at random until one answers a click (each draw leaves the pool).
    SceneObject* chosen = nullptr;
    while (!candidates.empty() && chosen == nullptr) {
        // The loop condition keeps the pool from being empty here; with no elements, size() - 1
        // would wrap round to a huge bound.
        const std::size_t at =
            std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(generator);
        if (AnswersAClick(*candidates[at])) chosen = candidates[at];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    if (chosen == nullptr) return;
    // Set at the draw, before the position is known: it stays set when no click follows, and the
    // click may go to another object lying on top.
    LastObjectClicked = chosen;
    Vector2 at;
    try {
        at = PlayerInput::ScreenCenter(*chosen);
    } catch (const std::exception&) {
        // Gives up this search only; an exception let through would end the loop in Run.
        return;
    }
    // What a touch there hits takes the click, as a finger's would.
    SceneObject* hit = InterfaceInput::WidgetAt(at).object;
    if (hit == nullptr) return;
    for (WidgetClickReceiver* receiver : hit->GetComponents<WidgetClickReceiver>()) receiver->OnClick();
}

void DebugOnly::Start() {
    Object().SetActive(DeviceInfo::Instance().IsDebugBuild());
}

// Leaves the object as it is in a debug build, whereas DebugOnly sets it active there.
void DisableIfProductionBuild::Awake() {
    if (!DeviceInfo::Instance().IsDebugBuild()) Object().SetActive(false);
}

void DebugFrameRateMonitorSceneObject::Start() {
    if (!DeviceInfo::Instance().IsDebugBuild()) return;
    DeveloperConsole::Instance().SetFrameRateMonitor(DebugVariables::Flag(DebugVariables::FrameRateMonitor));
}

void TestCollider::OnClick() {
    log::Info("Hit the collider: {}", Object().Name());
}

void TestLocalization::Start() {
    StartRoutine(Flip());
}

Routine TestLocalization::Flip() {
    while (true) {
        co_await WaitSeconds{3.0};
        Localization& localization = Localization::Instance();
        log::Info("Language: {}", localization.CurrentLanguage());
        // A language other than these two goes to English first, then alternates.
        localization.SetLanguage(localization.CurrentLanguage() == "English" ? "Romanian" : "English");
    }
}

namespace Debug {

bool DumpValue::IsPlain() const {
    return std::holds_alternative<bool>(value) || std::holds_alternative<std::int64_t>(value) ||
           std::holds_alternative<double>(value) || std::holds_alternative<std::string>(value);
}

std::string Dumper::Dump(const DumpValue& value) {
    return Dump(value, Indent, Verbose, MaxDepth);
}
// The argument's type picks the overload: Dump(value, 2) sets the indent, Dump(value, false) the
// verbosity.
std::string Dumper::Dump(const DumpValue& value, int indent) {
    return Dump(value, indent, Verbose, MaxDepth);
}
std::string Dumper::Dump(const DumpValue& value, bool verbose) {
    return Dump(value, Indent, verbose, MaxDepth);
}
std::string Dumper::Dump(const DumpValue& value, int indent, bool verbose, int maxDepth) {
    return DumpObject(value, indent, verbose, maxDepth).Dump();
}

DumpObject::DumpObject(DumpValue data, int indent, bool verbose, int maxDepth)
    : indent_(indent), verbose_(verbose), maxDepth_(maxDepth), data_(std::move(data)) {}

std::string DumpObject::Dump() const {
    return _Dump(data_, 0, true);
}

// Level 2 with an indent of 4 gives 8 spaces. A negative indent is held at 0, since the cast would
// turn it into an enormous length.
std::string DumpObject::Spaces(int level) const {
    return std::string(static_cast<std::size_t>(std::max(0, level * indent_)), ' ');
}

std::string DumpObject::_Dump(const DumpValue& value, int level, bool displayType) const {
    if (value.IsNull()) return "Null";
    const bool labelled = displayType && verbose_;
    const std::string label = labelled ? value.typeName : std::string();
    const std::string prefix = labelled ? "(" + label + ")" + SPACE : std::string();
    if (const bool* flag = std::get_if<bool>(&value.value)) return prefix + (*flag ? "True" : "False");
    if (const std::int64_t* number = std::get_if<std::int64_t>(&value.value))
        return prefix + std::to_string(*number);
    if (const double* number = std::get_if<double>(&value.value)) return prefix + fmt::format("{}", *number);
    if (const std::string* text = std::get_if<std::string>(&value.value)) return prefix + "\"" + *text + "\"";
    // Stands after the plain values, so those print at any depth and only containers are cut. With
    // a limit of 5, a list at level 5 is written out and one at level 6 becomes its label and
    // dots. This also ends the recursion if members refer back to an outer value.
    if (level > maxDepth_) return label + " ...";
    std::string out;
    if (const DumpDictionary* dictionary = std::get_if<DumpDictionary>(&value.value)) {
        out = label + " {" + CRLF;
        for (const auto& [key, item] : *dictionary)
            out +=
                Spaces(level + 1) + key + " : " + _Dump(item, level + 1, !value.plainElements) + "," + CRLF;
        return out + Spaces(level) + "}";
    }
    if (const DumpList* list = std::get_if<DumpList>(&value.value)) {
        out = label + " [" + CRLF;
        // Plain elements go without a label because the list's own label names their type: a
        // List<Int32> holding 7 prints "7," and not "(Int32) 7,".
        for (const DumpValue& item : *list)
            out += Spaces(level + 1) + _Dump(item, level + 1, !value.plainElements) + "," + CRLF;
        return out + Spaces(level) + "]";
    }
    // Every other alternative has returned by now. A new one in the variant needs its own branch
    // above, or std::get throws here.
    const DumpObjectValue& object = std::get<DumpObjectValue>(value.value);
    out = label + " (" + CRLF;
    for (const DumpObjectValue::Member& member : object.members) {
        const DumpValue null;
        // A member without a value prints as Null.
        const DumpValue& memberValue = member.value ? *member.value : null;
        out += Spaces(level + 1) + (verbose_ ? "(" + member.typeName + ")" + SPACE : std::string()) +
               member.name + " = " + _Dump(memberValue, level + 1, !memberValue.IsPlain()) + ";" + CRLF;
    }
    return out + Spaces(level) + ")";
}

}  // namespace Debug

}  // namespace bluegray::services
