#pragma once
// The main window: the map picture with its scroll bars, the information
// panel, the order buttons, the map editor's panel and the menus. It is laid
// out in fixed pixel positions for a screen of 1024 x 768.

#include <QStringList>
#include <QWidget>

#include <array>
#include <string>

#include "platform/frontend.h"
#include "state/game_state.h"

class InfoPanel;
class MapPicture;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;
class QTimer;

class Form1 : public QWidget {
  Q_OBJECT

public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  // Start-up of the window: the screen check, the editing state, the view
  // and the editing layout. Returns false when the screen is too small; the
  // program must then end.
  bool Form_Load();

  // Puts the menus into the frame's menu bar (the main window carries them).
  void installMenus(QMenuBar* bar);

  // ---- the map view --------------------------------------------------------
  void setup();
  HexXY getHexAtPixel(int X, int Y) const;
  void DrawHex(int x, int y);
  void DoDrawhex();
  void DoDrawhex6(int centreX, int centreY);
  void ClickMap(int x, int y, int button);
  void centerMap(int x, int y);
  void HScroll1_Change();
  void VScroll1_Change();
  void picmap_MouseUp(int button, double X, double Y);
  // Shows the map picture's back buffer on the screen.
  void refreshMap();
  // The size of the whole map picture with its margins, as setup worked it out.
  int MapPixelWidth = 0;
  int MapPixelHeight = 0;
  // A scroll change waits for its redraw while the left button is held.
  bool ScrollRedrawPending = false;

  // ---- layout and menus ----------------------------------------------------
  void setEditPanel();
  void hideOrderButtons();
  void setOrderButtons();
  // The order buttons, the execute and cancel buttons and the order label,
  // worked out from the game state.
  void refreshOrderControls();
  // What the screen shows at each stage of a turn.
  void turnStageChanged(TurnStage stage);
  // The panels of a game in progress (map picture, order panel, status line,
  // turn labels, scroll bars); the unit panel stays hidden either way.
  void showGamePanels(bool shown);
  void mclear_Click();
  void mclear2_Click();
  // An empty map in the editor: the map alone, or the whole scenario.
  void startEmptyMap(bool clearEverything);
  void mshowedit_Click();
  void mrefresh_Click();
  void mregimes_Click();
  void mtypes_Click();
  void mgeneral_Click();
  void mcurrent_Click();
  void Command22_Click();
  void Command11_Click();  // PLACE URBAN
  // What a new map shows: the map, its scroll bars and the panels round it.
  void showNewMapPanels();

  // ---- the handlers a map click hands a left click on to -------------------
  virtual void Command2_Click();   // the pending move
  virtual void Command23_Click();  // the pending entrenchment
  virtual void Command9_Click();   // regime painting
  virtual void Command10_Click();  // landscape painting

  // ---- order buttons (order_buttons.cpp) ------------------------------------
  // Connects the order, execute and cancel buttons to their handlers.
  void connectOrderButtons();
  void Command1_Click();   // next turn
  void Command3_Click();   // attack
  void Command4_Click();   // production
  void Command5_Click();   // change command
  void Command6_Click();   // new unit
  void Command7_Click();   // transfer
  void Command8_Click();   // execute the pending order
  void Command12_Click();  // load
  void Command13_Click();  // unload
  void Command14_Click();  // interdict
  void Command15_Click();  // strategic bombing
  void Command16_Click();  // officer pool
  void Command17_Click();  // research
  void Command18_Click();  // airlift / airdrop
  void Command19_Click();  // air supply
  void Command20_Click();  // disband
  void Command21_Click();  // diplomatics
  void ButHelp_Click();    // cancel the pending order

  // ---- menus of a game's life (game_menus.cpp) ------------------------------
  // Connects the Files and preferences menus' entries to their handlers.
  void connectGameMenus();
  void mload_Click();
  // True when the file was taken; otherwise the game is as it was.
  bool doGoLoad(const std::string& fileName);
  void msave_Click();
  void mimport_Click();
  void mstart_Click();
  void mstart2_Click();
  void mend_Click();
  void msurrender_Click();
  void mendpublic();
  // The empty editing screen: no game panel, map or scroll bar.
  void hideGameScreen();
  void mgrid_Click();
  void menemy_Click();
  void msight_Click();
  void msupply_Click();
  void mstatus_Click();

