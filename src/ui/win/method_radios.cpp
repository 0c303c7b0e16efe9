/*
 * Turns a control id into its erase method by its offset from the first method radio, and picks
 * each control's help topic from that method.
 */
#include "ui/win/method_radios.h"

#include "ui/erase_dialog_state.h"

namespace blanquet {

std::optional<EraseMethod> MethodOfRadio(int controlId) {
  if (controlId < IDC_METHOD_FIRST || controlId > IDC_METHOD_LAST) return std::nullopt;
  return static_cast<EraseMethod>(controlId - IDC_METHOD_FIRST);
}

const char* ContextHelpTopic(int controlId) {
  const std::optional<EraseMethod> method = MethodOfRadio(controlId);
  return method ? MethodInfo(*method).helpTopic : kDefaultHelpTopic;
}

}  // namespace blanquet
