# The two commands of the README, and a few conveniences for developers.
.PHONY: play test deps build clean

play: deps
	scripts/build.sh release
	scripts/play.sh

test: deps
	scripts/test.sh

deps:
	scripts/install_deps.sh

build:
	scripts/build.sh dev

clean:
	rm -rf build
