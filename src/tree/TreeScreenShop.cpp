// The tree screen's shop: the sliding panel and bin, the tabs, the product list with its
// pages, the buttons, and the keys.
#include <algorithm>
#include <string>

#include "core/Ease.h"
#include "core/Globals.h"
#include "datafile/AssetNames.h"
#include "effects/TFlyText.h"
#include "gui/ScreenContext.h"
#include "gui/TBMFont.h"
#include "gui/TGui.h"
#include "gui/TGuiObject.h"
#include "gui/TMouse.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "tree/ITreeMenu.h"
#include "tree/ITreeProfile.h"
#include "tree/ITreeSounds.h"
#include "tree/TLancuchData.h"
#include "tree/TShopCatalogue.h"
#include "tree/TTreeScreen.h"
#include "tree/TTreeStage.h"
#include "tree/TreeScreenContext.h"

namespace {

// Six products show at once; next and prev move the first shown product by one, not by a page.
constexpr int kShownProducts = 6;
// Slots are drawn centred at kSlotX, kSlotY and hit-tested around kSlotHitX, kSlotHitY, each row
// one slot picture lower.
constexpr int kSlotX = 52, kSlotY = 125, kSlotHitX = 50, kSlotHitY = 127;
// Works only while the cheats switch file exists; each press adds 1 to 125 stars.
constexpr int kCheatKey = 67;  // C
// The price line at the foot of a product slot, and the label of the product under the pointer.
constexpr int kPriceLine = 16;
// Prices are drawn at 0.6 scale and the hover label's text at 0.7.
constexpr float kPriceScale = 0.6f;
constexpr float kLabelScale = 0.7f;
// The label sits 6 pixels right of the panel, 26 pixels tall, with 8 pixels of padding on each
// side of its text.
constexpr int kLabelGap = 6, kLabelH = 26, kLabelPad = 8;

// Sin(90 + 90 p): 1 when p is 0, 0 when p is 1.
float slide(float p) { return platform::Sin(90.0f + 90.0f * p); }

}  // namespace

// With a panel 200 wide: per 0 gives -200, per 0.5 gives about -141 (Sin 135 is 0.707), and per 1
// gives 0.
int TTreeScreen::panelOffset() const {
  return int(slide(per) * -float(platform::ImageWidth(panelL)));
}

void TTreeScreen::_updatePer() {
  // The tutorial event flags are cleared only while the panel is fully shown.
  if (per == 1.0f) EVENT_TREE_PUT = EVENT_PLAYER_PICKED = 0;
  // _per eases only after the fade has reached 0, and hidePer eases faster. per is their product,
  // so hiding with the eye and leaving both slide the panel.
  if (fade == 0) _per = easeToward(_per, _dper, 0.02f * delta);
  hidePer = easeToward(hidePer, dHidePer, 0.05f * delta);
  per = _per * hidePer;
  // Both at 0 means leaveFor's slide-out is done; dFade then ends mainLoop.
  if (_per == 0 && _dper == 0) dFade = 1.0f;
}

void TTreeScreen::_updateKosz() {
  koszPer = easeToward(koszPer, dKoszPer, 0.05f * delta);
  // koszPer 0 puts the bin at dkoszX + 200 = 950, and koszPer 1 puts it at 750.
  koszX = dkoszX + slide(koszPer) * 200.0f;
  koszy = dKoszy;
  // dKoszAlpha is exactly 1 only while the pointer is on the bin; other code tests it that way to
  // mean over the bin.
  dKoszAlpha = koszOver() ? 1.0f : 0.5f;
  koszAlpha = easeToward(koszAlpha, dKoszAlpha, 0.01f * delta);
  // A click, or a drag let go, over the bin with something in the hand bins it. Keys and mouse
  // hits are then cleared so that the press does nothing more.
  if (dKoszAlpha == 1.0f && putNow() && (picked || pickedOb)) {
    wyrzuc();
    platform::FlushKeys();
    clearMouseHit();
  }
}

bool TTreeScreen::koszOver() const {
  if (!kosz) return false;
  // The bin's picture is written for collisions at its whole-pixel place, and the stage is asked
  // whether the pointer is on it. Scale is set to 1 first so that a scale left over from drawing
  // does not change the tested shape.
  platform::ResetCollisions(0);
  platform::SetScale(1, 1);
  platform::CollideImage(kosz, float(int(koszX)), float(int(koszy)), 0, 0, 1, 0);
  return services_.treeStage().pointerOnWritten();
}

