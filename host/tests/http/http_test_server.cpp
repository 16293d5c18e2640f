#include "http_test_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace quorvel::host::testing {
namespace {

// A TCP socket bound to 127.0.0.1 on a free port; returns the socket and writes the port.
int bindLoopback(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket() failed");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose a free port; getsockname then reads back which one it chose.
  address.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    throw std::runtime_error("bind() failed");
  }
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

}  // namespace

std::string Connection::readHead() {
  std::string head;
  char buffer[1024];
  // Loops because one recv may bring only part of the head; a zero or negative result (peer
  // closed, or error) ends the loop with whatever has arrived.
  while (head.find("\r\n\r\n") == std::string::npos) {
    const ssize_t got = ::recv(socket_, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    head.append(buffer, static_cast<size_t>(got));
  }
  // Cuts off the blank line and anything after it, such as a body that came in the same read; if
  // the terminator never came, the partial text is kept whole.
  if (const auto end = head.find("\r\n\r\n"); end != std::string::npos) head.resize(end);
  server_.recordHead(head);
  return head;
}

std::string Connection::readSome() {
  char buffer[4096];
  const ssize_t got = ::recv(socket_, buffer, sizeof buffer, 0);
  return got > 0 ? std::string(buffer, static_cast<size_t>(got)) : std::string();
}

void Connection::send(std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL keeps a peer that already closed from raising SIGPIPE in the test process; send
    // may write only part, so the loop retries the rest.
    const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
}

void Connection::stall() {
  server_.waitUntilStopping();
}

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {
  listener_ = bindLoopback(port_);
  if (::listen(listener_, 16) != 0) {
    ::close(listener_);
    throw std::runtime_error("listen() failed");
  }
  acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Shutting every socket down under the lock wakes handlers blocked in recv, so the joins below
    // can finish.
    for (int fd : sockets_) ::shutdown(fd, SHUT_RDWR);
  }
  changed_.notify_all();
  ::shutdown(listener_, SHUT_RDWR);  // wakes accept()
  acceptor_.join();
  for (std::thread& worker : workers_) worker.join();
  // Descriptors are closed only after every worker has joined, so no handler is still using a
  // number the system could hand out again.
  for (int fd : sockets_) ::close(fd);
  ::close(listener_);
}

void LoopbackServer::acceptLoop() {
  for (;;) {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    std::lock_guard lock(mutex_);
    // Checked under the lock so a connection accepted while the destructor runs is never added
    // after its shutdown pass; its descriptor is closed here instead.
    if (fd < 0 || stopping_) {
      if (fd >= 0) ::close(fd);
      return;
    }
    ++accepted_;
    sockets_.push_back(fd);
    workers_.emplace_back([this, fd] {
      Connection connection(*this, fd);
      handler_(connection);
      ::shutdown(fd, SHUT_RDWR);  // closed for the peer; the descriptor is closed on stop
    });
    changed_.notify_all();
  }
}

std::string LoopbackServer::url(std::string_view path, std::string_view scheme) const {
  return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

int LoopbackServer::acceptedConnections() const {
  std::lock_guard lock(mutex_);
  return accepted_;
}

std::vector<std::string> LoopbackServer::requestHeads() const {
  std::lock_guard lock(mutex_);
  return heads_;
}

bool LoopbackServer::waitForConnections(int count) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return stopping_ || accepted_ >= count; });
  // Rechecked because a stop also ends the wait without the count being reached.
  return accepted_ >= count;
}

void LoopbackServer::recordHead(std::string head) {
  std::lock_guard lock(mutex_);
  heads_.push_back(std::move(head));
}

void LoopbackServer::waitUntilStopping() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return stopping_; });
}

std::string httpResponse(int status, std::string_view body, std::string_view extraHeaders) {
  return "HTTP/1.1 " + std::to_string(status) +
         " Status\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
         std::string(extraHeaders) + "\r\n" + std::string(body);
}

std::string requestPath(std::string_view head) {
  const auto start = head.find(' ');
  // Example: "GET /a HTTP/1.1" gives start 3 and end 6, so the substring from 4 of length 2 is
  // "/a".
  const auto end = head.find(' ', start + 1);
  if (start == std::string_view::npos || end == std::string_view::npos) return {};
  return std::string(head.substr(start + 1, end - start - 1));
}

RefusingPort::RefusingPort() {
  // Bound but never listening, so connections to this port are refused for as long as the object
  // holds it.
  socket_ = bindLoopback(port_);
}

RefusingPort::~RefusingPort() {
  ::close(socket_);
}

}  // namespace quorvel::host::testing
