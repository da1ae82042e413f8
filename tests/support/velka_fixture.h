/*
 * A gtest fixture that runs a Velka definition through a headless host, keeps the run's outcome,
 * and returns Velka's output lines. Memory and CPU are declared before Velka because Velka is
 * built from them and members are initialised in declaration order. Plant writes test bytes into
 * the image, and Referenced and Placed read the label flags.
 */
#pragma once
// Runs Velka definitions over a fresh memory image.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "disassembler/velka/velka.h"
#include "image/memory_image.h"
#include "isa/cpu_type.h"
#include "velka_lines.h"
#include "workspace/headless_velka_host.h"

namespace quor::test {

class VelkaFixture : public ::testing::Test {
 protected:
  // One whole run of the definition.
  const TLines& Run(const TLines& Definition) {
    Velka.Definition = Definition;
    Outcome = Velka.VelkaRun(Host);
    return Velka.Output;
  }

  void Plant(uint32_t Address, const std::vector<uint8_t>& Bytes) {
    // Byte i goes to the cell that CellIndex gives for Address + i, so an empty vector writes
    // nothing.
    for (size_t i = 0; i < Bytes.size(); ++i) Memory->Value[TMemoryImage::CellIndex(Address + i)] = Bytes[i];
  }

  bool Referenced(uint32_t Address) const { return (Memory->LabelFlags[Address] & lfReferenced) != 0; }
  bool Placed(uint32_t Address) const { return (Memory->LabelFlags[Address] & lfPlaced) != 0; }

  std::unique_ptr<TMemoryImage> Memory = std::make_unique<TMemoryImage>();
  TCPU_Type CPU = ct6809;
  TVelka Velka{*Memory, CPU};
  THeadlessVelkaHost Host;
  TVelkaOutcome Outcome = TVelkaOutcome::voAborted;
};

}  // namespace quor::test
