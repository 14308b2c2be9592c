/*
 * Turns the active UI canvases into batched triangles over the bound framebuffer. Draw picks and
 * sorts the canvases, DrawCanvas sets up matrix and viewport for one, and DrawTree walks its
 * transforms parent first, so children and later siblings cover what came before. Images, texts
 * and labels work out their corners and texture coordinates on the CPU and hand them to m_Batch.
 * Stencil and scissor are GL state outside the batch, so a mask or clip flushes the queued quads
 * before it changes them. The pixel scale, stencil depth and scissor stack belong to the canvas
 * being drawn and are set anew for the next.
 */
#include "engine/desktop/CanvasRenderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/desktop/GlTextureCache.h"
#include "engine/desktop/GlyphAtlas.h"
#include "engine/desktop/QuadBatch.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAsset.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr Rect kFullUv{0, 0, 1, 1};

// Transforming on the CPU lets quads of differently placed elements share one batch under a single
// view-projection matrix. Elements are flat, so the local z is 0.
UiVertex Vertex(const Matrix4x4& toWorld, Vector2 local, Vector2 uv, Color color) {
    return {toWorld.MultiplyPoint3x4({local.x, local.y, 0.0f}), uv, color};
}

// Texture coordinates of a point of a rect, following the rect's uv rectangle.
Vector2 UvAt(Vector2 p, Rect rect, Rect uv) {
    // A rect without width or height maps to the uv rectangle's own edge instead of dividing by
    // zero. With x 10 and width 40, a point at 20 gives tx 0.25; over a uv rectangle from 0.5 with
    // width 0.2 that is u 0.55.
    const float tx = rect.width != 0.0f ? (p.x - rect.x) / rect.width : 0.0f;
    const float ty = rect.height != 0.0f ? (p.y - rect.y) / rect.height : 0.0f;
    return {uv.x + tx * uv.width, uv.y + ty * uv.height};
}

// Where a ray from a point inside (or on the edge of) a rect leaves it.
Vector2 RectExit(Vector2 from, float degrees, Rect rect) {
    // The nearest edge the ray is heading for decides the exit. From the centre of a 100 by 50
    // rect at 45 degrees the right edge is 70.7 away and the top 35.4, so the ray leaves at (25,
    // 25) from the centre.
    const float a = degrees * Mathf::Deg2Rad;
    const Vector2 d{std::cos(a), std::sin(a)};
    float t = 1e9f;
    // The 1e-6 threshold matters for points on an edge: the sine of 180 degrees comes out as a
    // tiny negative number, and dividing the zero distance to the bottom edge by it would give t =
    // 0 and collapse the ray onto its start.
    if (d.x > 1e-6f) t = std::min(t, (rect.xMax() - from.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (rect.xMin() - from.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (rect.yMax() - from.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (rect.yMin() - from.y) / d.y);
    return {from.x + d.x * t, from.y + d.y * t};
}

float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the extra turn to become 270;
    // 450 becomes 90 directly.
    float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}

// Rect shrunk to an aspect ratio, centred on the pivot.
Rect FitAspect(Rect rect, float aspect, Vector2 pivot) {
    if (aspect <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return rect;
    Rect out = rect;
    // A 200 by 100 rect fitted to aspect 1 is too wide, so it becomes 100 wide and the spare 100
    // units are split by the pivot: 0 keeps the left edge, 0.5 moves it by 50, 1 keeps the right
    // edge.
    if (rect.width / rect.height > aspect) {
        out.width = rect.height * aspect;
        out.x = rect.x + (rect.width - out.width) * pivot.x;
    } else {
        out.height = rect.width / aspect;
        out.y = rect.y + (rect.height - out.height) * pivot.y;
    }
    return out;
}

// The root's mode counts, so a nested canvas with its own sorting stays in the group of the root
// it belongs to.
int RenderModeGroup(Canvas& canvas) {
    switch (canvas.rootCanvas()->renderMode()) {
        case RenderMode::WorldSpace: return 0;
        case RenderMode::ScreenSpaceCamera: return 1;
        case RenderMode::ScreenSpaceOverlay: return 2;
    }
    return 2;
}
}  // namespace

void CanvasRenderer::Draw(Vector2Int pixels) {
    m_Pixels = pixels;
    std::vector<Canvas*> canvases;
    // A nested canvas gets a turn of its own only when it overrides sorting; otherwise DrawTree
    // draws it as part of the canvas above it.
    for (Canvas* c : Canvas::activeCanvases())
        if (c->isActiveAndEnabled() && (c->isRootCanvas() || c->overrideSorting())) canvases.push_back(c);
    // The group is compared before the order, so an overlay with order -5 still covers a world
    // canvas with order 100. The sort is stable, so equal canvases keep their order in
    // activeCanvases.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        const int ga = RenderModeGroup(*a);
        const int gb = RenderModeGroup(*b);
        return ga != gb ? ga < gb : a->effectiveSortingOrder() < b->effectiveSortingOrder();
    });
    if (canvases.empty()) return;

    // Order alone decides what covers what, so depth is not tested. Culling is off because a
    // negative scale or a half turn reverses the winding of a quad.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75. Weighting the
    // source alpha by itself as well would give 0.5 and leave the target more transparent than
    // either layer suggests.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The write mask also limits glClear, so all bits must be writable before the clear. The
    // stencil is cleared once for all canvases, which relies on each PopMask undoing the
    // increments of its PushMask.
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    for (Canvas* canvas : canvases) DrawCanvas(*canvas);
    m_Batch.Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
}

