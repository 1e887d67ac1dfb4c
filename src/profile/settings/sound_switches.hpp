// The device switches the two options windows share: music, sound effects and haptics, each through
// its manager, or its stored setting alone ("True"/"False", on by default) in a scene without the
// manager; and the snow, whose effect shows or hides at once. Main thread only.
#pragma once

namespace bluegray::sound_switches {

bool MusicOn();
void SetMusicOn(bool on);
bool SoundFxOn();
void SetSoundFxOn(bool on);
bool HapticsOn();
void SetHapticsOn(bool on);
// Stores the snow switch and shows or hides the effect of every shown snow component with it.
void SetSnowOn(bool on);

}  // namespace bluegray::sound_switches
