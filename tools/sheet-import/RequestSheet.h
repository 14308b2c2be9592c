#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EntryType.h"
#include "IPageSource.h"
#include "SheetContainer.h"
#include "engine/core/LifeToken.h"

namespace sheetimport {

// Fills a database's lists from spreadsheet pages, one page per list, turning each row into an entry.
// Run returns at once; the pages are read as their downloads arrive on the main thread.
class RequestSheet {
public:
    static constexpr std::array<std::string_view, 2> TrueOptions = {"true", "yes"};
    static constexpr std::array<std::string_view, 2> FalseOptions = {"false", "no"};

    RequestSheet(SheetContainer& container, IPageSource& source) : container(container), m_Source(source) {}

    void Run();
    // The run has started and neither finished nor failed.
    bool IsRunning() const { return m_Running; }
    // Why the run failed; empty unless it did.
    const std::string& Error() const { return m_Error; }

    const std::string& Output() const { return output; }
    void SetOutput(std::string value);
    float Progress() const { return progress; }
    // Clamped to 0..1.
    void SetProgress(float value);
    float ProgressElementDelta() const;

    // The text as the type: a string as it is, numbers and flags through their parsers, an enumeration
    // member by its name in any letter case; none for an unknown member.
    static std::optional<platform::Json> Parse(std::string_view text, const CellType& type);
    // 0 with a warning when the text is no integer.
    static int32_t ParseInt(std::string_view text);
    // Commas read as decimal points; 0 when the text is no number.
    static float ParseFloat(std::string_view text);
    // A true option gives true; anything else false.
    static bool ParseBool(std::string_view text);
    // One element per line of the text, empty lines included.
    static platform::Json ParseList(std::string_view text, const CellType& elementType);
    // The cells of a visualisation-query export line, where every cell is quoted.
    static std::vector<std::string> Split(std::string_view line);

    // The page readers: fill the list from the page's text; the error, or empty.
    std::string HandleResult(std::string_view text, SheetList& list);
    std::string HandleResultGVIZ(std::string_view text, SheetList& list);

    SheetContainer& container;                        // the database being filled
    std::function<void(SheetContainer&)> onComplete;  // after the last list
    std::function<void()> onError;                    // when a page fails
    std::function<void(const std::string&)> onOutputChanged;
    std::function<void(float)> onProgressChanged;
    bool abort = false;  // stops the run after the current page

private:
    void PopulateNext();
    void OnPage(PageText page);
    void Fail(const std::string& error);
    // Sets a field of the entry from a cell; a list field only when lists are read.
    static void SetField(platform::Json& entry, const EntryField& field, std::string_view text,
                         bool readLists);
    // The fields the headers name, none for a header without a field (with its warning).
    static std::vector<const EntryField*> MatchHeaders(const std::vector<std::string>& headers,
                                                       const EntryType& type);

    IPageSource& m_Source;
    std::string output;  // the current status text
    float progress = 0;  // 0..1 over the whole run
    size_t m_Next = 0;   // the list being filled
    bool m_Running = false;
    std::string m_Error;
    engine::LifeToken<RequestSheet> m_Life{this};  // seen by the download callbacks
};

}  // namespace sheetimport
