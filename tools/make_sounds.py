#!/usr/bin/env python3
"""Synthesises every sound clip and both music loops of the game into assets/Sound/ (16-bit mono WAV).

Seeded, so the same files come out on every run. Run from anywhere: python3 tools/make_sounds.py
"""

import math
import os
import random
import struct
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets", "Sound")
TAU = 2 * math.pi


def n_of(sec):
    return int(round(sec * RATE))


def silence(sec):
    return [0.0] * n_of(sec)


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


# ---- oscillators ------------------------------------------------------------------------------------

def osc(freq, dur, wave_="sine", amp=1.0, attack=0.005, decay=None, release=0.01, glide=None, vibrato=0.0,
        vib_rate=5.5):
    """One tone. `decay` is an exponential time constant in seconds (None: held), `glide` a target frequency
    reached by the end of the tone, `vibrato` a depth in semitones."""
    n = n_of(dur)
    out = [0.0] * n
    phase = 0.0
    a_n, r_n = max(1, n_of(attack)), max(1, n_of(release))
    for i in range(n):
        t = i / RATE
        f = freq if glide is None else freq * (glide / freq) ** (i / n)
        if vibrato:
            f *= 2 ** (vibrato * math.sin(TAU * vib_rate * t) / 12)
        phase += f / RATE
        ph = phase % 1.0
        if wave_ == "sine":
            v = math.sin(TAU * ph)
        elif wave_ == "tri":
            v = 4 * abs(ph - 0.5) - 1
        elif wave_ == "saw":
            v = 2 * ph - 1
        elif wave_ == "square":
            v = 1.0 if ph < 0.5 else -1.0
        else:  # soft square: a few odd harmonics only, rounder than a square
            v = math.sin(TAU * ph) + math.sin(3 * TAU * ph) / 3 + math.sin(5 * TAU * ph) / 5
        e = min(1.0, i / a_n) * min(1.0, (n - i) / r_n)
        if decay:
            e *= math.exp(-t / decay)
        out[i] = v * e * amp
    return out


def bell(freq, dur, amp=1.0, decay=0.3, partials=((1, 1.0), (2.76, 0.45), (5.4, 0.25), (8.93, 0.12))):
    """Struck metal: inharmonic partials, the higher ones fading faster."""
    out = [0.0] * n_of(dur)
    for ratio, a in partials:
        add(out, osc(freq * ratio, dur, "sine", amp * a, attack=0.001, decay=decay / ratio ** 0.5))
    return out


def noise(dur, amp=1.0, rnd=None, attack=0.002, decay=None, release=0.01):
    rnd = rnd or random.Random(1)
    n = n_of(dur)
    a_n, r_n = max(1, n_of(attack)), max(1, n_of(release))
    out = []
    for i in range(n):
        e = min(1.0, i / a_n) * min(1.0, (n - i) / r_n)
        if decay:
            e *= math.exp(-i / RATE / decay)
        out.append(rnd.uniform(-1, 1) * e * amp)
    return out


# ---- filters and mixing -----------------------------------------------------------------------------

