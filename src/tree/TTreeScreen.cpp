/*
 * Runs the screen between levels. mainLoop calls setup while Gui is still null, then prepare, then
 * repeats update, draw, Flip and the GUI, keyboard and mouse handlers until both dFade and fade
 * reach 1, and returns wynik. Day or night is chosen on each visit by swapping the background
 * picture and the layer pictures held by the shared tree stage, so hit tests on the layers follow
 * the tree that is shown. The decorations live in the player profile; each frame updates them,
 * marks the one under the pointer and can lift it into the hand. drawFromOther and updateFromOther
 * run only the scenery and the tree, for another screen.
 */
#include "tree/TTreeScreen.h"

#include "core/Ease.h"
#include "core/Globals.h"
#include "datafile/AssetNames.h"
#include "datafile/ImageLoading.h"
#include "effects/ParticleConstructors.h"
#include "effects/TSanta.h"
#include "effects/TSnow.h"
#include "gui/ScreenContext.h"
#include "gui/TBMFont.h"
#include "gui/TGui.h"
#include "gui/TMouse.h"
#include "tree/ITreeProfile.h"
#include "tree/ITreeSounds.h"
#include "tree/TShopCatalogue.h"
#include "tree/TTreeStage.h"
#include "tree/TreeDrawing.h"
#include "tree/TreeScreenContext.h"

namespace {

// Smoke puffs start within 6 pixels either way of the chimney point, at most one every 50 ms; the
// sun's three pictures are all drawn around one point.
constexpr int kChimneyX = 256, kChimneyY = 204;
constexpr int kSmokeEveryMs = 50;
constexpr float kSunX = 370, kSunY = 70;

// Loads a picture and mid-handles it, for pictures that are drawn around a point rather than from
// a corner.
platform::Image midHandled(const char* path) {
  platform::Image image = platform::LoadImage(path);
  platform::MidHandleImage(image);
  return image;
}

}  // namespace

TTreeScreen::TTreeScreen(ScreenContext& screen, TreeScreenContext& services)
    : TEkran(screen), screen_(screen), services_(services) {}

TTreeScreen::~TTreeScreen() = default;

// ---- Set-up and the frame loop ---------------------------------------------------------------

void TTreeScreen::setup() {
  // The star's place: a star may be put only within 24 pixels of it on each axis, and it is always
  // moved onto it. The bin rests at (750, 560) once it has slid in.
  czubekX = 458;
  czubekY = 100;
  dkoszX = 750;
  dKoszy = 560;
  loadPictures();
  font = TBMFont::Create(assets::FONT_DIR, assets::FONT_WHITESMALL);
  Gui = loadGui(assets::GUI_TREE_SCREEN, screen_);
  TTreeStage& stage = services_.treeStage();
  stage.loadPixel();
  TShopCatalogue& shop = services_.shop();
  shop.load(assets::DATA_CATEGORIES);
  // With no categories pickedCat stays null, and the product list and paging then stay empty.
  pickedCat = shop.kategorie.empty() ? nullptr : shop.kategorie.front();
  santa = std::make_unique<TSanta>();
  // A start value only; prepare chooses day or night again on every visit.
  setNightTree();
}

void TTreeScreen::loadPictures() {
  gfxDay = platform::LoadImage(assets::TREE_BACK_DAY);
  gfxNight = platform::LoadImage(assets::TREE_BACK_NIGHT);
  // A missing background is reported but loading goes on; _drawSun then draws nothing, because it
  // needs gfx.
  if (!gfxNight) platform::Notify("Nie ma grafiki nocy");
  if (!gfxDay) platform::Notify("Nie ma grafiki dnia");
  choinkaDay = TTreeLayers::loadImages(assets::TREE_LAYERS_DAY);
  choinkaNight = TTreeLayers::loadImages(assets::TREE_LAYERS_NIGHT);
  for (size_t i = 0; i < sun.size(); ++i) sun[i] = midHandled(assets::TREE_SUN[i]);
  panelL = platform::LoadImage(assets::SHOP_PANEL_MAIN);
  panelK = platform::LoadImage(assets::SHOP_PANEL_RIGHT);
  panelOko = platform::LoadImage(assets::SHOP_PANEL_EYE);
  panelP = platform::LoadImage(assets::SHOP_PLAY_BACK);
  kosz = midHandled(assets::TREE_BIN);
  sign[0] = midHandled(assets::SIGN_BLOCKED);
  sign[1] = midHandled(assets::SIGN_BLOCKED_PRESENT);
  for (size_t k = 0; k < inactiveImg.size(); ++k) {
    inactiveImg[k] = loadImageOrWarn(assets::SHOP_TABS_INACTIVE[k]);
    activeImg[k] = loadImageOrWarn(assets::SHOP_TABS_ACTIVE[k]);
  }
  pole = midHandled(assets::SHOP_ITEM_SLOT);
}

void TTreeScreen::setDayTree() {
  // Swapping the stage's layer pictures also swaps what TTreeLayers::covers tests, so placing
  // rules follow the tree on screen.
  services_.treeStage().layers().setImages(choinkaDay);
  gfx = gfxDay;
}