void CanvasRenderer::DrawCanvas(Canvas& canvas) {
    Canvas* root = canvas.rootCanvas();
    // Overlay canvases (and camera canvases without a camera) are laid out in screen pixels; the
    // others sit in a camera's world and are drawn through it.
    const Camera* camera = root->renderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera();
    // A world canvas has no meaning without a camera, so it falls back to the main one and is
    // skipped when there is none. A camera canvas in the same position carries on in screen
    // pixels.
    if (root->renderMode() == RenderMode::WorldSpace && !camera) camera = Camera::main();
    if (root->renderMode() == RenderMode::WorldSpace && !camera) return;
    m_ScreenSpace = camera == nullptr;
    // Dividing by the root's scale cancels it out of the lossy scale of the elements below. A
    // world root scaled 0.01 with scale factor 1 gives 100, and a text at lossy scale 0.01 then
    // rasterises at 1 pixel per unit. A zero scale falls back to 1.
    const float rootScale = std::abs(root->transform()->lossyScale().y);
    m_PixelScale = rootScale > 0.0f ? root->scaleFactor() / rootScale : 1.0f;
    // One unit is one framebuffer pixel with the origin at the bottom left. The deep z range keeps
    // elements that are tilted or moved along z from being clipped.
    Matrix4x4 viewProjection = Matrix4x4::Ortho(0.0f, static_cast<float>(m_Pixels.x), 0.0f,
                                                static_cast<float>(m_Pixels.y), -10000.0f, 10000.0f);
    if (camera) {
        viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
        // With a target texture the canvas fills the whole framebuffer; otherwise it is confined
        // to the camera's part of the screen.
        const Rect view = camera->targetTexture() ? Rect(0, 0, static_cast<float>(m_Pixels.x), static_cast<float>(m_Pixels.y))
                                                  : camera->pixelRect();
        glViewport(static_cast<GLint>(view.x), static_cast<GLint>(view.y), static_cast<GLsizei>(view.width),
                   static_cast<GLsizei>(view.height));
    }
    m_Batch.Begin(viewProjection);
    // Masks do not carry over between canvases: a nested canvas drawn in its own turn is not
    // clipped by masks of its parents. The empty scissor stack makes ApplyScissor switch the test
    // off.
    m_StencilDepth = 0;
    m_Scissors.clear();
    ApplyScissor();
    DrawTree(*canvas.transform(), canvas);
    m_Batch.Flush();
    glDisable(GL_STENCIL_TEST);
    // Canvases in screen pixels never set a viewport themselves, so the one a camera set must not
    // reach them.
    glViewport(0, 0, m_Pixels.x, m_Pixels.y);
}