void TTreeScreen::_drawPanels() {
  platform::SetBlend(platform::ALPHABLEND);
  platform::SetColor(255, 255, 255);
  platform::SetScale(1, 1);
  platform::SetRotation(0);
  // The bin fades on its own alpha; the panels follow per.
  platform::SetAlpha(koszAlpha);
  platform::DrawImage(kosz, koszX, koszy);
  platform::SetAlpha(per);
  const float px = float(panelOffset());
  platform::DrawImage(panelL, px, 0);
  // The right strip sits just past the main panel and the eye piece below it, all moved by the
  // same offset.
  platform::DrawImage(panelK, px + float(platform::ImageWidth(panelL)), 0);
  platform::DrawImage(panelOko, px, float(platform::ImageHeight(panelL)));
  // The play backing slides in from the right edge instead: per 1 puts it flush right at 800 minus
  // its width, and per 0 puts it at x 800.
  platform::DrawImage(panelP, 800.0f - slide(1.0f - per) * float(platform::ImageWidth(panelP)),
                      600.0f - float(platform::ImageHeight(panelP)));
  const int stars = services_.treeProfile().stars();
  // Bigger counts are drawn smaller and lower: up to 999 at scale 1, 1000 to 9999 at 0.7 and 5
  // pixels down, 10000 and above at 0.5 and 10 pixels down.
  const float scale = stars < 1000 ? 1.0f : stars < 10000 ? 0.7f : 0.5f;
  const int y = stars < 1000 ? 0 : stars < 10000 ? 5 : 10;
  platform::SetScale(scale, scale);
  TFlyText::drawMyText(std::to_string(stars), int(px) + 86, y, font.get(), 1);
  platform::SetScale(1, 1);
}

// ---- Tabs ------------------------------------------------------------------------------------

void TTreeScreen::_updateKategorie() {
  const TMouse& mouse = screen_.mouse();
  // Every tab is hit-tested with the size of the first inactive tab picture.
  const float w = float(platform::ImageWidth(inactiveImg[0]));
  const float h = float(platform::ImageHeight(inactiveImg[0]));
  // The tabs are hit where they are drawn: slid away with the panel, none can be chosen.
  const float offset = float(panelOffset());
  overCat = nullptr;
  // If tabs overlap, the last one in the list wins.
  for (const auto& tab : services_.shop().kategorie)
    if (mouse.inRect(float(int(tab->dim->x + offset)), float(int(tab->dim->y)), w, h))
      overCat = tab;
  if (overCat && mouse.leftPressed) pickCategory(overCat);
}

void TTreeScreen::pickCategory(const TKategoriaPtr& tab) {
  pickedCat = tab;
  // A newly chosen tab starts at its first product.
  startowy = 0;
  // The press that chose the tab is spent before _updateProdukty runs later in the same frame.
  platform::FlushMouse();
  clearMouseHit();
}

void TTreeScreen::_drawKategorie() {
  const auto& tabs = services_.shop().kategorie;
  // The same offset as panelOffset, before it is cut to whole pixels.
  const float offset = slide(per) * -float(platform::ImageWidth(panelL));
  platform::SetScale(1, 1);
  platform::SetColor(255, 255, 255);
  // chosen stays at the array size when the picked tab is not among the drawn ones.
  size_t chosen = inactiveImg.size();
  // No more tabs are drawn than there are tab pictures.
  for (size_t k = 0; k < tabs.size() && k < inactiveImg.size(); ++k) {
    // The chosen tab is skipped here and drawn last with its active picture at its cdim place, so
    // it lies over its neighbours.
    if (tabs[k] == pickedCat) {
      chosen = k;
      continue;
    }
    const float x = float(int(tabs[k]->dim->x + offset));
    const float y = float(int(tabs[k]->dim->y));
    platform::SetBlend(platform::ALPHABLEND);
    platform::SetAlpha(per);
    platform::DrawImage(inactiveImg[k], x, y);
    // A hovered tab gets the same picture drawn again in light blend at 0.3 of per.
    if (tabs[k] != overCat) continue;
    platform::SetBlend(platform::LIGHTBLEND);
    platform::SetAlpha(0.3f * per);
    platform::DrawImage(inactiveImg[k], x, y);
  }
  platform::SetBlend(platform::ALPHABLEND);
  platform::SetAlpha(per);
  if (chosen < tabs.size())
    platform::DrawImage(activeImg[chosen], float(int(tabs[chosen]->cdim->x + offset)),
                        tabs[chosen]->cdim->y);
}

