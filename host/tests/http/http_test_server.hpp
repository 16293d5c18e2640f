#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace quorvel::host::testing {

class LoopbackServer;

/// One accepted connection, handed to the server's handler on a thread of its own.
class Connection {
 public:
  Connection(LoopbackServer& server, int socket) : server_(server), socket_(socket) {}

  /// Reads up to the blank line that ends a request head (or until the peer closes) and records
  /// it with the server. Returns the head without the blank line.
  std::string readHead();
  /// Reads what the peer sent first, whatever it is (one receive).
  std::string readSome();
  /// Sends all of `bytes`; failures (a peer that left) are ignored.
  void send(std::string_view bytes);
  /// Blocks until the server is being stopped: a peer that never hears back.
  void stall();

 private:
  LoopbackServer& server_;
  int socket_;
};

/// A TCP server on 127.0.0.1 with a port picked by the system. Each connection runs `handler`;
/// the connection is closed when the handler returns. Stopping (the destructor) wakes stalled
/// handlers and joins every thread, so no test leaves a thread behind.
class LoopbackServer {
 public:
  using Handler = std::function<void(Connection&)>;

  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  /// "http://127.0.0.1:<port>" followed by `path`.
  std::string url(std::string_view path, std::string_view scheme = "http") const;
  int acceptedConnections() const;
  std::vector<std::string> requestHeads() const;
  /// Blocks until `count` connections were accepted or the server stops; true in the first case.
  bool waitForConnections(int count);

 private:
  friend class Connection;
  void acceptLoop();
  void recordHead(std::string head);
  void waitUntilStopping();

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;
  int accepted_ = 0;
  std::vector<int> sockets_;
  std::vector<std::string> heads_;
  std::vector<std::thread> workers_;
  std::thread acceptor_;
};

/// An HTTP/1.1 answer with Content-Length and Connection: close.
std::string httpResponse(int status, std::string_view body, std::string_view extraHeaders = "");

/// The path of a request head's first line ("GET /a HTTP/1.1" → "/a").
std::string requestPath(std::string_view head);

/// A port on 127.0.0.1 that refuses connections: bound, never listening, for as long as it lives.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  int port() const { return port_; }

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace quorvel::host::testing
