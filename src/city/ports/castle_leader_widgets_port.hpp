// What the castle's leader cards ask of the commanders: their own widgets for a leader, the
// commander's button with its rank stars, its first specialisation and its talent slots. Provided
// by the commanders; without them nothing is built and the cards keep their texts. Main thread
// only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace bluegray {

class SceneObject;

class CastleLeaderWidgetsPort {
  public:
    virtual ~CastleLeaderWidgetsPort() = default;
    // Builds the widgets into the card's three places (each a rectangle under the card): the button
    // fills `button`, the specialisation row `specialization`, the talent slots `talents`. False
    // when nothing was built.
    virtual bool BuildLeaderWidgets(SceneObject& /*button*/, SceneObject& /*specialization*/,
                                    SceneObject& /*talents*/) {
        return false;
    }
    // Sets the card's widgets up for the commander, or shows none of them without one: the button
    // with rank stars and no level, `onTap` hearing its tap with the commander's id; the slots
    // without upgrade arrows.
    virtual void SetLeaderWidgets(SceneObject& /*button*/, SceneObject& /*specialization*/,
                                  SceneObject& /*talents*/, std::optional<std::uint32_t> /*commanderId*/,
                                  std::function<void(std::uint32_t)> /*onTap*/) {}
};

}  // namespace bluegray
