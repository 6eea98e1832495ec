/*
 * Builds the canvas, loads its clearing and mask pictures, and sends changed pixels to the
 * texture. InitializeEverything must settle the size before it allocates buffers, and read the
 * material's picture before putting the canvas texture in its place. After that, painting code
 * notes the boxes it touches and FlagNotedChange raises the upload flag. UpdateTexture then sends
 * either those boxes or the whole canvas through UploadCanvas, and clearing or replacing the
 * picture uploads everything at once.
 */
#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "paint/ColorBytes.h"
#include "paint/PictureRead.h"
#include "paint/Pinxel.h"

namespace Pinxel {

using engine::Log;

void Pinxel::Start() { InitializeEverything(); }

engine::Material* Pinxel::CanvasMaterial() const {
  auto* renderer = GetComponent<engine::MeshRenderer>();
  return renderer ? renderer->material() : nullptr;
}

void Pinxel::InitializeEverything() {
  // One slot per finger, indexed by finger id; MultiTouchLoop skips ids that have no slot.
  pixelUVs.assign(kMaxFingers, {});
  pixelUVOlds.assign(kMaxFingers, {});

  if (createCanvasMesh) {
    Log::Info("CREATE SCREEN QUAD!");
    CreateCanvasQuad();
  } else {
    // Missing components are only reported here, and the setup goes on to create the buffers and
    // texture.
    if (!GetComponent<engine::MeshCollider>()) {
      Log::Error("MeshCollider is missing, won't be able to raycast to canvas object");
    }
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh) {
      Log::Warning("Mesh or MeshFilter is missing, won't be able to see the canvas object");
    }
  }

  engine::Material* material = CanvasMaterial();
  // When the mask layer is turned off here the canvas is sized like one that never had it.
  auto sizeFromPreset = [&] {
    // Reads the texture held before this method replaces tex further down. Without one the size is
    // 0 x 0 unless the material's picture supplies another.
    texWidth = tex ? tex->width() : 0;
    texHeight = tex ? tex->height() : 0;
  };
  if (!useMaskImage) {
    sizeFromPreset();
  } else if (!maskTex) {
    Log::Warning("maskImage is not assigned. Setting 'useMaskImage' to false");
    useMaskImage = false;
    sizeFromPreset();
  } else if (material && (std::string_view(material->name).starts_with("CanvasWithAlpha") ||
                          std::string_view(material->name).starts_with("CanvasDefault"))) {
    Log::Warning("CanvasWithAlpha and CanvasDefault materials do not support using MaskImage (layer). Disabling 'useMaskImage'");
    Log::Warning("CanvasWithAlpha and CanvasDefault materials do not support using MaskImage (layer). Disabling 'useMaskLayerOnly'");
    maskTex.reset();
    useMaskImage = false;
    useMaskLayerOnly = false;
    sizeFromPreset();
  } else {
    texWidth = maskTex->width();
    texHeight = maskTex->height();
    if (material) material->SetTexture("_MaskTex", maskTex);
  }

  if (!material) {
    Log::Error("PNX: The canvas object has no material to show the canvas texture");
  } else if (!material->HasProperty(targetTexture)) {
    Log::Error("Fatal error: Current shader doesn't have a property: '" + targetTexture + "'");
  }

  const std::shared_ptr<engine::Texture2D> picture = material ? material->GetTexture(targetTexture) : nullptr;
  // A picture already on the material wins over the size chosen above: with a 512 x 512 mask and a
  // 1024 x 1024 picture the canvas is 1024 x 1024. It also makes ClearImage restore that picture
  // instead of filling with clearColor.
  if (picture) {
    usingClearingImage = true;
    texWidth = picture->width();
    texHeight = picture->height();
  }
  tex = std::make_shared<engine::Texture2D>(texWidth, texHeight, engine::TextureFormat::RGBA32, false);
  // The size the texture really got is adopted, so the byte buffers allocated below match it.
  if (tex->width() != texWidth || tex->height() != texHeight) {
    Log::Error("PNX: Canvas texture of that size cannot be created");
    texWidth = tex->width();
    texHeight = tex->height();
  }
  tex->name = gameObject()->name + " canvas";
  pixels.assign(PictureBytes(texWidth, texHeight), 0);
  if (!tex->ShareRawTextureData(pixelStore_)) Log::Error("PNX: The canvas texture cannot share the canvas bytes");
  // Must run before the next step, because ReadClearingImage fetches the picture from the
  // material, and that slot is about to receive tex.
  if (picture) ReadClearingImage();
  if (material) material->SetTexture(targetTexture, tex);

