// The windowed back end: one frameless QWidget per form, showing the image the form composed.
#include "classlib/backend/qtbackend.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>

#include "classlib/backend/backend.h"
#include "classlib/backend/clipboard.h"
#include "classlib/backend/clock.h"
#include "classlib/backend/dialogs.h"
#include "classlib/backend/msgloop.h"
#include "classlib/backend/qtbackend_p.h"
#include "classlib/backend/tray.h"
#include "classlib/graphics/bitmap_p.h"
#include "classlib/graphics/qtruntime.h"

namespace korvan {

std::unique_ptr<TDialogService> MakeQtDialogs();  // qtdialogs.cpp

namespace {

// Shift, Ctrl and Alt alone are carried over; other Qt modifiers, such as the keypad flag, are
// dropped.
TShiftState Modifiers(Qt::KeyboardModifiers m) {
  TShiftState s;
  if (m & Qt::ShiftModifier) s.Include(ssShift);
  if (m & Qt::ControlModifier) s.Include(ssCtrl);
  if (m & Qt::AltModifier) s.Include(ssAlt);
  return s;
}

// Empty for further buttons, such as the side buttons of a mouse, and Button then drops the event.
std::optional<TMouseButton> ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return mbLeft;
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return std::nullopt;
  }
}

// The virtual-key code of a Qt key; 0 for keys without one.
Word VirtualKey(const QKeyEvent* e) {
  const int k = e->key();
  const bool keypad = e->modifiers() & Qt::KeypadModifier;
  // The keypad test must come before the plain digits, which have the same Qt key codes: 5 on the
  // keypad gives VK_NUMPAD0 + 5, 5 in the top row gives '5'.
  if (keypad && k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<Word>(VK_NUMPAD0 + (k - Qt::Key_0));
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<Word>('A' + (k - Qt::Key_A));
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<Word>('0' + (k - Qt::Key_0));
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<Word>(VK_F1 + (k - Qt::Key_F1));
  switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; the Shift itself travels in the modifiers, so both are one
    // key here.
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Clear: return VK_CLEAR;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Print: return VK_SNAPSHOT;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Help: return VK_HELP;
    case Qt::Key_Menu: return VK_APPS;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    case Qt::Key_Asterisk: return keypad ? VK_MULTIPLY : 0;
    // Off the keypad, plus gives the same code as the equal sign below; the keypad flag alone
    // tells the two plus keys apart.
    case Qt::Key_Plus: return keypad ? VK_ADD : 0xBB;
    case Qt::Key_Minus: return keypad ? VK_SUBTRACT : 0xBD;
    case Qt::Key_Slash: return keypad ? VK_DIVIDE : 0xBF;
    case Qt::Key_Period: return keypad ? VK_DECIMAL : 0xBE;
    case Qt::Key_Comma: return 0xBC;
    case Qt::Key_Semicolon: return 0xBA;
    case Qt::Key_Equal: return 0xBB;
    case Qt::Key_QuoteLeft: return 0xC0;
    case Qt::Key_BracketLeft: return 0xDB;
    case Qt::Key_Backslash: return 0xDC;
    case Qt::Key_BracketRight: return 0xDD;
    case Qt::Key_Apostrophe: return 0xDE;
    default: return 0;
  }
}