// ---- Products --------------------------------------------------------------------------------

std::vector<TElementDataPtr> TTreeScreen::getVisibleProductsList() const {
  if (!pickedCat) return {};
  const auto& all = pickedCat->produkty;
  // startowy is clamped into the list. With 9 products and startowy 5 the page is items 5 to 8; a
  // negative startowy counts as 0.
  const size_t first = std::min(all.size(), size_t(std::max(0, startowy)));
  const size_t last = std::min(all.size(), first + kShownProducts);
  return {all.begin() + std::ptrdiff_t(first), all.begin() + std::ptrdiff_t(last)};
}

bool TTreeScreen::canBeNext() const {
  if (!pickedCat) return false;
  const int count = int(pickedCat->produkty.size());
  // With 9 products, startowy 3 gives 3 + 6 = 9, which is not below 9, so the page that ends at
  // the last product has no next. Six or fewer products never page.
  return count > 4 && startowy + kShownProducts < count;
}

bool TTreeScreen::canBePrev() const {
  // Prev is open whenever the first shown product is not the first one and there are more than 4
  // products.
  return pickedCat && pickedCat->produkty.size() > 4 && startowy != 0;
}

bool TTreeScreen::canBeBought(const TElementData& product) const {
  return services_.treeProfile().stars() >= product.cena;
}

void TTreeScreen::goNext() { startowy += 1; }
void TTreeScreen::goPrev() { startowy -= 1; }

// Shrinks the picture to fit the box and never enlarges it, setting and returning the scale. For
// example, a 100x50 picture in a 60x40 box gets min(0.6, 0.8) = 0.6.
float TTreeScreen::setProperScale(const platform::Image& image, float w, float h) {
  const float iw = float(platform::ImageWidth(image)), ih = float(platform::ImageHeight(image));
  if (iw > w || ih > h) {
    const float s = std::min(w / iw, h / ih);
    platform::SetScale(s, s);
    return s;
  }
  platform::SetScale(1, 1);
  return 1;
}

void TTreeScreen::_drawProdukty() {
  const auto shown = getVisibleProductsList();
  // The slot column slides with the panel, as in panelOffset.
  const int x = int(slide(per) * -float(platform::ImageWidth(panelL)) + float(kSlotX));
  for (size_t i = 0; i < shown.size(); ++i) {
    const int y = kSlotY + int(i) * platform::ImageHeight(pole);
    // Products the player cannot afford are still drawn, at half the alpha.
    _drawSingleProduct(*shown[i], x, y, canBeBought(*shown[i]));
  }
  platform::SetScale(1, 1);
  platform::SetBlend(platform::ALPHABLEND);
  platform::SetAlpha(1);
}

void TTreeScreen::_drawSingleProduct(const TElementData& product, int x, int y, bool affordable) {
  // The drawing methods are not const, hence the cast.
  TElementData& p = const_cast<TElementData&>(product);
  const float shown = affordable ? per : 0.5f * per;
  // The picture fills the slot above its price line, so the price covers none of it.
  const int pictureY = y - kPriceLine / 2;
  platform::SetBlend(platform::ALPHABLEND);
  platform::SetAlpha(shown);
  platform::SetColor(255, 255, 255);
  setProperScale(p.gfx, float(platform::ImageWidth(pole)),
                 float(platform::ImageHeight(pole) - kPriceLine));
  if (auto* chain = dynamic_cast<TLancuchData*>(&p)) {
    // A chain's picture is one link: the shop shows a short garland of it.
    float sx = 1, sy = 1;
    // The fitted scale is saved and put back around drawMe. The link is drawn as a 60-pixel
    // garland, 12 pixels above the picture point.
    platform::GetScale(sx, sy);
    chain->drawMe(float(x - 30), float(pictureY - 12), float(x + 30), float(pictureY - 12));
    platform::SetScale(sx, sy);
  } else {
    p.draw(x, pictureY);
  }
  // The highlight is a second light-blend draw at 0.2 of per.
  if (affordable && over.get() == &product) {
    platform::SetBlend(platform::LIGHTBLEND);
    platform::SetAlpha(0.2f * per);
    p.draw(x, pictureY);
  }
  platform::SetBlend(platform::ALPHABLEND);
  platform::SetAlpha(shown);
  platform::SetScale(kPriceScale, kPriceScale);
  // The price sits at the slot's lower edge, less the price line.
  TFlyText::drawMyText(std::to_string(product.cena), x,
                       y + platform::ImageHeight(pole) / 2 - kPriceLine + 1, font.get(), 1);
  platform::SetScale(1, 1);
}

