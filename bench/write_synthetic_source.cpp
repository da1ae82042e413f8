// Writes a synthetic benchmark source to a file, for timing whole runs of quor asm.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string_view>

#include "synthetic_source.h"

int main(int argc, char** argv) {
  // --settling counts only as the first argument; shifting argc and argv past it leaves FILE,
  // LINES and BLOCKS at the same positions in both modes.
  const bool bSettling = argc > 1 && std::string_view(argv[1]) == "--settling";
  if (bSettling) {
    --argc;
    ++argv;
  }
  if (argc < 2) {
    std::cerr << "usage: write_synthetic_source [--settling] FILE [LINES [BLOCKS]]\n";
    return 2;
  }
  // atoi yields 0 for text that is not a number, which the check below rejects.
  const int Lines = argc > 2 ? std::atoi(argv[2]) : 100000;
  const int Blocks = argc > 3 ? std::atoi(argv[3]) : 8;
  if (Lines < 1 || Blocks < 1) {
    std::cerr << "write_synthetic_source: LINES and BLOCKS must be positive\n";
    return 2;
  }
  std::ofstream File(argv[1], std::ios::binary);
  const auto Source = bSettling ? quor::bench::SettlingSource(Lines, Blocks) : quor::bench::SyntheticSource(Lines);
  for (const std::string& Line : Source) File << Line << "\r\n";
  // Returns 1 when opening or any write failed, as the stream's state shows.
  return File ? 0 : 1;
}
