/*
 * Links and walks a tree whose nodes sit in sibling lists. Next climbs the parent links, while the
 * list methods change only sibling links, first, last and count; whoever inserts or removes a node
 * sets its parent separately. Insertion and removal keep the owning link and the back link in
 * step, so a node must belong to at most one list at a time.
 */
#include "widgets/category_node.h"

#include <utility>

CategoryNode::~CategoryNode() {
  // Children that something else still holds must not point back here.
  if (!children) return;
  for (CategoryNode* child = children->First(); child; child = child->next.get()) child->parent = nullptr;
}

CategoryNode* CategoryNode::Next(bool visible_only) const {
  if (children && children->First() && (expanded || !visible_only)) return children->First();
  for (const CategoryNode* node = this; node; node = node->parent) {
    if (node->next) return node->next.get();
  }
  return nullptr;
}

uint16_t CategoryNode::CountChildren(bool all) const {
  if (!children) return 0;
  if (all) return children->count;
  uint16_t count = 0;
  for (const CategoryNode* child = children->First(); child; child = child->next.get()) {
    if (!child->placeholder) ++count;
  }
  return count;
}

int32_t CategoryNode::Depth() const {
  int32_t depth = 1;
  for (const CategoryNode* node = parent; node; node = node->parent) ++depth;
  return depth;
}

bool CategoryNode::IsShown() const {
  for (const CategoryNode* node = parent; node; node = node->parent) {
    if (!node->expanded) return false;
  }
  return true;
}

void CategoryNodeList::Append(const RefPtr<CategoryNode>& node) { InsertBefore(nullptr, node); }

void CategoryNodeList::InsertBefore(CategoryNode* before, const RefPtr<CategoryNode>& node) {
  CategoryNode* after = before ? before->previous : last;
  node->previous = after;
  if (before) {
    // Take the reference to `before` from the link that owns it first; that link is overwritten
    // below, which could release `before` and the rest of the list.
    node->next = after ? after->next : first;
    before->previous = node.get();
  } else {
    node->next = nullptr;
    last = node.get();
  }
  (after ? after->next : first) = node;
  ++count;
}

void CategoryNodeList::Remove(CategoryNode* node) {
  const RefPtr<CategoryNode> keep(node);  // the link that owns it goes now
  CategoryNode* after = node->previous;
  if (node->next) {
    node->next->previous = after;
  } else {
    last = after;
  }
  (after ? after->next : first) = std::move(node->next);
  node->next = nullptr;
  node->previous = nullptr;
  --count;
}

void CategoryNodeList::Clear() {
  while (first) {
    const RefPtr<CategoryNode> node = std::move(first);
    // Move the rest of the list out before the node is released, so its destructor finds no next
    // sibling to release in turn.
    first = std::move(node->next);
    node->previous = nullptr;
  }
  last = nullptr;
  count = 0;
}
