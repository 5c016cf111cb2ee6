// The edits that make and remove nodes: a new node at a point, a new parent node for the
// selection, and the deletion of the selection with the link arcs of its nodes. The caller takes
// the undo snapshot first and redraws and tells the frame afterwards.
#pragma once

#include <string>
#include <string_view>

#include "drawing/render_context.h"
#include "model/diagram.h"
#include "model/object_defaults.h"

namespace ravelo {

// The title prefixes of new nodes (cp932): a new node, a new parent node, a node made with a
// picture (a half-width space after 新規).
extern const std::string kNewNodeTitle;
extern const std::string kNewParentTitle;
extern const std::string kNewPictureNodeTitle;

// The prefix followed by the smallest number from 1 to 2000 that makes a title no node has (the
// bytes compared exactly); the number 2000 when every one is taken.
std::string FreeTitle(const Diagram& diagram, std::string_view prefixCp932);

// A new end node with the node defaults at a canvas point of the chart shown: its place in the
// Box, Star and Flow charts is the point in document units, kept in the view area; the Action
// chart places it itself. A node made for a picture of its own takes no built-in picture from the
// defaults. It becomes the main selection; the levels are worked out again. False, after the
// message, when the table is full.
bool CreateNodeAt(Diagram& diagram, Point canvas, std::string_view titleCp932, const ObjectServices& services,
                  bool ownPicture);

// Lays a node out in the context's chart and, when its body leaves that chart's view area, moves
// its position there back inside; returns the move (document units).
Point KeepNodeInView(RenderContext& context, int node);
// The same for a node just made, which stands at one point in the Box, Star and Flow charts: the
// move found in the chart shown is made in all three.
void KeepNewNodeInView(RenderContext& context, int node);

// Where a new parent of the main selection M stands in the Star or Flow chart: halfway between M
// and its first parent node in table order, or between M and the point 100 left of and 50 above M
// when M has none or that parent stands at (0, 0).
Point NewParentPosition(const Diagram& diagram, int main, int chart);

// A new parent node (box defaults) over every selected node: it is placed in the Star and Flow
// charts by NewParentPosition; a node that has 10 parents already is told about and skipped.
// When any node received it, its inner margins are widened around the boxes nested in it. The
// levels are computed again. False, after the message, when the table is full or the main
// selection is not a node.
bool CreateParentOfSelection(Diagram& diagram, const ObjectServices& services);

// Deletes the selected objects together with the link arcs of every selected node: each is first
// taken out of the hierarchy (a parent left without children becomes an end node where its title
// stood), their pictures are released, the others keep their order. Nothing stays selected; the
// levels are computed again.
void DeleteSelection(Diagram& diagram);

}  // namespace ravelo
