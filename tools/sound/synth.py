"""Building blocks for the sound recipes. A sound is a NumPy array of samples; times are seconds."""

import subprocess
import zlib
from pathlib import Path

import numpy as np
from scipy import signal

RATE = 44100
OUTPUT = Path(__file__).resolve().parents[2] / "sound"

chance = np.random.default_rng(0)


def seed(name):
    """Gives each sound its own fixed noise, so that changing one recipe leaves the others alone."""
    chance.bit_generator.state = np.random.default_rng(zlib.crc32(name.encode())).bit_generator.state


def times(length):
    return np.arange(round(length * RATE)) / RATE


def curve(length, *values):
    """Glides through the values at even intervals. A single value holds."""
    count = len(times(length))
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(values)), values)


def fall(length, start, end, half_life):
    return end + (start - end) * 0.5 ** (times(length) / half_life)


def tone(frequency, harmonics=(1,)):
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return sum(gain * np.sin(phase * n) * (frequency * n < 18000) for n, gain in enumerate(harmonics, 1))


def saw(frequency, count=30):
    return tone(frequency, [1 / n for n in range(1, count + 1)])


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, [low, high], "bandpass", fs=RATE, output="sos"), sound)


def unit(sound):
    return sound / np.abs(sound).max()


def noise(length, low=20, high=16000):
    return unit(band(chance.standard_normal(len(times(length))), low, high))


def sweep(sound, centre, width=0.5):
    """A band-pass whose centre follows a curve. The width is in octaves."""
    frequencies, moments, spectrum = signal.stft(sound, RATE, nperseg=512)
    centres = np.interp(moments, np.arange(len(centre)) / RATE, centre)
    octaves = np.log2((frequencies[:, None] + 1) / centres)
    return unit(signal.istft(spectrum * np.exp(-((octaves / width) ** 2)), RATE, nperseg=512)[1][: len(sound)])


def shape(sound, decay, attack=0.002):
    """Rises over the attack, dies away with that time constant, and always ends in silence."""
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(t / attack, 1) * np.exp(-t / decay) * np.minimum((t[-1] - t) / 0.02, 1)


def swell(sound, *levels):
    return sound * curve(len(sound) / RATE, 0, *levels, 0) ** 1.5


def drive(sound, amount):
    return np.tanh(amount * unit(sound))


def mix(*layers):
    """Each layer is (sound, gain) or (sound, gain, start)."""
    placed = [np.pad(sound * gain, (round(sum(start) * RATE), 0)) for sound, gain, *start in layers]
    length = max(map(len, placed))
    return sum(np.pad(layer, (0, length - len(layer))) for layer in placed)


def room(sound, decay=0.12, wet=0.2):
    response = shape(noise(decay * 5, 150, 6000), decay, 0.01)
    return mix((sound, 1), (signal.fftconvolve(sound, response / np.linalg.norm(response)), wet))


def hiss(length, low, high, attack=0.001):
    return shape(noise(length, low, high), length / 5, attack)


def thump(length, start, end):
    return shape(tone(fall(length, start, end, length / 8), (1, 0.3, 0.1)), length / 4)


WOOD = (1, 2.57, 4.2)
METAL = (1, 1.47, 2.09, 2.56, 3.41, 4.83, 6.2)
CHIME = (1, 2, 3.01, 4.16, 5.43)


def strike(length, pitch, modes):
    """A struck body: its higher modes are softer and die sooner."""
    partials = [shape(tone(curve(length, pitch * mode)), length / 5 / mode**0.6, 0.001) / mode for mode in modes]
    return unit(sum(partials))


def scatter(length, count, grain):
    """Debris: grains that come thick at first and then thin out."""
    starts = chance.random(count) ** 1.7
    return unit(mix(*[(grain(), (1.1 - start) * chance.uniform(0.4, 1), start * length) for start in starts]))


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def chimes(notes, step, ring=0.5):
    return unit(mix(*[(strike(ring, hertz(note), CHIME), 1, i * step) for i, note in enumerate(notes)]))


def brass(note, length):
    pitch = hertz(note) * fall(length, 0.95, 1, 0.012) * (1 + 0.004 * np.sin(2 * np.pi * 6 * times(length)))
    reeds = saw(pitch) + saw(pitch * 1.004)
    return shape(sweep(reeds, hertz(note) * fall(length, 1.2, 2.8, 0.02), 1.5), length * 1.5, 0.012)


def fanfare(*notes):
    """Each note is (MIDI number, start, length)."""
    return unit(mix(*[(brass(note, length), 1, start) for note, start, length in notes]))


def voice(pitch, formants, rasp=0.0):
    """A vowel: a buzzing throat heard through moving formants."""
    length = len(pitch) / RATE
    throat = saw(pitch * (1 + rasp * noise(length, 20, 90)), 40) + rasp * 3 * noise(length)
    return unit(sum(sweep(throat, curve(length, *path), 0.35) / (i + 1) for i, path in enumerate(formants)))


def ring(sound, low, high):
    """Filters a loop as if it had no ends, so that it repeats without a click."""
    return band(np.tile(sound, 3), low, high)[-len(sound) :]


def level(sound, decibels):
    """Sets the loudest tenth of a second to that RMS level, with the peaks rounded off below full scale."""
    window = min(RATE // 10, len(sound))
    power = np.square(sound).reshape(len(sound), -1).mean(axis=1)
    loudest = np.sqrt(signal.fftconvolve(power, np.ones(window) / window, "valid").max())
    ceiling = 0.8
    return ceiling * np.tanh(sound * 10 ** (decibels / 20) / loudest / ceiling)


def save(name, sound, quality=4):
    OUTPUT.mkdir(exist_ok=True)
    encoder = ["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}", "--serial=1"]
    samples = (sound * 32767).astype("<i2").tobytes()
    subprocess.run([*encoder, f"--quality={quality}", "-o", OUTPUT / f"{name}.ogg", "-"], input=samples, check=True)
