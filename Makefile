# Two commands for people: `make run` and `make test`. Everything else is a step they build on.
SHELL := /bin/bash
.DEFAULT_GOAL := build

NATIVE := build/native
WASM := build/wasm
# The core module: one link writes it and its loader, quorvel-core.mjs.
WASM_MODULE := $(WASM)/quorvel-core.wasm
# The page build rewrites web/dist whole, so the time of its document is the time of the build.
PAGE := web/dist/index.html
# Everything the page build reads: what tsconfig.json type-checks, the public files, the package
# files, the core module's declarations and the core's texts that the report font is cut to.
# Folders are listed too: a file added, removed or renamed changes the time of its folder.
PAGE_INPUTS := $(shell find web/src web/public web/tools web/e2e web/bench \
                 core/wasm core/i18n core/model core/reports) \
               $(wildcard web/index.html web/*.json web/*.config.ts web/lint/*.ts)
export NODE_PATH := /usr/share/nodejs

.PHONY: setup packages npm build native wasm web run test bench clean FORCE

setup: packages npm

packages:
	@bash tools/setup-packages.sh

npm: web/node_modules/.package-lock.json web/lint/node_modules/.package-lock.json

web/node_modules/.package-lock.json: web/package.json web/package-lock.json
	cd web && npm ci --no-audit --no-fund
	@touch $@

# The lint toolchain has a package of its own: its parser needs an older TypeScript than the page.
web/lint/node_modules/.package-lock.json: web/lint/package.json web/lint/package-lock.json
	cd web/lint && npm ci --no-audit --no-fund
	@touch $@

$(NATIVE)/build.ninja: | packages
	cmake -S . -B $(NATIVE) -G Ninja -DCMAKE_BUILD_TYPE=Release

$(WASM)/build.ninja: | packages
	emcmake cmake -S . -B $(WASM) -G Ninja -DCMAKE_BUILD_TYPE=Release

# Ninja decides whether the module is linked again; make compares its time before and after, so
# the page is rebuilt only when the module changed.
$(WASM_MODULE): $(WASM)/build.ninja FORCE
	cmake --build $(WASM)

wasm: $(WASM_MODULE)

$(PAGE): $(PAGE_INPUTS) $(WASM_MODULE) web/node_modules/.package-lock.json
	cd web && npm run --silent build

web: $(PAGE)

# The host embeds the built page, so the native tree is built after the page; it embeds the page
# again whenever web/dist changed, by this build or by hand.
native: $(NATIVE)/build.ninja web
	cmake --build $(NATIVE)

build: setup native

run: build
	@bash tools/run.sh

test: build
	cd web && npm run --silent lint
	ctest --test-dir $(NATIVE) --output-on-failure -j4
	cd web && npx vitest run
	cd web && npx vitest run --config vitest.e2e.config.ts

bench: build
	$(NATIVE)/core/bench/core_bench
	cd web && for script in bench/*.mjs; do node "$$script"; done

clean:
	rm -rf build web/dist