  ClearImage();
  tex->filterMode = filterMode;
  tex->wrapMode = engine::TextureWrapMode::Clamp;
  if (useMaskImage) ReadMaskImage();
  // Taken after ClearImage, so the first snapshot is the cleared canvas and not the zeros the
  // buffer was created with.
  if (undoEnabled) undoPixels = pixels;
  // All zeros means that no pixel carries the marker 1 until a fill sets it.
  if (useLockArea) lockMaskPixels.assign(PictureBytes(texWidth, texHeight), 0);
  ReadCurrentCustomBrush();
}

void Pinxel::CreateCanvasQuad() {
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!rect) {
    Log::Warning("PNX: The canvas quad is built from a RectTransform, and this object has none");
    return;
  }
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = gameObject()->name + " canvas quad";

  // Multiplies the local scales up the parent chain. World corners are later divided by this
  // product to get mesh coordinates: with scales 0.5 and 0.5 the product is 0.25, and a corner at
  // x 50 becomes 200.
  engine::Vector3 scale = transform()->localScale();
  for (engine::Transform* p = transform()->parent(); p; p = p->parent()) {
    scale = engine::Vector3::Scale(scale, p->localScale());
  }
  const engine::Vector3 position = transform()->position();
  // The object is moved to the origin while the corners are read, so they hold no position offset,
  // and is put back right after. Otherwise the mesh would be shifted by its own position.
  transform()->SetPosition({0, 0, 0});
  const auto corners = rect->GetWorldCorners();
  transform()->SetPosition(position);

  // A zero scale would divide by zero; such a rectangle has no area to paint anyway.
  auto unscale = [](float v, float s) { return s != 0.0f ? v / s : v; };
  for (const engine::Vector3& c : corners) {
    mesh->vertices.push_back({unscale(c.x, scale.x), unscale(c.y, scale.y), unscale(c.z, scale.z)});
  }
  // Paired with the corners by index, so their order has to agree. The two triangles share the
  // diagonal from vertex 0 to vertex 2.
  mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  mesh->RecalculateNormals();
  mesh->tangents.assign(4, engine::Vector4{1, 0, 0, -1});

  if (auto* filter = GetComponent<engine::MeshFilter>()) filter->sharedMesh = mesh;
  if (auto* collider = GetComponent<engine::MeshCollider>()) {
    // Collider and filter share one mesh, so the texture coordinate of a ray hit agrees with the
    // point of the picture seen there.
    collider->sharedMesh = mesh;
  } else {
    Log::Error("MeshCollider is missing, won't be able to raycast to canvas object");
  }
}

void Pinxel::ReadClearingImage() {
  const std::size_t size = PictureBytes(texWidth, texHeight);
  // Zeros of the full canvas size, so that clearing still overwrites the whole canvas when no
  // picture could be read.
  auto empty = [&] { clearPixels = ShareIdentical(std::vector<std::uint8_t>(size, 0)); };
  engine::Material* material = CanvasMaterial();
  const std::shared_ptr<engine::Texture2D> picture = material ? material->GetTexture(targetTexture) : nullptr;
  if (!picture || !tex) return empty();
  // After setup the material holds tex itself. A later call then skips the copy, and what the
  // texture holds at that time becomes the clearing image.
  if (picture.get() != tex.get()) {
    if (picture->width() != tex->width() || picture->height() != tex->height()) {
      Log::Warning("PNX: The material's picture and the canvas texture differ in size; the clearing image stays empty");
      return empty();
    }
    tex->SetPixels32(picture->GetPixels32());
    tex->Apply(false);
  }
  std::vector<std::uint8_t> read;
  if (!ReadPictureRowsAt(*tex, texWidth, texHeight, read)) {
    Log::Warning("PNX: The material's picture cannot be read; the clearing image stays empty");
    return empty();
  }
  clearPixels = ShareIdentical(std::move(read));
}

void Pinxel::ClearImage() {
  if (usingClearingImage) {
    ClearImageWithImage();
    return;
  }
  const std::uint8_t color[4] = {clearColor.r, clearColor.g, clearColor.b, clearColor.a};
  // Writes red, green, blue, alpha, the byte order of the RGBA32 canvas texture.
  for (std::size_t i = 0; i + 4 <= pixels.size(); i += 4) std::memcpy(pixels.data() + i, color, 4);
  UploadCanvas(true);
}

void Pinxel::ClearImageWithImage() {
  // Copies the shorter of the two lengths, so neither buffer is overrun; canvas bytes past the end
  // of a shorter clearing image stay as they were.
  std::copy_n(clearPixels.begin(), std::min(clearPixels.size(), pixels.size()), pixels.begin());
  UploadCanvas(true);
}

void Pinxel::ReadMaskImage() {
  if (!maskTex) {
    Log::Warning("PNX: ReadMaskImage without a mask picture; the mask layer is unchanged");
    return;
  }
  std::vector<std::uint8_t> next;
  // Asks for the mask at the canvas size, unlike SetDrawingMask, which takes the picture at its
  // own size.
  if (!ReadPictureRowsAt(*maskTex, texWidth, texHeight, next)) {
    Log::Warning("PNX: The mask picture cannot be read; the mask layer is unchanged");
    return;
  }
  maskPixels = std::move(next);
}

