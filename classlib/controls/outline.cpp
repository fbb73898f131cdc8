/*
 * Keeps a tree of text nodes and shows its open part as a scrolling, indented list. The nodes own
 * their children, while the control holds two flat lists of plain pointers into the tree: one of
 * all nodes in tree order, whose positions are the item indexes, and one of the rows now shown.
 * Each change to the tree's structure, an open state or the size ends in Reindex, which rebuilds
 * both lists, the scroll bar and the top row. Painting, hit testing and the keyboard then read
 * those lists, so a node pointer or index kept across a change may no longer fit.
 */
#include "classlib/controls/outline.h"

#include <algorithm>
#include <cctype>

#include "classlib/components/registry.h"
#include "classlib/controls/controls_p.h"
#include "classlib/controls/stdctrls_p.h"

namespace korvan {

using namespace stdctrls_detail;

namespace {

// Pixels per tree level. Paint and the box test in MouseDown both build their columns from it, so
// the two must keep the same formula.
constexpr int kIndent = 18;
// Reindex and ListRect both take this off each side for bsSingle; if they differed, the bar and
// the rows would disagree about the list area.
constexpr int kBorder = 2;

// The stock pictures: a closed folder, an open folder and a sheet, on the transparent olive.
std::unique_ptr<TBitmap> StockPicture(int kind) {
  // Kind 0 is the closed folder, 1 the open folder and 2 the sheet, the same order as FPictures.
  // The bottom left pixel must stay olive, because Paint reads the transparent colour from there.
  auto b = std::make_unique<TBitmap>(16, 16);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(clOlive);
  c->FillRect(Rect(0, 0, 16, 16));
  c->Brush()->SetColor(clBlack);
  if (kind == 2) {
    c->FrameRect(Rect(3, 1, 13, 15));
    c->Brush()->SetColor(clWhite);
    c->FillRect(Rect(4, 2, 12, 14));
    c->Brush()->SetColor(clGray);
    // Lines of text on the sheet, one pixel high at y = 4, 6, 8, 10 and 12.
    for (int y = 4; y < 13; y += 2) c->FillRect(Rect(5, y, 11, y + 1));
    return b;
  }
  c->FrameRect(Rect(1, 4, 15, 14));
  c->FillRect(Rect(2, 3, 7, 4));
  c->Brush()->SetColor(clYellow);
  c->FillRect(Rect(2, 5, 14, 13));
  if (kind == 1) {
    c->Brush()->SetColor(clOlive);
    // The open folder is the closed one with its lower part wiped back to olive, then redrawn one
    // pixel to the right below a black edge.
    c->FillRect(Rect(2, 8, 14, 13));
    c->Brush()->SetColor(clBlack);
    c->FillRect(Rect(3, 8, 15, 9));
    c->Brush()->SetColor(clYellow);
    c->FillRect(Rect(3, 9, 14, 13));
  }
  return b;
}

}  // namespace

// ---- TOutlineNode ------------------------------------------------------------------------

TOutlineNode::TOutlineNode(TCustomOutline* Outline, TOutlineNode* Parent, const std::string& Text, void* Data)
    : FOutline(Outline), FParent(Parent), FText(Text), FData(Data) {}

TOutlineNode::~TOutlineNode() = default;

void TOutlineNode::SetText(const std::string& v) {
  FText = v;
  FOutline->Invalidate();
}

void TOutlineNode::SetExpanded(bool v) {
  // The root has no parent, so it can't be closed through here. An unchanged state also ends here,
  // without a reindex or an event, which lets callers repeat Expand or Collapse freely.
  if (v == FExpanded || !FParent) return;
  FExpanded = v;
  FOutline->NodeExpandedChanged(this);
}

void TOutlineNode::FullExpand() {
  // The node opens before its children, so OnExpand runs from the top down; FullCollapse goes the
  // other way, children first.
  Expand();
  for (auto& c : FChildren) c->FullExpand();
}

void TOutlineNode::FullCollapse() {
  for (auto& c : FChildren) c->FullCollapse();
  Collapse();
}

int TOutlineNode::Level() const {
  int n = 0;
  // Counts the parents: the hidden root gives 0, a top level item 1 and its child 2.
  for (const TOutlineNode* p = FParent; p; p = p->FParent) ++n;
  return n;
}

int TOutlineNode::Index() const {
  const auto& all = FOutline->FAll;
  // A linear search of the outline's flat list, so the result is right only once Reindex has run
  // after a change, and calling it in a loop costs items times calls. A node not in the list gives
  // -1.
  auto it = std::find(all.begin(), all.end(), this);
  return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

bool TOutlineNode::IsVisible() const {
  // Stops short of the root, which is never shown itself. Only the open state of the parents
  // counts: a row scrolled out of the list still passes.
  for (const TOutlineNode* p = FParent; p && p->FParent; p = p->FParent)
    if (!p->FExpanded) return false;
  // With no closed parent found, any node but the root counts as visible.
  return FParent != nullptr;
}

std::string TOutlineNode::FullPath() const {
  // Ends at the top level, so the root's empty text adds no leading separator. With the default
  // separator, C under B under A gives A\B\C.
  if (!FParent || !FParent->FParent) return FText;
  return FParent->FullPath() + FOutline->ItemSeparator() + FText;
}

int TOutlineNode::getFirstChild() const { return FChildren.empty() ? -1 : FChildren.front()->Index(); }
int TOutlineNode::getLastChild() const { return FChildren.empty() ? -1 : FChildren.back()->Index(); }

int TOutlineNode::GetNextChild(int ChildIndex) const {
  // Stops one short of the end, so the last child gives -1, as does an index that belongs to no
  // child of this node. Grandchildren are not searched.
  for (std::size_t i = 0; i + 1 < FChildren.size(); ++i)
    if (FChildren[i]->Index() == ChildIndex) return FChildren[i + 1]->Index();
  return -1;
}

int TOutlineNode::GetPrevChild(int ChildIndex) const {
  // Starts at the second child, so asking for the one before the first child gives -1.
  for (std::size_t i = 1; i < FChildren.size(); ++i)
    if (FChildren[i]->Index() == ChildIndex) return FChildren[i - 1]->Index();
  return -1;
}

// ---- TCustomOutline ----------------------------------------------------------------------

KORVAN_PUBLISHED(TCustomOutline) {}

KORVAN_PUBLISHED(TOutline) {
  // The defaults passed below equal the field initialisers in the class; change both together.
  PublishAlign(p);
  p.Enum("BorderStyle", &TOutline::BorderStyle, &TOutline::SetBorderStyle, bsSingle);
  PublishLook(p, clWindow, false);
  p.Int("ItemHeight", &TOutline::ItemHeight, &TOutline::SetItemHeight, 16);
  p.String("ItemSeparator", &TOutline::ItemSeparator, &TOutline::SetItemSeparator, "\\");
  p.Set("Options", &TOutline::Options, &TOutline::SetOptions, TOutlineOptions{ooDrawTreeRoot, ooDrawFocusRect});
  p.Enum("OutlineStyle", &TOutline::OutlineStyle, &TOutline::SetOutlineStyle, osTreePictureText);
  p.Enum("ScrollBars", &TOutline::ScrollBars, &TOutline::SetScrollBars, ssBoth);
  p.Enum("Style", &TOutline::Style, &TOutline::SetStyle, otStandard);
  PublishTabs(p, true);
  PublishMouseEvents(p);
  p.Event("OnCollapse", &TOutline::OnCollapse);
  p.Event("OnDrawItem", &TOutline::OnDrawItem);
  p.Event("OnExpand", &TOutline::OnExpand);
  PublishKeyEvents(p);
}

TCustomOutline::TCustomOutline(TComponent* AOwner)
    : TCustomControl(AOwner),
      FRoot(std::make_unique<TOutlineNode>(this, nullptr, "", nullptr)),
      FScroll(std::make_unique<TScrollBarCore>(this)) {
  // Clicks come with the selection (UserSelect), double clicks from MouseDown.
  SetControlStyle(ControlStyle().Include(csOpaque).Exclude(csSetCaption).Exclude(csClickEvents));
  SetTabStop(true);
  // Set directly, since SetExpanded ignores a node without a parent. A closed root would keep
  // every item out of the shown rows.
  FRoot->FExpanded = true;
  for (int i = 0; i < 3; ++i) FPictures[i] = StockPicture(i);
  // A changed picture repaints the control through this handler; the picture setters don't call
  // Invalidate themselves.
  for (auto& p : FPictures) p->OnChange = [this](TObject*) { Invalidate(); };
  FScroll->Scrolled = [this](TScrollCode, int pos) {
    FTopRow = pos;
    FScroll->Position = pos;
    Invalidate();
  };
  Reindex();
  SetBounds(0, 0, 121, 97);
}

TCustomOutline::~TCustomOutline() = default;

void TCustomOutline::SetBorderStyle(TBorderStyle v) {
  // Any style other than bsSingle is stored as bsNone. The border takes space from the list, so
  // the rows and the bar are worked out again.
  FBorderStyle = v == bsSingle ? bsSingle : bsNone;
  Reindex();
}

void TCustomOutline::SetItemHeight(int v) {
  // Zero and negative heights are ignored, as VisibleRows and GetItem divide by this value.
  if (v <= 0) return;
  FItemHeight = v;
  Reindex();
}

void TCustomOutline::SetOptions(TOutlineOptions v) {
  FOptions = v;
  Invalidate();
}

void TCustomOutline::SetOutlineStyle(TOutlineStyle v) {
  FOutlineStyle = v;
  Invalidate();
}

void TCustomOutline::SetPictureClosed(const TBitmap* v) { FPictures[0]->Assign(v); }
void TCustomOutline::SetPictureOpen(const TBitmap* v) { FPictures[1]->Assign(v); }
void TCustomOutline::SetPictureLeaf(const TBitmap* v) { FPictures[2]->Assign(v); }

void TCustomOutline::SetScrollBars(TScrollStyle v) {
  FScrollBars = v;
  Reindex();
}

void TCustomOutline::SetStyle(TOutlineType v) {
  FStyle = v;
  Invalidate();
}

TOutlineNode* TCustomOutline::Items(int Index) const {
  // The list includes the root at 0, so index 0 passes and gives the root, even in an empty
  // outline.
  if (Index < 0 || Index >= static_cast<int>(FAll.size())) throw EOutlineError("Invalid outline index");
  return FAll[Index];
}

// Rebuilds both flat lists from the tree, then fits the scroll bar, top row and selection to them.
// It must run after nodes are added or removed and before any Index() call, since until then the
// lists hold old positions or pointers to freed nodes.
void TCustomOutline::Reindex() {
  FAll.clear();
  FVisible.clear();
  // A depth first walk, parent before children, which gives the numbering. A node's children are
  // shown only when it is open and shown itself, so one closed parent hides its whole subtree
  // while the hidden items keep their numbers.
  auto walk = [this](auto&& self, TOutlineNode* n, bool shown) -> void {
    FAll.push_back(n);
    if (shown && n != FRoot.get()) FVisible.push_back(n);
    for (auto& c : n->FChildren) self(self, c.get(), shown && n->FExpanded);
  };
  walk(walk, FRoot.get(), true);
  TRect inner = ClientRect();
  if (FBorderStyle == bsSingle) InflateRect(inner, -kBorder, -kBorder);
  // The bar appears only when the rows don't fit. In an inner area 93 pixels high with 16 pixel
  // rows, 5 rows (80) need none and 6 rows (96) do. ssHorizontal and ssNone rule it out.
  const bool bar = FScrollBars != ssNone && FScrollBars != ssHorizontal &&
                   static_cast<int>(FVisible.size()) * FItemHeight > inner.Height();
  // An empty rectangle marks the bar as absent; ListRect tests for that to decide how wide the
  // rows are.
  FScroll->Bounds = bar ? Rect(inner.Right - kScrollBarSize, inner.Top, inner.Right, inner.Bottom) : TRect{};
  FScroll->Min = 0;
  FScroll->Max = std::max(0, static_cast<int>(FVisible.size()) - 1);
  FScroll->PageSize = VisibleRows();
  FScroll->LargeChange = VisibleRows();
  // Keeps the last page full after rows go away: with 20 rows and 5 fitting, the top row is at
  // most 15. When all rows fit it falls back to 0.
  FTopRow = std::clamp(FTopRow, 0, std::max(0, static_cast<int>(FVisible.size()) - VisibleRows()));
  FScroll->Position = FTopRow;
  // A selection that went out of sight moves to the nearest shown parent.
  while (FSelected && FSelected->FParent && !FSelected->IsVisible()) FSelected = FSelected->FParent;
  if (FSelected == FRoot.get()) FSelected = nullptr;
  Invalidate();
}

void TCustomOutline::EndUpdate() {
  if (FUpdateCount > 0 && --FUpdateCount == 0) Reindex();
}

int TCustomOutline::AddObject(int Index, const std::string& Text, void* Data) {
  // Index 0 means the top level, as the root has no parent to look up. Otherwise the new item goes
  // to the end of the list that holds Items(Index), not straight after that item.
  TOutlineNode* parent = Index == 0 ? FRoot.get() : Items(Index)->FParent;
  return AddChildObject(parent->Index(), Text, Data);
}

int TCustomOutline::AddChildObject(int Index, const std::string& Text, void* Data) {
  // Index 0 is the root, so the item lands on the top level. The parent's open state is left
  // alone: a child added to a closed parent gets an index but no row.
  TOutlineNode* parent = Items(Index);
  parent->FChildren.push_back(std::make_unique<TOutlineNode>(this, parent, Text, Data));
  TOutlineNode* node = parent->FChildren.back().get();
  // The new node's index exists only after this rebuild. With A as 1 and B as 2, adding a child to
  // A returns 2 and B becomes 3.
  Reindex();
  return node->Index();
}

int TCustomOutline::InsertObject(int Index, const std::string& Text, void* Data) {
  // There is no place before the root, so 0 appends to the top level instead.
  if (Index == 0) return AddChildObject(0, Text, Data);
  TOutlineNode* before = Items(Index);
  TOutlineNode* parent = before->FParent;
  auto& list = parent->FChildren;
  auto it = std::find_if(list.begin(), list.end(), [before](const auto& p) { return p.get() == before; });
  it = list.insert(it, std::make_unique<TOutlineNode>(this, parent, Text, Data));
  TOutlineNode* node = it->get();
  // The new item takes the index its successor had, and that item and those after it move up by
  // one.
  Reindex();
  return node->Index();
}

void TCustomOutline::Delete(int Index) {
  if (Index == 0) throw EOutlineError("Invalid outline index");
  TOutlineNode* node = Items(Index);
  // Drops the selection when it is the node itself or lies anywhere below it. This must come
  // before the erase, which frees the whole subtree, because Reindex follows the selection's
  // parent pointers.
  for (TOutlineNode* s = FSelected; s; s = s->FParent)
    if (s == node) FSelected = nullptr;
  auto& list = node->FParent->FChildren;
  list.erase(std::find_if(list.begin(), list.end(), [node](const auto& p) { return p.get() == node; }));
  Reindex();
}

void TCustomOutline::Clear() {
  // Dropped before the nodes are freed, so Reindex doesn't follow a dangling pointer.
  FSelected = nullptr;
  FRoot->FChildren.clear();
  FTopRow = 0;
  Reindex();
}

void TCustomOutline::FullExpand() {
  BeginUpdate();
  for (auto& c : FRoot->FChildren) c->FullExpand();
  EndUpdate();
}

void TCustomOutline::FullCollapse() {
  BeginUpdate();
  for (auto& c : FRoot->FChildren) c->FullCollapse();
  EndUpdate();
}

int TCustomOutline::GetTextItem(const std::string& Value) const {
  // Starts at 1 to skip the root. Items under closed parents are searched too, the match is exact,
  // and among equal texts the lowest index wins.
  for (std::size_t i = 1; i < FAll.size(); ++i)
    if (FAll[i]->Text() == Value) return static_cast<int>(i);
  return 0;
}

TRect TCustomOutline::ListRect() const {
  TRect r = ClientRect();
  if (FBorderStyle == bsSingle) InflateRect(r, -kBorder, -kBorder);
  // The rows end where the bar begins, so a click on the bar is never taken for an item.
  if (!FScroll->Bounds.IsEmpty()) r.Right = FScroll->Bounds.Left;
  return r;
}

// Counts whole rows only: 93 pixels at 16 each give 5, with the partly shown sixth left out. The
// minimum of 1 keeps paging moving in a very low control.
int TCustomOutline::VisibleRows() const { return std::max(1, ListRect().Height() / FItemHeight); }

int TCustomOutline::GetItem(int X, int Y) const {
  const TRect r = ListRect();
  if (!PtInRect(r, {X, Y})) return 0;
  // With the top row at 3 and 16 pixel rows, a point 40 pixels below the list's top gives 3 + 40 /
  // 16 = row 5. A partly shown last row can be hit as well.
  const int row = FTopRow + (Y - r.Top) / FItemHeight;
  return row < static_cast<int>(FVisible.size()) ? FVisible[row]->Index() : 0;
}

int TCustomOutline::SelectedItem() const { return FSelected ? FSelected->Index() : 0; }

void TCustomOutline::SetSelectedItem(int v) {
  if (v == 0) {
    FSelected = nullptr;
    Invalidate();
    return;
  }
  TOutlineNode* node = Items(v);
  // This check also guarantees that the search below finds the node among the shown rows. Unlike
  // UserSelect, selecting from code raises no Click.
  if (!node->IsVisible()) throw EOutlineError("Item is not visible");
  FSelected = node;
  auto it = std::find(FVisible.begin(), FVisible.end(), node);
  MakeVisible(static_cast<int>(it - FVisible.begin()));
  Invalidate();
}

void TCustomOutline::MakeVisible(int Row) {
  // Scrolls no further than needed. With 5 rows fitting and the top at 0, row 7 moves the top to 7
  // - 5 + 1 = 3. The callers repaint.
  if (Row < FTopRow) FTopRow = Row;
  if (Row >= FTopRow + VisibleRows()) FTopRow = Row - VisibleRows() + 1;
  FScroll->Position = FTopRow;
}

void TCustomOutline::NodeExpandedChanged(TOutlineNode* Node) {
  // Comes before the events, so a handler sees the new rows, and a selection hidden by closing
  // this node has already moved up to a shown parent.
  Reindex();
  if (Node->FExpanded)
    Expand(Node->Index());
  else
    Collapse(Node->Index());
}

void TCustomOutline::Expand(int Index) {
  if (OnExpand) OnExpand(this, Index);
}

void TCustomOutline::Collapse(int Index) {
  if (OnCollapse) OnCollapse(this, Index);
}

void TCustomOutline::BoundsChanged(bool Resized, TSize OldClient) {
  // The base class goes first; the number of fitting rows and the bar's place then follow from the
  // new size.
  TCustomControl::BoundsChanged(Resized, OldClient);
  Reindex();
}

TBitmap* TCustomOutline::PictureOf(const TOutlineNode* Node) const {
  // Having no children decides for the leaf picture, whatever the node's open flag says.
  if (!Node->HasItems()) return FPictures[2].get();
  return Node->Expanded() ? FPictures[1].get() : FPictures[0].get();
}

void TCustomOutline::Paint() {
  TCanvas* c = Canvas();
  PaintSunkenFace(c, this, FBorderStyle);
  const TRect list = ListRect();
  // Keeps long texts and a partly shown last row off the border and the bar. The clip is lifted
  // before the bar is painted, as the bar lies outside this area.
  c->SetClipRect(list);
  const bool tree = FOutlineStyle == osTreeText || FOutlineStyle == osTreePictureText;
  const bool plusMinus = tree || FOutlineStyle == osPlusMinusText || FOutlineStyle == osPlusMinusPictureText;
  const bool pictures = FOutlineStyle == osPictureText || FOutlineStyle == osPlusMinusPictureText ||
                        FOutlineStyle == osTreePictureText;
  // Without ooDrawTreeRoot everything moves one level left, so top level items have depth -1 and
  // get no lines or box.
  const int rootShift = FOptions.Contains(ooDrawTreeRoot) ? 0 : -1;
  for (int row = FTopRow; row < static_cast<int>(FVisible.size()); ++row) {
    TOutlineNode* n = FVisible[row];
    const int y = list.Top + (row - FTopRow) * FItemHeight;
    if (y >= list.Bottom) break;
    const TRect rowRect = Rect(list.Left, y, list.Right, y + FItemHeight);
    const int depth = n->Level() - 1 + rootShift;
    // Styles with boxes reserve one extra column before the text. For a level 2 item with the tree
    // root drawn, depth is 1 and x0 is 2 + 2 * 18 = 38 from the left; without boxes it is 20.
    const int x0 = list.Left + 2 + (plusMinus ? std::max(depth + 1, 0) : std::max(depth, 0)) * kIndent;
    const int midY = y + FItemHeight / 2;
    TOwnerDrawState state;
    if (n == FSelected) state.Include(odSelected);
    if (n == FSelected && Focused()) state.Include(odFocused);
    // Without a handler, owner draw falls back to the standard look. With one, the row is left
    // entirely to it, lines, box and picture included.
    if (FStyle == otOwnerDraw && OnDrawItem) {
      c->SetFont(Font());
      OnDrawItem(this, n->Index(), rowRect, state);
      continue;
    }
    if (tree && depth >= 0) {
      // Dotted lines from the parent's column to this row, and on through open siblings.
      const int lx = list.Left + 2 + depth * kIndent + kIndent / 2;
      // For the last child the vertical line stops at mid row and forms a corner; otherwise it
      // runs on to the next row.
      const bool last = n->FParent->FChildren.back().get() == n;
      for (int yy = y; yy < (last ? midY : y + FItemHeight); yy += 2) c->SetPixels(lx, yy, ColorToRGB(clBtnShadow));
      for (int xx = lx; xx < lx + kIndent / 2; xx += 2) c->SetPixels(xx, midY, ColorToRGB(clBtnShadow));
      int ax = lx - kIndent;
      for (TOutlineNode* a = n->FParent; a && a->FParent && a->FParent->FParent; a = a->FParent, ax -= kIndent)
        if (a->FParent->FChildren.back().get() != a && ax >= list.Left)
          for (int yy = y; yy < y + FItemHeight; yy += 2) c->SetPixels(ax, yy, ColorToRGB(clBtnShadow));
    }
    if (plusMinus && n->HasItems() && depth >= 0) {
      // Centres a 9 pixel box on the tree line. It is painted after the lines so that it covers
      // them.
      const int bx = list.Left + 2 + depth * kIndent + kIndent / 2 - 4;
      c->Brush()->SetColor(clWindow);
      c->FillRect(Rect(bx, midY - 4, bx + 9, midY + 5));
      c->Brush()->SetColor(clBtnShadow);
      c->FrameRect(Rect(bx, midY - 4, bx + 9, midY + 5));
      c->Brush()->SetColor(clWindowText);
      c->FillRect(Rect(bx + 2, midY, bx + 7, midY + 1));
      // The upright stroke turns the minus into a plus for a closed item.
      if (!n->Expanded()) c->FillRect(Rect(bx + 4, midY - 2, bx + 5, midY + 3));
    }
    int tx = x0;
    if (pictures) {
      TBitmap* pic = PictureOf(n);
      if (pic && !pic->Empty()) {
        // The bottom left pixel names the colour left out in drawing, so a custom picture should
        // have its background there.
        const TColor transparent = pic->Canvas()->Pixels(0, pic->Height() - 1);
        // A picture taller than the row loses its lower part; a lower one is centred, so 16 pixels
        // in a 20 pixel row start 2 down.
        const int ph = std::min(pic->Height(), FItemHeight);
        c->BrushCopy(Bounds(tx, y + (FItemHeight - ph) / 2, pic->Width(), ph), pic, Rect(0, 0, pic->Width(), ph),
                     transparent);
        tx += pic->Width() + 3;
      }
    }
    // Set again for each row, because a selected row changes the canvas font's colour below and
    // the next row would inherit it.
    c->SetFont(Font());
    const int tw = c->TextWidth(n->Text());
    const TRect textRect = Rect(tx, y, tx + tw + 4, y + FItemHeight);
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(state.Contains(odSelected) ? clHighlight : Color());
    c->FillRect(textRect);
    if (state.Contains(odSelected)) c->Font()->SetColor(clHighlightText);
    // Lets the text go over the fill just made. The brush must be solid again afterwards for the
    // fills of the following rows.
    c->Brush()->SetStyle(bsClear);
    c->TextOut(tx + 2, y + (FItemHeight - c->TextHeight("Wg")) / 2, n->Text());
    c->Brush()->SetStyle(bsSolid);
    if (state.Contains(odFocused) && FOptions.Contains(ooDrawFocusRect)) DrawFocusRect(c, textRect);
  }
  c->SelectClipRgn(nullptr);
  FScroll->Paint(c);
}

void TCustomOutline::UserSelect(TOutlineNode* Node) {
  if (!Node) return;
  FSelected = Node;
  auto it = std::find(FVisible.begin(), FVisible.end(), Node);
  if (it != FVisible.end()) MakeVisible(static_cast<int>(it - FVisible.begin()));
  Invalidate();
  // Comes last, so a Click handler already finds the new selection and scroll position.
  Click();
}

void TCustomOutline::KeyDown(Word& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  // A handler run by the base class can use up the key by setting it to 0.
  if (Key == 0 || FVisible.empty()) return;
  auto it = std::find(FVisible.begin(), FVisible.end(), FSelected);
  // With nothing selected the row is -1, and both Up and Down then land on the first row.
  const int row = it == FVisible.end() ? -1 : static_cast<int>(it - FVisible.begin());
  const int last = static_cast<int>(FVisible.size()) - 1;
  switch (Key) {
    case VK_UP: UserSelect(FVisible[std::max(row - 1, 0)]); break;
    case VK_DOWN: UserSelect(FVisible[std::min(row + 1, last)]); break;
    case VK_PRIOR: UserSelect(FVisible[std::max(row - VisibleRows(), 0)]); break;
    // Counts from row 0 when nothing is selected, so with 5 rows fitting the first press selects
    // row 5, or the last row if there are fewer.
    case VK_NEXT: UserSelect(FVisible[std::min(std::max(row, 0) + VisibleRows(), last)]); break;
    case VK_HOME: UserSelect(FVisible[0]); break;
    case VK_END: UserSelect(FVisible[last]); break;
    case VK_RIGHT:
    case VK_ADD:
      if (FSelected) FSelected->Expand();
      break;
    case VK_LEFT:
    case VK_SUBTRACT:
      if (!FSelected) break;
      // The first press closes an open item with children; the next moves to its parent. A top
      // level item stays put, because the root must not become the selection.
      if (FSelected->Expanded() && FSelected->HasItems())
        FSelected->Collapse();
      else if (FSelected->FParent != FRoot.get())
        UserSelect(FSelected->FParent);
      break;
    case VK_RETURN:
      if (FSelected) FSelected->SetExpanded(!FSelected->Expanded());
      break;
    // Leaves Key as it is, so keys not used here can still be handled elsewhere.
    default: return;
  }
  Key = 0;
}

void TCustomOutline::KeyPress(char& Key) {
  TCustomControl::KeyPress(Key);
  if (!FSelected) return;
  // If KeyDown has already opened the item for the same key, SetExpanded sees no change and raises
  // no second event.
  if (Key == '+') FSelected->Expand();
  if (Key == '-') FSelected->Collapse();
}

void TCustomOutline::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  // The bar gets the press first; only what it declines is looked up among the rows.
  if (FScroll->MouseDown({X, Y})) return;
  const int index = GetItem(X, Y);
  if (index == 0) return;
  TOutlineNode* n = Items(index);
  if (Shift.Contains(ssDouble)) {
    DblClick();
    n->SetExpanded(!n->Expanded());
    return;
  }
  // A press on the plus/minus box opens or closes without selecting.
  const bool plusMinus = FOutlineStyle != osText && FOutlineStyle != osPictureText;
  const int depth = n->Level() - 1 + (FOptions.Contains(ooDrawTreeRoot) ? 0 : -1);
  const int boxLeft = ListRect().Left + 2 + depth * kIndent;
  // The whole 18 pixel column counts, not just the 9 pixel box. At depth 0 that is x from 2 up to
  // but not including 20, measured from the list's left edge.
  if (plusMinus && n->HasItems() && depth >= 0 && X >= boxLeft && X < boxLeft + kIndent) {
    n->SetExpanded(!n->Expanded());
    return;
  }
  UserSelect(n);
}

void TCustomOutline::MouseMove(TShiftState Shift, int X, int Y) {
  // The bar sees the mouse only while it is tracking a press of its own.
  if (FScroll->Tracking()) FScroll->MouseMove({X, Y});
  TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomOutline::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (FScroll->Tracking()) FScroll->MouseUp({X, Y});
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

bool TCustomOutline::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  if (TCustomControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
  // The same limits as in Reindex, so the wheel can't scroll past the last full page.
  FTopRow = std::clamp(FTopRow - WheelRows(WheelDelta), 0,
                       std::max(0, static_cast<int>(FVisible.size()) - VisibleRows()));
  FScroll->Position = FTopRow;
  Invalidate();
  // Reported as handled even when the list is already at its end.
  return true;
}

void TCustomOutline::WndProc(TMessage& m) {
  // Messages that the scroll bar's timer handling claims go no further.
  if (FScroll->HandleTimer(m)) return;
  TCustomControl::WndProc(m);
}

void controls_detail::RegisterOutline() { RegisterClasses<TOutline>(); }

namespace {
// Initialising this constant registers the class during static initialisation; the comma
// expression only supplies a value to store.
[[maybe_unused]] const bool kRegistered = (controls_detail::RegisterOutline(), true);
}  // namespace

}  // namespace korvan
