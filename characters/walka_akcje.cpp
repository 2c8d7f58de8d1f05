// The actions of a fight: the button rows, carrying out a chosen action, the attack rolls, what
// every spell, item, hit and counter-hit does, the start of a turn with its lasting effects, and
// the computer opponent's choice.
#include <algorithm>
#include <array>
#include <cmath>

#include "characters/katalog.h"
#include "characters/postac.h"
#include "characters/walka.h"
#include "characters/walka_wewn.h"
#include "common/losowanie.h"
#include "common/srodowisko.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "engine/rounding.h"

using namespace walka;

namespace {

// Turns a chosen action into numbers first and into changes of life, mana and effects later.
// WykonajAkcje rolls for the local game, while AkcjaZSieci copies the numbers of a received move;
// both go through ZapowiedzAkcje, which sets the opening phase. The results wait in StanWalki,
// mainly in Obrazenia, Efekt and Kontra, until the phase machine calls ZastosujAkcje at the moment
// of impact. That call ends with a check for a death, which may replace the phase the caller has
// just set. NastepnaTura then swaps the sides and runs the lasting effects, and WybierzAkcje
// supplies the code for a computer opponent.
constexpr int kNieudanyCzar = 64; // a roll of 0..64 of 100 fails: 65%

// Damage of a blow: the striker's roll within his damage range.
int RzutObrazen(const TPostac& p) {
    // The +1 makes the upper limit reachable: a range of 4 to 9 draws Random(6), 0 to 5, and adds
    // 4.
    return p.ObrazeniaMin() + Random(p.ObrazeniaMax() - p.ObrazeniaMin() + 1);
}
int RzutOdpornosci(const TPostac& p) {
    return p.OdpornoscMin() + Random(p.OdpornoscMax() - p.OdpornoscMin() + 1);
}

// X hurt: its hurt frame and both numbers red.
void Zraniony(TPostac& x) {
    x.WalkaKlatka = 2;
    Kolory(kKolorStraty);
}

// The lowest set effect bit within a mask, as a value; 0 when none.
std::uint16_t PierwszyZ(const TPostac& p, std::uint16_t maska) {
    const auto bity = static_cast<std::uint16_t>(p.Statusy & maska);
    // Adding 1 to the complement keeps just the lowest set bit: 1100 in binary gives 0100. The 0
    // for an empty mask is what ends the removal loops in ZastosujAkcje.
    return static_cast<std::uint16_t>(bity & (~bity + 1u));
}

// A spell that strengthens its caster or weakens the opponent cancels the opposite effect
// instead, when that one is active.
void ZnosLubDaj(TPostac& x, std::uint16_t przeciwny, std::uint16_t efekt) {
    // Cancelling uses up the whole cast: SilaSmoka under PochlaniaczSil only lifts the latter, and
    // a second cast is needed to gain the strength.
    if (Ma(x, przeciwny)) {
        Zdejmij(x, przeciwny);
    } else {
        Daj(x, efekt);
    }
}

// Damage of BŁYSK OGNIA and WAMPIRZE KŁY on B, never more than it has left.
int ObrazeniaCzaru(int bierny) {
    TPostac& b = P(bierny);
    // A received move can carry a negative Efekt; raising it to 1 keeps the subtraction from
    // healing the target.
    int e = std::max(1, StanWalki.Efekt);
    // With 30 rolled and 12 life left, 12 is taken and returned, so the number shown and the life
    // drained match the real loss and life stops at exactly 0.
    if (e >= b.Zycie) {
        e = b.Zycie;
        StanWalki.SmiercOdCzaru = true;
    }
    b.Zycie -= e;
    return e;
}

// Tests for exactly 0, which works because the damage steps cap themselves at the life left. It
// overwrites phase, count and message, so callers set their own phase before they apply an action.
void SprawdzKoniec() {
    if (P(kBohater).Zycie == 0) {
        StanWalki.Zwyciezca = Przeciwnik;
    }
    if (P(Przeciwnik).Zycie == 0) {
        StanWalki.Zwyciezca = kBohater; // both at 0: the hero wins
    }
    if (StanWalki.Zwyciezca >= 0) {
        StanWalki.NapisWalki = P(StanWalki.Zwyciezca).Imie + " WYGRYWA!";
        Przejdz(Faza::Rozstrzygnieta);
        StanWalki.CzasFazy = 24;
    }
}

int Procent(int p, int z) {
    // Multiplying first keeps the precision in integers: 75 percent of 50 is 3750 / 100, which
    // gives 37.
    return p * z / 100; // Trunc(p / 100 x z) for the non-negative limits
}

} // namespace

