korvan_bench(canvas DEPS korvan_graphics Qt6::Gui)
korvan_bench(meter90 DEPS korvan_instruments)
korvan_bench(oscillo DEPS korvan_charts)