// Several numbers share a shape, such as -11 and -17. A number without a case, including 0 and
// positive ones, gives the arrow.
Qt::CursorShape ShapeOf(int cursor) {
  switch (cursor) {
    case -1: return Qt::BlankCursor;
    case -3: return Qt::CrossCursor;
    case -4: return Qt::IBeamCursor;
    case -6: return Qt::SizeBDiagCursor;
    case -7: return Qt::SizeVerCursor;
    case -8: return Qt::SizeFDiagCursor;
    case -9: return Qt::SizeHorCursor;
    case -10: return Qt::UpArrowCursor;
    case -11:
    case -17: return Qt::WaitCursor;
    case -12:
    case -16: return Qt::DragMoveCursor;
    case -13:
    case -18: return Qt::ForbiddenCursor;
    case -14: return Qt::SplitHCursor;
    case -15: return Qt::SplitVCursor;
    case -19: return Qt::BusyCursor;
    case -20: return Qt::WhatsThisCursor;
    case -21: return Qt::PointingHandCursor;
    case -22: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}

// A corner is the union of two edges. The empty set of the default is what StartDrag and
// FollowDrag take for a move.
Qt::Edges EdgesOf(int wmsz) {
  switch (wmsz) {
    case WMSZ_LEFT: return Qt::LeftEdge;
    case WMSZ_RIGHT: return Qt::RightEdge;
    case WMSZ_TOP: return Qt::TopEdge;
    case WMSZ_TOPLEFT: return Qt::TopEdge | Qt::LeftEdge;
    case WMSZ_TOPRIGHT: return Qt::TopEdge | Qt::RightEdge;
    case WMSZ_BOTTOM: return Qt::BottomEdge;
    case WMSZ_BOTTOMLEFT: return Qt::BottomEdge | Qt::LeftEdge;
    case WMSZ_BOTTOMRIGHT: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
  }
}

// Built from width and height because QRect's right() is inclusive: x 10 and width 100 give
// right() 109, not 110.
TRect RectOf(const QRect& r) { return Bounds(r.x(), r.y(), r.width(), r.height()); }

// A form's native window. Without a window manager that moves windows (a bare X server) the
// window follows the pointer itself during a system move or resize.
class TFormWindow : public QWidget {
 public:
  explicit TFormWindow(HWND form) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), FForm(form) {
    // Without tracking, Qt sends move events only while a button is held, and the form would miss
    // plain hovering.
    setMouseTracking(true);
    // This promises Qt that paintEvent covers every pixel, so nothing is erased beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
  }

  // The painting happens later, from Qt's event loop, so the image must own its pixels; Present
  // hands over a copy for that reason.
  void Show(const QImage& image) {
    FImage = image;
    update();
  }

  // Sets the geometry without reporting it back as a move by the window system.
  void Place(const QRect& r) {
    // A visible window gets its move and resize events during setGeometry, and Report stays silent
    // while the flag is set.
    FPlacing = true;
    setGeometry(r);
    FPlacing = false;
  }

  // Remembers pointer and geometry at the start. FollowDrag works from these on each move and not
  // from the previous step, so a window stopped at its smallest size picks the pointer up again at
  // the right place.
  void BeginOwnDrag(Qt::Edges edges) {
    FDragging = true;
    FDragEdges = edges;
    FDragStart = QCursor::pos();
    FDragGeometry = geometry();
  }

  // In screen coordinates, with Right and Bottom exclusive; empty when the pointer is free.
  std::optional<TRect> Clip;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The grey shows wherever the window is larger than the last image, for instance after it has
    // grown and before the next Present.
    p.fillRect(rect(), QColor(192, 192, 192));
    p.drawImage(0, 0, FImage);
  }

  void mousePressEvent(QMouseEvent* e) override { Button(e, maPress); }
  // Qt sends this event in place of the second press of a double click. Passing it on as a press
  // keeps every release paired with one.
  void mouseDoubleClickEvent(QMouseEvent* e) override { Button(e, maPress); }
  void mouseReleaseEvent(QMouseEvent* e) override {
    // This release ends the window's own drag and is kept from the form; ReleaseMissedButtons
    // makes up for it on the next move.
    if (FDragging && e->button() == Qt::LeftButton) {
      FDragging = false;
      return;
    }
    Button(e, maRelease);
  }

  void mouseMoveEvent(QMouseEvent* e) override {
    if (FDragging) {
      FollowDrag(e->globalPosition().toPoint());
      return;
    }
    QPoint local = e->position().toPoint();
    // Comes before the move is delivered, so that the controls don't take the move for a drag with
    // a button still held.
    ReleaseMissedButtons(e);
    if (Clip) {
      // Confinement: the pointer is put back inside the rectangle.
      const QPoint g = e->globalPosition().toPoint();
      // With Left 100 and Right 200, a pointer at x 250 is put back to 199, the last column
      // inside. Setting the position only when it differs keeps the correction from causing moves
      // without end.
      const QPoint c(std::clamp(g.x(), Clip->Left, Clip->Right - 1), std::clamp(g.y(), Clip->Top, Clip->Bottom - 1));
      if (c != g) QCursor::setPos(c);
    }
    DeliverMouse(FForm, maMove, mbLeft, Modifiers(e->modifiers()), {local.x(), local.y()});
  }

  void wheelEvent(QWheelEvent* e) override {
    // Only vertical turning counts; a purely horizontal scroll has y 0 and is dropped.
    const int delta = e->angleDelta().y();
    if (delta == 0) return;
    const QPoint p = e->position().toPoint();
    DeliverMouse(FForm, maWheel, mbLeft, Modifiers(e->modifiers()), {p.x(), p.y()}, delta);
  }

  void keyPressEvent(QKeyEvent* e) override {
    const TShiftState mods = Modifiers(e->modifiers());
    // The key goes first and its characters after it. The two are independent: a key without a
    // virtual-key code can still deliver text, and an arrow key delivers no character.
    if (Word vk = VirtualKey(e)) DeliverKey(FForm, true, vk, mods);
    // UCS-4 keeps a character outside the basic plane whole, where UTF-16 would deliver two
    // halves. 0x7F is the DEL control character, which is not text to insert.
    for (char32_t ch : e->text().toUcs4())
      if (ch != 0x7F) DeliverChar(FForm, static_cast<unsigned>(ch));
  }

  void keyReleaseEvent(QKeyEvent* e) override {
    if (e->isAutoRepeat()) return;  // held keys repeat their key-down only
    if (Word vk = VirtualKey(e)) DeliverKey(FForm, false, vk, Modifiers(e->modifiers()));
  }

  // Tab is a key like the others; the forms move the focus themselves.
  bool focusNextPrevChild(bool) override { return false; }

  void closeEvent(QCloseEvent* e) override {
    e->ignore();  // the form decides (OnCloseQuery, OnClose)
    DeliverCloseRequest(FForm);
  }

  void moveEvent(QMoveEvent*) override { Report(); }
  void resizeEvent(QResizeEvent*) override { Report(); }

  void changeEvent(QEvent* e) override {
    // Qt sends this both on gaining and on losing activation, so the current state is asked for.
    if (e->type() == QEvent::ActivationChange) DeliverActivation(FForm, isActiveWindow());
    QWidget::changeEvent(e);
  }

 private:
  void Button(QMouseEvent* e, TMouseAction action) {
    auto b = ButtonOf(e->button());
    if (!b) return;
    const QPoint p = e->position().toPoint();
    DeliverMouse(FForm, action, *b, Modifiers(e->modifiers()), {p.x(), p.y()});
  }

  // A release the window system kept (it ended a system move or resize) is delivered late,
  // so no button stays held for the controls.
  void ReleaseMissedButtons(QMouseEvent* e) {
    // The three arrays run in parallel: entry i names the same button for Qt, for the forms and
    // for GetKeyState. A release goes out when GetKeyState still has the button down but Qt's
    // current buttons lack it.
    static const Qt::MouseButton kQt[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    static const TMouseButton kOurs[] = {mbLeft, mbRight, mbMiddle};
    static const Word kKeys[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    const QPoint p = e->position().toPoint();
    for (int i = 0; i < 3; ++i)
      if (GetKeyState(kKeys[i]) < 0 && !(e->buttons() & kQt[i]))
        DeliverMouse(FForm, maRelease, kOurs[i], Modifiers(e->modifiers()), {p.x(), p.y()});
  }

  // Passes on moves and resizes that come from outside; those made by Place and those of a hidden
  // window are left out.
  void Report() {
    if (!FPlacing && isVisible()) DeliverBoundsChanged(FForm, RectOf(geometry()));
  }

  // Doesn't move the widget itself; the new bounds go to the form alone.
  void FollowDrag(QPoint now) {
    const QPoint d = now - FDragStart;
    QRect r = FDragGeometry;
    if (FDragEdges == Qt::Edges()) {
      r.translate(d);
    } else {
      // The dragged edge stops 20 short of the opposite one, which stays put. With left 100,
      // right() 199 and a pull of 90, left becomes min(190, 179) = 179; as right() is inclusive,
      // the window stays 21 pixels wide. A corner passes two of these four tests.
      if (FDragEdges & Qt::LeftEdge) r.setLeft(std::min(r.left() + d.x(), r.right() - 20));
      if (FDragEdges & Qt::RightEdge) r.setRight(std::max(r.right() + d.x(), r.left() + 20));
      if (FDragEdges & Qt::TopEdge) r.setTop(std::min(r.top() + d.y(), r.bottom() - 20));
      if (FDragEdges & Qt::BottomEdge) r.setBottom(std::max(r.bottom() + d.y(), r.top() + 20));
    }
    DeliverBoundsChanged(FForm, RectOf(r));
  }

  HWND FForm;
  QImage FImage;
  bool FPlacing = false;
  bool FDragging = false;
  // Empty during a move; otherwise the edges that follow the pointer.
  Qt::Edges FDragEdges;
  QPoint FDragStart;
  QRect FDragGeometry;
};

class TQtClipboard : public TClipboardStore {
 public:
  void SetText(const std::string& text) override { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }
  std::optional<std::string> Text() const override {
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    // Empty means that the clipboard holds no text at all, which differs from holding an empty
    // string.
    if (!m || !m->hasText()) return std::nullopt;
    return m->text().toStdString();
  }
  void SetImage(const TBitmap& bitmap) override { QGuiApplication::clipboard()->setImage(ImageOf(bitmap)); }
  bool Image(TBitmap& bitmap) const override {
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull()) return false;
    // The bitmap takes the new size before its pixels are replaced. The conversion brings any
    // clipboard format to the 32-bit layout that Present uses as well.
    bitmap.SetSize(image.width(), image.height());
    ImageOf(bitmap) = image.convertToFormat(QImage::Format_RGB32);
    return true;
  }
  bool HasImage() const override {
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    return m && m->hasImage();
  }
  void Clear() override { QGuiApplication::clipboard()->clear(); }
};

