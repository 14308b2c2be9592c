/*
 * Checks the layout groups and fitters by giving them children of known size and comparing the
 * resulting positions and sizes with numbers worked out by hand. Most tests force a rebuild on the
 * content and measure at once; one relies on the frame to rebuild what was marked, and the aspect
 * ratio test needs neither. Positions are read through CentreFromTopLeft, so expected values count
 * rightwards and downwards from the parent's corner.
 */
#include "UiFixture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

using namespace engine;

using LayoutTest = UiFixture;

namespace {
// Centre of a child relative to its parent's left and top edges.
Vector2 CentreFromTopLeft(const RectTransform& child) {
    // The local position is that of the child's pivot, so the centre of its own rectangle is added
    // to make the result independent of the pivot. Rectangles grow upwards, so y is subtracted
    // from the parent's top edge. The child must have a parent, and scale and rotation are not
    // considered.
    const Rect parent = child.parentRect()->rect();
    const Rect own = child.rect();
    const Vector3 p = child.localPosition();
    return {p.x + own.center().x - parent.xMin(), parent.yMax() - (p.y + own.center().y)};
}
}  // namespace

TEST_F(LayoutTest, GridOfGarageCellsPlacesThreePerRowCentred) {
    RectTransform* content = MakeRect("Content", nullptr, {1080, 2000});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({300, 320});
    grid->SetSpacing({30, 30});
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(MakeRect("Cell", content));
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);

    // Three cells take 3 * 300 + 2 * 30 = 960 of the 1080, and a fourth would need 1290. The 120
    // left over is split evenly, so the first centre is at 60 + 150 = 210 and the next ones follow
    // 330 apart.
    const float xs[] = {210, 540, 870};
    for (int i = 0; i < 7; ++i) {
        const Vector2 c = CentreFromTopLeft(*cells[static_cast<size_t>(i)]);
        EXPECT_NEAR(c.x, xs[i % 3], 1e-3f) << "cell " << i;
        EXPECT_NEAR(c.y, 160 + 350 * (i / 3), 1e-3f) << "cell " << i;
        EXPECT_EQ(cells[static_cast<size_t>(i)]->rect().size(), Vector2(300, 320));
        // The anchored position equals the distance from the left edge because the grid also moves
        // the cell's anchors to that side.
        EXPECT_NEAR(cells[static_cast<size_t>(i)]->anchoredPosition().x, xs[i % 3], 1e-3f);
    }
    // Three rows of 320 with two gaps of 30.
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 1020);
    // The grid takes over position, anchors and size on both axes, so values set on a cell by hand
    // do not last through a rebuild.
    EXPECT_EQ(grid->tracker().DrivenProperties(cells[0]) | DrivenTransformProperties::None,
              DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::AnchorMinX |
                  DrivenTransformProperties::AnchorMaxX | DrivenTransformProperties::SizeDeltaX |
                  DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::AnchorMinY |
                  DrivenTransformProperties::AnchorMaxY | DrivenTransformProperties::SizeDeltaY);
}

TEST_F(LayoutTest, GridWithPaddingStartsAtThePaddingAndFitsFewerColumns) {
    RectTransform* content = MakeRect("Content", nullptr, {1080, 2000});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({300, 320});
    grid->SetSpacing({30, 30});
    // The order is left, right, top, bottom. That leaves 960 inside, exactly three columns:
    // centres start at 60 + 150 = 210 across and 30 + 160 = 190 down, and the fourth cell begins a
    // second row at 190 + 350 = 540.
    grid->SetPadding({60, 60, 30, 0});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(MakeRect("Cell", content));
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_NEAR(CentreFromTopLeft(*cells[0]).x, 210, 1e-3f);
    EXPECT_NEAR(CentreFromTopLeft(*cells[2]).x, 870, 1e-3f);
    EXPECT_NEAR(CentreFromTopLeft(*cells[0]).y, 190, 1e-3f);
    EXPECT_NEAR(CentreFromTopLeft(*cells[3]).y, 540, 1e-3f);

    grid->SetPadding({100, 100, 0, 0});  // 880 wide inside: two columns
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // With two columns the second cell is centred at 100 + 330 + 150 = 580, and the third wraps to
    // the start of the next row at 100 + 150 = 250.
    EXPECT_NEAR(CentreFromTopLeft(*cells[1]).x, 580, 1e-3f);
    EXPECT_NEAR(CentreFromTopLeft(*cells[2]).x, 250, 1e-3f);
}

