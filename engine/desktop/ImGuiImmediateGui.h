#pragma once

#include <map>
#include <vector>

#include "engine/ui/IImmediateGui.h"

namespace engine {

// The immediate-mode GUI over Dear ImGui, called between an ImGui frame's start and its draw.
// Flexible spaces share the room a row had left in the previous pass.
class ImGuiImmediateGui final : public IImmediateGui {
public:
    Rect Window(int id, Rect rect, std::string_view title, const std::function<void()>& content) override;
    void DragWindow() override;
    std::string TextField(std::string_view text, const GUIStyle& style) override;
    bool Button(std::string_view label, const GUIStyle& style) override;
    void Space(float pixels) override;
    void FlexibleSpace() override;
    void BeginHorizontal() override;
    void EndHorizontal() override;

private:
    struct RowMeasure {
        float fixedWidth = 0.0f;  // room taken by controls and spaces
        int flexibleCount = 0;    // flexible spaces in the row
    };
    struct WindowMemory {
        Rect returned;                  // the rectangle answered last pass
        bool draggable = false;         // the last pass made it a drag handle
        std::vector<RowMeasure> rows;   // the last pass's rows, in order
    };

    // Places the next item beside the previous one inside a row.
    void BeforeItem();
    void AfterItem(float width);
    void PushFont(const GUIStyle& style);
    void PopFont();

    std::map<int, WindowMemory> m_Windows;  // by id
    WindowMemory* m_Current = nullptr;      // the window being drawn
    std::vector<RowMeasure> m_Rows;         // rows measured this pass
    int m_RowIndex = -1;                    // the open row, -1 outside rows
    bool m_RowHasItem = false;              // the open row has drawn an item
    float m_RowWidth = 0.0f;                // room of the open row
    int m_FieldCount = 0;                   // text fields drawn in this window, for their ids
    bool m_DraggedThisPass = false;         // DragWindow called in this window
};

}  // namespace engine
