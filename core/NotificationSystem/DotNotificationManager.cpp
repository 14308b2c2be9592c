/*
 * Keeps the pending entries by id and the pool of dots to tell about them. Showing or hiding
 * changes the entry map first and then passes the result to the registered dots, while a dot
 * enabled later asks CheckId instead. Initialization loads the map from the preferences and Save
 * writes it back; the show and hide calls do not save by themselves.
 */
#include "core/NotificationSystem/DotNotificationManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/ResettableState.h"
#include "engine/log/Debug.h"
#include "platform/json/JsonText.h"
#include "platform/prefs/PlayerPrefs.h"

namespace core {

namespace {

constexpr const char* kSaveKey = "DotNotification";

std::optional<int32_t> ParseId(const std::string& text) {
    size_t used = 0;
    try {
        const long value = std::stol(text, &used);
        // The whole text must be a number: "12a" stops after 2 of 3 characters and is refused. The
        // range check matters where long is wider than 32 bits.
        if (used != text.size() || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(value);
    } catch (const std::exception&) {
        // Reached when the text does not start with a number or does not fit a long.
        return std::nullopt;
    }
}

// A member that is present must have the right type; an absent one keeps the default.
template <class T>
bool ReadOptional(const platform::Json& object, const char* member, T& target) {
    return !platform::JsonText::Member(object, member) || platform::JsonText::Read(object, member, target);
}

// The saved entry map, or none when the text is not of the saved form.
std::optional<std::map<int32_t, Dot::Data>> ParseEntries(const std::string& text) {
    const platform::JsonParseResult parsed = platform::JsonText::Parse(text);
    if (!parsed.ok() || !parsed.value->is_object()) return std::nullopt;
    std::map<int32_t, Dot::Data> entries;
    for (const auto& [key, value] : parsed.value->items()) {
        const std::optional<int32_t> id = ParseId(key);
        Dot::Data data;
        // One bad key or value rejects the whole map, so a damaged save is never loaded in part.
        if (!id || !value.is_object() || !ReadOptional(value, "amount", data.amount) ||
            !ReadOptional(value, "isGreenButton", data.isGreenButton))
            return std::nullopt;
        entries[*id] = data;
    }
    return entries;
}

}  // namespace

DotNotificationManager::State& DotNotificationManager::GetState() {
    return engine::ResettableState<State>();
}

void DotNotificationManager::Initialization() {
    State& state = GetState();
    // The pool is emptied too, so a dot registered earlier gets no updates until it registers
    // again.
    state.m_RedDotPool.clear();
    state.m_RedDotId.clear();
    if (!platform::PlayerPrefs::HasKey(kSaveKey)) return;
    if (auto entries = ParseEntries(platform::PlayerPrefs::GetString(kSaveKey))) {
        state.m_RedDotId = std::move(*entries);
    } else {
        engine::Debug::LogError("Saved red dots could not be read; starting with none pending.");
    }
}

// Writes ids as text keys and the two member names that ParseEntries reads, so both must change
// together.
void DotNotificationManager::Save() {
    platform::Json entries = platform::Json::object();
    for (const auto& [id, data] : GetState().m_RedDotId)
        entries[std::to_string(id)] =
            platform::Json{{"amount", data.amount}, {"isGreenButton", data.isGreenButton}};
    platform::PlayerPrefs::SetString(kSaveKey,
                                     platform::JsonText::Write(entries, platform::JsonStyle::Compact));
}

void DotNotificationManager::Register(Dot* dot) {
    std::vector<Dot*>& pool = GetState().m_RedDotPool;
    // A dot is kept once however often it registers, so it gets one update per change.
    if (dot && std::find(pool.begin(), pool.end(), dot) == pool.end()) pool.push_back(dot);
}

void DotNotificationManager::Unregister(Dot* dot) {
    std::vector<Dot*>& pool = GetState().m_RedDotPool;
    pool.erase(std::remove(pool.begin(), pool.end(), dot), pool.end());
}

// The pointer refers into the map itself and is valid only until that entry is erased or the map
// is cleared or replaced.
const Dot::Data* DotNotificationManager::CheckId(int32_t id) {
    const auto& entries = GetState().m_RedDotId;
    const auto it = entries.find(id);
    return it == entries.end() ? nullptr : &it->second;
}

void DotNotificationManager::UpdateDots(int32_t id, const Dot::Data* data) {
    // A copy: switching a graphic may enable or disable dots.
    const std::vector<Dot*> dots = GetState().m_RedDotPool;
    for (Dot* dot : dots) dot->UpdateGraphic(id, data);
}

void DotNotificationManager::Show(int32_t id, int32_t value, bool isGreenButton) {
    auto& entries = GetState().m_RedDotId;
    // A new entry takes the values as given, even an amount of 0; an existing one is left
    // untouched here and merged below.
    auto [it, added] = entries.try_emplace(id, Dot::Data{value, isGreenButton});
    if (!added) {
        // Zero means keep the amount: Show(5, 0, false) on an entry with amount 3 and a green
        // button changes neither.
        if (value != 0) it->second.amount = value;
        if (!it->second.isGreenButton) it->second.isGreenButton = isGreenButton;
    }
    UpdateDots(id, &it->second);
}

void DotNotificationManager::ShowAddValue(int32_t id, bool isGreenButton) {
    auto& entries = GetState().m_RedDotId;
    auto [it, added] = entries.try_emplace(id, Dot::Data{1, isGreenButton});
    if (!added) {
        it->second.amount += 1;
        // Unlike in Show, the latest call decides, so a green button can be turned off again here.
        it->second.isGreenButton = isGreenButton;
    }
    UpdateDots(id, &it->second);
}

void DotNotificationManager::Hide(int32_t id) {
    // Without an entry there is nothing to clear, and the dots are not told.
    if (GetState().m_RedDotId.erase(id) > 0) UpdateDots(id, nullptr);
}

void DotNotificationManager::PartiallyHide(int32_t id) {
    auto& entries = GetState().m_RedDotId;
    const auto it = entries.find(id);
    if (it == entries.end()) return;
    // An entry with a positive amount stays in the map with its amount unchanged. Its graphics
    // still go off, but a dot enabled later finds the entry through CheckId and shows again.
    if (it->second.amount <= 0) entries.erase(it);
    UpdateDots(id, nullptr);
}

}  // namespace core
