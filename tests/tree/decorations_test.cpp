/*
 * Drives each kind of tree decoration frame by frame through the factory functions on the
 * fixture's stage, with the pointer set by hand. A touched bauble swings out and settles back to
 * zero, a star never turns but makes sparkles, a light dims before it brightens, and a chain
 * reports when the pointer reaches its links. Each frame moves the platform clock on before
 * update, so timed effects advance, and the update result is read as whether the pointer is on the
 * decoration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tree/DecorationFactory.h"
#include "tree/TBombkaData.h"
#include "tree/TOzdobkaData.h"
#include "tree/TreeFixture.h"

namespace {

using treetest::solidImage;

class DecorationTest : public treetest::TreeFixture {
 protected:
  // Builds a product of type T on the fixture's stage, with a solid w by h picture, its hanging
  // point at (hx, hy) and scale 1.
  template <class T>
  std::shared_ptr<T> product(int w, int h, int hx, int hy) {
    auto p = std::make_shared<T>(stage);
    p->gfx = solidImage(w, h);
    p->hx = hx;
    p->hy = hy;
    p->scale = 1.0f;
    return p;
  }
  // One frame of the tree screen for this decoration: the clock moves on, it updates.
  int frame(TElementChoinki& decoration) {
    platform::Flip(-1);
    return decoration.update();
  }
};

TEST_F(DecorationTest, TouchedBaubleSwingsOutFullyThenSettlesWithoutRestarting) {
  // The 20 by 20 picture hangs from its top centre at (300, 300), so (300, 305) lies on it.
  auto bauble = createBombka(product<TBombkaData>(20, 20, 10, 0), 300, 300);
  EXPECT_FLOAT_EQ(bauble->rotation(), 0);
  pointAt(300, 305);
  // A result of 1 means the touch was seen. The pointer then moves away at once, so later frames
  // do not touch the bauble again.
  ASSERT_EQ(frame(*bauble), 1);
  pointAt(0, 0);
  std::vector<float> turns;  // the rotation at every change of direction
  float previous = bauble->rotation(), direction = 0;
  int frames = 0;
  // per stays above zero while the bauble swings. The 600-frame cap ends the loop if it never
  // settles, and the ASSERT after the loop reports that case.
  while (bauble->per > 0 && frames < 600) {
    frame(*bauble);
    ++frames;
    const float now = bauble->rotation();
    const float d = now - previous;
    // A turn is recorded when the step changes sign. The rotation just before that step is the far
    // end of a swing.
    if (d != 0 && direction != 0 && (d > 0) != (direction > 0)) turns.push_back(previous);
    if (d != 0) direction = d;
    previous = now;
    if (frames == 3) {
      // Touching it again while it swings changes nothing.
      const float per = bauble->per, target = bauble->dMove;
      pointAt(300, 305);
      frame(*bauble);
      pointAt(0, 0);
      EXPECT_FLOAT_EQ(bauble->per, per);
      EXPECT_FLOAT_EQ(bauble->dMove, target);
      // previous is read again after the extra frame, so the next step is measured from where that
      // frame left the bauble.
      previous = bauble->rotation();
    }
  }
  ASSERT_LT(frames, 600);
  EXPECT_FLOAT_EQ(bauble->rotation(), 0);
  EXPECT_FLOAT_EQ(bauble->speed, 0);
  ASSERT_GE(turns.size(), 3u);
  EXPECT_NEAR(std::fabs(turns[0]), 15.0f, 1e-4f);  // the first swing goes all the way out
  // Each later far end is smaller than the one before and lies on the other side, so the swing
  // dies away.
  for (size_t i = 1; i < turns.size(); ++i) {
    EXPECT_LT(std::fabs(turns[i]), std::fabs(turns[i - 1])) << i;
    EXPECT_LT(turns[i] * turns[i - 1], 0) << "alternates sides at turn " << i;
  }
}

TEST_F(DecorationTest, StarNeverSwingsButSparklesLikeEveryOrnament) {
  auto data = product<TOzdobkaData>(40, 40, 20, 38);
  // The description GWIAZDA marks this ornament as the star.
  data->opis = "GWIAZDA";
  auto star = createOzdobka(data, 458, 100);
  // The picture spans x 438 to 477 and y 62 to 101, so (458, 90) touches the star on every frame.
  pointAt(458, 90);
  for (int i = 0; i < 150; ++i) {
    frame(*star);
    EXPECT_FLOAT_EQ(star->rotation(), 0);
  }
  // 150 frames are 2.5 s: a sparkle at once, then one every 0.7 to 2 s.
  EXPECT_GE(globalParticles.size(), 2u);
  EXPECT_LE(globalParticles.size(), 4u);

  // A 40 by 56 ornament without the star's name. One touch and one frame away leave it turned.
  auto bell = createOzdobka(product<TOzdobkaData>(40, 56, 20, 3), 200, 200);
  pointAt(200, 220);
  frame(*bell);
  pointAt(0, 0);
  frame(*bell);
  EXPECT_NE(bell->rotation(), 0);
}

TEST_F(DecorationTest, LightFirstDimsThenBrightens) {
  auto bulb = std::make_shared<TLampkaData>(stage);
  bulb->gfx = solidImage(16, 24);
  auto light = createLampka(bulb, 100, 100);
  // A new light starts at half alpha.
  EXPECT_FLOAT_EQ(light->a, 0.5f);
  float lowest = 1, highest = 0;
  for (int i = 0; i < 20; ++i) {
    frame(*light);
    lowest = std::min(lowest, light->a);
  }
  // Within 20 frames alpha falls to exactly 0.3. The light then picks a new target da between 0.8
  // and 0.9.
  EXPECT_FLOAT_EQ(lowest, 0.3f);
  EXPECT_GE(light->da, 0.8f);
  EXPECT_LE(light->da, 0.9f);
  const float high = light->da;
  for (int i = 0; i < 40; ++i) {
    frame(*light);
    highest = std::max(highest, light->a);
  }
  // Alpha climbs exactly to the target it picked and never past it.
  EXPECT_FLOAT_EQ(highest, high);
  EXPECT_LT(light->da, 0.2f + 1e-6f);  // and heads down again
}

TEST_F(DecorationTest, PositionTextIsTheSavedTreesForm) {
  auto bauble = createBombka(product<TBombkaData>(20, 20, 10, 0), 345, 210);
  // Each coordinate is written with six decimals, separated by a space, in the order the
  // decoration was created with.
  EXPECT_EQ(bauble->getPosString(), "345.000000 210.000000");
  auto chain = createLancuch(product<TLancuchData>(10, 10, 0, 0), 100, 100.5f, 175, 99);
  EXPECT_EQ(chain->getPosString(), "100.000000 100.500000 175.000000 99.0000000");
}

TEST_F(DecorationTest, ChainReportsThePointerOnItsLinksAndNeverSwings) {
  auto chain = createLancuch(product<TLancuchData>(10, 10, 0, 0), 100, 100, 175, 100);
  pointAt(175, 100);
  // stdout is captured because the chain prints OVER each time the pointer arrives on it.
  testing::internal::CaptureStdout();
  EXPECT_EQ(frame(*chain), 1);
  EXPECT_EQ(frame(*chain), 1);  // still there: said once
  // per stays 0, so a chain never starts a swing.
  EXPECT_FLOAT_EQ(chain->per, 0);
  // (137, 60) lies above the straight line between the ends and touches no link.
  pointAt(137, 60);
  EXPECT_EQ(frame(*chain), 0);
  pointAt(175, 100);
  EXPECT_EQ(frame(*chain), 1);  // back again: said again
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "OVER\nOVER\n");
}

TEST_F(DecorationTest, DecorationWithoutAProductIsHarmless) {
  pointAt(10, 10);
  // One of each kind is built with no product. Each must update to 0 and draw with draw and drawM,
  // without queuing anything or making particles.
  std::vector<std::shared_ptr<TElementChoinki>> all = {
      createBombka(nullptr, 10, 10), createOzdobka(nullptr, 10, 10), createLampka(nullptr, 10, 10),
      createDekor(nullptr, 10, 10), createLancuch(nullptr, 10, 10, 20, 20)};
  for (auto& d : all) {
    EXPECT_EQ(frame(*d), 0);
    d->draw();
    d->drawM(3, 3);
  }
  for (const auto& layer : zbuffer.layers) EXPECT_TRUE(layer.empty());
  EXPECT_TRUE(globalParticles.empty());
}

}  // namespace
