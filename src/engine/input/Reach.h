#pragma once
// What the pointer can reach, shared by the input's hit test and the focus: a node whose
// groups let input into its subtree, and a node that stops the pointer itself.
namespace hd {

class Node;

// Active, not destroyed, and no group on the node itself is transparent or passes input by.
bool LetsInputIn(const Node& node);
// Some component of the node catches the pointer.
bool CatchesPointer(const Node& node);

}  // namespace hd
