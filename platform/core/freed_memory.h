#pragma once
// How the process hands freed memory back. glibc's allocator serves big blocks from mappings of
// their own, returned to the system when freed, but once such a block is freed it raises that
// limit to the block's size (up to 32 MB), so that every later block below it comes from the heap
// instead and stays there after it is freed, resident, until something lands on it again. A
// crowded board frees several megabytes of scratch a step (contact lists, the save text), and so
// held some 5 MB it no longer used at its peak. With the limit fixed, big blocks keep coming from
// mappings of their own and really leave when freed.
namespace cb {

// Once per process; idempotent. A no-op where the allocator is not glibc's (the browser build).
void ReturnLargeFreedBlocks();

// The size from which a block gets a mapping of its own.
inline constexpr unsigned long kOwnMappingFrom = 128 * 1024;

}  // namespace cb