  // ---- keys (main_keys.cpp) --------------------------------------------------
  // KeyCode is the key's virtual-key code (virtualKeyCode below); Shift is
  // not used.
  void Form_KeyDown(int KeyCode, int Shift);
  // The virtual-key code of a Qt key (Qt::Key), 0 for a key the game has no code for.
  static int virtualKeyCode(int qtKey);

  // The 100 ms timer (main_timer.cpp).
  void Timer1_Timer();

  // The window's busy flag: while it is set, map clicks are ignored.
  void setBusy(bool busy);
  bool busy() const { return busy_; }

  // Whether the left mouse button is down now; tests replace it.
  virtual bool leftButtonHeld() const;

  // The computer's log in List3. A computer turn writes it while the list is
  // hidden; those lines wait and go in together when it is shown, so that the
  // turn does not lay out a list nobody sees after every line.
  void addComputerLog(const QString& line);
  void clearComputerLog();
  // The log as it stands, the waiting lines apart.
  struct ComputerLog {
    QStringList shown;
    QStringList waiting;
  };
  ComputerLog computerLog() const;

  // The information panel, a widget of its own over the whole window.
  InfoPanel* infoPanel() const { return infoPanel_; }

  // ---- controls, under their names -----------------------------------------
  MapPicture* picmap = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QScrollBar* VScroll1 = nullptr;
  QLabel* LabHelp = nullptr;
  QLabel* labOrder = nullptr;
  // Command1..Command23 by number; 0 is unused.
  std::array<QPushButton*, 24> Command{};
  QPushButton* Command8 = nullptr;
  QPushButton* ButHelp = nullptr;
  QWidget* PicEdit = nullptr;
  QListWidget* List2 = nullptr;
  QLabel* Label1 = nullptr;  // "Landscape list:", the label of List2
  QListWidget* List3 = nullptr;
  QLabel* lp = nullptr;
  QLineEdit* tp = nullptr;
  QTimer* Timer1 = nullptr;

  // Menus and their entries.
  QMenu* mfile = nullptr;
  QMenu* mpref = nullptr;
  QMenu* mediting = nullptr;
  QAction* mload = nullptr;
  QAction* msave = nullptr;
  QAction* mstart = nullptr;
  QAction* mstart2 = nullptr;
  QAction* mend = nullptr;
  QAction* msurrender = nullptr;
  QAction* mquit = nullptr;
  QAction* mgrid = nullptr;
  QAction* menemy = nullptr;
  QAction* msight = nullptr;
  QAction* msupply = nullptr;
  QAction* mstatus = nullptr;
  QAction* mshowedit = nullptr;
  QAction* mgeneral = nullptr;
  QAction* mregimes = nullptr;
  QAction* mtypes = nullptr;
  QAction* mcurrent = nullptr;
  QAction* mrefresh = nullptr;
  QAction* mnothing = nullptr;
  QAction* mclear = nullptr;
  QAction* mclear2 = nullptr;
  QAction* mimport = nullptr;

  // The information panel's sections and header labels, which the layouts show and hide.
  QWidget* PicUnit = nullptr;
  QWidget* PicControl = nullptr;
  std::array<QLabel*, 8> HeaderLabel{};  // Label2..Label7 at their indices

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildControls();
  void takeWaitingLog();
  void buildMenus();

  // Nothing runs (a turn, a load, an order) and no window of the game waits.
  bool idle() const;
  void showHeaderLabels(bool shown);
  void showMapAndScrollBars(bool shown);
  // The screen after a load, and the screen that waits for the turn cycle.
  void showLoadedGame();
  void readyForFirstTurn();
  void startGame(bool random);
  void exitThisGame();
  void toggleOverlay(int32_t& flag, QAction* item, bool computeSupply);
  void clickOrderButton(int button);
  void scrollByKey(QScrollBar* bar, int direction);
  void loadNextCampaignFile();

  InfoPanel* infoPanel_ = nullptr;
  QStringList waitingLog_;
  bool busy_ = false;
  bool ticking_ = false;
};

// The program's one main window, null until the frame has made it.
extern Form1* form1;
