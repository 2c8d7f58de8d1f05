// The first frame on a game folder: what it loads, and what Error.log says when something is
// missing or wrong.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "characters/klasa.h"
#include "common/stan_gry.h"
#include "engine/file_io.h"
#include "engine/oil_stream.h"
#include "scenariusz/folder_tymczasowy.h"
#include "scenariusz/scenariusz.h"
#include "shell/bledy.h"
#include "world/mapa.h"

namespace fs = std::filesystem;

namespace {

// Builds a small but complete game folder on disk, starts the real game on it and checks the
// global state, the window and the error log. GameFolder writes the least the loaders accept, and
// its helpers let a test remove or replace a file. Such damage has to be done before the frames
// run, because the files are loaded in the first frame. A failed load leaves one message in the
// log and closes the window, and when several loads fail the last one reported is what remains.
// The later tests start from an intact folder and look at pausing and at brightness.
class GameFolder {
  public:
    GameFolder() {
        fs::create_directories(root_ / "Gfx");
        static TMapa mapa; // large: keep it off the stack
        world_ = WorldMapBajty(mapa, TKlasy{});
        write("World.map", world_);
        fs::create_directories(root_ / "Txt");
        // An empty name list is enough for a start without errors; the file only has to exist.
        write("Txt/QuestNames.tpp", {});
        writeList("Gfx/System.oil", "SYSTEM", kObrazySystemu);
        writeList("Gfx/Mapa.oil", "MAPA", kObrazyMapy);
        // The first picture's name must begin with the three-digit class number that matches the
        // file, or the pack is refused. One picture is enough here, whereas the system and map
        // lists need their full counts.
        writeList("Gfx/P001.oil", "001 RYCERZ");
        writeList("Gfx/P002.oil", "002 LOWCA");
    }

    // Ends with a slash so that a file name can be appended directly, as the brightness test does.
    std::string path() const { return root_.Sciezka().string() + "/"; }
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        // ASSERT_TRUE may only stand in a function returning void, which is why a failed write
        // ends this helper but not the constructor or test that called it.
        ASSERT_TRUE(WriteFileAtomically((root_ / name).string(), bytes));
    }
    void writeList(const std::string& name, const std::string& firstItem, int count = 1) const {
        std::vector<OilItem> items(static_cast<std::size_t>(count));
        for (OilItem& item : items)
            item.picture = Image(4, 4, 0xFF336699);
        // Needs a count of at least 1, since the first item is named without a check.
        items[0].name = firstItem;
        write(name, WriteOil(items));
    }
    void remove(const std::string& name) const { fs::remove(root_ / name); }
    // Returns a copy, so a case can spoil the bytes and write them back while the folder keeps its
    // intact original.
    std::vector<std::uint8_t> world() const { return world_; }
    std::string errorLog() const {
        const auto bytes = ReadFileBytes((root_ / "Error.log").string());
        // The marker tells a missing log apart from one that exists but is empty.
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
    }

  private:
    FolderTymczasowy root_{"mv-folder"};
    std::vector<std::uint8_t> world_;
};

TEST(StartUp, ACompleteFolderLoadsIntoTheMenu) {
    GameFolder folder;
    Scenariusz s(folder.path());
    ASSERT_TRUE(s.utworzone);
    // Creating the game succeeds before anything is loaded; the frames do the loading, and
    // PierwszaKlatka is cleared along the way.
    s.Klatki(3);
    EXPECT_FALSE(s.Zamkniete());
    EXPECT_EQ(KodBledu, 0);
    EXPECT_EQ(folder.errorLog(), "<none>");
    EXPECT_FALSE(PierwszaKlatka);
    EXPECT_EQ(Ekran, kEkranMenu);
    EXPECT_EQ(s.gra.OmegaSysGrafa.Count(), kObrazySystemu);
    EXPECT_EQ(s.gra.OmegaP2Grafa.GetItem(0).Name, "002 LOWCA");
    EXPECT_TRUE(Zanikanie); // the menu comes out of black
}

