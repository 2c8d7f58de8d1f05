#include "autoplay/autogracz.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "autoplay/dziennik.h"
#include "autoplay/ocena_walki.h"
#include "characters/katalog.h"
#include "characters/postac.h"
#include "characters/walka.h"
#include "common/stan_gry.h"
#include "persistence/zapis.h"
#include "scenariusz/scenariusz.h"
#include "shell/menu.h"
#include "shell/opowiesc.h"
#include "shell/swiat_tik.h"
#include "shell/wejscie.h"
#include "towns/rozmowa.h"
#include "towns/usluga.h"
#include "world/krok.h"
#include "world/mapa.h"
#include "world/populacja.h"
#include "world/ruch.h"
#include "world/sciezka.h"
#include "world/zadanie.h"

namespace {

// --- what the screens show where -------------------------------------------------------------
constexpr int kMenuX = 320;
constexpr int kPrzyciskStartY = 222;          // "ROZPOCZNIJ GRĘ!" (button top 200, 44 high)
constexpr int kSlotX = 160, kSlotY = 216;     // slot 1
constexpr int kPoleImieniaY = 216;            // the name field
constexpr int kKlasaX = 204, kKlasaKrok = 77; // the class pictures' middles
constexpr int kKlasaY = 326;
constexpr int kYPrzyciskuWalki = 378; // the combat buttons' middle row
constexpr int kOfertaX = 329 + 27, kOfertaY = 64 + 27, kOfertaKrok = 86;
constexpr int kLeczenieX = 615 + 10, kLeczenieY = 47 + 10, kLeczenieKrok = 22;

// --- how the autoplayer plays ------------------------------------------------------------------
constexpr long kOkresWyboru = 90;             // frames between two choices of a target
constexpr long kOkresNawigacji = 30 * 60;     // the world's routes are read again once a minute
constexpr long kOkresPortalu = 30 * 10;       // the way to the last portal is looked for every ten seconds
constexpr int kZasiegPortalu = 100;           // cells around the hero where it is looked for
constexpr long kOkresPominiecia = 30 * 300;   // a target given up on is tried again after 5 minutes
constexpr int kZasiegPoszukiwan = 40;         // cells around the hero where monsters are looked at
constexpr double kSzansaGrind = 0.95;         // monsters fought for experience
constexpr double kSzansaZadania = 0.6;        // quest opponents
constexpr double kSzansaNiebezpieczna = 0.8;  // below this a monster's watch is avoided
constexpr int kZdrowieLeczenia = 60;          // heal on the map below this
constexpr int kMiksturyNaWalke = 3;           // life potions never drunk on the map
constexpr int kZdrowieWalki = 80;             // start no fight of choice below this
constexpr int kZdrowieNocleguZDala = 40;      // walk back to a far town centre below this
constexpr long kOkresZakupow = 30L * 60 * 20; // at most one shopping trip every 20 minutes
constexpr long kCierpliwosc = 30L * 60 * 5;   // one target is followed for five minutes at most
constexpr long kUstapPo = 30 * 15;            // standing this long, the hero makes way
constexpr long kUstapNa = 30 * 5;             // for this long
constexpr int kZasiegUstapienia = 6;          // cells around the hero looked at for open ground
constexpr long kDrgniecieDo = 30 * 10;        // in one cell longer than this, the hero stands

TPostac& H() {
    return Postacie[kBohater];
}
TPostac& P(int i) {
    return Postacie[static_cast<std::size_t>(i)];
}

TMiejsce MiejscePostaci(const TPostac& p) {
    return {p.MapaTyp, static_cast<std::uint8_t>(KomorkaPiksela(p.Y) & 0xFF),
            static_cast<std::uint8_t>(KomorkaPiksela(p.X) & 0xFF)};
}

int Odleglosc(TMiejsce a, TMiejsce b) {
    const int d = std::abs(a.Wiersz - b.Wiersz) + std::abs(a.Kolumna - b.Kolumna);
    return a.Mapa == b.Mapa ? d : d + 400;
}

bool Zywy(const TPostac& p) {
    return p.Klasa != 0 && p.Alfa > 0 && !UkrytaPostac(p);
}

bool Wrog(const TPostac& p) {
    return Zywy(p) && !p.Pozytyw;
}

bool Pomijany(const std::vector<int>& lista, int i) {
    return std::find(lista.begin(), lista.end(), i) != lista.end();
}

int Ile(const TPostac& h, int kod) {
    return Ilosc(h, kod);
}

bool JestMagiem(const TPostac& h) {
    return h.MacierzK == 2 || h.MacierzK == 4;
}

// The island the hero is on, 1..6, from the region the game has set for him.
int WyspaBohatera() {
    return Kraina >= kKrainaLas && Kraina <= kKrainaPieklo ? Kraina - kKrainaLas + 1 : 0;
}

} // namespace

TAutogracz::TAutogracz(Scenariusz& scenariusz, TDziennik& dziennik, TOpcjeAutogracza opcje)
    : s_(scenariusz), d_(dziennik), o_(std::move(opcje)) {}

void TAutogracz::wskazIKliknij(int x, int y, MouseButton przycisk) {
    if (std::getenv("AUTOPLAY_DEBUG"))
        std::fprintf(stderr,
                     "%ld click %d,%d b%d ekran %d hero %.0f,%.0f cel %.0f,%.0f ruch %d ww %d agr %d zdr %d "
                     "pasek %d cam %d,%d zamiar %s\n",
                     s_.Klatka(), x, y, static_cast<int>(przycisk), Ekran, H().X, H().Y, H().Cel.X, H().Cel.Y,
                     H().Ruch, H().WWalce, H().Agresor, H().Zdrowie, StanGry.PasekBoczny, Mapa.X, Mapa.Y,
                     zamiar_.c_str());
    s_.Mysz(x, y);
    klikCzeka_ = true;
    klikX_ = x;
    klikY_ = y;
    klikPrzycisk_ = przycisk;
    ostatniKlik_ = s_.Klatka();
}

bool TAutogracz::naEkranie(float px, float py, int& x, int& y) const {
    x = static_cast<int>(std::lround(px)) - Mapa.X;
    y = static_cast<int>(std::lround(py)) - Mapa.Y;
    return x >= 8 && x < 632 && y >= 75 && y < 400;
}

void TAutogracz::pomin(const TCel& cel) {
    switch (cel.Rodzaj) {
    case TRodzajCelu::Sklep:
        // This shopping trip goes on without that building.
        nieosiagalne_.push_back(cel.Miejsce);
        odwiedzone_.push_back(cel.Indeks);
        break;
    case TRodzajCelu::Skarb:
        pominieteSkarby_.push_back(cel.Indeks);
        break;
    default:
        if (cel.Indeks >= 0) pominiete_.push_back(cel.Indeks);
        break;
    }
}

