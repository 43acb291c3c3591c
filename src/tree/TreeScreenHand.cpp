// The tree screen's hand: holding a product or a decoration, where it may go, putting it on the
// tree and paying for it, moving decorations, and the bin.
#include <algorithm>
#include <cmath>
#include <string>

#include "effects/ParticleConstructors.h"
#include "gui/ScreenContext.h"
#include "gui/TMouse.h"
#include "platform/Log.h"
#include "tree/DecorationFactory.h"
#include "tree/ITreeProfile.h"
#include "tree/ITreeSounds.h"
#include "tree/TBombkaData.h"
#include "tree/TDekorData.h"
#include "tree/TOzdobkaData.h"
#include "tree/TTreeScreen.h"
#include "tree/TTreeStage.h"
#include "tree/TreeScreenContext.h"

namespace {

constexpr int kGroundTop = 490, kGroundBottom = 580;
constexpr int kStarReach = 25;
constexpr float kChainReach = 100;
constexpr int kSparkleRadius = 15;
constexpr int kBehindTreeLayer = 5;  // the draw-ordering layer under every tree layer
// A press let go nearer than this to where it took something was a click, not a drag.
constexpr float kDragDistance = 8;

bool isPresent(const TElementData& data) { return data.typ == "DEKOR"; }
bool isChain(const TElementData* data) { return dynamic_cast<const TLancuchData*>(data); }

}  // namespace

bool TTreeScreen::onLayers(int x, int y) const {
  const TTreeLayers& layers = services_.treeStage().layers();
  for (int n = 0; n < TTreeLayers::kLayers; ++n)
    if (layers.covers(n, x, y)) return true;
  return false;
}

bool TTreeScreen::getChoinkaOVer(int x, int y) const {
  if (!picked) return false;
  if (isChain(picked.get()) && chainStep == 0 &&
      std::hypot(float(x) - xp, float(y) - yp) > kChainReach)
    return false;
  return placeAllows(*picked, x, y);
}

bool TTreeScreen::getChoinkaOVer2(int x, int y) const {
  if (!pickedOb || !pickedOb->data) return false;
  return placeAllows(*pickedOb->data, x, y);
}

bool TTreeScreen::placeAllows(TElementData& data, int x, int y) const {
  if (isPresent(data)) return y >= kGroundTop && y <= kGroundBottom && presentShows(data, x, y);
  if (data.isStar())
    return std::abs(czubekX - x) < kStarReach && std::abs(czubekY - y) < kStarReach;
  return onLayers(x, y);
}

bool TTreeScreen::presentShows(TElementData& data, int x, int y) const {
  if (data.obliczWarstwe(x, y) != kBehindTreeLayer) return true;
  // Drawn behind the tree, a present must stand clear of it: neither its foot nor the middle
  // of its picture under the branches, or it would be paid for and never seen.
  const float s = TDekorData::groundScale(y);
  const float middleX = float(platform::ImageWidth(data.gfx)) / 2 - float(data.hx);
  const float middleY = float(platform::ImageHeight(data.gfx)) / 2 - float(data.hy);
  return !onLayers(x, y) && !onLayers(x + int(middleX * s), y + int(middleY * s));
}

void TTreeScreen::takeInHand() {
  TMouse& mouse = screen_.mouse();
  platform::MouseHit(1);
  platform::MouseHit(2);
  mouse.leftPressed = 0;
  mouse.rightPressed = 0;
  mouse.leftHolded = 0;
  dragging_ = mouse.leftDown != 0;
  dragFromX_ = mouse.x;
  dragFromY_ = mouse.y;
}

bool TTreeScreen::letGoAfterDrag() {
  const TMouse& mouse = screen_.mouse();
  if (!dragging_ || mouse.leftDown) return false;
  dragging_ = false;
  return std::hypot(float(mouse.x - dragFromX_), float(mouse.y - dragFromY_)) >= kDragDistance;
}

bool TTreeScreen::putNow() const { return screen_.mouse().leftPressed || droppedThisFrame_; }

void TTreeScreen::_updatePicked() {
  droppedThisFrame_ = letGoAfterDrag();
  if (picked)
    _updatePickedProduct();
  else if (pickedOb)
    _updatePickedObject();
}

void TTreeScreen::_updatePickedProduct() {
  dHidePer = 0;
  dKoszPer = 1.0f;
  if (dKoszAlpha == 1.0f) return;
  const TMouse& mouse = screen_.mouse();
  if (!putNow() || !getChoinkaOVer(mouse.x, mouse.y)) return;
  const TElementDataPtr product = picked;
  BUY(product);
  putProduct(product, mouse.x, mouse.y);
  services_.treeSounds().playPut();
  EVENT_TREE_PUT = 1;
}

