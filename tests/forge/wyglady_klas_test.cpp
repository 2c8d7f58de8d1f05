/*
 * Tests the reader of the class looks, which say how each class is drawn on the map and in the two
 * kinds of fight. The tests on the shipped content share one copy that is read once. The tests on
 * faulty input write a short text to a temporary file and compare the message of the refusal,
 * which must name the place of the mistake.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "forge/gfx/wyglady_klas.h"
#include "scenariusz/folder_tymczasowy.h"

namespace {

// The static local is read on the first call and kept to the end of the run, so references into it
// stay valid between calls.
const wyglady::TWyglady& Looks() {
    static const wyglady::TWyglady looks = wyglady::WczytajZTresci(MORVANE_CONTENT);
    return looks;
}

// Reads `text` as a looks file; the error message when it is refused, empty when it is read.
std::string Refusal(const std::string& text) {
    // Lives until the function returns, so each call works in a folder object of its own.
    const FolderTymczasowy folder{"wyglady"};
    const std::string file = (folder.Sciezka() / "wyglady.json").string();
    // The unnamed stream closes at the end of the statement, before the file is read.
    std::ofstream(file) << text;
    try {
        wyglady::Wczytaj(file);
    } catch (const std::runtime_error& e) {
        // The text is copied into the returned string before the exception is gone. An exception
        // of another type is not caught and fails the test.
        return e.what();
    }
    return {};
}

TEST(WygladyKlas, EveryClassOfTheContentHasALook) {
    auto classes = std::make_unique<TKlasy>();
    for (int k = 1; k <= 48; ++k)
        (*classes)[static_cast<std::size_t>(k)].Nazwa = "KLASA";
    // Classes 1 to 48 are given a name and must all have a look.
    EXPECT_TRUE(wyglady::BrakujaceWyglady(Looks(), *classes).empty());
    (*classes)[250].Nazwa = "NOWA";
    const auto missing = wyglady::BrakujaceWyglady(Looks(), *classes);
    // Naming class 250 must add exactly one message, so the classes left without a name are not
    // reported.
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find("class 250 (NOWA) has no look"), std::string::npos) << missing[0];
}

// What a class holds is written once: the hunter has his bow on the map and in both fights.
TEST(WygladyKlas, AClassHoldsTheSameWeaponAndShieldEverywhere) {
    const wyglady::TWygladKlasy& hunter = wyglady::WygladKlasy(Looks(), 3);
    // The map and the fights use separate enums, so the one weapon of the source has to be
    // translated for each of them.
    EXPECT_EQ(hunter.mapa.bron, mapgfx::Bron::Luk);
    EXPECT_EQ(hunter.walka.weapon, gfx::Weapon::Bow);
    EXPECT_EQ(hunter.walkaSpecjalna.weapon, gfx::Weapon::Bow);
    const wyglady::TWygladKlasy& warrior = wyglady::WygladKlasy(Looks(), 1);
    EXPECT_EQ(warrior.mapa.tarcza, mapgfx::Tarcza::Migdalowa);
    EXPECT_NE(warrior.walka.shield, gfx::Shield::None);
    EXPECT_EQ(wyglady::Wojownik(hunter, 3, "", true).weapon, gfx::Weapon::Bow);
}

TEST(WygladyKlas, AGoodFileIsReadAndABadOneRefusedWithItsPlace) {
    const std::string good = R"({"wyglady": [{"nr": 7, "bron": "widly", "tarcza": "okragla",
        "mapa": {"ksztalt": "czlowiek", "cialo": "102030", "szata": true, "znak": "fartuch", "przez_ramie": true},
        "walka": {"rig": "humanoid", "scale": 1.2}, "walka_specjalna": {"cape": true}}]})";
    // The valid text comes first: if it were refused, the refusals below would prove little about
    // their own mistakes.
    EXPECT_EQ(Refusal(good), "");

    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    // Apart from the first three, each text is complete but for one mistake, so the message can
    // only be about that. The weapon is refused inside "walka" because it belongs to the entry
    // itself, as "bron". A repeated class is reported at the second entry, index 1.
    const Case cases[] = {
        {"not JSON", "{", "not JSON"},
        {"no list", R"({"klasy": []})", "wyglady: expected a list of looks"},
        {"class number", R"({"wyglady": [{"nr": 0}]})", "wyglady[0].nr: expected a class number"},
        {"no map", R"({"wyglady": [{"nr": 2, "bron": "brak", "walka": {}}]})",
         "wyglady[0]: missing \"mapa\""},
        {"no weapon", R"({"wyglady": [{"nr": 2, "mapa": {}, "walka": {}}]})", "wyglady[0]: missing \"bron\""},
        {"weapon", R"({"wyglady": [{"nr": 2, "bron": "pistolet", "mapa": {}, "walka": {}}]})",
         "wyglady[0].bron: expected one of brak, miecz"},
        {"colour", R"({"wyglady": [{"nr": 2, "bron": "brak", "mapa": {"cialo": "red"}, "walka": {}}]})",
         "wyglady[0].mapa.cialo: expected a colour"},
        {"unknown field",
         R"({"wyglady": [{"nr": 2, "bron": "brak", "mapa": {}, "walka": {"weapon": "Bow"}}]})",
         "wyglady[0].walka.weapon: unknown field"},
        {"shape", R"({"wyglady": [{"nr": 2, "bron": "brak", "mapa": {"ksztalt": "robot"}, "walka": {}}]})",
         "wyglady[0].mapa.ksztalt: expected one of czlowiek"},
        {"mark", R"({"wyglady": [{"nr": 2, "bron": "brak", "mapa": {"znak": "medal"}, "walka": {}}]})",
         "wyglady[0].mapa.znak: expected one of brak, fartuch"},
        {"twice", R"({"wyglady": [{"nr": 2, "bron": "brak", "mapa": {}, "walka": {}},
                                   {"nr": 2, "bron": "brak", "mapa": {}, "walka": {}}]})",
         "wyglady[1].nr: class 2 has a look already"},
    };
    for (const Case& c : cases) {
        const std::string message = Refusal(c.text);
        // A text that is wrongly accepted gives an empty message, in which none of the expected
        // parts can be found.
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
}

} // namespace
