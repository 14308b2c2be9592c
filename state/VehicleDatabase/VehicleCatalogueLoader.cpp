#include "state/VehicleDatabase/VehicleCatalogueLoader.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/AssetDatabase.h"
#include "engine/log/Debug.h"
#include "engine/render/Texture2D.h"
#include "platform/DataFolders.h"
#include "platform/json/SettingsFile.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleColorDatabase.h"
#include "state/VehicleDatabase/VehicleEntryReader.h"
#include "state/VehicleDatabase/VehicleLedDatabase.h"
#include "state/VehicleDatabase/VehicleWheelDatabase.h"

namespace state {
namespace {

using platform::Json;

constexpr float kPlaceholderSize = 256.0f;  // pixels of a stand-in icon or decal

// The sprite of the name; a named stand-in (a missing texture, drawn as a labelled quad) until art exists.
engine::Sprite* SpriteNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto* sprite = engine::AssetDatabase::Find<engine::Sprite>(name)) return sprite;
    if (auto* sprite = engine::Resources::Load<engine::Sprite>(name)) return sprite;
    auto* placeholder = engine::AssetDatabase::Create<engine::Sprite>(
        name, engine::Rect(0, 0, kPlaceholderSize, kPlaceholderSize));
    placeholder->SetTextureName(name);
    return placeholder;
}

// The texture of the name; a named stand-in without pixels until art exists.
engine::Texture* TextureNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto* texture = engine::AssetDatabase::Find<engine::Texture>(name)) return texture;
    if (auto* texture = engine::Resources::Load<engine::Texture>(name)) return texture;
    const auto size = static_cast<int32_t>(kPlaceholderSize);
    return engine::AssetDatabase::Create<engine::Texture2D>(name, size, size, false);
}

// One catalogue file: the default's id and the list of entries, named in every logged line. A file that
// cannot be used leaves the database empty.
class CatalogueFile {
public:
    CatalogueFile(std::string owner, const std::filesystem::path& file)
        : m_Owner(std::move(owner)), m_File(file), m_Document(platform::SettingsFile::Load(file, m_Owner)) {
        if (!m_Document) return;
        const Json& root = m_Document->Root();
        m_Entries = m_Document->Array(root, "database");
        if (!m_Entries && !platform::JsonText::Member(root, "database"))
            m_Document->Skip("it has no 'database' list");
        m_Document->Read("default", m_DefaultId);
    }

    // The entries, or none when the file has no usable list.
    const Json* Entries() const { return m_Entries; }
    const std::string& DefaultId() const { return m_DefaultId; }

    void SkipEntry(size_t index, std::string_view what) const {
        m_Document->Skip("entry " + std::to_string(index) + " " + std::string(what));
    }
    // Something taken in place of what the file names.
    void Report(std::string_view what) const {
        engine::Debug::LogError(m_Owner + ": " + m_File.string() + ": " + std::string(what));
    }
    void ReportEntry(size_t index, std::string_view what) const {
        Report("entry " + std::to_string(index) + " " + std::string(what));
    }

private:
    std::string m_Owner;                               // the database, first in every logged line
    std::filesystem::path m_File;                      // the file read
    std::optional<platform::SettingsFile> m_Document;  // its document, when readable
    const Json* m_Entries = nullptr;                   // its "database" list, or none
    std::string m_DefaultId;                           // its "default" id
};

// Reads a catalogue file into entries registered in the asset database.
class CatalogueReader {
public:
    explicit CatalogueReader(const std::filesystem::path& folder) : m_Folder(folder) {}

    VehicleColorDatabase* Colors() {
        auto* database = engine::AssetDatabase::Create<VehicleColorDatabase>("VehicleColorDatabase");
        const CatalogueFile file("VehicleColorDatabase", m_Folder / VehicleCatalogueLoader::kColorFile);
        database->_database = ReadEntries<VehicleColorDataSO>(
            file, [](VehicleColorDataSO& color, const VehicleEntryLinks& links, size_t) {
                color.colorSetting.decal = TextureNamed(links.decal);
            });
        database->_default = DefaultOf(file, database->_database);
        m_Colors = database;
        return database;
    }

