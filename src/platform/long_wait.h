#pragma once

#include <QElapsedTimer>

namespace quimbara {

// Lives while the one thread waits for something outside. After half a second it shows the
// busy pointer and keeps the windows painted; input is held back and no handler runs.
class LongWait {
 public:
  LongWait();
  ~LongWait();
  LongWait(const LongWait&) = delete;
  LongWait& operator=(const LongWait&) = delete;

  static constexpr int kTickMs = 40;

  // Call at least every kTickMs while waiting.
  void tick();
  qint64 elapsedMs() const { return clock_.elapsed(); }

  static bool inProgress();

 private:
  QElapsedTimer clock_;
  bool showing_ = false;
};

}  // namespace quimbara
