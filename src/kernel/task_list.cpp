#include "kernel/task.h"

void TaskList::InsertByPriority(Task* task) {
  Task* at = head_;
  while (at && at->current_priority >= task->current_priority) at = at->next;
  task->next = at;
  task->prev = at ? at->prev : tail_;
  if (task->prev) {
    task->prev->next = task;
  } else {
    head_ = task;
  }
  if (at) {
    at->prev = task;
  } else {
    tail_ = task;
  }
  ++count_;
}

void TaskList::Remove(Task* task) {
  if (task->prev) {
    task->prev->next = task->next;
  } else {
    head_ = task->next;
  }
  if (task->next) {
    task->next->prev = task->prev;
  } else {
    tail_ = task->prev;
  }
  task->next = task->prev = nullptr;
  --count_;
}

Task* TaskList::PopHead() {
  Task* task = head_;
  if (task) Remove(task);
  return task;
}

bool TaskList::Contains(const Task* task) const {
  for (Task* at = head_; at; at = at->next) {
    if (at == task) return true;
  }
  return false;
}
