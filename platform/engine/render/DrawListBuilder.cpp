/*
 * Turns the enabled cameras, renderers and canvases into draw items, appended in the order they
 * are to be drawn. DrawCamera sorts and emits the world renderers, then the canvases that belong
 * to the camera's view, then runs its hooks. Canvases are walked recursively by VisitUi, which
 * hands alpha, clip and masks down from parent to child. Positions reach the list already in
 * screen pixels. FrameDrawList holds the run's list, which Rebuild refills and Last reads.
 */
#include "platform/engine/render/DrawListBuilder.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/MaterialLook.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SortingLayer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/WorldMatrix.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasRegistry.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Masks.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"

namespace engine {
namespace {

// What the groups and masks above a UI object make of what it draws.
struct UiContext {
    float alpha = 1.0f;
    // No value means unclipped, which differs from a rectangle of zero size, where the masks leave
    // no area.
    std::optional<Rect> clip;
    std::vector<MaskShape> masks;
};

// The points must not be empty, as front() is read at once. The result is upright, so a rotated
// quad yields the box around it.
Rect Bounds(const std::vector<Vector2>& points) {
    Vector2 low = points.front();
    Vector2 high = points.front();
    for (const Vector2& point : points) {
        low = Vector2::Min(low, point);
        high = Vector2::Max(high, point);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& rect) {
    if (!clip) {
        return rect;
    }
    const float xMin = Mathf::Max(clip->XMin(), rect.XMin());
    const float yMin = Mathf::Max(clip->YMin(), rect.YMin());
    // The outer Max stops rectangles that do not overlap from giving a negative size: 0..10
    // against 20..30 has xMin 20 and a right edge of max(20, 10) = 20, so the width is 0.
    return Rect::MinMaxRect(xMin, yMin, Mathf::Max(xMin, Mathf::Min(clip->XMax(), rect.XMax())),
                            Mathf::Max(yMin, Mathf::Min(clip->YMax(), rect.YMax())));
}

// A null camera stands for an overlay canvas, whose world units are already screen pixels.
Vector2 ToScreen(const Vector3& world, const Camera* camera) {
    if (camera == nullptr) {
        return {world.x, world.y};
    }
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

std::vector<Vector2> ScreenCorners(const RectTransform& rect, const Camera* camera) {
    std::vector<Vector2> corners;
    for (const Vector3& corner : rect.GetWorldCorners()) {
        corners.push_back(ToScreen(corner, camera));
    }
    return corners;
}

bool IsOn(const Behaviour* behaviour) {
    return behaviour != nullptr && behaviour->Enabled();
}

// Uses the mesh up: its indices are moved into the item, so the caller must not read them
// afterwards.
void EmitMesh(const Graphic& graphic, const Matrix4x4& toWorld, UiMesh& mesh, const UiContext& context,
              const Camera* camera, DrawList& list) {
    if (mesh.indices.empty()) {
        return;
    }
    DrawItem item;
    item.source = graphic.Name();
    item.sourceId = graphic.GetInstanceID();
    item.texture = mesh.texture;
    item.vertices.reserve(mesh.vertices.size());
    for (const UiMesh::Vertex& vertex : mesh.vertices) {
        Color32 color = vertex.color;
        // White would multiply by one, so the conversion to Color and back is skipped for it.
        if (graphic.StateTint() != Color::white) {
            color = static_cast<Color>(color) * graphic.StateTint();
        }
        // Group alpha comes after the tint and scales only the alpha channel: 200 under a group
        // alpha of 0.5 becomes 100.
        color.a = static_cast<std::uint8_t>(Mathf::RoundToInt(static_cast<float>(color.a) * context.alpha));
        item.vertices.push_back(
            {ToScreen(toWorld.MultiplyPoint3x4({vertex.position.x, vertex.position.y, 0.0f}), camera),
             vertex.uv, color});
    }
    item.indices = std::move(mesh.indices);
    item.clip = context.clip;
    item.masks = context.masks;
    // The material is applied last, when the item already has its vertices, clip and masks.
    if (const auto& material = graphic.GetMaterial()) {
        ApplyMaterialLook(*material, item);
    }
    list.Add(std::move(item));
}

void EmitGraphic(const Graphic& graphic, const UiContext& context, const Camera* camera, DrawList& list) {
    std::vector<UiMesh> meshes;
    graphic.BuildMeshes(meshes);
    const Matrix4x4 toWorld = LocalToWorld(graphic.GetTransform());
    for (UiMesh& mesh : meshes) {
        EmitMesh(graphic, toWorld, mesh, context, camera, list);
    }
}

// The context is passed by value on purpose: an object's changes reach its descendants but not its
// siblings. An inactive object ends the walk for its whole subtree.
void VisitUi(const GameObject& object, UiContext context, const Camera* camera, DrawList& list, bool isRoot) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // The root is exempt, otherwise a canvas with its own sorting would turn away its own walk
    // from DrawCanvas.
    if (const auto* canvas = object.GetComponent<Canvas>();
        !isRoot && IsOn(canvas) && canvas->OverrideSorting()) {
        return;  // drawn on its own, in its sort order
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->Enabled()) {
            // Groups multiply down the tree: 0.5 inside 0.5 draws at 0.25. One that ignores its
            // parents restarts from its own alpha, which also drops what an earlier group on the
            // same object set.
            context.alpha = group->IgnoreParentGroups() ? group->Alpha() : context.alpha * group->Alpha();
        }
    }
    const auto* mask = object.GetComponent<Mask>();
    const bool masks = IsOn(mask);
    const Graphic* maskGraphic = nullptr;
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->Enabled()) {
            continue;
        }
        // The first enabled graphic gives the mask its picture. It is noted before the visibility
        // test below, because a hidden mask graphic still shapes the mask.
        maskGraphic = maskGraphic != nullptr ? maskGraphic : graphic;
        if (!masks || mask->ShowMaskGraphic()) {
            EmitGraphic(*graphic, context, camera, list);
        }
    }
    const auto* rect = object.GetComponent<RectTransform>();
    // Done after the object's own graphics are emitted, so a mask limits its descendants and not
    // itself.
    if (rect != nullptr && (masks || IsOn(object.GetComponent<RectMask2D>()))) {
        std::vector<Vector2> outline = ScreenCorners(*rect, camera);
        // A picture mask narrows the clip to its box too, and without an enabled graphic that box
        // is all it applies. Bounds has to read the outline before it is moved into the mask
        // shape.
        context.clip = Intersect(context.clip, Bounds(outline));
        if (masks && maskGraphic != nullptr) {
            UiMesh shape;
            maskGraphic->BuildMesh(shape);
            context.masks.push_back({std::move(outline), shape.texture});
        }
    }
    // Children follow their parent and go in child order, so they are drawn over it and later
    // siblings over earlier ones.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        VisitUi(object.Child(i), context, camera, list, false);
    }
}

