/*
 * Implements the intrusive list once for both link pairs; the explicit instantiations at the end
 * supply the code that the header declares extern.
 */
#include "kernel/task.h"

template <Task* Task::*Next, Task* Task::*Prev>
void PriorityTaskList<Next, Prev>::InsertByPriority(Task* task) {
  // Equals are passed over, so 7 inserted into 9, 7, 5 lands just before 5. If the walk runs off
  // the end, the task becomes the tail.
  Task* at = head_;
  while (at && at->current_priority >= task->current_priority) at = at->*Next;
  task->*Next = at;
  task->*Prev = at ? at->*Prev : tail_;
  if (task->*Prev) {
    task->*Prev->*Next = task;
  } else {
    head_ = task;
  }
  if (at) {
    at->*Prev = task;
  } else {
    tail_ = task;
  }
  ++count_;
}

// The task must be in this list: a null link is taken to mean that it is the head or tail.
template <Task* Task::*Next, Task* Task::*Prev>
void PriorityTaskList<Next, Prev>::Remove(Task* task) {
  if (task->*Prev) {
    task->*Prev->*Next = task->*Next;
  } else {
    head_ = task->*Next;
  }
  if (task->*Next) {
    task->*Next->*Prev = task->*Prev;
  } else {
    tail_ = task->*Prev;
  }
  task->*Next = task->*Prev = nullptr;
  --count_;
}

template <Task* Task::*Next, Task* Task::*Prev>
Task* PriorityTaskList<Next, Prev>::PopHead() {
  Task* task = head_;
  if (task) Remove(task);
  return task;
}

template <Task* Task::*Next, Task* Task::*Prev>
bool PriorityTaskList<Next, Prev>::Contains(const Task* task) const {
  for (Task* at = head_; at; at = at->*Next) {
    if (at == task) return true;
  }
  return false;
}

template class PriorityTaskList<&Task::next, &Task::prev>;
template class PriorityTaskList<&Task::wait_next, &Task::wait_prev>;
