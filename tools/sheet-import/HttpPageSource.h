#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "IPageSource.h"
#include "platform/http/HttpClient.h"

namespace sheetimport {

// Pages of one spreadsheet document, downloaded as CSV from the spreadsheet service.
class HttpPageSource final : public IPageSource {
public:
    static constexpr const char* URLFormatGVIZ = "/spreadsheets/d/{0}/gviz/tq?tqx=out:csv&gid={1}";
    static constexpr const char* URLFormat = "/spreadsheets/d/{0}/export?format=csv&gid={1}";

    // The service's address ("https://host[:port]"; a bare host means https) and the document id. Plain
    // http is taken only for this machine. Writes why into error and answers none when refused.
    static std::optional<std::string> ServiceOrigin(std::string_view host, std::string& error);
    // The page's address: the export path and query with the ids URL-encoded.
    static std::string PageAddress(std::string_view origin, std::string_view documentID,
                                   const SheetIDAttribute& sheet);

    HttpPageSource(std::string origin, std::string documentID)
        : m_Origin(std::move(origin)), m_DocumentID(std::move(documentID)) {}

    void Download(const SheetIDAttribute& sheet, std::function<void(PageText)> onDone) override;

private:
    std::string m_Origin;           // scheme, host and port of the service
    std::string m_DocumentID;       // the spreadsheet document
    platform::HttpClient m_Client;  // one client for the whole run
};

}  // namespace sheetimport
