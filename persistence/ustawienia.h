#pragma once
// Ustaw.dat: the display, audio and network choices the settings program hands to the game.
// The file is exactly the 23 bytes of the record below, nothing else.
#include <array>
#include <cstdint>
#include <string>

// Who this copy of the game is on the network, stored in the settings file as its number. A byte
// above 2 from a foreign file is kept as it is and means none of the three.
enum class TRolaSieci : std::uint8_t {
    Gospodarz = 0, // the host: listens for the other player and keeps the shared table
    Klient = 1,    // the client: connects to the host's address
    Sam = 2,       // alone, without the network
};

struct TUstawienia {
    static constexpr std::size_t kSize = 23;
    static constexpr std::size_t kMaxAdres = 15;

    std::uint8_t TrybEkranu = 3;       // 0 full screen, 1 window, 2 fitted window, 3+ desktop-sized window
    std::uint8_t GlebiaKolorow = 1;    // bits = (value + 1) × 16; only 1 gives 32
    std::uint8_t Grafika = 3;          // bit 0 smoothing, bit 1 vertical sync
    std::uint8_t GlosnoscMuzyki = 100; // 0 switches music off entirely
    std::uint8_t GlosnoscDzwiekow = 100;
    TRolaSieci TrybSieci = TRolaSieci::Sam;
    // Length byte, then the characters (code page 1250); the bytes after them are kept as they are.
    std::array<std::uint8_t, 16> AdresGospodarza{};
    std::uint8_t Jasnosc = 100; // brightness in percent

    enum class Program { Gra, Ustaw };
    // The defaults of each program: the game starts from an empty host address, the settings
    // program from "127.0.0.1".
    static TUstawienia Domyslne(Program program);

    std::array<std::uint8_t, kSize> ToBytes() const;
    // Overwrites as many leading bytes as given (at most 23); the rest keep their values.
    void NadpiszZ(const std::uint8_t* bytes, std::size_t count);

    // The host address; a length byte above 15 (a damaged or foreign file) reads as 15.
    std::string Adres() const;
    // Stores the first 15 characters; bytes after them keep what an earlier address left there.
    void UstawAdres(const std::string& adres);

    bool Wygladzanie() const { return (Grafika & 1) != 0; }
    bool SynchronizacjaPionowa() const { return (Grafika & 2) != 0; }
    int BityKoloru() const { return GlebiaKolorow == 1 ? 32 : 16; }
};

// Reads the file over the program's defaults: missing, unreadable or short files fill the gap
// with defaults without a message; bytes beyond 23 are ignored.
TUstawienia CzytajUstawienia(const std::string& path, TUstawienia::Program program);

// Writes the 23 bytes through a temporary file in the same folder renamed over the old one, so
// that a crash never leaves a half-written file. False when the file could not be written.
bool ZapiszUstawienia(const std::string& path, const TUstawienia& ustawienia);
