/*
 * Turns lines of text into touches, keys, edits and console calls on the running game, and reports
 * through Say. Run puts a line in queue_ and starts the Process routine if none is running;
 * Process takes the commands one at a time and waits for Tap and Drag, which may last many frames,
 * before it reads the next. Tap, Drag and Scroll share FindTarget, which turns a path or a label
 * into an object and can tell whether a finger would reach it. A waiting tap also watches queue_,
 * so a later command cuts its wait short.
 */
#include "game/terminal_commands.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "game/game_root.hpp"
#include "platform/display/desktop_input.hpp"
#include "platform/input/finger_events.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/app_links.hpp"
#include "platform/standins/developer_console.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/standins/quick_actions.hpp"
#include "platform/standins/rewarded_videos.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tree_dump.hpp"
#include "ui/core/layout_check.hpp"

namespace bluegray {
namespace {

// Blanks inside the text stay, since paths and labels may hold them: "  tap Cell 4 \r\n" becomes
// "tap Cell 4". A text of blanks alone gives an empty string, which Run takes as no command.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for the bytes of non-ASCII text.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool IsSelfOrBelow(const SceneObject* candidate, const SceneObject& root) {
    for (; candidate != nullptr; candidate = candidate->Parent()) {
        if (candidate == &root) return true;
    }
    return false;
}

// What a touch at the object's centre reaches in the object's own layer.
bool Reachable(SceneObject& object) {
    Vector2 at;
    try {
        at = PlayerInput::ScreenCenter(object);
    } catch (const std::exception&) {
        // An object whose centre on the screen cannot be worked out counts as out of reach, so a
        // waiting tap tries it again in the next frame instead of ending with an error.
        return false;
    }
    if (object.GetComponent<RectTransform>() != nullptr) {
        const EventSystem* system = EventSystem::current();
        if (system == nullptr) return false;
        const auto hits = system->RaycastAll(at);
        // Only the first hit counts, as it is the one that takes the touch. A hit on a child is as
        // good as one on the object itself: a button is usually touched through the label or image
        // drawn on it.
        return !hits.empty() && IsSelfOrBelow(hits.front().object.Get(), object);
    }
    // A widget-layer object takes the touch through its collider, or through the component that
    // reads the finger itself (the map's tiles and marches).
    return IsSelfOrBelow(InterfaceInput::WidgetAt(at).object, object) ||
           IsSelfOrBelow(FingerEvents::ProbeAt(at), object);
}

// What a touch at the point lands on: the canvas layer's topmost, else the widget layer's hit, else
// what a component that reads the finger takes it for; none when nothing takes it.
SceneObject* TouchedAt(Vector2 at) {
    // A failure in the canvas layer leaves top null, so the search goes on to the widget layer and
    // then to the finger readers, the same layers that Reachable asks.
    SceneObject* top = nullptr;
    try {
        top = PlayerInput::TopmostAt(at);
    } catch (const std::exception&) {
    }
    if (top == nullptr) top = InterfaceInput::WidgetAt(at).object;
    if (top == nullptr) top = FingerEvents::ProbeAt(at);
    return top;
}

// The button a label belongs to: the nearest object at or above it that answers a click.
SceneObject* ClickableOf(SceneObject& label) {
    for (SceneObject* at = &label; at != nullptr; at = at->Parent()) {
        if (at->GetComponent<Selectable>() != nullptr) return at;
        if (!at->GetComponents<WidgetClickReceiver>().empty()) return at;
    }
    // With nothing clickable above it the label stands for itself, so a plain text can still be
    // found and tapped.
    return &label;
}

// The shown objects whose text reads `what`, each as the button it belongs to, in tree order.
std::vector<SceneObject*> Labelled(const std::string& what, bool ignoreCase) {
    std::vector<SceneObject*> found;
    const std::string wanted = ignoreCase ? Lower(what) : what;
    auto matches = [&](const std::string& text) { return (ignoreCase ? Lower(text) : text) == wanted; };
    Engine::Current().Scenes().VisitComponents([&](Component& component) {
        const std::string* text = nullptr;
        if (const auto* t = dynamic_cast<const Text*>(&component)) text = &t->text;
        if (const auto* l = dynamic_cast<const WidgetLabel*>(&component)) text = &l->text;
        if (text == nullptr || !component.IsActiveAndEnabled() || !matches(*text)) return false;
        SceneObject* button = ClickableOf(component.Object());
        // Two labels with the same text on one button, such as a caption and its shadow, lead to
        // the same object, which is listed once.
        if (std::find(found.begin(), found.end(), button) == found.end()) found.push_back(button);
        return false;
    });
    return found;
}

// The objects shown whose path ends with `tail` at a name's boundary ("Cell 4 to 7/Bookmark slots
// False" for ".../Content/Cell 4 to 7/Bookmark slots False"), in tree order. Only an object whose
// own name ends the tail has its path built, so that a tap waiting frame by frame stays cheap.
std::vector<SceneObject*> EndingWith(const std::string& tail) {
    std::vector<SceneObject*> found;
    const std::function<void(SceneObject&)> visit = [&](SceneObject& object) {
        // A hidden object ends the walk of its branch, as nothing below it can be shown either.
        if (!object.ActiveInHierarchy()) return;
        const std::string& name = object.Name();
        // The cheap test on the name alone. For the tail "Content/Cell/Icon" (17 characters) an
        // object named "Icon" must match the last 4, and the character at 17 - 4 - 1 = 12 must be
        // a slash; an object named "con" fails there, on the "I". The full path is then held to
        // the same rule, so that "MyContent/Cell/Icon" does not match.
        if (!name.empty() && tail.size() >= name.size() &&
            tail.compare(tail.size() - name.size(), name.size(), name) == 0 &&
            (tail.size() == name.size() || tail[tail.size() - name.size() - 1] == '/')) {
            const std::string path = object.Path();
            if (path == tail || (path.size() > tail.size() && path[path.size() - tail.size() - 1] == '/' &&
                                 path.compare(path.size() - tail.size(), tail.size(), tail) == 0))
                found.push_back(&object);
        }
        for (SceneObject* child : object.Children()) visit(*child);
    };
    SceneManager& scenes = Engine::Current().Scenes();
    for (Scene* scene : scenes.LoadedScenes()) {
        for (SceneObject* root : scene->GetRootObjects()) visit(*root);
    }
    // The objects kept across scene loads are walked in a separate pass after the loaded scenes,
    // so their matches come last in the list.
    for (SceneObject* root : scenes.DontDestroyOnLoadScene().GetRootObjects()) visit(*root);
    return found;
}

// "PATH N" or "PATH N M": the path (which may hold blanks) and the numbers at the end.
bool SplitNumbers(const std::string& argument, std::size_t count, std::string& path,
                  std::vector<float>& numbers) {
    // Works from the right end, since only the last blanks are sure to part numbers from the path.
    // "Map/Tile 3 4 10 -20" with a count of 2 gives -20, then 10, and leaves "Map/Tile 3 4" as the
    // path. On false, path and numbers may be half filled and must not be used.
    std::string rest = argument;
    numbers.assign(count, 0);
    // The test comes before the decrement, so the unsigned index runs from count - 1 down to 0 and
    // never wraps.
    for (std::size_t i = count; i-- > 0;) {
        const auto space = rest.find_last_of(" \t");
        // No blank is left, so nothing stands before this number: "10 20" with a count of 2 fails
        // here at the "10" because it has no path.
        if (space == std::string::npos) return false;
        const std::string number = rest.substr(space + 1);
        try {
            std::size_t used = 0;
            numbers[i] = std::stof(number, &used);
            // std::stof stops quietly at the first character it cannot read and accepts "inf" and
            // "nan". The length test turns away "12px", the other one the values that would make a
            // useless screen position.
            if (used != number.size() || !std::isfinite(numbers[i])) return false;
        } catch (const std::exception&) {
            return false;
        }
        rest = Trim(rest.substr(0, space));
    }
    path = rest;
    return !path.empty();
}

}  // namespace

