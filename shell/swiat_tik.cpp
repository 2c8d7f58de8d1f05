#include "shell/swiat_tik.h"

#include <cmath>

#include "characters/katalog.h"
#include "characters/postac.h"
#include "common/napisy.h"
#include "common/stan_gry.h"
#include "engine/cp1250.h"
#include "net/pakiet.h"
#include "shell/nakladki.h"
#include "shell/okno_gry.h"
#include "towns/rozmowa.h"
#include "world/krok.h"
#include "world/mapa.h"
#include "world/ruch.h"
#include "world/sciezka.h"
#include "world/zadanie.h"

TStanSwiata StanSwiata;

namespace {

constexpr std::uint32_t kPurpurowy = 0xFF00FF;
constexpr int kOdpoczynek = 30; // frames of standing before the rest button shows

// System pictures of the conversation box and the side buttons.
constexpr int kObrazRamki = 3;         // frame 2: the conversation box
constexpr int kObrazStrzalki = 1;      // frame 2: more pages follow
constexpr int kObrazPowrotu = 46;      // the return-home button
constexpr int kObrazLeczenia = 40;     // the column behind the healing buttons
constexpr int kObrazMikstury = 41;     // frame k: a healing button that can be used
constexpr int kObrazBrakMikstury = 42; // frame k: one that cannot

constexpr int kPowrotX = 590, kPowrotY = 4;
constexpr int kLeczenieX = 615, kLeczenieY = 47, kLeczenieOdstep = 22;
constexpr int kBokPrzycisku = 21;

const TImageListItem* obraz(const TOmegaImageList& lista, int n) {
    return n >= 0 && n < lista.Count() ? &lista.GetItem(n) : nullptr;
}

bool naKoncuTrasy(const TPostac& h) {
    const TVector2 koniec = Sciezka.CelFinal();
    return std::fabs(h.X - koniec.X) + std::fabs(h.Y - koniec.Y) == 0.0f;
}

// What the five healing buttons use, top to bottom: MIKSTURA ŻYCIA, MIKSTURA MANY, ZIOŁA ELFÓW,
// AMULET UKOJENIA, and a charge of REGENERACJA.
std::array<int, 5> srodkiLeczenia(const TPostac& h) {
    return {h.Przedmioty[0], h.Przedmioty[5], h.Przedmioty[4], h.Przedmioty[2], h.Czary[0]};
}

bool wyzwanieTrwa() {
    return StanSwiata.Lacza.WyzwanieTrwa && StanSwiata.Lacza.WyzwanieTrwa();
}
bool saDalszeStrony() {
    return StanSwiata.Lacza.SaDalszeStrony && StanSwiata.Lacza.SaDalszeStrony();
}
void komunikatZadania(int z) {
    if (StanSwiata.Lacza.KomunikatZadania) StanSwiata.Lacza.KomunikatZadania(z);
}
void dzwiek(TDzwiek n) {
    if (StanRuchu.Lacza.Dzwiek) StanRuchu.Lacza.Dzwiek(n);
}

// G. Which side buttons show: the return home after half a second of rest at full health (not at
// home), the healing buttons while hurt and holding something that heals.
void stanPaska(const TPostac& h) {
    const bool odpoczywa = naKoncuTrasy(h) && StanGry.RozmowaCzas == 0;
    auto& pasek = StanGry.PasekBoczny;
    if (Bezruch > kOdpoczynek && h.Zdrowie == 100 && odpoczywa) {
        pasek = 1;
        if (MyszY < 29 && MyszX > 570 && MyszX < 632) pasek = 2;
        if (KomorkaPiksela(h.X) == h.MacierzX && KomorkaPiksela(h.Y) == h.MacierzY) pasek = 0;
    }
    if (h.Zdrowie < 100 && odpoczywa) {
        for (const int n : srodkiLeczenia(h))
            if (n != 0) pasek = 1;
        if (pasek == 1 && MyszX > 610 && MyszY > 30 && MyszY < 168) pasek = 2;
    }
}

void ramkaWyboru(TOknoGry& gra, int x, int y) {
    gra.OmegaEkran.DrawRectangle(x, y, x + kBokPrzycisku - 1, y + kBokPrzycisku - 1, false, 1, 0, 255, 0);
}

} // namespace

void PodlaczSwiat(TOknoGry& gra) {
    TOknoGry* okno = &gra;
    if (!StanRuchu.Lacza.Dzwiek) StanRuchu.Lacza.Dzwiek = [okno](TDzwiek n) { okno->GrajDzwiek(n); };
    TLaczaWejsc& w = StanKroku.Lacza;
    if (!w.Dzwiek) w.Dzwiek = [okno](TDzwiek n) { okno->GrajDzwiek(n); };
    if (!w.Zanikaj) w.Zanikaj = [okno](int r, int g, int b) { okno->Zanikaj(r, g, b); };
    if (!w.MuzykaMapy) w.MuzykaMapy = [okno] { okno->WybierzMuzyke(kMuzykaMapa); };
}

