#pragma once
// A tiny non-blocking TCP layer on POSIX sockets: a listening socket that accepts peers, and a
// connection that connects to a dotted IPv4 address (no name lookup), sends byte buffers and
// collects received bytes. Nothing blocks and there are no threads: the owner polls once a frame
// on its own thread. Every failure is reported as a status, never thrown.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tcp {

// "a.b.c.d" with four decimal parts 0..255 (at most three digits each, nothing else) as an
// address in host byte order; anything else has no value.
std::optional<std::uint32_t> ParseIPv4(std::string_view text);

// This computer's IPv4 addresses on its networks, dotted ("192.168.1.20"), in the order of its
// interfaces: every interface that is up, loopback left out.
std::vector<std::string> LocalIPv4Addresses();

enum class ConnectStatus {
    Started,     // the connection is on its way (or already up); Poll reports the outcome
    BadAddress,  // the text is not a dotted IPv4 address
    SocketError, // the system refused to create or start the socket
};

// What one Poll saw happen.
struct Events {
    bool connected = false; // an outgoing connection has just been established
    bool closed = false;    // the peer closed the connection (orderly end of stream)
    bool failed = false;    // the connection failed or broke (refused, reset, ...)
};

class Connection {
  public:
    enum class State { Closed, Connecting, Connected };

    Connection() = default;
    ~Connection();
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Starts connecting to address:port. A previous connection is closed first.
    ConnectStatus Connect(std::string_view address, std::uint16_t port);
    // Completes a pending connect, sends what is queued and reads what has arrived. After
    // `closed` or `failed` the connection is Closed (the bytes received before stay readable).
    Events Poll();
    // Queues bytes for the peer and sends as much as the socket takes now; false when the
    // connection is not up (the bytes are dropped) or the peer has stopped reading for so long
    // that the queue would pass its limit (then the connection fails at the next Poll).
    bool Send(std::span<const std::uint8_t> bytes);
    // Takes the bytes received so far.
    std::vector<std::uint8_t> TakeReceived();
    std::size_t Available() const { return received_.size(); }
    std::size_t PendingSend() const { return outbox_.size(); }

    void Close();
    State GetState() const { return state_; }
    bool IsOpen() const { return state_ != State::Closed; }

    // The largest amount of unread received bytes kept; reading stops until the owner takes them.
    static constexpr std::size_t kMaxReceived = 1 << 20;
    // The largest amount of bytes waiting to be sent.
    static constexpr std::size_t kMaxOutbox = 4 << 20;

  private:
    friend class Listener;
    explicit Connection(int acceptedFd);
    void flush();
    void read(Events& ev);

    int fd_ = -1;
    State state_ = State::Closed;
    bool overflow_ = false;
    bool failedPending_ = false;
    std::vector<std::uint8_t> outbox_;
    std::vector<std::uint8_t> received_;
};

class Listener {
  public:
    Listener() = default;
    ~Listener();
    Listener(Listener&& other) noexcept;
    Listener& operator=(Listener&& other) noexcept;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Listens on the port (0: a free port chosen by the system) on every interface, or only on
    // 127.0.0.1 when loopbackOnly. False when the port cannot be taken (e.g. it is busy).
    bool Listen(std::uint16_t port, bool loopbackOnly = false);
    // The next waiting peer, already connected and non-blocking; none when nobody waits.
    std::optional<Connection> Accept();
    // The port actually listened on (0 when not listening).
    std::uint16_t Port() const;

    void Close();
    bool IsListening() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

} // namespace tcp
