// The conditions a boost item must meet before it is used. Only the peace shield has any: no war
// frenzy running, no own march or rally under way, and the player is no king. A refusal shows its
// own message. Main thread only.
#pragma once

namespace bluegray {

class ItemBoost;

struct UseItemConditions {
    // True for any boost but the peace shield, and for a peace shield the conditions allow.
    static bool CanUseBoost(const ItemBoost& item);
};

}  // namespace bluegray