TerminalCommands::TerminalCommands(GameRoot& root, Line out) : root_(root), out_(std::move(out)) {}

TerminalCommands::~TerminalCommands() {
    // Process works on this object's members between frames, so it must not be resumed once they
    // are gone.
    routine_.Stop();
}

// A new command needs three changes: a line here, a branch in Process, and its name in the list
// that Process prints for an unknown verb.
std::string TerminalCommands::Help() {
    return "commands on standard input, one a line:\n"
           "  tap PATH|LABEL       tap the object at that path (or the one whose path ends so, as the\n"
           "                       dump prints it), or the button showing that text\n"
           "  type TEXT            type into the input field that has the focus and end the edit\n"
           "  clear                empty the input field that has the focus and end the edit\n"
           "  drag PATH DX DY      drag a finger from the object DX pixels right and DY up\n"
           "  scroll PATH DY       turn the wheel over the object, DY pixels further down\n"
           "  back                 press the back key\n"
           "  link URL             open an app link, as the platform hands one to the running game\n"
           "  dump                 print the scene and widget tree, marking what the layout check fails\n"
           "  shortcut TYPE        press the home screen's quick action of that type (1 boosters, 2 map,\n"
           "                       3 quests, 4 chat) on a device that has them\n"
           "  console list         (--debug) the developer console's actions and variables\n"
           "  console run LABEL    (--debug) run the console's action of that label\n"
           "  console set NAME = VALUE  (--debug) set the console's variable\n"
           "  video ready|skip|fail|none  (--debug) the ad network's next video: one watched to the end,\n"
           "                       one closed early, one that fails to play, or none ready\n"
           "  help                 list these commands\n";
}

