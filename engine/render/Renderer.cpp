#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Screen.h"
#include "engine/assets/Png.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/FrameMemo.h"
#include "engine/render/FrameTimes.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureSurfaces.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

struct State {
  std::vector<Drawer*> drawers;
  Frame screen;  // where RenderCamera draws a camera that has no target
  FrameMemo memo;  // of the screen frame
  FrameDamage damage;  // of the screen frame
  const std::uint32_t* memoFrame = nullptr;  // the buffer the memo's frames were drawn in
  bool unchanged = false;  // the last screen frame changed no pixel
  int unmeasured = 0;      // frames still to draw whole without measuring what changed
  RectInt redrawn;         // the pixels it drew
};
State& S() {
  static State s;
  return s;
}

// distance is the depth of the bounds' centre, so a large mesh sorts by its middle, not by its
// nearest point.
struct Visible {
  MeshRenderer* renderer;
  const Mesh* mesh;
  float distance;
};

// Renderers the camera sees, back to front: farther first, then lower sorting order, then hierarchy order.
std::vector<Visible> VisibleRenderers(const Camera& cam) {
  std::vector<Visible> out;
  for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>()) {
    if (!r->isActiveAndEnabled() || !cam.cullingMask.Contains(r->gameObject()->layer)) continue;
    const Mesh* mesh = r->drawnMesh();
    if (!mesh || mesh->triangles.empty() || !mesh->IsValid()) continue;
    const Bounds b = r->bounds();
    float zMin = 1e30f, zMax = -1e30f;
    for (const Vector3& c : b.Corners()) {
      const float z = cam.WorldToScreenPoint(c).z;
      zMin = std::min(zMin, z);
      zMax = std::max(zMax, z);
    }
    // Only depth is tested here; an object off to the side stays in the list. A box that straddles
    // a plane stays too: with near 1 and far 100, corners from 0.5 to 3 pass.
    if (zMax < cam.nearClipPlane || zMin > cam.farClipPlane) continue;
    out.push_back({r, mesh, cam.WorldToScreenPoint(b.center).z});
  }
  // Sorting order matters only at exactly equal distances: a renderer at 5.0 with order 9 still
  // draws before one at 4.9 with order 0. The stable sort keeps the search order for full ties.
  std::stable_sort(out.begin(), out.end(), [](const Visible& a, const Visible& b) {
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.renderer->sortingOrder < b.renderer->sortingOrder;
  });
  return out;
}

// Projects every vertex once, then passes triangles as indices into those points. screen and kept
// live outside the loop so that their memory is reused from mesh to mesh.
void DrawMeshes(DrawContext& ctx, const Camera& cam) {
  std::vector<Vector2> screen;
  std::vector<int> kept;
  for (const Visible& v : VisibleRenderers(cam)) {
    // Read directly, since material() would give the renderer its own copy merely for being drawn.
    const Material* material = v.renderer->sharedMaterial.get();
    if (!material) continue;
    const Matrix4x4 m = v.renderer->transform()->localToWorldMatrix();
    const Mesh& mesh = *v.mesh;
    screen.resize(mesh.vertices.size());
    std::vector<bool> inFront(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
      const Vector3 p = cam.WorldToScreenPoint(m.MultiplyPoint3x4(mesh.vertices[i]));
      screen[i] = {p.x, p.y};
      inFront[i] = cam.orthographic || p.z >= cam.nearClipPlane;
    }
    // A view, not a copy: of the mesh's own indices, or of kept, which must then stay unchanged
    // until the draw call.
    std::span<const int> tris = mesh.triangles;
    if (!cam.orthographic) {
      // Triangles reaching behind the eye are dropped rather than clipped.
      kept.clear();
      for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3)
        if (inFront[mesh.triangles[t]] && inFront[mesh.triangles[t + 1]] && inFront[mesh.triangles[t + 2]])
          kept.insert(kept.end(), {mesh.triangles[t], mesh.triangles[t + 1], mesh.triangles[t + 2]});
      tris = kept;
    }
    auto texture = material->mainTexture();
    // The texture is used only when there is one uv per vertex; otherwise the material colour is
    // passed without it.
    if (texture && mesh.uv.size() == mesh.vertices.size())
      ctx.DrawTriangles(texture.get(), screen, mesh.uv, tris, material->color);
    else
      ctx.DrawTriangles(nullptr, screen, {}, tris, material->color);
  }
}

