korvan_bench(canvas DEPS korvan_graphics)
