// The player's touch in the terminal: commands read one a line (from standard input) that act on
// the interface as a finger and the back key would, so that a person or a script can answer a
// popup without a display.
//   tap <path or label>   taps the object at that path ("Interface/Canvas/.../Ok"), else the one
//                         object whose path ends with it ("Buttons/Ok", as the dump prints it;
//                         several: it lists them), else the button showing that text (exact, then
//                         ignoring letter case); a popup of
//                         the connection monitor still waiting for the interface is pressed by its
//                         button's caption
//   type TEXT             types into the input field that has the focus and ends the edit
//   clear                 empties the input field that has the focus and ends the edit
//   drag <path> DX DY     puts the finger down on the object, moves it DX pixels right and DY
//                         up over a few frames and lifts it (pans the city, moves a slider)
//   drag <path> DX DY S   the same over S seconds (a slow swipe)
//   scroll <path> DY      turns the wheel over the object: DY pixels towards what lies further
//                         down (negative: up)
//   back                  presses the back key
//   shortcut TYPE         presses the home screen's quick action of that type, the quick actions
//                         turned on as on a device that has them
//   console list|run LABEL|set NAME = VALUE
//                         the developer console of a run with --debug: its actions and variables
//   video ready|skip|fail|none
//                         (--debug) cues the ad network's stand-in: a video ready that is watched
//                         to the end, closed early or fails to play, or none ready
//   dump                  prints the scene and widget tree, each object the layout check
//                         fails marked with "!! layout: RULE"
//   help                  lists the commands
// Each command answers with a line starting "[input]" (the dump with "[ui]" lines).
//
// Main thread only. Commands run in the order they arrive; a tap whose target is not there yet or
// still covered (a popup that is still opening) waits up to TapWaitSeconds of real time for it, or
// until the next command arrives, then taps where it is: the touch goes to what covers it, and a
// touch that would land on nothing at all is not made (or it reports that nothing matched).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class GameRoot;
class InputField;
class SceneObject;

class TerminalCommands {
  public:
    using Line = std::function<void(const std::string& line)>;
    static constexpr double TapWaitSeconds = 3.0;
    // The frames a drag's finger moves over.
    static constexpr int DragSteps = 6;

    TerminalCommands(GameRoot& root, Line out);
    ~TerminalCommands();
    TerminalCommands(const TerminalCommands&) = delete;
    TerminalCommands& operator=(const TerminalCommands&) = delete;

    // Queues one command line (surrounding blanks ignored; an empty line does nothing).
    void Run(const std::string& line);
    // Whether commands are still waiting or running.
    bool Busy() const { return !queue_.empty() || running_; }

    // The commands, for --help.
    static std::string Help();

    // What a tap on `what` would touch: the object at that path, else the one shown object whose
    // path ends with it, else the button showing that text (a single name: the button first, then
    // the object of that name); with `reachable`, whether a touch at its centre reaches it (nothing
    // lies on top). None when several objects end with that path; `several` then holds their paths.
    static SceneObject* FindTarget(const std::string& what, bool* reachable = nullptr,
                                   std::vector<std::string>* several = nullptr);

  private:
    Routine Process();
    Routine Tap(std::string what);
    // Over DragSteps frames, or, with `seconds`, over that much real time.
    Routine Drag(std::string what, Vector2 delta, double seconds = 0);
    void Scroll(const std::string& what, float dy);
    // The input field that has the focus, else the selected one; none when neither takes input.
    static InputField* FocusedField();
    void Type(const std::string& text);
    // Empties that field, as a player's keyboard deletes its text.
    void Clear();
    void Console(const std::string& argument);
    void Video(const std::string& argument);
    void Say(const std::string& text) const;
    // "nothing there", or the objects that end with the typed path, one a line.
    void SayNotFound(const std::string& verb, const std::string& what,
                     const std::vector<std::string>& several) const;

    GameRoot& root_;
    Line out_;
    std::deque<std::string> queue_;
    RoutineHandle routine_;
    bool running_ = false;
};

}  // namespace bluegray
