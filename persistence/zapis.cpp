/*
 * Turns the running game into a save record and a loaded record back into a running game. For a
 * save, ZakodujGre gathers counters, quests and hero into Zapis and encodes the file image, which
 * HDDWrite and HDDWriteWTle pass on for writing. For a load, CzytajSloty must have filled Sloty;
 * ZaladujSlot then copies one entry into Zapis and applies it around ZacznijStartGry and
 * DokonczStartGry. Zapis stays in use during play, because a client's save keeps the home point
 * and quests already in it.
 */
#include "persistence/zapis.h"
#include "persistence/zapis_w_tle.h"

#include <algorithm>

#include "common/losowanie.h"
#include "common/stan_gry.h"
#include "world/mapa.h"

// Zapis, Sloty, AktualnySlot, GraKlienta and NumerPrzygody, as the free functions below use them,
// are references into this object, so assigning to them changes its fields.
TStanZapisu StanZapisu;

// --- the record -------------------------------------------------------------------------------

std::uint16_t TRekordZapisu::Slowo(std::size_t offset) const {
    // The low byte comes first: bytes 0x34, 0x12 read as 0x1234. The offset is not checked, so
    // offset + 1 must still lie inside the record.
    return static_cast<std::uint16_t>(Bajty[offset] | (Bajty[offset + 1] << 8));
}

void TRekordZapisu::UstawSlowo(std::size_t offset, std::uint16_t v) {
    Bajty[offset] = static_cast<std::uint8_t>(v & 0xFF);
    Bajty[offset + 1] = static_cast<std::uint8_t>(v >> 8);
}

std::int32_t TRekordZapisu::Liczba(std::size_t offset) const {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Widened to unsigned before the shift, since a byte of 0x80 or more moved up by 24 bits
        // would not fit a signed int. Four bytes of 0xFF give -1 after the final cast.
        v |= static_cast<std::uint32_t>(Bajty[offset + i]) << (8 * i);
    }
    return static_cast<std::int32_t>(v);
}

