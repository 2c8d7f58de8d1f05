#pragma once
// What is drawn over the world and the panels at the end of every frame: the chat line, the timed
// messages, the close button of the panels, the marker of the entrance the hero walks to, the
// bottom bar with its six panel buttons, the big centred message, the diagnostic lines, the texts
// about what lies under the mouse, the four information lines, the fade and the mouse cursor.
// Also the small helpers the panels share: the message text with its speaker, right-aligned
// numbers and the mouse hit tests. The messages themselves are set in common/komunikaty.h.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/komunikaty.h"

class TOknoGry;

// Where the four information lines go, over the bottom bar.
inline constexpr int kOpisX = 319;
inline constexpr std::array<int, 4> kOpisY{419, 433, 447, 461};
inline constexpr int kPasekY = 411; // the bottom bar starts here; the map view is above it

// Cursor pictures.
enum : std::uint8_t {
    kKursorStrzalka = 0,
    kKursorAtak = 1,
    kKursorRozmowa = 2,
    kKursorWejscie = 3,
    kKursorWez = 4
};

// What the overlays read from parts of the game they do not own. An empty entry reads as
// "nothing there" or does nothing.
struct TLaczaNakladek {
    std::function<void(TOknoGry&)> LiczbyWalki; // the numbers over the fighters
};

struct TStanNakladek {
    bool Diagnostyka = false;
    std::uint8_t Kursor = kKursorStrzalka;
    int WskazanyPanel = -1; // panel of the bottom-bar button under the mouse
    bool Najechano = false; // result of the last square hit test
    TLaczaNakladek Lacza;

    void reset() { *this = TStanNakladek{}; }
};
extern TStanNakladek StanNakladek;

inline bool& Diagnostyka = StanNakladek.Diagnostyka;
inline std::uint8_t& Kursor = StanNakladek.Kursor;
inline int& WskazanyPanel = StanNakladek.WskazanyPanel;
inline bool& Najechano = StanNakladek.Najechano;

// What a timed message shows: the speaker's name and a colon before the text, the text alone
// without a speaker, nothing for a negative speaker (the band alone).
std::string TekstKomunikatu(const std::string& tekst, int mowca);

// The decimal text of wartosc right-aligned with spaces to szerokosc characters (0: no fill).
std::string LiczbaNaTekst(long long wartosc, int szerokosc = 0);

// The figure of the diagnostics: kilobytes sent with one decimal, "2.4" for 2,560 bytes.
std::string TekstKilobajtow(long long bajty);

// Mouse hit tests against MyszX, MyszY: a point is inside when x <= MyszX < x + w and
// y <= MyszY < y + h.
int NadKwadratem55(int x, int y, int c); // c + 1 when inside, else c; sets Najechano
int NadKwadratem39(int x, int y, int c); // c + 1 when inside, else c; sets Najechano
bool NadKwadratem(int x, int y, int n);  // n × n; sets Najechano
bool NadPrzyciskiemWalki(int x);         // 48 wide at x, 355 <= MyszY < 403
bool NadIkonaWalki(int x);               // 24 wide at x, 77 <= MyszY < 101
bool NadPrzyciskiemMenu(int x, int y);   // 288 × 44 with x its centre
bool NadKlasa(int x, int y);             // 49 × 49

// The bottom-bar buttons: x, the frame drawn (the next one when hovered), label and panel.
struct TPrzyciskPaska {
    int x;
    int klatka;
    const char* etykieta; // code page 1250
    std::uint16_t panel;
};
const std::array<TPrzyciskPaska, 6>& PrzyciskiPaska();

// The band behind the chat line and the timed messages, at (x, y).
void RysujPasmo(TOknoGry& gra, int x, int y);

// The overlays of one frame, in their order.
void RysujNakladki(TOknoGry& gra);
