// The one store of attention marks: a tree of nodes addressed by slash-separated paths from
// "RedDotRoot", keys upper-cased. Each node holds a reactive cell with its record; a write
// changes the record in place and notifies the node and then each ancestor, so a view bound
// to any of them redraws before the write returns. A parent stores no total: views derive
// its badge from its subtree (CountReading, DotReading). Nodes are made on demand and never
// removed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/rx/reactive_property.h"
#include "foundation/core/singleton_mono.h"
#include "quests/reddot/red_dot_data.h"

namespace Corvel::RedDot {

using RedDotCell = eng::rx::ReactiveProperty<std::shared_ptr<RedDotData>>;

class TreeNode {
 public:
  TreeNode(std::string key, RedDotCell data, TreeNode* parent = nullptr);
  TreeNode(const TreeNode&) = delete;
  TreeNode& operator=(const TreeNode&) = delete;

  const std::string& Key() const { return m_Key; }
  const RedDotCell& Data() const { return _data; }
  const RedDotData& Record() const { return *_data.Value(); }
  TreeNode* Parent() const { return _parent; }
  bool IsRoot() const { return _parent == nullptr; }
  bool IsLeaf() const { return _children.empty(); }
  int Level() const;
  // Direct children in the order they were added.
  const std::vector<std::unique_ptr<TreeNode>>& Children() const { return _children; }
  // The node itself and every node below it, by key.
  const std::unordered_map<std::string, TreeNode*>& ElementsIndex() const { return _elementsIndex; }

  // A child under the upper-cased key. A key the tree holds already is refused with
  // rt::ArgumentException before anything changes: keys are unique within the tree.
  TreeNode* AddChild(std::string_view key, RedDotCell data);

  // The pre-order walk: this node, then each child's walk in the order they were added.
  std::vector<TreeNode*> PreOrder();
  std::vector<const TreeNode*> PreOrder() const;
  // The record's text ("COUNT 3", with " ignore" when it is ignored), "[data null]" without one.
  std::string ToString() const;

 private:
  void RegisterChildForSearch(const std::string& key, TreeNode* node);

  std::string m_Key;
  RedDotCell _data;
  TreeNode* _parent;
  std::vector<std::unique_ptr<TreeNode>> _children;
  std::unordered_map<std::string, TreeNode*> _elementsIndex;
};

class Manager_Red_Dot : public ::Util::Runtime::SingletonMono<Manager_Red_Dot> {
 public:
  static constexpr std::string_view None = "None";
  static constexpr std::string_view RedDotRoot = "RedDotRoot";

  // Writes the three fields of the node (made with any missing ancestors), then notifies the
  // node and its ancestors, nearest first. An empty path is logged and changes nothing.
  void SetNode(std::string_view path, eRedDotType dotType, int32_t count, bool ignore);
  // The node at the path, made when missing; none for an empty path.
  TreeNode* AddChild(std::string_view path);
  // The node at the path or none; makes nothing.
  TreeNode* GetTreeNode(std::string_view path) const;
  bool ContainsPath(std::string_view path) const;
  static std::string GetLastKey(std::string_view path);
  // The node and every node below it off (count 0), each keeping its Ignore.
  void SetChildClear(std::string_view rootPath);
  // Every node off, each notified once; the Ignore flags and the nodes stay.
  void Clear();

  TreeNode& Root() { return *_RedDotTree; }

  // The badge a view derives for a node: the node itself and every not-ignored node below it
  // count; the number is the node's own count when not 0, else how many of them are set.
  static int32_t CountReading(const TreeNode& node);
  static bool DotReading(const TreeNode& node);

 private:
  static void Notify(TreeNode& node);
  static std::unique_ptr<TreeNode> MakeRoot();

  std::unique_ptr<TreeNode> _RedDotTree = MakeRoot();
};

}  // namespace Corvel::RedDot
