korvan_bench(canvas DEPS korvan_graphics)
korvan_bench(meter90 DEPS korvan_instruments)
korvan_bench(oscillo DEPS korvan_charts)
korvan_bench(formload DEPS korvan_controls)
# The test kit's pixel reading; the kit exists when the tests or the kit are built.
if(KORVAN_TEST_KIT)
  korvan_bench(pixels DEPS korvan_testsupport)
endif()