// --- the world step ---------------------------------------------------------------------------

void KrokSwiata(TOknoGry& gra) {
    PodlaczSwiat(gra);
    KrokSwiata(MyszX, MyszY);
}

void KrokSwiata(int myszX, int myszY) {
    TPostac& h = Postacie[kBohater];
    // A. Steering, and how long the hero has stood at the end of his route.
    SterujBohaterem(myszX, myszY);
    if (h.WWalce) Bezruch = 0;
    if (naKoncuTrasy(h) && Bezruch < 255) ++Bezruch;

    // B..C. Every character's step; the position list fills on the way.
    ZacznijListePozycji();
    KrokWszystkich();

    // D. A new drop of the curse flashes red; the fourth turns the hero into a cursed one.
    if (KlatwaWidziana < Klatwa) {
        KlatwaWidziana = Klatwa;
        Przejscie = 7;
        if (Klatwa > 3 && h.MacierzK != kKlasaPrzekletego) {
            h.MacierzK = kKlasaPrzekletego;
            h.Klasa = kKlasaPrzekletego;
            h.Specjalizacja = false;
            PakietP1 = kKlasaPrzekletego;
            Komunikat(h.Imie + " ZOSTAŁ PRZEKLĘTY!"_cp1250.str(), kBezMowcy, kPurpurowy);
        }
        WyslijPakiet(kPakietSterowanie, kRodzajStanBohatera, Ustawienia.TrybSieci);
    }

    // E..G.
    PodazajTrasa();
    Mapa.UstawKamere(h.X, h.Y);
    stanPaska(h);
}

// --- the conversation -------------------------------------------------------------------------

int OdliczRozmowe(bool& pokazRamke) {
    pokazRamke = false;
    if (StanGry.RozmowaCzas < 1) {
        // Over: a character that stands turns back the way it faced before.
        if (Rozmowca > 0 && Rozmowca < kLiczbaPostaci) {
            TPostac& r = Postacie[static_cast<std::size_t>(Rozmowca)];
            if (!r.Ruch) r.StopienR = r.MacierzS;
        }
        Rozmowca = kBrak;
        Nagroda = false;
        return kBrak;
    }
    int s = kBrak;
    --StanGry.RozmowaCzas;
    if (StanGry.RozmowaCzas == 0 && !Nagroda) {
        dzwiek(kDzwiekCpyk);
        if (saDalszeStrony()) {
            if (StanSwiata.Lacza.NastepnaStrona) StanSwiata.Lacza.NastepnaStrona();
            StanGry.RozmowaCzas = kCzasStronyRozmowy;
        }
        s = Rozmowca;
    }
    // The reward is paid when its page runs out.
    if (Nagroda && StanGry.RozmowaCzas == 0 && Rozmowca >= 0 && Rozmowca < kLiczbaPostaci) {
        dzwiek(kDzwiekMonety);
        const TZadanie& z = Zadania[Postacie[static_cast<std::size_t>(Rozmowca)].Zadanie];
        TPostac& h = Postacie[kBohater];
        h.Zloto += z.BonusZloto;
        h.Doswiadczenie += z.BonusExp;
        h.PLevelUpTest();
    }
    pokazRamke = true;
    return s;
}

void SkutkiRozmowy(int s) {
    if (s < 0 || s >= kLiczbaPostaci || StanGry.RozmowaCzas != 0) return;
    TPostac& r = Postacie[static_cast<std::size_t>(s)];
    const int numer = r.Zadanie;
    if (numer == 0) return;
    TZadanie& z = Zadania[static_cast<std::size_t>(numer)];

    // 1. The character's own requirements.
    if (!SpelniaWymagania(r)) return;

    // 2. The giver hands the quest out...
    if (r.ZStarter && z.Aktywnosc == StanZadania::Nieznane) {
        z.Aktywnosc = StanZadania::Przyjete;
        komunikatZadania(numer);
    }
    // 3. ...and, with every goal reached, takes it back and shows the reward.
    if (r.ZStarter && z.Aktywnosc == StanZadania::Przyjete) {
        if (CeleWykonane(z)) {
            z.Aktywnosc = StanZadania::Wykonane;
            StanGry.RozmowaCzas = kCzasStronyRozmowy;
            Nagroda = true;
            komunikatZadania(numer);
            if (StanSwiata.Lacza.ZglosZadanie) StanSwiata.Lacza.ZglosZadanie(numer, 1, 1);
        }
    }
    // 4. A goal character: a friend is a talk goal, a foe ends the talk in a fight.
    const int g = r.ZCel;
    if (g >= 1 && g <= kLiczbaCelow && z.Aktywnosc == StanZadania::Przyjete && z.ZCelI[g] == 0) {
        if (r.RealPozytyw) {
            z.ZCelI[g] = 1;
            komunikatZadania(numer);
        } else if (!r.WWalce) {
            Przeciwnik = s;
        }
    }
}

