# Debian's armel: cmake -S . -B build-armel --toolchain cmake/toolchains/armel.cmake
set(BATCHCALC_TRIPLET arm-linux-gnueabi)
set(BATCHCALC_PROCESSOR arm)
set(BATCHCALC_QEMU arm)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
