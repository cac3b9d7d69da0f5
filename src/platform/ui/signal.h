#pragma once

#include <QPointer>
#include <functional>
#include <vector>

#include "platform/ui/window.h"

namespace quimbara::ui {

// Hands values to other windows. Each receiver runs inside its own error routine, so its failure
// is never the sender's, and is skipped once it has closed.
template <class... Values>
class Signal {
 public:
  using Slot = std::function<void(const Values&...)>;

  void connect(Window& receiver, Slot slot) {
    std::erase_if(receivers_, [](const auto& known) { return known.first.isNull(); });
    receivers_.emplace_back(&receiver, std::move(slot));
  }

  void operator()(const Values&... values) const {
    for (const auto& receiver : std::vector(receivers_)) {
      Window* window = receiver.first;
      if (window && !window->isClosed()) window->guard([&] { receiver.second(values...); });
    }
  }

 private:
  std::vector<std::pair<QPointer<Window>, Slot>> receivers_;
};

}  // namespace quimbara::ui