bool TAutogracz::miejsceNaUstapienie(TMiejsce& wynik) const {
    const TMiejsce tu = MiejscePostaci(H());
    std::vector<TMiejsce> ludzie;
    for (int i = 2; i < kLiczbaPostaci; ++i) {
        const TPostac& p = P(i);
        const TMiejsce m = MiejscePostaci(p);
        if (Zywy(p) && m.Mapa == tu.Mapa && Odleglosc(tu, m) <= 3) ludzie.push_back(m);
    }
    if (ludzie.empty()) return false;
    // Open ground: the most free cells around, then the furthest from the people, then the nearest.
    int najlepszy = -1;
    for (int dw = -kZasiegUstapienia; dw <= kZasiegUstapienia; ++dw)
        for (int dk = -kZasiegUstapienia; dk <= kZasiegUstapienia; ++dk) {
            const int w = tu.Wiersz + dw, k = tu.Kolumna + dk;
            const int d = std::abs(dw) + std::abs(dk);
            if (d < 2 || d > kZasiegUstapienia || w < 1 || k < 1 || w >= kBokMapy - 1 || k >= kBokMapy - 1)
                continue;
            const TMiejsce m{tu.Mapa, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(k)};
            if (!nawigacja_.Wolne(m)) continue;
            int wolne = 0;
            for (int a = -1; a <= 1; ++a)
                for (int b = -1; b <= 1; ++b)
                    wolne += nawigacja_.Wolne({tu.Mapa, static_cast<std::uint8_t>(w + a),
                                               static_cast<std::uint8_t>(k + b)})
                                 ? 1
                                 : 0;
            int odLudzi = 1 << 10;
            for (const TMiejsce& l : ludzie)
                odLudzi = std::min(odLudzi, Odleglosc(l, m));
            const auto trasa = nawigacja_.Trasa(tu, m);
            if (trasa.empty() || trasa.size() > static_cast<std::size_t>(2 * kZasiegUstapienia)) continue;
            const int ocena = wolne * 1000 + std::min(odLudzi, 6) * 50 - d;
            if (ocena > najlepszy) {
                najlepszy = ocena;
                wynik = m;
            }
        }
    return najlepszy >= 0;
}

void TAutogracz::Krok() {
    if (puscPo_ > 0) {
        // The button is held: the hero walks at the mouse until it is let go.
        if (--puscPo_ == 0) {
            InputEvent e;
            e.kind = InputKind::MouseUp;
            e.button = MouseButton::Left;
            e.x = puscX_;
            e.y = puscY_;
            s_.Zdarzenie(e);
        }
        return;
    }
    if (klikCzeka_) {
        klikCzeka_ = false;
        s_.Wcisnij(klikX_, klikY_, klikPrzycisk_);
        czekaj_ = 1;
        return;
    }
    if (czekaj_ > 0) {
        --czekaj_;
        return;
    }
    if (Tryb == kTrybBrak) {
        menu();
        return;
    }
    if (Opowiesc == 2) {
        zamiar_ = "skip the story";
        wskazIKliknij(320, 240);
        czekaj_ = 5;
        return;
    }
    if (Opowiesc != 0 || Przejscie != 0 || Zanikanie || BlokadaKlatki > 0) return;
    switch (Ekran) {
    case kEkranMenu:
        s_.Klawisz(kZnakEscape);
        czekaj_ = 2;
        return;
    case kEkranWalka:
        walka();
        return;
    case kEkranUsluga:
        sklep();
        return;
    case kEkranMapa:
        mapa();
        return;
    default:
        wskazIKliknij(320, 240, MouseButton::Right);
        return;
    }
}

// --- the menu: a new hero in slot 1 ---------------------------------------------------------------
void TAutogracz::menu() {
    if (Ekran != kEkranMenu || s_.Klatka() < 3) return;
    switch (StanGry.MenuStan) {
    case 0:
        zamiar_ = "start a game";
        wskazIKliknij(kMenuX, kPrzyciskStartY);
        czekaj_ = 2;
        return;
    case 1:
        zamiar_ = "choose slot 1";
        wskazIKliknij(kSlotX, kSlotY);
        czekaj_ = 2;
        return;
    case 2:
        if (!imieGotowe_) {
            if (!StanGry.WpisImienia) {
                wpisane_ = 0;
                wskazIKliknij(kMenuX, kPoleImieniaY);
                czekaj_ = 2;
                return;
            }
            if (wpisane_ < o_.Imie.size()) {
                s_.Klawisz(o_.Imie[wpisane_++]);
                return;
            }
            s_.Klawisz(kZnakEnter);
            imieGotowe_ = true;
            czekaj_ = 2;
            return;
        }
        zamiar_ = "choose the class";
        wskazIKliknij(kKlasaX + kKlasaKrok * (o_.Klasa - 1), kKlasaY);
        czekaj_ = 3;
        return;
    default:
        wskazIKliknij(kMenuX, 240, MouseButton::Right);
        return;
    }
}