void UstawMenuWalki(int rodzaj) {
    auto& menu = StanWalki.MenuWalki;
    menu.clear();
    StanWalki.RodzajMenu = Bajt(rodzaj);
    if (rodzaj == 0) {
        menu = {Kod::Atak, Kod::Obrona, Kod::Przedmioty, Kod::Czary, Kod::Ucieczka};
        return;
    }
    // Items and spells belong to the acting combatant, so without one the row offers nothing but
    // the way back.
    if (!JestWalka(StanWalki.Aktywny)) {
        menu = {Kod::Wstecz};
        return;
    }
    const TPostac& a = P(StanWalki.Aktywny);
    const bool czary = rodzaj == 2;
    // Both columns of the inventory panel, row by row.
    for (int i = 0; i < 5; ++i) {
        // The pairs come out as 0, 5, 1, 6 and so on up to 9. Ten positions and Wstecz make the 11
        // codes that the menu reserves room for.
        for (const int pozycja : {i, i + 5}) {
            const int kod = KodNaPozycji(czary, pozycja);
            if (czary) {
                // A spell needs both a charge and enough mana to be listed, an item just one
                // piece. Item codes are shifted by PierwszyPrzedmiot to index the item table.
                if (a.Czary[static_cast<std::size_t>(kod)] > 0 &&
                    a.Mana >= KosztMany[static_cast<std::size_t>(kod)]) {
                    menu.push_back(Bajt(kod));
                }
            } else if (a.Przedmioty[static_cast<std::size_t>(kod - Kod::PierwszyPrzedmiot)] > 0) {
                menu.push_back(Bajt(kod));
            }
        }
    }
    menu.push_back(Kod::Wstecz);
}

namespace {

// What an action starts, once it is known whether an attack is paralysed and a flight succeeds.
void ZapowiedzAkcje(TWyjscieWalki& w, int kod, bool paraliz, bool ucieka) {
    // Common to local and received moves, so it rolls nothing itself: the caller passes in whether
    // paralysis strikes and whether the flight succeeds.
    TStanWalki& s = StanWalki;
    TPostac& a = P(s.Aktywny);
    if (JestCzarem(kod) || JestPrzedmiotem(kod)) {
        w.Dzwiek(kDzwiekWybor);
        // The code travels in Obrazenia until the announcement ends; the phase machine then hands
        // it to ZastosujAkcje and uses it to find the name.
        s.Obrazenia = kod;
        s.CzasFazy = 24;
        Przejdz(JestCzarem(kod) ? Faza::CzarZapowiedziany : Faza::PrzedmiotZapowiedziany);
    } else if (kod == Kod::Atak) {
        if (paraliz) {
            Przejdz(Faza::Nieudana);
            s.CzasFazy = 24;
            a.WalkaKlatka = 2;
            s.NapisWalki = "PARALIŻ!"_cp1250.str();
            w.Dzwiek(kDzwiekNieEfekt);
            // Marks the paralysis for the other game as well, whose AkcjaZSieci looks for -3 in a
            // received attack.
            s.Efekt = -3;
        } else {
            Przejdz(Faza::AtakZapowiedziany);
        }
    } else if (kod == Kod::Obrona) {
        // This point comes on top of the one NastepnaTura gives, so a guarding turn restores up to
        // 2 mana.
        if (a.Mana < a.ManaMax()) {
            ++a.Mana;
        }
        Daj(a, Status::Obrona);
        s.CzasFazy = 24;
        Przejdz(Faza::Obrona);
    } else if (kod == Kod::Ucieczka) {
        if (!ucieka) {
            w.Dzwiek(kDzwiekNieEfekt);
            Przejdz(Faza::Nieudana);
            s.CzasFazy = 24;
            s.NapisWalki = "NIEUDANA PRÓBA UCIECZKI!"_cp1250.str();
        } else if (s.Zwyciezca < 0) {
            w.Dzwiek(kDzwiekLeci);
            a.WalkaKlatka = 6;
            Przejdz(Faza::Ucieczka);
            s.CzasFazy = 12;
            s.PokazRzuty = -1;
            s.NapisWalki = a.Imie + " UCIEKA Z WALKI!";
        }
    }
}

// A duel: the own move goes to the other game, which replays it with these numbers.
void WyslijRuch(int kod, int r) {
    if (StanWalki.Lacza.RuchPojedynku) StanWalki.Lacza.RuchPojedynku(kod, r);
}

// The numbers of a received move, kept within what a fight can produce so that a damaged or
// hostile packet cannot index beyond the tables or overflow a sum.
int wGranicach(std::int32_t liczba, int min) {
    constexpr int kNajwiecej = 99999;
    // The lower limit differs by field because small negatives carry meaning: -4 to -2 in Efekt,
    // -1 for a dodge in Obrazenia. A Kontra of -5 becomes 0, and 500000 in any field becomes
    // 99999.
    return std::clamp(liczba, min, kNajwiecej);
}

} // namespace