class TQtBackend;
// Set by the constructor and cleared by the destructor, so the free functions below can reach the
// back end and tell whether it exists.
TQtBackend* gActive = nullptr;

// Owns one TFormWindow per form id and turns the library's calls into Qt calls on it. An id
// without a window is no error: the call then has no effect on any window, except that
// SetNativeCapture still ends the grab in force.
class TQtBackend : public TBackend {
 public:
  TQtBackend() { gActive = this; }
  ~TQtBackend() override {
    gActive = nullptr;
    for (auto& [h, w] : FWindows) delete w;
  }

  void CreateNativeWindow(HWND form) override {
    if (!FWindows.count(form)) FWindows[form] = new TFormWindow(form);
  }

  void DestroyNativeWindow(HWND form) override {
    auto it = FWindows.find(form);
    if (it == FWindows.end()) return;
    TFormWindow* w = it->second;
    // Leaves the map and the two plain pointers at once, since the widget itself lives on until
    // Qt's event loop deletes it; no later call can then find it.
    FWindows.erase(it);
    if (FGrab == w) FGrab = nullptr;
    if (FLastShown == w) FLastShown = nullptr;
    w->hide();
    w->deleteLater();  // the form may die inside one of the window's own event handlers
  }

  void ShowNativeWindow(HWND form, bool visible) override {
    TFormWindow* w = Find(form);
    if (!w) return;
    if (visible) {
      w->show();
      w->raise();
      // The attribute marks a pop-up. It takes no activation and isn't remembered, so DialogParent
      // won't fall back on a hint window.
      if (!w->testAttribute(Qt::WA_ShowWithoutActivating)) {
        w->activateWindow();
        FLastShown = w;
      }
    } else {
      w->hide();
    }
  }