// --- fights -------------------------------------------------------------------------------------
void TAutogracz::walka() {
    const TStanWalki& w = StanWalki;
    if (w.FazaWalki != Faza::Czekanie || w.Tura != 1 || w.CzasFazy != 0 || Przeciwnik < 0) return;
    const TPostac& h = H();
    const TPostac& p = P(Przeciwnik);
    const int mikstury = Ile(h, Kod::MiksturaZycia);
    int chce = Kod::Atak;
    const TOcenaWalki ocena = OcenWalke(h, p, true, static_cast<std::uint32_t>(s_.Klatka()));
    const bool ognia = Ile(h, Kod::BlyskOgnia) > 0 && h.Mana >= KosztMany[Kod::BlyskOgnia];
    const bool jadu = Ile(h, Kod::TrupiJad) > 0 && h.Mana >= KosztMany[Kod::TrupiJad];
    const int sredniCios =
        (h.ObrazeniaMin() + h.ObrazeniaMax()) / 2 - (p.OdpornoscMin() + p.OdpornoscMax()) / 2;
    // The most the opponent can take off in its next turn: a full blow, or its fire.
    const int ogienWroga = Ile(p, Kod::BlyskOgnia) > 0 ? p.RealUmysl() + p.RealUmysl() / 2 : 0;
    const int zagrozenie = std::max(p.ObrazeniaMax() - h.OdpornoscMin(), ogienWroga);
    if ((h.Zycie * 100 < h.ZycieMax() * 35 || h.Zycie <= zagrozenie) && mikstury > 0 &&
        h.Zycie < h.ZycieMax() * 3 / 4) {
        chce = Kod::MiksturaZycia;
    } else if (ocena.SzansaWygranej < 0.2 && h.SzansaUcieczka(Przeciwnik) >= 30 &&
               h.Zycie * 2 < h.ZycieMax()) {
        chce = Kod::Ucieczka;
    } else if (ognia && h.RealUmysl() > std::max(1, sredniCios)) {
        chce = Kod::BlyskOgnia;
    } else if (jadu && (p.Statusy & Status::TrupiJad) == 0 && p.Zycie > 2 * std::max(1, sredniCios)) {
        // Poison eats a share of the opponent's life every turn: worth a turn in a long fight.
        chce = Kod::TrupiJad;
    }
    zamiar_ = "fight: action " + std::to_string(chce);
    // The list the action is on: the main row, the items or the spells.
    const int lista = JestPrzedmiotem(chce) ? 1 : JestCzarem(chce) ? 2 : 0;
    int kod = chce;
    if (w.RodzajMenu != lista)
        kod = w.RodzajMenu != 0 ? Kod::Wstecz : (lista == 1 ? Kod::Przedmioty : Kod::Czary);
    const auto& menu = w.MenuWalki;
    const auto it = std::find(menu.begin(), menu.end(), static_cast<std::uint8_t>(kod));
    if (it == menu.end()) {
        // Not on offer after all (no mana, none left): back to the main row, or a plain blow.
        kod = w.RodzajMenu != 0 ? Kod::Wstecz : Kod::Atak;
    }
    const auto t = std::find(menu.begin(), menu.end(), static_cast<std::uint8_t>(kod)) - menu.begin();
    const int n = static_cast<int>(menu.size()) - 1;
    wskazIKliknij(XPrzyciskuWalki(static_cast<int>(t), n) + 24, kYPrzyciskuWalki);
    czekaj_ = 1;
}

// --- shops ----------------------------------------------------------------------------------------
namespace {

// Gold never spent on gear: a passage there and one back (at most 40 each) must stay paid for, or
// a hero who sails off for a quest goal is left on that island without the fare home.
constexpr int kRezerwaNaRejs = 90;

// Whether the open shop offers the catalogue code `kod`.
bool WOfercie(int kod) {
    return std::any_of(Oferty.begin(), Oferty.end(),
                       [kod](std::uint8_t o) { return o != 0 && KodZOferty(o) == kod; });
}

// The price of the next step of a weapon or armour at the smith.
int CenaUlepszenia(int poziom) {
    return (poziom + 1) * 5;
}

// Whether one more of the offer is wanted (the shop itself says whether it can be had).
// `kowalUlepsza`: the smith of this island may still have better weapons and armour, so the gold
// they cost is kept back from training.
bool Chce(int oferta, const TPostac& h, int wyspaRejsu, bool kowalUlepsza) {
    const int kod = KodZOferty(oferta);
    const int zloto = h.Zloto;
    if (JestTransportem(kod)) return kod - Kod::PierwszyTransport + 1 == wyspaRejsu;
    switch (kod) {
    case Kod::NaprawaBroni:
        return h.Bron < h.BronMax;
    case Kod::NaprawaZbroi:
        return h.Zbroja < h.ZbrojaMax;
    case Kod::UlepszenieBroni:
        // Weapon and armour go up together: a bare hero loses to what he out-hits.
        return zloto >= CenaUlepszenia(h.BronMax) + kRezerwaNaRejs && h.BronMax <= h.ZbrojaMax + 2;
    case Kod::UlepszenieZbroi:
        return zloto >= CenaUlepszenia(h.ZbrojaMax) + kRezerwaNaRejs;
    case Kod::MiksturaZycia:
        return Ile(h, kod) < 8;
    case Kod::BlyskOgnia:
        return JestMagiem(h) && Ile(h, kod) < 15;
    case Kod::Regeneracja:
        return Ile(h, kod) < 5 && zloto >= 40;
    case Kod::Trening:
        // Training gets what is left once the gear and the fire charges are paid for.
        return zloto >= 150 + (kowalUlepsza ? CenaUlepszenia(h.BronMax) + CenaUlepszenia(h.ZbrojaMax) : 0) +
                            (JestMagiem(h) ? 100 : 0);
    case Kod::Przyspieszenie:
        return zloto >= 200;
    case Kod::EliksirAtaku:
    case Kod::EliksirObrony:
    case Kod::EliksirCiala:
    case Kod::EliksirDucha:
        return zloto >= 400;
    default:
        return false;
    }
}

} // namespace