void TerminalCommands::Say(const std::string& text) const {
    // Without a receiver the text is dropped, and the commands work all the same.
    if (out_) out_(text);
}

// Tries the readings of `what` from the strictest to the loosest: the exact object, the end of a
// typed path, a label in its exact case, a label in any case, and last a single name as a path's
// end. Null with `several` filled means the name was ambiguous; null with it empty means nothing
// matched. An object returned with `reachable` false is shown, but something else would take the
// touch at its centre. Both out parameters may be null.
SceneObject* TerminalCommands::FindTarget(const std::string& what, bool* reachable,
                                          std::vector<std::string>* several) {
    if (reachable != nullptr) *reachable = false;
    if (several != nullptr) several->clear();
    const auto take = [&](SceneObject* object) {
        if (reachable != nullptr) *reachable = Reachable(*object);
        return object;
    };
    if (what.find('/') != std::string::npos || PlayerInput::Find(what) != nullptr) {
        // A hidden object does not end the search: another one that is shown may still match by
        // the end of its path or by its label.
        if (SceneObject* object = PlayerInput::Find(what); object != nullptr && object->ActiveInHierarchy())
            return take(object);
    }
    // The end of a path, as the dump prints it: the one shown object whose path ends so, or, when
    // several do, none and their paths. A typed path is tried so before the labels; a single name
    // only after them, so that "Build" stays the button showing that text.
    const auto byEnd = [&]() -> SceneObject* {
        const std::vector<SceneObject*> ends = EndingWith(what);
        if (ends.size() == 1) return take(ends.front());
        if (ends.size() > 1 && several != nullptr) {
            for (SceneObject* object : ends) several->push_back(object->Path());
        }
        return nullptr;
    };
    const bool typedPath = what.find('/') != std::string::npos;
    if (typedPath) {
        if (SceneObject* object = byEnd()) return object;
        // An ambiguous path is handed back as such; going on to the labels would blur the answer.
        if (several != nullptr && !several->empty()) return nullptr;
    }
    // The exact case is tried in full first, so with both "OK" and "Ok" on the screen each can be
    // named. The second round runs only when the first found no label at all, reachable or not.
    for (const bool ignoreCase : {false, true}) {
        const std::vector<SceneObject*> candidates = Labelled(what, ignoreCase);
        if (candidates.empty()) continue;
        // The one a finger can reach, the last drawn first; else the first, covered as it is.
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
            if (Reachable(**it)) {
                if (reachable != nullptr) *reachable = true;
                return *it;
            }
        }
        // Here `reachable` still holds the false set at the top, which tells Tap that this object
        // is covered.
        return candidates.front();
    }
    // A typed path has already been through byEnd above, so only a single name has this reading
    // left.
    return typedPath ? nullptr : byEnd();
}