TEST_F(LayoutTest, GridFromLowerRightWithFixedColumns) {
    RectTransform* content = MakeRect("Content", nullptr, {400, 400});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(MakeRect("Cell", content));
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // Two columns, two rows, mirrored in both axes, block at the upper left.
    EXPECT_EQ(CentreFromTopLeft(*cells[0]), Vector2(150, 150));
    EXPECT_EQ(CentreFromTopLeft(*cells[1]), Vector2(50, 150));
    EXPECT_EQ(CentreFromTopLeft(*cells[2]), Vector2(150, 50));
}

TEST_F(LayoutTest, VerticalGroupWithFitterStacksPreferredHeights) {
    RectTransform* content = MakeRect("Content", nullptr, {500, 10});
    auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(10);
    group->SetPadding({20, 20, 5, 5});
    // Expansion is off so that the rows keep their preferred heights and do not share out spare
    // room.
    group->SetChildForceExpandHeight(false);
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        RectTransform* row = MakeRect("Row", content);
        row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(100.0f +
                                                                             10.0f * static_cast<float>(i));
        rows.push_back(row);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(content->rect().height, 5 + 100 + 110 + 120 + 20 + 5);
    // The width is the content's 500 less 20 of padding on each side; the height is the row's own
    // preferred 100.
    EXPECT_EQ(rows[0]->rect().size(), Vector2(460, 100));
    EXPECT_NEAR(CentreFromTopLeft(*rows[1]).y, 5 + 100 + 10 + 55, 1e-3f);
    EXPECT_NEAR(CentreFromTopLeft(*rows[2]).x, 250, 1e-3f);

    // Inactive and ignored rows take no room.
    rows[0]->gameObject()->SetActive(false);
    rows[1]->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // Spacing goes only between rows that take part, so with one row left neither gap of 10
    // remains.
    EXPECT_FLOAT_EQ(content->rect().height, 5 + 120 + 5);
}

TEST_F(LayoutTest, HorizontalGroupSharesSurplusByFlexibleWidth) {
    RectTransform* bar = MakeRect("Bar", nullptr, {600, 50});
    auto* group = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // With expansion on, Fixed would claim a share of the surplus too. Off, the 500 left after its
    // 100 is divided 1 to 3 between the others, which gives 125 and 375.
    group->SetChildForceExpandWidth(false);
    RectTransform* fixed = MakeRect("Fixed", bar);
    fixed->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(100);
    RectTransform* one = MakeRect("One", bar);
    one->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    RectTransform* three = MakeRect("Three", bar);
    three->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(3);
    LayoutRebuilder::ForceRebuildLayoutImmediate(bar);
    EXPECT_FLOAT_EQ(fixed->rect().width, 100);
    EXPECT_FLOAT_EQ(one->rect().width, 125);
    EXPECT_FLOAT_EQ(three->rect().width, 375);
    EXPECT_NEAR(CentreFromTopLeft(*three).x, 100 + 125 + 187.5f, 1e-3f);
}

TEST_F(LayoutTest, MarkedLayoutIsRebuiltInTheFrame) {
    RectTransform* content = MakeRect("Content", nullptr, {300, 10});
    content->gameObject()->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    // Lets the first layout finish, so the next rebuild can come only from adding the row.
    Frame();
    RectTransform* row = MakeRect("Row", content);
    auto* element = row->gameObject()->AddComponent<LayoutElement>();
    element->SetPreferredHeight(40);
    Frame();
    EXPECT_FLOAT_EQ(content->rect().height, 40);
    element->SetPreferredHeight(70);
    // The setter only marks the layout; the old height stays readable until the frame rebuilds it.
    EXPECT_FLOAT_EQ(content->rect().height, 40);
    Frame();
    EXPECT_FLOAT_EQ(content->rect().height, 70);
}

TEST_F(LayoutTest, AspectRatioFitterEnvelopesOrFitsTheParent) {
    RectTransform* parent = MakeRect("Parent", nullptr, {1080, 1920});
    RectTransform* child = MakeRect("Photo", parent);
    auto* fitter = child->gameObject()->AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(16.0f / 9.0f);
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    // Matching the height gives a width of about 3413, which covers the parent's 1080. Matching
    // the width would give a height of only 607.5 and leave part of the 1920 bare.
    EXPECT_NEAR(child->rect().height, 1920, 1e-2f);
    EXPECT_NEAR(child->rect().width, 1920 * 16.0f / 9.0f, 1e-2f);
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    EXPECT_NEAR(child->rect().width, 1080, 1e-2f);
    EXPECT_NEAR(child->rect().height, 1080 * 9.0f / 16.0f, 1e-2f);
    // The fitter follows the parent's new size at once, with no frame or forced rebuild in
    // between.
    parent->SetSizeDelta({540, 1920});
    EXPECT_NEAR(child->rect().width, 540, 1e-2f);
}