  void SetNativeTitle(HWND form, const std::string& title) override {
    if (TFormWindow* w = Find(form)) w->setWindowTitle(QString::fromStdString(title));
  }

  void SetNativeBounds(HWND form, const TRect& r) override {
    // An empty rectangle still gives a window of one pixel by one.
    if (TFormWindow* w = Find(form)) w->Place(QRect(r.Left, r.Top, std::max(1, r.Width()), std::max(1, r.Height())));
  }

  void Present(HWND form, const TPixelView& v) override {
    TFormWindow* w = Find(form);
    if (!w || !v.Bits) return;
    // Stride counts pixels and QImage wants bytes: a stride of 104 gives 416. The view only
    // borrows the form's memory, hence the copy for the later paint.
    QImage view(reinterpret_cast<const uchar*>(v.Bits), v.Width, v.Height, v.Stride * 4, QImage::Format_RGB32);
    w->Show(view.copy());
  }

  void SetNativeCapture(HWND form) override {
    // The old grab ends first in every case, so a call with form 0 is a plain release.
    if (FGrab) {
      FGrab->releaseMouse();
      FGrab = nullptr;
    }
    // While a button is held the window system's own grab already follows the pointer.
    if (form && QGuiApplication::mouseButtons() == Qt::NoButton)
      if ((FGrab = Find(form))) FGrab->grabMouse();
  }

