#include "platform/system/download.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "platform/error.h"
#include "platform/long_wait.h"
#include "platform/system/files.h"

namespace quimbara::sys {
namespace {

constexpr int kTimeoutMs = 30'000;
constexpr qint64 kMaxBytes = 1 << 20;

void waitFor(QNetworkReply& reply) {
  LongWait wait;
  QEventLoop loop;
  QTimer ticks;
  QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
    wait.tick();
    if (wait.elapsedMs() > kTimeoutMs || reply.bytesAvailable() > kMaxBytes) reply.abort();
  });
  ticks.start(LongWait::kTickMs);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

bool download(const QString& url, const QString& path) {
  const QUrl address(url);
  if (address.scheme() != u"http" && address.scheme() != u"https") return false;
  QNetworkAccessManager network;
  QNetworkReply* reply = network.get(QNetworkRequest(address));
  waitFor(*reply);
  if (reply->error() != QNetworkReply::NoError) return false;
  try {
    writeFile(path, reply->readAll());
  } catch (const Error&) {
    return false;
  }
  return true;
}

}  // namespace quimbara::sys