void TTreeScreen::_drawProductLabel() {
  // The product under the pointer, named beside the panel with its price.
  if (!over || picked || pickedOb || per < 1.0f) return;
  const auto shown = getVisibleProductsList();
  const auto at = std::find(shown.begin(), shown.end(), over);
  if (at == shown.end()) return;
  const std::string text = over->tytul + "  \u00B7  " + std::to_string(over->cena) + " stars";
  const int x = platform::ImageWidth(panelL) + kLabelGap;
  // The label is centred on the row's slot: kSlotY plus the row times the slot height, less half
  // the label height.
  const int y = kSlotY + int(at - shown.begin()) * platform::ImageHeight(pole) - kLabelH / 2;
  platform::SetScale(kLabelScale, kLabelScale);
  const int width = 2 * TFlyText::textEnd(text, 0, 0, font.get(), 1);
  platform::SetScale(1, 1);
  platform::SetBlend(platform::ALPHABLEND);
  platform::SetColor(11, 22, 51);
  platform::SetAlpha(0.85f);
  // A dark box, padded 8 pixels on both sides, goes under the text.
  platform::DrawRect(float(x), float(y), float(width + 2 * kLabelPad), float(kLabelH));
  platform::SetColor(255, 233, 168);
  platform::SetAlpha(1);
  platform::SetScale(kLabelScale, kLabelScale);
  TFlyText::drawMyText(text, x + kLabelPad, y + 5, font.get(), 0);
  platform::SetScale(1, 1);
  // The colour goes back to white for later drawing.
  platform::SetColor(255, 255, 255);
}

void TTreeScreen::_updateProdukty() {
  // over is cleared every frame. Only affordable products can become over, and only while the hand
  // is empty.
  over = nullptr;
  if (productsActive && pickedCat && !picked && !pickedOb) {
    const TMouse& mouse = screen_.mouse();
    const float w = float(platform::ImageWidth(pole)), h = float(platform::ImageHeight(pole));
    const auto shown = getVisibleProductsList();
    // Slots are hit where they are drawn, so a panel slid away (the eye) sells nothing.
    const float cx = float(kSlotHitX + panelOffset());
    for (size_t i = 0; i < shown.size(); ++i) {
      if (!canBeBought(*shown[i])) continue;
      const float cy = float(kSlotHitY + int(i) * platform::ImageHeight(pole));
      // The hit rectangle is one slot picture, centred on the row's hit point.
      if (mouse.inRect(cx - w / 2, cy - h / 2, w, h)) over = shown[i];
    }
    if (over && mouse.leftPressed) {
      pickProduct(over);
      // A chain from the shop is a new one, so BUY charges it on its second put, once chainStep
      // has gone back to 0.
      przesuwamLancuch = 0;
    }
  }
  // The hover sound plays once on moving onto a product, not every frame.
  if (over && over != previousOver_) services_.treeSounds().overSound();
  previousOver_ = over;
}

void TTreeScreen::pickProduct(const TElementDataPtr& product) {
  picked = product;
  // A chain takes two puts: with chainStep 1, the first put only records its start point.
  chainStep = dynamic_cast<TLancuchData*>(product.get()) ? 1 : 0;
  takeInHand();
  EVENT_PLAYER_PICKED = 1;
}

// ---- Buttons and keys ------------------------------------------------------------------------

