/*
 * Stores the badge tree and tells bound views when it changes. A write finds or makes the node
 * through the root's index, changes the record inside the node's cell, then notifies that node and
 * its ancestors up to the root. Keys are whole upper-cased paths, and each node also indexes its
 * own subtree, so one lookup at the root reaches any node. Ancestors hold no sums; the two
 * readings walk the subtree when a view asks.
 */
#include "quests/reddot/manager_red_dot.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/utf16.h"

namespace Corvel::RedDot {

namespace manager_red_dot_detail {

RedDotCell NewCell() {
  return RedDotCell(std::make_shared<RedDotData>());
}

// The pieces are views into the path, so they must not outlive its text. Empty pieces are kept:
// "A//B" gives three, and a path without a slash gives one.
std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> segments;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) {
      segments.push_back(path.substr(start));
      return segments;
    }
    segments.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
}

}  // namespace manager_red_dot_detail

TreeNode::TreeNode(std::string key, RedDotCell data, TreeNode* parent)
    : m_Key(rt::u16::ToUpperInvariant(key)), _data(std::move(data)), _parent(parent) {
  // A node is the first entry of its own index, so clearing a subtree by that index includes its
  // top node.
  _elementsIndex.emplace(m_Key, this);
}

int TreeNode::Level() const {
  int level = 0;
  for (const TreeNode* node = _parent; node != nullptr; node = node->_parent) ++level;
  return level;
}

TreeNode* TreeNode::AddChild(std::string_view key, RedDotCell data) {
  const std::string upper = rt::u16::ToUpperInvariant(std::string(key));
  // Only the root's index knows every key, so the duplicate check climbs there first. It runs
  // before the child is made, which leaves the tree unchanged when a key is refused.
  const TreeNode* root = this;
  while (root->_parent != nullptr) root = root->_parent;
  if (root->_elementsIndex.count(upper) != 0)
    throw rt::ArgumentException("An item with the same key has already been added. Key: " + upper);
  auto child = std::make_unique<TreeNode>(upper, std::move(data), this);
  // Taken before the move, because the unique_ptr is empty afterwards.
  TreeNode* added = child.get();
  _children.push_back(std::move(child));
  RegisterChildForSearch(added->Key(), added);
  return added;
}

void TreeNode::RegisterChildForSearch(const std::string& key, TreeNode* node) {
  // The new node is entered here and in each ancestor up to the root. Adding ".../Side/Withdraw"
  // below Side writes it to the indexes of Side and the root; its own index was filled by its
  // constructor.
  for (TreeNode* at = this; at != nullptr; at = at->_parent) {
    if (!at->_elementsIndex.emplace(key, node).second)
      throw rt::ArgumentException("An item with the same key has already been added. Key: " + key);
  }
}

std::vector<TreeNode*> TreeNode::PreOrder() {
  std::vector<TreeNode*> walk;
  std::vector<TreeNode*> pending{this};
  while (!pending.empty()) {
    TreeNode* node = pending.back();
    pending.pop_back();
    walk.push_back(node);
    // Children go on the stack in reverse, so the first one added is popped first. With children A
    // and B, B is pushed, then A, and A's whole subtree is walked before B.
    for (auto child = node->_children.rbegin(); child != node->_children.rend(); ++child)
      pending.push_back(child->get());
  }
  return walk;
}

std::vector<const TreeNode*> TreeNode::PreOrder() const {
  std::vector<const TreeNode*> walk;
  for (TreeNode* node : const_cast<TreeNode*>(this)->PreOrder()) walk.push_back(node);
  return walk;
}

std::string TreeNode::ToString() const {
  const std::shared_ptr<RedDotData>& record = _data.Value();
  if (!record) return "[data null]";
  std::string text = rt::ToString(record->_dotType) + " " + std::to_string(record->count);
  if (record->Ignore) text += " ignore";
  return text;
}

std::unique_ptr<TreeNode> Manager_Red_Dot::MakeRoot() {
  // The constructor upper-cases the key to "REDDOTROOT", the form lookups use.
  return std::make_unique<TreeNode>(std::string(RedDotRoot), manager_red_dot_detail::NewCell());
}

TreeNode* Manager_Red_Dot::AddChild(std::string_view path) {
  if (path.empty()) return nullptr;
  const std::vector<std::string_view> segments = manager_red_dot_detail::Split(path);
  TreeNode* node = _RedDotTree.get();
  // A path of one segment stands for the root itself.
  if (segments.size() < 2) return node;
  std::string key(segments[0]);
  for (std::size_t i = 1; i < segments.size(); ++i) {
    // The key grows by one segment per step: "RedDotRoot/Side/Withdraw" looks up
    // "REDDOTROOT/SIDE", then "REDDOTROOT/SIDE/WITHDRAW". Nodes already there are reused, and
    // missing ones are made with a record that is off.
    key = rt::u16::ToUpperInvariant(key + "/" + std::string(segments[i]));
    const auto& index = node->ElementsIndex();
    auto found = index.find(key);
    node = found != index.end() ? found->second
                                : node->AddChild(key, manager_red_dot_detail::NewCell());
  }
  return node;
}

