// Builds the bundled sample document: make_sample OUT.rvl
// A small family-and-work diagram in Japanese with nested boxes, memos, pictures, link arcs and a
// headline, made through the same operations the editor uses.
#include <iostream>
#include <string>

#include "arcs/shape_defaults.h"
#include "cli/console_messages.h"
#include "cli/fallback_settings.h"
#include "model/cp932.h"
#include "model/object_defaults.h"
#include "output/object_pictures.h"
#include "samples/save_sample.h"

namespace ravelo {
namespace {

// Binds the diagram to the object services so that the sample can add a node, memo, parent link or
// arc with one call each; Node and Arc return the new object's index.
struct Builder {
  Diagram& diagram;
  ObjectServices& services;

  // Places a box at (x, y) on the box chart; picture defaults to -1 for nodes given no built-in
  // picture number.
  int Node(const char* title, int x, int y, int picture = -1) {
    NewObject request;
    // Titles are written here as UTF-8 literals, but the request takes CP932 text.
    const std::string text = Utf8ToCp932(title).text;
    request.title = text;
    request.positions[BoxChart] = {x, y};
    request.builtInPicture = picture;
    CreateObject(diagram, request, services);
    // The new object is taken to be the last one in the diagram.
    return diagram.count() - 1;
  }
  void Memo(int index, const char* text) {
    SetFieldText(diagram.object(index).MemoText, Utf8ToCp932(text).text, kMemoBytes);
    // Marks the memo as shown on every chart, one flag for each entry of ShowMemo.
    std::fill(std::begin(diagram.object(index).ShowMemo), std::end(diagram.object(index).ShowMemo), 1);
  }
  void Parent(int child, int parent) { AddParent(diagram, services.messages, child, parent); }
  // The arc type is set before ResetShapeParams on each chart, so the shape parameters are reset
  // for that type rather than for the one CreateObject started with.
  int Arc(int from, int to, const char* title, int type) {
    NewObject request;
    request.kind = LinkArc;
    request.fromIndex = from;
    request.toIndex = to;
    const std::string text = Utf8ToCp932(title).text;
    request.title = text;
    CreateObject(diagram, request, services);
    const int arc = diagram.count() - 1;
    for (int chart = 0; chart < kChartCount; ++chart) {
      diagram.object(arc).Arc[chart].ArcType = type;
      ResetShapeParams(diagram, arc, true, chart);
    }
    return arc;
  }
};

// Builds the document in a fixed order: a new document with a fixed seed, services wired to the
// editor's own calls, the headline and view size, then nodes, groups, memos and arcs, and finally
// the save.
int Make(const std::string& out) {
  cli::ConsoleMessages messages;
  cli::FallbackSettings settings;
  RandomSource random(2024);
  auto diagram = std::make_unique<Diagram>();
  ResetToNewDocument(*diagram, random, 2024);
  PictureServices pictureServices{messages, settings};
  ObjectServices services{settings, messages, random, {}, {}, {}};
  // CreateObject's reset hook passes true to ResetShapeParams, the same flag Arc uses.
  services.resetShapeParams = [](Diagram& d, int index, int chart) {
    ResetShapeParams(d, index, true, chart);
  };
  // Built-in picture numbers given to Node are turned into pictures through pictureServices, which
  // the lambda captures by reference, so it must outlive services.
  services.setBuiltInPicture = [&](Diagram& d, int index, int number) {
    return SetObjectBuiltInPicture(d, index, number, pictureServices);
  };
  Builder b{*diagram, services};
  Diagram& d = *diagram;

  // The headline sits at (500, 60), the middle of the 1000-wide view set below.
  SetFieldText(d.header.Headline[BoxChart].Text, Utf8ToCp932("山田家と職場の関係図").text, kTitleBytes);
  d.header.Headline[BoxChart].X = 500;
  d.header.Headline[BoxChart].Y = 60;
  d.header.ViewWidth[BoxChart] = 1000;
  d.header.ViewHeight[BoxChart] = 640;

  const int father = b.Node("父@太郎", 140, 200, 1);
  const int mother = b.Node("母@花子", 300, 200, 2);
  const int son = b.Node("長男 一郎", 140, 310, 3);
  const int daughter = b.Node("長女 さくら", 300, 310, 4);
  // Group boxes are created at (0, 0) and get their members afterwards.
  const int family = b.Node("山田家", 0, 0);
  for (int member : {father, mother, son, daughter}) b.Parent(member, family);
  b.Memo(father, "釣りが趣味\n毎週末は海へ");

  const int boss = b.Node("部長 佐藤", 680, 215);
  const int colleague = b.Node("同僚 鈴木", 620, 320);
  const int junior = b.Node("後輩 田中", 780, 320);
  const int team = b.Node("営業一課", 0, 0);
  b.Parent(colleague, team);
  b.Parent(junior, team);
  const int company = b.Node("株式会社みらい", 0, 0);
  b.Parent(boss, company);
  // Groups nest: the team box is itself a child of the company box, alongside the boss.
  b.Parent(team, company);
  b.Memo(junior, "新人研修中");

  const int house = b.Node("自宅", 220, 520, 7);
  const int office = b.Node("本社ビル", 700, 520, 6);

  // The last argument is the arc type applied on every chart; two of the arcs below have empty
  // titles.
  b.Arc(father, boss, "上司", 1);
  b.Arc(father, house, "", 3);
  b.Arc(boss, office, "勤務", 7);
  b.Arc(mother, colleague, "友人", 13);
  b.Arc(son, daughter, "兄妹", 12);
  b.Arc(colleague, junior, "ライバル", 10);
  b.Arc(daughter, house, "通学", 17);
  b.Arc(house, office, "通勤", 21);
  b.Arc(son, house, "", 16);
  // Returns 0 when the save succeeds and 1 otherwise, which main passes on as the exit code.
  return SaveSample(d, out, messages, settings) ? 0 : 1;
}

}  // namespace
}  // namespace ravelo

int main(int argc, char** argv) {
  // Any argument count other than one output path prints the usage and exits with 2, apart from
  // the 1 of a failed save.
  if (argc != 2) {
    std::cerr << "usage: make_sample OUT.rvl\n";
    return 2;
  }
  return ravelo::Make(argv[1]);
}
