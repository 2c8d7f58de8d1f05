#pragma once
// The screens and the fighters: Gfx/System.oil and a combat pack Gfx/P<nnn>.oil for every class
// that can be met in a fight.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/oil_stream.h"
#include "forge/gfx/wyglady_klas.h"

// Reads gameDir/World.map (which classes exist) and writes gameDir/Gfx/System.oil and the packs,
// and review pictures into reviewDir. Returns 0, or 1 with a message.
int ForgeSystemPictures(const std::string& contentDir, const std::string& gameDir,
                        const std::string& reviewDir);

namespace gfx {

// Item numbers of Gfx/System.oil that the game draws, and how many items the list holds.
inline constexpr int kSysCursor = 0;
inline constexpr int kSysCloseButton = 1;
inline constexpr int kSysDimming = 2;
inline constexpr int kSysPanels = 3;    // bottom bar, combat panel, dialogue box; the message band
inline constexpr int kSysSlotFrame = 4; // 55 × 55, normal and hovered
inline constexpr int kSysIcons = 5;     // 49 × 49, by code
inline constexpr int kSysTopBar = 6;
inline constexpr int kSysBarTrough = 7;
inline constexpr int kSysBarLife = 8;
inline constexpr int kSysBarMana = 9;
inline constexpr int kSysEffectIcons = 10; // 24 × 24, by effect bit
inline constexpr int kSysLargeIcons = 11;  // 50 × 50, by code 0..19
inline constexpr int kSysShadow = 12;
inline constexpr int kSysCastGlow = 13;
inline constexpr int kSysFirstHitFlash = 14; // a class with effect picture e flashes item e + 13
inline constexpr int kSysHitFlashes = 3;
inline constexpr int kSysBuildings = 17; // 17..22, by building kind 1..6
inline constexpr int kSysTitle = 23;
inline constexpr int kSysMenuButton = 24;
inline constexpr int kSysMenuLeft = 25;
inline constexpr int kSysMenuRight = 26;
inline constexpr int kSysRegions = 27; // 27..32, by region
inline constexpr int kSysCrypt = 33;
inline constexpr int kSysBossHall = 34;
inline constexpr int kSysQuestList = 35;
inline constexpr int kSysQuestText = 36; // also the attribute panel of a fight
inline constexpr int kSysQuestGoals = 37;
inline constexpr int kSysScrollButton = 38;
inline constexpr int kSysBadge = 39; // count badge and knowledge icon
inline constexpr int kSysSidePanel = 40;
inline constexpr int kSysSideButtons = 41;
inline constexpr int kSysSideButtonsOff = 42;
inline constexpr int kSysRollBoxes = 43;
inline constexpr int kSysPanelButtons = 44;
inline constexpr int kSysMedal = 45;
inline constexpr int kSysRestPlate = 46;
inline constexpr int kSysItemCount = 47;

// Every item of System.oil. `extraFlashes` lists class effect pictures e whose item e + 13 lies
// beyond the named items; a hit flash is added there (and the items between are placeholders).
// The menu's side pictures show the fighters of classes 1 and 30 from `looks`.
std::vector<OilItem> SystemPictureItems(const std::string& fontFolder, const wyglady::TWyglady& looks,
                                        const std::vector<int>& extraFlashes = {});

struct FightingClass {
    int klasa = 0;
    std::string name; // code page 1250, may be empty
    int effect = 0;   // effect picture byte
};
// The classes that get a pack: every class of World.map's table with a name (the four heroes
// and the cursed form 16 always). Without a readable World.map: classes 1..40.
std::vector<FightingClass> FightingClasses(const std::string& gameDir);

// The two items of a class's pack: "nnn ..." the ordinary figure and the specialised one.
std::vector<OilItem> CombatPack(int klasa, const std::string& name, const wyglady::TWygladKlasy& look);
// "P007.oil" for class 7 (three digits, 999 above that).
std::string PackFileName(int klasa);

} // namespace gfx
