/*
 * Downloads a database's pages one after another and turns their CSV rows into JSON entries. Run
 * starts a loop made of callbacks: PopulateNext asks the page source for a page, OnPage hands the
 * text to one of two page readers, then PopulateNext is called again until the lists run out or a
 * page fails. The shared state is m_Next, which both picks the page to download and tells OnPage
 * which list to fill. Both readers match headers to fields first, then convert cell by cell
 * through SetField and Parse.
 */
#include "RequestSheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "CsvReader.h"
#include "engine/log/Debug.h"
#include "platform/text/NumberParse.h"

namespace sheetimport {
namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Pieces between CR LF, CR or LF; empty pieces kept.
std::vector<std::string_view> Lines(std::string_view text) {
    // The pieces are views into the caller's text, so that text must outlive them. "a\r\n\r\nb"
    // gives "a", "" and "b", and an empty text gives one empty piece.
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Row 0 is the header line, so row 1 in the message is the first line of data.
std::string ShortRow(size_t row, const SheetList& list, size_t cells, size_t headers) {
    return "Row " + std::to_string(row) + " of page '" + list.sheet.id + "' has " + std::to_string(cells) +
           " cells for " + std::to_string(headers) + " headers";
}

}  // namespace

// ------------------------------------------------------------------ the run

void RequestSheet::Run() {
    // Call this only when no download is outstanding: resetting m_Next would make OnPage put the
    // pending page in the wrong list.
    abort = false;
    m_Error.clear();
    m_Next = 0;
    m_Running = true;
    PopulateNext();
}

void RequestSheet::PopulateNext() {
    while (m_Next < container.lists.size() && !abort) {
        const SheetList& list = container.lists[m_Next];
        // A list without a type is logged and skipped without failing the run, and its entries
        // stay as they were. The page readers dereference the type, so this check has to come
        // before the download.
        if (!list.type) {
            engine::Debug::LogError("Could not identify type of defs stored in " + list.field);
            ++m_Next;
            continue;
        }
        SetOutput("Downloading page '" + list.sheet.id + "'...");
        // The callback holds a weak handle, so a page that arrives after this object is gone is
        // dropped.
        m_Source.Download(list.sheet, [self = m_Life.Weak()](PageText page) {
            if (RequestSheet* request = self.Get()) request->OnPage(std::move(page));
        });
        // Leaves the loop with m_Next still on this list; OnPage advances it and comes back here
        // for the next one.
        return;
    }
    m_Running = false;
    if (onComplete) onComplete(container);
}

void RequestSheet::OnPage(PageText page) {
    SheetList& list = container.lists[m_Next];
    if (!page.ok) return Fail(page.error);
    const std::string error =
        list.sheet.useGVIZ ? HandleResultGVIZ(page.text, list) : HandleResult(page.text, list);
    if (!error.empty()) return Fail(error);
    ++m_Next;
    PopulateNext();
}

// The state is set before onError is called, so the handler already sees IsRunning as false and
// can read Error. PopulateNext is not called again, so onComplete does not follow a failure.
void RequestSheet::Fail(const std::string& error) {
    abort = true;
    m_Running = false;
    m_Error = error;
    engine::Debug::LogError(error);
    if (onError) onError();
}

void RequestSheet::SetOutput(std::string value) {
    output = std::move(value);
    if (onOutputChanged) onOutputChanged(output);
}

void RequestSheet::SetProgress(float value) {
    progress = std::clamp(value, 0.0f, 1.0f);
    if (onProgressChanged) onProgressChanged(progress);
}

// The share of one list in the whole run: 4 lists give 0.25 each. No lists give 1, which avoids
// dividing by zero.
float RequestSheet::ProgressElementDelta() const {
    return container.lists.empty() ? 1.0f : 1.0f / static_cast<float>(container.lists.size());
}

// ------------------------------------------------------------------ cells

std::optional<platform::Json> RequestSheet::Parse(std::string_view text, const CellType& type) {
    switch (type.kind) {
        case CellKind::String:
            return platform::Json(std::string(text));
        case CellKind::Int:
            return platform::Json(ParseInt(text));
        case CellKind::Float:
            return platform::JsonText::Float(ParseFloat(text));
        case CellKind::Bool:
            return platform::Json(ParseBool(text));
        case CellKind::Enum:
            // The result is the declared spelling, not the cell's: with a member "Red", the text
            // "RED" is stored as "Red".
            for (const std::string& name : type.enumNames)
                if (Lower(name) == Lower(text)) return platform::Json(name);
            return std::nullopt;
    }
    return std::nullopt;
}

int32_t RequestSheet::ParseInt(std::string_view text) {
    if (const std::optional<int32_t> value = platform::NumberParse::Int32(text)) return *value;
    engine::Debug::LogWarning("Error at parsing '" + std::string(text) + "' to Integer");
    return 0;
}

float RequestSheet::ParseFloat(std::string_view text) {
    std::string invariant(text);
    // "1,5" becomes "1.5". A comma used to group thousands is also read as a decimal point, so
    // "1,234" means 1.234.
    std::replace(invariant.begin(), invariant.end(), ',', '.');
    const std::optional<double> value = platform::NumberParse::Double(invariant);
    // The check is made after narrowing, so a double too large for a float also gives 0. Unlike
    // ParseInt, no warning is logged.
    if (!value || !std::isfinite(static_cast<float>(*value))) return 0;
    return static_cast<float>(*value);
}

bool RequestSheet::ParseBool(std::string_view text) {
    const std::string lower = Lower(text);
    // One index walks both arrays, so TrueOptions and FalseOptions must keep the same length.
    for (size_t i = 0; i < TrueOptions.size(); ++i) {
        if (lower == TrueOptions[i]) return true;
        if (lower == FalseOptions[i]) return false;
    }
    return false;
}

platform::Json RequestSheet::ParseList(std::string_view text, const CellType& elementType) {
    platform::Json list = platform::Json::array();
    // Elements that Parse rejects, such as unknown enumeration members, are left out, so the list
    // can be shorter than the number of lines.
    for (const std::string_view line : Lines(text))
        if (std::optional<platform::Json> element = Parse(line, elementType))
            list.push_back(std::move(*element));
    return list;
}

std::vector<std::string> RequestSheet::Split(std::string_view line) {
    std::vector<std::string> cells;
    std::string cell;
    bool inQuotes = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            // A doubled quote inside a quoted cell is one quote of the text.
            if (inQuotes && i + 1 < line.size() && line[i + 1] == '"') {
                cell.push_back('"');
                ++i;
                continue;
            }
            inQuotes = !inQuotes;
            // A last cell has no comma after it, so the quote that ends the line stores it. This
            // relies on every cell being quoted.
            if (i + 1 == line.size()) cells.push_back(std::move(cell));
        } else if (c == ',' && !inQuotes) {
            cells.push_back(std::move(cell));
            cell.clear();
        } else {
            cell.push_back(c);
        }
    }
    return cells;
}

