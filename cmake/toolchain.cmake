# The language, the warnings and the two kinds of build.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Relative paths let checkouts in different folders share one compiler cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# Scenes name only the fields that they set, and overrides keep the names of parameters that they ignore.
add_compile_options(-Wall -Wextra -Werror -Wnon-virtual-dtor -Wimplicit-fallthrough
                    -Wno-missing-designated-field-initializers -Wno-unused-parameter)
# Not our faults: libstdc++ 12's stable_sort calls a deprecated function, and GLM's vectors only look costly to copy.
add_compile_options(-Wno-deprecated-declarations -Wno-range-loop-construct)
# Without fused multiply-adds our own code rounds alike on every processor. Bullet and Detour are built by whoever
# packs them, and Debian's arm64 builds fuse: docs/architecture.md says what a seed therefore promises.
add_compile_options(-ffp-contract=off)
add_link_options(-fuse-ld=mold LINKER:--as-needed)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# The address sanitizer does not run under an emulator, so a cross build leaves it out.
set(SANITIZERS address,undefined CACHE STRING "The sanitizers of the Sanitize build")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -gline-tables-only -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS \
-fsanitize=${SANITIZERS} -fno-sanitize-recover=all")
