// A texture whose bytes an owner shares (as the paint canvas does): uploads copy nothing, writes
// through the texture or a copy of it never reach the owner's bytes, and the owner's later paint
// never reaches a copy or a picture that was made unreadable.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"

namespace {

using engine::TexelRect;
using engine::Texture2D;
using Bytes = std::vector<std::uint8_t>;

constexpr int kSide = 8;

// An owner's buffer and a texture set up to share it: first the buffer is handed over, then one
// upload of the full rectangle publishes it. The buffer is kept by shared_ptr, so owner and
// texture can both hold it.
struct Shared {
  std::shared_ptr<Bytes> bytes = std::make_shared<Bytes>(kSide * kSide * 4, 0);
  Texture2D tex{kSide, kSide};
  Shared() {
    EXPECT_TRUE(tex.ShareRawTextureData(bytes));
    EXPECT_TRUE(tex.ApplyRawTextureData(*bytes, {0, 0, kSide, kSide}));
  }
  // Changes the owner's buffer only; a test must then call ApplyRawTextureData to tell the texture
  // which rectangle changed. Pixel (3, 4) starts at byte (4 * 8 + 3) * 4 = 140.
  void Paint(int x, int y, std::uint8_t v) {
    std::uint8_t* p = bytes->data() + (std::size_t(y) * kSide + std::size_t(x)) * 4;
    p[0] = p[1] = p[2] = v;
    p[3] = 255;
  }
  std::uint8_t Uploaded(int x, int y) const { return tex.uploadedRGBA()[(std::size_t(y) * kSide + std::size_t(x)) * 4]; }
};

TEST(TextureSharedBytes, RectangleUploadsAreTheOwnersBytesAndNameTheRectangle) {
  Shared s;
  EXPECT_TRUE(s.tex.sharesOwnerBytes());
  EXPECT_EQ(s.tex.uploadedRGBA().data(), s.bytes->data()) << "the renderer reads the owner's bytes";
  const std::uint64_t version = s.tex.uploadVersion();
  s.Paint(3, 4, 90);
  // The rectangle's last two numbers are exclusive ends, so {3, 4, 4, 5} is the single pixel (3,
  // 4). ChangedSince must report just that, not the whole picture.
  ASSERT_TRUE(s.tex.ApplyRawTextureData(*s.bytes, {3, 4, 4, 5}));
  TexelRect changed;
  EXPECT_TRUE(s.tex.ChangedSince(version, changed));
  EXPECT_EQ(changed, (TexelRect{3, 4, 4, 5}));
  EXPECT_EQ(s.Uploaded(3, 4), 90);
  EXPECT_EQ(s.tex.GetPixel(3, 4).r * 255.0f, 90.0f);
}

TEST(TextureSharedBytes, WritesThroughTheTextureLeaveTheOwnersBytesAlone) {
  // Each write sets pixel (1, 1) to 255 in the texture while the owner's byte there stays 0, so
  // the two values tell whose bytes are being read.
  struct Case {
    const char* what;
    void (*write)(Texture2D&);
  } cases[] = {
      {"SetPixel", [](Texture2D& t) { t.SetPixel(1, 1, engine::Color(1, 1, 1, 1)); }},
      {"rawData", [](Texture2D& t) { t.rawData()[(1 * kSide + 1) * 4] = 255; }},
      {"SetPixels32", [](Texture2D& t) { t.SetPixels32(std::vector<engine::Color32>(kSide * kSide, {255, 255, 255, 255})); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Shared s;
    c.write(s.tex);
    // The first write gives the texture bytes of its own, which ends the sharing.
    EXPECT_FALSE(s.tex.sharesOwnerBytes());
    EXPECT_EQ((*s.bytes)[(1 * kSide + 1) * 4], 0) << "the owner's bytes are its own";
    s.tex.Apply(false);
    EXPECT_EQ(s.Uploaded(1, 1), 255);
    // The owner's rectangle still goes in on top of what the texture holds...
    s.Paint(5, 5, 40);
    // Only pixel (5, 5) is taken over. The owner still has 0 at (1, 1), so a 255 there shows that
    // the rest of its buffer was not brought in.
    ASSERT_TRUE(s.tex.ApplyRawTextureData(*s.bytes, {5, 5, 6, 6}));
    EXPECT_EQ(s.Uploaded(5, 5), 40);
    EXPECT_EQ(s.Uploaded(1, 1), 255);
    // ...and its next whole upload makes its bytes the texture's again.
    ASSERT_TRUE(s.tex.ApplyRawTextureData(*s.bytes, {0, 0, kSide, kSide}));
    EXPECT_TRUE(s.tex.sharesOwnerBytes());
    EXPECT_EQ(s.Uploaded(1, 1), 0);
    EXPECT_EQ(s.tex.uploadedRGBA().data(), s.bytes->data());
  }
}

TEST(TextureSharedBytes, CopiesAndUnreadablePicturesKeepWhatTheyHadWhenTheOwnerPaintsOn) {
  Shared s;
  s.Paint(2, 2, 70);
  ASSERT_TRUE(s.tex.ApplyRawTextureData(*s.bytes, {2, 2, 3, 3}));
  // Both copy construction and assignment are covered, as either could leave the new texture tied
  // to the owner's buffer.
  Texture2D copy(s.tex);
  Texture2D assigned(1, 1);
  assigned = s.tex;
  Shared other;
  other.Paint(2, 2, 70);
  ASSERT_TRUE(other.tex.ApplyRawTextureData(*other.bytes, {2, 2, 3, 3}));
  // Making the texture unreadable must also part it from the owner's bytes, or the paint below
  // would alter a finished picture without an upload.
  other.tex.Apply(false, /*makeNoLongerReadable=*/true);

  s.Paint(2, 2, 200);
  ASSERT_TRUE(s.tex.ApplyRawTextureData(*s.bytes, {2, 2, 3, 3}));
  // No upload follows this paint, unlike the one for s: the 200 must stay in the owner's buffer
  // while the texture keeps 70.
  other.Paint(2, 2, 200);
  EXPECT_EQ(s.Uploaded(2, 2), 200);
  for (const Texture2D* t : {&copy, &assigned, &other.tex}) {
    EXPECT_FALSE(t->sharesOwnerBytes());
    EXPECT_EQ(t->uploadedRGBA()[(2 * kSide + 2) * 4], 70);
  }
  EXPECT_EQ(copy.GetPixel(2, 2).r * 255.0f, 70.0f);
  // The opposite direction: the copy writes 0 and the owner's byte at (2 * 8 + 2) * 4 = 72 must
  // keep its 200.
  copy.SetPixel(2, 2, engine::Color(0, 0, 0, 1));
  EXPECT_EQ((*s.bytes)[(2 * kSide + 2) * 4], 200) << "a write to the copy stays in the copy";
}

TEST(TextureSharedBytes, BytesOfTheWrongSizeAreRefused) {
  engine::LogCapture log;
  Texture2D tex(kSide, kSide);
  // An 8 x 8 texture needs exactly 256 bytes, so 10 are refused, as is a null pointer. After
  // either refusal the texture does not count as sharing.
  EXPECT_FALSE(tex.ShareRawTextureData(std::make_shared<Bytes>(10, 0)));
  EXPECT_FALSE(tex.ShareRawTextureData(nullptr));
  EXPECT_FALSE(tex.sharesOwnerBytes());
  EXPECT_TRUE(log.Contains("ShareRawTextureData"));
}

}  // namespace
