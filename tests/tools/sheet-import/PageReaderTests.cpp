/*
 * Checks how a RequestSheet turns CSV pages into JSON entries in the lists of its SheetContainer.
 * Some tests pass page text straight to HandleResult or HandleResultGVIZ, which return an empty
 * string on success and the error text otherwise. Others call Run, which downloads through
 * MemoryPages; its answers wait in the main-thread queue, so those tests drain the queue until
 * IsRunning turns false. Results are read back from the list entries, the callbacks and the
 * captured log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "EntryType.h"
#include "RequestSheet.h"
#include "engine/core/MainThread.h"
#include "engine/log/Debug.h"
#include "support/EngineFixture.h"

namespace {

using platform::Json;
using sheetimport::CellKind;
using sheetimport::EntryType;
using sheetimport::PageText;
using sheetimport::RequestSheet;
using sheetimport::SheetContainer;
using sheetimport::SheetIDAttribute;
using sheetimport::SheetList;

// The trailing true makes tags a list, so its entries hold an array. Fields that a page has no
// column for still appear in each entry, as an empty array or 0.0.
const EntryType kRow("Row", {{"id", {CellKind::String, {}}},
                             {"count", {CellKind::Int, {}}},
                             {"tags", {CellKind::String, {}}, true},
                             {"ratio", {CellKind::Float, {}}}});

// Pages kept in memory, answered on the main thread; a page without text fails.
class MemoryPages : public sheetimport::IPageSource {
public:
    void Download(const SheetIDAttribute& sheet, std::function<void(PageText)> onDone) override {
        // Recorded before the lookup, so a page without text counts as requested too.
        requested.push_back(sheet.id);
        const auto it = pages.find(sheet.id);
        PageText page =
            it == pages.end() ? PageText{false, {}, "no page " + sheet.id} : PageText{true, it->second, {}};
        // Captures by copy, because Download has returned and its locals are gone by the time the
        // queue is drained.
        engine::MainThread::Post([onDone, page] { onDone(page); });
    }
    std::map<std::string, std::string> pages;  // page id -> CSV text
    std::vector<std::string> requested;        // page ids in request order
};

// One list of rows filled from page "p1" by the reader the test picks.
class PageReaderTest : public EngineFixture {
protected:
    // Declared before request, as is pages: members are initialised in declaration order and
    // request is built from both.
    SheetContainer container{"Rows", "Rows.json", {{"database", {"p1", false}, &kRow}}};
    MemoryPages pages;
    RequestSheet request{container, pages};

    SheetList& List() { return container.lists.front(); }
    Json Entries(const std::string& json) const { return Json::parse(json); }
};

TEST_F(PageReaderTest, ThePlainReaderKeepsCommasLineBreaksAndQuotesOfQuotedCells) {
    // Covers CRLF row ends, a line break that splits a list cell ("x\ny" gives two tags), a
    // decimal comma ("1,5" gives 1.5) and doubled quotes that read as one.
    const std::string page =
        "id,count,tags,ratio\r\n"
        "\"a, b\",3,\"x\ny\",\"1,5\"\r\n"
        "\"say \"\"hi\"\"\",4,z,2\r\n";
    ASSERT_EQ(request.HandleResult(page, List()), "");
    EXPECT_EQ(List().entries, Entries(R"([
        {"id": "a, b", "count": 3, "tags": ["x", "y"], "ratio": 1.5},
        {"id": "say \"hi\"", "count": 4, "tags": ["z"], "ratio": 2.0}])"));
    EXPECT_FLOAT_EQ(request.Progress(), 1.0f);
}

TEST_F(PageReaderTest, AHeaderWithoutAFieldIsWarnedAndItsColumnIgnored) {
    engine::ScopedLogCapture log;
    ASSERT_EQ(request.HandleResult("id,colour,count\na,red,1", List()), "");
    EXPECT_TRUE(log->Contains(engine::LogType::Warning, "Header 'colour' match no field in Row type"));
    EXPECT_EQ(List().entries, Entries(R"([{"id": "a", "count": 1, "tags": [], "ratio": 0.0}])"));
}

TEST_F(PageReaderTest, AShortRowEndsThePageWithAnErrorButAClosingLineBreakIsNoRow) {
    // Rows are numbered from 1 after the header, so the lone "b" is row 2.
    EXPECT_EQ(request.HandleResult("id,count\na,1\nb\n", List()),
              "Row 2 of page 'p1' has 1 cells for 2 headers");
    EXPECT_EQ(request.HandleResult("id,count\na,1\nb,2\n", List()), "");
    // The failed page above was read into the same list, so exactly two entries means none of its
    // rows remain.
    EXPECT_EQ(List().entries.size(), 2u);
    EXPECT_NE(request.HandleResult("id,count\na,1\n\n", List()), "") << "a blank row before the end is short";
}

TEST_F(PageReaderTest, TheVisualisationReaderSkipsRowsWithoutIdAndColumnsWithoutHeader) {
    // The second row is dropped for its empty id cell, leaving counts 1 and 3. The line break
    // inside the quoted "junk" column must not start a new row.
    const std::string page =
        "\"ID\",\"\",\"count\",\"tags\"\n"
        "\"a\",\"junk\",\"1\",\"x\"\n"
        "\"\",\"junk\",\"2\",\"y\"\n"
        "\"b\",\"more\nlines\",\"3\",\"z\"\n";
    std::vector<std::string> output;
    request.onOutputChanged = [&](const std::string& text) { output.push_back(text); };
    engine::ScopedLogCapture log;
    ASSERT_EQ(request.HandleResultGVIZ(page, List()), "");
    EXPECT_TRUE(log->Contains(engine::LogType::Warning, "Header 'ID' match no field in Row type"))
        << "the id column is found in any case, the field only by its exact name";
    EXPECT_EQ(List().entries, Entries(R"([
        {"id": "", "count": 1, "tags": [], "ratio": 0.0},
        {"id": "", "count": 3, "tags": [], "ratio": 0.0}])"))
        << "lists are not read from this export";
    EXPECT_EQ(output, (std::vector<std::string>{"Analysing headers...",
                                                "Populating list of defs 'database'<Row>..."}));
    EXPECT_FLOAT_EQ(request.Progress(), 1.0f);
    EXPECT_EQ(request.HandleResultGVIZ("\"id\",\"count\"\n\"a\"\n", List()),
              "Row 1 of page 'p1' has 1 cells for 2 headers");
}

TEST_F(PageReaderTest, ARunFillsEveryListInOrderAndCompletes) {
    // The null entry type makes this list fail on its own: it logs an error, p0 is never
    // requested, and the run goes on to p2.
    container.lists.push_back({"unknown", {"p0", false}, nullptr});
    container.lists.push_back({"more", {"p2", true}, &kRow});
    pages.pages = {{"p1", "id,count\na,1\n"}, {"p2", "\"id\",\"count\"\n\"b\",\"2\"\n"}};
    std::vector<float> progress;
    request.onProgressChanged = [&](float value) { progress.push_back(value); };
    int completed = 0;
    // Counts only when the callback receives the fixture's own container, so a copy would leave
    // completed at 0.
    request.onComplete = [&](SheetContainer& filled) { completed += &filled == &container; };
    engine::ScopedLogCapture log;
    request.Run();
    // Checked before the first drain, while the answer for p1 is still queued.
    EXPECT_EQ(request.Output(), "Downloading page 'p1'...");
    EXPECT_TRUE(request.IsRunning());
    while (request.IsRunning()) engine::MainThread::Drain();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(pages.requested, (std::vector<std::string>{"p1", "p2"}));
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Could not identify type of defs stored in unknown"));
    EXPECT_EQ(container.lists[0].entries.size(), 1u);
    EXPECT_EQ(container.lists[2].entries.at(0).at("id"), "b");
    EXPECT_NEAR(progress.back(), 2.0f / 3.0f, 1e-6)
        << "each list is a third of the run; the unknown one adds nothing";
}

TEST_F(PageReaderTest, AFailingPageAbortsTheRunWithOneErrorAndNoCompletion) {
    container.lists.push_back({"more", {"p2", false}, &kRow});
    // Only p1 is short; p2 would read without error, so the single error and the request list of
    // just p1 show that the run stopped at the first failure.
    pages.pages = {{"p1", "id,count\na\n"}, {"p2", "id\nb\n"}};
    int errors = 0;
    int completed = 0;
    request.onError = [&] { ++errors; };
    request.onComplete = [&](SheetContainer&) { ++completed; };
    engine::ScopedLogCapture log;
    request.Run();
    while (request.IsRunning()) engine::MainThread::Drain();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(request.abort);
    EXPECT_EQ(request.Error(), "Row 1 of page 'p1' has 1 cells for 2 headers");
    EXPECT_TRUE(log->Contains(engine::LogType::Error, request.Error()));
    EXPECT_EQ(pages.requested, std::vector<std::string>{"p1"});
}

}  // namespace