void CanvasRenderer::DrawTree(Transform& node, const Canvas& canvas) {
    GameObject* object = node.gameObject();
    if (!object->activeInHierarchy()) return;
    // The comparison with canvas lets the walk pass the object it starts from, which holds a
    // Canvas too and would otherwise end it at once.
    if (auto* nested = object->GetComponent<Canvas>();
        nested && nested != &canvas && nested->enabled() && nested->overrideSorting())
        return;  // drawn in its own turn

    const Graphic* maskGraphic = nullptr;
    bool showMaskGraphic = true;
    // A mask takes its shape from an enabled graphic on the same object. Without one it is ignored
    // and the children are drawn unmasked.
    if (const auto* mask = object->GetComponent<Mask>(); mask && mask->isActiveAndEnabled()) {
        if (const auto* g = object->GetComponent<Graphic>(); g && g->isActiveAndEnabled()) {
            maskGraphic = g;
            showMaskGraphic = mask->showMaskGraphic();
        }
    }
    // The clip box is used directly as window pixels and is not projected through a camera, so
    // rect masks take effect only on canvases laid out in screen pixels.
    const auto* rectMask = object->GetComponent<RectMask2D>();
    const bool clips = rectMask && rectMask->isActiveAndEnabled() && m_ScreenSpace;

    // The mask is opened before the object's own graphics, so a visible mask graphic is drawn at
    // the new stencil depth. The scissor is opened after them, so a rect mask clips children but
    // not the graphics on its own object.
    if (maskGraphic) PushMask(*maskGraphic);
    for (const Graphic* g : object->GetComponents<Graphic>())
        if (g->isActiveAndEnabled() && (g != maskGraphic || showMaskGraphic)) DrawGraphic(*g, false);
    if (clips) {
        const Rect local = rectMask->clipRect();
        const Matrix4x4 toWorld = node.localToWorldMatrix();
        Vector2 lo{1e9f, 1e9f};
        Vector2 hi{-1e9f, -1e9f};
        // All four corners are needed, as rotation can make each of them the outermost. The
        // scissor can only be upright, so a 100 unit square turned by 45 degrees clips to a box
        // about 141 pixels wide.
        for (Vector2 corner : {local.min(), local.max(), Vector2{local.xMin(), local.yMax()},
                               Vector2{local.xMax(), local.yMin()}}) {
            const Vector3 w = toWorld.MultiplyPoint3x4({corner.x, corner.y, 0.0f});
            lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
            hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
        }
        PushScissor(Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y));
    }
    for (Transform* child : node.children()) DrawTree(*child, canvas);
    // Closed in reverse order of opening. PopMask has to redraw its shape under the same scissor
    // that PushMask had, or part of the stencil increments would remain.
    if (clips) PopScissor();
    if (maskGraphic) PopMask(*maskGraphic);
}

void CanvasRenderer::DrawGraphic(const Graphic& graphic, bool asMaskShape) {
    const RectTransform* rt = graphic.rectTransform();
    if (!rt) return;
    const Matrix4x4 toWorld = rt->localToWorldMatrix();
    Color color = graphic.color();
    color.a = graphic.inheritedAlpha();
    // The shape is the full rect whatever the sprite or colour, and it is drawn before the alpha
    // test below, so a fully transparent graphic still masks its children.
    if (asMaskShape) {
        m_Batch.SetTexture(m_Textures.White(), false);
        Quad(toWorld, rt->rect(), kFullUv, Color::white());
        return;
    }
    // Text comes before the alpha test because its vertices carry colours of their own; DrawText
    // fades them by the group alpha only.
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        DrawText(*text, toWorld);
    } else if (color.a <= 0.0f) {
        return;
    } else if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        DrawImage(*image, toWorld, color);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        DrawRawImage(*raw, toWorld, color);
    }
}

uint32_t CanvasRenderer::SpriteTexture(const Sprite& sprite, Vector2& textureSize) {
    // The early returns leave textureSize as it was, so callers may divide by it only after a
    // non-zero result.
    if (sprite.textureName().empty()) return 0;
    const Texture2D* texture = Resources::Load<Texture2D>(sprite.textureName());
    if (!texture) return 0;
    textureSize = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return m_Textures.Get(*texture);
}

