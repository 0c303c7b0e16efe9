// Message maps: a dialog class lists, as one table of data, which of its
// member functions handles which window message, button command or control
// notification. DispatchMessageMap looks a message up in such a table.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>

namespace blanquet {

enum class MapKind { Message, Command, CommandRange, Notify };

template <class T>
struct MessageMapEntry {
  MapKind kind;
  UINT code;  // Message: the window message; Command(Range): the command's
              // notification code (BN_CLICKED); Notify: the NMHDR code
  UINT firstId;
  UINT lastId;
  // One of these, by kind. A message handler returns no value to ask for
  // the default processing.
  std::optional<LRESULT> (T::*message)(WPARAM, LPARAM);
  void (T::*command)();
  void (T::*commandRange)(UINT id);
  LRESULT (T::*notify)(NMHDR* header);
};

template <class T>
constexpr MessageMapEntry<T> OnMessage(UINT message,
                                       std::optional<LRESULT> (T::*handler)(WPARAM, LPARAM)) {
  return {MapKind::Message, message, 0, 0, handler, nullptr, nullptr, nullptr};
}
template <class T>
constexpr MessageMapEntry<T> OnClicked(UINT id, void (T::*handler)()) {
  return {MapKind::Command, BN_CLICKED, id, id, nullptr, handler, nullptr, nullptr};
}
template <class T>
constexpr MessageMapEntry<T> OnClickedRange(UINT first, UINT last, void (T::*handler)(UINT)) {
  return {MapKind::CommandRange, BN_CLICKED, first, last, nullptr, nullptr, handler, nullptr};
}
template <class T>
constexpr MessageMapEntry<T> OnNotify(UINT id, UINT code, LRESULT (T::*handler)(NMHDR*)) {
  return {MapKind::Notify, code, id, id, nullptr, nullptr, nullptr, handler};
}

// Finds the entry for the message and calls its handler; false when the
// table has none (or a message handler asked for the default processing).
template <class T, std::size_t N>
bool DispatchMessageMap(T& self, const MessageMapEntry<T> (&map)[N], UINT message, WPARAM wParam,
                        LPARAM lParam, LRESULT* result) {
  for (const MessageMapEntry<T>& e : map) {
    switch (e.kind) {
      case MapKind::Message:
        if (e.code == message) {
          std::optional<LRESULT> r = (self.*e.message)(wParam, lParam);
          if (!r) return false;
          *result = *r;
          return true;
        }
        break;
      case MapKind::Command:
      case MapKind::CommandRange: {
        if (message != WM_COMMAND || HIWORD(wParam) != e.code) break;
        const UINT id = LOWORD(wParam);
        if (id < e.firstId || id > e.lastId) break;
        if (e.kind == MapKind::Command) {
          (self.*e.command)();
        } else {
          (self.*e.commandRange)(id);
        }
        *result = 0;
        return true;
      }
      case MapKind::Notify: {
        if (message != WM_NOTIFY) break;
        NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->idFrom != e.firstId || header->code != e.code) break;
        *result = (self.*e.notify)(header);
        return true;
      }
    }
  }
  return false;
}

}  // namespace blanquet
