/*
 * Quest progress lives in the shared table Zadania, and the functions here change it from three
 * sides: the names text, characters beaten locally and packets from the other player. A local
 * change first updates the quest and then queues a snapshot of it in StanKolejkiZadan, either
 * directly through ZglosZadanie or through WybierzZadanie, which also moves the panel to that
 * quest. Packets take the same selection path with queueing turned off. The order matters
 * throughout, because both functions read the quest's state at the moment they are called.
 */
#include "towns/zadania_postep.h"

#include <algorithm>

#include "characters/postac.h"
#include "common/kody_bledow.h"
#include "common/komunikaty.h"
#include "common/liczby.h"
#include "common/linie_tekstu.h"
#include "common/srodowisko.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "engine/file_io.h"

TStanPaneluZadan StanPaneluZadan;
TStanKolejkiZadan StanKolejkiZadan;

namespace {

// Quest texts are a few hundred lines at most; nothing past this is read.
constexpr std::size_t kMaksPlikZadan = 256 * 1024;
// The Pakiet value of a quest character whose defeat completes the whole quest, not just its goal.
constexpr std::uint8_t kPakietBossa = 255;

// Quest 0 is refused although the table has an entry for it: 0 marks a free queue record and a
// character without a quest.
bool Numer(int q) {
    return q >= 1 && q < kLiczbaZadan;
}

void dzwiek(TDzwiek n) {
    // Calling an empty std::function throws, so an unset link has to be tested first.
    if (StanPaneluZadan.Lacza.Dzwiek) StanPaneluZadan.Lacza.Dzwiek(n);
}

// The first kill goal of a taken quest that counts character b; false when none does.
bool PoliczZabicie(const TPostac& b) {
    for (int q = 1; q < kLiczbaZadan; ++q) {
        TZadanie& z = Zadania[static_cast<std::size_t>(q)];
        if (z.Aktywnosc != StanZadania::Przyjete) continue;
        for (int g = 1; g <= kLiczbaCelow; ++g) {
            // A plain kill goal also accepts characters with Specjalizacja set; the special kind
            // accepts nothing else.
            const bool rodzaj = z.ZCelW[g] == RodzajCelu::Zabicia ||
                                (z.ZCelW[g] == RodzajCelu::ZabiciaSpecjalnych && b.Specjalizacja);
            // A full goal is passed over, so a further kill can count for a later goal or quest of
            // the same class.
            if (!rodzaj || z.ZCelK[g] != b.Klasa || z.ZCelI[g] >= z.ZCelL[g]) continue;
            // With 3 kills wanted, the first two only queue the new count, while the third also
            // selects the quest on both sides.
            ++z.ZCelI[g];
            if (z.ZCelI[g] < z.ZCelL[g])
                ZglosZadanie(q, false, false);
            else
                WybierzZadanie(q, false);
            return true;
        }
    }
    return false;
}

} // namespace

void UstawNazwyZadan(std::span<const std::uint8_t> plik) {
    for (int q = 0; q < kLiczbaZadan; ++q) {
        TZadanie& z = Zadania[static_cast<std::size_t>(q)];
        z.Nazwa = "ZADANIE: " + TrzyCyfry(q);
        for (std::string& cel : z.ZCelX)
            cel.clear();
    }
    // What the next line is: 0 nothing, −1 a quest name, 1..4 that goal's name.
    int nastepna = 0;
    // Names are matched to quests by order alone: the first "@" moves this from 0 to 1, so
    // inserting an entry renumbers all that follow.
    int j = 0;
    for (const std::string& linia : LinieTekstu(plik)) {
        // The line after a marker is taken as a name whatever it holds, even if it is empty or
        // starts with "@" or "$".
        if (nastepna != 0) {
            TZadanie& z = Zadania[static_cast<std::size_t>(j)];
            if (nastepna < 0)
                z.Nazwa = linia.substr(0, kMaksNazwaZadania);
            else
                z.ZCelX[nastepna] = linia.substr(0, kMaksNazwaCelu);
            nastepna = 0;
            continue;
        }
        if (!linia.empty() && linia[0] == '@') {
            // Names past the last quest have no place; the counter stays on the last one.
            if (j + 1 < kLiczbaZadan) {
                ++j;
                nastepna = -1;
            }
        } else if (linia.size() >= 2 && linia[0] == '$' && linia[1] >= '1' && linia[1] <= '4') {
            nastepna = linia[1] - '0';
        }
    }
}

std::uint8_t WczytajNazwyZadan(const std::string& folder) {
    const std::string sciezka = folder + "Txt/QuestNames.tpp";
    if (!FileExists(sciezka)) {
        UstawNazwyZadan({});
        return kBladQuestNames;
    }
    const auto plik = ReadFileBytes(sciezka, kMaksPlikZadan);
    UstawNazwyZadan(plik ? std::span<const std::uint8_t>(*plik) : std::span<const std::uint8_t>{});
    return 0;
}