void TAutogracz::sklep() {
    const TPostac& h = H();
    // Look at the offer row chosen on the frame before: buy it when the shop says it can be had.
    if (wierszSklepu_ >= 0) {
        const int n = wierszSklepu_;
        wierszSklepu_ = -1;
        const int oferta = Oferty[static_cast<std::size_t>(n)];
        const auto stan = StanZakupu();
        if (WybranaOferta == n + 1 && stan && *stan == -1 &&
            Chce(oferta, h, wyspaRejsu_, kowalPelny_ != WyspaBohatera())) {
            zamiar_ = "buy " + std::to_string(KodZOferty(oferta));
            s_.Wcisnij(kOfertaX, kOfertaY + kOfertaKrok * n);
            if (JestTransportem(KodZOferty(oferta))) wyspaRejsu_ = 0;
            czekaj_ = 1;
            return;
        }
        doKupienia_.erase(
            std::remove(doKupienia_.begin(), doKupienia_.end(), static_cast<std::uint8_t>(oferta)),
            doKupienia_.end());
    }
    if (std::find(odwiedzone_.begin(), odwiedzone_.end(), TypUslugi) == odwiedzone_.end())
        odwiedzone_.push_back(TypUslugi);
    if (TypUslugi == Usluga::Kowal) {
        // A smith that offers no better weapon or armour any more: gold can go to training.
        const bool ulepsza = WOfercie(Kod::UlepszenieBroni) || WOfercie(Kod::UlepszenieZbroi);
        kowalPelny_ = ulepsza ? 0 : WyspaBohatera();
    }
    if (TypUslugi == Usluga::Biblioteka) {
        bibliotekaBezOgnia_ = WOfercie(Kod::BlyskOgnia) ? 0 : WyspaBohatera();
    }
    for (int n = 0; n < kLiczbaOfert; ++n) {
        const std::uint8_t oferta = Oferty[static_cast<std::size_t>(n)];
        if (oferta == 0 || KodZOferty(oferta) == Kod::Nocleg) continue;
        if (std::find(doKupienia_.begin(), doKupienia_.end(), oferta) != doKupienia_.end() ||
            doKupienia_.empty()) {
            if (doKupienia_.empty()) {
                for (int m = 0; m < kLiczbaOfert; ++m)
                    if (Oferty[static_cast<std::size_t>(m)] != 0 &&
                        KodZOferty(Oferty[static_cast<std::size_t>(m)]) != Kod::Nocleg)
                        doKupienia_.push_back(Oferty[static_cast<std::size_t>(m)]);
                doKupienia_.push_back(0); // marks the list as made for this visit
            }
            if (!Chce(oferta, h, wyspaRejsu_, kowalPelny_ != WyspaBohatera())) {
                doKupienia_.erase(std::remove(doKupienia_.begin(), doKupienia_.end(), oferta),
                                  doKupienia_.end());
                continue;
            }
            wierszSklepu_ = n;
            s_.Mysz(kOfertaX, kOfertaY + kOfertaKrok * n);
            return;
        }
    }
    // Nothing more to buy: a night in the centre of a new town, then out.
    const int wyspa = WyspaBohatera();
    if (TypUslugi == Usluga::Centrum && (wyspaNoclegu_ != wyspa || h.Zdrowie < 100)) {
        for (int n = 0; n < kLiczbaOfert; ++n)
            if (KodZOferty(Oferty[static_cast<std::size_t>(n)]) == Kod::Nocleg) {
                wyspaNoclegu_ = wyspa;
                zamiar_ = "sleep";
                d_.Notatka(s_.Klatka(), "nocleg");
                wskazIKliknij(kOfertaX, kOfertaY + kOfertaKrok * n);
                doKupienia_.clear();
                czekaj_ = 3;
                return;
            }
    }
    doKupienia_.clear();
    wskazIKliknij(320, 240, MouseButton::Right);
    czekaj_ = 3;
}

// --- the map --------------------------------------------------------------------------------------
bool TAutogracz::lecz() {
    TPostac& h = H();
    if (h.Zdrowie >= kZdrowieLeczenia) return false;
    // The healing buttons, top to bottom: MIKSTURA ŻYCIA, MIKSTURA MANY, ZIOŁA ELFÓW, AMULET
    // UKOJENIA, REGENERACJA; they show while the hero stands at the end of his route.
    // The last few life potions are kept for fights: a strong opponent is not beaten without them.
    const std::array<int, 5> ile{std::max(0, h.Przedmioty[0] - kMiksturyNaWalke), h.Przedmioty[5],
                                 h.Przedmioty[4], h.Przedmioty[2], h.Czary[0]};
    int wybor = -1;
    if (ile[4] > 0 && h.Zdrowie >= 35) wybor = 4;
    for (const int k : {0, 2, 3, 1})
        if (wybor < 0 && ile[static_cast<std::size_t>(k)] > 0) wybor = k;
    if (wybor < 0) return false;
    const TVector2 koniec = Sciezka.CelFinal();
    if (std::fabs(h.X - koniec.X) + std::fabs(h.Y - koniec.Y) != 0.0f) {
        zamiar_ = "stop to heal";
        wskazIKliknij(320, 240, MouseButton::Right);
        return true;
    }
    zamiar_ = "heal";
    wskazIKliknij(kLeczenieX, kLeczenieY + kLeczenieKrok * wybor);
    czekaj_ = 1;
    return true;
}

bool TAutogracz::celAktualny(const TCel& cel) const {
    switch (cel.Rodzaj) {
    case TRodzajCelu::Rozmowa:
        return Zywy(P(cel.Indeks)) && P(cel.Indeks).Pozytyw;
    case TRodzajCelu::Atak:
        return Wrog(P(cel.Indeks));
    case TRodzajCelu::Skarb:
        return Skarby[static_cast<std::size_t>(cel.Indeks)].Zawartosc != ZawartoscSkarbu::Brak;
    case TRodzajCelu::Wejscie:
    case TRodzajCelu::Sklep:
        return true;
    default:
        return false;
    }
}

int TAutogracz::droga(TMiejsce m) {
    const TMiejsce tu = MiejscePostaci(H());
    if (koszty_.empty() || !(kosztyZ_ == tu) || kosztyNawigacji_ != nawigacjaOd_) {
        koszty_ = nawigacja_.Koszty(tu);
        kosztyZ_ = tu;
        kosztyNawigacji_ = nawigacjaOd_;
    }
    if (koszty_.empty()) return Odleglosc(tu, m);
    int d = koszty_[static_cast<std::size_t>(Wezel(m))];
    static constexpr int dw[4] = {-1, 1, 0, 0}, dk[4] = {0, 0, -1, 1};
    for (int i = 0; i < 4 && d < 0; ++i) {
        const int w = m.Wiersz + dw[i], k = m.Kolumna + dk[i];
        if (w < 0 || k < 0 || w >= kBokMapy || k >= kBokMapy) continue;
        const int obok = koszty_[static_cast<std::size_t>(
            Wezel({m.Mapa, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(k)}))];
        if (obok >= 0 && (d < 0 || obok + 1 < d)) d = obok + 1;
    }
    return d;
}