void WykonajAkcje(TWyjscieWalki& w) {
    TStanWalki& s = StanWalki;
    if (!JestWalka(s.Aktywny)) {
        return;
    }
    TPostac& a = P(s.Aktywny);
    const TPostac& b = P(s.Bierny);
    const int r = Random(100); // the flight roll is drawn for every action
    // Clears the mark of the last action before ZapowiedzAkcje and RzutCiosu may set a new one; a
    // leftover -2 would colour this run red.
    s.Efekt = 0;
    const int kod = s.WybranaAkcja;

    // The conditions are joined so that the paralysis roll is drawn just for an attack made under
    // PierscienMroku.
    const bool paraliz = kod == Kod::Atak && Ma(a, Status::PierscienMroku) && Random(100) < kSzansaParalizu;
    // The roll runs from 0 to 99 and must be below the chance, so a chance of 30 succeeds on 0 to
    // 29.
    ZapowiedzAkcje(w, kod, paraliz, r < a.SzansaUcieczka(s.Bierny));
    if (kod == Kod::Atak && !paraliz) {
        // Comes after the announcement. A paralysed attack skips it, so its -3 stays in Efekt and
        // no blow is rolled.
        RzutCiosu();
    }

    // Amounts are rolled now, so that a duel could send them along with the action.
    if (kod == Kod::BlyskOgnia || kod == Kod::WampirzeKly) {
        const int u = a.RealUmysl();
        // With a mind of 20 this is Random(21) + 10, from 10 to 30; a guarding target halves it to
        // 5 to 15. The minimum of 1 matters when the mind is 0.
        s.Efekt = Random(u + 1) + u / 2;
        if (Ma(b, Status::Obrona)) {
            s.Efekt /= 2;
        }
        s.Efekt = std::max(s.Efekt, 1);
    } else if (kod == Kod::MiksturaZycia || kod == Kod::MiksturaMany) {
        const double czesc = 0.4 * (kod == Kod::MiksturaZycia ? a.ZycieMax() : a.ManaMax());
        // Between about 40 and 80 percent of the maximum: for 49 the share is 19.6, so Random(20)
        // + 20 gives 20 to 39. ZastosujAkcje later cuts it to what is missing.
        s.Efekt = Random(static_cast<int>(std::trunc(czesc)) + 1) + static_cast<int>(RoundHalfEven(czesc));
    }
    // Has to follow the amounts above, because -4 replaces the amount just rolled. The phase
    // machine sees it when the announcement ends.
    if (JestCzarem(kod) && Ma(a, Status::PierscienChaosu) && Random(100) <= kNieudanyCzar) {
        s.Efekt = -4; // the spell will fail
    }
    // Sent after the last roll, so the other game gets finished numbers. Moves of the opponent are
    // not sent back.
    if (Przeciwnik == Gracz2 && s.Aktywny == kBohater) {
        WyslijRuch(kod, r);
    }
    s.WybranaAkcja = kBrakAkcji;
}

void AkcjaZSieci(TWyjscieWalki& w) {
    TStanWalki& s = StanWalki;
    // Taking the move uses it up before it is checked, so a move with an unknown code is dropped
    // and does not come back in the next frame.
    const TRuchPojedynku m = s.Lacza.WezRuch ? s.Lacza.WezRuch() : TRuchPojedynku{};
    const int kod = m.Akcja;
    s.WybranaAkcja = kBrakAkcji;
    const bool znany = JestCzarem(kod) || JestPrzedmiotem(kod) || kod == Kod::Atak || kod == Kod::Obrona ||
                       kod == Kod::Ucieczka;
    if (!JestWalka(s.Aktywny) || !znany) {
        return;
    }
    TPostac& a = P(s.Aktywny);
    const int efekt = wGranicach(m.Efekt, -4);
    s.Efekt = 0;
    // Both signs are required: the effect must be active on the actor here, and the move must
    // carry -3.
    const bool paraliz = kod == Kod::Atak && Ma(a, Status::PierscienMroku) && efekt == -3;
    // The same comparison as in WykonajAkcje, made with the roll the sender drew, so equal chances
    // on both sides give the same outcome.
    ZapowiedzAkcje(w, kod, paraliz, a.SzansaUcieczka(s.Bierny) > m.RzutUcieczki);
    if (kod == Kod::Atak && !paraliz) {
        // RzutCiosu normally sets this; a replayed attack does not call it.
        s.PokazRzuty = s.Aktywny;
    }
    // A spell or an item carries its own code, whatever the packet says.
    s.Obrazenia = JestCzarem(kod) || JestPrzedmiotem(kod) ? kod : wGranicach(m.Obrazenia, -1);
    // Written after the announcement, which may have put its own mark into Efekt.
    s.Efekt = efekt;
    s.Kontra = wGranicach(m.Kontra, 0);
    s.RzutAtaku = wGranicach(m.RzutAtaku, 0);
    s.RzutObrony = wGranicach(m.RzutObrony, 0);
    s.ObrazeniaBazowe = wGranicach(m.ObrazeniaBazowe, 0);
    // The move has no field for a minimum hit, so it is worked out: damage although the defence
    // equalled or beat the attack, such as 2 from 8 against 11, can come from no other rule.
    if (s.ObrazeniaBazowe > 0 && s.RzutObrony >= s.RzutAtaku) {
        s.Musniecie = 1;
    }
}