void CanvasRenderer::DrawImage(const Image& image, const Matrix4x4& toWorld, Color color) {
    Rect rect = image.rectTransform()->rect();
    const Sprite* sprite = image.activeSprite();
    // Without a sprite the white texture leaves just the tint, which makes a flat coloured rect.
    uint32_t texture = m_Textures.White();
    Rect uv = kFullUv;
    Vector2 textureSize;
    bool missing = false;
    if (sprite) {
        const uint32_t found = SpriteTexture(*sprite, textureSize);
        missing = found == 0;
        if (found) {
            texture = found;
            const Rect r = sprite->rect();
            // Sprite pixels become fractions of the texture: a 64 pixel wide cut at x 128 of a 256
            // pixel texture starts at u 0.5 and spans 0.25.
            uv = {r.x / textureSize.x, r.y / textureSize.y, r.width / textureSize.x, r.height / textureSize.y};
        }
        // The aspect comes from the sprite's own rect, so the placeholder for a missing texture
        // also has the right shape. Sliced images stretch and are left out.
        if (image.preserveAspect() && sprite->rect().height > 0.0f &&
            (image.type() == Image::Type::Simple || image.type() == Image::Type::Filled))
            rect = FitAspect(rect, sprite->rect().width / sprite->rect().height, image.rectTransform()->pivot());
    }
    m_Batch.SetTexture(texture, false);
    if (image.type() == Image::Type::Filled) {
        DrawFilled(image, toWorld, rect, uv, color);
    } else if (image.type() == Image::Type::Sliced && sprite && !missing) {
        DrawSliced(image, *sprite, toWorld, rect, uv, textureSize, color);
    } else {
        Quad(toWorld, rect, uv, color);
    }
    // Drawn after the quad and in the same rect, so the name lies on top of it.
    if (missing) DrawLabel(sprite->name(), toWorld, rect, color);
}