def lowpass(sig, cutoff):
    """One-pole low-pass; cutoff may be a function of the sample index for sweeps."""
    out, y = [], 0.0
    for i, x in enumerate(sig):
        fc = cutoff(i) if callable(cutoff) else cutoff
        a = 1 - math.exp(-TAU * fc / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(sig, cutoff):
    low = lowpass(sig, cutoff)
    return [x - l for x, l in zip(sig, low)]


def bandpass(sig, lo, hi):
    return lowpass(highpass(sig, lo), hi)


def add(dst, src, at=0.0, gain=1.0, wrap=False):
    start = n_of(at)
    n = len(dst)
    for i, v in enumerate(src):
        j = start + i
        if wrap:
            dst[j % n] += v * gain
        elif j < n:
            dst[j] += v * gain
        else:
            dst.append(v * gain)
    return dst


def scale(sig, fn):
    return [v * fn(i) for i, v in enumerate(sig)]


def normalize(sig, peak):
    m = max(abs(v) for v in sig) or 1.0
    return [v * peak / m for v in sig]


def fade(sig, ms=4):
    k = max(1, n_of(ms / 1000.0))
    out = list(sig)
    for i in range(min(k, len(out))):
        out[i] *= i / k
        out[-1 - i] *= i / k
    return out


def loop_crossfade(sig, sec):
    """Folds the last `sec` seconds over the start so that the end flows into the beginning."""
    k = n_of(sec)
    body = sig[:-k]
    tail = sig[-k:]
    for i in range(k):
        t = i / k
        body[i] = body[i] * t + tail[i] * (1 - t)
    return body


def write(name, sig, peak=0.7, edge_fade=True):
    sig = normalize(sig, peak)
    if edge_fade:
        sig = fade(sig)
    os.makedirs(ROOT, exist_ok=True)
    with wave.open(os.path.join(ROOT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in sig))


# ---- effect clips -----------------------------------------------------------------------------------

def button_click():
    s = silence(0.07)
    add(s, highpass(noise(0.012, 0.6, decay=0.004), 2500))
    add(s, osc(1800, 0.05, "sine", 0.7, attack=0.001, decay=0.012, glide=1200))
    return s


def tap_food():
    s = silence(0.1)
    add(s, osc(620, 0.09, "sine", 1.0, attack=0.001, decay=0.025, glide=380))
    add(s, lowpass(noise(0.02, 0.4, random.Random(2), decay=0.006), 3000))
    return s


def material_other():
    return osc(260, 0.16, "sine", 1.0, attack=0.002, decay=0.05, glide=720)


def cash():
    s = silence(0.9)
    rnd = random.Random(3)
    add(s, lowpass(noise(0.14, 0.8, rnd, decay=0.05), 900))            # drawer rolling out
    add(s, osc(110, 0.12, "sine", 0.9, attack=0.002, decay=0.04, glide=70), at=0.1)  # drawer stop
    for f, at in ((2093, 0.12), (2637, 0.12), (3136, 0.2), (4186, 0.2)):
        add(s, bell(f, 0.6, 0.35, decay=0.25), at=at)
    return s


def done_drink():
    s = silence(0.75)
    rnd = random.Random(4)
    fizz = highpass(noise(0.45, 0.5, rnd, decay=0.2), 4000)
    fizz = [v * (1.0 if rnd.random() < 0.25 else 0.3) for v in fizz]
    add(s, fizz)
    add(s, bell(1319, 0.45, 0.5, decay=0.18), at=0.22)
    add(s, bell(1760, 0.45, 0.5, decay=0.2), at=0.32)
    return s


def cheese():
    s = silence(0.3)
    add(s, osc(190, 0.28, "tri", 0.9, attack=0.01, decay=0.12, glide=260, vibrato=2.5, vib_rate=22))
    add(s, lowpass(noise(0.25, 0.5, random.Random(5), decay=0.1), 700))
    return lowpass(s, 1800)


def sizzle(dur, rnd, crackle=0.02, hp=3000, amp=0.5):
    base = highpass(noise(dur, amp, rnd, attack=0.02), hp)
    out = list(base)
    for _ in range(int(dur / crackle)):
        at = rnd.uniform(0, dur - 0.01)
        add(out, highpass(noise(0.006, rnd.uniform(0.5, 1.2), rnd, decay=0.0015), 2000), at=at)
    return out


def meat():
    s = sizzle(0.7, random.Random(6))
    return scale(s, lambda i: min(1.0, i / n_of(0.03)) * math.exp(-i / RATE / 0.35))


def salad():
    rnd = random.Random(7)
    s = silence(0.38)
    for k in range(9):
        at = k * 0.035 + rnd.uniform(0, 0.012)
        add(s, bandpass(noise(0.03, rnd.uniform(0.6, 1.0), rnd, decay=0.008), 1500, 6000), at=at)
    return s


def tomato():
    s = silence(0.3)
    rnd = random.Random(8)
    sq = noise(0.28, 0.8, rnd, attack=0.005, decay=0.09)
    add(s, lowpass(sq, lambda i: 2500 * math.exp(-i / n_of(0.08)) + 200))
    add(s, osc(420, 0.2, "sine", 0.7, attack=0.003, decay=0.06, glide=110))
    return s


def iap():
    s = silence(1.0)
    for k, note in enumerate((84, 88, 91, 96, 100)):
        add(s, bell(midi(note), 0.5, 0.45, decay=0.2), at=k * 0.06)
    rnd = random.Random(9)
    for _ in range(14):
        add(s, osc(rnd.uniform(4000, 7000), 0.05, "sine", 0.15, attack=0.002, decay=0.015),
            at=rnd.uniform(0.2, 0.8))
    return s


def buy_time():
    s = silence(1.0)
    for k in range(3):
        add(s, highpass(noise(0.012, 0.8, random.Random(10 + k), decay=0.003), 3000), at=k * 0.16)
        add(s, osc(2400, 0.02, "sine", 0.5, attack=0.001, decay=0.005), at=k * 0.16)
    add(s, bell(1760, 0.5, 0.7, decay=0.2), at=0.5)
    return s


def click_coin():
    s = silence(0.3)
    add(s, bell(3520, 0.2, 0.7, decay=0.06, partials=((1, 1.0), (1.5, 0.6), (2.4, 0.3))))
    add(s, bell(3950, 0.2, 0.4, decay=0.05, partials=((1, 1.0), (1.5, 0.6), (2.4, 0.3))), at=0.06)
    return s


def dish():
    s = silence(0.4)
    add(s, bell(1800, 0.38, 0.7, decay=0.12, partials=((1, 1.0), (1.64, 0.7), (2.28, 0.5), (3.1, 0.3))))
    add(s, highpass(noise(0.01, 0.5, random.Random(11), decay=0.003), 3000))
    return s


def circle_tutorial():
    return lowpass(osc(380, 0.12, "sine", 1.0, attack=0.004, decay=0.04, glide=1150), 3000)


def button_play():
    s = silence(0.35)
    add(s, osc(midi(79), 0.1, "soft", 0.5, attack=0.003, decay=0.06))
    add(s, osc(midi(84), 0.25, "soft", 0.6, attack=0.003, decay=0.1), at=0.08)
    add(s, bell(midi(96), 0.25, 0.2, decay=0.1), at=0.08)
    return lowpass(s, 5000)


def collect_gem():
    s = silence(1.0)
    for k, note in enumerate((93, 100, 105)):
        add(s, bell(midi(note), 0.7, 0.5, decay=0.3,
                    partials=((1, 1.0), (2.0, 0.3), (3.01, 0.2), (4.17, 0.1))), at=k * 0.09)
    return s


def recycle_bin():
    s = silence(0.45)
    rnd = random.Random(12)
    add(s, osc(110, 0.3, "sine", 1.0, attack=0.002, decay=0.08, glide=55))
    add(s, lowpass(noise(0.2, 0.7, rnd, decay=0.05), 600))
    for k in range(4):
        add(s, bandpass(noise(0.02, 0.35, rnd, decay=0.006), 1500, 4000), at=0.08 + k * 0.05)
    return s


def cooking_loop():
    s = sizzle(2.3, random.Random(13), crackle=0.025, hp=2500, amp=0.45)
    s = scale(s, lambda i: 0.85 + 0.15 * math.sin(TAU * 1.5 * i / RATE))
    return loop_crossfade(s, 0.3)


def food_done():
    s = silence(1.0)
    add(s, bell(1319, 1.0, 0.8, decay=0.35))
    add(s, bell(2637, 0.6, 0.2, decay=0.15))
    return s


def meat_burn():
    rnd = random.Random(14)
    s = sizzle(1.1, rnd, crackle=0.012, hp=1200, amp=0.7)
    buzz = lowpass(osc(98, 1.1, "saw", 0.6, attack=0.03, release=0.1), 900)
    buzz = scale(buzz, lambda i: 0.6 + 0.4 * math.sin(TAU * 7 * i / RATE))
    add(s, buzz)
    return scale(s, lambda i: min(1.0, i / n_of(0.05)) * min(1.0, (n_of(1.1) - i) / n_of(0.2)))


def eat():
    s = silence(0.6)
    rnd = random.Random(15)
    for k in range(3):
        at = k * 0.18
        add(s, lowpass(noise(0.1, 0.8, rnd, attack=0.01, decay=0.04), 1200), at=at)
        add(s, osc(160, 0.1, "sine", 0.5, attack=0.005, decay=0.04, glide=110), at=at)
    return s


def drink():
    rnd = random.Random(16)
    dur = 0.6
    s = noise(dur, 0.9, rnd, attack=0.04, release=0.08)
    s = highpass(s, 300)
    s = lowpass(s, lambda i: 400 + 1500 * i / n_of(dur))
    return scale(s, lambda i: 0.55 + 0.45 * math.sin(TAU * 14 * i / RATE))


def formant_voice(notes, bright=1400):
    """A buzzy voice-like contour: (start, dur, f0, f1) syllables through a low-pass 'mouth'."""
    total = max(a + d for a, d, _f0, _f1 in notes) + 0.05
    s = silence(total)
    for at, dur, f0, f1 in notes:
        add(s, osc(f0, dur, "saw", 0.8, attack=0.02, release=0.06, glide=f1, vibrato=0.3, vib_rate=9), at=at)
    return lowpass(lowpass(s, bright), bright * 1.4)


def customer_angry():
    return formant_voice([(0.0, 0.22, 130, 150), (0.2, 0.18, 150, 120), (0.36, 0.34, 125, 85)], bright=900)


def customer_hello():
    s = silence(0.5)
    add(s, osc(midi(76), 0.16, "tri", 0.7, attack=0.01, release=0.04, vibrato=0.2, vib_rate=7))
    add(s, osc(midi(81), 0.28, "tri", 0.8, attack=0.01, decay=0.2, vibrato=0.3, vib_rate=7), at=0.15)
    add(s, osc(midi(88), 0.2, "sine", 0.15, attack=0.01, decay=0.1), at=0.15)
    return s


def customer_walk():
    s = silence(1.0)
    rnd = random.Random(18)
    for at in (0.08, 0.58):
        add(s, lowpass(noise(0.09, 0.8, rnd, attack=0.003, decay=0.025), 700), at=at)
        add(s, osc(85, 0.09, "sine", 0.6, attack=0.003, decay=0.03), at=at)
    return s


def brass(note, dur, amp=0.6):
    tone = osc(midi(note), dur, "saw", amp, attack=0.03, release=0.08, vibrato=0.08)
    return lowpass(lowpass(tone, 1800), 2600)


def level_win():
    s = silence(2.0)
    for k, note in enumerate((72, 76, 79)):
        add(s, brass(note, 0.16), at=k * 0.13)
    for note in (72, 76, 79, 84):
        add(s, brass(note, 1.1, 0.35), at=0.42)
    for k, note in enumerate((96, 100, 103, 108)):
        add(s, bell(midi(note), 0.6, 0.15, decay=0.2), at=0.42 + k * 0.07)
    return s


def level_lose():
    s = silence(2.4)
    for k, (note, dur) in enumerate(((67, 0.36), (66, 0.36), (65, 0.36), (64, 1.1))):
        at = k * 0.42
        tone = osc(midi(note), dur, "saw", 0.7, attack=0.04, release=0.12, vibrato=0.35 if k == 3 else 0.0,
                   vib_rate=6)
        # a wah on each note, like a plunger mute opening and closing
        n = len(tone)
        tone = lowpass(tone, lambda i, n=n: 500 + 1100 * math.sin(math.pi * min(1.0, i / n)))
        add(s, tone, at=at)
    return s


def star():
    s = silence(0.7)
    rnd = random.Random(19)
    add(s, osc(1500, 0.35, "sine", 0.6, attack=0.003, decay=0.12, glide=3000))
    for _ in range(10):
        add(s, bell(rnd.uniform(3000, 6000), 0.2, 0.25, decay=0.05), at=rnd.uniform(0.02, 0.45))
    return s


def levelup():
    s = silence(1.5)
    for k, note in enumerate((84, 86, 88, 91, 96)):
        add(s, bell(midi(note), 0.5, 0.45, decay=0.18), at=k * 0.08)
    for note in (84, 88, 91, 96):
        add(s, bell(midi(note), 1.0, 0.25, decay=0.45), at=0.45)
    return s


# ---- music ------------------------------------------------------------------------------------------

def drum_kick(amp=1.0):
    return osc(120, 0.16, "sine", amp, attack=0.001, decay=0.05, glide=45)


def drum_hat(rnd, amp=0.25, dur=0.04):
    return highpass(noise(dur, amp, rnd, attack=0.001, decay=dur / 4), 6000)


def drum_brush(rnd, amp=0.35):
    return bandpass(noise(0.12, amp, rnd, attack=0.002, decay=0.04), 1200, 6000)


def piano(note, dur, amp):
    f = midi(note)
    s = osc(f, dur, "tri", amp, attack=0.004, decay=0.45, release=0.05)
    add(s, osc(2 * f, dur, "sine", amp * 0.3, attack=0.004, decay=0.2, release=0.05))
    return s


def gameplay_music():
    """A swinging kitchen tune in F: walking bass, off-beat piano, lead, brushes and hats."""
    bpm = 138
    beat = 60.0 / bpm
    bars = 16
    total = bars * 4 * beat
    s = [0.0] * n_of(total)
    rnd = random.Random(20)
    # F  Dm  Gm  C7, twice per eight bars, with a turnaround in the second half
    prog = [(65, "maj"), (62, "min"), (67, "min"), (60, "dom"),
            (65, "maj"), (62, "min"), (67, "min"), (60, "dom"),
            (70, "maj"), (70, "min"), (65, "maj"), (62, "min"),
            (67, "min"), (60, "dom"), (65, "maj"), (60, "dom")]
    shapes = {"maj": (0, 4, 7, 9), "min": (0, 3, 7, 10), "dom": (0, 4, 7, 10)}
    swing = beat * 2 / 3
    for b, (root, kind) in enumerate(prog):
        t0 = b * 4 * beat
        tones = shapes[kind]
        # walking bass: root, third, fifth, approach note to the next root
        nxt = prog[(b + 1) % bars][0]
        walk = [root - 24, root - 24 + tones[1], root - 24 + tones[2], nxt - 24 + (1 if rnd.random() < 0.5 else -1)]
        for k, note in enumerate(walk):
            add(s, lowpass(osc(midi(note), beat * 0.9, "tri", 0.55, attack=0.005, decay=0.35, release=0.04), 900),
                at=t0 + k * beat, wrap=True)
        # piano stabs on the swung off-beats of 2 and 4
        for k in (1, 3):
            for iv in tones:
                add(s, piano(root + iv, beat * 0.5, 0.1), at=t0 + k * beat, wrap=True)
            if rnd.random() < 0.5:
                for iv in tones:
                    add(s, piano(root + iv, beat * 0.3, 0.06), at=t0 + k * beat + swing, wrap=True)
        # drums: kick on 1 and 3, brushes on 2 and 4, swung hats
        for k in range(4):
            at = t0 + k * beat
            if k in (0, 2):
                add(s, drum_kick(0.5), at=at, wrap=True)
            else:
                add(s, drum_brush(rnd), at=at, wrap=True)
            add(s, drum_hat(rnd), at=at, wrap=True)
            add(s, drum_hat(rnd, 0.15), at=at + swing, wrap=True)
    # lead: a phrase built on chord tones, swung eighths with rests, repeated with variation
    scale_f = [65, 67, 69, 70, 72, 74, 76, 77, 79, 81, 82, 84]
    for b, (root, kind) in enumerate(prog):
        t0 = b * 4 * beat
        chord = [root + iv + 12 * k for iv in shapes[kind] for k in (0, 1)]
        chord = [c for c in chord if 65 <= c <= 86] or [root + 12]
        pattern = rnd.choice(([0, 1, 2, 3, 4, 6], [0, 2, 3, 4, 5], [0, 1, 3, 4, 6, 7], [0, 2, 4, 6]))
        if b % 4 == 3:
            pattern = [0, 2, 4]
        last = rnd.choice(chord)
        for eighth in pattern:
            at = t0 + (eighth // 2) * beat + (swing if eighth % 2 else 0)
            if eighth % 2 == 0 or rnd.random() < 0.5:
                note = rnd.choice(chord)
            else:
                idx = min(range(len(scale_f)), key=lambda j: abs(scale_f[j] - last))
                note = scale_f[max(0, min(len(scale_f) - 1, idx + rnd.choice((-1, 1))))]
            last = note
            dur = beat * (1.6 if b % 4 == 3 and eighth == 4 else 0.45)
            add(s, lowpass(osc(midi(note), dur, "soft", 0.16, attack=0.008, decay=0.5, release=0.05,
                               vibrato=0.1), 3500), at=at, wrap=True)
    return s


def menu_music():
    """A relaxed tune in C: soft pad, arpeggio, round bass, flute-like melody and a light shaker."""
    bpm = 96
    beat = 60.0 / bpm
    prog = [(60, (0, 4, 7)), (57, (0, 3, 7)), (65, (0, 4, 7)), (67, (0, 4, 7)),
            (60, (0, 4, 7)), (57, (0, 3, 7)), (62, (0, 3, 7)), (67, (0, 4, 7)),
            (65, (0, 4, 7)), (67, (0, 4, 7)), (64, (0, 3, 7)), (67, (0, 4, 7, 10))]
    bars = len(prog)
    total = bars * 4 * beat
    s = [0.0] * n_of(total)
    rnd = random.Random(21)
    for b, (root, tones) in enumerate(prog):
        t0 = b * 4 * beat
        for iv in tones[:3]:
            for det in (0.0, 0.08):
                pad = osc(midi(root + iv - 12 + det), 4 * beat + 0.3, "sine", 0.06, attack=0.5, release=0.6)
                add(s, pad, at=t0, wrap=True)
        add(s, osc(midi(root - 24), 2 * beat, "sine", 0.35, attack=0.02, decay=1.2, release=0.1), at=t0, wrap=True)
        add(s, osc(midi(root - 24 + 7), 2 * beat, "sine", 0.25, attack=0.02, decay=1.2, release=0.1),
            at=t0 + 2 * beat, wrap=True)
        arp = [root + tones[i % len(tones)] + 12 * (i // len(tones)) for i in (0, 1, 2, 3, 2, 1, 0, 1)]
        for k, note in enumerate(arp):
            add(s, osc(midi(note), beat * 0.8, "tri", 0.07, attack=0.003, decay=0.25, release=0.05),
                at=t0 + k * beat / 2, wrap=True)
        for k in range(8):
            add(s, drum_hat(rnd, 0.1 if k % 2 else 0.06, 0.05), at=t0 + k * beat / 2, wrap=True)
        if b % 2 == 0:
            add(s, drum_kick(0.25), at=t0, wrap=True)
    # melody: two-bar phrases, long notes ending on chord tones
    scale_c = [72, 74, 76, 77, 79, 81, 83, 84]
    for b in range(0, bars, 2):
        root, tones = prog[b]
        t0 = b * 4 * beat
        rhythm = rnd.choice(([0, 1, 1.5, 2, 3, 4, 6], [0, 2, 2.5, 3, 4, 5.5], [0.5, 1, 2, 3.5, 4, 6]))
        idx = rnd.randrange(2, 5)
        for k, pos in enumerate(rhythm):
            idx = max(0, min(len(scale_c) - 1, idx + rnd.choice((-2, -1, -1, 1, 1, 2))))
            note = scale_c[idx]
            if k == len(rhythm) - 1:
                target = prog[b + 1]
                note = min((target[0] + iv + 12 for iv in target[1]), key=lambda c: abs(c - note))
            nxt = rhythm[k + 1] if k + 1 < len(rhythm) else 8
            dur = (nxt - pos) * beat * 0.95
            add(s, osc(midi(note), dur, "sine", 0.14, attack=0.04, release=0.15, vibrato=0.12, vib_rate=5),
                at=t0 + pos * beat, wrap=True)
            add(s, osc(midi(note) * 2, dur, "sine", 0.03, attack=0.04, release=0.15), at=t0 + pos * beat, wrap=True)
    return s


EFFECTS = {
    "sound_button_click": button_click,
    "sound_tap_food": tap_food,
    "sound_materialOther": material_other,
    "sound_cash": cash,
    "sound_doneDrink": done_drink,
    "sound_cheese": cheese,
    "sound_meat": meat,
    "sound_salad": salad,
    "sound_tomato": tomato,
    "sound_iap": iap,
    "sound_buyTime": buy_time,
    "sound_clickCoin": click_coin,
    "sound_dish": dish,
    "sound_circleTutorial": circle_tutorial,
    "sound_button_play": button_play,
    "soundCollectGem": collect_gem,
    "sound_RecycleBin": recycle_bin,
    "food_done": food_done,
    "meat_burn": meat_burn,
    "eat": eat,
    "drink": drink,
    "customer_angry": customer_angry,
    "customer_hello": customer_hello,
    "level_win": level_win,
    "level_lose": level_lose,
    "star": star,
    "levelup": levelup,
}

# Loops are written without edge fades: their ends already meet.
LOOPS = {"cooking_loop": cooking_loop, "customer_walk": customer_walk}
MUSIC = {"gameplay_music_1": gameplay_music, "menu_music": menu_music}

if __name__ == "__main__":
    for name, make in EFFECTS.items():
        write(name, make(), peak=0.75)
    for name, make in LOOPS.items():
        write(name, make(), peak=0.6, edge_fade=False)
    for name, make in MUSIC.items():
        write(name, make(), peak=0.5, edge_fade=False)  # about -6 dB
    print("clips written to", ROOT)