    // Needs the colours read first.
    VehicleBodyDatabase* Bodies() {
        auto* database = engine::AssetDatabase::Create<VehicleBodyDatabase>("VehicleBodyDatabase");
        const CatalogueFile file("VehicleBodyDatabase", m_Folder / VehicleCatalogueLoader::kBodyFile);
        database->_database = ReadEntries<VehicleBodyDataSO>(
            file, [&](VehicleBodyDataSO& body, const VehicleEntryLinks& links, size_t index) {
                body.defaultColor = ColorOf(file, index, links.defaultColor, "defaultColor", true);
                body.specialColor1 = ColorOf(file, index, links.specialColor1, "specialColor1", false);
                body.specialColor2 = ColorOf(file, index, links.specialColor2, "specialColor2", false);
            });
        database->_default = DefaultOf(file, database->_database);
        return database;
    }

    VehicleWheelDatabase* Wheels() {
        auto* database = engine::AssetDatabase::Create<VehicleWheelDatabase>("VehicleWheelDatabase");
        const CatalogueFile file("VehicleWheelDatabase", m_Folder / VehicleCatalogueLoader::kWheelFile);
        database->_database = ReadEntries<VehicleWheelDataSO>(
            file, [](VehicleWheelDataSO&, const VehicleEntryLinks&, size_t) {});
        database->_default = DefaultOf(file, database->_database);
        return database;
    }

    VehicleLedDatabase* Leds() {
        auto* database = engine::AssetDatabase::Create<VehicleLedDatabase>("VehicleLedDatabase");
        const CatalogueFile file("VehicleLedDatabase", m_Folder / VehicleCatalogueLoader::kLedFile);
        database->database =
            ReadEntries<VehicleLedDataSO>(file, [](VehicleLedDataSO&, const VehicleEntryLinks&, size_t) {});
        database->defaultLed = DefaultOf(file, database->database);
        return database;
    }

private:
    // Entries in list order. An accepted entry is linked to the assets it names, then registered, which
    // resets its run-time fields.
    template <class Entry, class Link>
    static std::vector<Entry*> ReadEntries(const CatalogueFile& file, Link link) {
        std::vector<Entry*> entries;
        if (!file.Entries()) return entries;
        std::unordered_set<std::string> ids;
        for (size_t index = 0; index < file.Entries()->size(); ++index) {
            const Json& json = (*file.Entries())[index];
            if (!json.is_object()) {
                file.SkipEntry(index, "is no object");
                continue;
            }
            auto entry = std::make_unique<Entry>();
            VehicleEntryReader reader(json);
            reader.Read(*entry);
            if (reader.ok() && ids.contains(entry->id)) reader.Fail("repeats the id \"" + entry->id + "\"");
            if (!reader.ok()) {
                file.SkipEntry(index, reader.problem());
                continue;
            }
            ids.insert(entry->id);
            entry->graphic = SpriteNamed(reader.links().graphic);
            link(*entry, reader.links(), index);
            entry->SetName(entry->id);
            entries.push_back(entry.get());
            engine::AssetDatabase::Add(std::move(entry));
        }
        return entries;
    }

    template <class Entry>
    static Entry* DefaultOf(const CatalogueFile& file, const std::vector<Entry*>& entries) {
        if (!file.Entries()) return nullptr;
        for (Entry* entry : entries)
            if (entry->id == file.DefaultId()) return entry;
        if (entries.empty()) {
            file.Report("has no entries, the database has no default");
            return nullptr;
        }
        file.Report("has no entry for the default \"" + file.DefaultId() + "\", the first entry is taken");
        return entries.front();
    }

    // The colour a body names; an unknown id is logged and gives the default colour (for the body's own
    // colour) or none.
    VehicleColorDataSO* ColorOf(const CatalogueFile& file, size_t index, const std::string& id,
                                std::string_view member, bool orDefault) const {
        if (id.empty()) return orDefault ? m_Colors->GetDefault() : nullptr;
        if (VehicleColorDataSO* color = m_Colors->GetColor(id, false)) return color;
        file.ReportEntry(index, "names the unknown colour \"" + id + "\" as \"" + std::string(member) +
                                    (orDefault ? "\", the default colour is taken" : "\", it has none"));
        return orDefault ? m_Colors->GetDefault() : nullptr;
    }

    std::filesystem::path m_Folder;            // where the files are
    VehicleColorDatabase* m_Colors = nullptr;  // read before the bodies
};

}  // namespace

VehicleCatalogue VehicleCatalogueLoader::Load(const std::filesystem::path& folder) {
    CatalogueReader reader(folder);
    VehicleCatalogue catalogue;
    catalogue.color = reader.Colors();
    catalogue.body = reader.Bodies();
    catalogue.wheel = reader.Wheels();
    catalogue.led = reader.Leds();
    return catalogue;
}

std::filesystem::path VehicleCatalogueLoader::DefaultFolder() {
    return platform::DataFolders::ContentPath() / "vehicles";
}

}  // namespace state
