// A text dump of every scene's object tree as the interface shows it: one line per object with its
// path, whether it is active (on), switched off itself (off) or only under an inactive parent
// (hidden), its rectangle on the screen (canvas rectangle or widget-kit bounds, in pixels from the
// lower-left corner), what it is (canvas, button, toggle, input, widget button, screen names are the
// objects'), its texts and its sprite names. The children of an object that is off are not listed,
// only counted. It is how a person reads the screens without a display and what tests and bug
// reports quote. A check of the screens (the interface's layout check) may mark objects: each
// mark ends its object's line after "  !! ". Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace bluegray {

class SceneObject;

class TreeDump {
  public:
    using Marks = std::map<const SceneObject*, std::string>;

    // Every loaded scene (the kept-across-loads objects last), each headed by "scene NAME".
    static std::vector<std::string> Lines(const Marks& marks = {});
    // One object and what lies below it.
    static void Append(const SceneObject& object, std::vector<std::string>& lines, const Marks& marks = {});
    // The object's own line.
    static std::string Describe(const SceneObject& object);
};

}  // namespace bluegray