void TTreeScreen::_updateGui() {
  if (Gui) {
    const float width = float(platform::ImageWidth(panelL));
    for (const auto& item : Gui->_listaObiektow) {
      if (!item->dim) continue;
      // The buttons follow the panel. Most slide left with it; when hidden, PLAY slides right to
      // 730 plus the panel width; the eye sits at 45; menu keeps its place.
      float x = 50.0f + slide(per) * -width;
      if (platform::SameText(item->_id, "PLAY")) x = 730.0f + slide(per) * width;
      if (platform::SameText(item->_id, "eye")) x = 45.0f + slide(per) * -width;
      if (platform::SameText(item->_id, "menu")) x = item->dim->x;  // stays in its corner
      item->setPosition(x, item->dim->y);
    }
    // next and prev are enabled only when paging that way is possible.
    if (auto next = Gui->getItem("next")) next->setState(canBeNext(), canBeNext());
    if (auto prev = Gui->getItem("prev")) prev->setState(canBePrev(), canBePrev());
  }
  // The base update runs after the buttons are placed.
  TEkran::_updateGui();
}

void TTreeScreen::_controlGUI() {
  // The way off the screen is always open, whatever a hint asks for.
  if (Gui && Gui->clickedItem("menu")) goMenu();
  // The tutorial can hold back PLAY, paging and the eye.
  if (!Gui || !services_.treeTutorial().guiAllowed()) return;
  if (Gui->clickedItem("PLAY")) goExit();
  if (Gui->clickedItem("next")) goNext();
  if (Gui->clickedItem("prev")) goPrev();
  if (Gui->clickedItem("eye")) goEye();
}

void TTreeScreen::_controlKEYBOARD() {
  // Escape opens the same pause menu as the menu button.
  if (platform::KeyHit(platform::key::ESCAPE)) goMenu();
  if (platform::FileType(assets::CHEATS_SWITCH) == 1 && platform::KeyHit(kCheatKey))
    services_.treeProfile().addStars(platform::Rand(1, 125));
}

void TTreeScreen::_controlMOUSE() {
  const TMouse& mouse = screen_.mouse();
  // A right click cancels only a product in the hand, which includes a chain lifted off the tree;
  // a moved decoration (pickedOb) stays held.
  if (mouse.rightPressed && picked) {
    // Nothing was charged for a product yet; a chain taken off the tree is still on it.
    releaseHand();
    dHidePer = 1.0f;
    return;
  }
  const bool buttonClicked =
      Gui && (Gui->clickedItem("PLAY") || Gui->clickedItem("next") || Gui->clickedItem("prev") ||
              Gui->clickedItem("eye") || Gui->clickedItem("menu"));
  // While the panel is hidden (dHidePer 0), a left click on nothing brings it back. Button clicks
  // are excluded because _controlGUI ran first, and the eye's own click would otherwise undo
  // itself at once.
  if (mouse.leftPressed && !picked && !pickedOb && !buttonClicked && dHidePer == 0) dHidePer = 1.0f;
}

void TTreeScreen::goEye() {
  dHidePer = 0;
  // dKoszPer 0 slides the bin out to x 950 as well.
  dKoszPer = 0;
}

void TTreeScreen::goExit() { leaveFor("MAIN-GAME"); }

// _dper is 0 only after leaveFor has run.
bool TTreeScreen::leaving() const { return _dper == 0; }

void TTreeScreen::goMenu() {
  // Once leaving has begun, the pause menu no longer opens.
  if (leaving()) return;
  const std::string choice = services_.treeMenu().pauseMenu(*this);
  // The click or key that closed the menu is not a click on the tree.
  clearMouseHit();
  // Any other choice stays on this screen.
  if (platform::SameText(choice, "MAIN-MENU")) leaveFor("MAIN-MENU");
}

void TTreeScreen::leaveFor(const std::string& next) {
  // _dper 0 makes the panel ease out, after which _updatePer ends mainLoop through dFade; the bin
  // slides away too.
  _dper = 0;
  dKoszPer = 0;
  wynik = next;
  // What is in the hand stays where it was on the tree (a new product was not paid yet).
  releaseHand();
  services_.treeTutorial().closeHint();
  // The profile is saved after the hand is emptied.
  services_.treeProfile().saveProfile();
}