void CanvasRenderer::DrawFilled(const Image& image, const Matrix4x4& toWorld, Rect rect, Rect uv, Color color) {
    const float amount = image.fillAmount();
    if (amount <= 0.0f) return;
    const int origin = image.fillOrigin();
    switch (image.fillMethod()) {
        case Image::FillMethod::Horizontal: {
            Rect part = rect;
            // The fill cuts the picture off instead of squeezing it, hence texture coordinates for
            // just the visible part. An amount of 0.25 from origin 1 on a rect from 0 to 100 shows
            // 75 to 100 with u from 0.75 to 1.
            part.width = rect.width * amount;
            if (origin == 1) part.x = rect.xMax() - part.width;
            Quad(toWorld, part, {UvAt(part.min(), rect, uv), UvAt(part.max(), rect, uv) - UvAt(part.min(), rect, uv)},
                 color);
            return;
        }
        case Image::FillMethod::Vertical: {
            Rect part = rect;
            part.height = rect.height * amount;
            if (origin == 1) part.y = rect.yMax() - part.height;
            Quad(toWorld, part, {UvAt(part.min(), rect, uv), UvAt(part.max(), rect, uv) - UvAt(part.min(), rect, uv)},
                 color);
            return;
        }
        default: break;
    }
    // Radial fills: a fan from the centre that sweeps clockwise from the origin's direction.
    Vector2 centre = rect.center();
    float start = 0.0f;
    float full = 360.0f;
    // The remainder is negative for negative input, so 4 is added before the second one: -1
    // becomes 3. The result is a valid index into the four-entry tables below.
    const int o = ((origin % 4) + 4) % 4;
    if (image.fillMethod() == Image::FillMethod::Radial360) {
        static constexpr std::array<float, 4> kStarts = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
        start = kStarts[o];
    } else if (image.fillMethod() == Image::FillMethod::Radial180) {
        full = 180.0f;
        // The fan sits in the middle of one side and covers the half turn into the rect. Origin 0
        // is the bottom side: it starts at 180 degrees, pointing left, and sweeps over the top to
        // the right.
        static constexpr std::array<float, 4> kStarts = {180.0f, 90.0f, 0.0f, -90.0f};
        const std::array<Vector2, 4> centres = {Vector2{centre.x, rect.yMin()}, Vector2{rect.xMin(), centre.y},
                                                Vector2{centre.x, rect.yMax()}, Vector2{rect.xMax(), centre.y}};
        start = kStarts[o];
        centre = centres[o];
    } else {
        full = 90.0f;
        // The fan sits in a corner and covers the quarter turn between its two sides. Origin 0 is
        // the bottom left: it starts at 90 degrees, pointing up, and ends pointing right.
        static constexpr std::array<float, 4> kStarts = {90.0f, 0.0f, -90.0f, 180.0f};
        const std::array<Vector2, 4> centres = {rect.min(), Vector2{rect.xMin(), rect.yMax()}, rect.max(),
                                                Vector2{rect.xMax(), rect.yMin()}};
        start = kStarts[o];
        centre = centres[o];
    }
    const float sweep = full * amount;
    // Counter-clockwise fills end where the clockwise ones start.
    const float direction = image.fillClockwise() ? -1.0f : 1.0f;
    // A quarter fill from the bottom left runs from 90 down to 0 clockwise, so counter-clockwise
    // it starts at 0 and rises towards 90.
    if (!image.fillClockwise()) start -= full;
    // Each corner inside the sweep needs a step of its own, or a triangle would cut straight
    // across it. Half of a clockwise Radial360 fill of a square from the bottom passes corners at
    // 45 and 135 degrees, giving steps 0, 45, 135, 180 and three triangles.
    std::vector<float> steps = {0.0f, sweep};
    for (Vector2 corner : {rect.min(), rect.max(), Vector2{rect.xMin(), rect.yMax()}, Vector2{rect.xMax(), rect.yMin()}}) {
        const Vector2 d = corner - centre;
        // In a quarter fill one corner is the fan's centre itself and has no direction.
        if (d.sqrMagnitude() < 1e-8f) continue;
        const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        const float along = Wrap360(direction * (angle - start));
        // Corners exactly on the first or last ray are left out, as they would only add an empty
        // triangle.
        if (along > 0.0f && along < sweep) steps.push_back(along);
    }
    // Corners are found in no angular order, while the loop below joins neighbouring steps.
    std::sort(steps.begin(), steps.end());
    const UiVertex hub = Vertex(toWorld, centre, UvAt(centre, rect, uv), color);
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        const Vector2 a = RectExit(centre, start + direction * steps[i], rect);
        const Vector2 b = RectExit(centre, start + direction * steps[i + 1], rect);
        m_Batch.AddTriangle(hub, Vertex(toWorld, a, UvAt(a, rect, uv), color), Vertex(toWorld, b, UvAt(b, rect, uv), color));
    }
}

void CanvasRenderer::DrawSliced(const Image& image, const Sprite& sprite, const Matrix4x4& toWorld, Rect rect,
                                Rect uv, Vector2 textureSize, Color color) {
    const Vector4 border = sprite.border();  // left, bottom, right, top in sprite pixels
    if (border.x + border.y + border.z + border.w <= 0.0f) {
        Quad(toWorld, rect, uv, color);
        return;
    }
    const Canvas* canvas = image.canvas();
    const float reference = canvas ? canvas->referencePixelsPerUnit() : 100.0f;
    // Converts sprite pixels to canvas units: with a reference of 100 and a sprite of 50 pixels
    // per unit, a 10 pixel border is 20 units wide.
    const float toUnits = reference / sprite.pixelsPerUnit();
    const std::array<float, 4> xs = {rect.xMin(), rect.xMin() + border.x * toUnits, rect.xMax() - border.z * toUnits,
                                     rect.xMax()};
    const std::array<float, 4> ys = {rect.yMin(), rect.yMin() + border.y * toUnits, rect.yMax() - border.w * toUnits,
                                     rect.yMax()};
    // The texture cuts use the raw border pixels, not toUnits. Corners therefore keep their size
    // while the edges and the middle stretch between them.
    const std::array<float, 4> us = {uv.xMin(), uv.xMin() + border.x / textureSize.x, uv.xMax() - border.z / textureSize.x,
                                     uv.xMax()};
    const std::array<float, 4> vs = {uv.yMin(), uv.yMin() + border.y / textureSize.y, uv.yMax() - border.w / textureSize.y,
                                     uv.yMax()};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // A border of zero makes an empty column or row. Borders wider than the rect cross
            // over: two of 20 units in a width of 30 cut at 0, 20, 10 and 30, and the middle
            // column is skipped.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            Quad(toWorld, Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                 Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]), color);
        }
}

