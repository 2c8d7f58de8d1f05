/*
 * Runs the buildings where the hero spends gold: it fills four offer slots from the building's
 * type and variant, prices them, describes them as rows and carries out the purchase.
 * WejdzDoUslugi sets the type and level and calls UstawOferty; UstalCeny then sets prices and
 * empties slots that have nothing more to give, and KupOferte acts on the slot chosen in
 * WybranaOferta. Offers are catalogue codes plus one, so 0 can mean an empty slot. The limits on
 * spells and items follow the flags of the extras already bought.
 */
#include "towns/usluga.h"

#include <algorithm>
#include <cstddef>

#include "characters/katalog.h"
#include "characters/postac.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "persistence/zapis.h"
#include "world/krok.h"
#include "world/mapa.h"
#include "world/sciezka.h"

TStanUslugi StanUslugi;

namespace {

// Offer codes (catalogue code + 1) of the services.
constexpr int kNocleg = KodOferty(Kod::Nocleg);                   // 29
constexpr int kTrening = KodOferty(Kod::Trening);                 // 30
constexpr int kPrzyspieszenie = KodOferty(Kod::Przyspieszenie);   // 31
constexpr int kSpecjalizacja = KodOferty(Kod::Specjalizacja);     // 32
constexpr int kNaprawaBroni = KodOferty(Kod::NaprawaBroni);       // 33
constexpr int kNaprawaZbroi = KodOferty(Kod::NaprawaZbroi);       // 34
constexpr int kUlepszenieBroni = KodOferty(Kod::UlepszenieBroni); // 35
constexpr int kUlepszenieZbroi = KodOferty(Kod::UlepszenieZbroi); // 36
// The island codes must stay consecutive: JestWyspa tests the range, and a purchase uses the
// distance from this code to find both the arrival field and the land.
constexpr int kPierwszaWyspa = KodOferty(Kod::WyspaZmorianow);    // 37
constexpr int kOstatniaWyspa = KodOferty(Kod::WyspaDemonow);      // 42
constexpr int kMapaSwiata = KodOferty(Kod::MapaSwiata);           // 43
constexpr int kBystreOko = KodOferty(Kod::BystreOko);             // 44
constexpr int kMagicznyPlecak = KodOferty(Kod::MagicznyPlecak);   // 45
constexpr int kMagicznaKsiega = KodOferty(Kod::MagicznaKsiega);   // 46
// The four elixirs must also stay consecutive, because CechaEliksiru picks the attribute by the
// distance from this code.
constexpr int kEliksirAtaku = KodOferty(Kod::EliksirAtaku);       // 47
constexpr int kEliksirDucha = KodOferty(Kod::EliksirDucha);       // 50
constexpr int kSzostyZmysl = KodOferty(Kod::SzostyZmysl);         // 51

// BIBLIOTEKA offers by variant 0..14: spell slot + 1 (KUPIEC: item slot + 11); 0 empty.
constexpr std::array<std::array<std::uint8_t, kLiczbaOfert>, 15> kKsiegozbior{{
    {1, 6, 2, 7},
    {1, 6, 3, 8},
    {1, 6, 4, 9},
    {1, 6, 5, 10},
    {1, 2, 3, 4},
    {6, 7, 8, 9},
    {4, 9, 5, 10},
    {3, 8, 2, 7},
    {3, 8, 4, 9},
    {1, 6, 4, 8},
    {1, 6, 5, 3},
    {1, 6, 9, 10},
    {2, 7, 4, 8},
    {1, 6, 5, 0},
    {2, 7, 4, 9},
}};

// Each of the first five harbours sails to the other four islands; harbour 5 to WYSPA DEMONÓW.
constexpr std::array<std::array<std::uint8_t, kLiczbaOfert>, 6> kRejsy{{
    {38, 39, 40, 41},
    {37, 39, 40, 41},
    {37, 38, 40, 41},
    {37, 38, 39, 41},
    {37, 38, 39, 40},
    {42, 0, 0, 0},
}};

// The extra by CENTRUM variant: 0..2, 3..4, 5..6, 7..8, 9, 10 and above.
constexpr int DodatekCentrum(int wariant) {
    if (wariant <= 2) return kBystreOko;
    if (wariant <= 4) return kMapaSwiata;
    if (wariant <= 6) return kMagicznaKsiega;
    if (wariant <= 8) return kMagicznyPlecak;
    if (wariant == 9) return kSpecjalizacja;
    return kSzostyZmysl;
}

// The bought-flag of an extra, 0 for any other offer.
constexpr std::uint8_t BitDodatku(int oferta) {
    // The callers also use a non-zero result as the test for an extra. Specjalizacja has no flag
    // here, since it is kept on the hero, and so gets its own branches.
    switch (oferta) {
    case kMapaSwiata:
        return FlagiZapisu::MapaSwiata;
    case kBystreOko:
        return FlagiZapisu::BystreOko;
    case kMagicznyPlecak:
        return FlagiZapisu::MagicznyPlecak;
    case kMagicznaKsiega:
        return FlagiZapisu::MagicznaKsiega;
    case kSzostyZmysl:
        return FlagiZapisu::SzostyZmysl;
    default:
        return 0;
    }
}

constexpr bool JestCzaremOferta(int o) {
    return o >= 1 && o <= 10;
}
constexpr bool JestPrzedmiotemOferta(int o) {
    return o >= 11 && o <= 20;
}
constexpr bool JestWyspa(int o) {
    return o >= kPierwszaWyspa && o <= kOstatniaWyspa;
}
constexpr bool JestEliksirem(int o) {
    return o >= kEliksirAtaku && o <= kEliksirDucha;
}

TPostac& H() {
    return Postacie[kBohater];
}

// The attribute an elixir 47..50 raises.
std::uint8_t& CechaEliksiru(TPostac& h, int o) {
    // Returns a reference, so a purchase can raise the attribute in place. Any code outside the
    // first three falls to Umysl; callers check JestEliksirem first.
    switch (o - kEliksirAtaku) {
    case 0:
        return h.Ofensywa;
    case 1:
        return h.Defensywa;
    case 2:
        return h.Kondycja;
    default:
        return h.Umysl;
    }
}

// Kept apart from 0, which is a real price and is shown as free. The row, the status and the
// purchase each test for a negative price.
constexpr int kNieNaSprzedaz = -1; // a price that cannot be paid

int& Cena(int o) {
    return Ceny[static_cast<std::size_t>(o)];
}

std::string Liczba(long long n) {
    return std::to_string(n);
}

constexpr auto kBrakTowaru = "BRAK TOWARU!"_cp1250;

} // namespace