// Returns true even when the picture is refused, so the result does not tell whether the mask
// changed. SetDrawingTexture does the same.
bool Pinxel::SetDrawingMask(const std::shared_ptr<engine::Texture2D>& picture) {
  if (!picture) {
    Log::Warning("PNX: SetDrawingMask without a picture; the mask layer is unchanged");
    return true;
  }
  std::vector<std::uint8_t> next;
  if (!ReadPictureRows(*picture, next)) {
    Log::Warning("PNX: The mask picture cannot be read; the mask layer is unchanged");
    return true;
  }
  maskPixels = std::move(next);
  return true;
}

void Pinxel::SetMaskTextureMode() {
  useLockArea = true;
  useMaskImage = true;
  ReadMaskImage();
  if (engine::Material* material = CanvasMaterial()) material->SetTexture("_MaskTex", maskTex);
}

bool Pinxel::SetDrawingTexture(const std::shared_ptr<engine::Texture2D>& picture) {
  if (!picture) {
    Log::Warning("PNX: SetDrawingTexture without a picture; the canvas is unchanged");
    return true;
  }
  if (!tex) {
    Log::Warning("PNX: SetDrawingTexture before the canvas is set up; the canvas is unchanged");
    return true;
  }
  // The canvas keeps its texture, buffers and lock mask at one size, so a picture of another size is refused.
  if (picture->width() != tex->width() || picture->height() != tex->height()) {
    Log::Warning("PNX: SetDrawingTexture refused a " + std::to_string(picture->width()) + " x " +
                 std::to_string(picture->height()) + " picture for a " + std::to_string(tex->width()) + " x " +
                 std::to_string(tex->height()) + " canvas");
    return true;
  }
  std::vector<std::uint8_t> next;
  if (!ReadPictureRows(*picture, next)) {
    Log::Warning("PNX: SetDrawingTexture picture cannot be read; the canvas is unchanged");
    return true;
  }
  pixels = std::move(next);
  UploadCanvas(true);
  if (engine::Material* material = CanvasMaterial()) material->SetTexture(targetTexture, tex);
  texWidth = picture->width();
  texHeight = picture->height();
  // A canvas that built its own quad switches display here: the mesh renderer is hidden and the
  // RawImage shows the canvas texture.
  if (createCanvasMesh) {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    if (auto* image = GetComponent<engine::RawImage>()) {
      image->texture = tex;
      image->SetEnabled(true);
    }
  }
  // The new picture becomes the undo snapshot, so undo does not reach back to the canvas before
  // it.
  if (undoEnabled) undoPixels = pixels;
  return true;
}

// The box is half open: x1 and y1 lie one past the last pixel. On a canvas 512 wide, -5 to 20
// becomes 0 to 20, and 600 to 620 becomes the empty range 512 to 512.
void Pinxel::NoteChanged(long long x0, long long y0, long long x1, long long y1) {
  auto clamp = [](long long v, int hi) { return static_cast<int>(v < 0 ? 0 : (v > hi ? hi : v)); };
  changed_.Add({clamp(x0, texWidth), clamp(y0, texHeight), clamp(x1, texWidth), clamp(y1, texHeight)});
}

void Pinxel::FlagNotedChange() {
  // A flag raised elsewhere stands for changes the canvas cannot see, so that upload stays whole.
  if (textureNeedsUpdate && !changesNoted_) NoteChangedEverywhere();
  textureNeedsUpdate = true;
  changesNoted_ = true;
}

void Pinxel::UploadCanvas(bool whole) {
  if (whole) NoteChangedEverywhere();
  // Taken before changed_ is reset, so that marks made from here on belong to the next upload.
  const PixelBox box = changed_.ClippedTo(texWidth, texHeight);
  changed_ = {};
  // A flag still raised after a whole upload has nothing left to send.
  changesNoted_ = whole && textureNeedsUpdate;
  if (!tex || box.empty()) return;
  if (!tex->ApplyRawTextureData(pixels, {box.x0, box.y0, box.x1, box.y1})) return;
}

void Pinxel::UpdateTexture() {
  if (!textureNeedsUpdate) return;
  // Lowered before the upload, because UploadCanvas reads it. If it were still raised, a whole
  // upload would leave changesNoted_ true, and the next flag raised from outside would send only
  // the noted boxes and miss its changes.
  textureNeedsUpdate = false;
  // A flag raised without FlagNotedChange leaves changesNoted_ false, and then the whole canvas is
  // sent.
  UploadCanvas(!changesNoted_);
}

}  // namespace Pinxel
