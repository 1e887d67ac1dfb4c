// Small components a developer places in a scene to test or inspect the client: an action on three
// quick taps, an automatic tapper pressing random buttons, objects shown only in debug builds, the
// frame-rate monitor's switch, a text dump of a value tree, and two single-purpose testers (a
// collider that logs its hits, a language that flips every three seconds). None is part of a game
// feature; each does nothing unless a scene carries it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgetkit/widget_button.hpp"

namespace bluegray {
class SceneObject;
}

namespace bluegray::services {

// Three taps of the primary pointer, each within tapSpeed seconds of the one before, invoke the
// action once; a slower tap starts a new count.
class TripleClickAction final : public Component {
  public:
    std::function<void()> action;
    std::int32_t stepNumber = 0;
    float tapSpeed = 0.35f;
    double lastTapTime = -10;
    std::int32_t clickCount = 0;

  protected:
    void Update() override;
};

// Presses a random button of the interface every TimeInterval seconds while enabled: inside the
// modals when one is open, else in the main interface and then the city; nothing while the loading
// overlay shows. A button is an active object with a collider whose object answers a click.
class AutoClicker final : public Component {
  public:
    Weak<SceneObject> MainUI;
    Weak<SceneObject> CityView;
    Weak<SceneObject> Modals;
    Weak<SceneObject> LoadingOverlay;
    Weak<SceneObject> LastObjectClicked;
    double TimeInterval = 1;

    // One search and, when a button is found, its press.
    void Search();
    // The objects a search draws from, in search order.
    std::vector<SceneObject*> Candidates() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine Run();
    RoutineHandle running_;
};

// Its object is shown exactly in debug builds.
class DebugOnly final : public Component {
  protected:
    void Start() override;
};

// Hides its object in a build that is not a debug build.
class DisableIfProductionBuild final : public Component {
  protected:
    void Awake() override;
};

// In a debug build, switches the frame-rate monitor as the console's variable says.
class DebugFrameRateMonitorSceneObject final : public Component {
  protected:
    void Start() override;
};

// Logs the hits on its object's collider.
class TestCollider final : public Component, public WidgetClickReceiver {
  public:
    void OnClick() override;
    void TestClick() { OnClick(); }
};

// Three seconds after it starts, and then every three seconds, logs the language and flips it
// between English and Romanian.
class TestLocalization final : public Component {
  protected:
    void Start() override;

  private:
    Routine Flip();
};

// A text dump of a value tree: primitives, texts, lists, dictionaries and objects with named
// members, with type labels, an indent per level and a depth limit.
namespace Debug {

struct DumpValue;
using DumpList = std::vector<DumpValue>;
using DumpDictionary = std::vector<std::pair<std::string, DumpValue>>;
struct DumpObjectValue {
    std::string typeName;
    // Fields, then properties: each with its type's name and value.
    struct Member {
        std::string typeName;
        std::string name;
        std::shared_ptr<DumpValue> value;
    };
    std::vector<Member> members;
};

struct DumpValue {
    // The type's name as a label shows it ("Int32", "String", "List<Int32>").
    std::string typeName;
    std::variant<std::monostate, bool, std::int64_t, double, std::string, DumpList, DumpDictionary,
                 DumpObjectValue>
        value;
    // The element type of a list or the value type of a dictionary is primitive, text or boolean.
    bool plainElements = true;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsPlain() const;
};

struct Dumper {
    static inline int Indent = 4;
    static inline bool Verbose = true;
    static inline int MaxDepth = 5;

    static std::string Dump(const DumpValue& value);
    static std::string Dump(const DumpValue& value, int indent);
    static std::string Dump(const DumpValue& value, bool verbose);
    static std::string Dump(const DumpValue& value, int indent, bool verbose, int maxDepth);
};

class DumpObject {
  public:
    static constexpr const char* SPACE = " ";
    static constexpr const char* CRLF = "\r\n";

    DumpObject(DumpValue data, int indent = Dumper::Indent, bool verbose = Dumper::Verbose,
               int maxDepth = Dumper::MaxDepth);
    std::string Dump() const;

  private:
    std::string _Dump(const DumpValue& value, int level, bool displayType) const;
    std::string Spaces(int level) const;

    int indent_;
    bool verbose_;
    int maxDepth_;
    DumpValue data_;
};

}  // namespace Debug

}  // namespace bluegray::services
