# Builds for 64-bit ARM Linux against the folder ARM64_SYSROOT, which holds Debian's arm64 packages of the libraries
# (scripts/test-arm64 makes it), and runs what it built, the tests among them, under user-mode emulation.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ARM64_SYSROOT)
if(NOT IS_DIRECTORY "${ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu")
    message(FATAL_ERROR "ARM64_SYSROOT (${ARM64_SYSROOT}) holds no arm64 libraries: scripts/test-arm64 makes it")
endif()
set(CMAKE_SYSROOT ${ARM64_SYSROOT})

# The host's clang has no aarch64 runtimes; the sanitizers' and the fuzzer's come with the sysroot.
set(CMAKE_CXX_FLAGS_INIT "-resource-dir=${ARM64_SYSROOT}/usr/lib/llvm-19/lib/clang/19")
# The host's GNU linker knows no aarch64; the compiler's own checks link before the project's options apply.
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=mold)
set(SANITIZERS undefined CACHE STRING "The sanitizers of the Sanitize build")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${ARM64_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} ${ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${ARM64_SYSROOT}/usr/share/pkgconfig)

find_program(QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_AARCH64} -L ${ARM64_SYSROOT})
