#pragma once
// Every saved design at once, for the grown-ups' settings: how many there are, and deleting them
// all, slot by slot, through the slot store's journaled deletion.
#include <vector>

namespace saveddolls {

// The slot numbers that hold a design (a stored record), ascending. Found from the slot files in
// the data folder, so a slot whose files are all gone but whose record stays is found by its
// neighbours' numbers only up to the highest file seen.
std::vector<int> SavedSlots();
int CountSavedDolls();

// Deletes every saved slot; false when one could not be deleted (the others still go, and the
// one that failed keeps its design whole or is finished by the next start).
[[nodiscard]] bool DeleteAllDolls();

}  // namespace saveddolls