void TTreeScreen::putProduct(const TElementDataPtr& data, int x, int y) {
  if (data->typ == "BOMBKA") putBombka(data, x, y);
  if (data->typ == "OZDOBA") putOzdobka(data, x, y);
  if (data->typ == "LAMPKA") putLampka(data, x, y);
  if (data->typ == "DEKOR") putDekor(data, x, y);
  if (data->typ == "LANCUCH") putLancuch(data, x, y);
}

void TTreeScreen::BUY(const TElementDataPtr& product) {
  platform::Log("PRZESUWAM LANCUCH : " + std::to_string(przesuwamLancuch));
  platform::Log(std::string(58, '-'));
  // A new chain is paid on its second click; one taken off the tree is paid already.
  if (isChain(product.get()) && (chainStep == 1 || przesuwamLancuch)) return;
  services_.treeProfile().addStars(-product->cena);
}

void TTreeScreen::addToTree(const TElementChoinkiPtr& decoration) {
  services_.treeProfile().decorations().push_back(decoration);
}

void TTreeScreen::removeFromTree(const TElementChoinkiPtr& decoration) {
  auto& all = services_.treeProfile().decorations();
  all.erase(std::remove(all.begin(), all.end(), decoration), all.end());
}

void TTreeScreen::releaseHand() {
  picked = nullptr;
  pickedOb = nullptr;
  takenChain_ = nullptr;
  dragging_ = droppedThisFrame_ = false;
  chainStep = 0;
  xp = yp = 0;
  przesuwamLancuch = 0;
}

const TElementChoinki* TTreeScreen::inHand() const {
  return pickedOb ? pickedOb.get() : takenChain_.get();
}

void TTreeScreen::dropHeld() {
  releaseHand();
  dHidePer = 1.0f;
  platform::FlushMouse();
  clearMouseHit();
}

void TTreeScreen::putBombka(const TElementDataPtr& data, int x, int y) {
  addToTree(createBombka(std::dynamic_pointer_cast<TBombkaData>(data), float(x), float(y)));
  generateCreationParticles(x + data->getXAd(), y + data->getYAd(), kSparkleRadius);
  dropHeld();
}

void TTreeScreen::putOzdobka(const TElementDataPtr& data, int x, int y) {
  auto ornament = std::dynamic_pointer_cast<TOzdobkaData>(data);
  if (data->isStar()) {
    // One star crowns the tree: the one there goes, and its price comes back.
    auto& all = services_.treeProfile().decorations();
    for (auto it = all.begin(); it != all.end();) {
      const bool star = dynamic_cast<TOzdobka*>(it->get()) && (*it)->data && (*it)->data->isStar();
      if (!star) {
        ++it;
        continue;
      }
      services_.treeProfile().addStars((*it)->data->cena);
      it = all.erase(it);
    }
    x = czubekX;
    y = czubekY;
  }
  addToTree(createOzdobka(ornament, float(x), float(y)));
  generateCreationParticles(x + data->getXAd(), y + data->getYAd(), kSparkleRadius);
  dropHeld();
}

void TTreeScreen::putLampka(const TElementDataPtr& data, int x, int y) {
  addToTree(createLampka(std::dynamic_pointer_cast<TLampkaData>(data), float(x), float(y)));
  generateCreationParticles(x, y, kSparkleRadius);
  dropHeld();
}

void TTreeScreen::putDekor(const TElementDataPtr& data, int x, int y) {
  addToTree(createDekor(std::dynamic_pointer_cast<TDekorData>(data), float(x), float(y)));
  dropHeld();
}

void TTreeScreen::putLancuch(const TElementDataPtr& data, int x, int y) {
  generateCreationParticles(x, y, kSparkleRadius);
  if (chainStep == 1) {
    xp = float(x);
    yp = float(y);
    chainStep = 0;
    dragging_ = droppedThisFrame_ = false;
    platform::FlushMouse();
    clearMouseHit();
    return;
  }
  // A chain taken off the tree leaves it only now, for the copy that takes its place.
  if (takenChain_) removeFromTree(takenChain_);
  addToTree(createLancuch(std::dynamic_pointer_cast<TLancuchData>(data), float(int(xp)),
                          float(int(yp)), float(x), float(y)));
  dropHeld();
}

