// The avatars and frames a player may pick, found among the interface atlas's pictures (no table
// lists them), and who may wear which. A picture's number is its id; avatars of a side are named
// "<side>_avatar_<id>" ("3_avatar_<id>" for one picture of both sides), frames "vanity_frame_<id>".
//
// Points of attention:
// - The first avatar in number order is not listed: the side's adviser portrait sorts there (0).
// - A sprite name whose number does not parse reads 0; sorting is stable, so equal numbers keep
//   the atlas's order.
// - Avatars 8 and 9 always need their vanity item; in the avatars-and-frames picker the double-
//   sided ids too (unless the build is the second sibling product's).
// Main thread only (the atlas and the owned items).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/player_side.hpp"

namespace bluegray::profile::vanity {

enum class Picker { Classic, AvatarsAndFrames };

// The number of a sprite name: ".png_" and ".png" removed, the text after the last "_", cut at the
// first "(", as a decimal integer; 0 when that fails.
std::int32_t SpriteNumber(std::string_view spriteName);
// The names containing `pattern`, by number ascending (stable).
std::vector<std::string> SortedByNumber(const std::vector<std::string>& atlasSprites,
                                        std::string_view pattern);

// SortedByNumber kept per pattern, for the pickers that list the same atlas at every showing:
// forgotten whenever the interface atlas is handed over again (Forget).
class SortedSpriteCache {
  public:
    const std::vector<std::string>& Sorted(const std::vector<std::string>& atlasSprites,
                                           std::string_view pattern);
    void Forget() { sorted_.clear(); }

  private:
    std::map<std::string, std::vector<std::string>, std::less<>> sorted_;
};

// The listed avatar ids for a side (None: 0) among these sprite names: the side's own, then (the
// avatars-and-frames picker) the double-sided ones, each sorted by number, the first dropped.
std::vector<std::int32_t> AvatarIds(const std::vector<std::string>& atlasSprites, PlayerSide side,
                                    Picker picker);
// The same, with the sorted lists taken from (and kept in) a picker's cache.
std::vector<std::int32_t> AvatarIds(const std::vector<std::string>& atlasSprites, PlayerSide side,
                                    Picker picker, SortedSpriteCache& sorted);
// Every frame id among these sprite names, by number.
std::vector<std::int32_t> FrameIds(const std::vector<std::string>& atlasSprites);
// The interface atlas's sprite names, as loaded now; without a delivered atlas, the portraits and
// frames of this build's own art (both sides' 1 to 9 with their advisers, the double-sided ones,
// frames 0 to 6).
std::vector<std::string> InterfaceAtlasSprites();

// Whether the avatar needs a vanity item in this picker (ebf: the second sibling product's build).
bool IsGatedAvatar(std::int32_t avatarId, Picker picker, bool ebf);
// Whether the player of `side` may wear the avatar: not gated, or an owned vanity avatar item of
// that id whose side is the player's (or, in the avatars-and-frames picker, that is double-sided).
bool IsAvatarAvailable(std::int32_t avatarId, PlayerSide side, Picker picker);
// Frame 0, or an owned vanity frame item of that id.
bool IsFrameAvailable(std::int32_t frameId);
// A player without a side may apply only the avatars below 2.
bool SideAllowsAvatar(PlayerSide side, std::int32_t avatarId);
// The picture of an avatar in a picker: "3_avatar_<id>" for a gated double-sided one, else the side's.
std::string PickerAvatarSprite(std::int32_t avatarId, PlayerSide side, Picker picker);
std::string FrameSprite(std::int32_t frameId);

}  // namespace bluegray::profile::vanity