void CanvasRenderer::DrawRawImage(const RawImage& image, const Matrix4x4& toWorld, Color color) {
    uint32_t texture = image.texture() ? m_Textures.Get(*image.texture()) : 0;
    // An unset texture and one that yields no handle both end as a flat rect in the image's
    // colour.
    if (texture == 0) texture = m_Textures.White();
    m_Batch.SetTexture(texture, false);
    Quad(toWorld, image.rectTransform()->rect(), image.uvRect(), color);
}

const std::string& CanvasRenderer::FontPath(const Text& text) {
    const bool bold = text.fontStyle() == Text::FontStyle::Bold || text.fontStyle() == Text::FontStyle::BoldAndItalic;
    const std::string& name = text.font()->name();
    // Bold has its own key because the same font name can lead to a different file.
    const std::string key = name + (bold ? "|b" : "");
    auto it = m_FontPaths.find(key);
    if (it != m_FontPaths.end()) return it->second;
    std::string file = name;
    if (bold && text.font()->hasBoldFace()) {
        const size_t dot = file.rfind('.');
        // "Sans.ttf" becomes "Sans-Bold.ttf"; a name without a dot just gets the suffix at its
        // end.
        file = file.substr(0, dot) + "-Bold" + (dot == std::string::npos ? "" : file.substr(dot));
    }
    std::string path = Font::FindFontFile(file);
    // A bold file that cannot be found falls back to the regular one. An empty result is stored
    // too, so a missing font is searched for only once per key. The returned reference stays
    // valid, since unordered_map does not move its elements when it grows.
    if (path.empty()) path = Font::FindFontFile(name);
    return m_FontPaths.emplace(key, path).first->second;
}

void CanvasRenderer::DrawText(const Text& text, const Matrix4x4& toWorld) {
    const TextInfo& info = text.textInfo();
    const TextMeshInfo& mesh = text.mesh();
    const float groupAlpha = CanvasGroup::GroupAlpha(text.gameObject());
    if (groupAlpha <= 0.0f) return;
    const bool estimated = text.font()->isEstimated();
    const std::string& path = FontPath(text);
    // Turns text units into framebuffer pixels, so that glyphs are rasterised at the size they
    // appear.
    const float scale = std::abs(text.transform()->lossyScale().y) * m_PixelScale;
    for (const TextCharacterInfo& c : info.characterInfo) {
        if (!c.isVisible) continue;
        const auto vi = static_cast<size_t>(c.vertexIndex);
        // A visible character owns four consecutive vertices and colours from vertexIndex on; one
        // that reaches past the end of the mesh is skipped.
        if (vi + 4 > mesh.vertices.size() || vi + 4 > mesh.colors32.size()) continue;
        const Vector3* v = &mesh.vertices[vi];
        std::array<Color, 4> colors;
        for (size_t k = 0; k < 4; ++k) {
            const Color32 c32 = mesh.colors32[vi + k];
            colors[k] = Color(c32.r / 255.0f, c32.g / 255.0f, c32.b / 255.0f, c32.a / 255.0f * groupAlpha);
        }
        // Corners run bottom left, top left, top right, bottom right, the same order that Quad
        // uses.
        auto corner = [&](size_t k, Vector2 uv) {
            return UiVertex{toWorld.MultiplyPoint3x4(v[k]), uv, colors[k]};
        };
        if (c.isSprite) {
            const SpriteAsset* asset = text.spriteAsset();
            const Sprite* sprite = asset ? asset->Get(c.spriteIndex) : nullptr;
            // Corners 0 and 2 are opposite, so they span the box. The sprite is tinted evenly with
            // the first vertex's colour.
            DrawSpriteQuad(sprite, toWorld, Rect::MinMaxRect(v[0].x, v[0].y, v[2].x, v[2].y), colors[0], false);
            continue;
        }
        // Without a font file to rasterise from, each character shows as a filled box, which keeps
        // the layout visible.
        if (estimated || path.empty()) {
            m_Batch.SetTexture(m_Textures.White(), false);
            m_Batch.AddQuad(corner(0, {0, 0}), corner(1, {0, 1}), corner(2, {1, 1}), corner(3, {1, 0}));
            continue;
        }
        // A point size of 18 at a scale of 1.5 asks for a 27 pixel glyph.
        const int pixelSize = static_cast<int>(std::lround(c.pointSize * scale));
        const AtlasGlyph g = m_Glyphs.Get(path, c.character, pixelSize);
        if (!g.ink) continue;
        m_Batch.SetTexture(m_Glyphs.texture(), true);
        // The glyph's v runs downwards, so v1 goes to the bottom corners and v0 to the top ones.
        m_Batch.AddQuad(corner(0, {g.u0, g.v1}), corner(1, {g.u0, g.v0}), corner(2, {g.u1, g.v0}),
                        corner(3, {g.u1, g.v1}));
    }
}

