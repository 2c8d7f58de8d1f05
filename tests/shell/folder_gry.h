#pragma once
// A scratch game folder for the shell's scenarios: a small world whose start transporter leads to
// cell (column 10, row 12) of the forest, the four hero classes with their names, one-picture
// image lists and the packs of classes 1..4. Removed with the object.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "characters/klasa.h"
#include "engine/cp1250.h"
#include "engine/file_io.h"
#include "engine/oil_stream.h"
#include "scenariusz/folder_tymczasowy.h"
#include "shell/bledy.h"
#include "shell/menu.h"
#include "shell/nakladki.h"
#include "shell/opowiesc.h"
#include "shell/wejscie.h"
#include "support/lista_obrazow.h"
#include "world/mapa.h"

class FolderGry {
  public:
    static constexpr int kDomX = 10; // the start cell: column and row
    static constexpr int kDomY = 12;

    FolderGry() {
        namespace fs = std::filesystem;
        fs::create_directories(root_ / "Gfx");
        fs::create_directories(root_ / "Txt");
        static TMapa mapa; // large: keep it off the stack
        mapa = TMapa{};
        // The start descriptor: the forest (kind 84), transporter 1; its one exit on the surface.
        mapa.Wyzwalacze[0][0][0] = SlowoWyzwalacza(84, 1);
        mapa.Wyzwalacze[0][kDomY][kDomX] = SlowoWyzwalacza(kWyzwalaczWyjscie, 1);
        for (auto& wiersz : mapa.Grunty[0])
            wiersz.fill(1);
        TKlasy klasy{};
        const char* nazwy[] = {"", "RYCERZ", "LOWCA", "ZBÓJ", "MAG"};
        for (int k = 1; k <= 4; ++k) {
            klasy[static_cast<std::size_t>(k)].Nazwa = Utf8ToCp1250(nazwy[k]);
            klasy[static_cast<std::size_t>(k)].Ofensywa = 5;
            klasy[static_cast<std::size_t>(k)].Kondycja = 5;
        }
        zapisz("World.map", WorldMapBajty(mapa, klasy));
        zapiszTekst("Txt/QuestNames.tpp", "");
        // The system list up to the bottom bar (picture 3, opaque black), so that the bar covers
        // what the frame before drew under it.
        // The rest, up to the pictures the game needs, are clear.
        std::vector<OilItem> system(kObrazySystemu);
        for (std::size_t i = 0; i < system.size(); ++i) {
            system[i].name = "SYSTEM " + std::to_string(i);
            system[i].picture = i < 4 ? Image(4, 4, 0xFF336699) : Image(1, 1, 0);
        }
        system[3].picture = Image(640, 105, 0xFF000000);
        zapisz("Gfx/System.oil", WriteOil(system));
        lista("Gfx/Mapa.oil", "MAPA", kObrazyMapy);
        for (int k = 1; k <= 4; ++k)
            lista("Gfx/P00" + std::to_string(k) + ".oil", "00" + std::to_string(k) + " KLASA");
    }
    FolderGry(const FolderGry&) = delete;
    FolderGry& operator=(const FolderGry&) = delete;

    std::string sciezka() const { return root_.Sciezka().string() + "/"; }
    void zapisz(const std::string& nazwa, const std::vector<std::uint8_t>& bajty) const {
        ASSERT_TRUE(WriteFileAtomically((root_ / nazwa).string(), bajty));
    }
    void zapiszTekst(const std::string& nazwa, const std::string& tekst) const {
        zapisz(nazwa, std::vector<std::uint8_t>(tekst.begin(), tekst.end()));
    }
    bool jest(const std::string& nazwa) const { return std::filesystem::exists(root_ / nazwa); }

  private:
    // A list whose first picture is named `pierwszy`; the others, up to `ile`, are clear.
    void lista(const std::string& nazwa, const std::string& pierwszy, int ile = 1) const {
        zapisz(nazwa, ListaObrazow(pierwszy, ile));
    }
    FolderTymczasowy root_{"mv-shell"};
};
