#pragma once
// The entries of a category picker: a tree of nodes, one per line. A node
// with a children list is a category (it expands and collapses); one
// without is an entry that can be checked.
//
// A node owns its next sibling and its children list; the links back (the
// previous sibling, the parent) do not own, so that releasing the first
// node of a list releases the list. Lists release their nodes one by one,
// so a long list does not release itself recursively.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/string.h"

class CategoryNodeList;

class CategoryNode {
 public:
  CategoryNode() = default;
  CategoryNode(const CategoryNode&) = delete;
  CategoryNode& operator=(const CategoryNode&) = delete;
  ~CategoryNode();

  bool IsCategory() const { return static_cast<bool>(children); }
  // The node after this one in depth-first order: its first child, else
  // the next sibling of it or of the nearest ancestor that has one. With
  // `visible_only` the children of collapsed categories are skipped.
  CategoryNode* Next(bool visible_only) const;
  // The children, all or only those without the placeholder mark.
  uint16_t CountChildren(bool all) const;
  // 1 at the top level.
  int32_t Depth() const;
  // Every ancestor expanded (a top-level node always shows).
  bool IsShown() const;

  String text;
  uint8_t expanded = 0;
  uint8_t checked = 0;
  uint8_t placeholder = 0;  // the page may remove the entry while it stays empty
  uint32_t index = 0;       // given in order of creation; pages name entries by it
  RefPtr<CategoryNode> next;
  CategoryNode* previous = nullptr;
  RefPtr<CategoryNodeList> children;  // present exactly for a category
  CategoryNode* parent = nullptr;     // none at the top level
};

class CategoryNodeList {
 public:
  CategoryNodeList() = default;
  CategoryNodeList(const CategoryNodeList&) = delete;
  CategoryNodeList& operator=(const CategoryNodeList&) = delete;
  ~CategoryNodeList() { Clear(); }

  void Append(const RefPtr<CategoryNode>& node);
  // Before `before`, a node of this list; at the end when it is null.
  void InsertBefore(CategoryNode* before, const RefPtr<CategoryNode>& node);
  // Unlinks a node of this list (its links are cleared).
  void Remove(CategoryNode* node);
  void Clear();

  CategoryNode* First() const { return first.get(); }

  uint16_t count = 0;
  RefPtr<CategoryNode> first;
  CategoryNode* last = nullptr;
};