void ZglosZadanie(int q, bool nagroda, bool wybor) {
    if (!Numer(q)) return;
    auto& kolejka = StanKolejkiZadan.ZadaniaDoWyslania;
    // Looking for q before a free record keeps one record per quest, which later changes overwrite
    // with the newest state.
    auto wpis = std::find_if(kolejka.begin(), kolejka.end(), [q](const auto& w) { return w[0] == q; });
    if (wpis == kolejka.end())
        wpis = std::find_if(kolejka.begin(), kolejka.end(), [](const auto& w) { return w[0] == 0; });
    if (wpis == kolejka.end()) return;
    const TZadanie& z = Zadania[static_cast<std::size_t>(q)];
    auto& w = *wpis;
    w[0] = static_cast<std::uint8_t>(q);
    w[1] = z.Aktywnosc;
    for (int g = 1; g <= kLiczbaCelow; ++g) {
        // Goals 1..4 put their classes in bytes 2..5 and their counts in bytes 6..9.
        w[static_cast<std::size_t>(1 + g)] = z.ZCelK[g];
        w[static_cast<std::size_t>(5 + g)] = z.ZCelI[g];
    }
    // Flags are only ever raised here, so a later plain progress report does not cancel a reward
    // or choice still waiting to be sent.
    if (nagroda) w[10] = 1;
    if (wybor && w[11] == 0) w[11] = 1;
}

void WybierzZadanie(int q, bool bezSieci) {
    if (q < 0 || q >= kLiczbaZadan) return;
    const TZadanie& z = Zadania[static_cast<std::size_t>(q)];
    if (Ekran != kEkranZadania && z.Aktywnosc != StanZadania::Nieznane && Opowiesc != 2 && GraTrwa) {
        dzwiek(kDzwiekQHint);
        ZadanieMiganie = kMiganieZadania;
    }
    WybraneZadanie = static_cast<std::uint8_t>(q);
    // The first quest of the page holding q: 17 gives 1, 18 gives 18, and 34 still gives 18.
    PierwszeZadanie = q >= 1 ? 1 + kZadanNaStronie * ((q - 1) / kZadanNaStronie) : 1;
    if (!bezSieci) ZglosZadanie(q, false, true);

    // Cleared before the file is read, so a quest without a readable description shows none
    // instead of the previous one.
    for (std::string& linia : OpisZadania)
        linia.clear();
    if (q < 1) return;
    const auto plik = ReadFileBytes(Folder + "Txt/Q" + TrzyCyfry(q) + ".tpp", kMaksPlikZadan);
    if (!plik) return;
    // An 11th and later line each take the last place.
    std::size_t n = 0;
    for (std::string& linia : LinieTekstu(*plik)) {
        OpisZadania[n] = std::move(linia);
        n = std::min<std::size_t>(n + 1, kLinieOpisuZadania - 1);
    }
}

void PrzyjmijZadania(std::span<const std::uint8_t, 61> pakiet) {
    for (std::size_t r = 0; r < 5; ++r) {
        // Byte 0 precedes the records: the first covers bytes 1..12 and the fifth 49..60, which is
        // why the packet has 61.
        const auto w = pakiet.subspan(1 + 12 * r, 12);
        const int q = w[0];
        if (!Numer(q)) continue;
        TZadanie& z = Zadania[static_cast<std::size_t>(q)];
        z.Aktywnosc = w[1];
        for (int g = 1; g <= kLiczbaCelow; ++g) {
            z.ZCelK[g] = w[static_cast<std::size_t>(1 + g)];
            z.ZCelI[g] = w[static_cast<std::size_t>(5 + g)];
        }
        // Passing true keeps the choice from being queued back to its sender.
        if (w[11] != 0) WybierzZadanie(q, true);
        if (w[10] != 0) {
            TPostac& h = Postacie[kBohater];
            // The packet carries only a flag; the amounts come from this side's own quest table.
            h.Zloto += z.BonusZloto;
            h.Doswiadczenie += z.BonusExp;
            Komunikat("NAGRODA! DOŚWIADCZENIE: +"_cp1250.str() + std::to_string(z.BonusExp) +
                          ", ZŁOTO: +"_cp1250.str() + std::to_string(z.BonusZloto) + "!",
                      kBezMowcy, kKolorZolty);
            h.PLevelUpTest();
        }
    }
}

void PokonanyWZadaniu(int indeks) {
    if (indeks < 0 || indeks >= kLiczbaPostaci) return;
    const TPostac& b = Postacie[static_cast<std::size_t>(indeks)];
    const int q = b.Zadanie;
    if (q == 0) {
        PoliczZabicie(b);
        return;
    }
    // A quest character that is not one of its quest's goals changes nothing.
    if (!Numer(q) || b.ZCel < 1 || b.ZCel > kLiczbaCelow) return;
    TZadanie& z = Zadania[static_cast<std::size_t>(q)];
    // Set rather than incremented, so beating another character of the same goal leaves it at 1.
    z.ZCelI[b.ZCel] = 1;
    if (b.Pakiet == kPakietBossa) {
        z.Aktywnosc = StanZadania::Wykonane;
        if (StanPaneluZadan.Lacza.Zakonczenie) StanPaneluZadan.Lacza.Zakonczenie();
    }
    // Comes last so that the queued record already holds the reached goal and, for a boss, the
    // completed state.
    WybierzZadanie(q, false);
}
