// Freed big blocks leave the process at once, even after a bigger block was freed before them
// (which, left to itself, glibc's allocator takes as a reason to keep such blocks in the heap).
#include "platform/core/freed_memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace cb {
namespace {

#if defined(__GLIBC__)
size_t MappedBytes() { return mallinfo2().hblkhd; }

// Where a block's address goes, so that the compiler keeps the allocation.
char* volatile lastBlock = nullptr;

// Allocated, written to (so resident), and freed at the end of the scope.
struct Block {
  explicit Block(size_t n) : bytes(static_cast<char*>(std::malloc(n))) {
    std::memset(bytes, 1, n);
    lastBlock = bytes;
  }
  ~Block() { std::free(lastBlock == bytes ? bytes : lastBlock); }
  char* bytes;
};
#endif

TEST(FreedMemory, ABigBlockFreedAfterABiggerOneLeavesTheProcess) {
#if !defined(__GLIBC__)
  GTEST_SKIP() << "glibc's allocator only";
#else
  ReturnLargeFreedBlocks();
  ReturnLargeFreedBlocks();  // twice is once
  { Block bigger(16 << 20); }  // freed: glibc would now keep blocks up to 16 MB in the heap
  for (size_t size : {size_t{256} << 10, size_t{4} << 20, size_t{12} << 20}) {
    const size_t before = MappedBytes();
    {
      Block block(size);
      EXPECT_GE(MappedBytes(), before + size) << size << " bytes have a mapping of their own";
    }
    EXPECT_LE(MappedBytes(), before) << size << " bytes were handed back when freed";
  }
  // Small blocks stay in the heap, where reusing them is cheap.
  const size_t before = MappedBytes();
  { Block small(kOwnMappingFrom / 4); }
  EXPECT_EQ(MappedBytes(), before);
#endif
}

}  // namespace
}  // namespace cb
