// A member of the player's alliance as an event's member rows show them: the name, the event points
// and a button that writes to the member (not to the player). Filled from an element of the
// event-members reply ({"id", "name", "points"}); Reset shows the placeholder ("...", "-").
//
// Points of attention:
// - The name comes from a player and is escaped before it meets markup.
// - A member without "points" shows 0, without "name" an empty name.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/json/json.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/copy_references.hpp"

namespace bluegray {

class Button;
class Text;

class UIPlayerParticipationListing final : public Component, public ICopyRetargetable {
  public:
    Weak<Text> _name, _points;
    Weak<Button> _button;

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

    void Reset();
    void Set(const JsonNode& member);
    // Opens the compose-mail modal addressed to the member.
    void ComposeMessage();

    std::uint64_t UserId() const { return _userId; }
    const std::string& UserName() const { return _userName; }

  protected:
    void Start() override;

  private:
    std::string _userName;
    std::uint64_t _userId = 0;
};

}  // namespace bluegray
