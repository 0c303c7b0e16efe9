// The system's text for a GetLastError code, as the user reads it.
#pragma once

#include <windows.h>

#include <string>

namespace blanquet {

// The text without the line break it ends in; "system error N" when the
// system has none.
inline std::string SystemErrorText(DWORD error) {
  char text[512] = {};
  const DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, text, sizeof text, nullptr);
  std::string result(text, length);
  while (!result.empty() && (result.back() == '\n' || result.back() == '\r')) result.pop_back();
  if (result.empty()) result = "system error " + std::to_string(error);
  return result;
}

}  // namespace blanquet
