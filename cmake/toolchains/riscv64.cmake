# Debian's riscv64: cmake -S . -B build-riscv64 --toolchain cmake/toolchains/riscv64.cmake
set(BATCHCALC_TRIPLET riscv64-linux-gnu)
set(BATCHCALC_PROCESSOR riscv64)
set(BATCHCALC_QEMU riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
