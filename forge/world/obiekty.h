#pragma once
// The picture numbers the world uses, shared by the world forge (which writes them into
// World.map) and the picture forges (which draw Gfx/Mapa.oil and Gfx/System.oil to match).
//
// Gfx/Mapa.oil, item by item:
//   item 0  grounds: picture g for ground value g (kGrunt*), picture g - 3 the pulsing overlay of
//           an animated ground (45..47 -> 42..44, 51..53 -> 48..50, 57..59 -> 54..56), picture 0
//           the second frame of the blinking deep water (16). Transitions draw pictures 1..15
//           again with corner masks, so those fifteen must tile seamlessly and read well when
//           blended. Two of them are kept for the water and the lava (kNakladka*): no ground of the
//           world uses them, they only soften the edges of grounds that cannot be laid over others.
//   item 1  objects: picture n - 1 for object value n (kObiekt*). Every object fills one cell
//           (49 x 49) and blocks it; tall things (trees, roofs) may reach a little above the cell.
//   item 9  object shadows: picture n - 1, drawn at (+3, -4), white alpha 96 (a soft dark blob).
//   item 2  ordinary characters, item 3 specialised ones: pictures (class - 1) * 3 + frame, frames
//           0 standing, 1 and 2 walking, seen from above (the body is rotated to face its way).
//           The classes are listed below (kKlasa*); specialised ones wear stronger colours.
//   item 4  building entrances 0..5 (KOWAL, BIBLIOTEKA, KUPIEC, CENTRUM, PORT, ALCHEMIK) and the
//           fight mark 12: see kWejscie*.
//   item 5  pick-ups: 0 gold on the surface, 1 gold in the crypts, kind - 24 for the others (see
//           kSkarb*).
//
// Light comes from the top-left; each region keeps its own palette (kPaleta*).
#include <cstdint>

