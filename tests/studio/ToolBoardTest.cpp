/*
 * Moves the shared spa studio's tool board through stages 0 to 5 and checks what each change does
 * to the face layers, props, hair and background. The face layer is live on stage 2 and switched
 * off on stage 3, where the make-up layers take over. The tests call SwapNext and SwapPrev
 * directly: the index and the layers can be read straight after the call, while slides and the
 * change to ClothScene need frames to run.
 */
#include <gtest/gtest.h>

#include "SpaFixture.h"
#include "engine/core/Log.h"

namespace spatest {
namespace {

using ToolBoard = SpaStudio;

// A layer counts as live only when it is both drawn and able to be hit by the pointer.
bool Live(Pinxel::Pinxel* layer) {
  return layer->GetComponent<RawImage>()->enabled() && layer->GetComponent<MeshCollider>()->enabled();
}

// Fills 4000 bytes at four per pixel, so exactly 1000 pixels change; the make-up test relies on
// that number. The layer needs at least that many pixels.
void Scribble(Pinxel::Pinxel* layer, Color32 c) {
  for (std::size_t i = 0; i < 4000; i += 4) {
    layer->pixels[i] = c.r, layer->pixels[i + 1] = c.g, layer->pixels[i + 2] = c.b, layer->pixels[i + 3] = c.a;
  }
  layer->textureNeedsUpdate = true;
  layer->UpdateTexture();
}

TEST_F(ToolBoard, PreviousOnTheFirstStageDoesNothing) {
  board->SwapPrev();
  EXPECT_EQ(board->GetNowIdx(), 0);
  Frames(40);
  EXPECT_NEAR(boards[0]->localPosition().x, 0, 1e-3);
  EXPECT_EQ(world->_maxToolIdx, 5);
}

TEST_F(ToolBoard, LeavingTheSpaWipesTheFaceAndTakesThePropsAway) {
  Stroke(soap, {-200, 0}, {200, 0});
  Release();
  // Makes sure there is paint to remove, otherwise the zero count after the stage change would
  // prove nothing.
  ASSERT_GT(Differing(*face, {0, 0, 0, 0}), 0);
  pimple[0]->SetActive(false);  // popped by the pimple tool
  for (int i = 0; i < 3; ++i) board->SwapNext();
  EXPECT_EQ(board->GetNowIdx(), 3);
  EXPECT_EQ(Differing(*face, {0, 0, 0, 0}), 0);
  EXPECT_FALSE(Live(face));
  EXPECT_FALSE(pimples->gameObject()->activeSelf());
  EXPECT_FALSE(spots->activeSelf());
  EXPECT_EQ(background->sprite->name, "bg02");
  EXPECT_EQ(flowers->_floweridx[3]->sprite, flowers->_WhiteF);
  EXPECT_EQ(flowers->_floweridx[0]->sprite, flowers->_PupleF);

  board->SwapPrev();
  EXPECT_EQ(board->GetNowIdx(), 2);
  EXPECT_TRUE(Live(face));
  EXPECT_EQ(Differing(*face, {0, 0, 0, 0}), 0);  // shown clean
  EXPECT_TRUE(pimples->gameObject()->activeSelf());
  EXPECT_FALSE(pimple[0]->activeSelf());  // a popped pimple stays gone
  EXPECT_TRUE(pimple[1]->activeSelf());
  EXPECT_TRUE(spots->activeSelf());
  EXPECT_EQ(background->sprite->name, "bg01");
}

TEST_F(ToolBoard, MakeupIsKeptBetweenTheMakeupBoardsAndWipedBackAtTheSpa) {
  for (int i = 0; i < 3; ++i) board->SwapNext();
  // The pictures are switched on by hand because no make-up tool is used here.
  for (Pinxel::Pinxel* layer : makeup) layer->GetComponent<RawImage>()->SetEnabled(true);  // painted on board 3
  for (Pinxel::Pinxel* layer : makeup) Scribble(layer, {200, 40, 90, 255});
  board->SwapNext();
  board->SwapNext();
  EXPECT_EQ(board->GetNowIdx(), 5);
  for (Pinxel::Pinxel* layer : makeup) EXPECT_TRUE(Live(layer));
  EXPECT_TRUE(newHair->gameObject()->activeSelf());
  EXPECT_TRUE(innerWear->gameObject()->activeSelf());
  EXPECT_FALSE(spaHair->gameObject()->activeSelf());

  board->SwapPrev();
  board->SwapPrev();
  EXPECT_EQ(board->GetNowIdx(), 3);
  for (Pinxel::Pinxel* layer : makeup) {
    EXPECT_TRUE(Live(layer));
    // 1000 is what Scribble wrote, so moving between the make-up stages neither wiped nor added to
    // the layer.
    EXPECT_EQ(Differing(*layer, {0, 0, 0, 0}), 1000);
  }
  EXPECT_FALSE(newHair->gameObject()->activeSelf());
  EXPECT_TRUE(spaHair->gameObject()->activeSelf());

  board->SwapPrev();
  EXPECT_EQ(board->GetNowIdx(), 2);
  for (Pinxel::Pinxel* layer : makeup) {
    EXPECT_FALSE(Live(layer));
    EXPECT_EQ(Differing(*layer, {0, 0, 0, 0}), 0);
    EXPECT_EQ(layer->GetComponent<RawImage>()->texture, layer->tex);
  }
}

TEST_F(ToolBoard, AStageChangeTakesTheSlicesOffTheEyes) {
  Press(cucumberTool);
  Drag({-150, 0});
  Frames(1);
  Release();
  ASSERT_EQ(cucumber->_cucumbleIdx, 1);
  board->SwapNext();
  EXPECT_EQ(cucumber->_cucumbleIdx, 0);
  EXPECT_FALSE(cucumber->_cucumble[0]->activeSelf());
  EXPECT_TRUE(cucumber->_cucumble[0]->transform()->IsChildOf(cucumberTool));
}

TEST_F(ToolBoard, AReplayEndsOnTheLastBoardAndNextHandsTheFaceOver) {
  engine::SceneManager::Register("ClothScene", [] {});
  // All five calls count because they come within one frame; a call made a few frames into a slide
  // is ignored.
  for (int i = 0; i < 5; ++i) board->SwapNext();  // one frame, as the studio's replay does
  Frames(40);
  EXPECT_NEAR(boards[5]->localPosition().x, 0, 1e-3);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(boards[i]->localPosition().x, -1500, 1e-3) << i;

  Scribble(makeup[2], {230, 60, 120, 255});
  makeup[2]->GetComponent<RawImage>()->texture = makeup[2]->tex;
  // On the last stage Next has no board to go to. The index stays at 5 and the finished face is
  // stored in world for the dressing room.
  board->SwapNext();
  EXPECT_EQ(board->GetNowIdx(), 5);
  ASSERT_TRUE(world->_MaskTarget_Lipsitck);
  EXPECT_NE(world->_MaskTarget_Lipsitck, makeup[2]->tex);  // a copy of its own
  EXPECT_EQ(world->_MaskTarget_Lipsitck->GetPixels32(), makeup[2]->tex->GetPixels32());
  EXPECT_EQ(world->_MaskTarget_Cheek->GetPixels32(), holder->_Mask_Cheek->texture->GetPixels32());
  EXPECT_TRUE(world->_MaskTarget_Eyebrow && world->_MaskTarget_Shadow);
  EXPECT_EQ(world->_HairTarget, newHair->sprite);
  EXPECT_EQ(world->_EyeTarget, holder->_Eye->sprite);

  Frames(25);
  EXPECT_NE(engine::SceneManager::activeSceneName(), "ClothScene");
  Frames(10);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "ClothScene");
  // The stored mask must still hold the painted colour after the studio scene has been replaced,
  // which is why it has to be a copy.
  EXPECT_EQ(world->_MaskTarget_Lipsitck->GetPixels32()[0], (Color32{230, 60, 120, 255}));
}

}  // namespace
}  // namespace spatest