TEST(StartUp, EveryErrorGivesItsLineAndClosesTheWindow) {
    struct Case {
        const char* name;
        // Applied to a complete folder before the game is created, so each case differs from a
        // working start only by this damage.
        std::function<void(const GameFolder&)> damage;
        const char* log;
    };
    const Case cases[] = {
        {"no world", [](const GameFolder& f) { f.remove("World.map"); }, "Brak pliku mapy! (World.map)"},
        {"world of version 5",
         [](const GameFolder& f) {
             auto w = f.world();
             // The version byte holds hundredths: 5 is reported as 0.05.
             w[3] = 5;
             f.write("World.map", w);
         },
         "Zła wersja pliku mapy! (0.05)"},
        {"not a map",
         [](const GameFolder& f) {
             auto w = f.world();
             // Spoils the signature but leaves the version byte intact, so the file is refused
             // with the message about a wrong version and yet reports the valid 1.03.
             w[2] = 'Q';
             f.write("World.map", w);
         },
         "Zła wersja pliku mapy! (1.03)"},
        {"world cut short",
         [](const GameFolder& f) {
             auto w = f.world();
             // The start of the file stays intact, so the version check passes and the loss shows
             // only when the data runs out.
             w.resize(400000);
             f.write("World.map", w);
         },
         "Uszkodzony plik mapy! (World.map)"},
        {"both lists missing reports the second",
         [](const GameFolder& f) {
             // The system list is loaded before the map list, and the second report replaces the
             // first instead of being added to it.
             f.remove("Gfx/System.oil");
             f.remove("Gfx/Mapa.oil");
         },
         "Brak pliku! (Gfx\\Mapa.oil)"},
        {"system list missing", [](const GameFolder& f) { f.remove("Gfx/System.oil"); },
         "Brak pliku! (Gfx\\System.oil)"},
        {"second pack missing", [](const GameFolder& f) { f.remove("Gfx/P002.oil"); },
         "Brak pliku! (Gfx\\P002.oil)"},
        {"first pack missing", [](const GameFolder& f) { f.remove("Gfx/P001.oil"); },
         "Brak pliku! (Gfx\\P001.oil)"},
        {"first pack of another class", [](const GameFolder& f) { f.writeList("Gfx/P001.oil", "002 LOWCA"); },
         "Zła wersja pliku! (Gfx\\P001.oil)"},
        {"second pack named with one digit",
         [](const GameFolder& f) { f.writeList("Gfx/P002.oil", "2 LOWCA"); },
         "Zła wersja pliku! (Gfx\\P002.oil)"},
        {"system list one picture short",
         [](const GameFolder& f) { f.writeList("Gfx/System.oil", "SYSTEM", kObrazySystemu - 1); },
         "Uszkodzony plik! (Gfx\\System.oil)"},
        {"map list one picture short",
         [](const GameFolder& f) { f.writeList("Gfx/Mapa.oil", "MAPA", kObrazyMapy - 1); },
         "Uszkodzony plik! (Gfx\\Mapa.oil)"},
        {"system list that does not parse",
         [](const GameFolder& f) {
             // Bytes that cannot be read as a list get the same message as a list with too few
             // pictures.
             f.write("Gfx/System.oil", {'N', 'O', 'T', 'O', 'I', 'L'});
         },
         "Uszkodzony plik! (Gfx\\System.oil)"},
        {"both lists short reports the second",
         [](const GameFolder& f) {
             f.writeList("Gfx/System.oil", "SYSTEM", 1);
             f.writeList("Gfx/Mapa.oil", "MAPA", 1);
         },
         "Uszkodzony plik! (Gfx\\Mapa.oil)"},
        {"a later failure wins over an earlier one",
         [](const GameFolder& f) {
             // The order of the two removals does not matter; the world is reported because it is
             // loaded after the packs.
             f.remove("Gfx/P001.oil");
             f.remove("World.map");
         },
         "Brak pliku mapy! (World.map)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case keeps the damage and the log of one from reaching the next.
        GameFolder folder;
        c.damage(folder);
        Scenariusz s(folder.path());
        s.Klatki(1);
        EXPECT_TRUE(s.Zamkniete());
        // The whole file is compared, so the log must hold exactly one message without a line
        // break at its end.
        EXPECT_EQ(folder.errorLog(), c.log);
    }
}

TEST(StartUp, AnEmptyFolderWritesTheLogAndCloses) {
    const FolderTymczasowy folder{"mv-empty"};
    const fs::path& root = folder.Sciezka();
    {
        Scenariusz s(root.string());
        // Asking for five frames does no harm, as Klatki stops early once the game has closed.
        s.Klatki(5);
        EXPECT_TRUE(s.Zamkniete());
        EXPECT_EQ(s.okno.Caption(), "Morvane 1.03");
    }
    const auto log = ReadFileBytes((root / "Error.log").string());
    ASSERT_TRUE(log);
    // Every loader fails; the quest names, read after the world, report last.
    EXPECT_EQ(std::string(log->begin(), log->end()), "Brak pliku! (Txt\\QuestNames.tpp)");
}

TEST(StartUp, NothingMovesWhileTheWindowCannotDraw) {
    GameFolder folder;
    Scenariusz s(folder.path());
    // Loading is finished before the counters are noted, so the first frame's work cannot blur the
    // comparison.
    s.Klatki(2);
    const auto klatka = Klatka, swiata = KlatkaSwiata;
    s.okno.SetCanDraw(false);
    s.Klatki(10);
    EXPECT_EQ(Klatka, klatka);
    EXPECT_EQ(KlatkaSwiata, swiata);
    s.okno.SetCanDraw(true);
    s.Klatki(1);
    // The counter grows by exactly one: the ten frames without drawing are not made up for
    // afterwards.
    EXPECT_EQ(Klatka, klatka + 1);
}

TEST(StartUp, BrightnessDarkensEveryFrame) {
    GameFolder folder;
    TUstawienia u;
    u.Jasnosc = 50;
    // The settings must be on disk before the game is created, because it takes the brightness
    // from this file.
    ASSERT_TRUE(ZapiszUstawienia(folder.path() + "Ustaw.dat", u));
    Scenariusz s(folder.path());
    s.Klatki(40); // past the fade from black
    // Nothing is drawn yet but a cleared picture; a white cover shows the overlay's strength.
    Przejscie = 2;
    // One frame is enough to lay the white cover under the brightness overlay.
    s.Klatki(1);
    const std::uint32_t px = s.okno.LastFrame().at(320, 240);
    // White under black at alpha 50/255: 255 × (1 − 50/255) = 205.
    EXPECT_NEAR(static_cast<int>((px >> 16) & 0xFF), 205, 1);
}

} // namespace
