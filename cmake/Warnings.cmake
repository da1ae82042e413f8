# One warning set for every target of the project.
add_library(quor_warnings INTERFACE)
target_compile_options(quor_warnings INTERFACE
  -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor -Wcast-align -Wunused
  -Woverloaded-virtual -Wimplicit-fallthrough
  # gcc 12 reports its own std::string concatenation as overlapping copies
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(QUOR_WERROR)
  target_compile_options(quor_warnings INTERFACE -Werror)
endif()
