/*
 * Carries bytes over IPv4 TCP without ever waiting: the sockets are non-blocking, and the owner
 * calls Poll regularly to move things along. Connect only starts an attempt; Poll finds out how it
 * ended, sends what is queued, collects what arrived and reports changes as Events. Send fills an
 * outbox and TakeReceived empties an inbox, both bounded in size. A Listener hands out accepted
 * sockets as Connections that are already connected. Each object owns its descriptor, with -1
 * meaning none, and moving passes the ownership on.
 */
#include "engine/tcp_link.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <utility>

namespace tcp {

namespace {

// Both addresses are in host byte order; ipv4() converts them.
constexpr std::uint32_t kAnyAddress = 0;
constexpr std::uint32_t kLoopback = 0x7F000001; // 127.0.0.1

// Resetting to -1 makes a second call harmless and keeps a descriptor number that the system has
// reused from being closed by mistake.
void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

} // namespace

// Lists the addresses of interfaces that are up, leaving out loopback, which other machines cannot
// reach. The list is empty when the system call fails.
std::vector<std::string> LocalIPv4Addresses() {
    std::vector<std::string> addresses;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return addresses;
    for (const ifaddrs* i = list; i != nullptr; i = i->ifa_next) {
        if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET) continue;
        if ((i->ifa_flags & IFF_UP) == 0 || (i->ifa_flags & IFF_LOOPBACK) != 0) continue;
        sockaddr_in address{};
        std::memcpy(&address, i->ifa_addr, sizeof address);
        std::array<char, INET_ADDRSTRLEN> text{};
        if (::inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()) != nullptr)
            addresses.emplace_back(text.data());
    }
    ::freeifaddrs(list);
    return addresses;
}

namespace {

// Turns off the delay that gathers small writes into larger packets, so short messages leave at
// once.
void setNoDelay(int fd) {
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

sockaddr_in ipv4(std::uint32_t address, std::uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(address);
    return a;
}

} // namespace

std::optional<std::uint32_t> ParseIPv4(std::string_view text) {
    std::uint32_t result = 0;
    int parts = 0;
    std::size_t i = 0;
    while (parts < 4) {
        int value = 0;
        int digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Three digits at most keep value at 999 or below, so it cannot overflow before the
            // range check.
            if (++digits > 3) return std::nullopt;
            value = value * 10 + (text[i] - '0');
            ++i;
        }
        if (digits == 0 || value > 255) return std::nullopt;
        result = (result << 8) | static_cast<std::uint32_t>(value);
        ++parts;
        if (parts < 4) {
            if (i >= text.size() || text[i] != '.') return std::nullopt;
            ++i;
        }
    }
    if (i != text.size()) return std::nullopt;
    return result;
}

// --- Connection ---

Connection::Connection(int acceptedFd) : fd_(acceptedFd), state_(State::Connected) {
    // The descriptor must already be non-blocking, as Accept makes it; otherwise the read inside
    // Poll would stall the caller.
    setNoDelay(fd_);
}

Connection::~Connection() {
    Close();
}

Connection::Connection(Connection&& other) noexcept {
    *this = std::move(other);
}

// Closes its own socket before taking over the other's, or that descriptor would leak. The source
// ends up Closed with empty buffers; they are cleared explicitly because a moved-from vector has
// no promised contents.
Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, State::Closed);
        overflow_ = std::exchange(other.overflow_, false);
        failedPending_ = std::exchange(other.failedPending_, false);
        outbox_ = std::move(other.outbox_);
        received_ = std::move(other.received_);
        other.outbox_.clear();
        other.received_.clear();
    }
    return *this;
}

// Leaves received_ alone on purpose: bytes that came before the end can still be fetched with
// TakeReceived. Unsent bytes are dropped.
void Connection::Close() {
    closeFd(fd_);
    state_ = State::Closed;
    overflow_ = false;
    failedPending_ = false;
    outbox_.clear();
}

// Gives up any earlier connection first, even when the new address turns out to be bad. Started
// promises only that a later Poll will report connected or failed.
ConnectStatus Connection::Connect(std::string_view address, std::uint16_t port) {
    Close();
    received_.clear();
    const std::optional<std::uint32_t> ip = ParseIPv4(address);
    if (!ip) return ConnectStatus::BadAddress;
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return ConnectStatus::SocketError;
    setNoDelay(fd_);
    const sockaddr_in a = ipv4(*ip, port);
    // The socket API takes the generic address type; sockaddr_in is laid out to be read as one.
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 && errno != EINPROGRESS) {
        // Refused at once (e.g. nothing can be reached): reported by the next Poll like any
        // other failure of the attempt.
        failedPending_ = true;
    }
    state_ = State::Connecting;
    return ConnectStatus::Started;
}