// Returns a fresh list, so a drawer may change the registration while RunDrawers walks it; one
// added during the pass waits for the next. Null selects the overlay drawers.
std::vector<Drawer*> DrawersOf(const Camera* cam) {
  std::vector<Drawer*> out;
  for (Drawer* d : S().drawers)
    if (d->drawCamera() == cam) out.push_back(d);
  std::stable_sort(out.begin(), out.end(), [](Drawer* a, Drawer* b) { return a->drawOrder() < b->drawOrder(); });
  return out;
}

void RunDrawers(DrawContext& ctx, const Camera* cam) {
  for (Drawer* d : DrawersOf(cam)) {
    // A drawer may remove another (or itself) while the pass runs.
    if (!Renderer::HasDrawer(d) || !d->drawEnabled()) continue;
    d->Draw(ctx);
    if (ctx.Unwind()) Log::Error("Renderer: a drawer left clips or alphas pushed; they were popped");
  }
}

// One camera on a target of w x h device pixels.
// Whether to paint a camera's clear: measured into the damage, or painted where damaged.
bool AdmitClear(cairo_t* cr, FrameDamage* damage, std::uint64_t signature, const Rect& vp, int h) {
  if (!damage) return true;
  const int x0 = int(std::floor(vp.x)), y0 = int(std::floor(h - vp.yMax()));
  const int x1 = int(std::ceil(vp.xMax())), y1 = int(std::ceil(h - vp.y));
  const RectInt bounds{x0, y0, x1 - x0, y1 - y0};
  if (damage->recording()) {
    damage->Add({.signature = signature, .bounds = bounds, .exact = true});
    return !damage->measuring();
  }
  if (!damage->redrawing()) return true;
  if (!damage->Touches(bounds)) return false;
  const RectInt d = damage->damage();
  cairo_rectangle(cr, d.x, d.y, d.width, d.height);
  cairo_clip(cr);
  return true;
}

void RenderPass(cairo_t* cr, int w, int h, const Camera& cam, bool opaqueTarget, FrameMemo* memo,
                FrameDamage* damage = nullptr) {
  const Rect vp = cam.pixelRect();
  if (vp.width <= 0 || vp.height <= 0) return;
  cairo_save(cr);
  cairo_rectangle(cr, vp.x, h - vp.yMax(), vp.width, vp.height);
  cairo_clip(cr);
  if (memo) memo->Admit(Signature().Add('v').Add(vp).value());
  const bool clears = cam.clearFlags == CameraClearFlags::SolidColor || cam.clearFlags == CameraClearFlags::Skybox;
  const std::uint64_t clearSignature = Signature().Add('k').Add(cam.backgroundColor).Add(opaqueTarget).value();
  if (clears && (!memo || memo->Admit(clearSignature))) {
    cairo_save(cr);
    if (AdmitClear(cr, damage, Signature().Add(clearSignature).Add(vp).value(), vp, h)) {
      const Color bg = cam.backgroundColor;
      cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
      cairo_set_source_rgba(cr, bg.r, bg.g, bg.b, opaqueTarget ? 1.0 : bg.a);
      cairo_paint(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      if (cam.targetTexture) cam.targetTexture->NoteClear(bg);
    }
    cairo_restore(cr);
  }
  {
    DrawContext ctx(cr, w, h, &cam, memo, damage);
    DrawMeshes(ctx, cam);
    RunDrawers(ctx, &cam);
  }
  cairo_restore(cr);
  if (memo) memo->Admit(Signature().Add('V').value());
}

void RenderIntoTarget(const Camera& cam) {
  cairo_surface_t* s = cam.targetTexture->surface();
  if (!s) return;
  cairo_t* cr = cairo_create(s);
  // Passing false keeps the background's own alpha in the target. A camera that does not clear
  // draws over what the target already held.
  RenderPass(cr, cam.targetTexture->width(), cam.targetTexture->height(), cam, false, nullptr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
}

// The whole screen (all cameras and the overlay drawers) goes through the frame memo; one camera
// alone does not.
// False when Cairo stopped drawing part way (a drawer's singular transform puts the context in an
// error state, and nothing after it is drawn): the frame is then not what its calls say.
bool DrawScreen(Frame& out, const Camera* only, FrameMemo* memo, FrameDamage* damage = nullptr) {
  const int w = out.width, h = out.height;
  cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(out.argb.data()),
                                                           CAIRO_FORMAT_ARGB32, w, h, w * 4);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    Log::Error("Renderer: cannot draw a " + std::to_string(w) + " x " + std::to_string(h) + " frame");
    cairo_surface_destroy(s);
    return false;
  }
  cairo_t* cr = cairo_create(s);
  if (only) {
    RenderPass(cr, w, h, *only, true, nullptr);
  } else {
    for (Camera* cam : Camera::allCameras())
      if (!cam->targetTexture) RenderPass(cr, w, h, *cam, true, memo, damage);
    DrawContext ctx(cr, w, h, nullptr, memo, damage);
    RunDrawers(ctx, nullptr);
  }
  const bool whole = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_flush(s);
  cairo_surface_destroy(s);
  return whole;
}

