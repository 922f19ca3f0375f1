# Optional checked builds, each in a build directory of its own (scripts/test-sanitizers.sh,
# scripts/test-fuzz.sh); the normal build sets neither option and is unchanged by them.
option(CB_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(CB_FUZZ "Build the libFuzzer targets under fuzz/ (clang only; implies CB_SANITIZE)" OFF)

if(CB_FUZZ)
  set(CB_SANITIZE ON)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "CB_FUZZ needs clang (libFuzzer), e.g. -DCMAKE_CXX_COMPILER=clang++-14")
  endif()
  # Coverage for the fuzzer in every library; only the fuzz targets link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link)
  # clang 14 cannot emit the function-type check beside coverage in coroutine frames ("Cannot
  # represent a difference across sections"); every other undefined-behaviour check stays on.
  set(cb_sanitize_extra -fno-sanitize=function)
endif()

if(CB_SANITIZE)
  # Any undefined behaviour stops the program, so a test cannot pass over it.
  set(cb_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
                       ${cb_sanitize_extra})
  add_compile_options(${cb_sanitize_flags})
  add_link_options(${cb_sanitize_flags})
endif()