void UstawKupioneDodatki(std::uint8_t dodatki) {
    // Bits that are not extras are masked off, then both limits are derived from the result, so
    // flags and limits change together.
    KupioneDodatki = static_cast<std::uint8_t>(dodatki & FlagiZapisu::Dodatki);
    LimitPrzedmiotow = static_cast<std::uint8_t>(LimitPrzedmiotowDla(KupioneDodatki));
    LimitCzarow = static_cast<std::uint8_t>(LimitCzarowDla(KupioneDodatki));
}

// --- entering ------------------------------------------------------------------------------------

void WejdzDoUslugi(std::uint16_t pole, std::uint16_t slowo) {
    StanGry.RozmowaCzas = 0;
    Ekran = kEkranUsluga;
    // Type and level must be set before UstawOferty, which reads both.
    TypUslugi = RodzajWyzwalacza(slowo);
    PoziomUslugi = ParametrWyzwalacza(slowo);
    if (StanKroku.Lacza.Dzwiek) StanKroku.Lacza.Dzwiek(kDzwiekDrzwi);
    // Only these two types take the new adventure's level here. Centrum still needs the map's
    // variant to choose its extra, so UstawOferty replaces its level later.
    if ((TypUslugi == Usluga::Kowal || TypUslugi == Usluga::Alchemik) && NumerPrzygody > 0)
        PoziomUslugi = kPoziomNowejPrzygody;
    UstawOferty();
    TPostac& h = H();
    h.X = static_cast<float>(KolumnaPola(pole) * kBokPola + kSrodekSkarbu);
    h.Y = static_cast<float>(WierszPola(pole) * kBokPola + kSrodekPodPolem);
    // The hero has just been moved, so a path laid from the old position is dropped.
    Sciezka.Reset();
}

