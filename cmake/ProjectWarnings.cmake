# One place for the warning set every target of the project builds with.
# -Wrestrict is off: GCC 12 reports it from inside libstdc++'s string code at
# -O2 (a known false positive), which would fail optimised builds only; Clang
# (the fuzz build) has no such warning and would warn of the option.
# Warnings are errors only where WARNINGS_AS_ERRORS is on (the Makefile's
# trees): a packager's build with its own flags and compiler must not fail
# on a warning that compiler adds, least of all one from a system header.
option(WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(project_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wconversion -Wsign-conversion
    -Wdouble-promotion -Wformat=2 $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
  if(WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
