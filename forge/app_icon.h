#pragma once
// The game's icon for desktop menus: a sword over an island on a night-blue tile, drawn as
// vectors so that every size is sharp.
#include <string>
#include <vector>

// The sizes of the PNG icons, in pixels (square).
inline const std::vector<int> kIconSizes = {16, 32, 48, 64, 128, 256};

// Writes morvane-<size>.png for every size and the scalable morvane.svg into the folder.
// False (with a message on stderr) when a file cannot be written.
bool ForgeIcons(const std::string& outFolder);
