/*
 * Opens the troop selection screen by giving the shared screen opener the screen's name, a step
 * text made from the arguments, and a callback that runs the window's Setup.
 */
#include "marches/ports/select_troops_window.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray::marches_windows {

void OpenWindowSelectTroops(const SelectTroopsArgs& args) {
    using S = UIWindowSelectTroopsSetup;
    // The callback holds its own copy of args, so it never refers back to the caller's object.
    screen_opener::Open<S>(marches_screens::SelectTroops, true,
                           screen_opener::StepText("Setup", args.type, args.target, args.maxTroops,
                                                   args.isRallyFort, args.isMonumentGather, args.neededLoad,
                                                   args.timeLeft, static_cast<std::int32_t>(args.presetIndex),
                                                   args.closeAllOnDisable, args.isResourceCenterGather),
                           [args](S& s) { s.Setup(args); });
}

}  // namespace bluegray::marches_windows