void TTreeScreen::generateCreationParticles(int x, int y, int radius) {
  const int count = platform::Rand(10, 25);
  for (int i = 1; i <= count; ++i) {
    const float angle = float(platform::Rand(1, 360));
    const float distance = float(platform::Rand(1, radius));
    TRGB colour;
    colour.r = platform::Rand(0, 255);
    colour.g = platform::Rand(0, 255);
    colour.b = platform::Rand(0, 255);
    addSpark(platform::Rand(2, 4), int(platform::Cos(angle) * distance + float(x)),
             int(platform::Sin(angle) * distance + float(y)), i, colour, platform::LIGHTBLEND,
             nullptr);
  }
}

// ---- Moving what is on the tree --------------------------------------------------------------

void TTreeScreen::pickObjectFromTree(const TElementChoinkiPtr& element) {
  pickedOb = element;
  takeInHand();
  przesuwamLancuch = 0;
  if (!dynamic_cast<TLancuch*>(element.get())) return;
  // A chain is hung again with two clicks, free of charge. Until then the old one stays on
  // the player's tree (not drawn), so a right click, leaving or quitting keeps it there.
  pickProduct(element->data);
  takenChain_ = element;
  przesuwamLancuch = 1;
  pickedOb = nullptr;
}

void TTreeScreen::_updatePickedObject() {
  dHidePer = 0;
  dKoszPer = 1.0f;
  if (dKoszAlpha == 1.0f) return;
  // The decoration is drawn at the pointer but keeps its place on the tree until it is put
  // down: a save meanwhile finds it where it was.
  const TMouse& mouse = screen_.mouse();
  if (!putNow() || !getChoinkaOVer2(mouse.x, mouse.y)) return;
  const bool star = pickedOb->data && pickedOb->data->isStar();
  pickedOb->x = float(star ? czubekX : mouse.x);
  pickedOb->y = float(star ? czubekY : mouse.y);
  dropHeld();
  services_.treeSounds().playPut();
}

void TTreeScreen::wyrzuc() {
  platform::FlushMouse();
  clearMouseHit();
  // What came off the tree leaves it and its price comes back; a product from the shop was
  // not paid yet.
  const TElementChoinkiPtr taken = pickedOb ? pickedOb : takenChain_;
  if (taken) {
    removeFromTree(taken);
    if (taken->data) services_.treeProfile().addStars(taken->data->cena);
  }
  releaseHand();
  services_.treeSounds().playPut();
  dHidePer = 1.0f;
}

// ---- Drawing the hand ------------------------------------------------------------------------

void TTreeScreen::_drawPicked() {
  if (!picked) return;
  const TMouse& mouse = screen_.mouse();
  TTreeStage& stage = services_.treeStage();
  platform::SetAlpha(1);
  platform::SetColor(255, 255, 255);
  platform::SetBlend(platform::ALPHABLEND);
  if (dKoszAlpha >= 1.0f) stage.actS = 0.5f;
  if (isChain(picked.get()))
    _drawLancuch();
  else
    picked->drawWithHandle(mouse.x, mouse.y, nullptr, 0);
  stage.actS = 1.0f;
  if (!getChoinkaOVer(mouse.x, mouse.y) && !koszOver()) {
    _drawSign(*picked, dKoszAlpha >= 1.0f ? 0.5f : 1.0f);
  } else if (picked->isStar()) {
    // Where the star would go.
    const float oldX = platform::ImageXHandle(picked->gfx),
                oldY = platform::ImageYHandle(picked->gfx);
    platform::SetImageHandle(picked->gfx, float(picked->hx), float(picked->hy));
    platform::SetAlpha(0.5f);
    platform::SetScale(picked->scale, picked->scale);
    platform::DrawImage(picked->gfx, float(czubekX), float(czubekY));
    platform::SetImageHandle(picked->gfx, oldX, oldY);
    platform::SetAlpha(1);
    platform::SetScale(1, 1);
  }
}

void TTreeScreen::_drawLancuch() {
  const TMouse& mouse = screen_.mouse();
  auto& chain = static_cast<TLancuchData&>(*picked);
  if (chainStep == 1) {
    const float s = chain.scale * services_.treeStage().actS;
    platform::SetScale(s, s);
    platform::DrawImage(chain.gfx, float(mouse.x), float(mouse.y));
  } else {
    chain.drawMe(xp, yp, float(mouse.x), float(mouse.y));
  }
  platform::SetScale(1, 1);
}