  void SetNativeCursor(int cursor) override {
    const Qt::CursorShape shape = ShapeOf(cursor);
    // Reaches the windows that exist at the time of the call, whichever of them the pointer is
    // over.
    for (auto& [h, w] : FWindows) w->setCursor(shape);
  }

  void ConfineCursor(const TRect* r) override {
    for (auto& [h, w] : FWindows) w->Clip = r ? std::optional<TRect>(*r) : std::nullopt;
  }

  void WaitForEvents(int timeoutMs) override {
    // Zero polls: pending events are handled and the call returns.
    if (timeoutMs == 0) {
      QCoreApplication::processEvents(QEventLoop::AllEvents);
      return;
    }
    // The timer has no handler; its timeout is merely an event that ends the wait below. With a
    // negative timeout it isn't started, and the wait lasts until some other event or Wake.
    QTimer limit;
    limit.setSingleShot(true);
    if (timeoutMs > 0) limit.start(timeoutMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }

  void Wake() override {
    // PostMessage calls this from any thread, so the dispatcher is that of the application's
    // thread, not the caller's. Before a QApplication exists there is nothing to wake.
    if (auto* app = QCoreApplication::instance())
      if (auto* d = QAbstractEventDispatcher::instance(app->thread())) d->wakeUp();
  }

  TSize ScreenSize() const override {
    if (QScreen* s = QGuiApplication::primaryScreen()) return {s->size().width(), s->size().height()};
    return TBackend::ScreenSize();
  }

  void StartSystemMove(HWND form) override { StartDrag(form, {}); }
  void StartSystemResize(HWND form, int edge) override { StartDrag(form, EdgesOf(edge)); }

  void SetNativeMinimized(HWND form, bool minimized) override {
    if (TFormWindow* w = Find(form)) {
      if (minimized)
        w->showMinimized();
      else if (w->isMinimized())
        w->showNormal();
    }
  }

  void SetNativePopup(HWND form, bool popup) override {
    TFormWindow* w = Find(form);
    if (!w || !popup) return;
    // Changing the flags hides a window that is already shown, so this belongs before
    // ShowNativeWindow. The attribute set next is also the mark by which other methods recognize a
    // pop-up.
    w->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setFocusPolicy(Qt::NoFocus);
  }

  void SetNativeStayOnTop(HWND form, bool onTop) override {
    TFormWindow* w = Find(form);
    if (!w || w->testAttribute(Qt::WA_ShowWithoutActivating)) return;  // pop-ups stay on top
    // Without this test a call that changes nothing would still hide and show the window again.
    if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    // Both states must be read before the flag changes, as hiding the window loses them.
    const bool shown = w->isVisible(), active = w->isActiveWindow();
    w->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);  // hides a shown window
    if (!shown) return;
    w->show();
    if (active) w->activateWindow();
  }

