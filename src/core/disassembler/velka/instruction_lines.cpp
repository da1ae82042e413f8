// The i command: instructions through the shared decoder, with Velka's labels for address
// operands. A routine's last instruction is followed by an empty line.
#include <cstdint>
#include <string>

#include "disassembler/instruction_decoder.h"
#include "disassembler/velka/velka.h"

namespace quor {

void TVelka::InstructionLines(int64_t End) {
  TDecoderSetup Setup;
  Setup.Bytes = ImageByteReader(Memory);
  Setup.CPU = CPU;
  Setup.DirectPage = DirectPage;
  Setup.bWrapOpcodeReads = false;  // an instruction at $FFFF reads on into the overflow cells
  Setup.AddressText = {this, WriteAddressOperand};
  while (Current < End) {
    const int64_t At = Current;
    const auto Position = static_cast<uint32_t>(At);
    const TDecodedInstruction Decoded = DecodeInstruction(Position, Setup);
    const int64_t Next = At + (Decoded.Next - Position);
    if (!Decoded.bDecoded) {
      // The bytes the decoder consumed become data; decoding goes on after them.
      ByteLines(Next, false);
      continue;
    }
    Current = Next;
    WriteItem(At, Next - At, Decoded.Text, " ");
    if (Decoded.bEndsRoutine) WriteLine("");
  }
}

void TVelka::WriteAddressOperand(void* Context, uint16_t Address, std::string& Text) {
  auto& Velka = *static_cast<TVelka*>(Context);
  Velka.MarkReferenced(Address);
  // Pass 1 writes no line: the label's marks without its text.
  if (Velka.Pass == 2) {
    Velka.AppendLabelText(Address, Text);
  } else {
    Velka.UseLabel(Address);
  }
}

}  // namespace quor
