#pragma once
// How the window closes without losing what the user typed last.
//
// WebKit hands key presses to the page one at a time, each after the page has handled the one
// before; a close request (an accelerator, the window manager's close, a signal) is seen at once.
// So the request first takes in what the display server sent before it (one round trip), then
// waits until WebKit has handed the page every key pressed before it: a key event that no
// keyboard sends is queued behind them, and comes back unhandled. Then the page is
// asked through its bridge: a page that took closing over writes what it holds and closes the
// window itself once WebKit's network process has taken the write, asking the user first where
// the project would be lost. Any other page is closed
// as a browser closes a tab: its beforeunload and pagehide handlers run first. A page that stops
// answering (WebKit says so after a few seconds) is closed all the same.
#include <gtk/gtk.h>

#include <functional>

#include "shell/webkit_compat.hpp"

namespace quorvel::shell {

class CloseSequence {
 public:
  /// `closeNow` takes the window away; it is called at most once, when the page does not answer.
  CloseSequence(GtkWindow* window, WebKitWebView* view, std::function<void()> closeNow);
  ~CloseSequence();
  CloseSequence(const CloseSequence&) = delete;
  CloseSequence& operator=(const CloseSequence&) = delete;

  /// A request to close. `ask` is false when no one can answer a question (the session ends): the
  /// page then writes and closes without one. A request while one is under way joins it.
  void request(bool ask);

  /// The page closed the window (its "close" signal): nothing more to do.
  void pageClosed();

 private:
  enum class Stage { kIdle, kSettlingInput, kAskingPage, kPageClosing, kClosed };

  static gboolean onKeyPress(GtkWidget*, GdkEventKey* event, gpointer self);
  static void onAnswered(GObject* view, GAsyncResult* result, gpointer self);
  static void onResponsiveness(GObject*, GParamSpec*, gpointer self);
  void settleInput();
  bool sendInputMarker();
  void askPage();
  void answered(bool pageTookIt);
  void closeAsABrowserTab();
  void giveUpOnPage();
  void startTimer(guint ms, void (CloseSequence::*then)());
  void cancelTimer();

  GtkWindow* window_;
  WebKitWebView* view_;
  std::function<void()> closeNow_;
  GCancellable* cancellable_;
  gulong keyHandler_ = 0;
  gulong responsiveHandler_ = 0;
  Stage stage_ = Stage::kIdle;
  bool ask_ = true;      // the request as it stands (a later one that cannot wait wins)
  bool sentAsk_ = true;  // the request the page was last handed
  int markersOut_ = 0;   // input markers sent and not yet back
  guint timer_ = 0;
  void (CloseSequence::*onTimer_)() = nullptr;
};

}  // namespace quorvel::shell
