#pragma once
// Counts the heap allocations of the whole program, so that benchmarks can report how many
// an operation makes. Linking allocation_counter.cpp replaces the global operator new.
namespace quor::bench {

// Allocations since the program started.
long AllocationCount();

}  // namespace quor::bench