void CanvasRenderer::DrawSpriteQuad(const Sprite* sprite, const Matrix4x4& toWorld, Rect rect, Color color,
                                    bool labelMissing) {
    Vector2 size;
    // A null sprite and one without a texture both leave 0 here and draw as a flat quad in the
    // given colour.
    const uint32_t texture = sprite ? SpriteTexture(*sprite, size) : 0;
    Rect uv = kFullUv;
    if (texture) {
        const Rect r = sprite->rect();
        uv = {r.x / size.x, r.y / size.y, r.width / size.x, r.height / size.y};
    }
    m_Batch.SetTexture(texture ? texture : m_Textures.White(), false);
    Quad(toWorld, rect, uv, color);
    if (labelMissing && sprite && !texture) DrawLabel(sprite->name(), toWorld, rect, color);
}

void CanvasRenderer::DrawLabel(std::string_view label, const Matrix4x4& toWorld, Rect rect, Color background) {
    const std::shared_ptr<Font>& font = Font::Default();
    if (label.empty() || rect.width <= 0.0f || rect.height <= 0.0f) return;
    std::vector<ShapedGlyph> glyphs;
    const std::u32string chars = RichText::Decode(label);
    font->Shape(chars, false, glyphs);
    float advance = 0.0f;
    for (const ShapedGlyph& g : glyphs) advance += g.advance;
    if (advance <= 0.0f) return;
    // Shaped advances are for size 1, so 90% of the width over their sum is the largest size that
    // fits. In a 200 by 50 rect with advance 6 the candidates are 15, 30 and 24, and 15 wins.
    const float size = std::min({rect.height * 0.3f, rect.width * 0.9f / advance, 24.0f});
    if (size < 2.0f) return;
    // Black on light backgrounds, white on dark ones. The weights follow the eye, which sees green
    // as brightest and blue as darkest.
    const float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
    const Color ink = luminance > 0.5f ? Color(0, 0, 0, background.a) : Color(1, 1, 1, background.a);
    const FontMetrics m = font->metrics();
    // Puts the middle between ascender and descender on the rect's centre. With 0.9 and -0.3 at
    // size 10 the baseline lies 3 units below it.
    const float baseline = rect.center().y - (m.ascender + m.descender) * 0.5f * size;
    float pen = rect.center().x - advance * size * 0.5f;
    const std::string path = font->isEstimated() ? std::string() : Font::FindFontFile(font->name());
    const float scale = toWorld.MultiplyVector({0, 1, 0}).magnitude() * m_PixelScale;
    for (const ShapedGlyph& g : glyphs) {
        const float x0 = pen + (g.offsetX + g.bearingX) * size;
        const float y1 = baseline + (g.offsetY + g.bearingY) * size;
        const Rect box = Rect::MinMaxRect(x0, y1 - g.height * size, x0 + g.width * size, y1);
        // Advanced before the empty box test, so that spaces still take up their width.
        pen += g.advance * size;
        if (box.width <= 0.0f || box.height <= 0.0f) continue;
        if (path.empty()) {
            m_Batch.SetTexture(m_Textures.White(), false);
            Quad(toWorld, box, kFullUv, ink);
            continue;
        }
        // Shaping may merge or split characters, so the cluster leads back to the source
        // character; the clamp keeps the index inside the string.
        const AtlasGlyph a = m_Glyphs.Get(path, chars[std::min<size_t>(g.cluster, chars.size() - 1)],
                                          static_cast<int>(std::lround(size * scale)));
        if (!a.ink) continue;
        m_Batch.SetTexture(m_Glyphs.texture(), true);
        Quad(toWorld, box, Rect::MinMaxRect(a.u0, a.v1, a.u1, a.v0), ink);
    }
}

