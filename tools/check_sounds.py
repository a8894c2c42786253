#!/usr/bin/env python3
"""Prints duration, peak, RMS, zero-crossing rate and edge levels of every clip in assets/Sound/ and fails
when one is silent, clipping, clicks at its edges or (for loops) jumps at the loop point."""

import math
import os
import struct
import sys
import wave

ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets", "Sound")
LOOPS = {"cooking_loop", "customer_walk", "gameplay_music_1", "menu_music"}


def db(v):
    return 20 * math.log10(v) if v > 0 else -120.0


def main():
    problems = []
    total = 0
    print("%-22s %6s %8s %8s %7s %7s %9s" % ("clip", "sec", "peak dB", "rms dB", "zcr/s", "edge", "seam/step"))
    for name in sorted(os.listdir(ROOT)):
        if not name.endswith(".wav"):
            continue
        path = os.path.join(ROOT, name)
        total += os.path.getsize(path)
        with wave.open(path) as w:
            if (w.getnchannels(), w.getsampwidth(), w.getframerate()) != (1, 2, 22050):
                problems.append("%s: not 16-bit mono 22050 Hz" % name)
            raw = w.readframes(w.getnframes())
        x = [v / 32768.0 for v in struct.unpack("<%dh" % (len(raw) // 2), raw)]
        clip = name[:-4]
        sec = len(x) / 22050.0
        peak = max(abs(v) for v in x)
        rms = math.sqrt(sum(v * v for v in x) / len(x))
        zcr = sum(1 for a, b in zip(x, x[1:]) if (a < 0) != (b < 0)) / sec
        edge = max(abs(x[0]), abs(x[-1]))
        # the step across the loop point, against the clip's own typical sample-to-sample step
        step = sum(abs(b - a) for a, b in zip(x, x[1:])) / (len(x) - 1)
        seam = abs(x[0] - x[-1]) / step if step else 0.0
        print("%-22s %6.2f %8.1f %8.1f %7.0f %7.3f %9.2f" % (clip, sec, db(peak), db(rms), zcr, edge, seam))
        if db(rms) < -40:
            problems.append("%s: nearly silent" % clip)
        if peak > 0.98:
            problems.append("%s: clipping" % clip)
        if clip in LOOPS:
            if seam > 4:
                problems.append("%s: jumps at the loop point" % clip)
        elif edge > 0.01:
            problems.append("%s: does not start and end at silence" % clip)
        if clip.endswith("music") or clip.startswith("gameplay_music"):
            if not 20 <= sec <= 31 or db(peak) > -5.5:
                problems.append("%s: music should last 20-30 s and peak near -6 dB" % clip)
    print("total %.2f MB" % (total / 1e6))
    if total > 6e6:
        problems.append("assets/Sound is larger than 6 MB")
    for p in problems:
        print("PROBLEM:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