constexpr int kUnmeasuredFrames = 8;
// Damage over this share of the screen (1 / kWholeShare) draws the frame whole.
constexpr std::int64_t kWholeShare = 8;

// Continues the last frame in its buffer by drawing only inside what changed; false when the frame
// is to be drawn whole (nothing to compare with, or so much changed that a whole frame is cheaper).
bool RedrawDamage(Frame& out, int w, int h) {
  FrameDamage& damage = S().damage;
  damage.BeginMeasure(w, h);
  const bool measured = DrawScreen(out, nullptr, nullptr, &damage);
  if (!damage.EndMeasure()) return false;
  if (!measured) {
    damage.Reset();
    return false;
  }
  const RectInt d = damage.damage();
  if (std::int64_t(d.width) * d.height * kWholeShare > std::int64_t(w) * h) {
    // Much of the screen is changing (an animation, a scroll): the memo's kept start of the frame
    // then draws it for less, and measuring the next frames would only add to what they cost.
    S().unmeasured = kUnmeasuredFrames;
    return false;
  }
  S().unchanged = d.width <= 0 || d.height <= 0;
  S().redrawn = S().unchanged ? RectInt{} : d;
  if (!S().unchanged) {
    damage.BeginRedraw();
    const bool drawn = DrawScreen(out, nullptr, nullptr, &damage);
    damage.End();
    S().memo.NoteRedrawn();
    if (!drawn) {
      // Drawn whole it breaks off at the same call everywhere, not only inside the damage.
      damage.Reset();
      return false;
    }
  }
  return true;
}

void RenderScreen(Frame& out, const Camera* only) {
  const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
  const bool resized = out.width != w || out.height != h || out.argb.size() != std::size_t(w) * std::size_t(h);
  out.width = w;
  out.height = h;
  FrameMemo* memo = only || !DrawContext::skipTransparent ? nullptr : &S().memo;
  // A frame kept in another buffer, or of another size, cannot be continued from.
  if (memo && (resized || S().memoFrame != out.argb.data())) {
    memo->Reset();
    S().damage.Reset();
  }
  // Drawn without the memo, the buffer no longer holds what the memo and damage know of it.
  if (!memo && !only && S().memoFrame == out.argb.data()) S().memoFrame = nullptr;
  if (resized) out.argb.resize(std::size_t(w) * std::size_t(h));
  // Without a last frame to compare with (and so nothing kept by the memo either), the calls are
  // taken down while the frame is drawn whole.
  FrameDamage* record = nullptr;
  if (memo && S().unmeasured > 0) {
    --S().unmeasured;
    S().damage.Reset();
  } else if (memo && (S().damage.hasLastFrame() || memo->keptCalls() > 0)) {
    if (RedrawDamage(out, w, h)) return;
  } else if (memo) {
    record = &S().damage;
    record->BeginRecord(w, h);
  }
  S().unchanged = false;
  if (memo) {
    memo->Begin(out.argb.data(), w, h, true);
    memo->Admit(Signature().Add('F').Add(w).Add(h).value());
  }
  if (!memo || !memo->skipping()) std::fill(out.argb.begin(), out.argb.end(), 0xFF000000u);
  bool drawn = DrawScreen(out, only, memo, record);
  if (record) record->EndMeasure();
  // A spoiled frame is drawn again, from the shallower kept picture when the memo still has one for
  // the calls that matched, else from scratch.
  for (int attempt = 0; memo && memo->End() && attempt < 2; ++attempt) {
    if (record) S().damage.Reset();  // taken down from a frame that was not drawn whole
    const bool reuse = attempt == 0;
    memo->Begin(out.argb.data(), w, h, reuse);
    memo->Admit(Signature().Add('F').Add(w).Add(h).value());
    if (!memo->skipping()) std::fill(out.argb.begin(), out.argb.end(), 0xFF000000u);
    drawn = DrawScreen(out, only, memo);
  }
  // What the calls say the frame shows is not what it shows: the next frame is drawn whole.
  if (memo && !drawn) S().damage.Reset();
  if (memo) {
    S().memoFrame = out.argb.data();
    S().unchanged = memo->unchanged();
    S().redrawn = {0, 0, w, h};
  }
}

}  // namespace