void DrawCanvas(const Canvas& canvas, const Camera* camera, DrawList& list) {
    VisitUi(canvas.GetGameObject(), {}, camera, list, true);
}

std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : CanvasRegistry::Enabled()) {
        if (canvas->IsRootCanvas()) {
            roots.push_back(canvas);
        }
    }
    // Stable, so canvases with equal sorting orders stay in the registry's order.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return roots;
}

// Where a renderer stands among the others: its group's (or its own) layer and order, then inside a
// group its own, then the farther first, then the order they were enabled.
using SortKey = std::tuple<int, int, std::int32_t, int, int, float, std::size_t>;

SortKey KeyOf(const Renderer& renderer, const Camera& camera, std::size_t sequence) {
    // A negative layer value counts as layer 0.
    const int layer = std::max(SortingLayer::GetLayerValueFromName(renderer.SortingLayerName()), 0);
    // Negated so that an ascending sort puts the farther first: depths 10 and 2 become -10 and -2.
    const float distance = -camera.WorldToCameraPoint(renderer.GetTransform().Position()).z;
    if (const auto* group = renderer.GetComponentInParent<SortingGroup>(); IsOn(group)) {
        // The group's instance id keeps its members together; without it, two groups of equal
        // layer and order would interleave. The renderer's own layer and order then count only
        // inside the group.
        return {std::max(SortingLayer::GetLayerValueFromName(group->SortingLayerName()), 0),
                group->SortingOrder(),
                group->GetInstanceID(),
                layer,
                renderer.SortingOrder(),
                distance,
                sequence};
    }
    // Outside an enabled group the three group fields are 0, so distance decides directly after
    // layer and order.
    return {layer, renderer.SortingOrder(), 0, 0, 0, distance, sequence};
}

void ApplySpriteMasks(const Renderer& renderer, const Camera& camera, DrawItem& item) {
    if (renderer.MaskInteraction() == SpriteMaskInteraction::None) {
        return;
    }
    std::vector<Vector2> all;
    for (const SpriteMask* mask : FindObjectsOfType<SpriteMask>()) {
        if (!mask->Enabled()) {
            continue;
        }
        MaskShape shape;
        for (const Vector3& corner : mask->WorldOutline()) {
            shape.outline.push_back(ToScreen(corner, &camera));
        }
        // A mask without an outline adds no shape, and its sprite is not read.
        if (shape.outline.empty()) {
            continue;
        }
        all.insert(all.end(), shape.outline.begin(), shape.outline.end());
        shape.texture = mask->GetSprite()->Texture();
        item.masks.push_back(std::move(shape));
    }
    if (renderer.MaskInteraction() == SpriteMaskInteraction::VisibleInsideMask) {
        // With no mask to be inside of, the clip is set to the zero rectangle; leaving it unset
        // would mean unclipped.
        item.clip = all.empty() ? Rect::zero : Bounds(all);
    }
}

