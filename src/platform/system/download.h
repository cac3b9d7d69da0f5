#pragma once

#include <QString>

namespace quimbara::sys {

// Fetches a small file over HTTP or HTTPS. On failure it returns false and `path` is as it was.
bool download(const QString& url, const QString& path);

}  // namespace quimbara::sys
