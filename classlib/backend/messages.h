// Window messages as the controls and components exchange them: the message record, the
// system's message numbers (WM_*, the control messages CM_*), mouse-key flags, virtual-key codes
// and the shift-state set that mouse and key handlers receive.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "classlib/rtl/types.h"

namespace korvan {

using UINT = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
// A window handle is an id in the application's window table; 0 is no window.
using HWND = std::intptr_t;

// WParam, LParam and Result are as wide as a pointer, so they can carry an address as well as
// packed words; LParam and Result are signed. Result stays 0 unless someone writes it.
struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

inline Word LoWord(std::uintptr_t v) { return static_cast<Word>(v & 0xFFFF); }
inline Word HiWord(std::uintptr_t v) { return static_cast<Word>((v >> 16) & 0xFFFF); }
inline LPARAM MakeLParam(Word lo, Word hi) {
  // Both halves are widened to unsigned 32 bits first, since shifting a high word of 0x8000 or
  // more as an int would reach the sign bit.
  return static_cast<LPARAM>(static_cast<std::uint32_t>(lo) | (static_cast<std::uint32_t>(hi) << 16));
}
// Mouse positions travel as two signed 16-bit halves of LParam.
inline LPARAM PointToLParam(TPoint p) {
  // Each coordinate is cut to 16 bits: (-1, 5) packs as 0x0005FFFF, while an x of 40000 comes back
  // as -25536.
  return MakeLParam(static_cast<Word>(static_cast<SmallInt>(p.x)), static_cast<Word>(static_cast<SmallInt>(p.y)));
}
inline TPoint LParamToPoint(LPARAM l) {
  auto u = static_cast<std::uintptr_t>(l);
  // The cast to SmallInt restores the sign; without it -1, stored as 0xFFFF, would read as 65535.
  return {static_cast<SmallInt>(LoWord(u)), static_cast<SmallInt>(HiWord(u))};
}

// Window messages.
constexpr UINT WM_NULL = 0x0000;
// The numbers match Win32, gaps included, so a message added here takes its Win32 number rather
// than the next free one.
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_CANCELMODE = 0x001F;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_GETMINMAXINFO = 0x0024;
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
constexpr UINT WM_COPYDATA = 0x004A;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_NCPAINT = 0x0085;
constexpr UINT WM_NCACTIVATE = 0x0086;
// The non-client mouse numbers lie 0x160 below their client-area twins: WM_NCLBUTTONDOWN 0x00A1
// pairs with WM_LBUTTONDOWN 0x0201. By Win32 custom their WParam holds a hit-test code, not key
// flags.
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONUP = 0x00A2;
constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
constexpr UINT WM_NCRBUTTONUP = 0x00A5;
constexpr UINT WM_NCRBUTTONDBLCLK = 0x00A6;
constexpr UINT WM_NCMBUTTONDOWN = 0x00A7;
constexpr UINT WM_NCMBUTTONUP = 0x00A8;
constexpr UINT WM_NCMBUTTONDBLCLK = 0x00A9;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
// Each SYS key message is its plain twin plus 4. Win32 uses them for keys pressed with Alt and for
// F10.
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
// Has the same value as WM_MOUSEMOVE and opens the range that WM_MOUSELAST closes, so it cannot
// label a case beside WM_MOUSEMOVE in one switch.
constexpr UINT WM_MOUSEFIRST = 0x0200;
constexpr UINT WM_MOUSEMOVE = 0x0200;
// Down, up and double-click follow each other for left, right and middle, the order of
// TMouseButton, so a button's down message is WM_LBUTTONDOWN + 3 * button: middle gives 0x0207.
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT WM_MOUSELAST = 0x020A;
constexpr UINT WM_CAPTURECHANGED = 0x0215;
constexpr UINT WM_USER = 0x0400;

// Control messages of the class library.
constexpr UINT CM_BASE = 0xB000;
// Counting from 0xB000 keeps these numbers clear of the WM_ messages above, which end at 0x0400.
constexpr UINT CM_ACTIVATE = CM_BASE + 0;
constexpr UINT CM_DEACTIVATE = CM_BASE + 1;
constexpr UINT CM_GOTFOCUS = CM_BASE + 2;
constexpr UINT CM_LOSTFOCUS = CM_BASE + 3;
constexpr UINT CM_CANCELMODE = CM_BASE + 4;
constexpr UINT CM_DIALOGKEY = CM_BASE + 5;
constexpr UINT CM_DIALOGCHAR = CM_BASE + 6;
constexpr UINT CM_FOCUSCHANGED = CM_BASE + 7;
constexpr UINT CM_PARENTFONTCHANGED = CM_BASE + 8;
constexpr UINT CM_PARENTCOLORCHANGED = CM_BASE + 9;
constexpr UINT CM_HITTEST = CM_BASE + 10;
constexpr UINT CM_VISIBLECHANGED = CM_BASE + 11;
constexpr UINT CM_ENABLEDCHANGED = CM_BASE + 12;
constexpr UINT CM_COLORCHANGED = CM_BASE + 13;
constexpr UINT CM_FONTCHANGED = CM_BASE + 14;
constexpr UINT CM_CURSORCHANGED = CM_BASE + 15;
// Offsets 16 and 17 are skipped, as are others further down, so these numbers cannot be walked as
// one unbroken range.
constexpr UINT CM_TEXTCHANGED = CM_BASE + 18;
constexpr UINT CM_MOUSEENTER = CM_BASE + 19;
constexpr UINT CM_MOUSELEAVE = CM_BASE + 20;
constexpr UINT CM_BUTTONPRESSED = CM_BASE + 24;
constexpr UINT CM_SHOWINGCHANGED = CM_BASE + 25;
constexpr UINT CM_ENTER = CM_BASE + 26;
constexpr UINT CM_EXIT = CM_BASE + 27;
constexpr UINT CM_RELEASE = CM_BASE + 33;
constexpr UINT CM_SHOWHINTCHANGED = CM_BASE + 34;
constexpr UINT CM_PARENTSHOWHINTCHANGED = CM_BASE + 35;
constexpr UINT CM_TABSTOPCHANGED = CM_BASE + 40;
constexpr UINT CM_CONTROLLISTCHANGE = CM_BASE + 44;
constexpr UINT CM_INVALIDATE = CM_BASE + 52;

// Key flags in WParam of the mouse messages.
constexpr WPARAM MK_LBUTTON = 0x0001;
// Each flag is a bit of its own and they combine, so test with & and not ==: the left button with
// Shift is 0x0005.
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

// WParam of WM_SIZE.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;

// Hit-test answers of WM_NCHITTEST.
constexpr LRESULT HTNOWHERE = 0;
constexpr LRESULT HTCLIENT = 1;
constexpr LRESULT HTCAPTION = 2;
// The two negative answers need a signed LRESULT. In Win32 this one passes the hit on to a window
// beneath.
constexpr LRESULT HTTRANSPARENT = -1;
constexpr LRESULT HTERROR = -2;
constexpr LRESULT HTSYSMENU = 3;
constexpr LRESULT HTMINBUTTON = 8;
constexpr LRESULT HTMAXBUTTON = 9;
// The eight sizing codes run in the same order as the WMSZ_ values, 9 higher: HTBOTTOMRIGHT is 17
// and WMSZ_BOTTOMRIGHT is 8.
constexpr LRESULT HTLEFT = 10;
constexpr LRESULT HTRIGHT = 11;
constexpr LRESULT HTTOP = 12;
constexpr LRESULT HTTOPLEFT = 13;
constexpr LRESULT HTTOPRIGHT = 14;
constexpr LRESULT HTBOTTOM = 15;
constexpr LRESULT HTBOTTOMLEFT = 16;
constexpr LRESULT HTBOTTOMRIGHT = 17;
constexpr LRESULT HTBORDER = 18;
constexpr LRESULT HTCLOSE = 20;
constexpr LRESULT HTHELP = 21;

// WParam of WM_SYSCOMMAND; the low four bits are free (SC_MOVE | HTCAPTION, SC_SIZE | WMSZ_*).
constexpr WPARAM SC_SIZE = 0xF000;
// Mask WParam with 0xFFF0 before comparing: SC_MOVE | HTCAPTION is 0xF012, which does not equal
// SC_MOVE.
constexpr WPARAM SC_MOVE = 0xF010;
constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_RESTORE = 0xF120;
constexpr WPARAM SC_CONTEXTHELP = 0xF180;

// The edge or corner a window is sized by.
constexpr int WMSZ_LEFT = 1;
constexpr int WMSZ_RIGHT = 2;
constexpr int WMSZ_TOP = 3;
constexpr int WMSZ_TOPLEFT = 4;
constexpr int WMSZ_TOPRIGHT = 5;
constexpr int WMSZ_BOTTOM = 6;
constexpr int WMSZ_BOTTOMLEFT = 7;
constexpr int WMSZ_BOTTOMRIGHT = 8;

// Virtual-key codes; letters and digits are their upper-case ASCII codes.
constexpr Word VK_LBUTTON = 0x01;
constexpr Word VK_RBUTTON = 0x02;
constexpr Word VK_CANCEL = 0x03;
constexpr Word VK_MBUTTON = 0x04;
constexpr Word VK_BACK = 0x08;
constexpr Word VK_TAB = 0x09;
constexpr Word VK_CLEAR = 0x0C;
constexpr Word VK_RETURN = 0x0D;
constexpr Word VK_SHIFT = 0x10;
constexpr Word VK_CONTROL = 0x11;
constexpr Word VK_MENU = 0x12;
constexpr Word VK_PAUSE = 0x13;
constexpr Word VK_CAPITAL = 0x14;
constexpr Word VK_ESCAPE = 0x1B;
constexpr Word VK_SPACE = 0x20;
// VK_PRIOR and VK_NEXT are Page Up and Page Down.
constexpr Word VK_PRIOR = 0x21;
constexpr Word VK_NEXT = 0x22;
constexpr Word VK_END = 0x23;
constexpr Word VK_HOME = 0x24;
constexpr Word VK_LEFT = 0x25;
constexpr Word VK_UP = 0x26;
constexpr Word VK_RIGHT = 0x27;
constexpr Word VK_DOWN = 0x28;
constexpr Word VK_SELECT = 0x29;
constexpr Word VK_PRINT = 0x2A;
constexpr Word VK_EXECUTE = 0x2B;
constexpr Word VK_SNAPSHOT = 0x2C;
constexpr Word VK_INSERT = 0x2D;
// 0x2E is also the ASCII full stop, so a key code must not be compared with a character from
// WM_CHAR.
constexpr Word VK_DELETE = 0x2E;
constexpr Word VK_HELP = 0x2F;
constexpr Word VK_LWIN = 0x5B;
constexpr Word VK_RWIN = 0x5C;
constexpr Word VK_APPS = 0x5D;
// The keypad digits are in sequence, so code - VK_NUMPAD0 gives the digit: 0x67 gives 7.
constexpr Word VK_NUMPAD0 = 0x60;
constexpr Word VK_NUMPAD1 = 0x61;
constexpr Word VK_NUMPAD2 = 0x62;
constexpr Word VK_NUMPAD3 = 0x63;
constexpr Word VK_NUMPAD4 = 0x64;
constexpr Word VK_NUMPAD5 = 0x65;
constexpr Word VK_NUMPAD6 = 0x66;
constexpr Word VK_NUMPAD7 = 0x67;
constexpr Word VK_NUMPAD8 = 0x68;
constexpr Word VK_NUMPAD9 = 0x69;
constexpr Word VK_MULTIPLY = 0x6A;
constexpr Word VK_ADD = 0x6B;
constexpr Word VK_SEPARATOR = 0x6C;
constexpr Word VK_SUBTRACT = 0x6D;
constexpr Word VK_DECIMAL = 0x6E;
constexpr Word VK_DIVIDE = 0x6F;
constexpr Word VK_F1 = 0x70;
constexpr Word VK_F2 = 0x71;
constexpr Word VK_F3 = 0x72;
constexpr Word VK_F4 = 0x73;
constexpr Word VK_F5 = 0x74;
constexpr Word VK_F6 = 0x75;
constexpr Word VK_F7 = 0x76;
constexpr Word VK_F8 = 0x77;
constexpr Word VK_F9 = 0x78;
constexpr Word VK_F10 = 0x79;
constexpr Word VK_F11 = 0x7A;
constexpr Word VK_F12 = 0x7B;
constexpr Word VK_NUMLOCK = 0x90;
constexpr Word VK_SCROLL = 0x91;

// Shift state of mouse and key events: keys and buttons held, and the double-click mark.
enum TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };

