// The group notice and the auto-repeat entry that the keys of the family share.
#include <algorithm>

#include "operating/tasten.h"

namespace korvan {

void UpdateExclusive(TControl* Sender, int GroupIndex, bool Down) {
  if (Down) SendGroupNotice(Sender, GroupIndex);
}

void SendGroupNotice(TControl* Sender, int GroupIndex) {
  if (GroupIndex == 0 || !Sender->Parent()) return;
  TMessage m;
  m.Msg = CM_BUTTONPRESSED;
  m.WParam = static_cast<WPARAM>(GroupIndex);
  m.LParam = GroupSenderParam(Sender);
  m.Result = 0;
  Sender->Parent()->Broadcast(m);
}

namespace {
// The sibling of Receiver that LParam names, found by address alone: LParam is only ever
// compared, never followed, unless it names a control of the same parent.
const TControl* NamedSibling(LPARAM Param, const TControl* Receiver) {
  const TWinControl* parent = Receiver->Parent();
  if (!parent || Param == 0) return nullptr;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    const TControl* c = parent->Controls(i);
    if (GroupSenderParam(c) == Param) return c;
  }
  return nullptr;
}
}  // namespace

namespace {
const TControl* SiblingSender(const TMessage& Message, const TControl* Receiver, int GroupIndex) {
  if (Message.WParam != static_cast<WPARAM>(GroupIndex)) return nullptr;
  const TControl* sender = NamedSibling(Message.LParam, Receiver);
  return sender == Receiver ? nullptr : sender;
}
}  // namespace

bool GroupNoticeFromSibling(const TMessage& Message, const TControl* Receiver, int GroupIndex) {
  return SiblingSender(Message, Receiver, GroupIndex) != nullptr;
}

bool GroupReleaseWanted(const TMessage& Message, const TControl* Receiver, int GroupIndex) {
  const TControl* sender = SiblingSender(Message, Receiver, GroupIndex);
  if (!sender) return false;
  // Speed buttons and other classes send the same notice; only a member is read.
  const auto* member = dynamic_cast<const TGroupMember*>(sender);
  return member && member->GroupDown();
}


}  // namespace korvan
