// The serial component pack: a plain port object (TComPortN) for programs that talk to a
// device step by step (write, wait for an event with a time-out, read what came), and the
// pack's form components that refer to a port: data packet, port-setting combo box and radio
// group, line LED and terminal. They stand on the same serial service as unit ComPorts.
#pragma once

#include <memory>
#include <string>

#include "classlib/components/component.h"
#include "classlib/components/properties.h"
#include "classlib/controls/controls.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/stdctrls.h"
#include "classlib/rtl/exceptions.h"
#include "os/serial.h"
#include "system/comsets.h"

namespace korvan {

// The pack's events share names with TCommEventState, so they are scoped.
enum class TComEvent { evRxChar, evTxEmpty, evRxFlag, evRing, evBreak, evCTS, evDSR, evError, evRLSD, evRx80Full };
KORVAN_ENUM_INFO(TComEvent, TComEvent::evRxChar, TComEvent::evTxEmpty, TComEvent::evRxFlag,
                 TComEvent::evRing, TComEvent::evBreak, TComEvent::evCTS, TComEvent::evDSR,
                 TComEvent::evError, TComEvent::evRLSD, TComEvent::evRx80Full)
using TComEvents = TSmallSet<TComEvent>;

enum TDTRFlowControl { dtrDisable, dtrEnable, dtrHandshake };
KORVAN_ENUM_INFO(TDTRFlowControl, dtrDisable, dtrEnable, dtrHandshake)
enum TRTSFlowControl { rtsDisable, rtsEnable, rtsHandshake, rtsToggle };
KORVAN_ENUM_INFO(TRTSFlowControl, rtsDisable, rtsEnable, rtsHandshake, rtsToggle)

// The pack's failures: ErrorCode is the errno of the device.
class EComPort : public Exception {
 public:
  EComPort(std::string Message, int Code) : Exception(std::move(Message)), ErrorCode(Code) {}
  int ErrorCode;
};

class TCustomComPort;

// How the port drives DTR and RTS; a change applies at once to an open port.
class TComFlowControl : public TPersistent {
  KORVAN_CLASS(TComFlowControl, TPersistent)
 public:
  explicit TComFlowControl(TCustomComPort* Port) : FPort(Port) {}
  TDTRFlowControl ControlDTR() const { return FControlDTR; }
  void SetControlDTR(TDTRFlowControl Value);
  TRTSFlowControl ControlRTS() const { return FControlRTS; }
  void SetControlRTS(TRTSFlowControl Value);

 private:
  TCustomComPort* FPort;
  TDTRFlowControl FControlDTR = dtrDisable;
  TRTSFlowControl FControlRTS = rtsDisable;
};

class TCustomComPort : public TComponent {
  KORVAN_CLASS(TCustomComPort, TComponent)
 public:
  static constexpr unsigned kBaudRate = 9600;  // 8 data bits, no parity, 1 stop bit

  explicit TCustomComPort(TComponent* AOwner);
  // Freeing closes the port.
  ~TCustomComPort() override;

  const std::string& Port() const { return FPort; }
  // A new name closes an open port first.
  void SetPort(const std::string& Value);
  TComEvents Events() const { return FEvents; }
  void SetEvents(TComEvents Value) { FEvents = Value; }
  TComFlowControl* FlowControl() const { return FFlowControl.get(); }
  bool Connected() const { return static_cast<bool>(FDevice); }

  // Raises EComPort when the device cannot be opened or configured.
  void Open();
  void Close();
  // The bytes written; EComPort when the port is closed.
  int Write(const void* Buffer, int Count);
  int WriteStr(const std::string& Str);
  // Reads what arrives of Count bytes within a short time-out; the number read.
  int Read(void* Buffer, int Count);
  int ReadStr(std::string& Str, int Count);
  // Bytes waiting to be read.
  int InputCount();
  // Waits up to Timeout ms for one of Events since the port was opened; Events gets the ones
  // that came (empty after the time-out).
  void WaitForEvent(TComEvents& Events, int Timeout);

  void ApplyFlowControl();

 private:
  TSerialDevice& Device();

