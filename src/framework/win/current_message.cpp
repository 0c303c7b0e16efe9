/*
 * Each thread gets its own record, made on first use.
 */
#include "framework/win/current_message.h"

namespace blanquet {

MessageRecord& AfxCurrentMessage() {
  thread_local MessageRecord record;
  return record;
}

}  // namespace blanquet
