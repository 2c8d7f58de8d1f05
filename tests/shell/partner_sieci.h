#pragma once
// The other game of a network test, written by hand: it speaks only the bytes of the packets,
// sends them and collects what arrives, cut into packets.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/tcp_link.h"
#include "net/pakiet.h"
#include "net/protokol.h"
#include "scenariusz/scenariusz.h"

struct Partner {
    tcp::Connection link;
    TRamki ramki;
    std::vector<TPakietSieci> odebrane;
    bool koniec = false;

    void Obsluz() {
        const tcp::Events ev = link.Poll();
        koniec = koniec || ev.closed || ev.failed;
        const auto dane = link.TakeReceived();
        ramki.Dodaj(dane, [this](const TPakietSieci& p) { odebrane.push_back(p); });
    }
    void Wyslij(const TPakietSieci& p) { link.Send(p.Bajty); }
    // Frames of the game (and the partner's sockets) until a packet of the type has come.
    const TPakietSieci* Czekaj(Scenariusz& s, std::uint8_t typ, std::size_t od = 0) {
        for (int i = 0; i < 300; ++i) {
            Obsluz();
            for (std::size_t k = od; k < odebrane.size(); ++k)
                if (odebrane[k].Typ() == typ) return &odebrane[k];
            s.Klatki(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return nullptr;
    }
};
