# Short forms of the CMake commands, with GNU make's conventions:
#   make                          build everything, test suite included, into build/
#   make check                    build and run the test suite on all cores (make test too)
#   make install prefix=DIR       build and install the nine programs and their pages
#                                 (PREFIX=DIR is the same; /usr/local by default)
#   make install-strip            the same with the programs stripped
#   make uninstall                remove what the last make install put in place
#   make deb                      build build/batchcalc_VERSION-1_ARCH.deb
# DESTDIR=/stage stages an install below another root. BUILD=DIR builds elsewhere, and
# CMAKE_FLAGS are given to the configuration (CMAKE_FLAGS=-DBUILD_TESTING=OFF builds and
# installs without the test suite and without Python).
PREFIX ?= /usr/local
prefix ?= $(PREFIX)
BUILD ?= build
CMAKE_FLAGS ?=
RECORD = $(abspath $(BUILD))/install-record.txt

.PHONY: all configure programs check test install install-strip uninstall deb bench clean
all: configure
	cmake --build $(BUILD) -j

configure:
	cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX="$(prefix)" $(CMAKE_FLAGS)

programs: configure
	cmake --build $(BUILD) -j --target programs

check: all
	ctest --test-dir $(BUILD) --output-on-failure -j "$$(nproc 2>/dev/null || echo 1)"

test: check

install: programs
	BATCHCALC_INSTALL_RECORD="$(RECORD)" DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(prefix)"

install-strip: programs
	BATCHCALC_INSTALL_RECORD="$(RECORD)" DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(prefix)" --strip

uninstall:
	DESTDIR="$(DESTDIR)" cmake -P cmake/uninstall.cmake "$(RECORD)"

deb: programs
	cd $(BUILD) && cpack -G DEB

bench: all
	python3 bench/run.py --build $(BUILD)

clean:
	rm -rf $(BUILD)