// ------------------------------------------------------------------ page readers

void RequestSheet::SetField(platform::Json& entry, const EntryField& field, std::string_view text,
                            bool readLists) {
    if (field.isList) {
        if (readLists) entry[field.name] = ParseList(text, field.type);
        return;
    }
    // When Parse gives nothing, the field keeps what NewEntry put there.
    if (std::optional<platform::Json> value = Parse(text, field.type)) entry[field.name] = std::move(*value);
}

std::vector<const EntryField*> RequestSheet::MatchHeaders(const std::vector<std::string>& headers,
                                                          const EntryType& type) {
    std::vector<const EntryField*> fields;
    for (const std::string& header : headers) {
        const EntryField* field = type.Find(header);
        if (!field)
            engine::Debug::LogWarning("Header '" + header + "' match no field in " + type.Name() + " type");
        // A null is stored for an unknown header too, so that fields[i] always belongs to
        // headers[i].
        fields.push_back(field);
    }
    return fields;
}

std::string RequestSheet::HandleResult(std::string_view text, SheetList& list) {
    const std::vector<std::string> rows = CsvReader::Rows(text);
    const std::vector<std::string> headers =
        rows.empty() ? std::vector<std::string>{} : CsvReader::Cells(rows[0]);
    const std::vector<const EntryField*> fields = MatchHeaders(headers, *list.type);
    platform::Json entries = platform::Json::array();
    for (size_t row = 1; row < rows.size(); ++row) {
        const std::vector<std::string> cells = CsvReader::Cells(rows[row]);
        // Guards the cells[column] access below. Surplus cells are ignored.
        if (cells.size() < headers.size()) return ShortRow(row, list, cells.size(), headers.size());
        platform::Json entry = list.type->NewEntry();
        for (size_t column = 0; column < headers.size(); ++column)
            if (fields[column]) SetField(entry, *fields[column], cells[column], true);
        entries.push_back(std::move(entry));
    }
    // Entries are assigned only after the last row, so a short row leaves the list's previous
    // entries in place.
    list.entries = std::move(entries);
    SetProgress(progress + ProgressElementDelta());
    return {};
}

std::string RequestSheet::HandleResultGVIZ(std::string_view text, SheetList& list) {
    // Progress moves in three equal steps per page: with 2 lists each page is worth 0.5 and each
    // step about 0.167.
    const float third = ProgressElementDelta() / 3.0f;
    const std::vector<std::string> rows = CsvReader::Rows(text);
    SetProgress(progress + third);
    SetOutput("Analysing headers...");

    std::vector<std::string> allHeaders = rows.empty() ? std::vector<std::string>{} : Split(rows[0]);
    std::optional<size_t> idColumn;
    std::vector<size_t> kept;  // columns with a header
    std::vector<std::string> headers;
    for (size_t column = 0; column < allHeaders.size(); ++column) {
        if (allHeaders[column].empty()) continue;
        // This index counts all columns, including those with a blank header, because it is used
        // on the full row before columns are dropped. The first matching header wins.
        if (!idColumn && Lower(allHeaders[column]) == "id") idColumn = column;
        kept.push_back(column);
        headers.push_back(allHeaders[column]);
    }

    std::vector<std::vector<std::string>> keptRows;
    for (size_t row = 1; row < rows.size(); ++row) {
        std::vector<std::string> cells = Split(rows[row]);
        if (cells.size() < allHeaders.size()) return ShortRow(row, list, cells.size(), allHeaders.size());
        // Rows with an empty id are skipped. The length check above comes first, so that this
        // index is in range.
        if (idColumn && cells[*idColumn].empty()) continue;
        std::vector<std::string> keptCells;
        // Keeps the same columns in the same order as headers, so one column index serves headers,
        // fields and cells below.
        for (const size_t column : kept) keptCells.push_back(std::move(cells[column]));
        keptRows.push_back(std::move(keptCells));
    }

    SetProgress(progress + third);
    SetOutput("Populating list of defs '" + list.field + "'<" + list.type->Name() + ">...");
    const std::vector<const EntryField*> fields = MatchHeaders(headers, *list.type);
    platform::Json entries = platform::Json::array();
    for (const std::vector<std::string>& cells : keptRows) {
        platform::Json entry = list.type->NewEntry();
        for (size_t column = 0; column < headers.size(); ++column)
            if (fields[column]) SetField(entry, *fields[column], cells[column], false);
        entries.push_back(std::move(entry));
    }
    list.entries = std::move(entries);
    SetProgress(progress + third);
    return {};
}

}  // namespace sheetimport
