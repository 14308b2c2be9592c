/*
 * Sizes and places children in a grid of equal cells. The two calculate passes turn the child
 * count and the constraint into columns and rows and report the space they need. The horizontal
 * set pass then only sizes the children, and the vertical one places them on both axes, because a
 * flexible grid needs the final width and height to know how many cells fit. Setters store their
 * value and mark the layout dirty.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/Axis.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::SetCellSize(Vector2 size) {
    m_CellSize = size;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    m_Spacing = spacing;
    SetDirty();
}
void GridLayoutGroup::SetStartCorner(Corner corner) {
    m_StartCorner = corner;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis axis) {
    m_StartAxis = axis;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint constraint) {
    m_Constraint = constraint;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int count) {
    // The count is a divisor in the passes below, so it must not reach zero.
    m_ConstraintCount = std::max(1, count);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_ConstraintCount;
    } else if (m_Constraint == Constraint::FixedRowCount) {
        // The small bias keeps float error from adding a column when the division is exact: 8
        // children in 4 rows give 1.999, so 2 columns, while 10 give 2.499, so 3.
        minColumns = preferredColumns = static_cast<int>(
            std::ceil(static_cast<float>(count) / static_cast<float>(m_ConstraintCount) - 0.001f));
    } else {
        // A flexible grid can shrink to one column but prefers a near square: 10 children ask for
        // 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float step = m_CellSize.x + m_Spacing.x;
    // There is one gap fewer than there are cells, so one spacing comes off: 3 cells of 100 with
    // spacing 10 take 3 * 110 - 10 = 320 plus padding.
    SetLayoutInputForAxis(padding().horizontal() + step * static_cast<float>(minColumns) - m_Spacing.x,
                          padding().horizontal() + step * static_cast<float>(preferredColumns) - m_Spacing.x,
                          -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(
            std::ceil(static_cast<float>(count) / static_cast<float>(m_ConstraintCount) - 0.001f));
    } else if (m_Constraint == Constraint::FixedRowCount) {
        minRows = m_ConstraintCount;
    } else {
        // Rows depend on the rect's current width, so the horizontal layout must be applied before
        // this pass.
        const int columns = FittingCells(0);
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(columns)));
    }
    const float space =
        padding().vertical() + (m_CellSize.y + m_Spacing.y) * static_cast<float>(minRows) - m_Spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

int GridLayoutGroup::FittingCells(int axis) const {
    const float step = ui_axis::Get(m_CellSize, axis) + ui_axis::Get(m_Spacing, axis);
    // Without a positive step there is nothing to divide by; the callers cut this huge count down
    // to the number of children.
    if (step <= 0.0f) return INT_MAX;
    const float size = ui_axis::Get(rectTransform()->rect().size(), axis);
    const float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    // One spacing is added because the last cell needs no gap after it: width 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3, where 320 / 110 would give 2.
    return std::max(
        1, static_cast<int>(std::floor((size - pad + ui_axis::Get(m_Spacing, axis) + 0.001f) / step)));
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        for (RectTransform* child : children) {
            child->SetAnchorMin({0.0f, 1.0f});
            child->SetAnchorMax({0.0f, 1.0f});
            child->SetSizeDelta(m_CellSize);
        }
        return;
    }
    if (count == 0) return;
    int cellCountX = 1;
    int cellCountY = 1;
    auto linesFor = [count](int perLine) {
        return count > perLine ? count / perLine + (count % perLine > 0 ? 1 : 0) : 1;
    };
    if (m_Constraint == Constraint::FixedColumnCount) {
        cellCountX = m_ConstraintCount;
        cellCountY = linesFor(cellCountX);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        cellCountY = m_ConstraintCount;
        cellCountX = linesFor(cellCountY);
    } else {
        cellCountX = FittingCells(0);
        cellCountY = FittingCells(1);
    }
    // Relies on the order of the Corner values: odd ones are on the right, and the last two are at
    // the bottom.
    const int cornerX = static_cast<int>(m_StartCorner) % 2;
    const int cornerY = static_cast<int>(m_StartCorner) / 2;
    int cellsPerMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    auto ceilDiv = [](int a, int b) {
        return static_cast<int>(std::ceil(static_cast<float>(a) / static_cast<float>(b)));
    };
    if (m_StartAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // The block to align covers only cells in use: 2 children in a row with room for 5 count
        // as 2 columns. In a flexible grid, lines beyond those that fit are left out of it and run
        // past its edge.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, ceilDiv(count, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, ceilDiv(count, cellsPerMainAxis));
    }
    const Vector2 required{
        static_cast<float>(actualX) * m_CellSize.x + static_cast<float>(actualX - 1) * m_Spacing.x,
        static_cast<float>(actualY) * m_CellSize.y + static_cast<float>(actualY - 1) * m_Spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // With 3 cells per row, child 4 lands in column 1 of row 1. A right or bottom start corner
        // then mirrors the position within the used block, so in a block 3 wide column 0 becomes
        // column 2.
        int posX = m_StartAxis == Axis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
        int posY = m_StartAxis == Axis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        RectTransform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (m_CellSize.x + m_Spacing.x) * static_cast<float>(posX),
                          m_CellSize.x);
        SetChildAlongAxis(child, 1, start.y + (m_CellSize.y + m_Spacing.y) * static_cast<float>(posY),
                          m_CellSize.y);
    }
}

}  // namespace engine
