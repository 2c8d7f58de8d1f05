#pragma once
// The world from content/: World.map (both maps, the trigger layer and the class table), checked
// against the rules a playable world must keep, and an overview picture for review.
#include <string>

// Writes gameDir/World.map and reviewDir/world-overview.png; prints the validation figures.
// Returns 0, or 1 with a clear message on standard error when the world breaks a rule.
int ForgeWorld(const std::string& contentDir, const std::string& gameDir, const std::string& reviewDir);