void TRekordZapisu::UstawLiczbe(std::size_t offset, std::int32_t v) {
    // Shifting the unsigned copy keeps the bit pattern of a negative number: -2 is stored as FE FF
    // FF FF.
    const auto u = static_cast<std::uint32_t>(v);
    for (std::size_t i = 0; i < 4; ++i) {
        Bajty[offset + i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
    }
}

std::string TRekordZapisu::Imie() const {
    // Without this limit a large length byte would carry the name on into the level and the fields
    // after it.
    const std::size_t dlugosc = std::min<std::size_t>(Bajty[UkladZapisu::Imie], TPostac::kMaksImie);
    const auto poczatek = Bajty.begin() + static_cast<std::ptrdiff_t>(UkladZapisu::Imie + 1);
    return std::string(poczatek, poczatek + static_cast<std::ptrdiff_t>(dlugosc));
}

void TRekordZapisu::UstawImie(std::string_view imie) {
    const std::size_t dlugosc = std::min(imie.size(), TPostac::kMaksImie);
    Bajty[UkladZapisu::Imie] = static_cast<std::uint8_t>(dlugosc);
    // Runs over the whole name field, not just the new name, so a short name leaves no letters of
    // a longer one behind. Records are compared byte by byte, and such remains would make equal
    // heroes differ.
    for (std::size_t i = 0; i < TPostac::kMaksImie; ++i) {
        Bajty[UkladZapisu::Imie + 1 + i] = i < dlugosc ? static_cast<std::uint8_t>(imie[i]) : 0;
    }
}

void TRekordZapisu::OznaczPusty() {
    Bajty[UkladZapisu::MacierzK] = 0;
    UstawImie(kPustySlot);
}

namespace {
std::size_t Zadanie(int zadanie) {
    // Quest numbers wrap instead of leaving their 256-byte array: 256 becomes 0 and -1 becomes
    // 255.
    return static_cast<std::size_t>(zadanie & 0xFF);
}
std::size_t Cel(int cel) {
    // Goals outside 1..4 fall to the nearest one: 0 uses the row of goal 1, and 9 that of goal 4.
    return static_cast<std::size_t>(std::clamp(cel, 1, 4) - 1);
}
} // namespace

std::uint8_t TRekordZapisu::Aktywnosc(int zadanie) const {
    return Bajty[UkladZapisu::Aktywnosc + Zadanie(zadanie)];
}

void TRekordZapisu::UstawAktywnosc(int zadanie, std::uint8_t v) {
    Bajty[UkladZapisu::Aktywnosc + Zadanie(zadanie)] = v;
}

std::uint8_t TRekordZapisu::ZCelI(int cel, int zadanie) const {
    // Goal 2 of quest 5 lies at 317 + 1 × 256 + 5 = 578.
    return Bajty[UkladZapisu::ZCelI + Cel(cel) * UkladZapisu::LiczbaZadan + Zadanie(zadanie)];
}

void TRekordZapisu::UstawZCelI(int cel, int zadanie, std::uint8_t v) {
    Bajty[UkladZapisu::ZCelI + Cel(cel) * UkladZapisu::LiczbaZadan + Zadanie(zadanie)] = v;
}

void TRekordZapisu::WyczyscZadania() {
    // One fill covers bytes 61..1340, the activity and the four goal arrays, because they adjoin.
    // The counters start right after and are left alone.
    std::fill(Bajty.begin() + static_cast<std::ptrdiff_t>(UkladZapisu::Aktywnosc),
              Bajty.begin() + static_cast<std::ptrdiff_t>(UkladZapisu::Liczniki), std::uint8_t{0});
}

std::uint16_t TRekordZapisu::Licznik(int nr) const {
    // Two bytes per counter: number 31 starts at 1341 + 62 = 1403. Numbers wrap at 256 like the
    // quests.
    return Slowo(UkladZapisu::Liczniki + 2 * static_cast<std::size_t>(nr & 0xFF));
}

void TRekordZapisu::UstawLicznik(int nr, std::uint16_t v) {
    UstawSlowo(UkladZapisu::Liczniki + 2 * static_cast<std::size_t>(nr & 0xFF), v);
}

// --- game state -------------------------------------------------------------------------------

TStanZapisu::TStanZapisu() {
    reset();
}

void TStanZapisu::reset() {
    Zapis = TRekordZapisu{};
    for (auto& slot : Sloty) {
        slot = TRekordZapisu{};
        slot.OznaczPusty();
    }
    AktualnySlot = 0;
    GraKlienta = false;
    NumerPrzygody = 0;
    InneLiczniki.fill(0);
    // The links go too, so they have to be set again after a reset before quests or extras can be
    // saved or loaded.
    Lacza = TLaczaZapisu{};
}

std::array<std::uint16_t, UkladZapisu::LiczbaLicznikow> LicznikiGry() {
    std::array<std::uint16_t, UkladZapisu::LiczbaLicznikow> l{};
    l[kLicznikPrzygody] = NumerPrzygody;
    for (std::size_t k = 1; k <= kLiczbaKlasBestiariusza; ++k) {
        // Class 1 goes to counters 1 and 31, class 30 to 30 and 60. Entry 0 of both tables is not
        // saved. UstawLicznikiGry reads the same places, so the two must change together.
        l[kPierwszyLicznikPokonanych - 1 + k] = Pokonani[k];
        l[kPierwszyLicznikWiedzy - 1 + k] = Wiedza[k];
    }
    std::copy(StanZapisu.InneLiczniki.begin(), StanZapisu.InneLiczniki.end(),
              l.begin() + kPierwszyWolnyLicznik);
    return l;
}

void UstawLicznikiGry(const TRekordZapisu& rekord) {
    NumerPrzygody = rekord.Licznik(kLicznikPrzygody);
    for (int k = 1; k <= kLiczbaKlasBestiariusza; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Pokonani[i] = rekord.Licznik(kPierwszyLicznikPokonanych - 1 + k);
        Wiedza[i] = rekord.Licznik(kPierwszyLicznikWiedzy - 1 + k);
    }
    for (std::size_t i = 0; i < StanZapisu.InneLiczniki.size(); ++i) {
        StanZapisu.InneLiczniki[i] = rekord.Licznik(kPierwszyWolnyLicznik + static_cast<int>(i));
    }
}

void WyczyscPostepGry() {
    NumerPrzygody = 0;
    Pokonani.fill(0);
    Wiedza.fill(0);
    StanZapisu.InneLiczniki.fill(0);
    // Clearing the live values is not enough: a client's save does not rewrite the quests in
    // Zapis, so an earlier hero's progress would pass into the new one's slot.
    for (int c = 0; c < UkladZapisu::LiczbaLicznikow; ++c) {
        Zapis.UstawLicznik(c, 0);
    }
    Zapis.WyczyscZadania();
}

void ZapiszBohatera(TRekordZapisu& r, const TPostac& h, bool graKlienta, std::uint8_t dodatki,
                    std::uint8_t aktywnaMapa, std::uint8_t kraina) {
    namespace U = UkladZapisu;
    if (!graKlienta) {
        r.UstawDom(h.MacierzX, h.MacierzY);
    }
    r.UstawBajt(U::Znacznik, kZnacznikZapisu);
    r.UstawImie(h.Imie);
    r.UstawBajt(U::Poziom, h.Poziom);
    r.UstawLiczbe(U::Doswiadczenie, h.Doswiadczenie);
    r.UstawBajt(U::Bron, h.Bron);
    r.UstawBajt(U::BronMax, h.BronMax);
    r.UstawBajt(U::Zbroja, h.Zbroja);
    r.UstawBajt(U::ZbrojaMax, h.ZbrojaMax);
    r.UstawLiczbe(U::Zloto, h.Zloto);
    r.UstawBajt(U::Szybkosc, h.Szybkosc);
    r.UstawBajt(U::Specjalizacja, h.Specjalizacja ? 1 : 0);
    std::uint8_t flagi = dodatki & FlagiZapisu::Dodatki;
    // Extras 0x05 saved on map 1 become 0x85; the mask before it keeps stray upper bits out of the
    // byte.
    if (aktywnaMapa == 1) flagi = static_cast<std::uint8_t>(flagi | FlagiZapisu::WKryptach);
    r.UstawBajt(U::Flagi, flagi);
    for (std::size_t i = 0; i < 10; ++i) {
        r.UstawBajt(U::Przedmioty + i, h.Przedmioty[i]);
        r.UstawBajt(U::Czary + i, h.Czary[i]);
    }
    // This byte also decides whether the slot counts as taken; a 0 here would make the saved hero
    // read as an empty slot.
    r.UstawBajt(U::MacierzK, h.MacierzK);
    r.UstawBajt(U::Kraina, kraina);
    r.UstawBajt(U::Ofensywa, h.Ofensywa);
    r.UstawBajt(U::Defensywa, h.Defensywa);
    r.UstawBajt(U::Kondycja, h.Kondycja);
    r.UstawBajt(U::Umysl, h.Umysl);
}

void WczytajBohatera(const TRekordZapisu& r, TPostac& h) {
    namespace U = UkladZapisu;
    h.MapaTyp = 0;
    h.Pozytyw = true;
    h.Ruch = true;
    h.MacierzX = r.Bajt(U::MacierzX);
    h.MacierzY = r.Bajt(U::MacierzY);
    h.MacierzK = r.Bajt(U::MacierzK);
    h.Regeneracja(false);
    LaczaPostaci::WyczyscSciezke();
    h.Alfa = 255;
    h.Imie = r.Imie();
    // A file this game wrote never holds a level above 100; a forged one is held to it.
    h.Poziom = std::min<std::uint8_t>(r.Poziom(), kMaksPoziom);
    h.LiczAwans();
    h.Specjalizacja = r.Specjalizacja();
    h.Doswiadczenie = r.Liczba(U::Doswiadczenie);
    h.Bron = r.Bajt(U::Bron);
    h.BronMax = r.Bajt(U::BronMax);
    h.Zbroja = r.Bajt(U::Zbroja);
    h.ZbrojaMax = r.Bajt(U::ZbrojaMax);
    h.Zloto = r.Liczba(U::Zloto);
    h.Szybkosc = r.Bajt(U::Szybkosc);
    for (std::size_t i = 0; i < 10; ++i) {
        h.Czary[i] = r.Bajt(U::Czary + i);
        h.Przedmioty[i] = r.Bajt(U::Przedmioty + i);
    }
    h.Ofensywa = r.Bajt(U::Ofensywa);
    h.Defensywa = r.Bajt(U::Defensywa);
    h.Kondycja = r.Bajt(U::Kondycja);
    h.Umysl = r.Bajt(U::Umysl);
}

// --- the operations of the game -----------------------------------------------------------------

namespace {

// The slot file of the running game as it stands now.
TPlikSlotu ZakodujGre(const TPostac& bohater) {
    auto& s = StanZapisu;
    const auto liczniki = LicznikiGry();
    for (int c = 0; c < UkladZapisu::LiczbaLicznikow; ++c) {
        Zapis.UstawLicznik(c, liczniki[static_cast<std::size_t>(c)]);
    }
    // A client keeps the quest progress of its own slot: the host's quests are not its story.
    if (!GraKlienta && s.Lacza.ZapiszZadania) s.Lacza.ZapiszZadania(Zapis);
    const std::uint8_t dodatki = s.Lacza.KupioneDodatki ? s.Lacza.KupioneDodatki() : 0;
    ZapiszBohatera(Zapis, bohater, GraKlienta, dodatki, AktywnaMapa, Kraina);

    // Created at the first save and kept afterwards, so its sequence runs on: saving an unchanged
    // hero twice gives different files that decode to the same record.
    static TWypelniacz wypelniacz = TWypelniacz::ZSystemu();
    return ZakodujSlot(Zapis, wypelniacz);
}

} // namespace

bool HDDWrite(const TPostac& bohater, int slot, const std::string& folder) {
    // Sloty is not updated by a save. CzytajSloty has to run again before ZaladujSlot can see the
    // new record.
    return ZapiszPlikSlotu(folder, slot, ZakodujGre(bohater));
}

void HDDWriteWTle(const TPostac& bohater, int slot, const std::string& folder) {
    // The image is complete before the call, so the writing needs nothing more from the hero or
    // Zapis, and play may change both at once. No result comes back to the caller.
    ZapiszPlikSlotuWTle(folder, slot, ZakodujGre(bohater));
}

void CzytajSloty(const std::string& folder) {
    for (int n = 1; n <= PlikSlotu::LiczbaSlotow; ++n) {
        // The result can be ignored, because a file that cannot be used still leaves a proper
        // empty record in its place.
        CzytajSlot(SciezkaSlotu(folder, n), Sloty[static_cast<std::size_t>(n - 1)]);
    }
}

void ZacznijStartGry() {
    auto& s = StanZapisu;
    PozycjaLosu = 0;
    Bohater = kBohater;
    Gracz2 = kGracz2;
    if (s.Lacza.ResetSwiata) s.Lacza.ResetSwiata();

    StanGry.MenuStan = 0;
    StanGry.WpisImienia = false;
    Przeciwnik = kBrak;
    StanGry.RozmowaCzas = 0;
    if (s.Lacza.PrzerwijCele) s.Lacza.PrzerwijCele();
}

void DokonczStartGry(TRolaSieci trybSieci) {
    auto& s = StanZapisu;
    PakietP1 = Postacie[kBohater].Klasa;
    if (trybSieci == TRolaSieci::Gospodarz && s.Lacza.ZglosZadania) s.Lacza.ZglosZadania();
    // Later saves depend on this flag: with it set, ZakodujGre leaves the quests and home point of
    // Zapis as the slot had them.
    if (trybSieci == TRolaSieci::Klient) GraKlienta = true;
}

bool ZaladujSlot(int wybranySlot, TRolaSieci trybSieci) {
    if (wybranySlot < 1 || wybranySlot > PlikSlotu::LiczbaSlotow) return false;
    auto& s = StanZapisu;
    AktualnySlot = static_cast<std::uint8_t>(wybranySlot);
    // A full copy, so saves during play change Zapis while the entry in Sloty stays as it was
    // read.
    Zapis = Sloty[static_cast<std::size_t>(wybranySlot - 1)];
    const TRekordZapisu& r = Zapis;

    // Knowledge comes with the kills: a twentieth of them, never above 50.
    UstawLicznikiGry(r);
    for (std::size_t k = 1; k <= kLiczbaKlasBestiariusza; ++k) {
        // Whole division, and knowledge already higher is kept: 250 kills with knowledge 5 give
        // 12, 100 kills with knowledge 8 leave 8, and 1400 kills give 70, cut to 50.
        const int wiedza = std::max<int>(Wiedza[k], Pokonani[k] / 20);
        Wiedza[k] = static_cast<std::uint16_t>(std::min(wiedza, kMaksWiedza));
    }

    // Comes before the hero, map and quests are set below, so that the slot's values are laid over
    // the reset world and not wiped by it.
    ZacznijStartGry();

    const auto dodatki = static_cast<std::uint8_t>(r.Bajt(UkladZapisu::Flagi) & FlagiZapisu::Dodatki);
    if (s.Lacza.UstawKupioneDodatki) s.Lacza.UstawKupioneDodatki(dodatki);
    // A loaded hero always starts on the surface, even when he was saved in the crypts.
    AktywnaMapa = 0;

    TPostac& h = Postacie[kBohater];
    WczytajBohatera(r, h);

    Kraina = r.Bajt(UkladZapisu::Kraina);

    // Must precede DokonczStartGry, where a host reports its quests to the other game; the other
    // way round it would send those from before the load.
    if (s.Lacza.WczytajZadania) s.Lacza.WczytajZadania(r);
    DokonczStartGry(trybSieci);
    return true;
}

void KaraZaWyjscie(TPostac& bohater, int przeciwnik, int gracz2) {
    if (bohater.Poziom >= kMaksPoziom || przeciwnik < 0) return;
    if (przeciwnik != gracz2) {
        // With Awans 1250 the loss is 125, so a hero with 80 experience drops to -45 and the check
        // below brings him to 0. A duel skips only this loss.
        bohater.Doswiadczenie -= bohater.Awans / 10;
    }
    // Checked in a duel as well: whatever the fight, experience never stays below 0.
    if (bohater.Doswiadczenie < 0) bohater.Doswiadczenie = 0;
}