void EmitWorldMesh(const Renderer& renderer, const Camera& camera, WorldMesh& mesh, DrawList& list) {
    if (mesh.indices.empty()) {
        return;
    }
    DrawItem item;
    item.source = renderer.Name();
    item.sourceId = renderer.GetInstanceID();
    item.texture = mesh.texture;
    for (const WorldMesh::Vertex& vertex : mesh.vertices) {
        const Vector3 screen = camera.WorldToScreenPoint(vertex.position);
        // One vertex out of range drops the whole mesh: with a near plane of 0.3, a vertex at 0.2
        // removes a mesh whose others lie at 5. Nothing has reached the list by then, so no
        // partial item remains.
        if (screen.z < camera.NearClipPlane() || screen.z > camera.FarClipPlane()) {
            return;  // partly outside the clip planes: not drawn
        }
        item.vertices.push_back({{screen.x, screen.y}, vertex.uv, vertex.color});
    }
    item.indices = std::move(mesh.indices);
    const Rect viewport = camera.PixelRect();
    // A viewport that fills the screen leaves the clip unset, since it would cut nothing.
    if (viewport !=
        Rect(0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()))) {
        item.clip = viewport;
    }
    ApplySpriteMasks(renderer, camera, item);
    if (const auto& material = renderer.SharedMaterial()) {
        ApplyMaterialLook(*material, item);
    }
    list.Add(std::move(item));
}

void EmitRenderer(const Renderer& renderer, const Camera& camera, DrawList& list) {
    std::vector<WorldMesh> meshes;
    renderer.BuildMeshes(meshes);
    for (WorldMesh& mesh : meshes) {
        EmitWorldMesh(renderer, camera, mesh, list);
    }
}

void DrawCamera(const Camera& camera, const std::vector<Canvas*>& canvases, DrawList& list) {
    // The other clear flags add no item, so what earlier cameras drew stays visible beneath.
    if (camera.ClearFlags() == CameraClearFlags::SolidColor) {
        list.AddRect(camera.PixelRect(), camera.BackgroundColor(), camera.Name());
    }
    std::vector<std::pair<SortKey, const Renderer*>> seen;
    const std::vector<Renderer*> renderers = Renderer::Enabled();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (camera.SeesLayer(renderers[i]->GetGameObject().Layer())) {
            seen.emplace_back(KeyOf(*renderers[i], camera, i), renderers[i]);
        }
    }
    // A plain sort is enough, because the sequence number in the key settles ties.
    std::sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, renderer] : seen) {
        EmitRenderer(*renderer, camera, list);
    }
    for (const Canvas* canvas : canvases) {
        // A camera-space canvas is drawn by its own camera without a layer test. A world-space
        // canvas is drawn by each camera that sees its layer, so it can appear in the list more
        // than once.
        const bool ownCamera =
            canvas->GetRenderMode() == RenderMode::ScreenSpaceCamera && canvas->WorldCamera() == &camera;
        const bool world = canvas->GetRenderMode() == RenderMode::WorldSpace &&
                           camera.SeesLayer(canvas->GetGameObject().Layer());
        if (ownCamera || world) {
            DrawCanvas(*canvas, &camera, list);
        }
    }
    // Has to stay last, so that the hooks' additions cover both renderers and canvases.
    camera.RunPostRenderHooks(list);
}

}  // namespace

void BuildDrawList(DrawList& list) {
    list.Clear(Screen::Width(), Screen::Height());
    const std::vector<Canvas*> canvases = RootCanvases();
    for (const Camera* camera : Camera::AllCameras()) {
        if (camera->TargetTexture() == nullptr) {
            DrawCamera(*camera, canvases, list);
        }
    }
    // Overlay canvases come after the last camera, which puts them on top of everything the
    // cameras drew.
    for (const Canvas* canvas : canvases) {
        if (canvas->IsScreenOverlay()) {
            DrawCanvas(*canvas, nullptr, list);
        }
    }
}

// Builds the view of one camera whether or not it has a target texture, and leaves overlay
// canvases out. Whatever the list held before is cleared.
void BuildTargetDrawList(const Camera& camera, DrawList& list) {
    list.Clear(Screen::Width(), Screen::Height());
    DrawCamera(camera, RootCanvases(), list);
}

const DrawList& FrameDrawList::Last() {
    // Shared fallback that lets callers get a valid reference even when the run has no list yet.
    static const DrawList empty;
    const auto* list = FindPerRun<DrawList>();
    return list != nullptr ? *list : empty;
}

const DrawList& FrameDrawList::Rebuild() {
    // The same list is refilled each time, so a reference from Last shows the new frame
    // afterwards, while pointers to its old items are no longer valid.
    DrawList& list = PerRun<DrawList>();
    BuildDrawList(list);
    return list;
}

}  // namespace engine