  TFormWindow* Find(HWND form) const {
    auto it = FWindows.find(form);
    return it == FWindows.end() ? nullptr : it->second;
  }

  QWidget* DialogParent() const {
    for (auto& [h, w] : FWindows)
      if (w->isActiveWindow()) return w;
    // The last one shown may have been hidden since, and a hidden window is no use as a parent.
    return FLastShown && FLastShown->isVisible() ? FLastShown : nullptr;
  }

 private:
  void StartDrag(HWND form, Qt::Edges edges) {
    TFormWindow* w = Find(form);
    // There is no native handle until the window has first been created on the screen.
    if (!w || !w->windowHandle()) return;
    // The window system is asked first; it answers false when it can't do the move or resize, and
    // the window then follows the pointer itself.
    const bool handled = edges == Qt::Edges() ? w->windowHandle()->startSystemMove()
                                              : w->windowHandle()->startSystemResize(edges);
    if (!handled) w->BeginOwnDrag(edges);
  }

  std::map<HWND, TFormWindow*> FWindows;
  // FGrab and FLastShown point into FWindows without owning; DestroyNativeWindow clears them.
  TFormWindow* FGrab = nullptr;
  TFormWindow* FLastShown = nullptr;
};

bool Is(const char* name, const char* value) {
  const char* v = std::getenv(name);
  return v && std::strcmp(v, value) == 0;
}

// A variable that is set but empty counts as missing.
bool HasEnv(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

}  // namespace

bool QtDisplayAvailable() {
  // Tested first, since an explicit platform choice outweighs a display that is present. Only the
  // environment is read; no connection is tried.
  if (Is("QT_QPA_PLATFORM", "offscreen") || Is("QT_QPA_PLATFORM", "minimal")) return false;
  return HasEnv("DISPLAY") || HasEnv("WAYLAND_DISPLAY");
}

void UseQtBackend() {
  if (gActive) return;
  // The application object must exist before any widget, clipboard or tray is used, so this comes
  // ahead of the rest.
  EnsureQtApplication();
  // Otherwise Qt would ask its event loop to quit when the last window closes, though ending the
  // program is the library's decision.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  UseRealClock();
  SetBackend(std::make_unique<TQtBackend>());
  SetDialogService(MakeQtDialogs());
  SetClipboardStore(std::make_unique<TQtClipboard>());
  SetSystemTray(MakeQtSystemTray());
}

bool QtBackendActive() { return gActive != nullptr; }

namespace qtbackend {

QWidget* NativeWidget(HWND form) { return gActive ? gActive->Find(form) : nullptr; }

QWidget* DialogParent() { return gActive ? gActive->DialogParent() : nullptr; }

// exec runs Qt's own loop and doesn't return until the dialog closes, so the program's loop stands
// still meanwhile. The timer runs a loop pass every 10 ms in its place and stops when it goes out
// of scope. Handlers may therefore run while the dialog's caller is still waiting.
int ExecKeepingTimers(QDialog& dialog) {
  QTimer pass;
  QObject::connect(&pass, &QTimer::timeout, [] { RunLoopPass(); });
  pass.start(10);
  return dialog.exec();
}

}  // namespace qtbackend

}  // namespace korvan
