/*
 * Keeps actions, typed variables and change handlers in three vectors searched from the front, so
 * registration order decides both listing and lookup. A variable's type is fixed by its first
 * Define; Set parses text into that type, stores it and calls the handlers, while Write stores a
 * ready value silently. Owners are plain addresses, used to remove what they registered.
 */
#include "platform/standins/developer_console.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

namespace bluegray {

DeveloperConsole& DeveloperConsole::Instance() {
    static DeveloperConsole instance;
    return instance;
}

void DeveloperConsole::RegisterAction(const void* owner, std::string label, Action action) {
    actions_.push_back({owner, std::move(label), std::move(action)});
}

void DeveloperConsole::UnregisterAll(const void* owner) {
    // The owner is compared by address and not dereferenced. An owner should call this before it
    // goes away if its action refers to it.
    std::erase_if(actions_, [owner](const Entry& entry) { return entry.owner == owner; });
}

std::vector<std::string> DeveloperConsole::ActionLabels() const {
    std::vector<std::string> labels;
    for (const Entry& entry : actions_) labels.push_back(entry.label);
    return labels;
}

bool DeveloperConsole::Run(const std::string& label) {
    for (const Entry& entry : actions_) {
        if (entry.label != label) continue;
        // A copy: the action may unregister itself or others.
        const Action action = entry.action;
        if (action) action();
        // Returns at once, as the action may have changed actions_ and the loop could not go on. A
        // label with an empty action still counts as found.
        return true;
    }
    return false;
}

// The pointer leads into variables_, so it holds until a Define adds a variable and the vector may
// reallocate.
DeveloperConsole::Variable* DeveloperConsole::Find(const std::string& name) {
    for (Variable& variable : variables_) {
        if (variable.name == name) return &variable;
    }
    return nullptr;
}

const DeveloperConsole::Variable* DeveloperConsole::Find(const std::string& name) const {
    for (const Variable& variable : variables_) {
        if (variable.name == name) return &variable;
    }
    return nullptr;
}

void DeveloperConsole::Define(const std::string& name, Value defaultValue) {
    // The first definition wins, type included: defining an int64 variable again with a text
    // default changes nothing.
    if (Find(name) == nullptr) variables_.push_back({name, std::move(defaultValue)});
}

bool DeveloperConsole::Has(const std::string& name) const {
    return Find(name) != nullptr;
}

std::optional<DeveloperConsole::Value> DeveloperConsole::Get(const std::string& name) const {
    const Variable* variable = Find(name);
    if (variable == nullptr) return std::nullopt;
    return variable->value;
}

bool DeveloperConsole::GetBool(const std::string& name, bool fallback) const {
    const Variable* variable = Find(name);
    // get_if gives null for another type, so a type mismatch yields the fallback just as a missing
    // name does. Nothing is converted: GetInt on a bool variable holding true returns the
    // fallback, not 1.
    const bool* value = variable != nullptr ? std::get_if<bool>(&variable->value) : nullptr;
    return value != nullptr ? *value : fallback;
}

std::int64_t DeveloperConsole::GetInt(const std::string& name, std::int64_t fallback) const {
    const Variable* variable = Find(name);
    const std::int64_t* value = variable != nullptr ? std::get_if<std::int64_t>(&variable->value) : nullptr;
    return value != nullptr ? *value : fallback;
}

std::string DeveloperConsole::GetText(const std::string& name, const std::string& fallback) const {
    const Variable* variable = Find(name);
    const std::string* value = variable != nullptr ? std::get_if<std::string>(&variable->value) : nullptr;
    return value != nullptr ? *value : fallback;
}

bool DeveloperConsole::Write(const std::string& name, const Value& value) {
    Variable* variable = Find(name);
    // The index tells which type the variant holds. Refusing a different one keeps the variable's
    // type as defined, which Set relies on to choose its parser.
    if (variable == nullptr || variable->value.index() != value.index()) return false;
    variable->value = value;
    return true;
}

std::string DeveloperConsole::Set(const std::string& name, const std::string& text) {
    Variable* variable = Find(name);
    if (variable == nullptr) return "no variable \"" + name + "\"";
    Value value;
    if (std::holds_alternative<bool>(variable->value)) {
        if (text == "true" || text == "1") {
            value = true;
        } else if (text == "false" || text == "0") {
            value = false;
        } else {
            return "\"" + name + "\" takes true or false";
        }
    } else if (std::holds_alternative<std::int64_t>(variable->value)) {
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be used up: "12x" stops at the x and is refused. Empty text, a
        // leading plus sign and a number beyond 64 bits are refused too, and the variable keeps
        // its old value.
        if (error != std::errc() || end != text.data() + text.size())
            return "\"" + name + "\" takes a whole number";
        value = number;
    } else {
        value = text;
    }
    // Stored before the handlers run, so a handler that reads the variable sees the new value. An
    // unchanged value is not filtered out: its handlers are called as well.
    variable->value = value;
    // Copies: a handler may add or remove handlers.
    std::vector<ChangeHandler> called;
    for (const Handler& handler : handlers_) {
        if (handler.name == name && handler.handler) called.push_back(handler.handler);
    }
    // Handlers get the local value, not a reference into variables_, which a handler may
    // reallocate through Define. One removed by an earlier handler in this pass is still called.
    for (const ChangeHandler& handler : called) handler(value);
    return {};
}

void DeveloperConsole::AddChangeHandler(const std::string& name, const void* owner, ChangeHandler handler) {
    // The variable need not be defined yet: names are compared when Set runs.
    handlers_.push_back({name, owner, std::move(handler)});
}

void DeveloperConsole::RemoveChangeHandlers(const void* owner) {
    std::erase_if(handlers_, [owner](const Handler& handler) { return handler.owner == owner; });
}

std::string DeveloperConsole::Text(const Value& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const std::int64_t* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    // Bool and int64 are ruled out above, so this get finds the string.
    return std::get<std::string>(value);
}

std::vector<std::string> DeveloperConsole::VariableLines() const {
    std::vector<std::string> lines;
    for (const Variable& variable : variables_) lines.push_back(variable.name + " = " + Text(variable.value));
    return lines;
}

}  // namespace bluegray
