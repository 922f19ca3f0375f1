#pragma once
// The tasks that producing an element advances, in the order they are reported.
#include <vector>

namespace cb {

std::vector<const char*> TasksAdvancedByProducing(int elementIndex);

}  // namespace cb