// A set of flags with one bit per enum value. {ssShift, ssLeft} sets bits 0 and 3, so Bits() gives
// 9.
class TShiftState {
 public:
  constexpr TShiftState() = default;
  // Not explicit, so a single flag can stand where a set is expected, as in shift + ssCtrl.
  constexpr TShiftState(TShiftStateFlag f) : FBits(Bit(f)) {}
  constexpr TShiftState(std::initializer_list<TShiftStateFlag> flags) {
    for (auto f : flags) FBits |= Bit(f);
  }
  constexpr bool Contains(TShiftStateFlag f) const { return (FBits & Bit(f)) != 0; }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr TShiftState& Include(TShiftStateFlag f) { FBits |= Bit(f); return *this; }
  constexpr TShiftState& Exclude(TShiftStateFlag f) { FBits &= ~Bit(f); return *this; }
  constexpr unsigned Bits() const { return FBits; }
  // The operators +, - and * are union, difference and intersection: {ssShift, ssLeft} - ssShift
  // leaves ssLeft.
  friend constexpr TShiftState operator+(TShiftState a, TShiftState b) { return FromBits(a.FBits | b.FBits); }
  friend constexpr TShiftState operator-(TShiftState a, TShiftState b) { return FromBits(a.FBits & ~b.FBits); }
  friend constexpr TShiftState operator*(TShiftState a, TShiftState b) { return FromBits(a.FBits & b.FBits); }
  friend constexpr bool operator==(TShiftState a, TShiftState b) = default;

 private:
  // Bit positions come from the enum order and differ from the MK_ values: ssLeft is 8 but
  // MK_LBUTTON is 1, so the two must be converted and not cast.
  static constexpr unsigned Bit(TShiftStateFlag f) { return 1u << static_cast<unsigned>(f); }
  static constexpr TShiftState FromBits(unsigned b) { TShiftState s; s.FBits = b; return s; }
  unsigned FBits = 0;
};

// These unscoped names share the namespace with the buttons of TMsgDlgBtn, so a new name must
// differ from both lists.
enum TMouseButton { mbLeft, mbRight, mbMiddle };

// The mouse-key flags of a message and the state of Alt give the shift state.
TShiftState KeysToShiftState(WPARAM keys);
// Among the MK_ flags above there is none for Alt or a double-click, so ssAlt and ssDouble have no
// flag to map to.
WPARAM ShiftStateToKeys(TShiftState shift);

}  // namespace korvan