void TTreeScreen::setNightTree() {
  services_.treeStage().layers().setImages(choinkaNight);
  gfx = gfxNight;
}

void TTreeScreen::prepare() {
  _exit = 0;
  dFade = 0;
  fade = 1.0f;
  productsActive = 1;
  releaseHand();
  _per = 0;
  // _per rising from 0 toward 1 makes the shop panel ease in once the fade has reached 0; hidePer
  // at 1 means it is not hidden.
  _dper = 1.0f;
  hidePer = dHidePer = 1.0f;
  if (santa) santa->reset();
  _startTime = platform::MilliSecs();
  koszAlpha = 0;
  dKoszAlpha = 0.5f;
  // koszPer 0 puts the bin at x 950, and dKoszPer 1 slides it in to 750.
  koszPer = 0;
  dKoszPer = 1.0f;
  // The middle ray layer fades out while the outer two fade in, so the layers pulse against each
  // other.
  sunA = {0, 1, 0};
  sunDa = {1, 0, 1};
  if (Gui)
    if (auto play = Gui->getItem("PLAY")) play->setState(1, 1);
  const int level = services_.treeProfile().levelNumber();
  // The day tree shows for levels 4, 8, 12 and so on; level 0 and every other level get the night
  // tree.
  if (level > 0 && level % 4 == 0)
    setDayTree();
  else
    setNightTree();
  // The first visit after the title screen keeps that screen's music, since the flag starts at 1;
  // later visits start the main menu music.
  if (dontPlayMusicAfterTitleScreen)
    dontPlayMusicAfterTitleScreen = 0;
  else
    services_.treeSounds().playMyMusic("main menu");
}

std::string TTreeScreen::mainLoop() {
  // setup runs only while Gui is still null, so the loading happens on the first call.
  if (!Gui) setup();
  prepare();
  do {
    platform::Cls();
    update();
    draw();
    platform::Flip(-1);
    _controlGUI();
    _controlKEYBOARD();
    _controlMOUSE();
  } while (!(dFade >= 1.0f && fade >= 1.0f));
  return wynik;
}

void TTreeScreen::update() {
  // Order matters. _updatePer comes first because tabs and slots are hit-tested at the panel's
  // current offset. Picking a product or a decoration calls takeInHand, which clears leftPressed,
  // so _updatePicked later in the same frame does not put it down at once. _updateKosz runs after
  // _updatePicked and reuses its drop flag through putNow.
  updateCommon();
  _updatePer();
  _updateKategorie();
  _updateProdukty();
  _updateChoinka(1);
  _updateEnviroment();
  _updatePicked();
  _updateKosz();
  _updateGui();
  updateParticles(&globalParticles);
  _updateFade();
  _updateSmoke();
  services_.treeTutorial().update();
}

void TTreeScreen::draw() {
  // Back to front: sky, sun, Santa, far snow, smoke, decorations, tree, near snow, then the shop,
  // the hand, the fade and the tutorial, with the pointer on top.
  _drawBack();
  _drawSun();
  _drawSanta();
  drawSnowFar();
  drawParticles(&smokeList);
  _drawOzdoby();
  _drawChoinka();
  drawSnowNear();
  _drawPanels();
  _drawKategorie();
  _drawProdukty();
  _drawGui();
  _drawProductLabel();
  drawParticles(&globalParticles);
  _drawPicked();
  _drawFade();
  services_.treeTutorial().draw();
  _drawMouse();
}

void TTreeScreen::drawFromOther() {
  // Unlike draw, the near snow goes under the decorations and the tree here.
  _drawBack();
  _drawSun();
  _drawSanta();
  drawSnowFar();
  drawParticles(&smokeList);
  drawSnowNear();
  _drawOzdoby();
  _drawChoinka();
}

void TTreeScreen::updateFromOther() {
  // Passing 0 keeps the hover marking but never lifts a decoration.
  _updateChoinka(0);
  _updateEnviroment();
  _updateSmoke();
}

// ---- Scenery ---------------------------------------------------------------------------------

void TTreeScreen::_drawBack() {
  // Every draw state is set here because the previous frame's last drawing left its own blend,
  // alpha, scale and rotation.
  platform::SetBlend(platform::ALPHABLEND);
  platform::SetColor(255, 255, 255);
  platform::SetAlpha(1);
  platform::SetScale(1, 1);
  platform::SetRotation(0);
  platform::DrawImage(gfx, 0, 0);
}

void TTreeScreen::_drawSun() {
  // The sun shows only by day. Layers 2 and 1 are rotated rays at their pulsing alpha; layer 0 is
  // drawn unrotated and never fainter than 0.7.
  if (!gfx || gfx != gfxDay) return;
  platform::SetBlend(platform::ALPHABLEND);
  platform::SetScale(1, 1);
  for (int i : {2, 1}) {
    platform::SetRotation(rot[size_t(i)]);
    platform::SetAlpha(sunA[size_t(i)]);
    platform::DrawImage(sun[size_t(i)], kSunX, kSunY);
  }
  platform::SetRotation(0);
  platform::SetAlpha(0.7f + 0.3f * sunA[0]);
  platform::DrawImage(sun[0], kSunX, kSunY);
  platform::SetAlpha(1);
}