void UstawOferty() {
    // Slots are chosen as 1 to 4; 0 means nothing is chosen.
    WybranaOferta = 0;
    // Emptied first, so an unknown building type or a variant past the end of its table leaves
    // four empty slots.
    Oferty.fill(0);
    const int wariant = PoziomUslugi;
    switch (TypUslugi) {
    case Usluga::Kowal:
        Oferty = {kNaprawaBroni, kNaprawaZbroi, kUlepszenieBroni, kUlepszenieZbroi};
        break;
    case Usluga::Biblioteka:
    case Usluga::Kupiec:
        if (wariant < static_cast<int>(kKsiegozbior.size())) {
            // The library and the merchant share one table: spell codes 1..10 become item codes
            // 11..20 when shifted by ten, so entry 7 is offer 7 in the one and 17 in the other.
            const std::uint8_t przesuniecie = TypUslugi == Usluga::Kupiec ? 10 : 0;
            for (std::size_t n = 0; n < Oferty.size(); ++n) {
                const std::uint8_t o = kKsiegozbior[static_cast<std::size_t>(wariant)][n];
                // An empty entry must not be shifted: 0 + 10 would put spell offer 10 on a
                // merchant's shelf. Variant 13 has such an entry.
                Oferty[n] = o == 0 ? 0 : static_cast<std::uint8_t>(o + przesuniecie);
            }
        }
        break;
    case Usluga::Centrum:
        Oferty = {kNocleg, kTrening, kPrzyspieszenie, static_cast<std::uint8_t>(DodatekCentrum(wariant))};
        // The extra follows the variant the map gives; the limits follow the adventure.
        if (NumerPrzygody > 0) PoziomUslugi = kPoziomNowejPrzygody;
        break;
    case Usluga::Port:
        // For variants 0 to 4 the row leaves out code 37 + variant, the harbour's own island.
        if (wariant < static_cast<int>(kRejsy.size())) Oferty = kRejsy[static_cast<std::size_t>(wariant)];
        break;
    case Usluga::Alchemik:
        Oferty = {kEliksirAtaku, kEliksirAtaku + 1, kEliksirAtaku + 2, kEliksirDucha};
        break;
    default:
        break;
    }
}

// --- prices --------------------------------------------------------------------------------------

void UstalCeny() {
    // Works on Oferty in place: a slot emptied here stays empty until UstawOferty fills the slots
    // again. Prices are stored by offer code, not by slot. Spells, items, islands, extras and the
    // specialisation get no price here; their entries in Ceny are left as they are.
    const TPostac& h = H();
    const int poziom = PoziomUslugi;
    for (std::uint8_t& oferta : Oferty) {
        const int o = oferta;
        bool usun = false;
        if (o == kNocleg) {
            Cena(o) = 0;
        } else if (o == kTrening) {
            usun = h.Poziom >= kMaksPoziom;
            // The last matching rule wins: 5 at level 1 or below, 50 above it, and 500 in a new
            // adventure whatever the level.
            int cena = 5;
            if (poziom > 1) cena = 50;
            if (NumerPrzygody > 0) cena = 500;
            Cena(o) = cena;
        } else if (o == kPrzyspieszenie) {
            // The building's level is the ceiling for speed. Each step costs 25 more than the one
            // before: from speed 2 to 3 it is (2 + 1) * 25 = 75.
            usun = h.Szybkosc >= poziom;
            Cena(o) = (h.Szybkosc + 1) * 25;
        } else if (o == kSpecjalizacja) {
            usun = h.Specjalizacja;
        } else if (o == kNaprawaBroni || o == kNaprawaZbroi) {
            const int brak = o == kNaprawaBroni ? h.BronMax - h.Bron : h.ZbrojaMax - h.Zbroja;
            // With nothing missing the price is made unpayable rather than 0, which would read as
            // a free repair; the offer itself stays listed. A weapon at 14 of 20 costs 6.
            Cena(o) = brak == 0 ? kNieNaSprzedaz : brak; // one gold per missing level
        } else if (o == kUlepszenieBroni || o == kUlepszenieZbroi) {
            const int stan = o == kUlepszenieBroni ? h.BronMax : h.ZbrojaMax;
            // A level is a byte: a building whose limit lies beyond 255 stops there.
            usun = stan >= std::min(5 * poziom, 255);
            // The price follows the level being bought: going from 9 to 10 costs 50.
            Cena(o) = (stan + 1) * 5;
        } else if (BitDodatku(o) != 0) {
            usun = (KupioneDodatki & BitDodatku(o)) != 0;
        } else if (JestEliksirem(o)) {
            const int b = CechaEliksiru(Postacie[kBohater], o);
            // The same byte ceiling as for the upgrades, with ten points for each building level.
            // Raising 9 to 10 costs 40.
            usun = b >= std::min(10 * poziom, 255);
            Cena(o) = (b + 1) * 4;
        }
        // The loop variable is a reference, so this empties the slot itself.
        if (usun) oferta = 0;
    }
}

// --- the rows ------------------------------------------------------------------------------------

