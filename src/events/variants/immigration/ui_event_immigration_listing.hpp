// One kingdom of an immigration event in the event details panel: its name, its status, the mark of
// a top kingdom and the button that opens the immigration modal ("Modal - Immigrate") on it. The
// panel's immigration kind hook fills its rows through `FillDetails`, ten rows a frame.
// Main thread only.
#pragma once

#include <string>

#include "events/variants/immigration/immigrate_game_event.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class DomainContext;

class Button;
class SceneObject;
class Text;

class UIEventImmigrationListing final : public Component {
  public:
    Weak<Text> _kingdomName, _status;
    Weak<Button> _immigrateButton;
    Weak<SceneObject> _topKingdomMark;

    void Set(const ImmigrationKingdom& immigrationKingdom);
    // The status's text; a status outside the three shows no text (logged).
    static std::string GetStatus(ImmigrationKingdomStatus status);

    const ImmigrationKingdom& Kingdom() const { return _kingdom; }

    static UIEventImmigrationListing* Build(SceneObject& parent);

  private:
    ImmigrationKingdom _kingdom;
};

namespace immigration {

inline constexpr float kRowHeight = 130;
inline constexpr std::size_t kRowsPerFrame = 10;

// The details panel's immigration kind hook.
void InstallHooks(DomainContext& context);

}  // namespace immigration
}  // namespace bluegray
