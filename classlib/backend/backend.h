// The back end under the controls: what a top-level form needs from a window system (a native
// window showing the composed image, title and bounds, capture and cursor, an event loop) and
// the one path by which mouse and key input reaches the forms. The headless back end is the
// default; a real-window back end plugs in through SetBackend.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "classlib/backend/messages.h"

namespace korvan {

// A view of 32-bit pixels ($AARRGGBB words), Stride in pixels.
struct TPixelView {
  const std::uint32_t* Bits = nullptr;
  int Width = 0;
  int Height = 0;
  int Stride = 0;
};

class TBackend {
 public:
  virtual ~TBackend() = default;
  virtual void CreateNativeWindow(HWND form) = 0;
  virtual void DestroyNativeWindow(HWND form) = 0;
  virtual void ShowNativeWindow(HWND form, bool visible) = 0;
  virtual void SetNativeTitle(HWND form, const std::string& title) = 0;
  virtual void SetNativeBounds(HWND form, const TRect& screenRect) = 0;
  // Shows the form's composed image (whole window, frame included).
  virtual void Present(HWND form, const TPixelView& image) = 0;
  // False when nothing is shown, so the loop need not compose images for Present.
  virtual bool PresentsImages() const { return true; }
  virtual void SetNativeCapture(HWND form) = 0;  // 0 releases
  virtual void SetNativeCursor(int cursor) = 0;
  virtual void ConfineCursor(const TRect* screenRect) = 0;  // nullptr frees
  // Waits for native events or a wake-up, at most timeoutMs (-1 = no limit).
  virtual void WaitForEvents(int timeoutMs) = 0;
  // Ends a wait from any thread.
  virtual void Wake() = 0;
  // The display's size in pixels.
  virtual TSize ScreenSize() const { return {1280, 1024}; }
  // Hands a move or a resize by edge (WMSZ_*) to the window system while the button is held.
  virtual void StartSystemMove(HWND form) {}
  virtual void StartSystemResize(HWND form, int edge) {}
  // Minimised or not (the form sizes itself when maximised).
  virtual void SetNativeMinimized(HWND form, bool minimized) {}
  // A pop-up (hint) window: no activation, no task-bar entry, above the others.
  virtual void SetNativePopup(HWND form, bool popup) {}
  // Kept above the other windows (a stay-on-top form) or not.
  virtual void SetNativeStayOnTop(HWND form, bool onTop) {}
};

// Runs everything without a display; records what a window would show.
class THeadlessBackend : public TBackend {
 public:
  THeadlessBackend();
  ~THeadlessBackend() override;
  void CreateNativeWindow(HWND form) override;
  void DestroyNativeWindow(HWND form) override;
  void ShowNativeWindow(HWND form, bool visible) override;
  void SetNativeTitle(HWND form, const std::string& title) override;
  void SetNativeBounds(HWND form, const TRect& screenRect) override;
  void Present(HWND form, const TPixelView& image) override;
  bool PresentsImages() const override { return false; }
  void SetNativeCapture(HWND form) override;
  void SetNativeCursor(int cursor) override;
  void ConfineCursor(const TRect* screenRect) override;
  void WaitForEvents(int timeoutMs) override;
  void Wake() override;

  void StartSystemMove(HWND form) override;
  void StartSystemResize(HWND form, int edge) override;

  bool IsNativeVisible(HWND form) const;
  std::string NativeTitle(HWND form) const;
  int PresentCount(HWND form) const;
  // What a window system was last asked: moves counted, the edge of the last resize (0: none).
  int SystemMoveCount(HWND form) const;
  int SystemResizeEdge(HWND form) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> FImpl;
};

TBackend& Backend();
// Installs a back end (nullptr restores the headless one).
void SetBackend(std::unique_ptr<TBackend> backend);

// Receiver of input, installed by the controls layer. Coordinates are window coordinates of
// the top-level form (its composed image); shift states are complete (keys and buttons held).
enum TMouseAction { maMove, maPress, maRelease, maWheel };

class TInputSink {
 public:
  virtual ~TInputSink() = default;
  virtual void MouseInput(HWND form, TMouseAction action, TMouseButton button, TShiftState shift,
                          TPoint pos, int wheelDelta) = 0;
  virtual void KeyInput(HWND form, bool down, Word key, TShiftState shift) = 0;
  virtual void CharInput(HWND form, unsigned code) = 0;
  virtual void CloseRequest(HWND form) = 0;
  // The window system moved or sized the window (screen coordinates, frame included).
  virtual void BoundsChanged(HWND form, const TRect& screenRect) {}
  // The window system gave the window the focus or took it away.
  virtual void ActivationChanged(HWND form, bool active) {}
};

void SetInputSink(TInputSink* sink);

// The one input path, used by real windows and by the tests' input simulation. modifiers
// names the keys held (ssShift, ssAlt, ssCtrl); the buttons held are tracked here.
void DeliverMouse(HWND form, TMouseAction action, TMouseButton button, TShiftState modifiers,
                  TPoint pos, int wheelDelta = 0);
void DeliverKey(HWND form, bool down, Word key, TShiftState modifiers);
void DeliverChar(HWND form, unsigned code);
void DeliverCloseRequest(HWND form);
void DeliverBoundsChanged(HWND form, const TRect& screenRect);
void DeliverActivation(HWND form, bool active);

// State of a key or mouse button as the last delivered input left it: negative when down.
SmallInt GetKeyState(int virtKey);
// Forgets all keys and buttons held (tests between cases).
void ResetInputState();

// Mouse capture by window (the controls layer also tracks captured windowless controls).
HWND SetCapture(HWND window);  // returns the previous capture
bool ReleaseCapture();
HWND GetCapture();

// Cursor confinement in screen coordinates; input is clamped to the rectangle.
bool ClipCursor(const TRect* rect);
// True and the rectangle while the cursor is confined.
bool GetClipCursor(TRect& rect);
TPoint ClampToCursorClip(TPoint screenPos);

// Last known cursor position in screen coordinates.
bool GetCursorPos(TPoint& pos);
void NoteCursorPos(TPoint screenPos);

}  // namespace korvan
