#pragma once

#include <string>
#include <string_view>

namespace menus {

// The game's web pages, read once from content/menus/WebPages.json; a missing entry stays empty.
struct WebPages {
    std::string storePage;
    std::string privacyPolicy;
    std::string groupPage;
    std::string contactPage;

    static const WebPages& Get();
    // The address with "utm_source=Kestrun": after "?" when it has no query, else after "&".
    static std::string WithSource(const std::string& url);
    static std::string StorePageWithSource() { return WithSource(Get().storePage); }
    // Opens the page in the browser; a refused address is logged and nothing opens.
    static void Open(std::string_view url);
};

}  // namespace menus
