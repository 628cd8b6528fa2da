# Short forms of the CMake commands: make, make test, make install PREFIX=$HOME/.local,
# make uninstall, make deb. DESTDIR stages an install or uninstall below another root.
PREFIX ?= /usr/local
BUILD ?= build

.PHONY: all test install uninstall deb bench clean
all:
	cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX="$(PREFIX)"
	cmake --build $(BUILD) -j

test: all
	ctest --test-dir $(BUILD) --output-on-failure

install: all
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

uninstall:
	DESTDIR="$(DESTDIR)" cmake --build $(BUILD) --target uninstall

deb: all
	cd $(BUILD) && cpack -G DEB

bench: all
	python3 bench/run.py --build $(BUILD)

clean:
	rm -rf $(BUILD)
