// Import and export of a table of 2000 rows: 50 parents, 950 children that each belong to two or
// three of them, and a link arc from every child to the next: 1950 objects, just under the limit.
// Through the CSV carrier and through a workbook.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "cli/fallback_settings.h"
#include "exchange/csv_file.h"
#include "exchange/export_file.h"
#include "exchange/table_export.h"
#include "exchange/table_import.h"
#include "model/cp932.h"
#include "platform/xlsx/xlsx_spreadsheets.h"

namespace ravelo {
namespace {

// 2000 rows of cp932 CSV text with a header line; every child has a memo.
std::string TwoThousandRows() {
  // There are kMaxImportRows rows, so parents and children repeat modulo these counts.
  constexpr int kParents = 50, kChildren = 950;
  std::string text = Utf8ToCp932(
                         "親ノードイメージ,親ノードタイトル,親ノード記事,子ノードイメージ,子ノードタイトル,"
                         "子ノード記事,リンク子ノード名,リンクアークタイトル,リンクアーク記事,\r\n")
                         .text;
  for (int row = 0; row < kMaxImportRows; ++row) {
    const std::string parent = "部署" + std::to_string(row % kParents);
    const std::string child = "社員" + std::to_string(row % kChildren);
    // Only the first kChildren rows link, each child to the next, and row 949 wraps to 0. The
    // later rows end after the child memo, without the three link fields.
    const std::string link = row < kChildren ? "社員" + std::to_string((row + 1) % kChildren) + ",同僚,隣の席" : "";
    // The leading comma and the empty field after the parent memo leave both picture columns
    // blank.
    text += Utf8ToCp932("," + parent + ",部署の説明,," + child + ",入社した年と担当の仕事を書いた記事," + link + "\r\n")
                .text;
  }
  return text;
}

struct Fixture {
  // The fixture holds a document before any import, so the export benchmarks can call Import on
  // it.
  Fixture() { ResetToNewDocument(*diagram, random, 1); }
  void Import(const CellTable& table) {
    // Each import starts from a new document, so repeated timed iterations do not add to the
    // objects of the last one.
    ResetToNewDocument(*diagram, random, 1);
    RunImportPasses(*diagram, table, 1, {objects, progress});
  }

  std::unique_ptr<Diagram> diagram = std::make_unique<Diagram>();
  cli::FallbackSettings settings;
  SilentMessages messages;
  NoProgress progress;
  RandomSource random;
  // This member is declared after the settings, messages and random members it refers to, so they
  // are constructed before it.
  ObjectServices objects{settings, messages, random, {}, {}, {}};
};

void BM_CsvImport2000Rows(benchmark::State& state) {
  Fixture f;
  const std::string text = TwoThousandRows();
  for (auto _ : state) {
    CsvLines csv;
    // Decoding the CSV text is timed together with the import.
    DecodeCsvText(text, csv);
    f.Import(CsvDataRows(csv, true).table);
    benchmark::DoNotOptimize(f.diagram->count());
  }
  // The count is taken from the last iteration's import.
  state.counters["objects"] = f.diagram->count();
}

void BM_CsvExport2000Rows(benchmark::State& state) {
  Fixture f;
  CsvLines csv;
  DecodeCsvText(TwoThousandRows(), csv);
  // The import is done once, outside the loop, so only the export is timed.
  f.Import(CsvDataRows(csv, true).table);
  for (auto _ : state) {
    const std::string text = CsvFileText(ExportRows(*f.diagram, MemoLines::FeedsAsSpaces, f.progress));
    benchmark::DoNotOptimize(text.data());
  }
}

// The process id in the name keeps concurrent runs from writing to the same workbook.
std::string ScratchWorkbook() { return "/tmp/ravelo-bench-" + std::to_string(getpid()) + ".xlsx"; }

void BM_XlsxExport2000Rows(benchmark::State& state) {
  Fixture f;
  CsvLines csv;
  DecodeCsvText(TwoThousandRows(), csv);
  f.Import(CsvDataRows(csv, true).table);
  XlsxSpreadsheets spreadsheets;
  const std::string path = ScratchWorkbook();
  // Every iteration overwrites the same file, and the file is removed after the loop.
  for (auto _ : state) WriteExcelExport(*f.diagram, path, spreadsheets, f.messages, f.progress);
  std::filesystem::remove(path);
}

void BM_XlsxRead2000Rows(benchmark::State& state) {
  Fixture f;
  CsvLines csv;
  DecodeCsvText(TwoThousandRows(), csv);
  f.Import(CsvDataRows(csv, true).table);
  XlsxSpreadsheets spreadsheets;
  const std::string path = ScratchWorkbook();
  // The workbook is written once before the loop, and only reading it back is timed. The reads are
  // limited to kMaxImportRows rows and kMaxExchangeColumns columns.
  WriteExcelExport(*f.diagram, path, spreadsheets, f.messages, f.progress);
  for (auto _ : state) {
    SheetText sheet;
    spreadsheets.ReadFirstSheet(path, kMaxImportRows, kMaxExchangeColumns, sheet);
    benchmark::DoNotOptimize(sheet.rows.data());
  }
  std::filesystem::remove(path);
}

BENCHMARK(BM_CsvImport2000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvExport2000Rows)->Unit(benchmark::kMillisecond);
// The export is measured by wall clock, so the time spent writing the file counts.
BENCHMARK(BM_XlsxExport2000Rows)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_XlsxRead2000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ravelo