// Settles the whole exchange in advance and changes no life. The order counts: critical, both
// rolls, minimum hit, halving by a guard, dodge, then the counter-attack, since later rules work
// on or replace the earlier result.
void RzutCiosu() {
    TStanWalki& s = StanWalki;
    if (!JestWalka(s.Aktywny)) {
        return;
    }
    const TPostac& a = P(s.Aktywny);
    const TPostac& b = P(s.Bierny);
    s.Kontra = 0;
    s.PokazRzuty = s.Aktywny;

    int d = RzutObrazen(a);
    if (Ma(a, Status::PierscienAtaku) && Random(100) < kSzansaKrytyka) {
        // A critical hit means the top of the damage range, not a multiple of it, and the defence
        // roll still reduces it.
        d = a.ObrazeniaMax();
        s.Efekt = -2;
    }
    s.RzutAtaku = d;
    const int o = RzutOdpornosci(b);
    s.RzutObrony = o;

    // 12 against 9 leaves 3, while 8 against 11 leaves 0, which stands for a block unless the
    // minimum-hit roll below succeeds.
    s.Obrazenia = std::max(0, d - o);
    if (s.Obrazenia == 0 && Random(100) < kSzansaMusniecia) {
        // From 1 up to the attacker's lowest damage: with a minimum of 4 the hit does 1 to 4.
        s.Obrazenia = Random(a.ObrazeniaMin()) + 1;
        s.Musniecie = 1;
    }
    // Stored before a guard halves the damage, so the full amount is still known afterwards.
    s.ObrazeniaBazowe = s.Obrazenia;
    if (s.Obrazenia > 0 && Ma(b, Status::Obrona)) {
        // 7 becomes 3, but 1 stays 1, because a result of 0 would turn a hit into a block.
        s.Obrazenia = std::max(1, s.Obrazenia / 2);
    }
    if (Ma(b, Status::AmuletUniku) && Random(100) < kSzansaUniku) {
        // Replaces whatever was worked out, even a block, which then shows as a dodge.
        s.Obrazenia = -1;
    }
    // A counter-attack follows even a dodge or a block; it has no critical and no halving.
    if (Ma(b, Status::AmuletKontry) && Random(100) < kSzansaKontry) {
        const int cios = RzutObrazen(b);
        const int obrona = RzutOdpornosci(a);
        // The roles are swapped here: the defender strikes and the attacker resists. The result is
        // raised to at least 1, as the phase machine takes a Kontra below 1 for no counter-attack.
        s.Kontra = cios - obrona;
        if (s.Kontra <= 0) {
            s.Kontra = Random(b.ObrazeniaMin()) + 1;
        }
    }
}