bool TAutogracz::celZadania(TCel& cel) {
    const TPostac& h = H();
    int najlepsza = 1 << 30;
    // Targets are weighed by the length of the way there, sea passages and crypt stairs
    // included: a goal across the sea is far even when it lies near on the map.
    // The goal already under way counts at half its way: two goals about as far as each other
    // would otherwise take turns as the hero walks, and neither gets done.
    const auto rozwaz = [&](TRodzajCelu r, int indeks, TMiejsce m, const std::string& opis) {
        int d = droga(m);
        if (d > 0 && r == cel_.Rodzaj && indeks == cel_.Indeks) d /= 2;
        if (d >= 0 && d < najlepsza) {
            najlepsza = d;
            cel = {r, indeks, m, opis};
        }
    };
    for (int i = 2; i < kLiczbaPostaci; ++i) {
        const TPostac& p = P(i);
        if (!Zywy(p) || Pomijany(pominiete_, i)) continue;
        if (p.Zadanie != 0) {
            const TZadanie& z = Zadania[p.Zadanie];
            const std::string q = "quest " + std::to_string(p.Zadanie);
            if (p.ZStarter) {
                const int dn = DialogNum(p);
                if ((dn == 1 || dn == 3) && p.Pozytyw)
                    rozwaz(TRodzajCelu::Rozmowa, i, MiejscePostaci(p), q + ": its giver");
                continue;
            }
            const int g = p.ZCel;
            if (g == 0 || z.Aktywnosc != StanZadania::Przyjete ||
                z.ZCelI[static_cast<std::size_t>(g)] >= z.ZCelL[static_cast<std::size_t>(g)])
                continue;
            if (!SpelniaWymagania(p)) continue;
            if (p.Pozytyw) {
                rozwaz(TRodzajCelu::Rozmowa, i, MiejscePostaci(p), q + ": talk to goal " + std::to_string(g));
            } else if (OcenWalke(h, p).SzansaWygranej >= kSzansaZadania) {
                rozwaz(TRodzajCelu::Atak, i, MiejscePostaci(p), q + ": beat goal " + std::to_string(g));
            } else {
                // An opponent he would beat rested: he rests first, where he is, instead of
                // turning to something else and leaving the quest for hours.
                // The rest is weighed by the way to the opponent, but taken where he stands.
                TPostac zdrowy = h;
                zdrowy.Zdrowie = 100;
                const int d = droga(MiejscePostaci(p));
                if (h.Zdrowie < 100 && OcenWalke(zdrowy, p).SzansaWygranej >= kSzansaZadania && d >= 0 &&
                    d < najlepsza) {
                    najlepsza = d;
                    cel = {TRodzajCelu::Odpoczynek, -1, MiejscePostaci(h),
                           q + ": rest before goal " + std::to_string(g)};
                }
            }
            continue;
        }
        // Kill goals: the first taken quest that counts this class.
        if (p.Pozytyw || p.Klasa > kLiczbaKlasBestiariusza) continue;
        for (int n = 1; n < kLiczbaZadan; ++n) {
            const TZadanie& z = Zadania[static_cast<std::size_t>(n)];
            if (z.Aktywnosc != StanZadania::Przyjete) continue;
            bool pasuje = false;
            for (int g = 1; g <= kLiczbaCelow && !pasuje; ++g) {
                const auto gi = static_cast<std::size_t>(g);
                pasuje = (z.ZCelW[gi] == RodzajCelu::Zabicia ||
                          (z.ZCelW[gi] == RodzajCelu::ZabiciaSpecjalnych && p.Specjalizacja)) &&
                         z.ZCelK[gi] == p.Klasa && z.ZCelI[gi] < z.ZCelL[gi];
            }
            if (!pasuje) continue;
            const int d = droga(MiejscePostaci(p));
            if (d >= 0 && d < najlepsza && OcenWalke(h, p).SzansaWygranej >= kSzansaGrind)
                rozwaz(TRodzajCelu::Atak, i, MiejscePostaci(p), "quest " + std::to_string(n) + ": kill goal");
            break;
        }
    }
    for (int i = 0; i < kLiczbaSkarbow; ++i) {
        const TSkarb& s = Skarby[static_cast<std::size_t>(i)];
        if (s.Zawartosc == ZawartoscSkarbu::Brak || s.Zadanie == 0 || s.ZCel == 0 ||
            Pomijany(pominieteSkarby_, i))
            continue;
        const TZadanie& z = Zadania[s.Zadanie];
        if (z.Aktywnosc != StanZadania::Przyjete || z.ZCelI[s.ZCel] >= z.ZCelL[s.ZCel]) continue;
        const TMiejsce m{s.NrMapy, static_cast<std::uint8_t>(s.Y / kBokPola),
                         static_cast<std::uint8_t>(s.X / kBokPola)};
        rozwaz(TRodzajCelu::Skarb, i, m,
               "quest " + std::to_string(s.Zadanie) + ": pick up goal " + std::to_string(s.ZCel));
    }
    return cel.Rodzaj != TRodzajCelu::Brak;
}

bool TAutogracz::celWalki(TCel& cel, double minSzansa) {
    const TPostac& h = H();
    const TMiejsce tu = MiejscePostaci(h);
    double najlepszy = 0.0;
    for (int i = 2; i < kLiczbaPostaci; ++i) {
        const TPostac& p = P(i);
        if (!Wrog(p) || p.Zadanie != 0 || p.MapaTyp != tu.Mapa || Pomijany(pominiete_, i)) continue;
        const TMiejsce m = MiejscePostaci(p);
        const int d = Odleglosc(tu, m);
        if (d > kZasiegPoszukiwan) continue;
        const TOcenaWalki o = OcenWalke(h, p);
        if (o.SzansaWygranej < minSzansa) continue;
        const double wartosc = static_cast<double>(p.ParaSuma()) * o.ZyciePoWalce / (d + 8);
        if (wartosc > najlepszy) {
            najlepszy = wartosc;
            cel = {TRodzajCelu::Atak, i, m, "fight for experience"};
        }
    }
    return cel.Rodzaj != TRodzajCelu::Brak;
}

bool TAutogracz::najblizszeWejscie(const std::function<bool(std::uint16_t slowo)>& pasuje, int zasieg,
                                   TMiejsce& gdzie) const {
    const TMiejsce tu = MiejscePostaci(H());
    int najblizszy = 1 << 30;
    for (int w = std::max(0, tu.Wiersz - zasieg); w < std::min(kBokMapy, tu.Wiersz + zasieg); ++w)
        for (int k = std::max(0, tu.Kolumna - zasieg); k < std::min(kBokMapy, tu.Kolumna + zasieg); ++k) {
            if (!pasuje(Mapa.Wyzwalacz(tu.Mapa, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(k))))
                continue;
            const TMiejsce m{tu.Mapa, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(k)};
            if (std::find(nieosiagalne_.begin(), nieosiagalne_.end(), m) != nieosiagalne_.end()) continue;
            const int d = Odleglosc(tu, m);
            if (d < najblizszy) {
                najblizszy = d;
                gdzie = m;
            }
        }
    return najblizszy < (1 << 30);
}

bool TAutogracz::najblizszyBudynek(const std::vector<int>& rodzaje, int zasieg, TCel& cel) const {
    TMiejsce m;
    const auto budynek = [&rodzaje](std::uint16_t slowo) {
        return std::find(rodzaje.begin(), rodzaje.end(), RodzajWyzwalacza(slowo)) != rodzaje.end();
    };
    if (!najblizszeWejscie(budynek, zasieg, m)) return false;
    const int rodzaj = RodzajWyzwalacza(Mapa.Wyzwalacz(m.Mapa, m.Wiersz, m.Kolumna));
    cel = {TRodzajCelu::Sklep, rodzaj, m, "building " + std::to_string(rodzaj)};
    return true;
}