void TTreeScreen::_drawSanta() {
  if (santa && gfx == gfxNight) santa->draw();
}

void TTreeScreen::_updateEnviroment() {
  updateSnow();
  _updateSmoke();
  // About half the frames add a flake somewhere between x 0 and 800, 30 pixels above the top edge.
  if (platform::Rand(1, 2) == 1)
    addSnowFlake(float(platform::Rand(0, 800)), -30, float(platform::Rand(25, 100)),
                 float(platform::Rand(450, 550)));
  for (size_t i = 0; i < sunA.size(); ++i) {
    sunA[i] = easeToward(sunA[i], sunDa[i], 0.02f * delta);
    // When a layer reaches its target, the target flips between 1 and 0. So sunA[1], starting at 1
    // and heading for 0, fades out and then fades back in.
    if (sunA[i] == sunDa[i]) sunDa[i] = sunDa[i] > 0.5f ? 0.0f : 1.0f;
    rot[i] += 0.2f * delta;
    if (rot[i] > 360) rot[i] = 360 - rot[i];
  }
  // Santa moves every frame, by day as well, though _drawSanta shows him only at night.
  if (santa) santa->update();
}

void TTreeScreen::_updateSmoke() {
  // smokeTime starts at 0, so the first call emits a puff; after that there is one puff per 50 ms
  // whatever the frame rate.
  if (platform::MilliSecs() > smokeTime) {
    const auto puff = addSmokeParticle(kChimneyX + platform::Rand(-6, 6),
                                       kChimneyY + platform::Rand(-6, 6), &smokeList);
    // Grey smoke reads as soot against the bright day sky: by day the same puff is near white.
    if (puff && gfx == gfxDay) {
      // Only the red channel is read. For example, red 100 gives grey 215, and red 50 gives 215 -
      // 30 = 185.
      const int grey = 215 + (puff->rgb.r - 100) * 3 / 5;
      puff->rgb = {grey, grey, grey};
    }
    smokeTime = platform::MilliSecs() + kSmokeEveryMs;
  }
  updateParticles(&smokeList);
}

// ---- The tree --------------------------------------------------------------------------------

void TTreeScreen::_drawOzdoby() {
  ITreeProfile& profile = services_.treeProfile();
  // Without a player nothing is queued and the hand's decoration is not drawn.
  if (!profile.hasPlayer()) return;
  queueDecorations(profile.decorations(), inHand());
  if (!pickedOb || !pickedOb->data) return;
  TTreeStage& stage = services_.treeStage();
  // Over the bin (dKoszAlpha exactly 1) the held decoration is drawn at half scale; actS goes back
  // to 1 so that later drawing is full size.
  if (dKoszAlpha >= 1.0f) stage.actS = 0.5f;
  const TMouse& mouse = screen_.mouse();
  // The decoration is drawn at the pointer, while its own x and y keep its place on the tree.
  pickedOb->data->drawWithHandle(mouse.x, mouse.y, nullptr, 0);
  stage.actS = 1.0f;
}

void TTreeScreen::_drawChoinka() {
  ITreeProfile& profile = services_.treeProfile();
  // A static empty list, so that a reference can be passed when there is no player.
  static const std::vector<TElementChoinkiPtr> kNone;
  drawTreeAndDecorations(services_.treeStage(), profile.hasPlayer() ? profile.decorations() : kNone,
                         inHand());
  const TMouse& mouse = screen_.mouse();
  // The blocked sign shows where the held decoration may not be put.
  if (pickedOb && pickedOb->data && !getChoinkaOVer2(mouse.x, mouse.y))
    _drawSign(*pickedOb->data, dKoszAlpha >= 1.0f ? 0.5f : 1.0f);
}

void TTreeScreen::_drawSign(TElementData& data, float scale) {
  const TMouse& mouse = screen_.mouse();
  // Presents (type DEKOR) get the second sign picture.
  const bool present = data.typ == "DEKOR";
  platform::SetBlend(platform::ALPHABLEND);
  platform::SetAlpha(1);
  platform::SetScale(scale, scale);
  platform::DrawImage(sign[present ? 1 : 0], float(mouse.x + data.getXAd()),
                      float(mouse.y + data.getYAd()));
  platform::SetScale(1, 1);
}

void TTreeScreen::_updateChoinka(int active) {
  ITreeProfile& profile = services_.treeProfile();
  if (!profile.hasPlayer()) return;
  overOb = nullptr;
  // A copy: a decoration's update never changes the list, but a pick below may.
  const std::vector<TElementChoinkiPtr> all = profile.decorations();
  for (const auto& decoration : all)
    if (decoration.get() != inHand() && decoration->update() == 1) overOb = decoration;
  // With anything in the hand no decoration is hovered, so none can be lifted.
  if (picked || pickedOb) overOb = nullptr;
  if (active && overOb && screen_.mouse().leftPressed) pickObjectFromTree(overOb);
}

void TTreeScreen::clearMouseHit() { screen_.mouse().clear(); }
