/*
 * Keeps two shared stores, each behind its own mutex: the window ids with their procedures, and
 * the queue of posted messages. A posted message passes from PostMessage through the queue to
 * PeekMessage, then through DispatchMessage to SendMessage, which runs the procedure with neither
 * lock held, so a procedure may itself send, post, or allocate and free windows. RunLoopPass does
 * one round of this, and WaitForWork sleeps between rounds.
 */
#include "classlib/backend/msgloop.h"

#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "classlib/backend/backend.h"
#include "classlib/backend/clock.h"

namespace korvan {
namespace {

struct TWindowTable {
  std::mutex Lock;
  std::unordered_map<HWND, std::shared_ptr<TWndMethod>> Windows;
  HWND NextId = 1;
};

TWindowTable& Table() {
  static TWindowTable t;
  return t;
}

struct TQueued {
  TMsg Msg;
  std::uint64_t Seq;
  bool Foreign;  // posted by a thread other than the loop's
};

struct TQueue {
  std::mutex Lock;
  std::deque<TQueued> Messages;
  std::uint64_t NextSeq = 0;
};

// The loop runs on the thread that starts the program.
const std::thread::id kLoopThread = std::this_thread::get_id();

TQueue& Queue() {
  static TQueue q;
  return q;
}

TLoopPass& Pass() {
  static TLoopPass p;
  return p;
}

std::shared_ptr<TWndMethod> Lookup(HWND window) {
  auto& t = Table();
  std::lock_guard<std::mutex> g(t.Lock);
  auto it = t.Windows.find(window);
  return it == t.Windows.end() ? nullptr : it->second;
}

// Messages posted by the handlers are taken in the same pass; the timers follow once the queue is
// empty.
void DefaultPass() {
  TMsg m;
  while (PeekMessage(m)) DispatchMessage(m);
  DeliverDueTimers();
}

}  // namespace

HWND AllocateHWnd(TWndMethod method) {
  auto& t = Table();
  std::lock_guard<std::mutex> g(t.Lock);
  HWND id = t.NextId++;
  t.Windows[id] = std::make_shared<TWndMethod>(std::move(method));
  return id;
}

void DeallocateHWnd(HWND window) {
  auto& t = Table();
  std::lock_guard<std::mutex> g(t.Lock);
  t.Windows.erase(window);
}

bool IsWindow(HWND window) { return Lookup(window) != nullptr; }

LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto proc = Lookup(window);  // held, so the window may deallocate itself meanwhile
  if (!proc || !*proc) return 0;
  TMessage m{msg, wParam, lParam, 0};
  (*proc)(m);
  return m.Result;
}

bool PostMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!IsWindow(window)) return false;
  {
    auto& q = Queue();
    std::lock_guard<std::mutex> g(q.Lock);
    // The number is taken under the same lock as the push, so queue order and number order agree.
    q.Messages.push_back({{window, msg, wParam, lParam}, q.NextSeq++, std::this_thread::get_id() != kLoopThread});
  }
  Backend().Wake();
  return true;
}

bool PeekMessage(TMsg& msg) {
  auto& q = Queue();
  std::lock_guard<std::mutex> g(q.Lock);
  if (q.Messages.empty()) return false;
  msg = q.Messages.front().Msg;
  q.Messages.pop_front();
  return true;
}

std::uint64_t PostMark() {
  auto& q = Queue();
  std::lock_guard<std::mutex> g(q.Lock);
  return q.NextSeq;
}

bool PeekMessageBefore(TMsg& msg, std::uint64_t Mark) {
  auto& q = Queue();
  std::lock_guard<std::mutex> g(q.Lock);
  if (q.Messages.empty()) return false;
  const TQueued& front = q.Messages.front();
  // With a mark of 7, a foreign message numbered 7 stays while the loop's own number 7 is taken.
  // Looking at the front alone keeps the posting order: whatever lies behind a held message waits
  // too.
  if (front.Foreign && front.Seq >= Mark) return false;
  msg = front.Msg;
  q.Messages.pop_front();
  return true;
}

bool HasPostedMessages() {
  auto& q = Queue();
  std::lock_guard<std::mutex> g(q.Lock);
  return !q.Messages.empty();
}

void DispatchMessage(const TMsg& msg) { SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam); }

void SetLoopPass(TLoopPass pass) { Pass() = std::move(pass); }

void RunLoopPass() {
  if (Pass())
    Pass()();
  else
    DefaultPass();
}

void WaitForWork() {
  if (HasPostedMessages()) return;
  std::int64_t ms = MsUntilNextTimer();
  // 0 means a timer is already due; a negative value means that there is none to wait for.
  if (ms == 0) return;
  if (IsManualClock() && ms > 0) {
    StallTime(static_cast<int>(ms));
    return;
  }
  Backend().WaitForEvents(ms < 0 ? -1 : static_cast<int>(ms));
}

}  // namespace korvan
