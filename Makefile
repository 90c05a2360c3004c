# Thin wrappers over the CMake presets. ARGS passes options to the game, JOBS limits the build's processes.
JOBS ?= $(shell nproc)
BIN := build/release/bin
PICTURES ?= build/tour
WERROR := -DINK_WERROR=$(if $(CI),ON,OFF)
CTEST := ctest --output-on-failure --no-tests=error --timeout 600 -j $(JOBS) --test-dir

.PHONY: run build test tour sounds bench campaign kills monkey lint sanitize setup configure

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BIN)/inkfront $(ARGS); \
	else \
	  echo "There is no display, so the game will be played off screen instead."; \
	  $(MAKE) --no-print-directory tour; \
	fi

build: configure
	cmake --build build/release -j $(JOBS)

test: build
	$(CTEST) build/release

tour: build
	$(BIN)/inkfront-tour $(PICTURES)
	@echo "The pictures are in $(PICTURES)/"

sounds: build
	$(BIN)/inkfront-sound-sheet build/sounds

bench: build
	$(BIN)/inkfront-bench $(ARGS)

# The whole campaign from a fresh save on three seeds, and the two weak players: the table, the figures and the targets
# they are held to, with a CSV in build/campaign/ and the plot docs/campaign.svg. ARGS passes options to the game.
campaign: build
	python3 tools/driver/campaign_report.py --driver $(BIN)/inkfront-driver $(if $(ARGS),-- $(ARGS))

# The game killed 500 times while it buys; the tests run a dozen of these.
kills: build
	INKFRONT_KILLS=500 $(BIN)/inkfront-tests --gtest_filter='Kills.*'

lint: configure
	scripts/lint.sh $(JOBS)

sanitize: setup
	cmake --preset sanitize $(WERROR) --log-level=WARNING
	cmake --build build/sanitize -j $(JOBS) --target inkfront-tests inkfront-driver inkfront
	# The leak check stops every thread at exit; the software renderer's worker
	# threads, coming and going while it does, can bring the checker down, so the
	# sanitized tests render on their own thread.
	LP_NUM_THREADS=0 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/foreign_leaks.txt:print_suppressions=0 \
	  $(CTEST) build/sanitize

# 200,000 random actions from three saves, in the driver built with the sanitizers.
monkey: setup
	cmake --preset sanitize $(WERROR) --log-level=WARNING
	cmake --build build/sanitize -j $(JOBS) --target inkfront-driver
	LP_NUM_THREADS=0 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/foreign_leaks.txt:print_suppressions=0 \
	  scripts/monkey.sh build/sanitize/bin/inkfront-driver 200000

configure: setup
	cmake --preset release $(WERROR) --log-level=WARNING

setup:
	@scripts/setup.sh
