/*
 * Exercises the TCP wrapper over loopback: address parsing, connecting, sending, receiving,
 * closing and moving. Nothing here waits inside a socket call; progress comes from calling Accept,
 * Poll and TakeReceived again and again, which Czekaj does until a condition holds. The fixture
 * listens before each test, and tests that need a connected pair call Polacz first, which fills
 * both ends. Received bytes are gathered piece by piece, since one poll may bring only part of
 * what was sent.
 */
#include "engine/tcp_link.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Polls until the condition holds or a generous deadline passes (loopback is quick).
bool Czekaj(const std::function<bool()>& warunek) {
    const auto koniec = std::chrono::steady_clock::now() + 3s;
    while (std::chrono::steady_clock::now() < koniec) {
        if (warunek()) return true;
        std::this_thread::sleep_for(1ms);
    }
    // One last check, so a condition that came true during the final sleep still counts.
    return warunek();
}

TEST(ParseIPv4, AcceptsOnlyFourDottedDecimalParts) {
    const struct {
        const char* text;
        bool ok;
        std::uint32_t value;
    } cases[] = {
        {"127.0.0.1", true, 0x7F000001},
        {"0.0.0.0", true, 0},
        {"255.255.255.255", true, 0xFFFFFFFF},
        {"192.168.001.010", true, 0xC0A8010A},
        {"", false, 0},
        {"256.0.0.1", false, 0},
        {"1.2.3", false, 0},
        {"1.2.3.4.5", false, 0},
        {"1.2.3.", false, 0},
        {".1.2.3", false, 0},
        {"1..2.3", false, 0},
        {"1.2.3.4 ", false, 0},
        {" 1.2.3.4", false, 0},
        {"localhost", false, 0},
        {"1.2.3.0004", false, 0},
        {"-1.2.3.4", false, 0},
        {"1.2.3.4x", false, 0},
        {"99999999999.1.1.1", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto v = tcp::ParseIPv4(c.text);
        // Must be an ASSERT: it ends the test on a mismatch, so an empty result is not
        // dereferenced below.
        ASSERT_EQ(v.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(*v, c.value);
        }
    }
}

TEST(TcpConnection, MalformedAddressIsRefusedWithoutASocket) {
    tcp::Connection c;
    EXPECT_EQ(c.Connect("host.example", 7267), tcp::ConnectStatus::BadAddress);
    EXPECT_FALSE(c.IsOpen());
    // Polling a link that never opened must report no event at all.
    const tcp::Events ev = c.Poll();
    EXPECT_FALSE(ev.connected || ev.closed || ev.failed);
    const std::uint8_t bajt = 1;
    EXPECT_FALSE(c.Send({&bajt, 1}));
}

class TcpPetla : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(serwer.Listen(0, true));
        // Port 0 lets the system pick a free port, so the real number has to be asked for
        // afterwards.
        port = serwer.Port();
        ASSERT_NE(port, 0);
    }
    // Connects a client and accepts it on the server side.
    void Polacz() {
        ASSERT_EQ(klient.Connect("127.0.0.1", port), tcp::ConnectStatus::Started);
        bool polaczony = false;
        ASSERT_TRUE(Czekaj([&] {
            if (!przyjety) przyjety = serwer.Accept();
            // The connected event may show in a single poll, before the accept succeeds, so it is
            // remembered across rounds.
            polaczony = polaczony || klient.Poll().connected;
            return polaczony && przyjety.has_value();
        }));
    }
    // Returns whatever came before the deadline, possibly fewer or more than `ile` bytes; callers
    // compare the contents to notice.
    std::vector<std::uint8_t> Odbierz(tcp::Connection& c, std::size_t ile) {
        std::vector<std::uint8_t> dane;
        Czekaj([&] {
            c.Poll();
            const auto kawalek = c.TakeReceived();
            dane.insert(dane.end(), kawalek.begin(), kawalek.end());
            return dane.size() >= ile;
        });
        return dane;
    }

    tcp::Listener serwer;
    std::uint16_t port = 0;
    tcp::Connection klient;
    // Empty until Polacz succeeds; tests may dereference it only after that.
    std::optional<tcp::Connection> przyjety;
};

