# scripts/test heads each of its two runs and ends with how many tests passed in each; after a failure it stops
# without that line. Stubs stand in for the formatter and ctest, which passes on the preset's number of tests unless
# the preset is named in ./failing.

source "$SOURCE/tests/support/steps.sh"
scripts_tree
mkdir tree/src tree/tests tree/tools
printf '#!/bin/sh\n' >stubs/clang-format
cat >stubs/ctest <<'END'
#!/bin/bash
preset=$2 total=$([[ $2 == release ]] && echo 708 || echo 705)
if [[ $3 == -N ]]; then echo "Total Tests: $total" && exit 0; fi
[[ $preset != $(cat "$HOME/failing" 2>/dev/null) ]] || { echo "The following tests FAILED:" && exit 8; }
echo "100% tests passed, 0 tests failed out of $total"
END
chmod +x stubs/*

tree/scripts/test >said
same "$(<said)" "Optimised build: building and running every test
100% tests passed, 0 tests failed out of 708
Under the sanitizers: building and running every test
100% tests passed, 0 tests failed out of 705
All tests passed: 708 optimised, 705 under the sanitizers."

echo sanitize >failing
tree/scripts/test >said 2>/dev/null && exit 1
same "$(tail -n 1 said)" "The following tests FAILED:"