void TerminalCommands::SayNotFound(const std::string& verb, const std::string& what,
                                   const std::vector<std::string>& several) const {
    if (several.empty()) {
        Say(fmt::format("[input] {} {}: nothing there or showing that text", verb, what));
        return;
    }
    Say(fmt::format("[input] {} {}: {} objects end with that path; type more of it:", verb, what,
                    several.size()));
    // The list is cut to keep the terminal readable: for 23 matches it prints 20 paths and "and 3
    // more".
    constexpr std::size_t kListed = 20;
    for (std::size_t i = 0; i < several.size() && i < kListed; ++i) Say("[input]   " + several[i]);
    if (several.size() > kListed) Say(fmt::format("[input]   and {} more", several.size() - kListed));
}

void TerminalCommands::Run(const std::string& line) {
    const std::string command = Trim(line);
    if (command.empty()) return;
    queue_.push_back(command);
    if (!running_) {
        // Set before the routine starts: should Process reach its end within StartRoutine, its own
        // false must come last, or later lines would queue up with nothing to read them.
        running_ = true;
        routine_ = Engine::Current().StartRoutine(Process(), {});
    }
}

Routine TerminalCommands::Process() {
    while (!queue_.empty()) {
        const std::string command = queue_.front();
        // Taken off before it is carried out, because Tap reads a queue that is not empty as the
        // sign that another command has come. Left in place, the tap's own entry would end its
        // wait at once.
        queue_.pop_front();
        const auto space = command.find(' ');
        // Without a blank, space is npos and substr returns the whole command, so "back" is its
        // own verb with an empty argument.
        const std::string verb = command.substr(0, space);
        const std::string argument =
            space == std::string::npos ? std::string() : Trim(command.substr(space + 1));
        if (verb == "tap") {
            if (argument.empty()) {
                Say("[input] tap what? (a path or a label)");
            } else {
                co_await Tap(argument);
            }
        } else if (verb == "type") {
            Type(argument);
        } else if (verb == "clear") {
            Clear();
        } else if (verb == "drag") {
            std::string path;
            std::vector<float> numbers;
            std::string slowPath;
            std::vector<float> slow;
            // A path may end in numbers itself (a tile's): the two-number form wins when its path
            // names something, else a third number is the drag's seconds.
            const bool plain = SplitNumbers(argument, 2, path, numbers);
            // For "Map/Tile 3 4 10 20" the two-number form reads the path "Map/Tile 3 4" and a
            // move of 10,20; the three-number form reads "Map/Tile 3", a move of 4,10 and 20
            // seconds. The second is used only if no object answers to the first path. A last
            // number of zero or less cannot be a time, so "Map/Tile 3 4 10 -20" has the plain form
            // alone.
            const bool timed = SplitNumbers(argument, 3, slowPath, slow) && slow[2] > 0;
            if (timed && (!plain || FindTarget(path) == nullptr)) {
                co_await Drag(slowPath, {slow[0], slow[1]}, slow[2]);
            } else if (!plain) {
                Say("[input] drag PATH DX DY [SECONDS] (a path or a label, then two numbers of pixels and "
                    "how long the finger takes)");
            } else {
                co_await Drag(path, {numbers[0], numbers[1]});
            }
        } else if (verb == "scroll") {
            std::string path;
            std::vector<float> numbers;
            if (!SplitNumbers(argument, 1, path, numbers)) {
                Say("[input] scroll PATH DY (a path or a label, then a number of pixels)");
            } else {
                Scroll(path, numbers[0]);
                // A frame passes before the next command is read, so that it does not run in the
                // same frame as the wheel's turn.
                co_await NextFrame{};
            }
        } else if (verb == "link") {
            if (argument.empty()) {
                Say("[input] link URL (an app link, e.g. scheme://event?PiggyBank)");
            } else {
                AppLinks::Instance().Activate(argument);
                Say("[input] link opened");
                co_await NextFrame{};
            }
        } else if (verb == "shortcut") {
            if (argument.empty()) {
                Say("[input] shortcut TYPE (1 boosters, 2 map, 3 quests, 4 chat)");
            } else {
                QuickActions& actions = QuickActions::Instance();
                // Quick actions are switched on before the press, and stay on for the rest of the
                // run.
                actions.SetSupported(true);
                actions.Press(argument, true);
                Say(fmt::format("[input] shortcut {} pressed", argument));
                co_await NextFrame{};
            }
        } else if (verb == "console") {
            Console(argument);
            co_await NextFrame{};
        } else if (verb == "video") {
            Video(argument);
            co_await NextFrame{};
        } else if (verb == "back") {
            InterfaceInput::Back();
            Say("[input] back");
            co_await NextFrame{};  // answered in this frame, before the next command
        } else if (verb == "dump") {
            const TreeDump::Marks marks = LayoutCheck::Marks(LayoutCheck::Run());
            for (const std::string& entry : TreeDump::Lines(marks)) Say("[ui] " + entry);
        } else if (verb == "help") {
            Say(fmt::format("[input] {}", Help()));
        } else {
            Say(fmt::format(
                "[input] unknown command \"{}\" (tap, type, clear, drag, scroll, back, link, shortcut, "
                "console, video, dump, "
                "help)",
                verb));
        }
    }
    // No wait lies between the last look at the empty queue and this line, so the routine cannot
    // pause with the queue drained and the flag still set. The next Run starts a new routine.
    running_ = false;
}