bool TAutogracz::najblizszyNocleg(TCel& cel) {
    int najlepsza = -1;
    for (int w = 0; w < kBokMapy; ++w)
        for (int k = 0; k < kBokMapy; ++k) {
            const std::uint16_t slowo =
                Mapa.Wyzwalacz(0, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(k));
            if (RodzajWyzwalacza(slowo) != Usluga::Centrum) continue;
            const TMiejsce m{0, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(k)};
            if (std::find(nieosiagalne_.begin(), nieosiagalne_.end(), m) != nieosiagalne_.end()) continue;
            const int d = droga(m);
            if (d < 0 || (najlepsza >= 0 && d >= najlepsza)) continue;
            najlepsza = d;
            cel = {TRodzajCelu::Sklep, Usluga::Centrum, m, ""};
        }
    return najlepsza >= 0;
}

bool TAutogracz::celOstatniegoPortalu(TCel& cel) {
    // The portal stands behind a barrier that the last quest opens: it is the goal as soon as
    // there is a way to it. The way is looked for at most every ten seconds.
    const long teraz = s_.Klatka();
    if (teraz - portalSprawdzonyOd_ < kOkresPortalu) return false;
    portalSprawdzonyOd_ = teraz;
    const auto portal = [](std::uint16_t slowo) {
        const int rodzaj = RodzajWyzwalacza(slowo);
        return rodzaj >= 84 && rodzaj <= 90 && ParametrWyzwalacza(slowo) == kPortalNowejPrzygody;
    };
    TMiejsce m;
    if (!najblizszeWejscie(portal, kZasiegPortalu, m)) return false;
    if (nawigacja_.Trasa(MiejscePostaci(H()), m).empty()) return false;
    portalSprawdzonyOd_ = teraz - kOkresPortalu; // once open, it stays the goal
    cel = {TRodzajCelu::Wejscie, -1, m, "the last portal"};
    return true;
}

bool TAutogracz::celSklepu(TCel& cel) {
    const TPostac& h = H();
    const int wyspa = WyspaBohatera();
    const bool nowyDom = wyspa != 0 && wyspa != wyspaNoclegu_;
    // Worn weapon or armour is mended at once; otherwise a trip when there is gold to spend.
    const bool zuzyte = h.Bron * 10 < h.BronMax * 6 || h.Zbroja * 10 < h.ZbrojaMax * 6;
    // A spell-caster out of fire is half a fighter: the library before the next fight.
    const int cenaOgnia = kCenyPoczatkowe[static_cast<std::size_t>(Kod::BlyskOgnia + 1)];
    const bool bezOgnia = JestMagiem(h) && Ile(h, Kod::BlyskOgnia) < 4 && h.Zloto >= 3 * cenaOgnia &&
                          bibliotekaBezOgnia_ != wyspa;
    // Life potions cost next to nothing and save the fights that go wrong: none left, more.
    const bool bezLekow = Ile(h, Kod::MiksturaZycia) == 0 && h.Zloto >= 30;
    const long odZakupow = s_.Klatka() - ostatnieZakupy_;
    const bool naZakupy = ((zuzyte || bezOgnia || bezLekow) && odZakupow >= kOkresZakupow / 4) ||
                          (odZakupow >= kOkresZakupow && h.Zloto >= 120);
    if (!nowyDom && !naZakupy) return false;
    // The nearest building of each kind the trip still needs.
    std::vector<int> rodzaje;
    if (nowyDom)
        rodzaje = {Usluga::Centrum};
    else if ((zuzyte || bezOgnia || bezLekow) && h.Zloto < 120) {
        if (zuzyte) rodzaje.push_back(Usluga::Kowal);
        if (bezOgnia) rodzaje.push_back(Usluga::Biblioteka);
        if (bezLekow) rodzaje.push_back(Usluga::Kupiec);
    } else
        rodzaje = {Usluga::Kowal, Usluga::Kupiec, Usluga::Centrum};
    if (!nowyDom && JestMagiem(h)) rodzaje.push_back(Usluga::Biblioteka);
    std::erase_if(rodzaje, [this](int r) {
        return std::find(odwiedzone_.begin(), odwiedzone_.end(), r) != odwiedzone_.end();
    });
    if (rodzaje.empty() || !najblizszyBudynek(rodzaje, 60, cel)) {
        // The trip is over (or there is no town here).
        odwiedzone_.clear();
        ostatnieZakupy_ = s_.Klatka();
        if (nowyDom) wyspaNoclegu_ = wyspa;
        return false;
    }
    cel.Opis = "shop " + std::to_string(cel.Indeks);
    return true;
}

TAutogracz::TCel TAutogracz::wybierzCel() {
    TCel cel;
    const TPostac& h = H();
    if (s_.Klatka() - pominieteOd_ > kOkresPominiecia) {
        pominiete_.clear();
        pominieteSkarby_.clear();
        nieosiagalne_.clear();
        pominieteOd_ = s_.Klatka();
    }
    if (celSklepu(cel)) return cel;
    if (h.Zdrowie < kZdrowieWalki) {
        // Hurt and nothing left to heal with: a night in the nearest town centre, or a rest here.
        // Far out (a crypt, the far side of an island) only a bad wound is worth the walk back:
        // the way there and back again meets the monsters that did the harm.
        const int dalekoDoNoclegu = h.Zdrowie < kZdrowieNocleguZDala ? 50 : 20;
        if (najblizszyBudynek({Usluga::Centrum}, dalekoDoNoclegu, cel)) {
            cel.Opis = "sleep in the town centre";
            return cel;
        }
        // Just escaped, or badly hurt in a crypt: resting here waits for the monster that did it
        // to come back, so the night is had in town however far it is.
        if ((poUcieczce_ || (h.MapaTyp != 0 && h.Zdrowie < kZdrowieNocleguZDala)) && najblizszyNocleg(cel)) {
            cel.Opis = "walk back to sleep in the town centre";
            return cel;
        }
        cel = {TRodzajCelu::Odpoczynek, -1, MiejscePostaci(h), "rest"};
        return cel;
    }
    if (celOstatniegoPortalu(cel)) return cel;
    if (celZadania(cel)) return cel;
    if (celWalki(cel, kSzansaGrind)) return cel;
    if (celWalki(cel, 0.75)) return cel;
    cel = {TRodzajCelu::Odpoczynek, -1, MiejscePostaci(h), "nothing to do"};
    return cel;
}

