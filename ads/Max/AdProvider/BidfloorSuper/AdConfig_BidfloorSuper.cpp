/*
 * Picks ad ids by platform and overlays JSON on them. Both the remote text (ParseConfig) and the
 * settings file (Read) end in Merge, which works on a staging copy and moves the result back only
 * when every member was acceptable. The helpers report a problem as text, where an empty string
 * means success, so the calls can be chained until the first failure.
 */
#include "ads/Max/AdProvider/BidfloorSuper/AdConfig_BidfloorSuper.h"

#include "engine/log/Debug.h"
#include "platform/DataFolders.h"
#include "platform/json/SettingsFile.h"
#include "services/Core/Utility/Utility.h"

namespace Morvik::Advertisement::Max::BidfloorSuper {
namespace {

using platform::Json;

std::string WrongType(std::string_view member, std::string_view expected) {
    return "The member \"" + std::string(member) + "\" is not " + std::string(expected) + ".";
}

// Merges a text member; the problem, or empty.
std::string MergeText(const Json& object, std::string_view member, std::string& target) {
    const Json* value = platform::JsonText::Member(object, member);
    // An absent member counts as success and leaves the target untouched, which is what makes
    // partial JSON possible.
    if (!value) return {};
    if (!value->is_string()) return WrongType(member, "a string");
    target = value->get<std::string>();
    return {};
}

// Replaces the whole list instead of appending: with {a, b} in the target, ["c"] gives {c} and []
// gives an empty list. An absent member keeps {a, b}.
std::string MergeTexts(const Json& object, std::string_view member, std::vector<std::string>& target) {
    const Json* value = platform::JsonText::Member(object, member);
    if (!value) return {};
    if (!value->is_array()) return WrongType(member, "an array of strings");
    // Collected in a local list so that a non-string element halfway through leaves the target as
    // it was.
    std::vector<std::string> texts;
    for (const Json& text : *value) {
        if (!text.is_string()) return WrongType(member, "an array of strings");
        texts.push_back(text.get<std::string>());
    }
    target = std::move(texts);
    return {};
}

// DefaultId is written before BidfloorIds is checked, so a bad list can leave the record half
// merged. Callers must therefore pass a record they can discard, as Merge does with its copy.
std::string MergeRecord(const Json& object, std::string_view member, AdUnitConfig_BidfloorSuper& target) {
    const Json* value = platform::JsonText::Member(object, member);
    if (!value) return {};
    if (!value->is_object()) return WrongType(member, "an object");
    std::string problem = MergeText(*value, "DefaultId", target.DefaultId);
    if (problem.empty()) problem = MergeTexts(*value, "BidfloorIds", target.BidfloorIds);
    return problem;
}

bool UsesAndroid() {
    return Utility::Platform() == EPlatform::Android;
}

}  // namespace

const AdUnitConfig_BidfloorSuper& AdConfig_BidfloorSuper::Interstitial() const {
    // Any platform other than Android gets the iOS record; the two accessors below branch the same
    // way.
    return UsesAndroid() ? interAndroid : interIos;
}
const AdUnitConfig_BidfloorSuper& AdConfig_BidfloorSuper::Rewarded() const {
    return UsesAndroid() ? rewardedAndroid : rewardedIos;
}
const std::string& AdConfig_BidfloorSuper::Banner() const {
    return UsesAndroid() ? bannerAndroid : bannerIos;
}

// Copies field by field, and Merge starts from this copy. A new setting has to be added here as
// well as to both halves of Merge, or it would be reset to its default after a successful merge.
std::unique_ptr<AdConfig_BidfloorSuper> AdConfig_BidfloorSuper::Copy() const {
    auto copy = std::make_unique<AdConfig_BidfloorSuper>();
    copy->SetName(name());
    copy->interAndroid = interAndroid;
    copy->rewardedAndroid = rewardedAndroid;
    copy->bannerAndroid = bannerAndroid;
    copy->interIos = interIos;
    copy->rewardedIos = rewardedIos;
    copy->bannerIos = bannerIos;
    return copy;
}

void AdConfig_BidfloorSuper::ParseConfig(std::string_view rawData) {
    // Handled apart from the parser so that a missing remote value gets its own log message.
    if (rawData.empty()) {
        engine::Debug::LogError("Raw data is empty or null.");
        return;
    }
    const platform::JsonParseResult parsed = platform::JsonText::Parse(rawData);
    // Syntax errors and wrong member types share one path: either gives a non-empty problem, and
    // parsed.value is read only after a successful parse.
    const std::string problem = parsed.ok() ? Merge(*parsed.value) : parsed.error;
    if (!problem.empty()) engine::Debug::LogError("Failed to parse raw data: " + problem);
}

std::string AdConfig_BidfloorSuper::Merge(const Json& json) {
    if (!json.is_object()) return "JSON must represent an object type.";
    // Merged into a staging copy, so a problem anywhere leaves every field as it was.
    const std::unique_ptr<AdConfig_BidfloorSuper> merged = Copy();
    // Each step runs only if those before it succeeded, so the text returned names the first bad
    // member in this order.
    std::string problem = MergeRecord(json, "interAndroid", merged->interAndroid);
    if (problem.empty()) problem = MergeRecord(json, "rewardedAndroid", merged->rewardedAndroid);
    if (problem.empty()) problem = MergeText(json, "bannerAndroid", merged->bannerAndroid);
    if (problem.empty()) problem = MergeRecord(json, "interIos", merged->interIos);
    if (problem.empty()) problem = MergeRecord(json, "rewardedIos", merged->rewardedIos);
    if (problem.empty()) problem = MergeText(json, "bannerIos", merged->bannerIos);
    if (!problem.empty()) return problem;
    // From here nothing can be refused any more, so the six fields change together.
    interAndroid = std::move(merged->interAndroid);
    rewardedAndroid = std::move(merged->rewardedAndroid);
    bannerAndroid = std::move(merged->bannerAndroid);
    interIos = std::move(merged->interIos);
    rewardedIos = std::move(merged->rewardedIos);
    bannerIos = std::move(merged->bannerIos);
    return {};
}

std::unique_ptr<AdConfig_BidfloorSuper> AdConfig_BidfloorSuper::Read(const std::filesystem::path& file) {
    auto asset = std::make_unique<AdConfig_BidfloorSuper>();
    const std::optional<platform::SettingsFile> document =
        platform::SettingsFile::Load(file, "Super bid-floor settings");
    // The caller gets an object in every case; when loading fails its fields are simply still
    // empty.
    if (!document) return asset;
    const std::string problem = asset->Merge(document->Root());
    // A refused merge has changed nothing, so the asset returned below is still the empty one.
    if (!problem.empty()) document->Skip(problem);
    return asset;
}

std::filesystem::path AdConfig_BidfloorSuper::DefaultFile() {
    return platform::DataFolders::ContentPath() / "ads" / "AdConfig_BidfloorSuper.json";
}

}  // namespace Morvik::Advertisement::Max::BidfloorSuper