void Renderer::Install() {
  FrameHooks::Add("engine.render", FramePhase::EndOfFrame, {}, [] {
    S().drawers.clear();
    S().screen = {};
    S().memo.Reset();
    S().damage.Reset();
    S().memoFrame = nullptr;
    S().unchanged = false;
    S().unmeasured = 0;
    FrameTimes::Clear();
    TextureSurfaces::Clear();
    RenderTexture::SetActive(nullptr);
  });
}

void Renderer::AddDrawer(Drawer* d) {
  // A drawer listed twice would draw twice in each pass, so repeats are ignored, as is null.
  if (d && !HasDrawer(d)) S().drawers.push_back(d);
}

void Renderer::RemoveDrawer(Drawer* d) { std::erase(S().drawers, d); }

bool Renderer::HasDrawer(const Drawer* d) {
  return std::find(S().drawers.begin(), S().drawers.end(), d) != S().drawers.end();
}

void Renderer::RenderFrame(Frame& out) {
  // Targets come first, so a drawer on the screen that shows one gets this frame's picture of it.
  for (Camera* cam : Camera::allCameras())
    if (cam->targetTexture) RenderIntoTarget(*cam);
  RenderScreen(out, nullptr);
  // Ages the cached texture surfaces. RenderCamera does not, so extra single-camera renders do not
  // shorten their idle time.
  TextureSurfaces::EndPass();
}

void Renderer::RenderCamera(const Camera& camera) {
  if (camera.targetTexture)
    RenderIntoTarget(camera);
  else
    RenderScreen(S().screen, &camera);
}

void Renderer::SetShortcuts(bool on) {
  DrawContext::skipTransparent = on;
}

bool Renderer::shortcuts() { return DrawContext::skipTransparent; }

bool Renderer::lastFrameUnchanged() { return DrawContext::skipTransparent && S().unchanged; }

std::size_t Renderer::keptCalls() { return S().memo.keptCalls(); }

RectInt Renderer::lastRedrawn() { return S().redrawn; }

bool Renderer::SaveFramePng(const Frame& frame, const char* path) {
  if (frame.width <= 0 || frame.height <= 0 || frame.argb.size() != std::size_t(frame.width) * frame.height) {
    Log::Error(std::string("Renderer: no frame to save as ") + path);
    return false;
  }
  // What a window shows: the premultiplied colour over black, bottom row first for the codec.
  std::vector<std::uint8_t> rgb(std::size_t(frame.width) * frame.height * 3);
  for (int y = 0; y < frame.height; ++y) {
    const std::uint32_t* src = frame.argb.data() + std::size_t(frame.height - 1 - y) * frame.width;
    std::uint8_t* dst = rgb.data() + std::size_t(y) * frame.width * 3;
    for (int x = 0; x < frame.width; ++x, dst += 3) {
      dst[0] = std::uint8_t(src[x] >> 16);
      dst[1] = std::uint8_t(src[x] >> 8);
      dst[2] = std::uint8_t(src[x]);
    }
  }
  // Unfiltered, as screenshots have always been written: a run's files compare byte for byte with
  // those of earlier runs.
  auto png = EncodePng(frame.width, frame.height, PngChannels::RGB, rgb, {.rowFilters = false});
  if (png.empty()) return false;
  std::filesystem::path p(path);
  if (p.has_parent_path() && !EnsureFolder(p.parent_path())) return false;
  return WriteFileAtomic(p, png);
}

}  // namespace engine
