"""What the sound and voice generators share: where assets live and how samples become an Ogg file."""

import subprocess
from pathlib import Path

import numpy as np

GAME_ASSETS = Path(__file__).resolve().parent.parent / "Assets" / "Game"


def rms(samples):
    return float(np.sqrt(np.mean(np.square(samples))))


def with_peak(samples, peak):
    return samples * (peak / np.max(np.abs(samples)))


def write_ogg(path, samples, rate, quality, comment=None):
    """Encodes mono samples in -1..1. The stream serial is fixed, so equal samples give equal bytes."""
    path.parent.mkdir(parents=True, exist_ok=True)
    command = ["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={rate}", f"--quality={quality}", "--serial=1"]
    if comment:
        command.append(f"--comment={comment}")
    pcm = np.round(samples * 32767).astype("<i2").tobytes()
    path.write_bytes(subprocess.run([*command, "-"], input=pcm, stdout=subprocess.PIPE, check=True).stdout)
