/*
 * Keeps the program's one App in a function-local static pointer: create() builds it, get()
 * returns it and destroy() releases it. The constructor builds the owned objects in a fixed order,
 * then points the screen flow's steps at the screens' main loops. Most objects take references to
 * ones built before them, so the order in createSingletons() is a dependency order. The accessor
 * overrides hand the owned objects to screens under the context interfaces App implements.
 */
#include "app/App.h"

#include "app/ProfileQuest.h"
#include "app/ResourceLoading.h"
#include "app/TutorialWorld.h"
#include "core/TDeltaTime.h"
#include "datafile/AssetNames.h"
#include "effects/TZBuffer.h"
#include "gui/TMouse.h"
#include "match3/TLevelManager.h"
#include "match3/TMainGame.h"
#include "match3/TTileCatalog.h"
#include "player/TBoardSoundsAdapter.h"
#include "player/TGlobalSnd.h"
#include "player/TOptions.h"
#include "player/TProfileManager.h"
#include "screens/TCredits.h"
#include "screens/TDeleteProfile.h"
#include "screens/TEnterText.h"
#include "screens/TGameOverlays.h"
#include "screens/TInGameMenu.h"
#include "screens/TLoadingScreen.h"
#include "screens/TLoseScreen.h"
#include "screens/TMainMenu.h"
#include "screens/TPickMode.h"
#include "screens/TProfileDialogs.h"
#include "screens/TTreePauseMenu.h"
#include "screens/TTutorial.h"
#include "screens/TWinScreen.h"
#include "tree/TShopCatalogue.h"
#include "tree/TTreeScreen.h"
#include "tree/TTreeStage.h"

namespace {
// get() dereferences this without a check, so it may only be called between create() and
// destroy().
std::unique_ptr<App>& instance() {
  static std::unique_ptr<App> app;
  return app;
}
}  // namespace

App& App::get() { return *instance(); }

// Assigning a new App releases any App made by an earlier call.
void App::create() { instance() = std::make_unique<App>(); }

void App::destroy() { instance().reset(); }

App::App() {
  createSingletons();
  connectFlow();
}

void App::createSingletons() {
  // Constructors here may only set fields and load data: no window exists yet. Screens keep a
  // reference to this context and ask it for the later singletons only inside frames.
  deltaTime_ = TDeltaTime::Create(60.0f);
  // App is passed twice because it implements several of the context interfaces these constructors
  // take.
  mainGame_ = std::make_unique<TMainGame>(*this, *this);
  treeScreen_ = std::make_unique<TTreeScreen>(*this, *this);
  enterText_ = std::make_unique<TEnterText>(*this);
  deleteProfile_ = std::make_unique<TDeleteProfile>(*this);
  // Takes references to enterText_ and deleteProfile_, so both must exist before this line.
  profileDialogs_ = std::make_unique<TProfileDialogs>(*enterText_, *deleteProfile_);
  tileCatalog_ = std::make_shared<TTileCatalog>();
  // Shared: the level manager keeps its own share, and tileCatalog() hands out this same pointer.
  levelManager_ = std::make_unique<TLevelManager>(tileCatalog_);
  profiles_ = std::make_unique<TProfileManager>(*this, *this, *profileDialogs_);
  globalSnd_ = std::make_unique<TGlobalSnd>(*this);
  options_ = std::make_unique<TOptions>(*this, *globalSnd_, *profiles_);
  // The loading screen's pictures are read now, so that it can show before anything else.
  loadingScreen_ = std::make_unique<TLoadingScreen>(*this, loadingSteps(*this));
  zbuffer_ = std::make_unique<TZBuffer>();
  mouse_ = std::make_unique<TMouse>();
  pixel_ = platform::LoadImage(assets::PIXEL);
  treeStage_ = std::make_unique<TTreeStage>(*zbuffer_, *mouse_);
  shop_ = std::make_unique<TShopCatalogue>(*treeStage_);
  pickMode_ = std::make_unique<TPickMode>(*this);
  credits_ = std::make_unique<TCredits>(*this);
  mainMenu_ = std::make_unique<TMainMenu>(MainMenuServices{
      *this, *treeScreen_, *profiles_, *options_, *globalSnd_, *pickMode_, *credits_});
  loseScreen_ = std::make_unique<TLoseScreen>(*this, *mainGame_);
  // The lambda reads quest_ when a win is paid, not now, so it uses the quest built at the end of
  // this method or whatever setQuest() put in since.
  winScreen_ = std::make_unique<TWinScreen>(*this, *mainGame_, *profiles_,
                                            [this] { quest_->wonLevelPaid(); });
  inGameMenu_ = std::make_unique<TInGameMenu>(*this, *mainGame_, *options_);
  overlays_ = std::make_unique<TGameOverlays>(*inGameMenu_, *loseScreen_, *winScreen_);
  treeMenu_ = std::make_unique<TTreePauseMenu>(*inGameMenu_);
  // Built before tutorial_, which keeps a reference to it.
  tutorialWorld_ = std::make_unique<TutorialWorld>(*mainGame_, *treeScreen_, *profiles_);
  tutorial_ = std::make_unique<TTutorial>(*tutorialWorld_, *mouse_, *globalSnd_);
  boardSounds_ = std::make_unique<TBoardSoundsAdapter>(*globalSnd_);
  quest_ = std::make_unique<ProfileQuest>(*profiles_, *mainGame_);
}

void App::connectFlow() {
  // These three steps capture this and return the screen's main-loop result; the other steps are
  // Control's static functions.
  flow_.mainMenu = [this] { return mainMenu_->mainLoop(); };
  flow_.mainMenuRestart = Control::MAIN_MENU_RESTART;
  flow_.mainGame = [this] { return mainGame_->mainLoop(); };
  flow_.treeScreen = [this] { return treeScreen_->mainLoop(); };
  flow_.newQuest = Control::NEW_Quest;
  flow_.resumeQuest = Control::RESUME_Quest;
  flow_.getNextQuestLevel = Control::QUEST_getNextLevel;
  flow_.restartLevel = Control::RESTART_Level;
}

void App::updateFrameServices() {
  // Order matters: the hook acts first, so the mouse sample taken next already sees its input;
  // sounds update last.
  if (inputHook_) inputHook_();
  mouse_->update();
  globalSnd_->update();
}

// Options are written before profiles.
void App::saveAll() {
  options_->saveOptions();
  profiles_->saveAll();
}

IGuiSounds& App::guiSounds() { return *globalSnd_; }

IMainGameProfile& App::profile() { return *profiles_; }

ITreeProfile& App::treeProfile() { return *profiles_; }

ITreeSounds& App::treeSounds() { return *globalSnd_; }

IMainGameOverlays& App::overlays() { return *overlays_; }

IMainGameTutorial& App::tutorial() { return tutorial_->mainGameHooks(); }

ITreeTutorial& App::treeTutorial() { return tutorial_->treeHooks(); }

ITreeMenu& App::treeMenu() { return *treeMenu_; }

// profiles_ gets this context before tutorial_ exists, so a call made during construction reads 0
// instead of touching a null pointer.
int App::tutorialHintCount() { return tutorial_ ? int(tutorial_->tutorialHints.size()) : 0; }

IMainGameSounds& App::sounds() { return *globalSnd_; }

// Defined here, where the owned types are complete, as std::unique_ptr requires; members are
// destroyed in reverse declaration order.
App::~App() = default;
