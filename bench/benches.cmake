korvan_bench(canvas DEPS korvan_graphics)
korvan_bench(meter90 DEPS korvan_instruments)
korvan_bench(oscillo DEPS korvan_charts)
korvan_bench(formload DEPS korvan_controls)
