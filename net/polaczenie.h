#pragma once
// The link between two copies of the game: the host listens and serves exactly one client, the
// client connects to the host's dotted IPv4 address. The handshake gives the client the host's
// shared random table; the waiting cover counts down until the partner is there; a third player
// is turned away; a link lost during play leaves the game running alone.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/tcp_link.h"
#include "net/pakiet.h"
#include "net/protokol.h"

inline constexpr std::uint16_t kPortGry = 7267;
inline constexpr std::uint8_t kKodPowitania = 0x4D; // the handshake byte at offset 1 of type 1
inline constexpr int kCzekanieKlienta = 15;         // seconds the client tries to connect
inline constexpr int kCzekanieGospodarza = 600;     // seconds the host waits for a player

// One side of the link, the host or the client. The game owns one (Polaczenie); tests
// may run a host and a client side by side.
class TPolaczenie {
  public:
    // The packets of every type but 1, in the order they arrived.
    std::function<void(const TPakietSieci&)> NaPakiet;
    // Host: the client answered the handshake; the shared table goes out (types 8..11).
    std::function<void()> WyslijTablice;

    TRolaSieci Rola = TRolaSieci::Sam;
    bool Polaczono = false;
    bool OdrzuconoDrugiego = false;
    tcp::ConnectStatus StatusAdresu = tcp::ConnectStatus::Started; // the client's last attempt
    std::uint16_t Port = kPortGry;
    bool TylkoLokalnie = false; // the host listens on 127.0.0.1 only (tests)
    // The host's own addresses on the local network, shown on its waiting screen so that the
    // other player knows what to type; read when hosting starts. Replaceable (tests).
    std::function<std::vector<std::string>()> AdresyLokalne = tcp::LocalIPv4Addresses;
    std::vector<std::string> AdresyGospodarza;

    // Host: starts listening. False when the port cannot be taken.
    bool Sluchaj();
    // Client: starts connecting to the host's address.
    void Polacz(const std::string& adres);
    // Handles everything the sockets report since the last call: accepted and refused players,
    // whole packets, closed links. Called once a frame.
    void Obsluz();
    // Delivery of one packet to the partner (host: the first client, client: the host); a packet
    // with nobody to take it is lost.
    void Wyslij(const TPakietSieci& p);
    // Both sockets closed.
    void Zamknij();

    bool Slucha() const { return serwer_.IsListening(); }
    bool KlientAktywny() const { return klient_.IsOpen(); }
    std::size_t LiczbaPolaczen() const { return klienci_.size(); }
    std::uint16_t PortSerwera() const { return serwer_.Port(); }

  private:
    struct TGniazdo {
        tcp::Connection Link;
        TRamki Ramki;
    };
    void nowyGracz(tcp::Connection c);
    void pakietSerwera(const TPakietSieci& p);
    void pakietKlienta(const TPakietSieci& p);
    void utraconySerwer();
    void utraconyKlient();
    void wyslijPowitanie(tcp::Connection& c);

    tcp::Listener serwer_;
    std::vector<TGniazdo> klienci_;
    bool odprawiony_ = false; // the first player gave a wrong handshake code in this call
    tcp::Connection klient_;
    TRamki ramkiKlienta_;
};

struct TStanPolaczenia {
    TPolaczenie Polaczenie;
    int CzasOczekiwania = 0; // seconds left on the waiting cover
    std::string StatusSieci; // its status line (code page 1250)

    void reset() { *this = TStanPolaczenia{}; }
};
extern TStanPolaczenia StanPolaczenia;

inline TPolaczenie& Polaczenie = StanPolaczenia.Polaczenie;
inline int& CzasOczekiwania = StanPolaczenia.CzasOczekiwania;
inline std::string& StatusSieci = StanPolaczenia.StatusSieci;

// Joins the game's link to the packets: delivery, receipt, the table of the handshake, and the
// rules' packets to the other game.
void PodlaczSiec();

// The host's quest states for the partner at the start of its game, then the request to prepare
// the world again.
void WyslijZadaniaGospodarza();
// What the sockets reported since the last frame (called at the top of a frame).
void ObsluzSiec();
// The link was lost: the other hero leaves, a duel ends by his flight, the game goes on alone.
void Rozlacz();

// The text of the waiting cover's status line for the role.
std::string TekstStatusuSieci(TRolaSieci rola, bool polaczono, int czas);
// One frame of the waiting cover: the status line and, once a second, the countdown.
void OdliczOczekiwanie();