TreeNode* Manager_Red_Dot::GetTreeNode(std::string_view path) const {
  if (path.empty()) {
    eng::Log::Error("NullOrEmpty Path");
    return nullptr;
  }
  const auto& index = _RedDotTree->ElementsIndex();
  auto found = index.find(rt::u16::ToUpperInvariant(path));
  return found != index.end() ? found->second : nullptr;
}

bool Manager_Red_Dot::ContainsPath(std::string_view path) const {
  return GetTreeNode(path) != nullptr;
}

std::string Manager_Red_Dot::GetLastKey(std::string_view path) {
  if (path.empty()) return {};
  const std::size_t slash = path.rfind('/');
  return rt::u16::ToUpperInvariant(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void Manager_Red_Dot::Notify(TreeNode& node) {
  // A copy shares the cell and keeps it for the whole notification.
  RedDotCell cell = node.Data();
  // The record was changed behind the same pointer, so the cell sees no new value and the
  // notification has to be forced.
  cell.SetValueAndForceNotify(cell.Value());
}

void Manager_Red_Dot::SetNode(std::string_view path, eRedDotType dotType, int32_t count,
                              bool ignore) {
  if (path.empty()) {
    eng::Log::Error("NullOrEmpty Path : " + std::string(path));
    return;
  }
  const auto& index = _RedDotTree->ElementsIndex();
  auto found = index.find(rt::u16::ToUpperInvariant(path));
  TreeNode* node = found != index.end() ? found->second : AddChild(path);
  if (node == nullptr) {
    eng::Log::Error("Add Failed Path : " + std::string(path));
    return;
  }
  // All three fields are written before the first notification, so a view redrawing inside it does
  // not read a half-changed record.
  RedDotData& record = *node->Data().Value();
  record._dotType = dotType;
  record.count = count;
  record.Ignore = ignore;
  // A view redrawing inside the notification may write again; the tree only grows, so the
  // nodes walked here stay.
  Notify(*node);
  for (TreeNode* parent = node->Parent(); parent != nullptr; parent = parent->Parent())
    Notify(*parent);
}

void Manager_Red_Dot::SetChildClear(std::string_view rootPath) {
  // The empty path is caught here because GetTreeNode would log it as an error.
  TreeNode* root = rootPath.empty() ? nullptr : GetTreeNode(rootPath);
  if (root == nullptr) return;
  // A copy: the writes notify views, which may make new nodes below the root.
  std::vector<std::pair<std::string, TreeNode*>> nodes(root->ElementsIndex().begin(),
                                                       root->ElementsIndex().end());
  // Each write also notifies the ancestors, so a top node with two leaves is notified three times:
  // for itself and once for each leaf.
  for (const auto& [key, node] : nodes) SetNode(key, eRedDotType::NONE, 0, node->Record().Ignore);
}

void Manager_Red_Dot::Clear() {
  std::vector<TreeNode*> nodes;
  // The pointers are collected first: a notified view may add a node, and an insertion can
  // invalidate iterators into the index.
  for (const auto& entry : _RedDotTree->ElementsIndex()) nodes.push_back(entry.second);
  for (TreeNode* node : nodes) {
    RedDotData& record = *node->Data().Value();
    record._dotType = eRedDotType::NONE;
    record.count = 0;
    Notify(*node);
  }
}

namespace manager_red_dot_detail {

void Walk(const TreeNode& node, bool isTop, int32_t& set) {
  // The top node counts even when its own Ignore is set, so a view bound to it still shows it.
  // Further down, Ignore leaves out only the node that carries it; its children are still visited
  // and judged by their own flags.
  if ((isTop || !node.Record().Ignore) && node.Record().IsSet()) ++set;
  for (const auto& child : node.Children()) Walk(*child, false, set);
}

}  // namespace manager_red_dot_detail

int32_t Manager_Red_Dot::CountReading(const TreeNode& node) {
  // A node's own count wins and nothing below is added to it. Otherwise the result is a number of
  // set nodes, not a sum: with an own count of 0, an unset node above a COUNT of 5 and a DOT reads
  // 2.
  if (node.Record().count != 0) return node.Record().count;
  int32_t set = 0;
  manager_red_dot_detail::Walk(node, true, set);
  return set;
}

// Looks at the dot types only, so a set node with a count of 0 still lights the dot.
bool Manager_Red_Dot::DotReading(const TreeNode& node) {
  int32_t set = 0;
  manager_red_dot_detail::Walk(node, true, set);
  return set > 0;
}

}  // namespace Corvel::RedDot
