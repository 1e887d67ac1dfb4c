// The item cells of a tooltip that lists items (a reward's, a chest's): three to a row under the
// tooltip's header, in the list's own scaled units, with the tooltip sized to its rows each frame.
// On the list's object, a child of the tooltip's root. Main thread only.
#pragma once

#include "platform/scene/component.hpp"

namespace bluegray {

class TooltipItemsLayout final : public Component {
  public:
    static constexpr int kColumns = 3;
    static constexpr float kWidth = 620;
    static constexpr float kCell = 200;
    static constexpr float kMargin = 20;
    // The item cells are built at 200 and pop their own scale when shown, so the list scales them;
    // at nine tenths their smallest letters, a long name's shrunk to its frame, still read at 16 px.
    static constexpr float kCellScale = 0.9f;
    static constexpr float kPitch = kCell / kCellScale;

    float header = 60;  // the bands above the cells (the title's, a description's)
    int minRows = 0;    // the rows the list keeps its height for while it has fewer

  protected:
    void LateUpdate() override;
};

}  // namespace bluegray
