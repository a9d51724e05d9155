/*
 * Starts detached threads whose body crosses pthread's single void pointer as a heap-allocated
 * function, which the new thread takes over, runs once and frees.
 */
#include "platform/os_thread.h"

#include <pthread.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace os {
namespace {

void* ThreadMain(void* arg) {
  std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(arg));
  (*body)();
  return nullptr;
}

}  // namespace

bool StartThread(std::function<void()> body, size_t stack_bytes, const char* name) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  pthread_attr_setstacksize(&attr, std::max(stack_bytes, kMinThreadStack));
  pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  auto* heap_body = new std::function<void()>([body = std::move(body), label = std::string(name ? name : "")] {
    NameCurrentThread(label.c_str());
    body();
  });
  pthread_t thread;
  int result = pthread_create(&thread, &attr, &ThreadMain, heap_body);
  pthread_attr_destroy(&attr);
  // No thread took the body over, so it is still owned here and must be freed.
  if (result != 0) {
    delete heap_body;
    return false;
  }
  return true;
}

void NameCurrentThread(const char* name) {
  char cut[16] = {};
  // strncpy adds no terminator when it cuts, so the zeroed last byte ends a longer name.
  std::strncpy(cut, name ? name : "", sizeof(cut) - 1);
  pthread_setname_np(pthread_self(), cut);
}

}  // namespace os