namespace obiekty {

// --- grounds (Grunty, item 0) -------------------------------------------------------------------
// The region of a ground is fixed by the game: 1 forest, 6 savanna, 11 beach, 4 mountains,
// 10/12/18 jungle, 3 hell; every other ground belongs to no region.
inline constexpr std::uint8_t kGruntWodaKlatka = 0;      // second frame of the deep water
inline constexpr std::uint8_t kGruntTrawa = 1;           // forest grass (forest)
inline constexpr std::uint8_t kGruntDroga = 2;           // dirt road, cart tracks
inline constexpr std::uint8_t kGruntPopiol = 3;          // scorched red-brown rock (hell)
inline constexpr std::uint8_t kGruntSkala = 4;           // grey mountain stone (mountains)
inline constexpr std::uint8_t kGruntBruk = 5;            // town cobbles, square paving
inline constexpr std::uint8_t kGruntSawanna = 6;         // dry yellow grass (savanna)
inline constexpr std::uint8_t kNakladkaLawy = 7;         // overlay only: lava (as ground 52)
inline constexpr std::uint8_t kNakladkaPlycizny = 8;     // overlay only: shallow water (as ground 45)
inline constexpr std::uint8_t kGruntLaka = 9;            // meadow with small flowers
inline constexpr std::uint8_t kGruntDzungla = 10;        // jungle floor, dark humus (jungle)
inline constexpr std::uint8_t kGruntPiasek = 11;         // light beach sand (beach)
inline constexpr std::uint8_t kGruntMech = 12;           // jungle moss, bright green (jungle)
inline constexpr std::uint8_t kGruntSnieg = 13;          // snow on the high mountains
inline constexpr std::uint8_t kGruntBazalt = 14;         // black basalt with red cracks (hell)
inline constexpr std::uint8_t kGruntBloto = 15;          // mud and puddles
inline constexpr std::uint8_t kGruntWoda = 16;           // deep water: impassable, blinks with 0
inline constexpr std::uint8_t kGruntKrypta = 17;         // crypt floor: worn square flagstones
inline constexpr std::uint8_t kGruntGestwina = 18;       // dense jungle undergrowth (jungle)
inline constexpr std::uint8_t kGruntSchodyWDol = 19;     // stairs going down into a crypt (surface)
inline constexpr std::uint8_t kGruntSchodyWGore = 20;    // stairs going up out of a crypt (crypts)
inline constexpr std::uint8_t kGruntPomost = 21;         // wooden pier planks over water
inline constexpr std::uint8_t kGruntJaskinia = 22;       // rough cave floor (crypts)
inline constexpr std::uint8_t kGruntPlyty = 23;          // hell road: dark basalt slabs
inline constexpr std::uint8_t kGruntZwir = 24;           // mountain path, gravel
inline constexpr std::uint8_t kGruntSciolka = 25;        // dark forest floor, leaves and needles
inline constexpr std::uint8_t kGruntCzerwonaZiemia = 26; // cracked red earth of the savanna
inline constexpr std::uint8_t kGruntStart = 27; // the start: a paved circle and waymark in the cobbles
// Animated grounds (walkable; the overlay picture g - 3 pulses over them).
inline constexpr std::uint8_t kGruntPlycizna = 45; // shallow water over sand (overlay 42: glints)
inline constexpr std::uint8_t kGruntBagno = 46;    // swamp pool (overlay 43: green bubbles)
inline constexpr std::uint8_t kGruntSwietlik = 47; // glowing moss (overlay 44: firefly sparks)
inline constexpr std::uint8_t kGruntSkorupa = 51;  // cooled lava crust (overlay 48: red glow)
inline constexpr std::uint8_t kGruntLawa = 52;     // lava stream (overlay 49: bright flow)
inline constexpr std::uint8_t kGruntZar = 53;      // embers (overlay 50: sparks)
inline constexpr std::uint8_t kGruntZrodlo = 57;   // magic pool (overlay 54: blue shimmer)
inline constexpr std::uint8_t kGruntRuny = 58;     // rune floor of the crypts (overlay 55)
inline constexpr std::uint8_t kGruntKrag = 59;     // portal circle (overlay 56: violet ring)
inline constexpr int kLiczbaGruntow = 60;          // pictures 0..59 in item 0

// --- objects (Obiekty, item 1 and shadows item 9; the value is picture + 1) ---------------------
inline constexpr std::uint8_t kObiektDab = 1;            // broad oak (forest)
inline constexpr std::uint8_t kObiektSosna = 2;          // pine (forest)
inline constexpr std::uint8_t kObiektBrzoza = 3;         // birch (forest)
inline constexpr std::uint8_t kObiektKrzak = 4;          // green bush
inline constexpr std::uint8_t kObiektAkacja = 5;         // flat-topped acacia (savanna)
inline constexpr std::uint8_t kObiektSuchyKrzak = 6;     // dry thorn bush (savanna)
inline constexpr std::uint8_t kObiektBaobab = 7;         // thick baobab (savanna)
inline constexpr std::uint8_t kObiektPalma = 8;          // palm tree (beach)
inline constexpr std::uint8_t kObiektMuszle = 9;         // driftwood and shells (beach)
inline constexpr std::uint8_t kObiektTrzcina = 10;       // reeds at the water
inline constexpr std::uint8_t kObiektKamien = 11;        // small boulder (anywhere)
inline constexpr std::uint8_t kObiektGlaz = 12;          // big grey boulder (mountains)
inline constexpr std::uint8_t kObiektTurnia = 13;        // rocky crag, cliff top (mountains)
inline constexpr std::uint8_t kObiektSwierk = 14;        // snowy spruce (mountains)
inline constexpr std::uint8_t kObiektDrzewoDzungli = 15; // tall jungle tree with a wide crown
inline constexpr std::uint8_t kObiektPaproc = 16;        // big fern (jungle)
inline constexpr std::uint8_t kObiektLiany = 17;         // tree hung with lianas (jungle)
inline constexpr std::uint8_t kObiektMartweDrzewo = 18;  // dead black tree (hell)
inline constexpr std::uint8_t kObiektObsydian = 19;      // obsidian spike (hell)
inline constexpr std::uint8_t kObiektKosci = 20;         // bones and skulls
inline constexpr std::uint8_t kObiektKomin = 21;         // smoking lava vent (hell)
inline constexpr std::uint8_t kObiektMur = 22;           // stone town wall
inline constexpr std::uint8_t kObiektPlotPoziomy = 23;   // wooden fence, running left-right
inline constexpr std::uint8_t kObiektPlotPionowy = 24;   // wooden fence, running up-down
inline constexpr std::uint8_t kObiektDachLewy = 25;      // house roof, left end
inline constexpr std::uint8_t kObiektDachSrodek = 26;    // house roof, middle (ridge)
inline constexpr std::uint8_t kObiektDachPrawy = 27;     // house roof, right end
inline constexpr std::uint8_t kObiektSciana = 28;        // house wall with a window
inline constexpr std::uint8_t kObiektDrzwi = 29;         // house wall with a closed door
inline constexpr std::uint8_t kObiektStudnia = 30;       // town well
inline constexpr std::uint8_t kObiektStragan = 31;       // market stall with an awning
inline constexpr std::uint8_t kObiektBeczki = 32;        // barrels and crates
inline constexpr std::uint8_t kObiektPomnik = 33;        // statue on a plinth
inline constexpr std::uint8_t kObiektLatarnia = 34;      // lamp post
inline constexpr std::uint8_t kObiektKwiaty = 35;        // flower bed
inline constexpr std::uint8_t kObiektLodz = 36;          // moored boat (stands on water)
inline constexpr std::uint8_t kObiektPal = 37;           // mooring post of a pier
inline constexpr std::uint8_t kObiektScianaKrypty = 38;  // crypt wall: dark stone blocks
inline constexpr std::uint8_t kObiektKolumna = 39;       // crypt pillar
inline constexpr std::uint8_t kObiektSarkofag = 40;      // stone sarcophagus
inline constexpr std::uint8_t kObiektOltarz = 41;        // skull altar
inline constexpr std::uint8_t kObiektPochodnia = 42;     // burning brazier
inline constexpr std::uint8_t kObiektRuiny = 43;         // broken ruin wall (surface)
inline constexpr std::uint8_t kObiektNagrobek = 44;      // gravestone
inline constexpr std::uint8_t kObiektGruz = 45;          // rubble heap (a quest barrier)
inline constexpr std::uint8_t kObiektPieczec = 46;       // glowing magic seal (a quest barrier)
inline constexpr std::uint8_t kObiektKrata = 47;         // iron portcullis (a quest barrier)
inline constexpr std::uint8_t kObiektNamiot = 48;        // hide tent (savanna)
inline constexpr std::uint8_t kObiektTotem = 49;         // carved totem pole (savanna, jungle)
inline constexpr std::uint8_t kObiektGrzyb = 50;         // giant mushroom (jungle, crypts)
inline constexpr std::uint8_t kObiektKrysztal = 51;      // ice crystal (high mountains)
inline constexpr std::uint8_t kObiektSkalaKrypty = 52;   // raw cave rock (crypt caves)
inline constexpr std::uint8_t kObiektMurPiekla = 53;     // black fortress wall with spikes (hell)
inline constexpr std::uint8_t kObiektDachPiekla = 54;    // hell house roof (obsidian tiles)
inline constexpr std::uint8_t kObiektScianaPiekla = 55;  // hell house wall (dark red stone)
inline constexpr int kLiczbaObiektow = 55;               // pictures 0..54 in items 1 and 9

// --- building entrances (item 4, picture = trigger kind - 1) ------------------------------------
// A door set into a house front with a hanging sign; the house itself is built of objects around
// it (roof row above, walls left and right), so the door picture must match kObiektSciana.
inline constexpr int kWejscieKowal = 0;      // anvil sign
inline constexpr int kWejscieBiblioteka = 1; // book sign
inline constexpr int kWejscieKupiec = 2;     // sack sign
inline constexpr int kWejscieCentrum = 3;    // bed and banner
inline constexpr int kWejsciePort = 4;       // anchor sign
inline constexpr int kWejscieAlchemik = 5;   // flask sign
inline constexpr int kZnakWalki = 12;        // crossed swords over a fighting character

// --- pick-ups (item 5) --------------------------------------------------------------------------
// Pictures 0 and 1 are gold (surface and crypts). Other kinds use picture kind - 24:
// 2 herb (26), 3..8 quest things (27..32: letter, key, amulet, crown, relic, horn),
// 9 repair kit (33), 10 blood tear (34), 11 gem (35), 14 book of knowledge (38),
// 15 book of experience (39).
inline constexpr int kLiczbaSkarbow = 16;

// --- classes (items 2 and 3 of Mapa.oil; combat packs P<nnn>.oil) -------------------------------
// 1..4 the heroes (also met as hostile wanderers), 16 the cursed form, 1..30 the bestiary,
// 31..48 the people of the towns. The names are in the class table of World.map.
inline constexpr int kKlasaWojownik = 1;   // warrior: mail and sword
inline constexpr int kKlasaMag = 2;        // mage: blue robe, staff
inline constexpr int kKlasaLowca = 3;      // hunter: green hood, bow
inline constexpr int kKlasaKaplan = 4;     // priest: white robe, mace
inline constexpr int kKlasaPrzeklety = 16; // the cursed form: a grey ghoul
inline constexpr int kOstatniaKlasaBestii = 30;
inline constexpr int kPierwszaOsoba = 31;
inline constexpr int kOstatniaOsoba = 48;

// --- hit effects (System.oil items 13..16, the class table's effect byte e = item - 13) ----------
inline constexpr int kEfektKrew = 0;  // red splash (beasts, people; no flash in a fight)
inline constexpr int kEfektJad = 1;   // green splash (spiders, scorpions, lizards, slime)
inline constexpr int kEfektProch = 2; // grey dust and bone chips (undead, golems)
inline constexpr int kEfektOgien = 3; // fire burst (demons, hell)

// --- palettes (0xRRGGBB), one per region, for drawing and for the overview picture -------------
inline constexpr std::uint32_t kPaletaLas = 0x3E7B2E;     // forest greens
inline constexpr std::uint32_t kPaletaSawanna = 0xC9A94A; // straw yellow
inline constexpr std::uint32_t kPaletaPlaza = 0xE8D9A0;   // pale sand
inline constexpr std::uint32_t kPaletaGory = 0x8A8C8E;    // cold grey
inline constexpr std::uint32_t kPaletaDzungla = 0x1F6B3A; // deep wet green
inline constexpr std::uint32_t kPaletaPieklo = 0x7A2418;  // burnt red
inline constexpr std::uint32_t kPaletaWoda = 0x1F4E8C;    // sea blue
inline constexpr std::uint32_t kPaletaKrypta = 0x4A4550;  // crypt stone

} // namespace obiekty