namespace {

int IkonaOferty(int o) {
    // Repairs and upgrades share one picture, and so do the islands. The remaining extras and
    // elixirs are shifted by ten, 44 giving 34; what is left uses its catalogue code.
    if (o == kTrening) return 26;
    if (o >= kNaprawaBroni && o <= kUlepszenieZbroi) return 32;
    if (JestWyspa(o)) return 33;
    if (o == kMapaSwiata) return 29;
    if (o >= kBystreOko && o <= kSzostyZmysl) return o - 10; // 34..41
    return o - 1;                                            // spells, items, 29, 31, 32
}

std::string NazwaOferty(int o) {
    // Codes 21..28 are not offered by any building here, so they are stopped before the catalogue
    // lookup.
    if ((o >= 1 && o <= 20) || (o >= kNocleg && o <= kSzostyZmysl))
        return std::string(NazwaKodu(KodZOferty(o)));
    return "???";
}

std::string TekstCeny(int cena) {
    if (cena < 0) return "CENA: BRAK";
    if (cena == 0) return "CENA: DARMO";
    return "CENA: " + Liczba(cena);
}

std::string TekstStanu(int o) {
    // CechaEliksiru needs a hero it may change, so the elixir line below goes to Postacie directly
    // instead of through this const reference.
    const TPostac& h = H();
    const int poziom = PoziomUslugi;
    if (JestCzaremOferta(o))
        return "ILOŚĆ: "_cp1250.str() + Liczba(h.Czary[static_cast<std::size_t>(o - 1)]) + "/" +
               Liczba(LimitCzarow);
    if (JestPrzedmiotemOferta(o))
        return "ILOŚĆ: "_cp1250.str() + Liczba(h.Przedmioty[static_cast<std::size_t>(o - 11)]) + "/" +
               Liczba(LimitPrzedmiotow);
    if (JestWyspa(o)) return "TRANSPORT";
    if ((o >= kMapaSwiata && o <= kMagicznaKsiega) || o == kSzostyZmysl) return "DODATEK";
    if (JestEliksirem(o))
        return "POZIOM: " + Liczba(CechaEliksiru(Postacie[kBohater], o)) + "/" + Liczba(10 * poziom);
    switch (o) {
    case kNocleg:
        return "PUNKT STARTOWY";
    case kTrening:
        // Experience still missing to the next level; widened first so that the subtraction is
        // done in 64 bits.
        return "AWANS: " + Liczba(static_cast<long long>(h.Awans) - h.Doswiadczenie);
    case kPrzyspieszenie:
        return "POZIOM: " + Liczba(h.Szybkosc) + "/" + Liczba(poziom);
    case kSpecjalizacja:
        return "WZMOCNIENIE";
    case kNaprawaBroni:
        return "STAN: " + Liczba(h.Bron) + "/" + Liczba(h.BronMax);
    case kNaprawaZbroi:
        return "STAN: " + Liczba(h.Zbroja) + "/" + Liczba(h.ZbrojaMax);
    case kUlepszenieBroni:
        return "POZIOM: " + Liczba(h.BronMax) + "/" + Liczba(5 * poziom);
    case kUlepszenieZbroi:
        return "POZIOM: " + Liczba(h.ZbrojaMax) + "/" + Liczba(5 * poziom);
    default:
        return "...";
    }
}

} // namespace

TWierszOferty WierszOferty(int n) {
    TWierszOferty w;
    // A bad index and an empty slot give the same row, with only the sold-out text filled in.
    if (n < 0 || n >= kLiczbaOfert || Oferty[static_cast<std::size_t>(n)] == 0) {
        w.Cena = kBrakTowaru.str();
        return w;
    }
    const int o = Oferty[static_cast<std::size_t>(n)];
    w.Pusty = false;
    w.Ikona = IkonaOferty(o);
    w.Nazwa = NazwaOferty(o);
    w.Cena = TekstCeny(CenaOferty(o));
    w.Stan = TekstStanu(o);
    return w;
}

// --- the status line -----------------------------------------------------------------------------

