# One place for the warning set every target of the project builds with.
# -Wrestrict is off: GCC 12 reports it from inside libstdc++'s string code at
# -O2 (a known false positive), which would fail optimised builds only.
function(project_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wconversion -Wsign-conversion
    -Wdouble-promotion -Wformat=2 -Wno-restrict -Werror)
endfunction()
