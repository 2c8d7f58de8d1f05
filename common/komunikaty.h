#pragma once
// The messages the rules show to the player: the timed messages over the map and the big centred
// message. The rules only set them; the overlays (shell/nakladki) draw them and count them down.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Speakers of a timed message: a character index 0..1050 puts its name in front of the text, any
// larger value shows the text alone, a negative one shows the band without any text.
inline constexpr int kBezMowcy = 16777215;
// Colours of the timed messages and the big message, 0xRRGGBB.
inline constexpr std::uint32_t kKolorZolty = 0xFFFF00;
inline constexpr std::uint32_t kKolorBialy = 0xFFFFFF;

inline constexpr int kCzasKomunikatu = 450; // frames a timed message stays (15 seconds)
inline constexpr std::size_t kMaksKomunikat = 59;

struct TStanKomunikatow {
    // The current (0) and the queued (1) timed message.
    std::array<std::uint16_t, 2> KomunikatCzas{};
    std::array<std::string, 2> KomunikatTekst;
    std::array<int, 2> KomunikatMowca{kBezMowcy, kBezMowcy};
    std::array<std::uint32_t, 2> KomunikatKolor{kKolorBialy, kKolorBialy};
    // The big centred message over the map (set by walking, e.g. for a pick-up).
    std::uint8_t NapisKlatki = 0;
    std::string Napis;
    std::uint32_t NapisKolor = kKolorBialy;

    void reset() { *this = TStanKomunikatow{}; }
};
extern TStanKomunikatow StanKomunikatow;

inline std::array<std::uint16_t, 2>& KomunikatCzas = StanKomunikatow.KomunikatCzas;
inline std::array<std::string, 2>& KomunikatTekst = StanKomunikatow.KomunikatTekst;
inline std::array<int, 2>& KomunikatMowca = StanKomunikatow.KomunikatMowca;
inline std::array<std::uint32_t, 2>& KomunikatKolor = StanKomunikatow.KomunikatKolor;
inline std::uint8_t& NapisKlatki = StanKomunikatow.NapisKlatki;
inline std::string& Napis = StanKomunikatow.Napis;
inline std::uint32_t& NapisKolor = StanKomunikatow.NapisKolor;

// Shows a timed message (code page 1250, cut to 59 characters). With one showing, the new one is
// queued; a message already queued is pushed forward into the current place with the time it has
// left, so of three messages in one frame the first is dropped.
void Komunikat(std::string_view tekst, int mowca = kBezMowcy, std::uint32_t kolor = kKolorBialy);
