/*
 * Plays scripted taps, drags and key presses through engine frames and checks which objects the
 * EventSystem picks and which events they get, in what order. The fixture installs a scripted
 * input source, an event system and its input module, and Target builds hit-testable objects whose
 * recorders share one log. Most tests schedule input for the coming frame, run enough frames to
 * play it, then compare the log or the event system's state. The last test checks RaycastAll
 * against a plain walk of the canvas trees after each of a series of scene changes.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/StandaloneInputModule.h"

using namespace engine;

namespace {
// Records the events it receives as "name:event".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public ISelectHandler,
                 public IDeselectHandler,
                 public ISubmitHandler {
public:
    // The log is borrowed and has to outlive the component. Tests hand the fixture's log to every
    // recorder, so the order of events between different objects can be checked too.
    explicit Recorder(std::vector<std::string>* log) : m_Log(log) {}
    void OnPointerDown(PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(PointerEventData& e) override {
        Add("click", e);
        lastClickCount = e.clickCount;
        lastButton = e.button;
    }
    void OnPointerEnter(PointerEventData& e) override { Add("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Add("exit", e); }
    void OnBeginDrag(PointerEventData& e) override { Add("begin-drag", e); }
    // Sums the deltas of drag events alone, so a test can see whether the step that crossed the
    // threshold is still delivered.
    void OnDrag(PointerEventData& e) override {
        Add("drag", e);
        dragDelta += e.delta;
    }
    void OnEndDrag(PointerEventData& e) override { Add("end-drag", e); }
    void OnSelect(BaseEventData&) override { m_Log->push_back(gameObject()->name() + ":select"); }
    void OnDeselect(BaseEventData&) override { m_Log->push_back(gameObject()->name() + ":deselect"); }
    void OnSubmit(BaseEventData&) override { m_Log->push_back(gameObject()->name() + ":submit"); }

    // Both start at values the touch test does not expect, so a click that never arrives cannot
    // pass for a left double click.
    int lastClickCount = 0;
    InputButton lastButton = InputButton::Middle;
    Vector2 dragDelta;

private:
    void Add(const char* what, const PointerEventData&) {
        m_Log->push_back(gameObject()->name() + ":" + what);
    }
    std::vector<std::string>* m_Log;
};

using Log = std::vector<std::string>;
}  // namespace

class EventSystemTest : public UiFixture {
protected:
    // The base set-up runs first, so nothing it prepares can replace the input source or objects
    // added here.
    void SetUp() override {
        UiFixture::SetUp();
        source = std::make_shared<ScriptedInputSource>();
        Input::SetSource(source);
        GameObject* es = GameObject::Create("EventSystem");
        system = es->AddComponent<EventSystem>();
        es->AddComponent<StandaloneInputModule>();
    }

    // A raycast-target image with a recorder, centred at `centre` on the parent (a root canvas).
    Recorder* Target(const char* name, Transform* parent, Vector2 centre, Vector2 size = {200, 200}) {
        RectTransform* rt = MakeRect(name, parent, size);
        // Both anchors sit in the parent's lower left corner, so the position counts from there
        // and the same numbers can serve as the tap position in pixels on a screen canvas.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetAnchoredPosition(centre);
        rt->gameObject()->AddComponent<Image>();
        return rt->gameObject()->AddComponent<Recorder>(&log);
    }

    // Input has to be scheduled before the frame that plays it. With f = Next(), the first frame
    // plays f and the second f + 1, so a press at f and its release at f + 1 need Frames(2).
    static int64_t Next() { return Time::frameCount() + 1; }

    std::shared_ptr<ScriptedInputSource> source;
    EventSystem* system = nullptr;
    Log log;
};

// Comparing the whole log also shows that Back gets nothing, not even an enter: it is a sibling of
// the hit object, not its parent.
TEST_F(EventSystemTest, ClickGoesToTheTopmostRaycastTargetOnly) {
    Canvas* canvas = MakeCanvas();
    Target("Back", canvas->transform(), {500, 500});
    Target("Front", canvas->transform(), {500, 500});  // later sibling: drawn on top
    source->Tap(Next(), {500, 500});
    Frames(2);
    EXPECT_EQ(log, (Log{"Front:enter", "Front:down", "Front:up", "Front:click"}));
}

TEST_F(EventSystemTest, HigherSortingOrderWinsOverHierarchyOrder) {
    Canvas* top = MakeCanvas("Top", 10);
    Canvas* bottom = MakeCanvas("Bottom", 0);  // created later, lower order
    Target("Popup", top->transform(), {300, 300});
    Target("Screen", bottom->transform(), {300, 300});
    source->Tap(Next(), {300, 300});
    Frames(2);
    EXPECT_EQ(log.back(), "Popup:click");
    EXPECT_EQ(std::count(log.begin(), log.end(), "Screen:click"), 0);

    // A nested canvas with override sorting lifts its subtree above the other canvas.
    log.clear();
    RectTransform* nested = MakeFullRect("Nested", bottom->transform());
    auto* nestedCanvas = nested->gameObject()->AddComponent<Canvas>();
    // Without the override, Lifted would keep the order 0 of the canvas around it and stay under
    // Popup at 10. With it, 20 beats 10 for everything below Nested.
    nestedCanvas->SetOverrideSorting(true);
    nestedCanvas->SetSortingOrder(20);
    Target("Lifted", nested, {300, 300});
    source->Tap(Next(), {300, 300});
    Frames(2);
    EXPECT_EQ(log.back(), "Lifted:click");
}

TEST_F(EventSystemTest, CanvasGroupThatBlocksNoRaycastsLetsTheClickThrough) {
    Canvas* canvas = MakeCanvas();
    Target("Back", canvas->transform(), {500, 500});
    RectTransform* overlay = MakeFullRect("Overlay", canvas->transform());
    auto* group = overlay->gameObject()->AddComponent<CanvasGroup>();
    Target("Blocker", overlay, {500, 500}, {1080, 1920});
    // Blocker covers the tap position and is drawn over Back, so only the flag on its parent's
    // group can let the tap through. The second tap, with the flag on again, proves that Blocker
    // was in the way.
    group->SetBlocksRaycasts(false);
    source->Tap(Next(), {500, 500});
    Frames(2);
    EXPECT_EQ(log.back(), "Back:click");

    log.clear();
    group->SetBlocksRaycasts(true);
    source->Tap(Next(), {500, 500});
    Frames(2);
    EXPECT_EQ(log.back(), "Blocker:click");
}

TEST_F(EventSystemTest, NonInteractableGroupStopsButtonClicksButNotRaycasts) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeFullRect("Panel", canvas->transform());
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* rt = MakeRect("Button", panel, {200, 100});
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetAnchoredPosition({200, 200});
    rt->gameObject()->AddComponent<Image>();
    auto* button = rt->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    source->Tap(Next(), {200, 200});
    Frames(2);
    EXPECT_EQ(clicks, 1);

    group->SetInteractable(false);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    source->Tap(Next(), {200, 200});
    Frames(2);
    EXPECT_EQ(clicks, 1);
    // The tap still lands on the button's image, so the pointer counts as over an object although
    // nothing was clicked.
    EXPECT_TRUE(system->IsPointerOverGameObject());

    // The group is made interactable again first, which leaves the button's own flag as the one
    // thing that can stop the third tap.
    group->SetInteractable(true);
    button->SetInteractable(false);
    source->Tap(Next(), {200, 200});
    Frames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ReleaseOutsideThePressedObjectDoesNotClick) {
    Canvas* canvas = MakeCanvas();
    Target("A", canvas->transform(), {200, 200});
    Target("B", canvas->transform(), {800, 200});
    const int64_t f = Next();
    source->Press(f, {200, 200});
    source->Release(f + 1, {800, 200});
    // Recorder also handles drags, so the 600 pixel move from A to B could start one and add its
    // events to the log. The huge threshold rules that out, and it takes effect because no frame
    // has run yet.
    system->SetPixelDragThreshold(100000);
    Frames(2);
    // The hover moves to B before the release is handled, yet the release goes to A, which was
    // pressed. A click needs both on the same object, so neither gets one.
    EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:exit", "B:enter", "A:up"}));
}

namespace {
// Takes presses and clicks only, like a button inside a scroll view.
class Clicker : public Component,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler {
public:
    // Entries carry the fixed name Cell, whatever object holds the component. It has no drag
    // handlers, so a drag that starts on it has to find one further up the hierarchy.
    explicit Clicker(std::vector<std::string>* log) : m_Log(log) {}
    void OnPointerDown(PointerEventData&) override { m_Log->push_back("Cell:down"); }
    void OnPointerUp(PointerEventData&) override { m_Log->push_back("Cell:up"); }
    void OnPointerClick(PointerEventData&) override { m_Log->push_back("Cell:click"); }

private:
    std::vector<std::string>* m_Log;
};
}  // namespace

TEST_F(EventSystemTest, DragPastTheThresholdGoesToTheDragHandlerAndCancelsTheClickBelow) {
    Canvas* canvas = MakeCanvas();
    Recorder* list = Target("List", canvas->transform(), {500, 500}, {800, 800});
    RectTransform* cell = MakeFullRect("Cell", list->transform());
    cell->gameObject()->AddComponent<Image>();
    cell->gameObject()->AddComponent<Clicker>(&log);
    source->Drag(Next(), {400, 500}, {460, 500}, 3);
    Frames(4);
    // Cell takes the press, while enter and drag go up to its parent List. The three steps of 20
    // pixels give three drags, 60 in all, so the step that starts the drag counts too. Once the
    // drag begins, Cell gets its up early and no click follows at the end.
    const Log expected{"List:enter", "Cell:down", "List:begin-drag", "Cell:up",
                       "List:drag",  "List:drag", "List:drag",       "List:end-drag"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(list->dragDelta, Vector2(60, 0));

    // Short of the threshold the press stays a click.
    log.clear();
    // A move of 5 pixels stays under the threshold that a step of 20 passed. The pointer has not
    // left List since the first drag, hence no second enter.
    source->Drag(Next(), {400, 500}, {405, 500}, 1);
    Frames(2);
    EXPECT_EQ(log, (Log{"Cell:down", "Cell:up", "Cell:click"}));
}

TEST_F(EventSystemTest, TouchCountsAsLeftAndCountsQuickClicks) {
    Canvas* canvas = MakeCanvas();
    Recorder* r = Target("Cell", canvas->transform(), {300, 300});
    // The last argument makes these touches of finger 0. The taps start two frames apart, so the
    // finger is up before it comes down again, and at 0.05 seconds a frame that is a tenth of a
    // second, quick enough for a double click.
    const int64_t f = Next();
    source->Tap(f, {300, 300}, 0);
    source->Tap(f + 2, {300, 300}, 0);
    Frames(4, 0.05);
    EXPECT_EQ(r->lastButton, InputButton::Left);
    EXPECT_EQ(r->lastClickCount, 2);
    // A finger leaving the screen also leaves the object.
    EXPECT_EQ(log.back(), "Cell:exit");
    EXPECT_TRUE(system->IsPointerOverGameObject(0));  // still there in its release frame
    Frame();
    EXPECT_FALSE(system->IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, PressSelectsAndPressingElsewhereClearsTheSelection) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Ok", canvas->transform(), {200, 100});
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetAnchoredPosition({200, 200});
    rt->gameObject()->AddComponent<Image>();
    auto* button = rt->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    source->Tap(Next(), {200, 200});
    Frames(2);
    EXPECT_EQ(system->currentSelectedGameObject(), rt->gameObject());
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);

    // The key goes to the selected object, so this relies on the selection left by the tap. That
    // tap already clicked once, which makes 2 in all.
    source->KeyPress(Next(), KeyCode::Return);
    Frames(2);
    EXPECT_EQ(clicks, 2);  // submit clicks the selected button

    source->Tap(Next(), {900, 1500});
    Frames(2);
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, SelectionSendsDeselectThenSelect) {
    Canvas* canvas = MakeCanvas();
    Recorder* a = Target("A", canvas->transform(), {200, 200});
    Recorder* b = Target("B", canvas->transform(), {600, 200});
    // No frame runs in this test: the events are sent during the calls. The old object is told
    // before the new one, and null only deselects.
    system->SetSelectedGameObject(a->gameObject());
    system->SetSelectedGameObject(b->gameObject());
    system->SetSelectedGameObject(nullptr);
    EXPECT_EQ(log, (Log{"A:select", "A:deselect", "B:select", "B:deselect"}));
}

TEST_F(EventSystemTest, DisabledCanvasAndMaskedAreasAreNotHit) {
    Canvas* canvas = MakeCanvas();
    Target("Back", canvas->transform(), {500, 500});
    RectTransform* clip = MakeRect("Clip", canvas->transform(), {100, 100});
    clip->SetAnchorMin({0, 0});
    clip->SetAnchorMax({0, 0});
    clip->SetAnchoredPosition({450, 450});
    clip->gameObject()->AddComponent<RectMask2D>();
    Target("Clipped", clip, {50, 50}, {400, 400});  // hangs outside its mask

    std::vector<RaycastResult> hits;
    // Clip spans 400 to 500 on both axes and Clipped 250 to 650, so (450, 450) hits Clipped and
    // Back. The point (550, 550) lies inside Clipped's rectangle but outside the mask, which
    // leaves Back.
    EventSystem::RaycastAll({450, 450}, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "Clipped");
    // The same vector is passed again: RaycastAll replaces the old hits instead of adding to them,
    // so the size drops from 2 to 1.
    EventSystem::RaycastAll({550, 550}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "Back");

    canvas->SetEnabled(false);
    EventSystem::RaycastAll({450, 450}, hits);
    EXPECT_TRUE(hits.empty());
}

TEST_F(EventSystemTest, WorldSpaceCanvasIsHitThroughItsCamera) {
    GameObject* camGo = GameObject::Create("UICamera");
    auto* camera = camGo->AddComponent<Camera>();
    camGo->transform()->SetPosition({0, 0, -10});
    Canvas* world = MakeCanvas("World");
    world->SetRenderMode(RenderMode::WorldSpace);
    world->SetWorldCamera(camera);
    auto* rt = dynamic_cast<RectTransform*>(world->transform());
    // The size is in world units here, not pixels, so a tap can be matched to the canvas only
    // through the camera.
    rt->SetSizeDelta({4, 4});
    rt->SetPosition({0, 0, 0});
    RectTransform* sign = MakeFullRect("Sign", rt);
    sign->gameObject()->AddComponent<Image>();
    sign->gameObject()->AddComponent<Recorder>(&log);

    const Vector2 centre = RectTransformUtility::WorldToScreenPoint(camera, {0, 0, 0});
    EXPECT_EQ(centre, Vector2(Screen::width() / 2.0f, Screen::height() / 2.0f));
    source->Tap(Next(), centre);
    // Next() + 2 starts after the first tap has ended. A point this near the screen corner misses
    // the sign, so the count stays at 1.
    source->Tap(Next() + 2, {10, 10});
    Frames(4);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Sign:click"), 1);
}

TEST_F(EventSystemTest, CameraCanvasFillsTheCameraViewAndIsHitThroughIt) {
    GameObject* camGo = GameObject::Create("UICamera");
    auto* camera = camGo->AddComponent<Camera>();
    // The camera stands off the world origin, so a canvas that did not follow it would fail the
    // pixel checks below.
    camGo->transform()->SetPosition({5, 0, -10});
    Canvas* canvas = MakeCanvas("Screen");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // The canvas gets its size from the camera in the canvas update, which is forced here because
    // no frame runs before the rectangle is read.
    Canvas::ForceUpdateCanvases();
    auto* rt = dynamic_cast<RectTransform*>(canvas->transform());
    EXPECT_EQ(rt->rect().size(), Vector2(Screen::width(), Screen::height()));  // the camera's pixels

    Recorder* corner = Target("Corner", rt, {100, 100}, {50, 50});
    const Vector2 pixel = RectTransformUtility::WorldToScreenPoint(camera, corner->transform()->position());
    EXPECT_NEAR(pixel.x, 100, 1e-2f);
    EXPECT_NEAR(pixel.y, 100, 1e-2f);
    Vector2 local;
    // Corner's centre is at pixel (100, 100), so (110, 90) is 10 to the right and 10 down, with
    // local y growing upwards. That is within its 50 by 50 rectangle, so the tap at the same pixel
    // hits it.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *dynamic_cast<RectTransform*>(corner->transform()), {110, 90}, camera, local));
    EXPECT_NEAR(local.x, 10, 1e-2f);
    EXPECT_NEAR(local.y, -10, 1e-2f);

    source->Tap(Next(), {110, 90});
    Frames(2);
    EXPECT_EQ(log.back(), "Corner:click");
}

namespace {
// Raycasts as a walk of every root canvas's tree in drawing order finds them: the form the registry of
// enabled graphics must keep, whatever changed since the last raycast.
void CollectByWalk(Transform* t, int sortingOrder, const Camera* camera, Vector2 point, int& depth,
                   std::vector<RaycastResult>& results) {
    // Parents come before children and siblings in order, as they are drawn. The depth is a
    // reference shared by the whole walk, so later graphics get higher numbers; the sorting order
    // is a copy, so an override reaches only its own subtree.
    GameObject* go = t->gameObject();
    // Returning skips the children too. Checking activeSelf is enough, because the walk starts at
    // a root that is active in the hierarchy and never passes an inactive object.
    if (!go->activeSelf()) return;
    if (const Canvas* c = go->GetComponent<Canvas>()) {
        if (!c->enabled()) return;
        if (c->overrideSorting()) sortingOrder = c->sortingOrder();
    }
    if (Graphic* g = go->GetComponent<Graphic>()) {
        // Counted before the hit tests, so disabled or missed graphics take a number as well. Only
        // the order of depths matters, not the gaps.
        ++depth;
        RectTransform* rt = g->rectTransform();
        if (g->raycastTarget() && g->isActiveAndEnabled() && rt &&
            RectTransformUtility::RectangleContainsScreenPoint(*rt, point, camera) && g->Raycast(point, camera)) {
            RaycastResult hit;
            hit.gameObject = go;
            hit.sortingOrder = sortingOrder;
            hit.depth = depth;
            results.push_back(hit);
        }
    }
    for (Transform* child : t->children()) CollectByWalk(child, sortingOrder, camera, point, depth, results);
}

// "name@sortingOrder" of each hit, topmost first.
std::vector<std::string> HitsByWalk(Vector2 point) {
    std::vector<RaycastResult> results;
    int depth = 0;
    for (Canvas* canvas : Canvas::activeCanvases()) {
        // Nested canvases are left out because the recursion reaches them from their root;
        // starting from them too would list their graphics twice.
        if (!canvas->isRootCanvas() || !canvas->gameObject()->activeInHierarchy()) continue;
        Camera* camera = canvas->eventCamera();
        if (canvas->renderMode() == RenderMode::WorldSpace && !camera) continue;
        CollectByWalk(canvas->transform(), canvas->sortingOrder(), camera, point, depth, results);
    }
    // Sorting order decides first, and depth only between equals: a hit at order 5 with depth 6
    // comes before one at order 0 with depth 10.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    std::vector<std::string> names;
    for (const RaycastResult& hit : results)
        names.push_back(hit.gameObject->name() + "@" + std::to_string(hit.sortingOrder));
    return names;
}

// Gives the hits in the text form of HitsByWalk so that the lists compare directly. Depth stays
// out of the text because its numbers may differ between the two; it only has to fall strictly
// among neighbours of equal sorting order.
std::vector<std::string> HitsByRaycastAll(Vector2 point) {
    std::vector<RaycastResult> results;
    EventSystem::RaycastAll(point, results);
    std::vector<std::string> names;
    for (const RaycastResult& hit : results) {
        names.push_back(hit.gameObject->name() + "@" + std::to_string(hit.sortingOrder));
        EXPECT_EQ(hit.graphic, hit.gameObject->GetComponent<Graphic>());
    }
    for (size_t i = 1; i < results.size(); ++i) {
        if (results[i].sortingOrder == results[i - 1].sortingOrder) {
            EXPECT_LT(results[i].depth, results[i - 1].depth);
        }
    }
    return names;
}
}  // namespace

TEST_F(EventSystemTest, RaycastsFindWhatAWalkOfTheCanvasTreesFindsThroughEveryChange) {
    const Vector2 point{500, 500};
    Canvas* first = MakeCanvas("First");
    Canvas* second = MakeCanvas("Second");  // same order, enabled later: on top
    Target("Back", first->transform(), point, {600, 600});
    RectTransform* panel = MakeFullRect("Panel", first->transform());
    Target("P1", panel, point);
    Target("P2", panel, point);
    RectTransform* nested = MakeFullRect("Nested", panel);
    nested->gameObject()->AddComponent<Canvas>();
    Target("N1", nested, point);
    Target("N2", nested, point);
    RectTransform* lifted = MakeFullRect("Lifted", first->transform());
    auto* liftedCanvas = lifted->gameObject()->AddComponent<Canvas>();
    liftedCanvas->SetOverrideSorting(true);
    liftedCanvas->SetSortingOrder(5);
    Target("L1", lifted, point);
    RectTransform* hidden = MakeFullRect("Hidden", first->transform());
    Target("H1", hidden, point);
    hidden->gameObject()->SetActive(false);
    RectTransform* grouped = MakeFullRect("Grouped", first->transform());
    auto* group = grouped->gameObject()->AddComponent<CanvasGroup>();
    Target("G1", grouped, point);
    RectTransform* clip = MakeRect("Clip", first->transform(), {100, 100});
    clip->SetAnchorMin({0, 0});
    clip->SetAnchorMax({0, 0});
    clip->SetAnchoredPosition({560, 560});  // the point is outside the mask
    clip->gameObject()->AddComponent<RectMask2D>();
    Target("C1", clip, point);
    Recorder* over = Target("Over", second->transform(), point);
    Target("Top", second->transform(), point);
    Canvas::ForceUpdateCanvases();

    const auto find = [](const char* name) { return GameObject::Find(name); };
    // The changes build on one another, so their order matters: a canvas is added in one step and
    // destroyed in the next. As built, the hits at the root canvases' order are Top, Over, G1, N2,
    // N1, P2, P1, Back; once P2 is the first sibling, the list ends in P1, P2, Back.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"as built", [] {}},
        {"a sibling moved first", [&] { find("P2")->transform()->SetAsFirstSibling(); }},
        {"a graphic moved to another canvas", [&] { find("N1")->transform()->SetParent(lifted); }},
        {"a nested canvas disabled", [&] { nested->gameObject()->GetComponent<Canvas>()->SetEnabled(false); }},
        {"an inactive parent activated", [&] { hidden->gameObject()->SetActive(true); }},
        {"a parent deactivated", [&] { panel->gameObject()->SetActive(false); }},
        {"the parent activated again", [&] { panel->gameObject()->SetActive(true); }},
        {"the nested canvas enabled again", [&] { nested->gameObject()->GetComponent<Canvas>()->SetEnabled(true); }},
        {"a canvas moved under another", [&] { lifted->SetParent(nested); }},
        {"an override switched off", [&] { liftedCanvas->SetOverrideSorting(false); }},
        {"an override switched on with a lower order", [&] {
             liftedCanvas->SetOverrideSorting(true);
             liftedCanvas->SetSortingOrder(-3);
         }},
        {"a disabled canvas added above graphics", [&] { grouped->gameObject()->AddComponent<Canvas>()->SetEnabled(false); }},
        {"that canvas destroyed", [&] { Object::DestroyImmediate(grouped->gameObject()->GetComponent<Canvas>()); }},
        {"a group that blocks no raycasts", [&] { group->SetBlocksRaycasts(false); }},
        {"a graphic that takes no raycasts", [&] { find("Back")->GetComponent<Graphic>()->SetRaycastTarget(false); }},
        {"a graphic disabled", [&] { find("P1")->GetComponent<Graphic>()->SetEnabled(false); }},
        {"a root canvas enabled again, now last", [&] {
             // Both calls run before the next raycast, so the flag ends as it was and only the
             // order of the canvases has changed.
             first->SetEnabled(false);
             first->SetEnabled(true);
         }},
        {"a graphic destroyed", [&] { Object::DestroyImmediate(over->gameObject()); }},
        {"a root canvas moved under another canvas", [&] { second->transform()->SetParent(panel); }},
    };
    for (const auto& [what, change] : changes) {
        // No frame runs between a change and its raycasts, so RaycastAll cannot wait for the next
        // canvas update to notice it.
        change();
        const std::vector<std::string> expected = HitsByWalk(point);
        EXPECT_EQ(HitsByRaycastAll(point), expected) << what;
        // Two empty lists would match and prove nothing, so each step must still leave something
        // to hit.
        EXPECT_FALSE(expected.empty()) << what;
    }
}