void TAutogracz::mapa() {
    TPostac& h = H();
    // A conversation: every click turns its page.
    if (StanGry.RozmowaCzas > 0) {
        zamiar_ = "read the conversation";
        if (s_.Klatka() - ostatniKlik_ > 6) wskazIKliknij(320, 300);
        return;
    }
    if (lecz()) return;

    const long teraz = s_.Klatka();
    if (d_.Ucieczki() != znaneUcieczki_) {
        znaneUcieczki_ = d_.Ucieczki();
        poUcieczce_ = true;
        cel_ = TCel{};
    }
    if (h.Zdrowie >= kZdrowieWalki) poUcieczce_ = false;
    if (d_.Smierci() != znaneSmierci_) {
        // Killed on the way: what he was after waits a while, as a player leaves a place where he
        // has just fallen until he is stronger, instead of walking into the same monster again.
        znaneSmierci_ = d_.Smierci();
        if (cel_.Rodzaj != TRodzajCelu::Brak && cel_.Rodzaj != TRodzajCelu::Sklep) {
            d_.Notatka(teraz, "after the death, later: " + cel_.Opis);
            pomin(cel_);
        }
        cel_ = TCel{};
    }
    // Passages cost tens of gold: the routes change when the gold passes a ten.
    const auto dziesiatki = [](int zloto) { return std::min(zloto, 200) / 10; };
    if (h.Poziom != poziomNawigacji_ || std::abs(h.Zdrowie - zdrowieNawigacji_) > 20 ||
        dziesiatki(h.Zloto) != dziesiatki(zlotoNawigacji_) || teraz - nawigacjaOd_ > kOkresNawigacji) {
        // Monsters the hero had better not meet, as he is now; islands whose harbour is watched
        // by monsters mostly too strong for him are not sailed to yet.
        std::vector<TMiejsce> niebezpieczne;
        const TMiejsce tu = MiejscePostaci(h);
        for (int i = 2; i < kLiczbaPostaci; ++i) {
            const TPostac& p = P(i);
            if (!Wrog(p) || Odleglosc(tu, MiejscePostaci(p)) > 80) continue;
            if (OcenWalke(h, p).SzansaWygranej < kSzansaNiebezpieczna)
                niebezpieczne.push_back(MiejscePostaci(p));
        }
        const auto wolnoPlynac = [&h](int, TMiejsce przystan) {
            int wszystkie = 0, pokonane = 0;
            TPostac zdrowy = h;
            zdrowy.Zdrowie = 100;
            for (int i = 2; i < kLiczbaPostaci; ++i) {
                const TPostac& p = P(i);
                if (!Wrog(p) || Odleglosc(przystan, MiejscePostaci(p)) > 30) continue;
                ++wszystkie;
                if (OcenWalke(zdrowy, p).SzansaWygranej >= kSzansaNiebezpieczna) ++pokonane;
            }
            return wszystkie == 0 || pokonane * 2 >= wszystkie;
        };
        nawigacja_.Przygotuj(niebezpieczne, wolnoPlynac);
        poziomNawigacji_ = h.Poziom;
        zdrowieNawigacji_ = h.Zdrowie;
        zlotoNawigacji_ = h.Zloto;
        nawigacjaOd_ = teraz;
    }

    if (cel_.Rodzaj == TRodzajCelu::Brak || !celAktualny(cel_) || teraz - celOd_ > kOkresWyboru) {
        TCel nowy = wybierzCel();
        // A monster of the same kind as the one being chased is not worth turning for unless it
        // is much nearer: moving targets would otherwise take turns.
        if (celAktualny(cel_) && cel_.Rodzaj == TRodzajCelu::Atak && nowy.Rodzaj == TRodzajCelu::Atak &&
            nowy.Opis == cel_.Opis &&
            Odleglosc(MiejscePostaci(h), MiejscePostaci(P(nowy.Indeks))) * 2 >
                Odleglosc(MiejscePostaci(h), MiejscePostaci(P(cel_.Indeks))))
            nowy = cel_;
        if (nowy.Rodzaj != cel_.Rodzaj || nowy.Indeks != cel_.Indeks || !(nowy.Miejsce == cel_.Miejsce)) {
            d_.Notatka(teraz, "cel: " + nowy.Opis);
            nieudaneKliki_ = 0;
            celPoczatek_ = teraz;
        } else if (nowy.Rodzaj != TRodzajCelu::Odpoczynek && teraz - celPoczatek_ > kCierpliwosc) {
            // Five minutes after the same thing without getting it: something is in the way that
            // the autoplayer does not see. It turns to other things for a while.
            d_.Notatka(teraz, "given up after five minutes: " + nowy.Opis);
            pomin(nowy);
            nowy = TCel{};
            celPoczatek_ = teraz;
        }
        cel_ = nowy;
        celOd_ = teraz;
    }
    zamiar_ = cel_.Opis;
    if (cel_.Rodzaj == TRodzajCelu::Odpoczynek) {
        // Standing still heals one point a second; a right click stops any walk.
        if (teraz - ostatniKlik_ > 300) wskazIKliknij(320, 240, MouseButton::Right);
        return;
    }
    idzDo(cel_);
}

