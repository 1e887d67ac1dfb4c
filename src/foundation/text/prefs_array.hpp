// Integer arrays in the local settings that remember which items the player has seen (keys in
// Constants: EVENTS_SEEN_ARRAY and the others). A key never stored reads as 30 free slots (-1).
// Stored as the decimal values joined by ","; a stored text that is not such a list reads as
// never stored. Main thread only.
#pragma once

#include <string_view>
#include <vector>

namespace bluegray {

class Settings;

namespace Utils {

// Marks `valueToAdd` seen: written into the first free slot but the last (which is never used),
// and saved. Already present, or no free slot: nothing changes.
void AddToPrefsIntArray(std::string_view keyName, int valueToAdd);
void AddToPrefsIntArray(Settings& settings, std::string_view keyName, int valueToAdd);
bool PrefsIntArrayHasValue(std::string_view keyName, int valueToFind);
bool PrefsIntArrayHasValue(const Settings& settings, std::string_view keyName, int valueToFind);
// Stores `values` under `keyName` and saves.
void SetPrefsIntArray(Settings& settings, std::string_view keyName, const std::vector<int>& values);
// The array under `keyName`, with the defaults above.
std::vector<int> GetPrefsIntArray(const Settings& settings, std::string_view keyName);

}  // namespace Utils

}  // namespace bluegray
