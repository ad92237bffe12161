# Builds for 64-bit ARM Linux with Debian's cross compiler, against the arm64 packages that scripts/arm64.sh
# unpacks into build/arm64-sysroot. Programs built here run under qemu-user, so CTest can run the tests.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

get_filename_component(QUORIL_ARM64_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build/arm64-sysroot" ABSOLUTE)
set(CMAKE_SYSROOT "${QUORIL_ARM64_SYSROOT}")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L "${QUORIL_ARM64_SYSROOT}")

# Libraries and headers come from the unpacked packages alone; programs such as protoc are this machine's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${QUORIL_ARM64_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR} "${QUORIL_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${QUORIL_ARM64_SYSROOT}/usr/share/pkgconfig")
set(Protobuf_PROTOC_EXECUTABLE /usr/bin/protoc CACHE FILEPATH "The protoc of the building machine")