namespace spatest {
namespace {

// The index is brought into range before the step is taken: 9 becomes 5 and steps back to 4, while
// -3 becomes 0 and steps on to 1.
TEST_F(SpaStudio, AStageOutsideTheBoardsIsBroughtBackWithinThem) {
  LogCapture log;
  board->_nowidx = 9;
  board->SwapPrev();
  EXPECT_EQ(board->GetNowIdx(), 4);
  board->_nowidx = -3;
  board->SwapNext();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SwapToolBoard: stage -3 is outside the boards"));
  EXPECT_EQ(board->GetNowIdx(), 1);
}

}  // namespace
}  // namespace spatest

namespace spatest {
namespace {

// Calls made 3 frames into a slide change nothing, in either direction; after 40 frames the next
// call is accepted. Going back from stage 2 leaves its board at 1500, on the right.
TEST_F(SpaStudio, TapsDuringASlideAreIgnored) {
  board->SwapNext();
  for (int i = 0; i < 2; ++i) {
    Frames(3);
    board->SwapNext();
  }
  EXPECT_EQ(board->GetNowIdx(), 1);
  Frames(40);
  board->SwapNext();
  Frames(3);
  board->SwapPrev();
  EXPECT_EQ(board->GetNowIdx(), 2);
  Frames(40);
  board->SwapPrev();
  EXPECT_EQ(board->GetNowIdx(), 1);
  Frames(40);
  EXPECT_NEAR(boards[1]->localPosition().x, 0, 1e-3);
  EXPECT_NEAR(boards[2]->localPosition().x, 1500, 1e-3);
}

}  // namespace
}  // namespace spatest
