# Front door: `make run` and `make test` do all the set-up they need.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench sanitize clean

deps:
	@scripts/install-deps

configure:
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: deps build
	$(BUILD_DIR)/talven $(ARGS)

# The offscreen tests side by side; then the desktop tests, each alone on
# its own X server and each once: their waits know what they wait for, so
# a failure is a fault to find, never one to try again. scripts/desktop-runs
# runs the layer many times in a row to show one that comes now and then.
test: deps build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE test_desktop
	cd $(BUILD_DIR) && ctest --output-on-failure -L test_desktop

bench: deps build
	$(BUILD_DIR)/bench
	for b in $(BUILD_DIR)/bench_*; do if [ -f "$$b" ] && [ -x "$$b" ]; then QT_QPA_PLATFORM=offscreen "$$b" || exit 1; fi; done

# The suite under the address and undefined-behaviour checkers, in its own
# build folder so that it never mixes with the normal build.
SANITIZE_DIR ?= build-sanitize
sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVEN_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) -LE test_desktop
	cd $(SANITIZE_DIR) && \
	  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -L test_desktop

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
