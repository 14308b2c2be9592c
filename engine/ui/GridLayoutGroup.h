#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places children in a grid of equal cells, filling rows (or columns) from a start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 size);
    Vector2 spacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing);
    Corner startCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner corner);
    Axis startAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis axis);
    Constraint constraint() const { return m_Constraint; }
    void SetConstraint(Constraint constraint);
    int constraintCount() const { return m_ConstraintCount; }
    // At least 1.
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    // Cells that fit along an axis in the current rect, at least 1.
    int FittingCells(int axis) const;
    void SetCellsAlongAxis(int axis);

    Vector2 m_CellSize{100.0f, 100.0f};        // every cell
    Vector2 m_Spacing;                         // between cells
    Corner m_StartCorner = Corner::UpperLeft;  // where the first cell goes
    Axis m_StartAxis = Axis::Horizontal;       // rows first or columns first
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;  // columns or rows when fixed
};

}  // namespace engine
