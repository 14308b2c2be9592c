/*
 * Loads the page addresses from a JSON file, keeps them in resettable state for later calls, and
 * opens an address in the browser once it passes a check.
 */
#include "menus/Settings/WebPages.h"

#include "engine/core/ResettableState.h"
#include "engine/log/Debug.h"
#include "platform/DataFolders.h"
#include "platform/Services.h"
#include "platform/json/SettingsFile.h"
#include "platform/web/IWebPageOpener.h"

namespace menus {
namespace {

WebPages Read() {
    WebPages pages;
    const auto file = platform::SettingsFile::Load(
        platform::DataFolders::ContentPath() / "menus" / "WebPages.json", "Web pages");
    if (!file) return pages;
    file->Read("storePage", pages.storePage);
    file->Read("privacyPolicy", pages.privacyPolicy);
    file->Read("groupPage", pages.groupPage);
    file->Read("contactPage", pages.contactPage);
    return pages;
}

struct LoadedPages {
    // The initializer runs Read when this state is built, so later Get calls reuse the loaded
    // strings instead of reading the file again.
    WebPages pages = Read();
};

}  // namespace

const WebPages& WebPages::Get() {
    return engine::ResettableState<LoadedPages>().pages;
}

std::string WebPages::WithSource(const std::string& url) {
    return url + (url.find('?') == std::string::npos ? "?" : "&") + "utm_source=Kestrun";
}

void WebPages::Open(std::string_view url) {
    // The check comes first, so an address it refuses never reaches the opener; a failed open ends
    // in the same warning.
    if (!platform::IsSafeWebUrl(url) || !platform::Services::Web().OpenUrl(url)) {
        engine::Debug::LogWarning("Web page not opened: " + std::string(url));
    }
}

}  // namespace menus
