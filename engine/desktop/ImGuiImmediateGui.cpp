/*
 * Draws windows, text fields, buttons and rows with Dear ImGui while measuring each row, so that
 * the next pass can size its flexible spaces. Window resets the shared row and field state, runs
 * the caller's content, then stores the measurements under the window's id. Controls wrap their
 * ImGui item in BeforeItem and AfterItem, which place it in the open row and add its width. Each
 * BeginHorizontal needs its EndHorizontal before the content returns, because the open row's index
 * outlives the window call.
 */
#include "engine/desktop/ImGuiImmediateGui.h"

#include <imgui.h>

#include <algorithm>
#include <string>

namespace engine {

namespace {

// ImGui calls this when the edited text outgrows its buffer. Resizing may move the string's
// storage, so Buf must be pointed at the new place before ImGui goes on writing.
int ResizeString(ImGuiInputTextCallbackData* data) {
    if (data->EventFlag != ImGuiInputTextFlags_CallbackResize) return 0;
    auto* text = static_cast<std::string*>(data->UserData);
    text->resize(static_cast<size_t>(data->BufTextLen));
    data->Buf = text->data();
    return 0;
}

}  // namespace

Rect ImGuiImmediateGui::Window(int id, Rect rect, std::string_view title, const std::function<void()>& content) {
    WindowMemory& memory = m_Windows[id];
    // Set the place only when the caller moved the window; otherwise a drag would be undone.
    const bool moved = rect.x != memory.returned.x || rect.y != memory.returned.y ||
                       rect.width != memory.returned.width || rect.height != memory.returned.height;
    if (moved) {
        ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y));
        ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height));
    }
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                             ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar;
    if (title.empty()) flags |= ImGuiWindowFlags_NoTitleBar;
    // The flags are fixed before the content runs, so a DragWindow call takes effect one pass
    // later.
    if (!memory.draggable) flags |= ImGuiWindowFlags_NoMove;
    // ImGui hides what follows ## but counts it in the window's identity, so two windows with the
    // same title stay apart.
    const std::string name = std::string(title) + "##gui" + std::to_string(id);
    m_Current = &memory;
    m_Rows.clear();
    m_DraggedThisPass = false;
    m_FieldCount = 0;
    if (ImGui::Begin(name.c_str(), nullptr, flags) && content) content();
    const ImVec2 position = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    // ImGui requires End even when Begin returned false and the content was skipped.
    ImGui::End();
    memory.rows = m_Rows;
    memory.draggable = m_DraggedThisPass;
    memory.returned = Rect(position.x, position.y, size.x, size.y);
    m_Current = nullptr;
    return memory.returned;
}

void ImGuiImmediateGui::DragWindow() { m_DraggedThisPass = true; }

void ImGuiImmediateGui::BeforeItem() {
    // The first item of a row starts a new line; later ones join it with no gap, so the measured
    // widths add up to the row's real width.
    if (m_RowIndex >= 0 && m_RowHasItem) ImGui::SameLine(0.0f, 0.0f);
    if (m_RowIndex >= 0) m_RowHasItem = true;
}

void ImGuiImmediateGui::AfterItem(float width) {
    if (m_RowIndex >= 0) m_Rows[static_cast<size_t>(m_RowIndex)].fixedWidth += width;
}

void ImGuiImmediateGui::PushFont(const GUIStyle& style) {
    const float base = ImGui::GetFont()->FontSize;
    // The scale is relative to the font's own size: style size 26 over a base of 13 gives 2. A
    // style without a size keeps 1.
    ImGui::SetWindowFontScale(style.fontSize > 0 && base > 0 ? static_cast<float>(style.fontSize) / base : 1.0f);
}

void ImGuiImmediateGui::PopFont() { ImGui::SetWindowFontScale(1.0f); }

std::string ImGuiImmediateGui::TextField(std::string_view text, const GUIStyle& style) {
    BeforeItem();
    PushFont(style);
    std::string value(text);
    // Centres the text in a fixed height: 30 with a 20 pixel font leaves 5 above and below.
    // PushFont must run first, as GetFontSize includes its scale.
    const float padding = style.fixedHeight > 0 ? std::max(0.0f, (style.fixedHeight - ImGui::GetFontSize()) / 2.0f)
                                                : ImGui::GetStyle().FramePadding.y;
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(ImGui::GetStyle().FramePadding.x, padding));
    if (style.fixedWidth > 0) ImGui::SetNextItemWidth(style.fixedWidth);
    // Numbered by order in the window, so a field keeps its ImGui state between passes while the
    // same number of fields precede it.
    const std::string id = "##field" + std::to_string(m_FieldCount++);
    ImGui::InputText(id.c_str(), value.data(), value.capacity() + 1, ImGuiInputTextFlags_CallbackResize,
                     ResizeString, &value);
    ImGui::PopStyleVar();
    PopFont();
    AfterItem(ImGui::GetItemRectSize().x);
    return value;
}

bool ImGuiImmediateGui::Button(std::string_view label, const GUIStyle& style) {
    BeforeItem();
    PushFont(style);
    const std::string name(label);
    const bool pressed = ImGui::Button(name.c_str(), ImVec2(style.fixedWidth, style.fixedHeight));
    PopFont();
    AfterItem(ImGui::GetItemRectSize().x);
    return pressed;
}

void ImGuiImmediateGui::Space(float pixels) {
    BeforeItem();
    ImGui::Dummy(m_RowIndex >= 0 ? ImVec2(pixels, 0.0f) : ImVec2(0.0f, pixels));
    AfterItem(m_RowIndex >= 0 ? pixels : 0.0f);
}

void ImGuiImmediateGui::FlexibleSpace() {
    if (m_RowIndex < 0) return;
    ++m_Rows[static_cast<size_t>(m_RowIndex)].flexibleCount;
    float width = 0.0f;
    if (m_Current && static_cast<size_t>(m_RowIndex) < m_Current->rows.size()) {
        const RowMeasure& last = m_Current->rows[static_cast<size_t>(m_RowIndex)];
        // A 300 wide row that held 200 of fixed items and two flexible spaces gives each 50. On a
        // row's first pass nothing is stored and the width stays 0.
        if (last.flexibleCount > 0)
            width = std::max(0.0f, (m_RowWidth - last.fixedWidth) / static_cast<float>(last.flexibleCount));
    }
    BeforeItem();
    // AfterItem is left out on purpose: counted as fixed width, this space would shrink itself in
    // the next pass.
    ImGui::Dummy(ImVec2(width, 0.0f));
}

void ImGuiImmediateGui::BeginHorizontal() {
    m_Rows.emplace_back();
    m_RowIndex = static_cast<int>(m_Rows.size()) - 1;
    m_RowHasItem = false;
    // Read before any item is placed, while the whole width is still free.
    m_RowWidth = ImGui::GetContentRegionAvail().x;
}

void ImGuiImmediateGui::EndHorizontal() {
    m_RowIndex = -1;
    m_RowHasItem = false;
}

}  // namespace engine
