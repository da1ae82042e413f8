#pragma once
// The built-in template of the New Generic command: a skeleton source for the generic 6809
// machine, aligned in columns (labels, statements at column 13, comments at column 49).
#include <string>
#include <vector>

namespace quor {

const std::vector<std::string>& GenericTemplateLines();

}  // namespace quor
