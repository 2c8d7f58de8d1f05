#pragma once
// The icon sheets of System.oil: code icons on their plates, effect badges, the large spell and
// item pictures, the map's quick-use buttons and the bottom bar's panel buttons.
#include "engine/image.h"

namespace gfx {

inline constexpr int kIconSize = 49;
inline constexpr int kIconColumns = 7;
inline constexpr int kEffectSize = 24;
inline constexpr int kLargeSize = 50;
inline constexpr int kSideButtonSize = 21;
inline constexpr int kPanelButtonSize = 39;
inline constexpr int kPanelButtonFrames = 14;

Image CodeIcons();            // 42 tiles of 49 × 49, 7 to a row
Image EffectIcons();          // 13 tiles of 24 × 24, by effect bit
Image LargePictures();        // 20 tiles of 50 × 50, light pictures the fight tints
Image SideButtons(bool held); // 5 tiles of 21 × 21: the potions, herbs, amulet and spell of quick use
Image PanelButtons();         // 14 tiles of 39 × 39: pairs of normal and hovered buttons

// The catalogue code whose picture stands for each effect bit.
int EffectCode(int bit);

} // namespace gfx
