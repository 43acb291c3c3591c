// Between two quest levels: the tree in its snowy landscape, by night (by day before every
// fourth level), with the shop. The player buys decorations with stars, hangs, moves and bins
// them, and presses play. The main menu shows the scenery and the tree behind itself.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/TEkran.h"
#include "effects/TParticle.h"
#include "platform/platform.h"
#include "tree/TElementChoinki.h"
#include "tree/TKategoria.h"
#include "tree/TTreeLayers.h"

class ScreenContext;
class TBMFont;
class TSanta;
class TreeScreenContext;

class TTreeScreen : public TEkran {
 public:
  TTreeScreen(ScreenContext& screen, TreeScreenContext& services);
  ~TTreeScreen() override;

  int dontPlayMusicAfterTitleScreen = 1;
  platform::Image gfx, gfxDay, gfxNight;
  std::array<platform::Image, 5> choinkaDay{}, choinkaNight{};
  std::array<platform::Image, 3> sun{};
  std::array<float, 3> rot{}, sunA{}, sunDa{};
  platform::Image panelL, panelK, panelOko, panelP;
  platform::Image kosz;
  std::array<platform::Image, 2> sign{};
  std::array<platform::Image, 5> inactiveImg{}, activeImg{};
  platform::Image pole;
  float per = 0;
  float _dper = 0, _per = 0;
  float hidePer = 1, dHidePer = 1;
  float koszX = 950, koszy = 560, dkoszX = 750, dKoszy = 560, koszPer = 0, dKoszPer = 0;
  TKategoriaPtr overCat, pickedCat;
  TElementDataPtr over, picked;
  TElementChoinkiPtr overOb, pickedOb;
  int productsActive = 1;
  std::shared_ptr<TBMFont> font;
  int EVENT_TREE_PUT = 0, EVENT_PLAYER_PICKED = 0;
  TParticleList smokeList;
  int smokeTime = 0;
  std::unique_ptr<TSanta> santa;
  int startowy = 0;
  int chainStep = 0;
  float xp = 0, yp = 0;
  int czubekX = 458, czubekY = 100;
  int przesuwamLancuch = 0;
  float koszAlpha = 0, dKoszAlpha = 0.5f;

  void setup() override;
  void prepare();
  std::string mainLoop();
  void update() override;
  void draw() override;
  void _updateGui() override;
  // The scenery and the tree without the shop, for a screen that shows them behind itself.
  void drawFromOther();
  void updateFromOther();
  void setDayTree();
  void setNightTree();

  // Actions.
  void goEye();
  void goNext();
  void goPrev();
  // PLAY: on to the next level.
  void goExit();
  // Escape or the menu button: the pause menu, from which the player may leave for the menu.
  void goMenu();
  bool leaving() const;
  void wyrzuc();
  void pickObjectFromTree(const TElementChoinkiPtr& element);
  void pickCategory(const TKategoriaPtr& tab);
  void pickProduct(const TElementDataPtr& product);
  void putBombka(const TElementDataPtr& data, int x, int y);
  void putOzdobka(const TElementDataPtr& data, int x, int y);
  void putLampka(const TElementDataPtr& data, int x, int y);
  void putDekor(const TElementDataPtr& data, int x, int y);
  void putLancuch(const TElementDataPtr& data, int x, int y);
  void BUY(const TElementDataPtr& product);
  void generateCreationParticles(int x, int y, int radius);

  // Tests.
  bool canBeNext() const;
  bool canBePrev() const;
  bool canBeBought(const TElementData& product) const;
  std::vector<TElementDataPtr> getVisibleProductsList() const;
  bool getChoinkaOVer(int x, int y) const;
  bool getChoinkaOVer2(int x, int y) const;
  bool koszOver() const;
  // The panel's offset: minus its width while hidden, 0 while shown.
  int panelOffset() const;

  // Frame parts, in the orders the screen runs them.
  void _updatePer();
  void _updateKategorie();
  void _updateProdukty();
  void _updatePicked();
  void _updateSmoke();
  void _updateEnviroment();
  void _updateChoinka(int active);
  void _updateKosz();
  void _controlMOUSE();
  void _controlGUI();
  void _controlKEYBOARD();

 private:
  void _drawBack();
  void _drawSun();
  void _drawSanta();
  void _drawChoinka();
  void _drawOzdoby();
  void _drawPanels();
  void _drawKategorie();
  void _drawProdukty();
  void _drawSingleProduct(const TElementData& product, int x, int y, bool affordable);
  void _drawProductLabel();
  void _drawLancuch();
  void _drawPicked();
  void _drawSign(TElementData& data, float scale);
  void _updatePickedProduct();
  void _updatePickedObject();
  void putProduct(const TElementDataPtr& data, int x, int y);
  // Slides the shop away and fades out to `next`, saving the player's tree.
  void leaveFor(const std::string& next);
  void addToTree(const TElementChoinkiPtr& decoration);
  void removeFromTree(const TElementChoinkiPtr& decoration);
  void dropHeld();
  // Empties the hand; what was taken off the tree is still hanging where it was.
  void releaseHand();
  // The decoration of the tree that is in the hand (moved, or a chain being hung anew).
  const TElementChoinki* inHand() const;
  bool placeAllows(TElementData& data, int x, int y) const;
  bool presentShows(TElementData& data, int x, int y) const;
  bool onLayers(int x, int y) const;
  void loadPictures();
  void clearMouseHit();
  // Spends the press that took something into the hand but keeps the button down, so letting
  // it go elsewhere can put it there.
  void takeInHand();
  // This frame: the button let go after dragging what the hand took.
  bool letGoAfterDrag();
  // A click, or a drag let go: the hand puts what it holds where the pointer is.
  bool putNow() const;
  static float setProperScale(const platform::Image& image, float w, float h);

  ScreenContext& screen_;
  TreeScreenContext& services_;
  TElementDataPtr previousOver_;
  // A chain taken off the tree stays on it, unseen, until its copy is hung or it is binned.
  TElementChoinkiPtr takenChain_;
  // Where the press that took the hand's content was, while that press is held.
  bool dragging_ = false, droppedThisFrame_ = false;
  int dragFromX_ = 0, dragFromY_ = 0;
};
