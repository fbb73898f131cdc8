korvan_bench(canvas DEPS korvan_graphics Qt6::Gui)
korvan_bench(meter90 DEPS korvan_instruments)
korvan_bench(meters DEPS korvan_instruments)
korvan_bench(oscillo DEPS korvan_charts)
# The test kit's pixel reading; the kit exists when the tests or the kit are built.
if(KORVAN_TEST_KIT)
  korvan_bench(pixels DEPS korvan_testsupport)
endif()
