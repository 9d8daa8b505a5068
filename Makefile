# Top-level commands. Both install what is missing (Debian packages, quietly,
# only when absent), configure, build with warnings as errors, then run.

BUILD    ?= build
# One line per feature, so each can grow on its own.
PACKAGES := cmake ninja-build g++ libgtest-dev libbenchmark-dev
# The desktop program; the report window's web view with fonts of the
# metrics its document asks for (Arial), printing, the mail client's call
# (xdg-email). Xvfb to look at the windows without a desktop, pdftotext for
# the test of printing to PDF.
PACKAGES += qt6-base-dev libgl-dev qt6-webengine-dev fonts-liberation2 xdg-utils xvfb poppler-utils
# The report document checked in a real browser (headless, driven by Selenium).
PACKAGES += chromium chromium-driver python3-selenium
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMT940ZK_WERROR=ON -DMT940ZK_GUI=ON
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# A compiler cache, when the machine has one, makes rebuilds of other checkouts quick.
CCACHE   := $(shell command -v ccache 2>/dev/null)
ifneq ($(CCACHE),)
CMAKE_FLAGS += -DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE)
endif

.PHONY: all deps configure build test run gui bench clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Instalowanie:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq >/dev/null && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing >/dev/null; \
	fi

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure

# Converts the bundled example statement end to end with the console program.
run: build
	@mkdir -p $(BUILD)/przyklad
	@cp examples/bgz_przyklad.sta $(BUILD)/przyklad/  # the run keeps backups beside its input
	$(BUILD)/mt940zk-cli -h -in $(BUILD)/przyklad/bgz_przyklad.sta -out $(BUILD)/przyklad/bgz_przyklad.txt -f 14; \
	  kod=$$?; echo "kod wyjścia: $$kod"; [ $$kod -eq 0 ] || [ $$kod -eq 3 ] || exit $$kod
	@echo "--- $(BUILD)/przyklad/bgz_przyklad.txt (Windows-1250, pokazany w UTF-8) ---"
	@iconv -f CP1250 -t UTF-8 $(BUILD)/przyklad/bgz_przyklad.txt | tr '\t' '|' | tr -d '\r'

# Opens the desktop window.
gui: build
	$(BUILD)/mt940zk

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD)