std::optional<int> StanZakupu() {
    // No value means there is no offer to judge, which TekstStatusu shows as the hero's gold.
    if (WybranaOferta < 1 || WybranaOferta > kLiczbaOfert) return std::nullopt;
    const int o = Oferty[static_cast<std::size_t>(WybranaOferta - 1)];
    if (o == 0) return std::nullopt;
    const TPostac& h = H();
    const int cena = CenaOferty(o);
    // The first answer looks at money alone: -1 can be paid, 0 too little gold, 1 not for sale.
    // The branches below overwrite it, so a full stock is reported even to a hero who could not
    // pay.
    int s = cena < 0 ? 1 : (h.Zloto >= cena ? -1 : 0);
    if (JestCzaremOferta(o)) {
        const auto slot = static_cast<std::size_t>(o - 1);
        // The limit is tested before the mana, so a spell that fails both reports 2.
        if (h.Czary[slot] >= LimitCzarow)
            s = 2;
        else if (KosztMany[slot] > h.ManaMax())
            s = 5;
    } else if (JestPrzedmiotemOferta(o)) {
        if (h.Przedmioty[static_cast<std::size_t>(o - 11)] >= LimitPrzedmiotow) s = 3;
    } else if (o == kNaprawaBroni || o == kNaprawaZbroi) {
        // Replaces the 1 that the unpayable price gave with the more exact 4, nothing to repair.
        if ((o == kNaprawaBroni ? h.BronMax - h.Bron : h.ZbrojaMax - h.Zbroja) == 0) s = 4;
    } else if (JestWyspa(o)) {
        if (WymaganyPoziom(KodZOferty(o)) > h.Poziom) s = 6;
    }
    return s;
}

std::string TekstStatusu(std::optional<int> stan) {
    // No value, -1 and 0 all end in the default, so a hero short of gold sees how much he has.
    switch (stan.value_or(-1)) {
    case 1:
        return "USŁUGA NIEDOSTĘPNA!"_cp1250.str();
    case 2:
    case 3:
        return "MAKSYMALNA ILOŚĆ!"_cp1250.str();
    case 4:
        return "BRAK USZKODZEŃ!"_cp1250.str();
    case 5:
        return "ZA MAŁO MANY!"_cp1250.str();
    case 6:
        return "ZA NISKI POZIOM!"_cp1250.str();
    default:
        return "TWOJE ZŁOTO: "_cp1250.str() + Liczba(H().Zloto);
    }
}

// --- buying --------------------------------------------------------------------------------------

