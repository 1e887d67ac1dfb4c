// Stand-in for the developer console of a debug build: a registry of labelled actions (each owned
// by whoever registered it) and of typed variables with change handlers. The terminal lists and
// runs the actions and sets the variables; a deployment's console would show the same registry.
// Whether anything registers is the registrants' business (the game's debug actions do so only in
// debug builds). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace bluegray {

class DeveloperConsole {
  public:
    using Value = std::variant<bool, std::int64_t, std::string>;
    using Action = std::function<void()>;
    using ChangeHandler = std::function<void(const Value&)>;

    static DeveloperConsole& Instance();

    // Actions, in the order they were registered.
    void RegisterAction(const void* owner, std::string label, Action action);
    void UnregisterAll(const void* owner);
    std::vector<std::string> ActionLabels() const;
    // Runs the first action of that label; false when there is none.
    bool Run(const std::string& label);

    // A variable of the type of its default; defining it again keeps its value.
    void Define(const std::string& name, Value defaultValue);
    bool Has(const std::string& name) const;
    std::optional<Value> Get(const std::string& name) const;
    bool GetBool(const std::string& name, bool fallback = false) const;
    std::int64_t GetInt(const std::string& name, std::int64_t fallback = 0) const;
    std::string GetText(const std::string& name, const std::string& fallback = {}) const;
    // Sets the variable from text in its own type ("true"/"false"/"1"/"0", a whole number, any
    // text) and calls its change handlers; the reason it cannot, else empty.
    std::string Set(const std::string& name, const std::string& text);
    // Stores a value of the variable's own type without calling its change handlers (the game
    // showing what it found, not the player changing it); false for no such variable or type.
    bool Write(const std::string& name, const Value& value);
    void AddChangeHandler(const std::string& name, const void* owner, ChangeHandler handler);
    void RemoveChangeHandlers(const void* owner);
    // Each variable as "name = value", in the order they were defined.
    std::vector<std::string> VariableLines() const;

    // The console's window: actions hide it.
    bool Shown() const { return shown_; }
    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }

    // The frame-rate monitor's overlay (a tool this platform lacks: only its switch is kept).
    bool FrameRateMonitor() const { return frameRateMonitor_; }
    void SetFrameRateMonitor(bool on) { frameRateMonitor_ = on; }

    void Reset() { *this = DeveloperConsole(); }
    static std::string Text(const Value& value);

  private:
    struct Entry {
        const void* owner;
        std::string label;
        Action action;
    };
    struct Variable {
        std::string name;
        Value value;
    };
    struct Handler {
        std::string name;
        const void* owner;
        ChangeHandler handler;
    };
    Variable* Find(const std::string& name);
    const Variable* Find(const std::string& name) const;

    std::vector<Entry> actions_;
    std::vector<Variable> variables_;
    std::vector<Handler> handlers_;
    bool shown_ = false;
    bool frameRateMonitor_ = false;
};

}  // namespace bluegray