namespace {

void rysujRozmowe(TOknoGry& gra) {
    const TOmegaImageList& sys = gra.OmegaSysGrafa;
    if (const TImageListItem* ramka = obraz(sys, kObrazRamki)) ramka->Draw(0, 0, 2, 0);
    if (saDalszeStrony() && Klatka % 25 > 12)
        if (const TImageListItem* strzalka = obraz(sys, kObrazStrzalki)) strzalka->Draw(343, 38, 2, 0);
    if (Rozmowca < 0 || Rozmowca >= kLiczbaPostaci) return;
    const TPostac& r = Postacie[static_cast<std::size_t>(Rozmowca)];
    if (r.Klasa != 0)
        if (const TImageListItem* portret = obraz(gra.OmegaMapGrafa, r.Specjalizacja ? 3 : 2))
            portret->Draw(12, 10, (r.Klasa - 1) * 3, 0);

    TOmegaBitmapFont& font = gra.OmegaText;
    font.PositionMode = pmCenter;
    font.SetOmegaImageIndex(kSmallFontSheet);
    gra.Print(354, 8, r.Imie + ":");
    std::array<std::string, 2> linie;
    if (Nagroda) {
        const TZadanie& z = Zadania[r.Zadanie];
        linie[0] = z.BonusExp != 0 ? "DOŚWIADCZENIE: +"_cp1250.str() + std::to_string(z.BonusExp)
                                   : "DOŚWIADCZENIE: BRAK"_cp1250.str();
        linie[1] = z.BonusZloto != 0 ? "ZŁOTO: +"_cp1250.str() + std::to_string(z.BonusZloto)
                                     : "ZŁOTO: BRAK"_cp1250.str();
    } else if (StanSwiata.Lacza.LinieStrony) {
        linie = StanSwiata.Lacza.LinieStrony();
    }
    gra.Print(354, 25, linie[0]);
    gra.Print(354, 41, linie[1]);
    font.SetOmegaImageIndex(kBigFontSheet);
}

// I. The side buttons over the map.
void rysujPrzyciski(TOknoGry& gra) {
    const TPostac& h = Postacie[kBohater];
    const TOmegaImageList& sys = gra.OmegaSysGrafa;
    if (Ekran != kEkranMapa || StanGry.PasekBoczny == 0) return;
    if (Bezruch > kOdpoczynek && !wyzwanieTrwa() && h.Zdrowie == 100) {
        if (const TImageListItem* p = obraz(sys, kObrazPowrotu)) p->Draw(562, 0, 0, 0);
        if (NadKwadratem(kPowrotX, kPowrotY, kBokPrzycisku)) {
            OpiszKod(Kod::Teleportacja, false);
            StanGry.WskazanyOpis = static_cast<std::uint8_t>(Kod::Teleportacja);
            ramkaWyboru(gra, kPowrotX, kPowrotY);
        }
    }
    if (h.Zdrowie < 100) {
        if (const TImageListItem* p = obraz(sys, kObrazLeczenia)) p->Draw(611, 20, 0, 0);
        const std::array<int, 5> srodki = srodkiLeczenia(h);
        for (int k = 0; k < 5; ++k) {
            const int y = kLeczenieY + kLeczenieOdstep * k;
            if (srodki[static_cast<std::size_t>(k)] != 0) {
                if (const TImageListItem* p = obraz(sys, kObrazMikstury))
                    p->Draw(kLeczenieX, static_cast<float>(y), k, 0);
                if (NadKwadratem(kLeczenieX, y, kBokPrzycisku)) {
                    const int kod = Kod::SzybkaMiksturaZycia + k;
                    OpiszKod(kod, false);
                    StanGry.WskazanyOpis = static_cast<std::uint8_t>(kod);
                    ramkaWyboru(gra, kLeczenieX, y);
                }
            } else if (const TImageListItem* p = obraz(sys, kObrazBrakMikstury)) {
                p->Draw(kLeczenieX, static_cast<float>(y), k, 0);
            }
        }
    }
}

} // namespace

void RozmowaIPrzyciski(TOknoGry& gra) {
    bool pokaz = false;
    const int s = OdliczRozmowe(pokaz);
    if (pokaz) rysujRozmowe(gra);
    SkutkiRozmowy(s);
    rysujPrzyciski(gra);
}

// --- after the overlays -----------------------------------------------------------------------

void WejsciaIKraina() {
    ZdarzeniaWejscia();
    KoniecTrasy();
    SprawdzKraine();
}