// Books the effect of an action whose numbers are already in StanWalki. Called when the animation
// reaches the impact, and by NastepnaTura with kTylkoKoniec, which skips the effects and goes to
// the end check.
void ZastosujAkcje(TWyjscieWalki& w, int kod) {
    TStanWalki& s = StanWalki;
    if (!JestWalka(s.Aktywny)) {
        return;
    }
    const int ia = s.Aktywny;
    const int ib = s.Bierny;
    TPostac& a = P(ia);
    TPostac& b = P(ib);

    // The step from 1 to 2 tells a minimum hit that is still rolled from one that has landed.
    if (s.Musniecie == 1) {
        s.Musniecie = 2;
    }
    if (kod != kTylkoKoniec) {
        // Green is the starting colour and the harmful cases change it below. A mere end check
        // leaves it alone, or it would repaint the red number of a poison.
        Kolory(kKolorZysku);
    }

    if (JestCzarem(kod)) {
        // A replayed move is not checked against the mana and charges held here, so mana is
        // stopped at 0 and a charge is taken only if there is one.
        a.Mana = std::max(0, a.Mana - KosztMany[static_cast<std::size_t>(kod)]);
        auto& ladunki = a.Czary[static_cast<std::size_t>(kod)];
        if (ladunki > 0) {
            --ladunki;
        }
    } else if (JestPrzedmiotem(kod)) {
        auto& sztuki = a.Przedmioty[static_cast<std::size_t>(kod - Kod::PierwszyPrzedmiot)];
        if (sztuki > 0) {
            --sztuki;
        }
    }

    switch (kod) {
    case Kod::Regeneracja:
        ZnosLubDaj(a, Status::TrupiJad, Status::Regeneracja);
        break;
    case Kod::SilaSmoka:
        ZnosLubDaj(a, Status::PochlaniaczSil, Status::SilaSmoka);
        break;
    case Kod::KamiennaSkora:
        ZnosLubDaj(a, Status::Delikatnosc, Status::KamiennaSkora);
        break;
    case Kod::CzystoscDuszy:
        // Lifts one effect per pass, lowest bit first, until nothing within the mask is left.
        while (const std::uint16_t e = PierwszyZ(a, Status::Negatywne)) {
            Zdejmij(a, e);
        }
        break;
    case Kod::BlyskOgnia: {
        const int e = ObrazeniaCzaru(ib);
        Zraniony(b);
        LiczbaNad(ib, e);
        break;
    }
    case Kod::TrupiJad:
        ZnosLubDaj(b, Status::Regeneracja, Status::TrupiJad);
        break;
    case Kod::PochlaniaczSil:
        ZnosLubDaj(b, Status::SilaSmoka, Status::PochlaniaczSil);
        break;
    case Kod::Delikatnosc:
        ZnosLubDaj(b, Status::KamiennaSkora, Status::Delikatnosc);
        break;
    case Kod::Spustoszenie:
        while (const std::uint16_t e = PierwszyZ(b, Status::Pozytywne)) {
            Zdejmij(b, e);
        }
        break;
    case Kod::WampirzeKly: {
        const int e = ObrazeniaCzaru(ib);
        LiczbaNad(ib, e);
        // The drain is limited twice: first to the life the target had, then to what the caster
        // lacks. Taking 12 while missing 5 heals 5.
        s.Efekt = std::min(e, a.ZycieMax() - a.Zycie);
        a.Zycie += s.Efekt;
        LiczbaNad(ia, s.Efekt);
        b.WalkaKlatka = 2;
        // The two numbers differ in meaning, so they are coloured one by one: red for the loss,
        // green for the gain.
        KolorNad(ib, kKolorStraty);
        KolorNad(ia, kKolorZysku);
        break;
    }
    case Kod::MiksturaZycia:
        // At full life this comes to 0 and the potion is spent all the same, since the piece was
        // taken before the switch.
        s.Efekt = std::min(std::max(s.Efekt, 1), a.ZycieMax() - a.Zycie);
        a.Zycie += s.Efekt;
        LiczbaNad(ia, s.Efekt);
        break;
    case Kod::PierscienAtaku:
        Daj(a, Status::PierscienAtaku);
        break;
    case Kod::AmuletUkojenia:
        // Has to be read before the mana is filled, or the number shown would be 0.
        s.Efekt = a.ManaMax() - a.Mana;
        a.Mana = a.ManaMax();
        LiczbaNad(ia, s.Efekt);
        Kolory(kKolorMany);
        break;
    case Kod::AmuletKontry:
        Daj(a, Status::AmuletKontry);
        break;
    case Kod::ZiolaElfow:
        s.Efekt = a.ZycieMax() - a.Zycie;
        a.Zycie = a.ZycieMax();
        LiczbaNad(ia, s.Efekt);
        break;
    case Kod::MiksturaMany:
        s.Efekt = std::min(std::max(s.Efekt, 1), a.ManaMax() - a.Mana);
        a.Mana += s.Efekt;
        LiczbaNad(ia, s.Efekt);
        Kolory(kKolorMany);
        break;
    case Kod::PierscienChaosu:
        Daj(b, Status::PierscienChaosu);
        break;
    case Kod::AmuletUniku:
        Daj(a, Status::AmuletUniku);
        break;
    case Kod::PierscienMroku:
        Daj(b, Status::PierscienMroku);
        break;
    case Kod::AmuletSkazy:
        Daj(b, Status::AmuletSkazy);
        // The maximum is asked for after the effect has been given, so a limit it lowers is the
        // one applied. Life above it is cut and shown as a loss; mana is trimmed without a number.
        if (b.Zycie > b.ZycieMax()) {
            s.Efekt = b.Zycie - b.ZycieMax();
            b.Zycie = b.ZycieMax();
            LiczbaNad(ib, s.Efekt);
            Zraniony(b);
        }
        b.Mana = std::min(b.Mana, b.ManaMax());
        break;
    case Kod::Atak:
        if (s.Obrazenia == -1) {
            NapisNad(ib, " UNIK!");
            w.Dzwiek(kDzwiekUnik);
            // Nothing landed, so the record of a minimum hit and the base damage are dropped; a
            // block does the same.
            s.Musniecie = 0;
            s.ObrazeniaBazowe = 0;
        } else if (s.Obrazenia == 0) {
            NapisNad(ib, " BLOK!");
            b.WalkaKlatka = 1;
            w.Dzwiek(kDzwiekBlok);
            s.Musniecie = 0;
            s.ObrazeniaBazowe = 0;
        } else {
            if (s.Efekt == -2) {
                s.NapisWalki = "KRYTYCZNY CIOS!";
            }
            b.WalkaKlatka = 2;
            // Capped so that life ends at exactly 0, the value the end check looks for, and so
            // that the number shows the real loss.
            s.Obrazenia = std::min(s.Obrazenia, b.Zycie);
            b.Zycie -= s.Obrazenia;
            LiczbaNad(ib, s.Obrazenia);
            Kolory(kKolorStraty);
            w.Dzwiek(kDzwiekCiach);
            // Whoever falls does not strike back.
            if (b.Zycie < 1) {
                s.Kontra = 0;
            }
            b.Splash = 0;
        }
        break;
    case Kod::Obrona: // 21 here is the counter-hit on the attacker
        // Removes the number of the attack just made, so the counter-hit's number stands alone.
        WyczyscLiczby();
        a.WalkaKlatka = 2;
        s.Kontra = std::min(s.Kontra, a.Zycie);
        a.Zycie -= s.Kontra;
        LiczbaNad(ia, s.Kontra);
        w.Dzwiek(kDzwiekCiach);
        Kolory(kKolorStraty);
        a.Splash = 0;
        break;
    default:
        break;
    }

    // Reached by every code, so a death from a blow, a spell, a counter-hit or a turn effect is
    // caught in one place.
    SprawdzKoniec();
}