void KupOferte(TWyjscieUslugi& wy) {
    if (WybranaOferta < 1 || WybranaOferta > kLiczbaOfert) return;
    // An empty slot gives 0, which matches no branch below, so it ends with the error sound and no
    // purchase.
    const int o = Oferty[static_cast<std::size_t>(WybranaOferta - 1)];
    // Read before anything changes: lodging pays this amount and training turns it into
    // experience.
    const int p = CenaOferty(o);
    TPostac& h = H();

    // 1. What cannot be paid for (nothing to repair included).
    if (p < 0 || h.Zloto < p) {
        wy.Dzwiek(kDzwiekError);
        return;
    }

    // 2.
    bool kupione = true;
    // Each branch either applies its effect or clears kupione, and payment waits until after them.
    // The limits are checked again here because StanZakupu only reports and does not stop a
    // purchase.
    if (JestCzaremOferta(o)) {
        const auto slot = static_cast<std::size_t>(o - 1);
        if (h.ManaMax() < KosztMany[slot] || h.Czary[slot] >= LimitCzarow)
            kupione = false;
        else
            ++h.Czary[slot];
    } else if (JestPrzedmiotemOferta(o)) {
        const auto slot = static_cast<std::size_t>(o - 11);
        if (h.Przedmioty[slot] >= LimitPrzedmiotow)
            kupione = false;
        else
            ++h.Przedmioty[slot];
    } else if (JestWyspa(o)) {
        if (h.Poziom < WymaganyPoziom(KodZOferty(o))) {
            kupione = false;
        } else {
            wy.Zanikaj(0, 0, 0);
            // Arrival fields are numbered from 1 in island order: offer 39 asks for number 3.
            const std::uint16_t pole = Mapa.Transporter(static_cast<std::uint8_t>(o - kPierwszaWyspa + 1));
            Ekran = kEkranMapa;
            Tryb = kTrybSwiat;
            // The arrival may lie on the other map: the hero goes with it.
            h.MapaTyp = AktywnaMapa;
            h.X = static_cast<float>(KolumnaPola(pole) * kBokPola + kSrodekPostaci);
            h.Y = static_cast<float>(WierszPola(pole) * kBokPola + kSrodekPostaci);
            Sciezka.Reset();
            // Lands run parallel to the island codes, offer 39 being kKrainaLas + 2. The land is
            // set before the music call, which takes no argument.
            Kraina = static_cast<std::uint8_t>(kKrainaLas + (o - kPierwszaWyspa));
            wy.MuzykaKrainy();
        }
    } else if (BitDodatku(o) != 0) {
        KupioneDodatki = static_cast<std::uint8_t>(KupioneDodatki | BitDodatku(o));
        // The two limits are written here as plain numbers, while UstawKupioneDodatki derives them
        // from the flags; a change to one place has to be matched in the other.
        if (o == kMagicznyPlecak) LimitPrzedmiotow = 20;
        if (o == kMagicznaKsiega) LimitCzarow = 30;
    } else if (JestEliksirem(o)) {
        std::uint8_t& b = CechaEliksiru(h, o);
        // No ceiling is tested here. UstalCeny empties an offer that has reached its limit, so it
        // must run between purchases; the speed and upgrade cases below rest on the same rule.
        b = static_cast<std::uint8_t>(b + 1);
    } else {
        switch (o) {
        case kNocleg:
            // Payment and the new home cell come before ZapiszBohatera, so the hero is already
            // charged and has this place as his starting point when the save is called.
            h.Zloto -= p;
            h.MacierzX = static_cast<std::uint8_t>(KomorkaPiksela(h.X));
            h.MacierzY = static_cast<std::uint8_t>(KomorkaPiksela(h.Y));
            wy.ZapiszBohatera();
            wy.Zanikaj(0, 0, 0);
            Ekran = kEkranMapa;
            Tryb = kTrybSwiat;
            h.Zdrowie = 100;
            // Sent after the health is restored, so the state that goes out is the new one.
            LaczaPostaci::WyslijStanBohatera();
            break;
        case kTrening:
            // Five points of experience for each gold piece: a price of 50 gives 250.
            h.Doswiadczenie += 5 * p;
            break;
        case kPrzyspieszenie:
            h.Szybkosc = static_cast<std::uint8_t>(h.Szybkosc + 1);
            break;
        case kSpecjalizacja:
            h.Specjalizacja = true;
            LaczaPostaci::WyslijStanBohatera();
            break;
        case kNaprawaBroni:
            h.Bron = h.BronMax;
            break;
        case kNaprawaZbroi:
            h.Zbroja = h.ZbrojaMax;
            break;
        case kUlepszenieBroni:
            // Both the maximum and the present level go up, so the damage stays the same: 14 of 20
            // becomes 15 of 21, and a repair still costs 6.
            h.BronMax = static_cast<std::uint8_t>(h.BronMax + 1);
            h.Bron = static_cast<std::uint8_t>(h.Bron + 1);
            break;
        case kUlepszenieZbroi:
            h.ZbrojaMax = static_cast<std::uint8_t>(h.ZbrojaMax + 1);
            h.Zbroja = static_cast<std::uint8_t>(h.Zbroja + 1);
            break;
        default:
            kupione = false;
            break;
        }
    }

    // 3. Lodging has paid already and plays its own sound.
    if (o != kNocleg) {
        // A refused purchase costs nothing.
        if (kupione) {
            h.Zloto -= CenaOferty(o);
            wy.Dzwiek(kDzwiekMonety);
        } else {
            wy.Dzwiek(kDzwiekError);
        }
    }

    // 4.
    if (h.Doswiadczenie >= h.Awans) wy.Dzwiek(kDzwiekLvUp);
    h.PLevelUpTest();

    // 5.
    if (!kupione) return;
    if (o == kNocleg)
        wy.Dzwiek(kDzwiekSen);
    else if (o == kPrzyspieszenie || o == kSpecjalizacja || o == kUlepszenieBroni || o == kUlepszenieZbroi ||
             (o >= kMapaSwiata && o <= kSzostyZmysl))
        wy.Dzwiek(kDzwiekWybor);
    else if (o == kNaprawaBroni || o == kNaprawaZbroi)
        wy.Dzwiek(kDzwiekKowal);
    else if (JestWyspa(o))
        wy.Dzwiek(kDzwiekLeci);
}

// Gives the world step its way into a building and the save its access to the extras. Loading goes
// through UstawKupioneDodatki, so the limits are derived again from the stored flags.
void PodlaczUslugi() {
    StanKroku.Lacza.WejdzDoUslugi = [](std::uint16_t pole, std::uint16_t slowo) {
        WejdzDoUslugi(pole, slowo);
    };
    StanZapisu.Lacza.KupioneDodatki = [] { return KupioneDodatki; };
    StanZapisu.Lacza.UstawKupioneDodatki = [](std::uint8_t d) { UstawKupioneDodatki(d); };
}
