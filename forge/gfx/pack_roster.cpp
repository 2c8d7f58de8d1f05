/*
 * Turns a class number and a class name into a finished FighterLook, and into a short English
 * label. KindOf settles on a Kind, first by reserved numbers, then by words in the name, then by
 * the number table, and last by a hash. BaseLook gives that kind its parts and colours;
 * LookForClass then seeds the look, shifts its colours, applies Specialise if asked and hands the
 * result to FitFighter. LookLabel goes through the same KindOf, so label and figure agree. Nothing
 * here depends on outside state: the same number and name give the same kind, seed and colours
 * each time.
 */
#include "forge/gfx/pack_roster.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/cp1250.h"

namespace gfx {
namespace {

// The order carries no meaning, since the tables and switches below name each kind outright. A new
// kind needs a case in BaseLook and a row in Label; without them it would get the default
// FighterLook and the label "figure". It can be chosen only once kWords, kByNumber or one of the
// fallback pools mentions it.
enum class Kind {
    Warrior,
    Mage,
    Rogue,
    Cleric,
    Wolf,
    Spider,
    Bandit,
    Goblin,
    Boar,
    Lion,
    Hyena,
    Orc,
    Scorpion,
    Crab,
    Pirate,
    SeaSerpent,
    Cursed,
    Troll,
    Yeti,
    Harpy,
    Skeleton,
    Zombie,
    Ghost,
    Lizardman,
    Ape,
    Cobra,
    Imp,
    Demon,
    Hellhound,
    Lich,
    Dragon,
    Villager,
    Guard,
    Merchant,
    Priest,
    Sailor,
    Elder,
    Noble,
    Hunter,
    Witch,
    Smith,
    Bear,
    Rat,
    Bat,
    Golem,
    Vampire,
    Ogre,
    Elf,
    Dwarf,
    Archer,
    Cultist,
    Mummy,
    Shaman,
    Minotaur,
    Knight,
    Necromancer,
    Snake,
    Tiger,
};

struct KindInfo {
    Kind kind;
    const char* label;
};

// Word fragments of class names (UTF-8 here, compared in code page 1250), longest first where
// one contains another.
struct Word {
    // Upper case, and often a stem without its ending, so that inflected forms match too. The
    // search is for a substring, so a short fragment also hits inside longer, unrelated words;
    // such a word then needs a row of its own.
    const char* utf8;
    Kind kind;
};
// The order of the rows does not affect the result, because KindOf compares position and length
// itself. "OGRODNIK" beats "OGR" by being longer at the same place, and "LEWIATAN" beats "LEW" in
// the same way. Some words are listed with and without Polish letters, as "PAJĄK" and "PAJAK",
// because the comparison is exact.
constexpr Word kWords[] = {
    {"WILKOŁAK", Kind::Wolf},
    {"WILK", Kind::Wolf},
    {"PAJĄK", Kind::Spider},
    {"PAJAK", Kind::Spider},
    {"TARANTUL", Kind::Spider},
    {"BANDYT", Kind::Bandit},
    {"ZBÓJ", Kind::Bandit},
    {"RABUŚ", Kind::Bandit},
    {"RZEZIMIESZ", Kind::Bandit},
    {"GOBLIN", Kind::Goblin},
    {"DZIK", Kind::Boar},
    {"LEW", Kind::Lion},
    {"PUMA", Kind::Lion},
    {"HIEN", Kind::Hyena},
    {"SZAKAL", Kind::Hyena},
    {"ORK", Kind::Orc},
    {"SKORPION", Kind::Scorpion},
    {"KRAB", Kind::Crab},
    {"PIRAT", Kind::Pirate},
    {"KORSARZ", Kind::Pirate},
    {"WĄŻ MORSKI", Kind::SeaSerpent},
    {"MORSKI", Kind::SeaSerpent},
    {"LEWIATAN", Kind::SeaSerpent},
    {"PRZEKL", Kind::Cursed},
    {"PRZEKLĘT", Kind::Cursed},
    {"TROLL", Kind::Troll},
    {"YETI", Kind::Yeti},
    {"HARPI", Kind::Harpy},
    {"SZKIELET", Kind::Skeleton},
    {"KOŚCIOTRUP", Kind::Skeleton},
    {"ZOMBI", Kind::Zombie},
    {"TRUP", Kind::Zombie},
    {"OŻYWIENIEC", Kind::Zombie},
    {"GHUL", Kind::Cursed},
    {"DUCH", Kind::Ghost},
    {"UPIÓR", Kind::Ghost},
    {"ZJAWA", Kind::Ghost},
    {"WIDMO", Kind::Ghost},
    {"JASZCZUR", Kind::Lizardman},
    {"SALAMANDR", Kind::Lizardman},
    {"MAŁP", Kind::Ape},
    {"GORYL", Kind::Ape},
    {"KOBR", Kind::Cobra},
    {"CHOCHLIK", Kind::Imp},
    {"DIABLĘ", Kind::Imp},
    {"BIES", Kind::Imp},
    {"DEMON", Kind::Demon},
    {"DIAB", Kind::Demon},
    {"CZART", Kind::Demon},
    {"OGAR", Kind::Hellhound},
    {"PIEKIELNY PIES", Kind::Hellhound},
    {"LISZ", Kind::Lich},
    {"SMOK", Kind::Dragon},
    {"WÓDZ PIEKIEŁ", Kind::Dragon},
    {"WIEŚNIAK", Kind::Villager},
    {"CHŁOP", Kind::Villager},
    {"ROLNIK", Kind::Villager},
    {"STRAŻNIK", Kind::Guard},
    {"STRAŻ", Kind::Guard},
    {"ŻOŁNIERZ", Kind::Guard},
    {"KUPIEC", Kind::Merchant},
    {"HANDLARZ", Kind::Merchant},
    {"KAPŁAN", Kind::Priest},
    {"MNICH", Kind::Priest},
    {"ŻEGLARZ", Kind::Sailor},
    {"MARYNARZ", Kind::Sailor},
    {"RYBAK", Kind::Sailor},
    {"STARZEC", Kind::Elder},
    {"STARSZY", Kind::Elder},
    {"MĘDRZEC", Kind::Elder},
    {"KRÓL", Kind::Noble},
    {"KSIĄŻ", Kind::Noble},
    {"HRABIA", Kind::Noble},
    {"SZLACHCIC", Kind::Noble},
    {"BURMISTRZ", Kind::Noble},
    {"MYŚLIWY", Kind::Hunter},
    {"ŁOWCA", Kind::Hunter},
    {"WIEDŹM", Kind::Witch},
    {"CZAROWNIC", Kind::Witch},
    {"KOWAL", Kind::Smith},
    {"NIEDŹWIEDŹ", Kind::Bear},
    {"NIEDZWIEDZ", Kind::Bear},
    {"SZCZUR", Kind::Rat},
    {"NIETOPERZ", Kind::Bat},
    {"GOLEM", Kind::Golem},
    {"WAMPIR", Kind::Vampire},
    {"OGRODNIK", Kind::Villager},
    {"OGR", Kind::Ogre},
    {"ELF", Kind::Elf},
    {"KRASNOLUD", Kind::Dwarf},
    {"ŁUCZNIK", Kind::Archer},
    {"KULTYST", Kind::Cultist},
    {"MUMI", Kind::Mummy},
    {"SZAMAN", Kind::Shaman},
    {"MINOTAUR", Kind::Minotaur},
    {"RYCERZ", Kind::Knight},
    {"PALADYN", Kind::Knight},
    {"WOJOWNIK", Kind::Warrior},
    {"NEKROMANT", Kind::Necromancer},
    {"CZARNOKSIĘŻ", Kind::Necromancer},
    {"MAG", Kind::Mage},
    {"CZARODZIEJ", Kind::Mage},
    {"ZABÓJCA", Kind::Rogue},
    {"ŁOTR", Kind::Rogue},
    {"ZŁODZIEJ", Kind::Rogue},
    {"DRUID", Kind::Cleric},
    {"WĄŻ", Kind::Snake},
    {"ŻMIJ", Kind::Snake},
    {"PYTON", Kind::Snake},
    {"TYGRYS", Kind::Tiger},
    {"PANTER", Kind::Tiger},
    {"LAMPART", Kind::Tiger},
};

// The bestiary by number when a name says nothing.
constexpr std::array<Kind, 41> kByNumber = {
    Kind::Villager,                                                                 // 0 (unused)
    Kind::Warrior,   Kind::Mage,   Kind::Rogue,     Kind::Cleric,                   // 1..4 heroes
    Kind::Wolf,      Kind::Spider, Kind::Bandit,    Kind::Goblin,     Kind::Boar,   // 5..9 forest
    Kind::Lion,      Kind::Hyena,  Kind::Orc,       Kind::Scorpion,                 // 10..13 savanna
    Kind::Crab,      Kind::Pirate, Kind::Cursed,    Kind::SeaSerpent,               // 14..17
    Kind::Troll,     Kind::Yeti,   Kind::Harpy,                                     // 18..20 mountains
    Kind::Skeleton,  Kind::Zombie, Kind::Ghost,                                     // 21..23 crypts
    Kind::Lizardman, Kind::Ape,    Kind::Cobra,                                     // 24..26 jungle
    Kind::Imp,       Kind::Demon,  Kind::Hellhound, Kind::Dragon,                   // 27..30 hell
    Kind::Villager,  Kind::Guard,  Kind::Merchant,  Kind::Priest,     Kind::Sailor, // 31..35 people
    Kind::Elder,     Kind::Noble,  Kind::Hunter,    Kind::Witch,      Kind::Smith,  // 36..40
};

// The pools for classes that neither a word nor the number table settles. The hash is taken modulo
// the pool's length, so adding, removing or reordering entries changes the figures such classes
// already have.
constexpr Kind kPeople[] = {Kind::Villager, Kind::Guard,  Kind::Merchant, Kind::Priest, Kind::Sailor,
                            Kind::Elder,    Kind::Noble,  Kind::Hunter,   Kind::Witch,  Kind::Smith,
                            Kind::Knight,   Kind::Archer, Kind::Dwarf,    Kind::Elf,    Kind::Cultist};
constexpr Kind kMonsters[] = {Kind::Wolf, Kind::Spider, Kind::Bandit, Kind::Goblin,   Kind::Boar,
                              Kind::Orc,  Kind::Troll,  Kind::Zombie, Kind::Skeleton, Kind::Lizardman,
                              Kind::Bear, Kind::Rat,    Kind::Golem,  Kind::Ogre,     Kind::Tiger};

// Looks the kind up by value, so the rows may stand in any order. The result points to a string
// literal and stays valid for the whole run. Labels need not repeat the enumerator: SeaSerpent
// gives "serpent".
const char* Label(Kind k) {
    static constexpr KindInfo kInfo[] = {
        {Kind::Warrior, "warrior"},
        {Kind::Mage, "mage"},
        {Kind::Rogue, "rogue"},
        {Kind::Cleric, "cleric"},
        {Kind::Wolf, "wolf"},
        {Kind::Spider, "spider"},
        {Kind::Bandit, "bandit"},
        {Kind::Goblin, "goblin"},
        {Kind::Boar, "boar"},
        {Kind::Lion, "lion"},
        {Kind::Hyena, "hyena"},
        {Kind::Orc, "orc"},
        {Kind::Scorpion, "scorpion"},
        {Kind::Crab, "crab"},
        {Kind::Pirate, "pirate"},
        {Kind::SeaSerpent, "serpent"},
        {Kind::Cursed, "cursed"},
        {Kind::Troll, "troll"},
        {Kind::Yeti, "yeti"},
        {Kind::Harpy, "harpy"},
        {Kind::Skeleton, "skeleton"},
        {Kind::Zombie, "zombie"},
        {Kind::Ghost, "ghost"},
        {Kind::Lizardman, "lizardman"},
        {Kind::Ape, "ape"},
        {Kind::Cobra, "cobra"},
        {Kind::Imp, "imp"},
        {Kind::Demon, "demon"},
        {Kind::Hellhound, "hellhound"},
        {Kind::Lich, "lich"},
        {Kind::Dragon, "dragon"},
        {Kind::Villager, "villager"},
        {Kind::Guard, "guard"},
        {Kind::Merchant, "merchant"},
        {Kind::Priest, "priest"},
        {Kind::Sailor, "sailor"},
        {Kind::Elder, "elder"},
        {Kind::Noble, "noble"},
        {Kind::Hunter, "hunter"},
        {Kind::Witch, "witch"},
        {Kind::Smith, "smith"},
        {Kind::Bear, "bear"},
        {Kind::Rat, "rat"},
        {Kind::Bat, "bat"},
        {Kind::Golem, "golem"},
        {Kind::Vampire, "vampire"},
        {Kind::Ogre, "ogre"},
        {Kind::Elf, "elf"},
        {Kind::Dwarf, "dwarf"},
        {Kind::Archer, "archer"},
        {Kind::Cultist, "cultist"},
        {Kind::Mummy, "mummy"},
        {Kind::Shaman, "shaman"},
        {Kind::Minotaur, "minotaur"},
        {Kind::Knight, "knight"},
        {Kind::Necromancer, "necromancer"},
        {Kind::Snake, "snake"},
        {Kind::Tiger, "tiger"},
    };
    for (const KindInfo& i : kInfo) {
        if (i.kind == k) return i.label;
    }
    return "figure";
}

// A 32-bit FNV-1a hash with the class number mixed into the starting value, so the same name under
// two numbers gives two different hashes. An empty name still gives a value that depends on the
// number. The multiplication is unsigned and wraps by definition. Both the fallback choice and the
// look's seed come from here, so a change would alter the figures.
std::uint32_t HashName(const std::string& s, int klasa) {
    std::uint32_t h = 2166136261u ^ static_cast<std::uint32_t>(klasa);
    // Each byte is widened through uint8_t in the statement below: char may be signed, and the
    // Polish letters of code page 1250 lie above 127, so without the cast they would be
    // sign-extended on some platforms and hash differently there.
    for (const char c : s)
        h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return h;
}

// Tries the sources in order of trust in them: reserved numbers, words in the name, the number
// table, then the hash. It accepts any number and any name, including a negative number or an
// empty name, and always returns a kind. The name must be in upper case and in code page 1250, or
// the words will not match.
Kind KindOf(int klasa, const std::string& name) {
    // Heroes and the cursed form keep their parts whatever they are called.
    if (klasa >= 1 && klasa <= 4) return kByNumber[static_cast<std::size_t>(klasa)];
    // The number table says the same for 16, but it is consulted only after the name; the early
    // return keeps a name such as "WILK" from turning the cursed form into a wolf.
    if (klasa == 16) return Kind::Cursed;
    // Built on the first call that gets this far and kept for the rest of the run; C++ makes this
    // initialisation happen once even when threads race for it. Converting the words, not the
    // name, means the work is not repeated for each class.
    static const std::vector<std::pair<std::string, Kind>> words = [] {
        std::vector<std::pair<std::string, Kind>> out;
        for (const Word& w : kWords)
            out.emplace_back(Utf8ToCp1250(w.utf8), w.kind);
        return out;
    }();
    // The word found earliest in the name decides ("SZKIELET ORKA" is a skeleton).
    std::size_t best = std::string::npos;
    // Matters only for ties: two words found at the same place are separated by length.
    std::size_t bestLength = 0;
    Kind kind = Kind::Villager;
    for (const auto& [word, k] : words) {
        // The search is byte by byte and case-sensitive, and gives the word's first occurrence
        // only.
        const std::size_t at = name.find(word);
        if (at == std::string::npos) continue;
        // Earlier wins, and at the same place longer wins. In "KOŚCIOTRUP" the whole word is found
        // at 0 and "TRUP" at 6, so the result is a skeleton, not a zombie. In "WĄŻ MORSKI" three
        // entries match: "MORSKI" loses by position, "WĄŻ" ties at 0 but is shorter, and the sea
        // serpent remains.
        if (best == std::string::npos || at < best || (at == best && word.size() > bestLength)) {
            best = at;
            bestLength = word.size();
            kind = k;
        }
    }
    if (best != std::string::npos) return kind;
    // The check for a negative number must come with the upper bound, since the value is cast to
    // an unsigned index next. Numbers 0 to 40 pass.
    if (klasa >= 0 && klasa < static_cast<int>(kByNumber.size()))
        return kByNumber[static_cast<std::size_t>(klasa)];
    // Reached only with a number below 0 or above 40 and a name without a known word.
    const std::uint32_t h = HashName(name, klasa);
    // At this point "above 30" means 41 and up, which become people; negative numbers become
    // monsters. Both pools hold 15 kinds, so a hash of 32 would choose entry 2.
    return klasa > 30 ? kPeople[h % std::size(kPeople)] : kMonsters[h % std::size(kMonsters)];
}

// The common start of the humanoid kinds. It returns a whole new look, so in BaseLook it has to be
// the first assignment of a case: anything set earlier would be lost. The rig stays at its
// default, Humanoid, and a cloth colour set after the call replaces the one passed in.
FighterLook Person(Rgb cloth, Weapon w, Headgear hg) {
    FighterLook L;
    // The size humanoid kinds build on, which is why they multiply the scale while the other rigs
    // assign it outright.
    L.scale = 1.28;
    L.cloth = cloth;
    L.weapon = w;
    L.headgear = hg;
    return L;
}

// Each case states only what differs from the defaults of FighterLook, or from Person for
// humanoids, so a change to those defaults reaches many kinds at once. The switch has no default
// label: a kind without a case would come out as the plain default look. The seed is left for
// LookForClass to fill in, and the sizes are wishes that FitFighter may later scale down.
FighterLook BaseLook(Kind k) {
    FighterLook L;
    switch (k) {
    case Kind::Warrior:
        L = Person(Hex(0x7A2A22), Weapon::Sword, Headgear::Helm);
        L.covering = Covering::Plate;
        L.shield = Shield::Kite;
        L.armour = Hex(0x9AA0AA);
        L.hair = Hex(0x6A3E1E);
        L.bulk = 1.1;
        break;
    case Kind::Mage:
        L = Person(Hex(0x2A3C8C), Weapon::Staff, Headgear::WizardHat);
        L.covering = Covering::Robe;
        L.robe = true;
        L.beard = true;
        L.hair = Hex(0xD8D8D8);
        L.magic = Hex(0xFF8A30);
        break;
    case Kind::Rogue:
        L = Person(Hex(0x2F4A2E), Weapon::Dagger, Headgear::Hood);
        L.covering = Covering::Leather;
        L.cape = true;
        L.magic = Hex(0x70E070);
        L.bulk = 0.95;
        break;
    case Kind::Cleric:
        L = Person(Hex(0xE8E2CC), Weapon::Mace, Headgear::Hair);
        L.covering = Covering::Robe;
        L.robe = true;
        L.shield = Shield::Round;
        L.hair = Hex(0xB07A3A);
        L.magic = Hex(0xFFF090);
        L.trim = Hex(0xD8A830);
        break;
    case Kind::Wolf:
        L.rig = Rig::Beast;
        L.skin = Hex(0x7C7A78);
        L.belly = Hex(0xCFC8BE);
        L.scale = 1.25;
        L.snout = 1.15;
        break;
    case Kind::Spider:
        L.rig = Rig::Crawler;
        L.skin = Hex(0x3A3230);
        L.eyes = Hex(0xFF3020);
        L.glowEyes = true;
        L.trim = Hex(0xC03020);
        L.scale = 1.15;
        break;
    case Kind::Bandit:
        L = Person(Hex(0x5C4632), Weapon::Axe, Headgear::Bandana);
        L.covering = Covering::Leather;
        L.cloth = Hex(0x6A3A2A);
        L.beard = true;
        L.hair = Hex(0x2A1C12);
        break;
    case Kind::Goblin:
        L = Person(Hex(0x6A5A3A), Weapon::Dagger, Headgear::None);
        L.covering = Covering::Rags;
        L.skin = Hex(0x7AA050);
        L.pointedEars = true;
        // Multiplies the size set by Person: 1.28 * 0.8 = 1.024. Assigning 0.8 instead would make
        // the goblin smaller still.
        L.scale *= 0.8;
        L.headSize = 1.25;
        L.hunch = 12;
        L.eyes = Hex(0xF0D020);
        L.glowEyes = true;
        break;
    case Kind::Boar:
        L.rig = Rig::Beast;
        L.skin = Hex(0x5A4032);
        L.belly = Hex(0x7A5A48);
        L.tusks = true;
        L.bushyTail = false;
        L.scale = 1.2;
        // Thick limbs on legs cut to three quarters give the heavy, low build; the overall scale
        // stays close to the wolf's.
        L.bulk = 1.35;
        L.legLength = 0.75;
        L.snout = 1.05;
        L.spikes = false;
        break;
    case Kind::Lion:
        L.rig = Rig::Beast;
        L.skin = Hex(0xC89A50);
        L.belly = Hex(0xE8CFA0);
        L.hair = Hex(0x8A4E1E);
        L.mane = true;
        L.scale = 1.3;
        L.snout = 0.8;
        L.bushyTail = false;
        break;
    case Kind::Tiger:
        L.rig = Rig::Beast;
        L.skin = Hex(0xD07A28);
        L.belly = Hex(0xF2E6CC);
        L.stripes = true;
        L.scale = 1.3;
        L.snout = 0.8;
        L.bushyTail = false;
        break;
    case Kind::Hyena:
        L.rig = Rig::Beast;
        L.skin = Hex(0xA08858);
        L.belly = Hex(0xC8B890);
        L.hair = Hex(0x4A3A2A);
        L.spots = true;
        L.mane = false;
        L.scale = 1.15;
        L.snout = 1.0;
        break;
    case Kind::Orc:
        L = Person(Hex(0x5A3A28), Weapon::Axe, Headgear::HornedHelm);
        L.covering = Covering::Leather;
        L.skin = Hex(0x5E8A3E);
        L.armour = Hex(0x6A6460);
        L.tusks = true;
        L.bulk = 1.3;
        L.scale *= 1.08;
        L.hunch = 6;
        L.eyes = Hex(0xD02010);
        break;
    case Kind::Scorpion:
        L.rig = Rig::Crawler;
        L.skin = Hex(0xB07A38);
        L.trim = Hex(0x5A2A10);
        L.pincers = true;
        L.stinger = true;
        L.spots = true;
        L.scale = 1.25;
        L.legLength = 0.62;
        break;
    case Kind::Crab:
        L.rig = Rig::Crawler;
        L.skin = Hex(0xC8482A);
        L.pincers = true;
        L.shell = true;
        L.scale = 1.05;
        L.legLength = 0.75;
        break;
    case Kind::Pirate:
        L = Person(Hex(0x2A2A4A), Weapon::Sword, Headgear::Bandana);
        L.covering = Covering::Cloth;
        L.cloth = Hex(0xA02A2A);
        L.beard = true;
        L.hair = Hex(0x1A1410);
        L.metal = Hex(0xD8D4C8);
        break;
    case Kind::SeaSerpent:
        L.rig = Rig::Serpent;
        L.skin = Hex(0x2A7A82);
        L.belly = Hex(0xB8D8C0);
        L.scale = 1.2;
        L.bulk = 1.2;
        L.eyes = Hex(0xF0E040);
        L.glowEyes = true;
        break;
    case Kind::Cursed:
        L = Person(Hex(0x3A3048), Weapon::Claws, Headgear::None);
        // Rags are also what allow Specialise to add a cape, which it denies to fur, stone, robes
        // and ghosts.
        L.covering = Covering::Rags;
        L.skin = Hex(0x8A9AA0);
        L.eyes = Hex(0xC040FF);
        L.glowEyes = true;
        L.hunch = 14;
        L.magic = Hex(0xB050FF);
        L.aura = true;
        L.pointedEars = true;
        break;
    case Kind::Troll:
        L = Person(Hex(0x5A4A36), Weapon::Club, Headgear::None);
        L.covering = Covering::Rags;
        L.skin = Hex(0x7A8A7A);
        L.bulk = 1.6;
        // Gives 1.28 * 1.2 = 1.536, larger than the dragon's 1.5. The shortened legs and the
        // strong lean take some of that height back.
        L.scale *= 1.2;
        L.hunch = 16;
        L.armLength = 1.2;
        L.legLength = 0.85;
        L.headSize = 0.85;
        L.tusks = true;
        L.pointedEars = true;
        break;
    case Kind::Yeti:
        L = Person(Hex(0xE6EAF0), Weapon::Claws, Headgear::None);
        L.covering = Covering::Fur;
        L.skin = Hex(0xE0E6EE);
        L.eyes = Hex(0x3080FF);
        L.bulk = 1.7;
        L.scale *= 1.22;
        L.hunch = 14;
        L.armLength = 1.2;
        L.legLength = 0.85;
        L.headSize = 0.9;
        break;
    case Kind::Harpy:
        L = Person(Hex(0x8A5A3A), Weapon::Claws, Headgear::LongHair);
        L.covering = Covering::Rags;
        L.skin = Hex(0xD8B898);
        L.hair = Hex(0x3A2A2A);
        L.featherWings = true;
        L.eyes = Hex(0xE0A020);
        L.glowEyes = true;
        L.scale *= 0.95;
        break;
    case Kind::Skeleton:
        L = Person(Hex(0x4A4440), Weapon::Sword, Headgear::None);
        L.skeleton = true;
        // With no headgear and a round shield, a specialised skeleton receives the horned helm and
        // the kite shield; being a skeleton, it also keeps its own eye colour.
        L.covering = Covering::Rags;
        L.shield = Shield::Round;
        L.metal = Hex(0xA8A498);
        L.eyes = Hex(0x60C0FF);
        L.glowEyes = true;
        break;
    case Kind::Zombie:
        L = Person(Hex(0x4A5A3A), Weapon::Claws, Headgear::Hair);
        L.covering = Covering::Rags;
        L.skin = Hex(0x8AA07A);
        L.hair = Hex(0x2A2A22);
        L.hunch = 18;
        L.eyes = Hex(0xE0E060);
        L.glowEyes = true;
        break;
    case Kind::Ghost:
        L = Person(Hex(0xA8C8E8), Weapon::Claws, Headgear::Hood);
        L.ghost = true;
        L.skin = Hex(0xC8DCEC);
        L.cloth = Hex(0x90B0D8);
        L.eyes = Hex(0x80F0FF);
        L.glowEyes = true;
        L.magic = Hex(0x80D0FF);
        L.aura = true;
        break;
    case Kind::Lizardman:
        L = Person(Hex(0x6A4A2A), Weapon::Spear, Headgear::None);
        L.covering = Covering::Scales;
        L.skin = Hex(0x4E8A48);
        L.tail = true;
        L.eyes = Hex(0xF0C020);
        L.shield = Shield::Round;
        L.headSize = 1.05;
        L.hunch = 8;
        break;
    case Kind::Ape:
        // Empty hands: Weapon::None matches no row in the weapon table, so nothing is drawn there.
        // The long arms and the lean of 22 degrees, the largest of all kinds, carry the pose.
        L = Person(Hex(0x6A4A34), Weapon::None, Headgear::None);
        L.covering = Covering::Fur;
        L.skin = Hex(0x7A5A42);
        L.eyes = Hex(0xF0C040);
        L.glowEyes = true;
        L.bulk = 1.5;
        L.scale *= 1.12;
        L.hunch = 22;
        L.armLength = 1.35;
        L.legLength = 0.75;
        L.headSize = 0.95;
        break;
    case Kind::Cobra:
    case Kind::Snake:
        L.rig = Rig::Serpent;
        L.skin = k == Kind::Cobra ? Hex(0x8A7A2A) : Hex(0x3A7A2A);
        L.belly = Hex(0xE0D8A0);
        L.trim = Hex(0x2A2A1A);
        // Only the cobra has the hood at first. Specialise gives it to both, after which a snake
        // and a cobra are told apart by skin colour alone.
        L.hood = k == Kind::Cobra;
        L.eyes = Hex(0xF02020);
        break;
    case Kind::Imp:
        L = Person(Hex(0x5A1A1A), Weapon::Spear, Headgear::None);
        L.covering = Covering::Scales;
        L.skin = Hex(0xC03A28);
        L.horns = true;
        L.tail = true;
        L.batWings = true;
        L.pointedEars = true;
        L.scale *= 0.78;
        L.headSize = 1.2;
        L.eyes = Hex(0xFFE040);
        L.glowEyes = true;
        L.magic = Hex(0xFF6020);
        // Replaces the spear passed to Person. Both weapons go through the same polearm drawing,
        // so only the head changes.
        L.weapon = Weapon::Trident;
        break;
    case Kind::Demon:
        L = Person(Hex(0x2A1010), Weapon::Axe, Headgear::None);
        L.covering = Covering::Plate;
        L.armour = Hex(0x3A2A2A);
        L.trim = Hex(0xE04010);
        L.skin = Hex(0xA82A20);
        L.horns = true;
        L.tail = true;
        L.batWings = true;
        L.bulk = 1.35;
        L.scale *= 1.15;
        L.eyes = Hex(0xFFB020);
        L.glowEyes = true;
        L.magic = Hex(0xFF4010);
        L.metal = Hex(0x8A8A90);
        break;
    case Kind::Hellhound:
        L.rig = Rig::Beast;
        L.skin = Hex(0x3A2220);
        L.belly = Hex(0x6A3A2A);
        L.fire = true;
        L.eyes = Hex(0xFFA020);
        L.glowEyes = true;
        L.scale = 1.3;
        L.snout = 1.1;
        L.magic = Hex(0xFF5010);
        L.bushyTail = false;
        L.horns = true;
        break;
    case Kind::Lich:
    case Kind::Necromancer:
        L = Person(Hex(0x2A1A3A), Weapon::Staff, Headgear::Hood);
        // The two kinds share everything but this and the headgear: the lich is bones under a
        // crown, the necromancer flesh under a hood. Specialise leaves both hood and crown alone,
        // so they remain distinct.
        L.skeleton = k == Kind::Lich;
        L.covering = Covering::Robe;
        L.robe = true;
        L.magic = Hex(0x70FF90);
        L.eyes = Hex(0x70FF90);
        L.glowEyes = true;
        L.trim = Hex(0x9A7ACA);
        L.skin = Hex(0xB8B0A8);
        if (k == Kind::Lich) L.headgear = Headgear::Crown;
        break;
    case Kind::Dragon:
        // The dragon has no rig of its own. It is a beast whose flags add the long neck, wings,
        // spikes and fire, so changes to the beast's drawing affect it too.
        L.rig = Rig::Beast;
        L.longNeck = true;
        L.batWings = true;
        L.spikes = true;
        L.fire = true;
        L.bushyTail = false;
        L.ears = false;
        L.skin = Hex(0x8A1A1A);
        L.belly = Hex(0xD8A050);
        L.cloth = Hex(0x5A1010);
        L.trim = Hex(0x2A1A12);
        L.eyes = Hex(0xFFE040);
        L.glowEyes = true;
        L.magic = Hex(0xFF6A10);
        L.scale = 1.5;
        L.bulk = 1.25;
        L.snout = 1.0;
        break;
    case Kind::Villager:
        L = Person(Hex(0x8A6A3A), Weapon::Club, Headgear::Hair);
        L.cloth = Hex(0x7A8A4A);
        L.hair = Hex(0x8A5A2A);
        break;
    case Kind::Guard:
        L = Person(Hex(0x3A4A7A), Weapon::Spear, Headgear::Helm);
        L.covering = Covering::Plate;
        L.armour = Hex(0x8A909A);
        L.shield = Shield::Tower;
        break;
    case Kind::Merchant:
        L = Person(Hex(0x8A2A5A), Weapon::None, Headgear::Hair);
        L.covering = Covering::Robe;
        L.robe = true;
        L.beard = true;
        L.hair = Hex(0x4A3A2A);
        L.bulk = 1.2;
        break;
    case Kind::Priest:
        L = Person(Hex(0xDAD4C0), Weapon::Staff, Headgear::Hood);
        L.covering = Covering::Robe;
        L.robe = true;
        L.magic = Hex(0xFFF2A0);
        break;
    case Kind::Sailor:
        L = Person(Hex(0x3A5A8A), Weapon::Dagger, Headgear::Bandana);
        L.cloth = Hex(0x2A4A8A);
        L.beard = true;
        L.hair = Hex(0x6A4A2A);
        break;
    case Kind::Elder:
        L = Person(Hex(0x6A5A4A), Weapon::Staff, Headgear::Hair);
        L.covering = Covering::Robe;
        L.robe = true;
        L.beard = true;
        L.hair = Hex(0xE8E8E8);
        L.hunch = 8;
        L.magic = Hex(0xA0E0FF);
        break;
    case Kind::Noble:
        L = Person(Hex(0x6A1A6A), Weapon::Sword, Headgear::Crown);
        L.cape = true;
        L.hair = Hex(0x3A2A1A);
        L.trim = Hex(0xE8C050);
        break;
    case Kind::Hunter:
    case Kind::Archer:
        L = Person(Hex(0x4A5A2A), Weapon::Bow, Headgear::Hood);
        L.covering = Covering::Leather;
        L.cloth = Hex(0x3A5A2A);
        break;
    case Kind::Witch:
    case Kind::Shaman:
        L = Person(Hex(0x2A2A2A), Weapon::Staff, k == Kind::Witch ? Headgear::WizardHat : Headgear::LongHair);
        L.covering = Covering::Robe;
        L.robe = true;
        L.cloth = k == Kind::Witch ? Hex(0x2A2A3A) : Hex(0x7A4A2A);
        L.hair = Hex(0x5A5A5A);
        L.magic = Hex(0x90FF60);
        break;
    case Kind::Smith:
    case Kind::Dwarf:
        L = Person(Hex(0x5A3A2A), Weapon::Mace, Headgear::Hair);
        L.covering = Covering::Leather;
        L.beard = true;
        L.hair = k == Kind::Dwarf ? Hex(0xB06A2A) : Hex(0x3A2A1A);
        L.bulk = 1.3;
        // The dwarf comes to 1.28 * 0.82, about 1.05, with shorter legs on top of that; for the
        // smith both factors are 1.0 and change nothing.
        L.scale *= k == Kind::Dwarf ? 0.82 : 1.0;
        L.legLength = k == Kind::Dwarf ? 0.8 : 1.0;
        if (k == Kind::Dwarf) L.headgear = Headgear::HornedHelm;
        break;
    case Kind::Bear:
        L.rig = Rig::Beast;
        L.skin = Hex(0x5A3C26);
        L.belly = Hex(0x7A5A40);
        L.bulk = 1.6;
        L.legLength = 0.85;
        L.snout = 0.85;
        L.scale = 1.2;
        L.bushyTail = false;
        break;
    case Kind::Rat:
        L.rig = Rig::Beast;
        L.skin = Hex(0x6A5E58);
        L.belly = Hex(0xA89890);
        L.bushyTail = false;
        L.scale = 0.9;
        L.snout = 1.2;
        L.legLength = 0.7;
        L.eyes = Hex(0xE02020);
        L.glowEyes = true;
        break;
    case Kind::Bat:
        // Built as a small winged humanoid, not as a beast, so it stands on two legs and
        // Specialise treats it by the humanoid rules. Its fur spares it the cape and the horns.
        L = Person(Hex(0x3A2A2A), Weapon::Claws, Headgear::None);
        L.covering = Covering::Fur;
        L.skin = Hex(0x4A3A3A);
        L.batWings = true;
        L.pointedEars = true;
        L.scale *= 0.8;
        L.eyes = Hex(0xFF3030);
        L.glowEyes = true;
        break;
    case Kind::Golem:
        L = Person(Hex(0x8A8478), Weapon::None, Headgear::None);
        L.covering = Covering::Stone;
        L.skin = Hex(0x8A8478);
        L.bulk = 1.8;
        L.scale *= 1.2;
        L.armLength = 1.15;
        L.eyes = Hex(0x40E0FF);
        L.glowEyes = true;
        L.headSize = 0.85;
        break;
    case Kind::Vampire:
        L = Person(Hex(0x1A1A22), Weapon::Claws, Headgear::Hair);
        L.cape = true;
        L.skin = Hex(0xD8D0D8);
        L.hair = Hex(0x101010);
        L.eyes = Hex(0xFF2020);
        L.glowEyes = true;
        L.trim = Hex(0xA01020);
        L.pointedEars = true;
        break;
    case Kind::Ogre:
    case Kind::Minotaur:
        L = Person(Hex(0x5A4632), Weapon::Club, Headgear::None);
        L.covering = Covering::Rags;
        L.skin = k == Kind::Ogre ? Hex(0xB8986A) : Hex(0x6A4632);
        L.bulk = 1.65;
        L.scale *= 1.2;
        L.hunch = 10;
        L.headSize = 0.9;
        // The minotaur has horns and an axe, the ogre tusks and a club. Specialise gives horns to
        // the ogre as well, since its head is bare.
        L.horns = k == Kind::Minotaur;
        L.tusks = k == Kind::Ogre;
        if (k == Kind::Minotaur) L.weapon = Weapon::Axe;
        break;
    case Kind::Elf:
        L = Person(Hex(0x2A6A4A), Weapon::Bow, Headgear::LongHair);
        L.covering = Covering::Leather;
        L.hair = Hex(0xE8D080);
        L.pointedEars = true;
        L.bulk = 0.9;
        break;
    case Kind::Cultist:
        L = Person(Hex(0x5A0A14), Weapon::Dagger, Headgear::Hood);
        L.covering = Covering::Robe;
        L.robe = true;
        L.magic = Hex(0xFF3040);
        L.eyes = Hex(0xFF3040);
        L.glowEyes = true;
        break;
    case Kind::Mummy:
        L = Person(Hex(0xCFC4A0), Weapon::Claws, Headgear::None);
        L.covering = Covering::Rags;
        L.skin = Hex(0xCFC4A0);
        L.cloth = Hex(0xB8AC88);
        L.eyes = Hex(0x40FF80);
        L.glowEyes = true;
        L.hunch = 10;
        break;
    case Kind::Knight:
        L = Person(Hex(0x1A3A7A), Weapon::Sword, Headgear::Helm);
        L.covering = Covering::Plate;
        L.shield = Shield::Kite;
        L.armour = Hex(0xB8BEC8);
        L.cape = true;
        break;
    }
    return L;
}

// Turns a look in place into its grander form. It works mainly by rig and by the parts already
// chosen, so a new kind is covered without a case here; the few tests of k are exceptions. It must
// run after BaseLook, whose choices it reads, and before FitFighter, because it enlarges the
// figure and adds parts.
void Specialise(FighterLook& L, Kind k) {
    const Rgb gold = Hex(0xF0C850);
    L.scale *= 1.06;
    switch (L.rig) {
    case Rig::Humanoid:
        L.trim = gold;
        if (!L.ghost && !L.robe && L.covering != Covering::Fur && L.covering != Covering::Stone)
            L.cape = true;
        if (L.covering == Covering::Cloth) L.covering = Covering::Leather;
        if (L.covering == Covering::Plate) L.armour = Mix(L.armour, Hex(0x3A4A6A), 0.35);
        // The order of this test and the next one counts. Plain hair becomes a helm here and a
        // horned helm directly afterwards, so a villager ends with horns on his helm, just like a
        // guard who started with a helm. The cleric and the zombie keep their hair.
        if (L.headgear == Headgear::Hair && k != Kind::Cleric && k != Kind::Zombie)
            L.headgear = Headgear::Helm;
        if (L.headgear == Headgear::Helm) L.headgear = Headgear::HornedHelm;
        // A bare head grows horns, except on furred figures. Skeletons are passed over here
        // because the next line gives them a horned helm instead.
        if (L.headgear == Headgear::None && !L.skeleton && L.covering != Covering::Fur) L.horns = true;
        if (L.skeleton && L.headgear == Headgear::None) L.headgear = Headgear::HornedHelm;
        if (L.shield == Shield::Round) L.shield = Shield::Kite;
        L.cloth = Mix(L.cloth, Hex(0x5A1428), 0.35);
        // Has to come before the eyes are recoloured: the mage and the rogue have no glowing eyes
        // until now, and only glowing eyes take the magic colour. The mage's go from dark grey to
        // his orange, 0xFF8A30.
        L.glowEyes = L.glowEyes || k == Kind::Mage || k == Kind::Rogue;
        // Kinds that never set a magic colour get the default pale blue, so the goblin's yellow
        // eyes turn blue.
        if (L.glowEyes && !L.skeleton && k != Kind::Zombie) L.eyes = L.magic;
        L.aura = true;
        break;
    case Rig::Beast:
        L.skin = Mix(L.skin, Hex(0x1A1420), 0.45);
        L.belly = Mix(L.belly, Hex(0x3A2A2A), 0.3);
        L.glowEyes = true;
        L.eyes = Hex(0xFF3A20);
        L.spikes = true;
        L.trim = gold;
        // Wolves, bears and the other ordinary beasts stay without the glow; only these two get
        // it.
        L.aura = k == Kind::Dragon || k == Kind::Hellhound;
        break;
    // Crawlers receive no aura and, like beasts, a fixed eye colour, not their magic colour.
    case Rig::Crawler:
        L.skin = Mix(L.skin, Hex(0x2A1A3A), 0.4);
        L.spots = true;
        L.trim = Hex(0xF0A020);
        L.glowEyes = true;
        L.eyes = Hex(0xFFE040);
        break;
    case Rig::Serpent:
        // Serpents keep the eye colour of their kind; they only begin to glow.
        L.hood = true;
        L.skin = Mix(L.skin, Hex(0x6A1A5A), 0.4);
        L.trim = gold;
        L.glowEyes = true;
        L.aura = true;
        break;
    }
    // Gives the specialised form a seed of its own. The colour shift has already been drawn from
    // the old seed, so both forms of a class start from the same shifted colours. The addition is
    // unsigned and may wrap.
    L.seed += 7919;
}

} // namespace

// The order of the steps matters: the kind fixes the parts, the seed must exist before the colour
// shift uses it, Specialise mixes its tints into the shifted colours, and FitFighter comes last
// because it has to measure the figure with all its parts. The name is expected in the same form
// as for KindOf.
FighterLook LookForClass(int klasa, const std::string& name, bool specialised) {
    const Kind kind = KindOf(klasa, name);
    FighterLook L = BaseLook(kind);
    // Setting the lowest bit keeps the seed from being zero. Two hashes that differ only in that
    // bit therefore share a seed.
    L.seed = HashName(name, klasa) | 1u;
    // Classes that share a kind still differ a little: a seeded shift of the main colours.
    if (klasa > 4 && klasa != 16) {
        // Seeded from the name and the number, so a class looks the same each time it is built.
        // The draws are taken in a fixed sequence, the strength, the cloth, then the skin;
        // swapping them or adding one between would recolour every class that gets this shift.
        Random rng(L.seed);
        const double t = rng.Range(0.0, 0.2);
        // The mask keeps 24 bits of the draw, a full RRGGBB colour. It may be any colour at all,
        // and the strength of at most 0.2 is what keeps the cloth recognisable.
        L.cloth = Mix(L.cloth, Hex(rng.Next() & 0xFFFFFF), t);
        // Skin moves half as far, at most 0.1, so that green goblins and grey wolves keep the
        // colour that marks their kind.
        L.skin = Mix(L.skin, Hex(rng.Next() & 0xFFFFFF), t * 0.5);
    }
    if (specialised) Specialise(L, kind);
    // FitFighter only ever scales down, so the large scales above are upper limits, and the figure
    // may come out smaller than its kind asks.
    return FitFighter(L);
}

// The label names the kind only, so classes that share a kind share a label, and the specialised
// form has none of its own.
std::string LookLabel(int klasa, const std::string& name) {
    return Label(KindOf(klasa, name));
}

} // namespace gfx
