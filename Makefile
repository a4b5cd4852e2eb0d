# make run : installs what is missing, builds, starts the program
# make test: installs what is missing, builds, runs every test through CTest

BUILD    ?= build
JOBS     ?= $(shell nproc)
PACKAGES := build-essential cmake pkg-config ccache qt6-base-dev libqt6svg6-dev \
            libsqlcipher-dev libgtest-dev libgmock-dev libbenchmark-dev \
            fonts-liberation qt6-translations-l10n xvfb xauth \
            dpkg-dev file lintian appstream desktop-file-utils shared-mime-info x11-utils locales

.PHONY: run test build deps configure bench clean package check-sanitized

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" != 0 ]; then echo "Run as root (apt-get is needed for:$$missing)"; exit 1; fi; \
	  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi
	@# The tests of numbers and dates run under fr_FR.UTF-8 as well.
	@if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$$'; then \
	  echo "Generating the locale fr_FR.UTF-8"; \
	  if [ "$$(id -u)" != 0 ]; then echo "Run as root (locale-gen is needed for fr_FR.UTF-8)"; exit 1; fi; \
	  sed -i 's/^# *\(fr_FR\.UTF-8 UTF-8\)/\1/' /etc/locale.gen; \
	  grep -q '^fr_FR\.UTF-8 UTF-8' /etc/locale.gen || echo 'fr_FR.UTF-8 UTF-8' >> /etc/locale.gen; \
	  locale-gen; \
	fi

configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "Pas d'écran graphique (DISPLAY n'est pas défini)."; \
	  echo "Lancez le programme sous un serveur X virtuel :"; \
	  echo "    xvfb-run -a $(BUILD)/src/vako"; \
	  echo "ou depuis une session graphique : $(BUILD)/src/vako"; \
	else \
	  $(BUILD)/src/vako; \
	fi

# The Debian package build/vako_<version>_<arch>.deb (checked by the ctest "package").
package: build
	cd $(BUILD) && cpack -G DEB
	@ls -1 $(BUILD)/vako_*.deb

# The whole suite built with the address and undefined-behaviour sanitizers,
# in a folder of its own (see the developer notes of README.md).
SANITIZED ?= build-sanitized
SANITIZE  := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer

check-sanitized: deps
	@test -f $(SANITIZED)/CMakeCache.txt || cmake -S . -B $(SANITIZED) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVAKO_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$(SANITIZE)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE)"
	cmake --build $(SANITIZED) -j $(JOBS)
	cd $(SANITIZED) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD)
