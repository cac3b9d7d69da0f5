/*
 * Passes bytes between a client and a server on a background thread, which owns both sockets of a
 * connection and closes them when the carrying ends. The thread that made the relay shares two
 * atomics with it: the chosen cut and the order to stop. A cut waits for a request that holds the
 * procedure's name and is spent as it happens, so that a client that connects again gets through.
 */
#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <QString>
#include <array>
#include <atomic>
#include <stdexcept>
#include <thread>

namespace quimbara::test {

// A cable to the server, on loopback and for one connection at a time, that can be cut at a chosen
// point of a procedure's transaction.
class Relay {
 public:
  enum class Cut { Never, BeforeCommit, LosingTheCommit, LosingTheAnswerToTheCommit };

  Relay(const QString& serverPort, QByteArray procedure)
      : server_(loopback(serverPort.toUShort())), procedure_(std::move(procedure)) {
    socklen_t size = sizeof own_;
    if (bind(listener_, generic(own_), size) != 0 || listen(listener_, 1) != 0 ||
        getsockname(listener_, generic(own_), &size) != 0) {
      throw std::runtime_error("The relay cannot listen");
    }
    thread_ = std::thread([this] { serve(); });
  }

  ~Relay() {
    stopping_ = true;
    thread_.join();
    close(listener_);
  }

  QString port() const { return QString::number(ntohs(own_.sin_port)); }
  // Once, at the procedure's next call.
  void cut(Cut where) { cut_ = where; }

 private:
  static constexpr int kTickMs = 20;

  static sockaddr_in loopback(quint16 port) {
    return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
  }
  static sockaddr* generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

  // Empty when the other end has closed.
  static QByteArray take(int from) {
    std::array<char, 16384> buffer;
    return {buffer.data(), std::max<ssize_t>(0, recv(from, buffer.data(), buffer.size(), 0))};
  }
  static bool give(int to, const QByteArray& bytes) {
    // Without MSG_NOSIGNAL, writing to an end that has closed would kill the whole process with
    // SIGPIPE.
    return !bytes.isEmpty() && send(to, bytes.data(), bytes.size(), MSG_NOSIGNAL) == bytes.size();
  }

  void serve() {
    while (!stopping_) {
      if (pollfd call{listener_, POLLIN, 0}; poll(&call, 1, kTickMs) <= 0) continue;
      const int client = accept(listener_, nullptr, nullptr);
      const int server = socket(AF_INET, SOCK_STREAM, 0);
      if (connect(server, generic(server_), sizeof server_) == 0) carry(client, server);
      close(client);
      close(server);
    }
  }

  void carry(int client, int server) {
    bool called = false;
    while (!stopping_) {
      std::array<pollfd, 2> ends{{{client, POLLIN, 0}, {server, POLLIN, 0}}};
      poll(ends.data(), ends.size(), kTickMs);
      if (ends[1].revents && !give(client, take(server))) return;
      if (!ends[0].revents) continue;

      const QByteArray request = take(client);
      // A call counts only while a cut is armed: one armed between a call and its COMMIT waits for
      // the next call.
      called = cut_ != Cut::Never && (called || request.contains(procedure_));
      // BeforeCommit ends at the call itself, once the server has answered it; the other two let
      // the call pass and wait for COMMIT, which LosingTheCommit drops and
      // LosingTheAnswerToTheCommit delivers.
      if (called && (cut_ == Cut::BeforeCommit || request.contains("COMMIT"))) {
        // Waiting for the answer proves that the server has done what it was asked.
        if (cut_.exchange(Cut::Never) != Cut::LosingTheCommit && give(server, request))
          take(server);
        return;
      }
      if (!give(server, request)) return;
    }
  }

  sockaddr_in server_;
  // Port 0 lets the system pick a free one; getsockname then writes it here, where port() reads
  // it.
  sockaddr_in own_ = loopback(0);
  const QByteArray procedure_;
  const int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  std::atomic<Cut> cut_ = Cut::Never;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace quimbara::test