// Waits up to TapWaitSeconds for a target that a finger can reach, then taps what it has or says
// why not. The text is taken by value because the coroutine keeps it across frames, when a
// caller's string might be gone.
Routine TerminalCommands::Tap(std::string what) {
    const double until = Engine::Current().UnscaledTime() + TapWaitSeconds;
    SceneObject* target = nullptr;
    bool reachable = false;
    std::vector<std::string> several;
    while (true) {
        // Searched anew in each frame and never kept across a wait: an object found earlier may
        // have been destroyed, covered or uncovered since.
        target = FindTarget(what, &reachable, &several);
        if (target != nullptr && reachable) break;
        // Several objects end so: the player picks one, a wait would not.
        if (!several.empty()) break;
        // Asked only when nothing on the screen matches, so a shown button wins over a waiting
        // popup with the same caption. The press runs the popup's action itself and needs no
        // touch.
        if (target == nullptr && root_.Popups().PressWaiting(what)) {
            Say(fmt::format("[input] tap {}: the waiting popup's button", what));
            co_return;
        }
        // The time is checked after the search, so there is at least one attempt and also one at
        // the deadline. A covered target does not end the loop before that, since whatever lies
        // over it may go away.
        if (Engine::Current().UnscaledTime() >= until) break;
        // The next command has come: the tap is decided now, as a finger that does not wait, so
        // that what follows it acts when it is read, not seconds later.
        if (!queue_.empty()) break;
        co_await NextFrame{};
    }
    if (target == nullptr) {
        SayNotFound("tap", what, several);
        co_return;
    }
    const std::string path = target->Path();
    if (reachable) {
        Say(fmt::format("[input] tap {}: {}", what, path));
    } else {
        SceneObject* top = nullptr;
        try {
            // Names what the finger will really land on, so that the output explains why the
            // wanted button did not answer.
            top = TouchedAt(PlayerInput::ScreenCenter(*target));
        } catch (const std::exception&) {
        }
        if (top == nullptr) {
            // A touch that lands on nothing opens nothing: no finger goes down.
            Say(fmt::format("[input] tap {}: {} is covered; the touch goes to nothing", what, path));
            co_return;
        }
        Say(fmt::format("[input] tap {}: {} is covered; the touch goes to {}", what, path, top->Path()));
    }
    try {
        // A covered target comes here too, and the touch goes to whatever lies on top, as it would
        // for a player. An exception becomes a line of output, and Process goes on to the next
        // command.
        PlayerInput::Tap(*target);
    } catch (const std::exception& e) {
        Say(fmt::format("[input] tap {}: {}", what, e.what()));
    }
}