void TAutogracz::idzDo(TCel cel) {
    // People and monsters walk: the route goes to where they are now.
    if (cel.Rodzaj == TRodzajCelu::Rozmowa || cel.Rodzaj == TRodzajCelu::Atak)
        cel.Miejsce = MiejscePostaci(P(cel.Indeks));
    const TPostac& h = H();
    const long teraz = s_.Klatka();
    const TMiejsce pole = MiejscePostaci(h);
    if (!(pole == ostatniePole_)) {
        ostatniePole_ = pole;
        nowePoleOd_ = teraz;
    }
    // A hero pressed against someone twitches on the spot, a step out and back, for as long as
    // he is sent that way: ten seconds in one cell count as standing.
    const bool rusza = std::fabs(h.X - ostatnieX_) + std::fabs(h.Y - ostatnieY_) > 0.0f &&
                       teraz - nowePoleOd_ < kDrgniecieDo;
    ostatnieX_ = h.X;
    ostatnieY_ = h.Y;
    if (rusza) {
        bezRuchuOd_ = teraz;
        nieudaneKliki_ = 0;
    }
    // Walking on: click again only when the hero stands, or now and then for a moving target.
    const long odKliku = teraz - ostatniKlik_;
    if (odKliku < 8 || (rusza && odKliku < 45)) return;
    if (!rusza && (teraz - bezRuchuOd_) % 300 > 45 && (teraz - bezRuchuOd_) % 300 < 60) {
        // Stopped on the way: whoever stands next to the hero is walked around for a while.
        const TMiejsce tu = MiejscePostaci(h);
        for (int i = 2; i < kLiczbaPostaci; ++i) {
            const TPostac& p = P(i);
            if (!Zywy(p) || i == cel.Indeks) continue;
            const TMiejsce m = MiejscePostaci(p);
            if (m.Mapa == tu.Mapa && std::abs(m.Wiersz - tu.Wiersz) <= 2 &&
                std::abs(m.Kolumna - tu.Kolumna) <= 2 && !(m == tu))
                nawigacja_.DodajPrzeszkode(m);
        }
        przeszkodyOd_ = teraz;
    }
    if (teraz - przeszkodyOd_ > 30 * 30) nawigacja_.ZapomnijPrzeszkody();
    if (ustapDoKlatki_ < teraz && !rusza && teraz - bezRuchuOd_ >= kUstapPo &&
        (teraz - bezRuchuOd_) % kUstapPo < 8 && miejsceNaUstapienie(ustapDo_)) {
        d_.Notatka(teraz, "making way");
        ustapDoKlatki_ = teraz + kUstapNa;
    }
    if (ustapDoKlatki_ >= teraz) {
        int x = 0, y = 0;
        if (odKliku >= 15 && naEkranie(static_cast<float>(ustapDo_.Kolumna * kBokPola + 24),
                                       static_cast<float>(ustapDo_.Wiersz * kBokPola + 24), x, y))
            wskazIKliknij(x, y);
        return;
    }
    if (teraz - bezRuchuOd_ > 20 * 30 && odKliku > 8) {
        // Twenty seconds without a step: give this target up for a while.
        if (++nieudaneKliki_ > 20 && cel.Indeks >= 0) {
            pomin(cel);
            d_.Notatka(teraz, "given up: " + cel.Opis);
            cel_ = TCel{};
            return;
        }
    }

    const TMiejsce tu = MiejscePostaci(h);
    int x = 0, y = 0;
    // A building is entered from the cell below its door: the hero goes there first.
    TMiejsce dokad = cel.Miejsce;
    bool przyDrzwiach = true;
    if (cel.Rodzaj == TRodzajCelu::Sklep && cel.Miejsce.Wiersz + 1 < kBokMapy) {
        dokad.Wiersz = static_cast<std::uint8_t>(cel.Miejsce.Wiersz + 1);
        przyDrzwiach = tu.Mapa == dokad.Mapa && tu.Wiersz >= dokad.Wiersz &&
                       std::abs(tu.Wiersz - dokad.Wiersz) + std::abs(tu.Kolumna - dokad.Kolumna) <= 2;
    }
    // A hero sent straight at someone stops at whatever stands between: after a few clicks that
    // did not move him he walks round by the route instead, to the cell before the target.
    const bool postac = cel.Rodzaj == TRodzajCelu::Rozmowa || cel.Rodzaj == TRodzajCelu::Atak;
    const bool obejscie = postac && nieudaneKliki_ >= 3 && nieudaneKliki_ % 8 < 5;
    // Close enough to click the target itself.
    if (!obejscie && przyDrzwiach && cel.Miejsce.Mapa == tu.Mapa &&
        std::abs(cel.Miejsce.Kolumna - tu.Kolumna) <= 5 && std::abs(cel.Miejsce.Wiersz - tu.Wiersz) <= 3) {
        bool widac = false;
        if (cel.Rodzaj == TRodzajCelu::Rozmowa || cel.Rodzaj == TRodzajCelu::Atak) {
            const TPostac& p = P(cel.Indeks);
            widac = naEkranie(p.X, p.Y, x, y);
        } else if (cel.Rodzaj == TRodzajCelu::Skarb) {
            const TSkarb& s = Skarby[static_cast<std::size_t>(cel.Indeks)];
            widac = naEkranie(static_cast<float>(s.X), static_cast<float>(s.Y), x, y);
        } else {
            widac = naEkranie(static_cast<float>(cel.Miejsce.Kolumna * kBokPola + 24),
                              static_cast<float>(cel.Miejsce.Wiersz * kBokPola + 24), x, y);
        }
        if (widac) {
            if (!rusza) ++nieudaneKliki_;
            wskazIKliknij(x, y);
            return;
        }
    }

    // Otherwise along the world route, to its furthest point in sight.
    std::vector<TKrokTrasy> trasa = nawigacja_.Trasa(tu, dokad);
    if (obejscie && trasa.size() > 1 && trasa.back().Miejsce == dokad) trasa.pop_back();
    if (trasa.empty()) {
        pomin(cel);
        d_.Notatka(teraz, "no way to: " + cel.Opis);
        cel_ = TCel{};
        return;
    }
    // The game's planner sees 8 cells around the hero and 30 steps: the furthest point of the
    // route that is in sight and within that reach.
    int wybor = -1;
    int wx = 0, wy = 0;
    for (std::size_t i = 0; i < trasa.size() && i < 16; ++i) {
        const TKrokTrasy& k = trasa[i];
        if (k.Miejsce.Mapa != tu.Mapa || std::abs(k.Miejsce.Kolumna - tu.Kolumna) > 7 ||
            std::abs(k.Miejsce.Wiersz - tu.Wiersz) > 7)
            break;
        if (!naEkranie(static_cast<float>(k.Miejsce.Kolumna * kBokPola + 24),
                       static_cast<float>(k.Miejsce.Wiersz * kBokPola + 24), x, y))
            break;
        wybor = static_cast<int>(i);
        wx = x;
        wy = y;
        if (k.Jak != TPrzejscie::Krok) {
            if (k.Jak == TPrzejscie::Rejs) wyspaRejsu_ = k.Wyspa;
            break;
        }
    }
    if (wybor < 0) {
        // Not even the next cell is in sight (the hero stands at the screen's edge of the map):
        // a step towards it.
        const TMiejsce m = trasa.front().Miejsce;
        wx = 320 + (m.Kolumna - tu.Kolumna) * kBokPola;
        wy = 205 + (m.Wiersz - tu.Wiersz) * kBokPola;
    }
    if (!rusza) ++nieudaneKliki_;
    wx = std::clamp(wx, 0, 639);
    wy = std::clamp(wy, 0, 410);
    if (nieudaneKliki_ >= 3 && nieudaneKliki_ % 4 == 3) {
        // The game's planner finds no way from here (the hero may stand where a person's place
        // is): the button held down walks him straight at the mouse for a moment instead.
        InputEvent e;
        e.kind = InputKind::MouseDown;
        e.button = MouseButton::Left;
        e.x = wx;
        e.y = wy;
        s_.Mysz(wx, wy);
        s_.Zdarzenie(e);
        puscPo_ = 12;
        puscX_ = wx;
        puscY_ = wy;
        ostatniKlik_ = teraz;
        return;
    }
    wskazIKliknij(wx, wy);
}
