#pragma once
// Component 18: the hand-over of counted objects between the sonar code, the
// graphics library and the page factory, and two hardware status values.
// Only its direct calls are used; its server entry is in no task table, so
// component 18 never has a provider.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "services/message_server.h"

namespace SharedImageServer {

// *destination takes a new use count of 1 (its previous use is dropped) and
// a reference to the source's object; the source keeps its own reference.
// 0, or 1 when the heap has no room for the use count.
template <class T>
uint32_t MakeCountedHandle(const RefPtr<T>* source, CountedPtr<T>* destination) {
  CountedPtr<T> handle(*source);
  if (handle.UseCount() == 0) return 1;
  *destination = handle;
  return 0;
}

// Ordinary assignment of a counted reference (an object onto itself changes
// no count). 0.
template <class T>
uint32_t AssignRef(RefPtr<T>* destination, const RefPtr<T>* source) {
  *destination = *source;
  return 0;
}

// Hardware status values: both 0 on this unit.
uint32_t GetHardwareValue1();
uint32_t GetHardwareValue2();

}  // namespace SharedImageServer

// Message-server entry of component 18 (mails 0 and 1 do nothing). Nothing
// starts it.
void SharedImageServerTask(ServerRegistration* registration);
