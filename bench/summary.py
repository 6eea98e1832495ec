#!/usr/bin/env python3
"""Ratios of a paint_bench JSON run against the goals:
   paint_bench --benchmark_format=json --benchmark_out=run.json && python3 bench/summary.py run.json"""
import json
import sys

runs = {b["name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("run_type", "iteration") == "iteration"}


def t(name):
    b = runs.get(name)
    if b is None:
        return None
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
    return b["real_time"] * scale  # microseconds


stamps = [("RoundReplace", "CairoCircleReplace"), ("RoundAdditive", "CairoCircleBlend"),
          ("PatternReplace", "CairoCircleReplace"), ("PatternAdditive", "CairoCircleBlend"),
          ("BitmapReplace", "CairoCircleReplace"), ("BitmapSoftPattern", "CairoCircleBlend")]
print("stamp (1024x1024)        size   engine us    ref us  x ref  x cairo  / memset")
for kernel, cairo in stamps:
    for size in (18, 25, 32, 48, 64, 74):
        e, r = t(f"BM_{kernel}/{size}"), t(f"BM_{kernel}Reference/{size}")
        c, m = t(f"BM_{cairo}/{size}"), t(f"BM_MemsetRows/{size}")
        print(f"{kernel:24s} {size:4d} {e:11.2f} {r:9.2f} {r / e:6.1f} {c / e:8.1f} {e / m:9.2f}")

names = ["FloodFill", "FloodFillWithThreshold", "FloodFillMaskOnly", "FloodFillMaskOnlyWithThreshold", "LockAreaFill",
         "LockAreaFillMaskOnly", "LockMaskFillWithTreshold", "LockAreaFillWithThresholdMaskOnly"]
print("\nfill (2048x2048)                    picture     engine ms  ref ms  x ref  x opencv")
for picture, label in ((0, "one colour"), (1, "maze")):
    cv = t(f"BM_FillOpenCV/{picture}") / 1e3
    for kind, name in enumerate(names):
        e, r = t(f"BM_FillEngine/{kind}/{picture}") / 1e3, t(f"BM_FillReference/{kind}/{picture}") / 1e3
        print(f"{name:35s} {label:10s} {e:10.2f} {r:7.1f} {r / e:6.1f} {cv / e:8.2f}")
    print(f"{'OpenCV floodFill':35s} {label:10s} {cv:10.2f}")

frame = runs.get("BM_StudioFrame")
if frame:
    print(f"\nstudio frame (1024x1024): {t('BM_StudioFrame'):.0f} us = {frame['percent_of_frame_budget']:.2f} % of 16.7 ms;"
          f" upload alone {t('BM_StudioFrameUploadOnly'):.0f} us")
for n in (10, 100, 1000):
    if t(f"BM_UndoReplay/{n}") is not None:
        print(f"undo replay, {n:4d} strokes: {t(f'BM_UndoReplay/{n}') / 1e3:.1f} ms")
