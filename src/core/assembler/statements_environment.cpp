// Requests a source makes of its environment: the processor, the emulated machine, memory
// windows, colours, data breakpoints, a pause, multipass runs and the random seed.
#include <algorithm>
#include <chrono>
#include <thread>

#include "assembler/assembler.h"
#include "common/text.h"

namespace quor {

// QUORSETCPU "6309" selects the 6309, any other text the 6809; the 6309's keywords come and
// go with it.
void TAssembler::SetCpuStatement() {
  const std::string Name = Get_StrExpr();
  Processor.Select(Name == "6309" ? ct6309 : ct6809);
  Hosts.Environment.ProcessorSelected(Processor.CPU());
}

// EMULATE [model, ...]: only the generic machine exists.
void TAssembler::EmulateStatement() {
  Hosts.Environment.MachineGeneric();
  Lexer.LookItem();
  if (Lexer.Lex.Item == I_EOL || Lexer.Lex.Item == I_Null) return;
  for (;;) {
    const std::string Model = Get_StrExpr();
    if (CompareNoCaseAscii(Model, "GENERIC") != 0) {
      AddError(msgIllegalString);
      OutputLine(" [try these: \"GENERIC, gawd knows... haven't done this yet...\"");
      return;
    }
    Lexer.LookItem();
    if (!Lexer.IsChar(",")) return;
    Lexer.GetItem();
  }
}

// QUORMEM start [, name [, width [, show address [, show text]]]].
void TAssembler::MemoryWindowStatement() {
  TMemoryWindowRequest Request;
  Request.Start = Get_IntExpr();
  auto Optional = [this]() {
    Lexer.LookItem();
    if (!Lexer.IsChar(",")) return false;
    Lexer.GetItem();
    return true;
  };
  if (Optional()) {
    Request.Name = Get_StrExpr();
    if (Optional()) {
      Request.Width = Get_IntExpr();
      if (Optional()) {
        Request.bShowAddress = Get_IntExpr() != 0;
        if (Optional()) Request.bShowText = Get_IntExpr() != 0;
      }
    }
  }
  if (MemoryWindows.size() >= MaxMemoryWindows || LastErrorLine == StatStartLine) return;
  if (Request.Name.empty()) {
    Request.Name = "Anon:" + std::to_string(MemoryWindows.size() + 1);
  } else if (auto Known = std::find_if(MemoryWindows.begin(), MemoryWindows.end(),
                                       [&](const TMemoryWindowRequest& Window) { return Window.Name == Request.Name; });
             Known != MemoryWindows.end()) {
    *Known = Request;
    return;
  }
  MemoryWindows.push_back(std::move(Request));
}

// QUORSYNTAXHIGHLIGHT slot [, red [, green [, blue [, bold]]]].
void TAssembler::SyntaxHighlightStatement() {
  const int32_t Slot = Get_IntExpr();
  int32_t Parts[4] = {0, 0, 0, 0};  // red, green, blue, bold
  for (int32_t& Part : Parts) {
    Lexer.LookItem();
    if (!Lexer.IsChar(",")) break;
    Lexer.GetItem();
    Part = Get_IntExpr();
  }
  if (LastErrorLine == StatStartLine) return;
  const int32_t Colour = (Parts[0] & 0xFF) | ((Parts[1] & 0xFF) << 8) | ((Parts[2] & 0xFF) << 16);
  Hosts.Environment.SetColour(Slot, Colour, Parts[3] != 0);
}

// QUORDATABREAKPOINT number, condition text [, address [, length]] or number, address
// [, length].
void TAssembler::DataBreakpointStatement() {
  if (BreakpointDefinitions.size() >= MaxBreakpointDefinitions) {
    AddError(msgOutOfResources);
    return;
  }
  TBreakpointDefn Definition;
  Definition.ID = Get_IntExpr();
  // An out-of-range number is reported, and the definition still kept.
  if (Definition.ID < 0 || Definition.ID > 12) AddErrorKeepingLine(msgRangeError);
  if (!ExpectChar(",")) return;
  TExpRes Operand;
  Get_Expr(Operand);
  auto ReadNumber = [this](bool& bGiven, int32_t& Value) {
    Lexer.LookItem();
    if (!Lexer.IsChar(",")) return;
    Lexer.GetItem();
    Value = Get_IntExpr();
    bGiven = true;
  };
  if (Operand.Sort == erString) {
    Definition.bHasText = true;
    Definition.Text = Operand.Str;
    if (Definition.ID == 0) AddErrorKeepingLine(msgRangeError);
    ReadNumber(Definition.bHasAddr, Definition.Addr);
  } else if (Operand.Sort == erInteger) {
    Definition.bHasAddr = true;
    Definition.Addr = Operand.Int;
  } else {
    AddError(msgSyntaxError);
    return;
  }
  if (Definition.bHasAddr) ReadNumber(Definition.bHasLength, Definition.Length);
  BreakpointDefinitions.push_back(std::move(Definition));
}

void TAssembler::SleepStatement() {
  const int32_t Milliseconds = Get_IntExpr();
  if (Milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(std::min(Milliseconds, 10000)));
}

}  // namespace quor