// One call can report several things, for example connected and closed when the peer accepts and
// hangs up at once. Bytes already received stay available whatever the outcome.
Events Connection::Poll() {
    Events ev;
    if (state_ == State::Closed) return ev;
    if (failedPending_) {
        Close();
        ev.failed = true;
        return ev;
    }
    if (state_ == State::Connecting) {
        // A socket becomes writable when the attempt ends, whether well or badly; SO_ERROR tells
        // which. The zero timeout makes this a glance, not a wait.
        pollfd p{fd_, POLLOUT, 0};
        if (::poll(&p, 1, 0) <= 0) return ev; // still on its way
        int error = 0;
        socklen_t len = sizeof error;
        if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &len) != 0 || error != 0 ||
            (p.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
            Close();
            ev.failed = true;
            return ev;
        }
        state_ = State::Connected;
        ev.connected = true;
    }
    flush();
    if (state_ == State::Connected) read(ev);
    // Checked after reading, so an end found by read is reported as such; Close has then reset the
    // state and this flag.
    if (state_ == State::Connected && overflow_) {
        Close();
        ev.failed = true;
    }
    return ev;
}

// The system may take only part of the outbox. What it took is erased and the rest waits for the
// next Poll or Send.
void Connection::flush() {
    std::size_t sent = 0;
    while (sent < outbox_.size()) {
        // MSG_NOSIGNAL turns a write to a broken connection into an error code; without it SIGPIPE
        // would end the program.
        const ssize_t n = ::send(fd_, outbox_.data() + sent, outbox_.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        // A broken pipe or a reset: the read that follows reports the end.
        break;
    }
    outbox_.erase(outbox_.begin(), outbox_.begin() + static_cast<std::ptrdiff_t>(sent));
}

void Connection::read(Events& ev) {
    std::array<std::uint8_t, 4096> buffer{};
    // When the inbox is full, reading stops and further bytes wait in the system's buffer until
    // TakeReceived makes room. The loop condition also keeps room above zero, so a recv result of
    // 0 can only mean that the peer has finished sending.
    while (received_.size() < kMaxReceived) {
        const std::size_t room = std::min(buffer.size(), kMaxReceived - received_.size());
        const ssize_t n = ::recv(fd_, buffer.data(), room, 0);
        if (n > 0) {
            received_.insert(received_.end(), buffer.begin(), buffer.begin() + n);
            continue;
        }
        if (n == 0) {
            Close();
            ev.closed = true;
            return;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return;
        Close();
        ev.failed = true;
        return;
    }
}

// Takes all the bytes or none. True means queued, not delivered. Going past kMaxOutbox sets
// overflow_, which makes Poll fail the connection once it is connected, since the stream would
// otherwise have a hole in it.
bool Connection::Send(std::span<const std::uint8_t> bytes) {
    if (state_ != State::Connected) {
        // Bytes for a connection still on its way wait for it; a closed one drops them.
        if (state_ != State::Connecting) return false;
    }
    if (outbox_.size() + bytes.size() > kMaxOutbox) {
        overflow_ = true;
        return false;
    }
    outbox_.insert(outbox_.end(), bytes.begin(), bytes.end());
    if (state_ == State::Connected) flush();
    return true;
}

std::vector<std::uint8_t> Connection::TakeReceived() {
    return std::exchange(received_, {});
}

// --- Listener ---

Listener::~Listener() {
    Close();
}

Listener::Listener(Listener&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

Listener& Listener::operator=(Listener&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void Listener::Close() {
    closeFd(fd_);
}

// Replaces any earlier listening socket. Port 0 lets the system choose a free port, which Port()
// then tells.
bool Listener::Listen(std::uint16_t port, bool loopbackOnly) {
    Close();
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return false;
    // Lets the port be bound again soon after a restart, while old connections on it are still in
    // TIME_WAIT.
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    const sockaddr_in a = ipv4(loopbackOnly ? kLoopback : kAnyAddress, port);
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 4) != 0) {
        Close();
        return false;
    }
    return true;
}

// Returns at once, with nothing when no client is waiting. Call it repeatedly to take several
// clients.
std::optional<Connection> Listener::Accept() {
    if (fd_ < 0) return std::nullopt;
    for (;;) {
        // On Linux an accepted socket does not inherit the listener's non-blocking mode, so the
        // flags are given again.
        const int c = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (c >= 0) return Connection(c);
        // A client that gave up while queued is skipped, and the next one is tried.
        if (errno == EINTR || errno == ECONNABORTED) continue;
        return std::nullopt;
    }
}

// Asks the system for the port actually bound, in host byte order; 0 when not listening.
std::uint16_t Listener::Port() const {
    if (fd_ < 0) return 0;
    sockaddr_in a{};
    socklen_t len = sizeof a;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) return 0;
    return ntohs(a.sin_port);
}

} // namespace tcp
