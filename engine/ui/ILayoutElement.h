#pragma once

namespace engine {

// A component that reports the sizes it wants to layout groups and fitters.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0.0f; }
    virtual float preferredWidth() const { return 0.0f; }
    // Share of the remaining space; 0 takes none.
    virtual float flexibleWidth() const { return 0.0f; }
    virtual float minHeight() const { return 0.0f; }
    virtual float preferredHeight() const { return 0.0f; }
    virtual float flexibleHeight() const { return 0.0f; }
    // Where several elements on one object answer, the highest priority wins; -1 is never read.
    virtual int layoutPriority() const { return 0; }
};

// A component that sets rect transforms: its own (a self controller) or its children's (a group).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};

// A component that can take its object out of its parent's layout.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

// Told when the own rect transform's rectangle changes.
class IRectTransformListener {
public:
    virtual ~IRectTransformListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

}  // namespace engine