TEST_F(TcpPetla, BytesTravelBothWaysInOrder) {
    Polacz();
    std::vector<std::uint8_t> wyslane(100000);
    for (std::size_t i = 0; i < wyslane.size(); ++i)
        wyslane[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(klient.Send(wyslane));
    // What the socket could not take at once leaves on later polls.
    std::vector<std::uint8_t> odebrane;
    // Both ends are polled each round: the client to push out its remaining bytes, the accepted
    // side to take them in.
    ASSERT_TRUE(Czekaj([&] {
        klient.Poll();
        przyjety->Poll();
        const auto kawalek = przyjety->TakeReceived();
        odebrane.insert(odebrane.end(), kawalek.begin(), kawalek.end());
        return odebrane.size() >= wyslane.size();
    }));
    EXPECT_EQ(odebrane, wyslane);

    const std::vector<std::uint8_t> odpowiedz{1, 2, 3};
    ASSERT_TRUE(przyjety->Send(odpowiedz));
    EXPECT_EQ(Odbierz(klient, 3), odpowiedz);
}

TEST_F(TcpPetla, APeerThatClosesIsReportedOnceAndLeavesTheLinkClosed) {
    Polacz();
    const std::vector<std::uint8_t> ostatnie{9, 8};
    przyjety->Send(ostatnie);
    przyjety->Close();
    std::vector<std::uint8_t> dane;
    bool koniec = false;
    ASSERT_TRUE(Czekaj([&] {
        const tcp::Events ev = klient.Poll();
        // Data is taken before the close is acted on, so bytes arriving in the same poll as the
        // close are kept.
        const auto kawalek = klient.TakeReceived();
        dane.insert(dane.end(), kawalek.begin(), kawalek.end());
        koniec = ev.closed || ev.failed;
        return koniec;
    }));
    EXPECT_EQ(dane, ostatnie); // the bytes sent before the close still arrive
    EXPECT_FALSE(klient.IsOpen());
    const tcp::Events potem = klient.Poll();
    EXPECT_FALSE(potem.closed || potem.failed);
    const std::uint8_t bajt = 1;
    EXPECT_FALSE(klient.Send({&bajt, 1}));
}

TEST_F(TcpPetla, NobodyListeningFailsTheAttempt) {
    // Closing the listener leaves `port` naming a port that nobody serves. The attempt still
    // starts, and the refusal arrives through a later Poll.
    serwer.Close();
    ASSERT_EQ(klient.Connect("127.0.0.1", port), tcp::ConnectStatus::Started);
    bool nieudane = false;
    ASSERT_TRUE(Czekaj([&] {
        const tcp::Events ev = klient.Poll();
        EXPECT_FALSE(ev.connected);
        nieudane = nieudane || ev.failed;
        return nieudane;
    }));
    EXPECT_FALSE(klient.IsOpen());
}

TEST_F(TcpPetla, ABusyPortCannotBeTakenTwice) {
    tcp::Listener drugi;
    EXPECT_FALSE(drugi.Listen(port, true));
    EXPECT_FALSE(drugi.IsListening());
    EXPECT_EQ(drugi.Port(), 0);
}

TEST_F(TcpPetla, MovedConnectionKeepsWorking) {
    Polacz();
    tcp::Connection przeniesiony = std::move(*przyjety);
    // The optional still holds its moved-from connection, so asking it is valid.
    EXPECT_FALSE(przyjety->IsOpen());
    const std::vector<std::uint8_t> dane{4, 5, 6};
    ASSERT_TRUE(przeniesiony.Send(dane));
    EXPECT_EQ(Odbierz(klient, 3), dane);
}

} // namespace

namespace {

TEST(LocalIPv4Addresses, AreDottedAddressesOfThisComputerWithoutLoopback) {
    for (const std::string& address : tcp::LocalIPv4Addresses()) {
        SCOPED_TRACE(address);
        EXPECT_TRUE(tcp::ParseIPv4(address).has_value());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. An empty address list passes too.
        EXPECT_NE(address.rfind("127.", 0), 0u);
    }
}

} // namespace