// Presses at the object's centre, moves over several frames and lets go at the centre plus
// `delta`. FindTarget gets no `reachable` here, so a covered object is dragged without a word
// about it. With `seconds` at zero or less the finger takes DragSteps frames, whatever time they
// last.
Routine TerminalCommands::Drag(std::string what, Vector2 delta, double seconds) {
    std::vector<std::string> several;
    SceneObject* target = FindTarget(what, nullptr, &several);
    if (target == nullptr) {
        SayNotFound("drag", what, several);
        co_return;
    }
    Vector2 from;
    try {
        from = PlayerInput::ScreenCenter(*target);
    } catch (const std::exception& e) {
        Say(fmt::format("[input] drag {}: {}", what, e.what()));
        co_return;
    }
    // The object may be destroyed while the finger moves. After the first wait the raw pointer is
    // not touched again; only this weak reference is asked, at the end.
    const Weak<SceneObject> dragged(target);
    Say(fmt::format("[input] drag {}: {} by {},{}", what, target->Path(), delta.x, delta.y));
    // The finger moves once a frame, as the window's mouse does, so that what reads the touches
    // each frame sees the gesture.
    display::DesktopInput finger;
    finger.Press(from);
    // The press gets a frame to itself, so that it is seen at the starting point before the first
    // move.
    co_await NextFrame{};
    if (seconds > 0) {
        // A slow finger: it moves with the real time of the frames until the seconds have passed.
        double elapsed = 0;
        while (elapsed < seconds) {
            const Engine* engine = Engine::TryCurrent();
            // A frame that reports no time still counts as a millisecond, or the loop might never
            // end. With no engine left the whole duration passes at once, and the next move is the
            // last.
            elapsed += engine != nullptr ? std::max(engine->UnscaledDeltaTime(), 1e-3) : seconds;
            // The share of the way follows the time: for a move of 100 pixels in 0.5 seconds the
            // finger stands at 40 after 0.2. The cap at 1.0 keeps a long last frame from carrying
            // it past the end.
            finger.Move(from + delta * static_cast<float>(std::min(1.0, elapsed / seconds)));
            co_await NextFrame{};
        }
    } else {
        // Counting from 1 through DragSteps puts the last step exactly at the end point, where the
        // finger is then released.
        for (int i = 1; i <= DragSteps; ++i) {
            finger.Move(from + delta * (static_cast<float>(i) / DragSteps));
            co_await NextFrame{};
        }
    }
    finger.Release(from + delta);
    if (!dragged) Say(fmt::format("[input] drag {}: the object went during the drag", what));
}

void TerminalCommands::Scroll(const std::string& what, float dy) {
    std::vector<std::string> several;
    SceneObject* target = FindTarget(what, nullptr, &several);
    if (target == nullptr) {
        SayNotFound("scroll", what, several);
        return;
    }
    try {
        const Vector2 at = PlayerInput::ScreenCenter(*target);
        // Pixels become notches: a dy of one kWheelStep turns the wheel by -1, half of that by
        // -0.5.
        display::DesktopInput wheel;
        // A notch away from the player shows what lies above.
        wheel.Wheel(at, -dy / display::DesktopInput::kWheelStep);
        Say(fmt::format("[input] scroll {}: {} by {}", what, target->Path(), dy));
    } catch (const std::exception& e) {
        Say(fmt::format("[input] scroll {}: {}", what, e.what()));
    }
}

