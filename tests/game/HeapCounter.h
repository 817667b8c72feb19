#pragma once
// Counts the heap allocations the whole test program makes while armed, on any thread, and keeps
// the call stack of the first. Under AddressSanitizer it listens to the sanitizer allocator's hook,
// which sees malloc, every operator new and the rest; without the sanitizer this program's global
// operator new is replaced instead (malloc then goes uncounted). Link into one program only.
#include <string>

namespace ail::test::heap {

void Arm();
// Stops counting; the number of allocations since Arm.
long long Disarm();
// The first counted allocation's call stack, one frame a line (empty when there was none).
std::string FirstAllocationStack();

}  // namespace ail::test::heap