void CanvasRenderer::Quad(const Matrix4x4& toWorld, Rect rect, Rect uv, Color color) {
    m_Batch.AddQuad(Vertex(toWorld, rect.min(), uv.min(), color),
                    Vertex(toWorld, {rect.xMin(), rect.yMax()}, {uv.xMin(), uv.yMax()}, color),
                    Vertex(toWorld, rect.max(), uv.max(), color),
                    Vertex(toWorld, {rect.xMax(), rect.yMin()}, {uv.xMax(), uv.yMin()}, color));
}

// Raises the stencil from n to n + 1 where it already equals n, so a nested mask counts only
// inside its parent. An outer mask makes its pixels 1, an inner one makes 2 where both overlap,
// and content then passes only at 2.
void CanvasRenderer::PushMask(const Graphic& graphic) {
    m_Batch.Flush();
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, m_StencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    // The shape goes to the stencil alone; whether the mask graphic is seen is left to DrawTree.
    // It must be flushed before colour writes return, or it would be painted.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawGraphic(graphic, true);
    m_Batch.Flush();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    ++m_StencilDepth;
    glStencilFunc(GL_EQUAL, m_StencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Redraws the same shape to lower n + 1 back to n, so the graphic must cover the pixels it covered
// in PushMask. The first flush draws the children still queued while the stencil holds the inner
// depth.
void CanvasRenderer::PopMask(const Graphic& graphic) {
    m_Batch.Flush();
    glStencilFunc(GL_EQUAL, m_StencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawGraphic(graphic, true);
    m_Batch.Flush();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    --m_StencilDepth;
    glStencilFunc(GL_EQUAL, m_StencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (m_StencilDepth == 0) glDisable(GL_STENCIL_TEST);
}

void CanvasRenderer::PushScissor(Rect pixels) {
    m_Batch.Flush();
    if (!m_Scissors.empty()) {
        const Rect& outer = m_Scissors.back();
        // Each entry is already cut to the one outside it, so the top of the stack alone is the
        // full clip. Boxes that do not overlap give a maximum below the minimum, which
        // ApplyScissor turns into an empty area.
        pixels = Rect::MinMaxRect(std::max(pixels.xMin(), outer.xMin()), std::max(pixels.yMin(), outer.yMin()),
                                  std::min(pixels.xMax(), outer.xMax()), std::min(pixels.yMax(), outer.yMax()));
    }
    m_Scissors.push_back(pixels);
    ApplyScissor();
}

void CanvasRenderer::PopScissor() {
    // Quads queued inside the clip must be drawn before the outer one comes back.
    m_Batch.Flush();
    m_Scissors.pop_back();
    ApplyScissor();
}

void CanvasRenderer::ApplyScissor() {
    if (m_Scissors.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& r = m_Scissors.back();
    glEnable(GL_SCISSOR_TEST);
    // Rounds outwards so partly covered pixels stay in: 10.4 to 20.2 becomes x 10 and width 11.
    // The size is held at 0 because glScissor rejects negative values.
    const auto x = static_cast<GLint>(std::floor(r.xMin()));
    const auto y = static_cast<GLint>(std::floor(r.yMin()));
    glScissor(x, y, std::max(0, static_cast<GLint>(std::ceil(r.xMax())) - x),
              std::max(0, static_cast<GLint>(std::ceil(r.yMax())) - y));
}

}  // namespace engine
