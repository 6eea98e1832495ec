#include <gtest/gtest.h>

#include "SpaFixture.h"
#include "engine/core/Log.h"
#include "services/AdsManager.h"

namespace spatest {
namespace {

using SpaTools = SpaStudio;

TEST_F(SpaTools, EachPaintingToolConfiguresItsCanvasByTheTable) {
  struct Case {
    const char* name;
    RectTransform* tool;
    bool creamLayer;
    int size;
    std::shared_ptr<Texture2D> MakingCanvas::*pattern;  // null: default round brush
    Color32 color;
    int pointChild;  // -1: the tool itself
    const char* inUse;
    float inUseSize;
  };
  const Case cases[] = {
      {"soap", soap, false, 64, &MakingCanvas::_BubbleMask, {0, 0, 0, 0}, -1, "CleanserTool", 120},
      {"shower", shower, false, 74, &MakingCanvas::_DropMask, {0, 0, 0, 0}, 0, "ShowerTool_PickUp", 130},
      {"pack", pack, false, 64, &MakingCanvas::_GreenMask, {0, 0, 0, 0}, 0, "MassageTool_Use", 124},
      {"cream", creamTool, true, 48, &MakingCanvas::_CreamMask, {0, 0, 0, 0}, -1, "CreamTool_PickUp", 126},
      {"towel", towel, false, 64, nullptr, {255, 0, 0, 0}, -1, "Towel", 122},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* tool = c.tool;
    Pinxel::Pinxel* canvas = c.creamLayer ? cream : face;
    Pinxel::Pinxel* other = c.creamLayer ? face : cream;
    const Vector3 rest = tool->position();
    auto restPicture = tool->gameObject()->GetComponent<Image>()->sprite;
    canvas->useLockArea = canvas->useThreshold = canvas->useMaskLayerOnly = true;

    Press(tool);
    EXPECT_TRUE(canvas->drawEnabled);
    EXPECT_FALSE(other->drawEnabled);
    EXPECT_EQ(canvas->brushSize, c.size);
    if (!c.pattern) EXPECT_EQ(canvas->paintColor, c.color);
    EXPECT_FALSE(canvas->useAdditiveColors);
    EXPECT_TRUE(canvas->canDrawOnBlack);
    if (c.pattern) {
      EXPECT_EQ(canvas->brushMode, Pinxel::BrushProperties::Pattern);
      EXPECT_EQ(canvas->drawMode, Pinxel::DrawMode::Pattern);
      EXPECT_EQ(canvas->pattenTexture, making->*(c.pattern));
    } else {
      EXPECT_FALSE(canvas->useLockArea || canvas->useThreshold || canvas->useMaskLayerOnly);
    }
    Transform* point = c.pointChild < 0 ? tool : tool->GetChild(c.pointChild);
    EXPECT_EQ(canvas->drawPoint.get(), point);
    EXPECT_EQ(canvas->GetComponent<RawImage>()->texture, canvas->tex);
    EXPECT_EQ(tool->gameObject()->GetComponent<Image>()->sprite->name, c.inUse);
    EXPECT_EQ(tool->rect().size(), (Vector2{c.inUseSize, c.inUseSize}));
    EXPECT_TRUE(closedEyes->activeSelf());
    EXPECT_FALSE(eyes->activeSelf());
    EXPECT_TRUE(cream->gameObject()->activeSelf() == c.creamLayer);

    Drag({0, 0});
    const Vector3 held = tool->position();
    EXPECT_NEAR(held.x, 0, 0.5f);  // the canvas centre: the tool sits under the finger
    EXPECT_NEAR(held.y, 0, 0.5f);

    Release();
    EXPECT_FALSE(canvas->drawEnabled);
    EXPECT_FALSE(closedEyes->activeSelf());
    EXPECT_TRUE(eyes->activeSelf());
    EXPECT_EQ(tool->gameObject()->GetComponent<Image>()->sprite, restPicture);
    EXPECT_EQ(tool->rect().size(), (Vector2{100, 100}));
    EXPECT_NEAR(tool->position().x, rest.x, 1e-3);
    EXPECT_NEAR(tool->position().y, rest.y, 1e-3);
    Frames(70);  // the cream's clearing and the status icon settle
  }
}

TEST_F(SpaTools, ToolsOutsideTheSpaTableAreNotPickedUp) {
  LogCapture log;
  const Vector3 rest = lens->position();
  auto restPicture = lens->gameObject()->GetComponent<Image>()->sprite;
  for (int value : {7, 12, 14, -1}) {
    SCOPED_TRACE(value);
    lens->gameObject()->GetComponent<EventTrigger>()->triggers.clear();
    Ref<MakingCanvas> m = making;
    Ref<RectTransform> self = lens;
    lens->gameObject()->GetComponent<EventTrigger>()->AddPersistentListener(EventTriggerType::PointerDown, [m, self, value](PointerEventData&) {
      m->SetTools(value);
      m->OnPointerDown(self.get());
    });
    lens->gameObject()->GetComponent<EventTrigger>()->AddPersistentListener(
        EventTriggerType::Drag, [m, self](PointerEventData&) { m->OnPointerDrag(self.get()); });
    Press(lens);
    Drag({0, 0});
    EXPECT_FALSE(face->drawEnabled);
    EXPECT_EQ(lens->gameObject()->GetComponent<Image>()->sprite, restPicture);
    EXPECT_NEAR(lens->position().x, rest.x, 1e-3);  // a tool that was not picked up stays in its slot
    Release();
  }
  EXPECT_EQ(log.Count("Not Set TOOLS Select"), 2u);
}

TEST_F(SpaTools, SoapPaintsFoamAlongTheStrokeOnly) {
  const std::vector<std::uint8_t> before = face->pixels;
  const int uploads = face->tex->uploadCount();
  Stroke(soap, {-200, 0}, {200, 0}, 10);
  Release();
  // The stroke runs along the middle row; beyond the brush's reach above and below nothing changed.
  int changed = 0;
  for (int y = 0; y < kLayer; ++y)
    for (int x = 0; x < kLayer; ++x) {
      const bool same = PixelAt(*face, x, y) == Color32{90, 60, 40, 120};
      if (!same) ++changed;
      if (y < kLayer / 2 - 66 || y > kLayer / 2 + 66) ASSERT_TRUE(same) << x << "," << y;
    }
  EXPECT_GT(changed, 20000);
  EXPECT_EQ(PixelAt(*face, kLayer / 2, kLayer / 2), (Color32{250, 250, 255, 230}));
  EXPECT_NE(face->pixels, before);
  // One upload a frame at most, however many stamps the frame made.
  EXPECT_LE(face->tex->uploadCount() - uploads, 13);
  EXPECT_FALSE(face->drawEnabled);
}

TEST_F(SpaTools, TowelWipesTheFaceClear) {
  Stroke(soap, {-250, 0}, {250, 0});
  Release();
  Stroke(towel, {-250, 0}, {250, 0});
  Release();
  // Round brush of colour (255, 0, 0, 0): fully transparent where it went.
  EXPECT_EQ(PixelAt(*face, kLayer / 2, kLayer / 2).a, 0);
  EXPECT_EQ(PixelAt(*face, 2, 2), (Color32{90, 60, 40, 120}));
}

TEST_F(SpaTools, CreamClearsASecondAfterItsRelease) {
  const int clear = cream->CountPixelsOfColor({0, 0, 0, 0});
  Stroke(creamTool, {-100, 0}, {100, 0});
  Release();
  EXPECT_LT(cream->CountPixelsOfColor({0, 0, 0, 0}), clear);
  Frames(45);  // 0.75 s: fading, not yet cleared
  EXPECT_LT(cream->CountPixelsOfColor({0, 0, 0, 0}), clear);
  EXPECT_LT(cream->GetComponent<RawImage>()->color.a, 0.5f);
  Frames(20);
  EXPECT_EQ(cream->CountPixelsOfColor({0, 0, 0, 0}), clear);
  EXPECT_EQ(cream->GetComponent<RawImage>()->color, Color::white());
  EXPECT_EQ(cream->GetComponent<RawImage>()->texture, cream->tex);
}

TEST_F(SpaTools, ASecondCreamStrokeIsNotWipedByTheFirstRelease) {
  const int clear = cream->CountPixelsOfColor({0, 0, 0, 0});
  Stroke(creamTool, {-100, 100}, {100, 100});
  Release();
  Frames(30);  // half a second later the second stroke begins
  Stroke(creamTool, {-100, -100}, {100, -100}, 30);  // and is still held when the first clearing was due
  const int during = cream->CountPixelsOfColor({0, 0, 0, 0});
  EXPECT_LT(during, clear);
  EXPECT_EQ(cream->GetComponent<RawImage>()->color.a, 1.0f);
  Release();
  Frames(30);
  EXPECT_LT(cream->CountPixelsOfColor({0, 0, 0, 0}), clear);  // its own second is not up yet
  Frames(35);
  EXPECT_EQ(cream->CountPixelsOfColor({0, 0, 0, 0}), clear);
}

TEST_F(SpaTools, PimplesGoOnlyWhileThePressHasTheirCollidersOn) {
  // Held over the first pimple: it pops.
  Press(pimpleTool);
  EXPECT_TRUE(remover->_check);
  Drag({-160, 160});
  Frames(1);
  EXPECT_FALSE(pimple[0]->activeSelf());
  EXPECT_TRUE(pimple[1]->activeSelf());
  Release();
  EXPECT_FALSE(remover->_check);
  // After the release the colliders are off: even a tool still checking finds nothing.
  remover->_check = true;
  remover->_tooltip->transform()->SetPosition(pimple[1]->transform()->position() + Vector3{0, 0, -50});
  Frames(2);
  EXPECT_TRUE(pimple[1]->activeSelf());
  remover->_check = false;
  // A pimple that was popped stays gone when the set is shown again.
  pimples->gameObject()->SetActive(false);
  pimples->gameObject()->SetActive(true);
  EXPECT_FALSE(pimple[0]->activeSelf());
}

TEST_F(SpaTools, CucumberSlicesLieOnTwoEyesAtMost) {
  Vector2 left{-150, 0}, right{150, 0}, away{0, 250};
  auto carry = [&](Vector2 to) {
    Press(cucumberTool);
    Drag(to);
    Frames(1);
  };
  carry(left);
  EXPECT_EQ(cucumber->_cucumbleIdx, 1);
  EXPECT_TRUE(cucumber->_cucumble[0]->transform()->parent() == spot[0]->transform());
  Release();
  EXPECT_TRUE(cucumber->_cucumble[0]->activeSelf());

  carry(left);  // taken: the slice is not laid on top of the first
  EXPECT_EQ(cucumber->_cucumbleIdx, 1);
  Drag(right);
  Frames(1);
  EXPECT_EQ(cucumber->_cucumbleIdx, 2);
  Release();

  // Both eyes covered: the press shows the icon and switches the spots on, but carries nothing.
  Press(cucumberTool);
  EXPECT_FALSE(cucumber->_check);
  EXPECT_TRUE(spot[0]->GetComponent<BoxCollider>()->enabled());
  Release();
  EXPECT_FALSE(spot[0]->GetComponent<BoxCollider>()->enabled());

  // Taking the first slice off lowers the count; the next carry takes that slice, the other stays.
  PointerAt(left, true);
  Release();
  EXPECT_EQ(cucumber->_cucumbleIdx, 1);
  EXPECT_FALSE(cucumber->_cucumble[0]->activeSelf());
  EXPECT_TRUE(cucumber->_cucumble[1]->transform()->parent() == spot[1]->transform());
  carry(away);
  EXPECT_TRUE(cucumber->_cucumble[0]->activeSelf());
  EXPECT_TRUE(cucumber->_cucumble[1]->transform()->parent() == spot[1]->transform());
  // Dropped away from a free spot: hidden again and not counted.
  Release();
  EXPECT_FALSE(cucumber->_cucumble[0]->activeSelf());
  EXPECT_EQ(cucumber->_cucumbleIdx, 1);
  carry(left);
  EXPECT_EQ(cucumber->_cucumbleIdx, 2);
}

TEST_F(SpaTools, BannerMovesTheListedPanelsDown) {
  auto* ads = GameObject::Create("Ads")->AddComponent<AdsManager>();
  Frames(1);
  auto* top = Child("TopPanel", root, {0, 0}, {0, 0});
  top->SetAnchors({0, 0}, {1, 1});
  top->SetOffsetMax({12, 0});
  making->bannerCanvasRoot = root;
  making->bannerChangeTransforms = {top};
  const float height = ads->GetBannerHeight(root->rect());
  ASSERT_GT(height, 0);
  making->OnLoadedBanner(true);
  EXPECT_EQ(top->offsetMax(), (Vector2{12, -height}));
  making->OnLoadedBanner(false);
  EXPECT_EQ(top->offsetMax(), (Vector2{12, 0}));
}

}  // namespace
}  // namespace spatest

