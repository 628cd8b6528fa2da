# Debian's arm64: cmake -S . -B build-arm64 --toolchain cmake/toolchains/arm64.cmake
set(BATCHCALC_TRIPLET aarch64-linux-gnu)
set(BATCHCALC_PROCESSOR aarch64)
set(BATCHCALC_QEMU aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