// Callers put the machine into Czekanie first, because an effect or a death found here replaces
// that phase.
void NastepnaTura(TWyjscieWalki& w) {
    TStanWalki& s = StanWalki;
    if (!JestWalka(Przeciwnik)) {
        return;
    }
    s.PokazRzuty = -1;
    s.Musniecie = 0;
    // Tura still names the side that has just acted, so the main row returns as soon as the hero's
    // turn ends.
    if (s.Tura == 1) {
        UstawMenuWalki(0);
    }
    WyczyscLiczby();

    s.Tura = s.Tura == 1 ? 2 : 1;
    // The indices must be renewed after the swap and before a and b are bound, or the effects
    // would strike the wrong side.
    UstalWalczacych();
    const int ia = s.Aktywny;
    TPostac& a = P(ia);
    TPostac& b = P(s.Bierny);

    if (a.Mana < a.ManaMax()) {
        ++a.Mana;
    }
    Zdejmij(a, Status::Obrona); // a guard lasts until the guard's next turn
    // b has just finished its turn and goes back to the resting pose, unless it is guarding.
    if (!Ma(b, Status::Obrona)) {
        b.WalkaKlatka = 0;
    }

    // Three percent of the maximum: 100 gives 3, 80 gives 2.4 and so 2. For 10 it rounds to 0,
    // which both effects below raise to 1.
    const int procent = static_cast<int>(RoundHalfEven(0.03 * a.ZycieMax()));
    // Regeneration runs before the poison and can therefore keep a figure alive: at 2 life with 3
    // percent worth 3, it goes to 5 and back to 2.
    if (Ma(a, Status::Regeneracja) && a.Zycie < a.ZycieMax()) {
        a.WalkaKlatka = 0;
        Przejdz(Faza::EfektTury);
        s.CzasFazy = 24;
        s.NapisWalki = std::string(NazwaKodu(Kod::Regeneracja)) + "!";
        s.Efekt = std::min(std::max(procent, 1), a.ZycieMax() - a.Zycie);
        a.Zycie += s.Efekt;
        Kolory(kKolorZysku);
        LiczbaNad(ia, s.Efekt);
    }
    // With both effects the poison acts last, and its message and number stay.
    if (Ma(a, Status::TrupiJad)) {
        a.WalkaKlatka = 2;
        Przejdz(Faza::EfektTury);
        s.CzasFazy = 24;
        s.NapisWalki = std::string(NazwaKodu(Kod::TrupiJad)) + "!";
        s.Efekt = std::min(std::max(procent, 1), a.Zycie);
        a.Zycie -= s.Efekt;
        Kolory(kKolorStraty);
        LiczbaNad(ia, s.Efekt);
    }
    // The poison may have taken the last life, and no action follows that would notice it.
    ZastosujAkcje(w, kTylkoKoniec);
}