namespace spatest {
namespace {

TEST_F(SpaStudio, APressOnAToolWhoseCanvasIsMissingPicksItUpWithoutPainting) {
  LogCapture log;
  making->_paint = nullptr;
  Press(soap);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "MakingCanvas: the face layer has no canvas"));
  EXPECT_EQ(soap->gameObject()->GetComponent<Image>()->sprite->name, "CleanserTool");
  Drag({0, 0});
  EXPECT_FALSE(face->drawEnabled);
  Release();
  EXPECT_EQ(soap->rect().size(), (Vector2{100, 100}));
}

}  // namespace
}  // namespace spatest

namespace spatest {
namespace {

// A tap puts everything back: no badge left up, the tool at rest, no canvas painting.
TEST_F(SpaTools, ATapOnAToolEndsCleanly) {
  for (RectTransform* tool : {soap, shower, pack, creamTool, towel, lens, pimpleTool}) {
    const Vector3 rest = tool->position();
    const auto restPicture = tool->gameObject()->GetComponent<Image>()->sprite;
    for (bool sameFrame : {true, false}) {
      InputSource::SetPointer(ScreenOf(tool), true);
      if (!sameFrame) Frames(1);
      InputSource::SetButton(0, false);
      Frames(60);
      SCOPED_TRACE(std::string(tool->gameObject()->name) + (sameFrame ? " same frame" : " next frame"));
      EXPECT_FALSE(status->gameObject()->activeInHierarchy() && status->transform()->localScale().x > 0.01f);
      EXPECT_FALSE(face->drawEnabled);
      EXPECT_FALSE(cream->drawEnabled);
      EXPECT_EQ(tool->position(), rest);
      EXPECT_EQ(tool->gameObject()->GetComponent<Image>()->sprite, restPicture);
    }
  }
}

}  // namespace
}  // namespace spatest
