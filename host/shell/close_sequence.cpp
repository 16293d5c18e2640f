#include "shell/close_sequence.hpp"

#include <string>
#include <utility>

#include "shell/page_scripts.hpp"

namespace quorvel::shell {
namespace {

// How long the page may take to drain its input, and to answer a request or close, before it is
// closed all the same. A busy machine may need seconds; a page that hangs is given up on sooner,
// as soon as WebKit finds that it stopped answering.
constexpr guint kInputSettleMs = 10000;
constexpr guint kPageAnswerMs = 10000;

// The marker queued behind the user's keys: a key press that names no key and was not typed.
bool isInputMarker(const GdkEventKey* event) {
  return event->keyval == GDK_KEY_VoidSymbol && event->send_event && event->hardware_keycode == 0;
}

}  // namespace

CloseSequence::CloseSequence(GtkWindow* window, WebKitWebView* view, std::function<void()> closeNow)
    : window_(window),
      view_(view),
      closeNow_(std::move(closeNow)),
      cancellable_(g_cancellable_new()) {
  // WebKit gives a key the page left unhandled back to the window, which sees it before the view.
  keyHandler_ = g_signal_connect(window_, "key-press-event", G_CALLBACK(onKeyPress), this);
  responsiveHandler_ = g_signal_connect(view_, "notify::is-web-process-responsive",
                                        G_CALLBACK(onResponsiveness), this);
}

CloseSequence::~CloseSequence() {
  cancelTimer();
  g_cancellable_cancel(cancellable_);
  g_object_unref(cancellable_);
  if (keyHandler_ && GTK_IS_WINDOW(window_)) g_signal_handler_disconnect(window_, keyHandler_);
  if (responsiveHandler_ && WEBKIT_IS_WEB_VIEW(view_))
    g_signal_handler_disconnect(view_, responsiveHandler_);
}

void CloseSequence::request(bool ask) {
  switch (stage_) {
    case Stage::kIdle:
      ask_ = ask;
      stage_ = Stage::kSettlingInput;
      // Whatever the display server sent before the request (the last keys of a logout) is in
      // the toolkit's queue after one round trip, and is dispatched before the next step runs.
      gdk_display_sync(gtk_widget_get_display(GTK_WIDGET(window_)));
      startTimer(0, &CloseSequence::settleInput);
      return;
    case Stage::kSettlingInput:
    case Stage::kAskingPage:
      ask_ = ask_ && ask;
      return;
    case Stage::kPageClosing:
    case Stage::kClosed:
      return;
  }
}

void CloseSequence::pageClosed() {
  cancelTimer();
  stage_ = Stage::kClosed;
}

void CloseSequence::settleInput() {
  if (sendInputMarker())
    startTimer(kInputSettleMs, &CloseSequence::askPage);
  else
    askPage();
}

bool CloseSequence::sendInputMarker() {
  GdkWindow* target = gtk_widget_get_window(GTK_WIDGET(view_));
  // A native dialog that holds the keyboard would take the marker on its way back; the keys
  // typed before it opened have long reached the page.
  if (!target || gtk_grab_get_current()) return false;
  GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
  event->key.window = GDK_WINDOW(g_object_ref(target));
  event->key.send_event = TRUE;
  event->key.time = GDK_CURRENT_TIME;
  event->key.keyval = GDK_KEY_VoidSymbol;
  event->key.string = g_strdup("");
  GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(target));
  if (GdkDevice* keyboard = seat ? gdk_seat_get_keyboard(seat) : nullptr)
    gdk_event_set_device(event, keyboard);
  ++markersOut_;
  // Straight to the view, which queues it behind the keys it has not handed the page yet.
  gtk_widget_event(GTK_WIDGET(view_), event);
  gdk_event_free(event);
  return true;
}

gboolean CloseSequence::onKeyPress(GtkWidget*, GdkEventKey* event, gpointer data) {
  auto* self = static_cast<CloseSequence*>(data);
  if (!isInputMarker(event) || self->markersOut_ == 0) return FALSE;
  --self->markersOut_;
  if (self->stage_ == Stage::kSettlingInput && self->markersOut_ == 0) self->askPage();
  return TRUE;
}

void CloseSequence::onResponsiveness(GObject*, GParamSpec*, gpointer data) {
  auto* self = static_cast<CloseSequence*>(data);
  if (webkit_web_view_get_is_web_process_responsive(self->view_)) return;
  if (self->stage_ == Stage::kSettlingInput)
    self->askPage();
  else if (self->stage_ == Stage::kAskingPage || self->stage_ == Stage::kPageClosing)
    self->giveUpOnPage();
}

void CloseSequence::askPage() {
  cancelTimer();
  // A page that stopped answering writes nothing more.
  if (!webkit_web_view_get_is_web_process_responsive(view_)) {
    giveUpOnPage();
    return;
  }
  stage_ = Stage::kAskingPage;
  sentAsk_ = ask_;
  const std::string script = closeRequestScript(sentAsk_);
  webkit_web_view_evaluate_javascript(view_, script.c_str(), -1, nullptr, nullptr, cancellable_,
                                      onAnswered, this);
  startTimer(kPageAnswerMs, &CloseSequence::giveUpOnPage);
}

void CloseSequence::onAnswered(GObject* view, GAsyncResult* result, gpointer data) {
  GError* error = nullptr;
  JSCValue* value =
      webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
  const bool cancelled = error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
  const bool tookIt = value && jsc_value_is_boolean(value) && jsc_value_to_boolean(value);
  if (error) g_error_free(error);
  if (value) g_object_unref(value);
  // Cancelled: the sequence is gone with its window.
  if (!cancelled) static_cast<CloseSequence*>(data)->answered(tookIt);
}

void CloseSequence::answered(bool pageTookIt) {
  if (stage_ != Stage::kAskingPage) return;
  cancelTimer();
  if (!pageTookIt) {
    closeAsABrowserTab();
  } else if (sentAsk_ && !ask_) {
    // A request that cannot wait came while the page was handed one that may ask.
    askPage();
  } else if (!sentAsk_) {
    // The page writes and closes at once; should it not, it is closed all the same.
    stage_ = Stage::kPageClosing;
    startTimer(kPageAnswerMs, &CloseSequence::giveUpOnPage);
  } else {
    // The page closes the window when it is ready, or keeps it open when the user says so.
    stage_ = Stage::kIdle;
  }
}

void CloseSequence::closeAsABrowserTab() {
  stage_ = Stage::kPageClosing;
  webkit_web_view_try_close(view_);
  startTimer(kPageAnswerMs, &CloseSequence::giveUpOnPage);
}

void CloseSequence::giveUpOnPage() {
  if (stage_ == Stage::kClosed) return;
  cancelTimer();
  stage_ = Stage::kClosed;
  closeNow_();
}

void CloseSequence::startTimer(guint ms, void (CloseSequence::*then)()) {
  cancelTimer();
  onTimer_ = then;
  // Below the toolkit's events, like every step of the sequence.
  timer_ = g_timeout_add_full(
      G_PRIORITY_LOW, ms,
      +[](gpointer data) -> gboolean {
        auto* self = static_cast<CloseSequence*>(data);
        self->timer_ = 0;
        (self->*(self->onTimer_))();
        return G_SOURCE_REMOVE;
      },
      this, nullptr);
}

void CloseSequence::cancelTimer() {
  if (timer_ != 0) g_source_remove(std::exchange(timer_, 0));
}

}  // namespace quorvel::shell