// Gives each code from 0 to 21 a weight and takes the heaviest: 0 to 9 are spells, 10 to 19 items,
// 20 the attack and 21 the guard. Within a code the rules run from top to bottom and later ones
// override earlier ones, so their order is part of the result.
int WybierzAkcje() {
    const TStanWalki& s = StanWalki;
    if (!JestWalka(s.Aktywny)) {
        return Kod::Atak;
    }
    const TPostac& a = P(s.Aktywny);
    const TPostac& b = P(s.Bierny);
    std::array<std::uint8_t, 22> w{};
    auto ustaw = [&w](int i, int v) { w[static_cast<std::size_t>(i)] = Bajt(v); };
    auto wag = [&w](int i) { return static_cast<int>(w[static_cast<std::size_t>(i)]); };
    auto czar = [&a](int n) { return a.Czary[static_cast<std::size_t>(n)] > 0; };
    auto przedmiot = [&a](int n) { return a.Przedmioty[static_cast<std::size_t>(n)] > 0; };
    const int zycieA = a.Zycie;
    const int omB = b.ObrazeniaMax();
    const int zA = a.ZycieMax();
    const int zB = b.ZycieMax();
    const bool chaos = Ma(a, Status::PierscienChaosu);

    // Spells on itself.
    ustaw(0, Random(7) + 3);
    if (Ma(a, Status::Regeneracja)) ustaw(0, 0);
    if (Ma(a, Status::TrupiJad)) ustaw(0, wag(0) * 2);
    if (!czar(0)) ustaw(0, 0);
    // Most spells fail under PierscienChaosu, so their weight drops to a third: 8 becomes 2.
    if (chaos) ustaw(0, wag(0) / 3);

    ustaw(1, Random(6) + 4);
    if (Ma(a, Status::PierscienAtaku)) ustaw(1, 9);
    if (Ma(a, Status::SilaSmoka)) ustaw(1, 0);
    if (Ma(a, Status::PochlaniaczSil)) ustaw(1, wag(1) * 2);
    if (!czar(1)) ustaw(1, 0);
    if (chaos) ustaw(1, wag(1) / 3);

    ustaw(2, Random(6) + 4);
    if (zycieA < omB / 2) ustaw(2, 9);
    // One point less while spell 1 is still to be cast, which leans the choice towards strength
    // before skin.
    if (czar(1) && !Ma(a, Status::SilaSmoka)) ustaw(2, wag(2) - 1);
    // An opponent whose best blow exceeds this figure's full life makes protection urgent: 11
    // beats the attack's highest weight of 9.
    if (zA < omB) ustaw(2, 11);
    if (Ma(a, Status::KamiennaSkora)) ustaw(2, 0);
    if (Ma(a, Status::Delikatnosc)) ustaw(2, wag(2) * 2);
    if (!czar(2)) ustaw(2, 0);
    if (chaos) ustaw(2, wag(2) / 3);

    ustaw(3, 0);
    // Cleansing is worth the sum of what it would lift: TrupiJad and Delikatnosc together make 5.
    // PierscienChaosu adds 4 here and does not divide the weight.
    if (Ma(a, Status::TrupiJad)) ustaw(3, wag(3) + 2);
    if (Ma(a, Status::PochlaniaczSil)) ustaw(3, wag(3) + 3);
    if (Ma(a, Status::Delikatnosc)) ustaw(3, wag(3) + 3);
    if (Ma(a, Status::PierscienChaosu)) ustaw(3, wag(3) + 4);
    if (Ma(a, Status::PierscienMroku)) ustaw(3, wag(3) + 3);
    if (Ma(a, Status::AmuletSkazy)) ustaw(3, wag(3) + 4);
    if (!czar(3)) ustaw(3, 0);

    // Spells on the opponent.
    ustaw(4, Random(6) + 6);
    // When the opponent's life is below the caster's mind, one hit may finish him, so 6 to 11
    // becomes 12 to 22.
    if (b.Zycie < a.RealUmysl()) ustaw(4, wag(4) * 2);
    if (!czar(4)) ustaw(4, 0);

    ustaw(5, Random(7) + 3);
    if (Ma(b, Status::TrupiJad)) ustaw(5, 0);
    if (Ma(b, Status::Regeneracja)) ustaw(5, wag(5) * 2);
    if (!czar(5)) ustaw(5, 0);
    if (chaos) ustaw(5, wag(5) / 3);

    ustaw(6, Random(6) + 4);
    if (zycieA < omB / 2) ustaw(6, 9);
    if (Ma(b, Status::PierscienAtaku)) ustaw(6, wag(6) + 1);
    if (zA < omB) ustaw(6, 11);
    if (Ma(b, Status::PochlaniaczSil)) ustaw(6, 0);
    if (Ma(b, Status::SilaSmoka)) ustaw(6, wag(6) * 2);
    if (!czar(6)) ustaw(6, 0);
    if (chaos) ustaw(6, wag(6) / 3);

    ustaw(7, Random(6) + 4);
    if (czar(6) && !Ma(b, Status::PochlaniaczSil)) ustaw(7, wag(7) - 1);
    if (Ma(b, Status::Delikatnosc)) ustaw(7, 0);
    if (Ma(b, Status::KamiennaSkora)) ustaw(7, wag(7) * 2);
    if (!czar(7)) ustaw(7, 0);
    if (chaos) ustaw(7, wag(7) / 3);

    ustaw(8, 0);
    // The counterpart of code 3: it adds up the opponent's strengthening effects that the spell
    // would strip.
    if (Ma(b, Status::Regeneracja)) ustaw(8, wag(8) + 2);
    if (Ma(b, Status::SilaSmoka)) ustaw(8, wag(8) + 3);
    if (Ma(b, Status::KamiennaSkora)) ustaw(8, wag(8) + 3);
    if (Ma(b, Status::PierscienAtaku)) ustaw(8, wag(8) + 3);
    if (Ma(b, Status::AmuletUniku)) ustaw(8, wag(8) + 3);
    if (Ma(b, Status::AmuletKontry)) ustaw(8, wag(8) + 3);
    if (!czar(8)) ustaw(8, 0);

    ustaw(9, Random(6) + 6);
    if (zycieA < Procent(75, zA)) ustaw(9, wag(9) + Random(10));
    // Replaces the bonus just added. Below 55 percent of life the drain weighs 20, and 40 if the
    // opponent is also nearly beaten.
    if (zycieA < Procent(55, zA)) ustaw(9, 20);
    if (b.Zycie < a.RealUmysl()) ustaw(9, wag(9) * 2);
    if (!czar(9)) ustaw(9, 0);

    // Items.
    ustaw(10, 0);
    // Outweighs code 14 between 25 and 50 percent of life, 22 to 21; below 25 percent code 14
    // rises to 23 and comes first.
    if (zycieA < Procent(55, zA)) ustaw(10, 22);
    if (!przedmiot(0)) ustaw(10, 0);

    ustaw(11, Random(11) + 2);
    // Combines well with strength already active, hence the fixed 12; a ring that is already
    // working brings the weight to 0.
    if (Ma(a, Status::SilaSmoka)) ustaw(11, 12);
    if (Ma(a, Status::PierscienAtaku)) ustaw(11, 0);
    if (!przedmiot(1)) ustaw(11, 0);

    ustaw(12, 0); // AMULET UKOJENIA only stands in for a spell the mana does not cover

    ustaw(13, Random(8) + 5);
    if (Ma(a, Status::AmuletKontry)) ustaw(13, 0);
    if (!przedmiot(3)) ustaw(13, 0);

    ustaw(14, 0);
    if (zycieA < Procent(50, zA)) ustaw(14, 21);
    if (zycieA < Procent(25, zA)) ustaw(14, 23);
    if (!przedmiot(4)) ustaw(14, 0);

    ustaw(15, 0); // MIKSTURA MANY likewise

    ustaw(16, Random(7) + 7);
    if (zycieA < b.RealUmysl()) ustaw(16, Random(4) + 10);
    if (Ma(b, Status::PierscienChaosu)) ustaw(16, 0);
    if (!przedmiot(6)) ustaw(16, 0);

    ustaw(17, Random(11) + 2);
    if (zycieA < omB / 2) ustaw(17, Random(4) + 9);
    if (zA < omB) ustaw(17, Random(2) + 11);
    if (Ma(a, Status::AmuletUniku)) ustaw(17, 0);
    if (!przedmiot(7)) ustaw(17, 0);

    ustaw(18, Random(8) + 5);
    if (zycieA < omB / 2) ustaw(18, Random(4) + 9);
    if (zA < omB) ustaw(18, Random(2) + 11);
    if (Ma(b, Status::PierscienMroku)) ustaw(18, 0);
    if (!przedmiot(8)) ustaw(18, 0);

    ustaw(19, 0);
    if (b.Zycie > Procent(50, zB)) ustaw(19, Random(18));
    // The nearer the opponent is to full life, the heavier: nothing up to 50 percent, 0 to 17
    // above that, a flat 18 above 90.
    if (b.Zycie > Procent(90, zB)) ustaw(19, 18);
    if (Ma(b, Status::AmuletSkazy)) ustaw(19, 0);
    if (!przedmiot(9)) ustaw(19, 0);

    // Actions.
    ustaw(20, Random(9) + 1);
    ustaw(21, 0);
    // Guarding pays when time works for this side: it regenerates and strikes back while the
    // opponent is poisoned. Otherwise the weight stays 0 and the guard is not chosen.
    if (Ma(a, Status::Regeneracja) && Ma(a, Status::AmuletKontry) && Ma(b, Status::TrupiJad)) ustaw(21, 5);

    int c = Kod::Atak;
    // A spell that has to be given up gets weight 0, and the next pass tries the next heaviest
    // code. If the third pass also ends that way, the attack remains.
    for (int przebieg = 0; przebieg < 3; ++przebieg) {
        // The heaviest weight; a tie goes to the higher code.
        int wybor = -1;
        int najwieksza = 0;
        for (int i = 21; i >= 0; --i) {
            if (wag(i) > najwieksza) {
                najwieksza = wag(i);
                wybor = i;
            }
        }
        if (wybor < 0) {
            continue;
        }
        // Items, the attack and the guard cost no mana, so the choice stands; the weights do not
        // change and further passes repeat it.
        if (wybor >= Kod::PierwszyPrzedmiot) {
            c = wybor;
            continue;
        }
        // A spell the mana does not cover: restore the mana first, or attack.
        const int koszt = KosztMany[static_cast<std::size_t>(wybor)];
        const bool brakMany = a.Mana < koszt;
        if (!brakMany) {
            c = wybor;
        } else if (przedmiot(2)) {
            c = Kod::AmuletUkojenia;
        } else if (przedmiot(5)) {
            c = Kod::MiksturaMany;
        } else {
            c = Kod::Atak;
        }
        // If even full mana would not cover the cost, restoring it would waste a turn.
        if (a.ManaMax() < koszt) {
            c = Kod::Atak;
        }
        if (c == Kod::Atak) {
            ustaw(wybor, 0);
        }
        // Below a tenth of its life the figure strikes at once and does not spend the turn on
        // mana.
        if ((c == Kod::AmuletUkojenia || c == Kod::MiksturaMany) && zycieA < Procent(10, zA)) {
            c = Kod::Atak;
        }
    }
    return c;
}