void TerminalCommands::Console(const std::string& argument) {
    DeveloperConsole& console = DeveloperConsole::Instance();
    if (!DeviceInfo::Instance().IsDebugBuild()) {
        Say("[console] no developer console in this run (start a debug build with --debug)");
        return;
    }
    const auto space = argument.find(' ');
    const std::string verb = argument.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : Trim(argument.substr(space + 1));
    if (verb == "list") {
        for (const std::string& label : console.ActionLabels()) Say("[console] action: " + label);
        for (const std::string& line : console.VariableLines()) Say("[console] variable: " + line);
    } else if (verb == "run") {
        Say(console.Run(rest) ? fmt::format("[console] ran \"{}\"", rest)
                              : fmt::format("[console] no action \"{}\"", rest));
    } else if (verb == "set") {
        // Splits at the first equals sign, so the value may hold more of them: "Mode = a=b" sets
        // Mode to "a=b". "Mode =" passes an empty value on to the console.
        const auto equals = rest.find('=');
        if (equals == std::string::npos) {
            Say("[console] set NAME = VALUE");
            return;
        }
        const std::string name = Trim(rest.substr(0, equals));
        const std::string value = Trim(rest.substr(equals + 1));
        // An empty string from Set means success; otherwise it is the text of the error, printed
        // as it comes.
        const std::string error = console.Set(name, value);
        Say(error.empty() ? fmt::format("[console] {} = {}", name, value) : "[console] " + error);
    } else {
        Say("[console] console list | console run LABEL | console set NAME = VALUE");
    }
}

void TerminalCommands::Video(const std::string& argument) {
    if (!DeviceInfo::Instance().IsDebugBuild()) {
        Say("[input] no ad network to cue in this run (start a debug build with --debug)");
        return;
    }
    RewardedVideos& videos = RewardedVideos::Instance();
    const std::pair<const char*, RewardedVideos::Outcome> outcomes[] = {
        {"ready", RewardedVideos::Outcome::Completed},
        {"skip", RewardedVideos::Outcome::Skipped},
        {"fail", RewardedVideos::Outcome::Failed}};
    for (const auto& [name, outcome] : outcomes) {
        if (argument != name) continue;
        // The outcome goes in before the video is made available, so that it never stands ready
        // with the previous outcome. "none" only takes the video away and leaves the outcome as it
        // was.
        videos.SetOutcome(outcome);
        videos.SetAvailable(true);
        Say(fmt::format("[input] a rewarded video is ready ({})", name));
        return;
    }
    if (argument == "none") {
        videos.SetAvailable(false);
        Say("[input] no rewarded video is ready");
        return;
    }
    Say("[input] video ready|skip|fail|none");
}

// Finds the field that Type and Clear work on: one that is being edited, else the one on the
// selected object. If several report the focus, the last one listed is taken. A field that is not
// interactable gives null, even if it has the focus.
InputField* TerminalCommands::FocusedField() {
    InputField* field = nullptr;
    for (InputField* candidate : FindObjectsOfType<InputField>()) {
        if (candidate->isFocused()) field = candidate;
    }
    if (field == nullptr) {
        if (const EventSystem* system = EventSystem::current()) {
            if (SceneObject* selected = system->currentSelectedSceneObject())
                field = selected->GetComponent<InputField>();
        }
    }
    return field != nullptr && field->IsInteractable() ? field : nullptr;
}

void TerminalCommands::Type(const std::string& text) {
    InputField* field = FocusedField();
    if (field == nullptr) {
        Say("[input] type: no input field has the focus (tap one first)");
        return;
    }
    // A field found only through the selection is not being edited yet, so the edit is opened
    // first. Deactivating it after the text ends the edit, so a second "type" has to open it
    // again.
    if (!field->isFocused()) field->ActivateInputField();
    field->TypeText(text);
    field->DeactivateInputField(true);
    Say(fmt::format("[input] typed into {}", field->Object().Path()));
}

void TerminalCommands::Clear() {
    InputField* field = FocusedField();
    if (field == nullptr) {
        Say("[input] clear: no input field has the focus (tap one first)");
        return;
    }
    if (!field->isFocused()) field->ActivateInputField();
    // As a keyboard's deletes, one character at a time, each one a change the field reports; a
    // read-only field keeps its text.
    for (std::size_t left = field->text().size(); !field->text().empty(); left = field->text().size()) {
        field->Backspace();
        // A deletion that leaves the text no shorter means the field refuses changes; without this
        // stop the loop would run forever. Comparing sizes instead of counting characters also
        // works when one deletion removes several bytes.
        if (field->text().size() >= left) break;
    }
    field->DeactivateInputField(true);
    Say(fmt::format("[input] cleared {}", field->Object().Path()));
}

}  // namespace bluegray
