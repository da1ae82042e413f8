#pragma once
// The emulator side panel's register fields and the register panel console: each field's text
// for the registers, the value a typed text stands for, and the memory lines around X, Y, U,
// S and PC with the frame that labels them.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "emulator/console.h"
#include "emulator/registers.h"
#include "image/memory_image.h"

namespace quor {

// A register field, by the tag that names its register.
enum class TRegisterField : uint8_t {
  rfA = 10,
  rfB = 11,
  rfCCR = 12,
  rfX = 13,
  rfY = 14,
  rfU = 15,
  rfS = 16,
  rfPC = 17,
  rfDP = 18,
  rfE = 20,
  rfF = 21,
  rfV = 23,
  rfMD = 24,
};

struct TRegisterFieldInfo {
  TRegisterField Field;
  std::string_view Name;   // the field's object name, "eRegA"
  std::string_view Label;  // "A:"
  int Digits;              // hexadecimal digits shown
  bool b6309;              // enabled and refreshed only with the 6309 selected
};

// Every field, in the side panel's order.
std::span<const TRegisterFieldInfo> RegisterFields();

// The field's text: its register as upper-case hexadecimal digits (CC followed by ":" and the
// flag letters).
std::string RegisterFieldText(TRegisterField Field, const TRegisters& Registers);

// The hexadecimal digits at the start of Text, up to the first character that is not one
// (0 when there is none), in 32 bits.
uint32_t LeadingHexValue(std::string_view Text);

// Stores Value, truncated to the register's width, in the field's register.
void SetRegisterField(TRegisters& Registers, TRegisterField Field, uint32_t Value);

// The register panel console's size and the rows of its memory lines.
inline constexpr int RegisterPanelColumns = 100;
inline constexpr int RegisterPanelRows = 13;

// Clears the panel and writes the labels over the bytes at X, Y, U, S and PC.
void DrawRegisterPanelFrame(TConsole& Panel);
// The memory lines: from X - 15 on row 1, Y - 15 on row 3, U - 15 on row 6, S - 15 on row 8
// and PC on row 11, each the start address and 31 bytes (".." outside $0000-$FFFF). Memory is
// read without touching a flag.
void WriteRegisterMemoryLines(TConsole& Panel, const TMemoryImage& Memory, const TRegisters& Registers);

}  // namespace quor