  std::string FPort = "COM1";
  TComEvents FEvents;
  std::unique_ptr<TComFlowControl> FFlowControl;
  std::unique_ptr<TSerialDevice> FDevice;
};

class TComPortN : public TCustomComPort {
  KORVAN_CLASS(TComPortN, TCustomComPort)
 public:
  using TCustomComPort::TCustomComPort;
};

// ---- Components that refer to a port ---------------------------------------------------------
// Base is a component class; the reference clears itself when the port is freed.
template <class Base>
class TComPortLinked : public Base {
 public:
  using Base::Base;
  TCustomComPort* ComPort() const { return FComPort; }
  void SetComPort(TCustomComPort* Value) {
    if (Value == FComPort) return;
    if (FComPort) FComPort->RemoveFreeNotification(this);
    FComPort = Value;
    if (FComPort) FComPort->FreeNotification(this);
  }

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override {
    Base::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FComPort) FComPort = nullptr;
  }

 private:
  TCustomComPort* FComPort = nullptr;
};

enum TComProperty { cpNone, cpPort, cpBaudRate, cpDataBits, cpStopBits, cpParity, cpFlowControl };
KORVAN_ENUM_INFO(TComProperty, cpNone, cpPort, cpBaudRate, cpDataBits, cpStopBits, cpParity,
                 cpFlowControl)

// A list control that shows one setting of its port.
template <class Base>
class TComSettingControl : public TComPortLinked<Base> {
 public:
  using TComPortLinked<Base>::TComPortLinked;
  TComProperty ComProperty() const { return FComProperty; }
  void SetComProperty(TComProperty Value) { FComProperty = Value; }

 private:
  TComProperty FComProperty = cpNone;
};

enum TComLedSignal { lsConn, lsCTS, lsDSR, lsRing, lsRLSD, lsRx, lsTx };
KORVAN_ENUM_INFO(TComLedSignal, lsConn, lsCTS, lsDSR, lsRing, lsRLSD, lsRx, lsTx)

class TComDataPacket : public TComPortLinked<TComponent> {
  KORVAN_CLASS(TComDataPacket, TComPortLinked<TComponent>)
 public:
  using TComPortLinked<TComponent>::TComPortLinked;
};

class TComComboBox : public TComSettingControl<TCustomComboBox> {
  KORVAN_CLASS(TComComboBox, TComSettingControl<TCustomComboBox>)
 public:
  using TComSettingControl<TCustomComboBox>::TComSettingControl;
};

class TComRadioGroup : public TComSettingControl<TCustomRadioGroup> {
  KORVAN_CLASS(TComRadioGroup, TComSettingControl<TCustomRadioGroup>)
 public:
  using TComSettingControl<TCustomRadioGroup>::TComSettingControl;
};

// A round lamp for one line signal of its port.
class TComLed : public TComPortLinked<TGraphicControl> {
  KORVAN_CLASS(TComLed, TComPortLinked<TGraphicControl>)
 public:
  explicit TComLed(TComponent* AOwner);
  void SetComPort(TCustomComPort* Value);
  TComLedSignal LedSignal() const { return FLedSignal; }
  void SetLedSignal(TComLedSignal Value);
  // Lit: the connection LED while its port is open.
  bool Lit() const;

 protected:
  void Paint() override;

 private:
  TComLedSignal FLedSignal = lsConn;
};

class TCustomComTerminal : public TComPortLinked<TCustomControl> {
  KORVAN_CLASS(TCustomComTerminal, TComPortLinked<TCustomControl>)
 public:
  explicit TCustomComTerminal(TComponent* AOwner);
  int Columns() const { return FColumns; }
  void SetColumns(int Value);  // 1 to 256
  int Rows() const { return FRows; }
  void SetRows(int Value);  // 1 to 100

 protected:
  void Paint() override;

 private:
  int FColumns = 80;
  int FRows = 24;
};

class TComTerminal : public TCustomComTerminal {
  KORVAN_CLASS(TComTerminal, TCustomComTerminal)
 public:
  using TCustomComTerminal::TCustomComTerminal;
};

void RegisterCPort();

}  // namespace korvan
