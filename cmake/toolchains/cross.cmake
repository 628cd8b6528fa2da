# Cross build for a Debian architecture with Debian's cross compiler, its tests run under
# qemu-user. Each cmake/toolchains/ARCH.cmake names the architecture's GNU triplet and its
# qemu-user program and includes this file:
#   cmake -S . -B build-s390x --toolchain cmake/toolchains/s390x.cmake -DWERROR=ON
#   cmake --build build-s390x -j6 && ctest --test-dir build-s390x -j6
# (apt-get install g++-TRIPLET qemu-user). The programs are linked as for the host
# (dynamically against the C library, the C++ runtime built in), so that what is tested is
# what a package for that architecture holds; the emulator finds the target's loader and
# C library below /usr/TRIPLET, where Debian's cross packages put them (-L).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${BATCHCALC_PROCESSOR})
set(CMAKE_C_COMPILER ${BATCHCALC_TRIPLET}-gcc) # the tests' C programs
set(CMAKE_CXX_COMPILER ${BATCHCALC_TRIPLET}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${BATCHCALC_QEMU} -L /usr/${BATCHCALC_TRIPLET})

# Libraries and headers of the target only (the target's GMP, where its multiarch package
# is installed, in /usr/lib/TRIPLET); programs (python3, groff, gzip) of the host.
set(CMAKE_FIND_ROOT_PATH /usr/${BATCHCALC_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
