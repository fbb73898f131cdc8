// The other program of the inter-application message tests. It writes what happened, one line
// each, to the file named by its second argument:
//   appcomm_peer DIR OUT send CLASS KEY TEXT     SendToWin; "sent 1" or "sent 0"
//   appcomm_peer DIR OUT frame PATH KIND KEY TEXT  one frame to a socket; "result N" or "error N"
//   appcomm_peer DIR OUT raw PATH bad|big|short  broken bytes to a socket; "answer N" (bytes)
//   appcomm_peer DIR OUT listen MS              a receiver of form class TPeerForm for MS ms;
//                                                "ready", then "window KEY TEXT" and
//                                                "broadcast KEY TEXT" (the answer is KEY + 1),
//                                                which ends it
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "classlib/components/properties.h"
#include "classlib/components/registry.h"
#include "classlib/controls/forms.h"
#include "os/appmsg.h"
#include "os/user_socket.h"
#include "system/interapp.h"

namespace korvan {
class TPeerForm : public TForm {
  KORVAN_CLASS(TPeerForm, TForm)
 public:
  using TForm::TForm;
};
KORVAN_PUBLISHED(TPeerForm) {}
}  // namespace korvan

using namespace korvan;

namespace {
std::FILE* gOut = nullptr;
void Line(const std::string& S) {
  std::fprintf(gOut, "%s\n", S.c_str());
  std::fflush(gOut);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  const std::string dir = argv[1];
  gOut = std::fopen(argv[2], "w");
  if (!gOut) return 2;
  const std::string mode = argv[3];
  TKvAppComm::SetMessageFolder(dir);
  if (mode == "send" && argc == 7) {
    TKvAppComm comm(nullptr);
    int key = std::stoi(argv[5]);
    const std::string text = argv[6];
    Line(std::string("sent ") + (comm.SendToWin(argv[4], text.data(), static_cast<int>(text.size()), key) ? "1" : "0"));
    return 0;
  }
  if (mode == "frame" && argc == 8) {
    os::TAppFrame f;
    f.Kind = static_cast<os::TAppFrameKind>(std::stoi(argv[5]));
    f.Key = std::stoi(argv[6]);
    const std::string text = argv[7];
    f.Data.assign(text.begin(), text.end());
    std::int32_t result = 0;
    const int err = os::SendAppFrame(argv[4], f, 1000, result);
    Line(err ? "error " + std::to_string(err) : "result " + std::to_string(result));
    return 0;
  }
  if (mode == "raw" && argc == 6) {
    const int s = os::ConnectUnix(argv[4]);
    if (s < 0) return 3;
    const std::string kind = argv[5];
    std::vector<std::uint8_t> bytes;
    if (kind == "bad") {
      const char junk[] = "GET / HTTP/1.0\r\n\r\n";
      bytes.assign(junk, junk + sizeof junk - 1);
    } else {
      os::TAppFrame f;
      f.Data.assign(8, 'x');
      bytes = os::EncodeAppFrame(f);
      if (kind == "big") {
        const std::uint32_t huge = 2u << 20;
        std::memcpy(bytes.data() + 12, &huge, 4);
      } else {
        bytes.resize(bytes.size() - 3);  // "short": the sender stops before the end
      }
    }
    os::SendAll(s, bytes.data(), bytes.size());
    char answer[8];
    Line("answer " + std::to_string(os::RecvSome(s, answer, sizeof answer, 2000)));
    ::close(s);
    return 0;
  }
  if (mode == "listen" && argc == 5) {
    RegisterClasses<TPeerForm>();
    auto* form = new TPeerForm(Application);
    auto* comm = new TKvAppComm(form);
    comm->SetEnableInput(true);
    bool done = false;  // a broadcast ends the listening
    auto text = [](const void* b, int n) { return std::string(static_cast<const char*>(b), static_cast<std::size_t>(n)); };
    comm->OnWindowMsg = [&](const void* b, int n, int& key) { Line("window " + std::to_string(key) + " " + text(b, n)); };
    comm->OnBroadcastMsg = [&](const void* b, int n, int& key) {
      Line("broadcast " + std::to_string(key) + " " + text(b, n));
      key += 1;
      done = true;
    };
    Line("ready");
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::stoi(argv[4]));
    while (!done && std::chrono::steady_clock::now() < end) {
      comm->ServeInput();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    delete form;
    return 0;
  }
  return 2;
}
