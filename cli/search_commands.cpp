/*
 * Runs the find and replace commands of the command line over one document, with no window. Each
 * command builds a SearchSession and parses the shared options straight into its pane. It then
 * opens the document and drives the pane. Messages come back through ScriptMessages, whose failed
 * flag helps decide the exit code: 2 for a usage error, 1 for a document that did not open, a Stop
 * message or a failed save, and 0 otherwise. Replace saves to its second path.
 */
#include "cli/search_commands.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/fallback_settings.h"
#include "model/document_file.h"
#include "platform/cab/gcab_cabinet.h"
#include "platform/codec/document_picture_codec.h"
#include "platform/files.h"
#include "search/search_pane.h"

namespace ravelo::cli {
namespace {

// Every question is answered yes (a dictionary runs forward); what the pane reports goes to stdout,
// its failures to stderr.
class ScriptMessages final : public Messages {
 public:
  // Any buttons but Ok make a question, which is answered Yes without being printed; only Ok
  // messages are printed.
  MessageAnswer Show(std::string_view text, MessageIcon icon, MessageButtons buttons) override {
    if (buttons != MessageButtons::Ok) return MessageAnswer::Yes;
    // Once set, failed stays set, so one Stop among later messages still fails the run.
    failed = failed || icon == MessageIcon::Stop;
    (icon == MessageIcon::Stop ? std::cerr : std::cout) << text << '\n';
    return MessageAnswer::Ok;
  }
  bool failed = false;
};

// Members are built in declaration order, and services and pane take references to members
// declared above them, so moving a member below its user hands over an unbuilt object.
struct SearchSession {
  ScriptMessages messages;
  NoProgress progress;
  DocumentPictureCodec codec;
  FallbackSettings settings;
  GcabCabinet cabinet;
  DocumentServices services{messages, progress, codec, settings, cabinet, files::DefaultWorkRoot()};
  WindowlessSearchHost view;
  std::unique_ptr<Diagram> diagram = std::make_unique<Diagram>();
  SearchPane pane{*diagram, settings, messages, view};
};

constexpr const char* kUsage =
    "usage: ravelo-cli find FILE.rvl TEXT [--in all|titles|memos] [--match-case]\n"
    "       ravelo-cli replace IN.rvl OUT.rvl (--from A --to B | --dictionary FILE) [--in all|titles|memos] "
    "[--match-case]\n";

struct Options {
  std::vector<std::string> positional;
  std::optional<std::string> from, to, dictionary;
};

// Reads the options shared by both commands into the pane; false after telling what is wrong.
bool ParseOptions(int argc, char** argv, SearchPane& pane, Options& options) {
  // Starts at 2, past the program and the command word.
  for (int i = 2; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--match-case") {
      pane.letterCase = LetterCase::Match;
      continue;
    }
    // Anything not starting with "--" is positional, so a TEXT such as "--x" is read as an unknown
    // option.
    if (argument.rfind("--", 0) != 0) {
      options.positional.emplace_back(argument);
      continue;
    }
    // Every option but --match-case consumes the next argument as its value; when an option is
    // repeated, the last value wins.
    if (i + 1 >= argc) {
      std::cerr << argument << ": a value must follow\n";
      return false;
    }
    const std::string value = argv[++i];
    if (argument == "--in") {
      if (value != "all" && value != "titles" && value != "memos") {
        std::cerr << value << ": --in takes all, titles or memos\n";
        return false;
      }
      pane.target = value == "all" ? SearchTarget::All : value == "titles" ? SearchTarget::Titles : SearchTarget::Memos;
    } else if (argument == "--from") {
      options.from = value;
    } else if (argument == "--to") {
      options.to = value;
    } else if (argument == "--dictionary") {
      options.dictionary = value;
    } else {
      std::cerr << argument << ": unknown option\n";
      return false;
    }
  }
  return true;
}

bool Open(SearchSession& session, const std::string& path) {
  // OpenDocument refuses a path without the .rvl ending silently, and reports its other failures
  // itself, so only that case is printed here.
  if (OpenDocument(*session.diagram, std::filesystem::absolute(path).string(), session.services)) return true;
  if (!HasDocumentExtension(path)) std::cerr << path << ": not a .rvl document\n";
  return false;
}

}  // namespace

int FindCommand(int argc, char** argv) {
  SearchSession session;
  Options options;
  // find takes exactly FILE and TEXT; any of --from, --to or --dictionary makes the call a usage
  // error.
  if (!ParseOptions(argc, argv, session.pane, options) || options.positional.size() != 2 || options.from ||
      options.to || options.dictionary) {
    std::cerr << kUsage;
    return 2;
  }
  if (!Open(session, options.positional[0])) return 1;
  session.pane.SetSearchText(options.positional[1]);
  // The check is made on what the pane kept after SetSearchText, not on the argument.
  if (session.pane.searchText().empty()) {
    std::cerr << "find: the text to find is empty\n";
    return 2;
  }
  session.pane.Search();
  for (const ResultLine& line : session.pane.list(0).lines) std::cout << line.text << '\n';
  // Results already printed still give exit code 1 when the search reported a Stop.
  return session.messages.failed ? 1 : 0;
}

int ReplaceCommand(int argc, char** argv) {
  SearchSession session;
  Options options;
  if (!ParseOptions(argc, argv, session.pane, options) || options.positional.size() != 2 ||
      (options.dictionary ? options.from || options.to : !options.from || !options.to)) {
    std::cerr << kUsage;
    return 2;
  }
  if (!Open(session, options.positional[0])) return 1;
  SearchPane& pane = session.pane;
  pane.searchScreen = false;
  if (options.dictionary) {
    // The second argument is the dictionary's name without its folder, e.g. "/a/b/words.txt" gives
    // "words.txt".
    pane.ReplaceByDictionaryFile(*options.dictionary, std::filesystem::path(*options.dictionary).filename().string());
  } else {
    pane.SetSearchText(*options.from);
    pane.SetReplacementText(*options.to);
    // A replacement the pane did not keep exactly as given is refused before anything is replaced.
    if (pane.searchText().empty() || pane.replacementText() != *options.to) {
      std::cerr << "replace: --from must not be empty, and --to must not hold a line break\n";
      return 2;
    }
    pane.ReplaceByPhrase();
  }
  // After a Stop message nothing is saved, and OUT is left untouched.
  if (session.messages.failed) return 1;
  const Diagram& diagram = *session.diagram;
  const int chart = diagram.header.CurrentChart;
  // SaveDocument writes this point back into Scroll[chart] only for a valid chart, so the saved
  // scroll stays as it was read.
  const Point scroll = chart >= 0 && chart < kChartCount ? diagram.header.Scroll[chart] : Point{0, 0};
  return SaveDocument(*session.diagram, std::filesystem::absolute(options.positional[1]).string(), scroll,
                      session.services)
             ? 0
             : 1;
}

}  // namespace ravelo::cli
