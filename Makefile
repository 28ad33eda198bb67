# The two commands a newcomer needs: `make run` and `make test`.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
ASAN_DIR := build/asan
BENCH_DIR := build/bench
GENERATOR := -G Ninja

SAMPLE_COPY := $(RELEASE_DIR)/Sample.velto

# Each build counts its own compiler-cache hits, whatever else runs on the machine.
# The cache keeps each file's hash by its inode and times (CCACHE_INODECACHE):
# without that, every compile reads and hashes its precompiled header (150 MB)
# again, and one found in the cache takes ten times as long. Given here, not in
# the compile commands, so changing it rebuilds nothing.
CACHED_BUILD = CCACHE_INODECACHE=true CCACHE_STATSLOG=$(abspath $(1))/.ccache-stats.log cmake --build $(1) -j $(JOBS)

.PHONY: deps deps-run run run-mcp test bench build-release build-asan configure-release sample-copy clean

# Everything: the Debian packages, and the Node packages of the program and of the tests.
deps:
	@scripts/install-deps
	@scripts/install-node-deps

# What the program runs: the Debian packages and the program's own Node workers.
deps-run:
	@scripts/install-deps
	@scripts/install-node-deps --runtime

configure-release: deps-run
	@cmake -S . -B $(RELEASE_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DVELTO_TESTS=OFF -DVELTO_UNITY_BUILD=ON \
	  --log-level=WARNING

build-release: configure-release
	@scripts/ccache-report start $(RELEASE_DIR)
	@$(call CACHED_BUILD,$(RELEASE_DIR))
	@scripts/ccache-report end $(RELEASE_DIR)

# A working copy of the sample, made once, so that writing in it never
# changes the repository's sample.
sample-copy:
	@if [ ! -d "$(SAMPLE_COPY)" ]; then mkdir -p $(RELEASE_DIR) && cp -R examples/Sample.velto "$(SAMPLE_COPY)" \
	  && echo "Copied examples/Sample.velto to $(SAMPLE_COPY)" >&2; fi

# Outside a desktop session (ssh, a virtual display) there is no runtime
# folder: the program gets the private one Qt would choose, without Qt's warning.
run:
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: there is no display to open Velto Writer on (DISPLAY and WAYLAND_DISPLAY are unset); run it in a desktop session (README.md says how to try it on a machine without one), or use make run-mcp." >&2; \
	  exit 1; fi
	@$(MAKE) --no-print-directory configure-release sample-copy
	@scripts/ccache-report start $(RELEASE_DIR)
	@$(call CACHED_BUILD,$(RELEASE_DIR)) --target velto
	@scripts/ccache-report end $(RELEASE_DIR)
	@if [ -z "$$XDG_RUNTIME_DIR" ]; then export XDG_RUNTIME_DIR="/tmp/runtime-$$(id -un)"; \
	  mkdir -p -m 700 "$$XDG_RUNTIME_DIR"; fi; \
	echo '$(RELEASE_DIR)/app/velto "$(SAMPLE_COPY)"'; exec $(RELEASE_DIR)/app/velto "$(SAMPLE_COPY)"

run-mcp: configure-release sample-copy
	@$(call CACHED_BUILD,$(RELEASE_DIR)) --target velto-mcp
	@echo "velto-mcp is serving $(SAMPLE_COPY) on standard input and output; paste a request (see README.md)." >&2
	$(RELEASE_DIR)/mcp/velto-mcp "$(SAMPLE_COPY)"

build-asan: deps
	@cmake -S . -B $(ASAN_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DVELTO_SANITIZE=ON \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DVELTO_UNITY_BUILD=ON -DVELTO_SHARED_AREAS=ON --log-level=WARNING
	@scripts/ccache-report start $(ASAN_DIR)
	@$(call CACHED_BUILD,$(ASAN_DIR))
	@scripts/ccache-report end $(ASAN_DIR)

test: build-asan
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS) -C parts -LE '^per-test$$'

bench: deps
	cmake -S . -B $(BENCH_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DVELTO_BENCH=ON -DVELTO_TESTS=OFF
	$(call CACHED_BUILD,$(BENCH_DIR)) --target bench

clean:
	rm -rf build
