#pragma once
// The X server as a window manager and a player meet it: what a window names
// as its owner, clicks, keys, focus from another program and closes from
// outside, each on a connection of the player's own. For the tests that run
// on an X server with the xcb platform.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include "main_window/frame_window.h"
#include "main_window/splash_window.h"
#include "platform/program_folder.h"
#include "state/game_state.h"
#include "support/once_shown.h"
#include "support/patience.h"
#include "support/unit_fixtures.h"

inline xcb_connection_t* xServer() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

inline xcb_window_t xWindow(QWidget& window) { return static_cast<xcb_window_t>(window.winId()); }

// The window that the window's WM_TRANSIENT_FOR names, as the server holds
// it; 0 when it names none.
inline xcb_window_t ownerOnTheServer(QWidget& window) {
  xcb_connection_t* x = xServer();
  const xcb_get_property_cookie_t asked =
      xcb_get_property(x, 0, xWindow(window), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
  const std::unique_ptr<xcb_get_property_reply_t, void (*)(void*)> reply(xcb_get_property_reply(x, asked, nullptr),
                                                                          std::free);
  if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(xcb_window_t)) return 0;
  return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

using Reply = std::unique_ptr<void, void (*)(void*)>;

// What a window manager and the keyboard do, on a connection of their own: a
// click gives the window the keyboard with the click's time, which the game
// has seen as well (the click's own event; here a property changed on the
// window), and a key goes where the server has the keyboard.
class PlayerOnTheServer {
public:
  PlayerOnTheServer() : x_(xcb_connect(nullptr, nullptr)) {
    const char name[] = "VARNHOLT_CLICK";
    const Reply atom(xcb_intern_atom_reply(x_, xcb_intern_atom(x_, 0, sizeof name - 1, name), nullptr), std::free);
    if (atom) click_ = static_cast<xcb_intern_atom_reply_t*>(atom.get())->atom;
  }
  ~PlayerOnTheServer() { xcb_disconnect(x_); }
  PlayerOnTheServer(const PlayerOnTheServer&) = delete;
  PlayerOnTheServer& operator=(const PlayerOnTheServer&) = delete;

  void click(QWidget& window) {
    const xcb_window_t w = xWindow(window);
    const uint32_t seen = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(x_, w, XCB_CW_EVENT_MASK, &seen);
    xcb_change_property(x_, XCB_PROP_MODE_REPLACE, w, click_, XCB_ATOM_CARDINAL, 32, 0, nullptr);
    xcb_flush(x_);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    while (xcb_generic_event_t* event = xcb_wait_for_event(x_)) {
      const bool clicked = (event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY;
      if (clicked) time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
      std::free(event);
      if (clicked) break;
    }
    xcb_set_input_focus(x_, XCB_INPUT_FOCUS_PARENT, w, time);
    xcb_flush(x_);
  }

  // What another program does that sets the focus (an on-screen keyboard, a
  // window manager's key binding): with the server's current time, later
  // than any the game has seen.
  void focusWithTheCurrentTime(QWidget& window) {
    xcb_set_input_focus(x_, XCB_INPUT_FOCUS_PARENT, xWindow(window), XCB_CURRENT_TIME);
    xcb_flush(x_);
  }

  // What a window manager sends when the player closes the window.
  void closeFromOutside(QWidget& window) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xWindow(window);
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x_, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(x_);
  }

  xcb_window_t keyboard() {
    const Reply reply(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr), std::free);
    return reply ? static_cast<xcb_get_input_focus_reply_t*>(reply.get())->focus : 0;
  }

  bool keyboardComesTo(QWidget& window) {
    return comesTrue([&] { return keyboard() == xWindow(window); });
  }

  void press(xcb_keysym_t symbol) {
    const xcb_keycode_t key = keycodeOf(symbol);
    ASSERT_NE(key, 0);
    xcb_test_fake_input(x_, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(x_, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(x_);
  }

  // Types the text key by key; lower-case letters, digits and the full stop,
  // which need no shift.
  void type(const char* text) {
    for (const char* c = text; *c; ++c) press(static_cast<xcb_keysym_t>(static_cast<unsigned char>(*c)));
  }

private:
  xcb_atom_t atom(const char* name) {
    const Reply reply(
        xcb_intern_atom_reply(x_, xcb_intern_atom(x_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        std::free);
    return reply ? static_cast<xcb_intern_atom_reply_t*>(reply.get())->atom : XCB_ATOM_NONE;
  }

  xcb_keycode_t keycodeOf(xcb_keysym_t symbol) {
    const xcb_setup_t* setup = xcb_get_setup(x_);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const Reply reply(
        xcb_get_keyboard_mapping_reply(x_, xcb_get_keyboard_mapping(x_, setup->min_keycode, count), nullptr),
        std::free);
    if (!reply) return 0;
    const auto* mapping = static_cast<xcb_get_keyboard_mapping_reply_t*>(reply.get());
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
    for (int k = 0; k < count; ++k)
      for (int s = 0; s < mapping->keysyms_per_keycode; ++s)
        if (symbols[k * mapping->keysyms_per_keycode + s] == symbol)
          return static_cast<xcb_keycode_t>(setup->min_keycode + k);
    return 0;
  }

  xcb_connection_t* x_;
  xcb_atom_t click_ = XCB_ATOM_NONE;
};

// Where the game sees the keyboard go, from its making on. A test waits until
// the game has seen the keyboard come to a window and has made the try it
// queues on that change (taking the keyboard back for a waiting window),
// rather than a while that a busy machine may not give it.
class KeyboardSeenByTheGame {
public:
  bool cameTo(const QWidget& window) {
    const bool seen = comesTrue([&] {
      return std::any_of(changes_.begin(), changes_.end(), [&window](const QList<QVariant>& change) {
        return change.at(0).value<QWindow*>() == window.windowHandle();
      });
    });
    QCoreApplication::sendPostedEvents();
    // A reply on the game's own connection comes once the server has taken
    // every request the game made before it.
    std::free(xcb_get_input_focus_reply(xServer(), xcb_get_input_focus(xServer()), nullptr));
    return seen;
  }

private:
  QSignalSpy changes_{qGuiApp, &QGuiApplication::focusWindowChanged};
};

// Notes a close that reaches the window, before the game does anything with it.
class CloseArrival : public QObject {
public:
  explicit CloseArrival(QWidget& window) : window_(window) { qApp->installEventFilter(this); }

  bool came = false;

protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::Close && (receiver == &window_ || receiver == window_.windowHandle())) came = true;
    return false;
  }

private:
  QWidget& window_;
};

// The window manager's close of the window, as the player asks it; returns
// once the game has had it, whatever it made of it: whether it came.
inline bool closeFromOutsideComes(PlayerOnTheServer& player, QWidget& window) {
  CloseArrival arrival(window);
  player.closeFromOutside(window);
  return comesTrue([&arrival] { return arrival.came; });
}

constexpr xcb_keysym_t kSpace = 0x20;
constexpr xcb_keysym_t kDown = 0xff54;
constexpr xcb_keysym_t kReturn = 0xff0d;

// The frame started as the program starts it, the splash answered, and a
// player on a connection of their own.
class FrameOnX : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(xServer(), nullptr) << "run on an X server with QT_QPA_PLATFORM=xcb";
    setProgramFolder(VARNHOLT_PROGRAM_FOLDER);
    // Start-up waits for the splash: "Allright" is pressed for the player,
    // once the owner the splash names has been read.
    onceShown<Form10>([this](Form10* splash) {
      splashOwner = ownerOnTheServer(*splash);
      splash->Command1->click();
    });
    frame.MDIForm_Load();
    ASSERT_TRUE(comesTrue([this] { return made.count() > 0; }));
  }

  // A town of regime 1, a human player's, selected; it builds the types,
  // the first of which is returned.
  static int32_t aTownThatBuilds(std::initializer_list<const char*> names) {
    resetUnitTestGame(10, 10);
    addTestRegime(1);
    game.CurrentRegime = 1;
    ownTestHex(5, 5, kUrban, 1);
    game.HexPeople[5][5] = 1;
    game.HexPopulation[5][5] = 100;
    game.SelX = 5;
    game.SelY = 5;
    int32_t first = 0;
    for (const char* name : names) {
      const int32_t t = addTestType({.theater = 0, .typeClass = 1, .weight = 0, .movementCap = 0, .cost = 40});
      game.TypeName[t] = name;
      game.TypePeopleLiving[t][1] = 1;
      game.TypePeopleOwning[t][1] = 1;
      if (!first) first = t;
    }
    return first;
  }

  MDIForm1 frame;
  QSignalSpy made{&frame, &MDIForm1::gameWindowsMade};
  xcb_window_t splashOwner = 0;
  PlayerOnTheServer player;
};
